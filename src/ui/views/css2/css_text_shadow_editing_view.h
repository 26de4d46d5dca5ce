#pragma once

#include <QJsonObject>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/base/css_property_editing_view.h"

// The Text Shadow page: text-shadow of the current rule set, a keyword or a list of shadow
// effects. The list shows one effect a line; the four fields edit one effect, which Add appends,
// Change puts in place of the selected one and Remove takes out; dragging a line reorders the
// effects. Every change of the list is written at once. The field labelled Left holds an effect's
// first length, its horizontal offset, and the one labelled Top its second, the vertical offset.
// Its items are data (resources/prototypes/views/css_text_shadow_editing_view.json).
namespace vellicor::views {

class CssTextShadowEditingView : public CssPropertyEditingView {
public:
    CssTextShadowEditingView(const QJsonObject& data, QWidget* parent);

    void openView() override;
    // The value type pop-up writes the property; the fields only enable the buttons.
    void updateProperty(QWidget* item) override;

protected:
    void clearView() override;
    // A keyword, or the effects one a line; a priority is the declaration's, not an effect.
    void showValue(const PageTable::Row& row, const std::string& value) override;
    // The buttons, fields and list for the value type, an effect in the fields and a selected line.
    void updateControls() override;

private:
    // The four fields' values: first length, second length, blur and colour.
    using Fields = std::array<std::string, 4>;
    // The line the fields were filled from, as the list shows it, and what they held then.
    struct Loaded {
        std::string effect;
        Fields fields;
    };

    Fields fields() const;
    // The effect the four fields give, as the property prints it; empty without a whole one.
    std::string currentEffect() const;
    // The loaded effect with the parts the user changed in the fields put in place of its own, the
    // rest as written; the fields' effect when the loaded one cannot be taken apart so.
    std::string editedEffect() const;
    // The first offset or blur that is a number typed half way ("1."): no length yet, though the
    // class reads it, and browsers would drop the whole declaration for it. What was typed, and the
    // message that refuses it.
    struct HalfTyped {
        std::size_t field; // in the order of fields()
        std::string typed;
        std::string_view refusal;
    };
    std::optional<HalfTyped> lengthTypedHalfWay() const;
    // Add and Change with such a number: the user is told what was typed, as leaving a field of
    // another page tells, and the field shows its part of the effect as it was before the typing.
    // Answers whether it refused.
    bool refusesLengthTypedHalfWay();
    void loadFields(const std::string& effect);
    std::vector<std::string> lines() const;
    // The selected line, from 1; 0 for none.
    int selectedLine() const;
    // The rule's text-shadow value without its priority; empty without one.
    std::string heldValue() const;
    // The list's lines become the property's effects; answers whether the rule holds them now.
    bool writeLines(const std::vector<std::string>& effects);
    void addShadowEffect();
    void editShadowEffect();
    void removeTextShadow();
    void clickTextShadowList();
    void linesReordered();
    const PageTable::Row* row() const;

    Loaded loaded_;
};

} // namespace vellicor::views
