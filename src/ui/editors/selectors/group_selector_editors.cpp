/*
 * Edits a selector that is a row of member selectors joined by one separator. The editor class
 * name picks a GroupKind from a fixed table, and that entry supplies the separator, the kinds of
 * members on offer and the rules on repeats and reading order. fillIn splits the selector's text
 * into the "Group List" item, the operations change that list, and writeBack joins it again, so in
 * between the list itself holds the members. Changes to the list lead to refresh, which brings the
 * buttons and the explanation into line.
 */
#include "ui/editors/selectors/group_selector_editors.h"

#include <QAbstractItemView>
#include <algorithm>
#include <array>

#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"

namespace vellicor::editors {

namespace {

// The member kinds of a child or adjacent selector; a contextual one may hold adjacent ones too.
const std::vector<std::string> kChildMembers{"Class Selector",
                                             "ID Selector",
                                             "Link Pseudo Class Selector",
                                             "Dynamic Pseudo Class Selector",
                                             "Language Pseudo Class Selector",
                                             "Pseudo Element Selector",
                                             "First Child Selector",
                                             "Child Selector",
                                             "Attribute Selector",
                                             "Row and Column Selector",
                                             "Current Selectors"};

std::vector<std::string> contextualMembers()
{
    std::vector<std::string> kinds = kChildMembers;
    // Position 7 is where "Child Selector" stands in kChildMembers, so "Adjacent Selector" lands
    // just before it. The number has to follow when kChildMembers changes ahead of that entry.
    kinds.insert(kinds.begin() + 7, "Adjacent Selector");
    return kinds;
}

// Built on the first call and constant from then on, so references into the table stay valid,
// which kind_ relies on. The group entry has to stay first, because groupKindOf falls back on the
// front one.
const std::array<GroupKind, 4>& groupKinds()
{
    static const std::array<GroupKind, 4> kinds{{
        {"CSS Group Selector Editor",
         ", ",
         "Selector Group",
         {"Class Selector", "ID Selector", "Contextual Selector", "Link Pseudo Class Selector",
          "Dynamic Pseudo Class Selector", "Language Pseudo Class Selector", "Pseudo Element Selector",
          "First Child Selector", "Adjacent Selector", "Child Selector", "Attribute Selector",
          "Row and Column Selector", "Current Selectors"},
         false,
         false},
        {"CSS Contextual Selector Editor", " ", "Contextual Selector", contextualMembers(), true, true},
        {"CSS Child Selector Editor", ">", "Child Selector", kChildMembers, true, true},
        {"CSS Adjacent Selector Editor", "+", "Adjacent Selector", kChildMembers, true, true},
    }};
    return kinds;
}

// An unknown editor class name gets the group's entry instead of an error, and with it the ", "
// separator.
const GroupKind& groupKindOf(std::string_view editorClass)
{
    for (const GroupKind& kind : groupKinds())
        if (kind.editorClass == editorClass)
            return kind;
    return groupKinds().front();
}

} // namespace

CssGroupSelectorEditor::CssGroupSelectorEditor(std::string_view editorClass)
    : CssSelectorEditor(editorClass), kind_(groupKindOf(editorClass))
{
    addOperation("Add to Group", [this](const foundation::OperationInputs&) {
        if (const auto names = getSelectedSelector(); !names.empty()) {
            addToGroup(names);
            refresh();
        }
        return true;
    });
    addOperation("Add Other to Group", [this](const foundation::OperationInputs&) {
        if (const std::string text = otherSelector(); !text.empty()) {
            addToGroup({text});
            refresh();
        }
        return true;
    });
    addOperation("Remove from Group", [this](const foundation::OperationInputs&) {
        findWindowItem("Group List").detachSelection();
        refresh();
        return true;
    });
    addOperation("Click Group List", [this](const foundation::OperationInputs& inputs) {
        // The sender or its event may be missing; the click then counts as a single one.
        const platform::Sender* sender = platform::senderOf(inputs);
        clickGroupList(sender && sender->event && sender->event->doubleClick);
        return true;
    });
    // Members dragged into another order make another selector (for all but a group, one that
    // means something else): the explanation and the buttons follow every move, which ends by
    // selecting the moved members.
    if (auto* members = qobject_cast<QAbstractItemView*>(findWindowItem("Group List").widget())) {
        // The view is the context object of these connections, so they end when it is destroyed.
        // They are tied to the model and the selection model that the view has now: one set later
        // would not be followed.
        const auto follow = [this] { refresh(); };
        QObject::connect(members->model(), &QAbstractItemModel::rowsInserted, members, follow);
        QObject::connect(members->model(), &QAbstractItemModel::rowsRemoved, members, follow);
        QObject::connect(members->model(), &QAbstractItemModel::rowsMoved, members, follow);
        QObject::connect(members->model(), &QAbstractItemModel::layoutChanged, members, follow);
        QObject::connect(members->selectionModel(), &QItemSelectionModel::selectionChanged, members, follow);
    }
}

// Uses object.selector without a test, so it has to be set; the same holds for writeBack.
void CssGroupSelectorEditor::fillIn(statements::EditedObject& object)
{
    std::vector<std::string> members;
    // Each piece is a copy that can be trimmed and moved into the list. With the separator ">",
    // "DIV> P" gives "DIV" and " P", and dropping one leading blank makes the second member "P".
    for (std::string piece : foundation::stringToList(object.selector->getValue(), kind_.separator)) {
        if (piece.empty())
            continue;
        if (piece.front() == ' ')
            piece.erase(0, 1);
        members.push_back(std::move(piece));
    }
    findWindowItem("Group List").setItemList(members);
}

// Reverses fillIn: the members "DIV" and "P" become "DIV>P" for the child kind and "DIV, P" for
// the group.
std::string CssGroupSelectorEditor::joined() const
{
    return foundation::listToString(findWindowItem("Group List").getItemList(), kind_.separator);
}

void CssGroupSelectorEditor::writeBack(statements::EditedObject& object) { object.selector->setValue(joined()); }

std::vector<std::string> CssGroupSelectorEditor::getSelectedSelector() const
{
    std::vector<std::string> names;
    // An entry counts up to its first blank. Without a blank, find gives npos and substr keeps the
    // whole entry.
    for (const std::string& entry : findWindowItem("Selector List").getSelectedEntries())
        names.push_back(entry.substr(0, entry.find(' ')));
    return names;
}

// Where repeats are allowed, a selection is enough. In a group at least one selected name must be
// new: with H1 and H2 as members, selecting H2 and P allows adding, while selecting H2 alone does
// not.
bool CssGroupSelectorEditor::canAdd() const
{
    const std::vector<std::string> names = getSelectedSelector();
    if (names.empty() || kind_.addsRepeats)
        return !names.empty();
    const std::vector<std::string> members = findWindowItem("Group List").getItemList();
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return std::find(members.begin(), members.end(), name) == members.end();
    });
}

