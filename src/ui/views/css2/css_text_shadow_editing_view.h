#pragma once

#include <QJsonObject>
#include <string>
#include <vector>

#include "ui/views/base/css_property_editing_view.h"

// The Text Shadow page: text-shadow of the current rule set, a keyword or a list of shadow
// effects. The list shows one effect a line; the four fields edit one effect, which Add appends,
// Change puts in place of the selected one and Remove takes out; dragging a line reorders the
// effects. Every change of the list is written at once. Its items are data
// (resources/prototypes/views/css_text_shadow_editing_view.json).
namespace vellicor::views {

class CssTextShadowEditingView : public CssPropertyEditingView {
public:
    CssTextShadowEditingView(const QJsonObject& data, QWidget* parent);

    void openView() override;
    // The value type pop-up writes the property; the fields only enable the buttons.
    void updateProperty(QWidget* item) override;

protected:
    void clearView() override;
    void showValue(const PageTable::Row& row, const std::string& value) override;
    // The buttons, fields and list for the value type, an effect in the fields and a selected line.
    void updateControls() override;

private:
    // The effect the four fields give, as the property prints it; empty without a whole one.
    std::string currentEffect() const;
    std::vector<std::string> lines() const;
    // The selected line, from 1; 0 for none.
    int selectedLine() const;
    // The list's lines become the property's effects; answers whether the rule took them.
    bool writeLines(const std::vector<std::string>& effects);
    void addShadowEffect();
    void editShadowEffect();
    void removeTextShadow();
    void clickTextShadowList();
    void linesReordered();
    const PageTable::Row* row() const;
};

} // namespace vellicor::views
