#pragma once

#include <QJsonObject>
#include <string>
#include <vector>

#include "foundation/operations.h"
#include "ui/views/base/css_property_editing_view.h"

// The Font page: font-family as a list of preferred fonts, built from lists of known fonts or
// typed, and put in order by dragging; or one of the CSS2 system fonts, a value of the font
// shorthand, which takes the rule's own font properties out with it. Its items are data
// (resources/prototypes/views/css_font_editing_view.json); this class adds the list's rules.
namespace vellicor::views {

class CssFontEditingView : public CssPropertyEditingView {
public:
    // Besides the base's operations: "Update Font Property" (the system font pop-up), "Add Font",
    // "Remove Font", "Change Font Chooser", "Click in Font List" and "Click in Current Font List".
    CssFontEditingView(const QJsonObject& data, QWidget* parent);

    void openView() override;
    void updateProperty(QWidget* item) override;
    void valueHasChanged() override;

protected:
    void clearView() override;
    void setUpView() override;
    // Add and Remove are active while they have something to act on; the list and its choosers
    // only while no system font is chosen.
    void updateControls() override;

private:
    // Each list of known fonts offers the names the list of preferred fonts does not hold yet.
    void updateFontList();
    // Writes font-family from the list, or the font shorthand from the system font pop-up with
    // what that takes out.
    void updateFontProperty(const std::string& itemName);
    void chooseSystemFont(const std::string& font);
    // Tells why the list cannot become the rule's font-family and shows the rule's again.
    void refuseFontList(const std::string& family);
    // The system font of the font shorthand that gives the rule its font, in lower case; empty
    // for none.
    std::string systemFontInForce() const;
    void addFont();
    void removeFont();
    void changeFontChooser(const std::string& entry);
    void clickInFontList(const foundation::OperationInputs& inputs);
    void clickInCurrentFontList(const foundation::OperationInputs& inputs);

    // The names to add: the selected lines of the list shown, or the name typed.
    std::vector<std::string> fontsToAdd() const;
    bool typesFontName() const;
    std::vector<std::string> preferredFonts() const;
};

} // namespace vellicor::views
