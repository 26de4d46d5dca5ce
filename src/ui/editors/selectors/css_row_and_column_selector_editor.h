#pragma once

#include <optional>
#include <string>

#include "ui/editors/selectors/css_selector_editor.h"
#include "ui/widgets/kel_windows_contextual_menu_window.h"

// The editor of the program's own row and column selector ('TD:row[2%+1]', 'TR:row-even'): every,
// every odd or even, every nth or only the nth row or column of the elements a base selector
// selects, optionally from a starting number; and the two small dialogs that ask for the n. Its
// notation is no selector that browsers read, which is why only the typed base is asked about.
namespace vellicor::editors {

class CssRowAndColumnSelectorEditor : public CssSelectorEditor {
public:
    CssRowAndColumnSelectorEditor();

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    void setUpControls() override;
    std::string getSelectorType() const override { return "Row and Column Selector"; }
    std::vector<std::string> getOtherSelectorTypes() const override;

private:
    void otherCounter();
    // Puts the text at the top of the pop-up "Every nth" and chooses it.
    void insertCounter(const std::string& text);
};

// "the nth..." (`CSS First Element Counter Editor`) and "every nth..." (`CSS Other Counter
// Editor`): the number typed, from 1 on, or nothing when the user cancelled.
class CssCounterEditor : public widgets::KelWindowsContextualMenuWindow {
public:
    explicit CssCounterEditor(std::string_view className);
    std::optional<long long> askCounter();

    bool close() override;
    bool keyDown(QKeyEvent& event) override;

private:
    bool confirmed_ = false;
};

} // namespace vellicor::editors