bool CssGroupSelectorEditor::canRemove() const { return !findWindowItem("Group List").getSelectList().empty(); }

void CssGroupSelectorEditor::addToGroup(const std::vector<std::string>& texts)
{
    platform::Item list = findWindowItem("Group List");
    for (const std::string& text : texts)
        list.attachR(text);
    // Read again after the additions, so that the positions fit the list as it now stands.
    // Selected rows count from 1 but the offset from find counts from 0: "P" in {"H1", "P"} gives
    // 1 + 1 = 2.
    const std::vector<std::string> members = list.getItemList();
    std::vector<int> rows;
    for (const std::string& text : texts)
        rows.push_back(static_cast<int>(std::find(members.begin(), members.end(), text) - members.begin()) + 1);
    list.setSelectList(rows);
}

// A double click that adds sets justAdded_, and the next call clears it without adding. Of three
// double clicks in a row, the first and the third can therefore add, but not the second.
void CssGroupSelectorEditor::clickSelectorList(bool doubleClick)
{
    refresh();
    if (doubleClick && !justAdded_ && canAdd()) {
        addToGroup(getSelectedSelector());
        refresh();
        justAdded_ = true;
    } else {
        justAdded_ = false;
    }
}

void CssGroupSelectorEditor::clickGroupList(bool doubleClick)
{
    platform::Item list = findWindowItem("Group List");
    const std::vector<int> rows = list.getSelectList();
    if (doubleClick && !rows.empty()) {
        const std::vector<std::string> members = list.getItemList();
        // The first selected row is the one edited. Rows count from 1, so row 2 is members[1],
        // while setNth takes the row number as it is.
        list.setNth(rows.front(), editOtherSelector(members[static_cast<std::size_t>(rows.front()) - 1]));
    }
    refresh();
}

void CssGroupSelectorEditor::setUpControls()
{
    findWindowItem("Add").setActive(canAdd());
    findWindowItem("Remove").setActive(canRemove());
    // One member alone joins nothing, so "Create" asks for two. The base class runs last and has
    // the final say on a control that both set.
    findWindowItem("Create").setActive(memberCount() >= 2);
    CssSelectorEditor::setUpControls();
}

// Reads the wanted rows straight from the model, which spares copying a very long list. Here rows
// count from 0, unlike the select list, and the caller keeps first + count within memberCount().
std::vector<std::string> CssGroupSelectorEditor::membersAt(int first, int count) const
{
    std::vector<std::string> texts;
    if (const auto* list = qobject_cast<const QAbstractItemView*>(findWindowItem("Group List").widget()))
        for (int row = first; row < first + count; ++row)
            texts.push_back(platform::fromQString(list->model()->index(row, 0).data().toString()));
    return texts;
}

int CssGroupSelectorEditor::memberCount() const
{
    const auto* list = qobject_cast<const QAbstractItemView*>(findWindowItem("Group List").widget());
    return list ? list->model()->rowCount() : 0;
}

std::string CssGroupSelectorEditor::makeSelectorExplanation() const
{
    const int count = memberCount();
    if (count == 0)
        return foundation::getMessage("Empty Selector Explanation");
    // A reader takes in the explanation of a score of members, not of a million, which would take
    // many seconds to make and to lay out: the explanation begins as the whole one would, and says
    // how many members it leaves out.
    constexpr int kMostExplained = 20;
    const int explained = std::min(count, kMostExplained);
    // With 25 members, 20 are explained. A kind read from its last member takes rows 5 to 24, the
    // group takes rows 0 to 19, and 5 are reported as left out.
    const std::vector<std::string> texts = membersAt(kind_.explainsLastFirst ? count - explained : 0, explained);
    // The members' explanations come joined by the kind's words ("inside", "immediately
    // following"); every editor of the family places them into the one message.
    std::string explanation = selectorStringToExplanation(foundation::listToString(texts, kind_.separator));
    if (explained < count) {
        const std::string leftOut = foundation::substitute(foundation::getMessage("Explanation Leaves Out"),
                                                           {std::to_string(count - explained)});
        // The words around it and what is left out still shown.
        constexpr std::size_t kRoomAround = 200;
        // The cut comes before the note is appended, so the note cannot be cut off itself. The
        // subtraction is unsigned, so kLongestExplanation must not be smaller than kRoomAround.
        explanation = foundation::beginningOf(explanation, kLongestExplanation - kRoomAround) + leftOut;
    }
    return foundation::substitute(foundation::getMessage("Group Selector Explanation"), {explanation});
}

} // namespace vellicor::editors
