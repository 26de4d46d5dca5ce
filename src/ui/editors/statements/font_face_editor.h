#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/editors/selectors/css_selector_editor.h"

// The @font-face editor: the font's source (a local name, an address and its format), the
// descriptors font-family, -style, -variant, -weight, -stretch and -size from their choosers, and
// one free descriptor line. What it has no editor for (unicode-range, font-display, a src the
// source row can't show) is shown and written back as read until the user removes it.
namespace vellicor::editors {

class CssAtFontFaceRuleEditor : public CssSelectorEditor {
public:
    CssAtFontFaceRuleEditor();

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    std::string getSelectorType() const override { return "@font-face Rule"; }
    bool checkFields() override;

private:
    struct Line {
        std::string name; // lower case, without blanks
        std::vector<std::string> values;
        std::string text; // as shown in "Descriptor List"
    };
    static Line readLine(std::string_view text);

    void setUpDescriptorEditors(const std::vector<std::string>& lines);
    void setUpSource(const Line& src);
    void clearDescriptorEditors();
    std::optional<std::string> getDescriptor(const std::string& name) const;
    void updateDescriptors();
    void updateFontList();
    std::string sourceLine() const;

    void addDescriptor();
    void removeDescriptor();
    void addFont();
    void removeFont();
    void removeSelectedDescriptor();
    void changeFontChooser(const std::string& chooser);

    // The lines no editor holds (a src after the one the source row shows among them), in their
    // order; they go only when the user removes them.
    std::vector<std::string> keptLines_;
    // A src the source row can't show exactly, written back while the row stays empty.
    std::string keptSource_;
    bool loading_ = false;
};

} // namespace vellicor::editors
