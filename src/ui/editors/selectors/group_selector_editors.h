#pragma once

#include <string>
#include <vector>

#include "ui/editors/selectors/css_selector_editor.h"

// The editors of selectors made of member selectors joined by one separator: the group (H1, H2),
// the contextual (DIV P), the child (DIV>P) and the adjacent (H1+P) selector. Members come from
// the element list or from "Other Selector...", and are removed, dragged into order and re-edited
// by a double click in the member list "Group List".
namespace vellicor::editors {

struct GroupKind {
    std::string_view editorClass;
    std::string_view separator;
    std::string_view selectorType;
    std::vector<std::string> otherSelectorTypes;
    // Whether an element already in the list may be added again (order and repeats matter).
    bool addsRepeats;
    // Whether the explanation begins with the last member ("LI inside UL") or with the first.
    bool explainsLastFirst;
};

class CssGroupSelectorEditor : public CssSelectorEditor {
public:
    // "CSS Group Selector Editor", "CSS Contextual Selector Editor", "CSS Child Selector Editor"
    // or "CSS Adjacent Selector Editor".
    explicit CssGroupSelectorEditor(std::string_view editorClass);

    void clickSelectorList(bool doubleClick) override;

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    void setUpControls() override;
    std::string getSelectorType() const override { return std::string(kind_.selectorType); }
    std::string makeSelectorExplanation() const override;
    std::vector<std::string> getOtherSelectorTypes() const override { return kind_.otherSelectorTypes; }
    // A member made in another editor may end in a pseudo-element, after which no other stands
    // ('P:first-line SPAN').
    platform::Item builtSelectorField() const override { return findWindowItem("Group List"); }

private:
    std::vector<std::string> getSelectedSelector() const;
    bool canAdd() const;
    bool canRemove() const;
    void addToGroup(const std::vector<std::string>& texts);
    void clickGroupList(bool doubleClick);
    std::string joined() const;
    // The texts of `count` members from the one at `first` (from 0) on, and how many there are.
    std::vector<std::string> membersAt(int first, int count) const;
    int memberCount() const;

    const GroupKind& kind_;
    bool justAdded_ = false;
};

} // namespace vellicor::editors
