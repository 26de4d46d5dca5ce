// The document's side of the new, change and edit statement commands: which editor and which new
// object each statement kind maps to, where a new statement goes, and the undoable task that each
// confirmed change becomes.
#include <algorithm>
#include <array>
#include <map>
#include <new>
#include <unordered_map>

#include "document/css_statement_task.h"
#include "document/css_style_sheet_1_2.h"
#include "document/statement_lines.h"
#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/message_catalogue.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_at_page_rule.h"
#include "model/statements/css_at_page_selector.h"
#include "model/statements/css_at_rule.h"
#include "model/statements/css_comment.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/selector_check.h"

namespace vellicor::document {

using statements::CssSelector;
using statements::CssStatement;
using statements::EditedObject;
using statements::StatementPtr;

namespace {

struct ChangeKind {
    std::string_view editor;
    std::unique_ptr<CssSelector> (*make)();
    // The class whose selectors seed the new one with their whole text; others give their element.
    std::string_view wholeTextFrom;
};

template <typename Kind>
std::unique_ptr<CssSelector> makeSelector()
{
    return std::make_unique<Kind>();
}

// The selector kinds that a rule's selector can be re-made as.
const std::map<std::string_view, ChangeKind>& changeKinds()
{
    using namespace statements;
    static const std::map<std::string_view, ChangeKind> kinds{
        {"HTML Element Selector", {"CSS Basic Selector Editor", makeSelector<CssBasicSelector>, ""}},
        {"Class Selector", {"CSS Class Selector Editor", makeSelector<CssClassSelector>, ""}},
        {"ID Selector", {"CSS ID Selector Editor", makeSelector<CssIdSelector>, "CSS ID Selector"}},
        {"Selector Group", {"CSS Group Selector Editor", makeSelector<CssGroupSelector>, "CSS Group Selector"}},
        {"Contextual Selector",
         {"CSS Contextual Selector Editor", makeSelector<CssContextualSelector>, "CSS Contextual Selector"}},
        {"Pseudo Element Selector",
         {"CSS Pseudo Element Selector Editor", makeSelector<CssPseudoElementSelector>, "CSS Pseudo Element Selector"}},
        {"Link Pseudo Class Selector",
         {"CSS Pseudo Class Selector Editor", makeSelector<CssPseudoClassSelector>, "CSS Pseudo Class Selector"}},
        {"Language Pseudo Class Selector",
         {"CSS Language Pseudo Class Selector Editor", makeSelector<CssLanguagePseudoClassSelector>,
          "CSS Language Pseudo Class Selector"}},
        {"Dynamic Pseudo Class Selector",
         {"CSS Dynamic Pseudo Class Selector Editor", makeSelector<CssPseudoClassSelector>,
          "CSS Pseudo Class Selector"}},
        {"Child Selector", {"CSS Child Selector Editor", makeSelector<CssChildSelector>, ""}},
        {"Adjacent Selector", {"CSS Adjacent Selector Editor", makeSelector<CssAdjacentSelector>, ""}},
        {"Attribute Selector", {"CSS Attribute Selector Editor", makeSelector<CssAttributeSelector>, ""}},
        {"First Child Selector", {"CSS First Child Selector Editor", makeSelector<CssFirstChildSelector>, ""}},
    };
    return kinds;
}

// The editor of an existing statement of a kind other than a rule set, tested in this order;
// `generic` tells whether the free-text edit opens it too.
struct EditKind {
    std::string_view statementClass;
    std::string_view editor;
    bool generic;
};
constexpr std::array<EditKind, 5> kEditKinds{{
    {"CSS Comment", "CSS Comment Editor", true},
    {"CSS @rule", "CSS @rule Editor", true},
    {"CSS HTML Comment Token", "CSS HTML Comment Token Editor", true},
    {"CSS At Media Rule", "CSS At Media Rule Editor", false},
    {"CSS At Font Face Rule", "CSS At Font Face Rule Editor", false},
}};

bool isAtRuleNamed(const CssStatement& statement, std::initializer_list<std::string_view> keywords)
{
    const auto* rule = dynamic_cast<const statements::CssAtRule*>(&statement);
    if (!rule)
        return false;
    std::string keyword = rule->getKeyword();
    std::transform(keyword.begin(), keyword.end(), keyword.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

using Snapshot = StatementListSnapshot;

Snapshot takeSnapshot(const CssStyleSheet12& document) { return StatementListSnapshot::of(document); }

int rowOf(const CssStyleSheet12& document, const CssStatement* statement)
{
    const auto listed = document.getStatements();
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i].get() == statement)
            return static_cast<int>(i) + 1;
    return 0;
}

// One confirmed new, change or edit: doing and redoing put the statements as the change left them,
// undoing as they were before it.
class StatementEditTask : public foundation::Task {
public:
    StatementEditTask(CssStyleSheet12& document, std::string name, Snapshot before, Snapshot after,
                      const CssStatement* selectedBefore, StatementPtr selectedAfter)
        : document_(document), before_(std::move(before)), after_(std::move(after)), selectedBefore_(selectedBefore),
          selectedAfter_(std::move(selectedAfter))
    {
        setName(std::move(name));
    }

    const CssStyleSheet12* getDocument() const { return &document_; }
    const foundation::OperationTarget* getScope() const override { return &document_; }

    bool doIt() override
    {
        restore(after_, selectedAfter_.get());
        return true;
    }
    bool undo() override
    {
        return showOtherStatements(
            document_, [this] { restore(before_, selectedBefore_); }, [this] { restore(after_, selectedAfter_.get()); },
            "Can't Undo (Not Enough Memory)");
    }
    bool redo() override
    {
        return showOtherStatements(
            document_, [this] { restore(after_, selectedAfter_.get()); }, [this] { restore(before_, selectedBefore_); },
            "Can't Redo (Not Enough Memory)");
    }

private:
    void restore(const Snapshot& snapshot, const CssStatement* selected)
    {
        for (const auto& [media, nested] : snapshot.nested)
            media->setStatements(nested);
        document_.setMainStatements(snapshot.main);
        document_.makeDirty();
        document_.keepRoomsAsTheyStand();
        document_.initialiseWindow();
        if (const auto& window = document_.getWindow()) {
            const int row = rowOf(document_, selected);
            window->setSelectedStatements(row ? std::vector<int>{row} : std::vector<int>{});
            window->updateWindow();
        }
        document_.statementSelected();
    }

    CssStyleSheet12& document_;
    Snapshot before_;
    Snapshot after_;
    // The statement selected after undoing: the one the change replaced (null for a new one).
    const CssStatement* selectedBefore_;
    StatementPtr selectedAfter_;
};

} // namespace

void CssStyleSheet12::dropStatementTasks() const
{
    foundation::getCommander().dropHeldTaskIf([&](const foundation::Task& task) {
        const auto* edit = dynamic_cast<const StatementEditTask*>(&task);
        return task.isAbout(this) || (edit && edit->getDocument() == this);
    });
}

std::vector<StatementPtr> CssStyleSheet12::getStatements() const { return listStatements(getMainStatements()); }

int CssStyleSheet12::getCurrentStatementNumber() const
{
    if (!window_)
        return 0;
    const std::vector<int> rows = window_->getSelectedStatements();
    return rows.empty() ? 0 : rows.front();
}

bool CssStyleSheet12::isListed(const CssStatement* statement) const
{
    return std::ranges::any_of(getMainStatements(), [statement](const StatementPtr& listed) {
        if (listed.get() == statement)
            return true;
        // The class information tells an @media rule far more cheaply than a cast.
        return &listed->classInfo() == &statements::CssAtMediaRule::kClassInfo &&
               static_cast<const statements::CssAtMediaRule&>(*listed).isStatementInRule(statement);
    });
}

StatementPtr CssStyleSheet12::getStatementAt(int row) const { return listedRows_.find(getMainStatements(), row); }

StatementPtr CssStyleSheet12::getCurrentStatement() const { return getStatementAt(getCurrentStatementNumber()); }

int CssStyleSheet12::addOneStatement(StatementPtr statement)
{
    std::vector<StatementPtr> listed = getStatements();
    // The leading statements that must stay first: @charset, then the @imports, with the comments
    // between them. `afterCharset` and `afterImports` are the places just past each.
    std::size_t afterCharset = 0, afterImports = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const CssStatement& leading = *listed[i];
        if (isAtRuleNamed(leading, {"charset"}))
            afterCharset = afterImports = i + 1;
        else if (isAtRuleNamed(leading, {"import"}))
            afterImports = i + 1;
        else if (!foundation::isOrIsADescendent(&leading, "CSS Comment") &&
                 !foundation::isOrIsADescendent(&leading, "CSS HTML Comment Token"))
            break;
    }
    std::size_t at;
    if (isAtRuleNamed(*statement, {"charset"})) {
        at = 0;
    } else if (isAtRuleNamed(*statement, {"import"})) {
        at = afterCharset;
    } else if (foundation::isOrIsADescendent(statement.get(), "CSS @rule")) {
        at = afterImports;
    } else {
        const int current = getCurrentStatementNumber();
        at = current > 0 ? std::min(static_cast<std::size_t>(current), listed.size()) : listed.size();
        at = std::max(at, afterImports);
    }
    listed.insert(listed.begin() + static_cast<std::ptrdiff_t>(at), statement);
    setMainStatements(std::move(listed));
    return rowOf(*this, statement.get());
}

statements::EditingContext CssStyleSheet12::editingContext() const
{
    statements::EditingContext context;
    context.targettedBrowsers = getTargettedBrowsers();
    context.statements = getStatements();
    context.styleSheetPath = getFullName();
    return context;
}

void CssStyleSheet12::replaceStatement(const CssStatement* old, StatementPtr replacement)
{
    std::vector<StatementPtr> main = getMainStatements();
    for (StatementPtr& statement : main) {
        if (statement.get() == old) {
            statement = std::move(replacement);
            setMainStatements(std::move(main));
            return;
        }
        if (auto* media = dynamic_cast<statements::CssAtMediaRule*>(statement.get());
            media && media->isStatementInRule(old)) {
            std::vector<StatementPtr> nested = media->getStatements();
            std::replace_if(
                nested.begin(), nested.end(), [&](const StatementPtr& s) { return s.get() == old; }, replacement);
            media->setStatements(std::move(nested));
            forgetListedRows();
            return;
        }
    }
}

void CssStyleSheet12::commitStatementTask(std::string name, const std::function<void()>& change,
                                          const CssStatement* selectedBefore, StatementPtr selectedAfter)
{
    const bool wasDirty = isDirty();
    const Snapshot before = takeSnapshot(*this);
    try {
        change();
        Snapshot after = takeSnapshot(*this);
        // Undoing puts the statements back before the window is refilled, so the task restores them
        // and refreshes the window when it runs.
        foundation::postTask(std::make_unique<StatementEditTask>(*this, std::move(name), before, std::move(after),
                                                                 selectedBefore, std::move(selectedAfter)));
    } catch (const std::bad_alloc&) {
        // The statements stand again as they did, the window shows them so and the document is as
        // clean as it was; whoever sent the command says why.
        before.restore(*this);
        setDirty(wasDirty);
        throw;
    }
}

bool CssStyleSheet12::newStatement()
{
    const HiddenFloatingWindows hidden(true);
    const auto kind = statements::chooseSelectorType(foundation::getMessage("Make a new"),
                                                     statements::getSelectorTypes());
    return kind && newStatementOfKind(*kind);
}

bool CssStyleSheet12::newNamedStatement(std::string_view kind)
{
    const HiddenFloatingWindows hidden(false);
    return newStatementOfKind(kind);
}

bool CssStyleSheet12::newStatementOfKind(std::string_view kind)
{
    // Only the kinds the chooser offers make statements ("Current Selectors" makes members).
    const auto& offered = statements::getSelectorTypes();
    auto found = statements::newObjectOfKind(kind);
    if (!found || std::find(offered.begin(), offered.end(), kind) == offered.end())
        return false;
    statements::EditingContext context = editingContext();
    context.freeTextIsStatement = kind == "Any Selector";
    auto result = statements::openEditor(found->editor, std::move(found->object), context);
    if (!result)
        return false;
    StatementPtr statement;
    std::string typedText;
    if (kind == "Any Selector") {
        const CssSelector* typed = result->selector.get();
        typedText = typed && !result->statement ? typed->getTextualRepresentation() : "";
        statement = result->statement ? result->statement : statements::parseOneStatementText(typedText);
        if (!statement) {
            foundation::showError(foundation::getMessage("Not One Statement"));
            return false;
        }
    } else if (kind == "@page Rule" && result->selector) {
        auto rule = std::make_shared<statements::CssAtPageRule>();
        rule->setSelector(std::move(result->selector));
        statement = rule;
    } else if (result->selector) {
        auto rule = std::make_shared<statements::CssRuleSet>();
        rule->setSelector(std::move(result->selector));
        statement = rule;
    } else {
        statement = result->statement;
    }
    if (!statement)
        return false;
    // A statement typed as text closes what it opens (the free-text editor's field says so first),
    // and its selectors are the user's text. Another editor makes a selector of the user's choices,
    // and refuses a field's text itself.
    if (const std::optional<statements::SelectorFault> open = statements::findOpenTextFault(typedText)) {
        foundation::showError(statements::selectorFaultText(*open, ""));
        return false;
    }
    if (const std::optional<std::string> refused = kind == "Any Selector"
                                                       ? newSelectorsRefusal(*statement, nullptr, "Selector Not Added")
                                                       : std::nullopt) {
        foundation::showError(*refused);
        return false;
    }
    if (const char* refused = charsetRuleRefusal(*statement)) {
        foundation::showError(foundation::getMessage(refused));
        return false;
    }
    commitStatementTask(
        "New Statement", [&] { addOneStatement(statement); }, nullptr, statement);
    return true;
}

bool CssStyleSheet12::changeStatement()
{
    const HiddenFloatingWindows hidden(false);
    const auto kind = statements::chooseSelectorType(foundation::getMessage("Change Selector to"),
                                                     statements::getSelectorTypes());
    return kind && changeStatementTo(*kind);
}

bool CssStyleSheet12::changeStatementTo(std::string_view kind)
{
    const StatementPtr current = getCurrentStatement();
    auto* rule = dynamic_cast<statements::CssRuleSet*>(current.get());
    const auto found = changeKinds().find(kind);
    // An @page rule's selector is an @page selector: no selector kind can stand in its place.
    if (!rule || !rule->getSelector() || found == changeKinds().end() ||
        foundation::isOrIsADescendent(rule, "CSS At Page Rule")) {
        if (current)
            foundation::showError(foundation::substitute(foundation::getMessage("Can't Change Statement"), {kind}));
        return false;
    }
    const CssSelector& selector = *rule->getSelector();
    EditedObject seeded;
    seeded.selector = found->second.make();
    seeded.selector->setValue(selector.className() == found->second.wholeTextFrom
                                  ? selector.getValue()
                                  : selector.getBasicSelector().value_or(""));
    auto result = statements::openEditor(found->second.editor, std::move(seeded), editingContext());
    if (!result || !result->selector)
        return false;
    auto changed = std::shared_ptr<statements::CssRuleSet>(
        static_cast<statements::CssRuleSet*>(rule->clone().release()));
    changed->setSelector(std::move(result->selector));
    commitStatementTask(
        "Change Statement", [&] { replaceStatement(rule, changed); }, rule, changed);
    return true;
}

bool CssStyleSheet12::editStatement() { return editCurrentStatement(false); }

bool CssStyleSheet12::editGenericStatement()
{
    const HiddenFloatingWindows hidden(false);
    return editCurrentStatement(true);
}

bool CssStyleSheet12::editCurrentStatement(bool asText)
{
    const StatementPtr current = getCurrentStatement();
    if (!current)
        return false;
    StatementPtr edited;
    if (auto* rule = dynamic_cast<statements::CssRuleSet*>(current.get())) {
        if (!rule->getSelector())
            return false;
        std::unique_ptr<CssSelector> selector;
        if (!asText) {
            selector = statements::editSelectorCopy(*rule->getSelector(), editingContext());
        } else {
            EditedObject copy;
            copy.selector = rule->getSelector()->clone();
            copy.existing = true;
            auto result = statements::openEditor("CSS Any Selector Editor", std::move(copy), editingContext());
            if (result && result->selector) {
                const std::string text = result->selector->getTextualRepresentation();
                if (!statements::isOneSelectorText(text)) {
                    foundation::showError(
                        foundation::substituteQuoted(foundation::getMessage("Not One Selector"), {text}));
                    return false;
                }
                // The words quote the text as it was typed; the selector it makes is asked again
                // below as it prints.
                const bool page = foundation::isOrIsADescendent(rule, "CSS At Page Rule");
                if (const std::optional<std::string> refused = text == rule->getSelector()->getTextualRepresentation()
                                                                   ? std::nullopt
                                                                   : selectorRefusal(text, page,
                                                                                     "Selector Kept As Before")) {
                    foundation::showError(*refused);
                    return false;
                }
                // The text is read anew, so the rule gets a selector of the kind the text is; an
                // @page rule keeps its @page selector.
                if (page) {
                    selector = rule->getSelector()->clone();
                    selector->setValue(text);
                } else {
                    selector = statements::selectorFromText(text);
                }
            }
        }
        if (!selector)
            return false;
        auto changed = std::shared_ptr<statements::CssRuleSet>(
            static_cast<statements::CssRuleSet*>(rule->clone().release()));
        changed->setSelector(std::move(selector));
        // A selector text that a file reads as an @rule ('@page :first' for a rule, 'a:hover' for
        // an @page rule) would make the rule another kind of statement once saved.
        std::optional<std::string> refused = readsAsOtherKind(*rule, *changed);
        if (!refused && asText)
            refused = newSelectorsRefusal(*changed, rule, "Selector Kept As Before");
        if (refused) {
            foundation::showError(*refused);
            return false;
        }
        edited = changed;
    } else {
        const auto kind = std::find_if(kEditKinds.begin(), kEditKinds.end(), [&](const EditKind& k) {
            return foundation::isOrIsADescendent(current.get(), k.statementClass);
        });
        if (kind == kEditKinds.end() || (asText && !kind->generic))
            return false;
        EditedObject copy;
        copy.statement = current->clone();
        copy.existing = true;
        auto result = statements::openEditor(kind->editor, std::move(copy), editingContext());
        if (!result || !result->statement)
            return false;
        edited = result->statement;
        // An @rule's text edited whole may have been typed into a rule or an @media rule.
        if (const std::optional<std::string> refused = newSelectorsRefusal(*edited, current.get(),
                                                                           "Statement Kept As Before")) {
            foundation::showError(*refused);
            return false;
        }
    }
    if (const char* refused = charsetRuleRefusal(*edited)) {
        foundation::showError(foundation::getMessage(refused));
        return false;
    }
    commitStatementTask(
        "Edit Statement", [&] { replaceStatement(current.get(), edited); }, current.get(), edited);
    if (isImportBrowsersIgnore(*edited))
        foundation::showGenericAlert(foundation::getMessage("Import Ignored There"), 0);
    return true;
}

const char* CssStyleSheet12::charsetRuleRefusal(const CssStatement& statement) const
{
    if (embedded_ || !isAtRuleNamed(statement, {"charset"}))
        return nullptr;
    const std::string text = statement.getValue();
    const auto label = charsetRuleLabel(text);
    const auto named = label ? encodingForLabel(*label) : std::nullopt;
    if (!named)
        return "Can't Take Charset Rule (Not Read)";
    // A file of bytes is never UTF-16; the encodings whose characters the program does not read it
    // writes only as the bytes it was given.
    if (isUtf16Label(*label) || (!readsCharacters(*named) && *named != fileForm_.encoding))
        return "Can't Take Charset Rule (Not Written)";
    return nullptr;
}

bool CssStyleSheet12::isImportBrowsersIgnore(const statements::CssStatement& statement) const
{
    const auto* rule = dynamic_cast<const statements::CssAtRule*>(&statement);
    if (!rule || !isAtRuleNamed(*rule, {"import"}))
        return false;
    // Browsers read an @import only before everything but @charset, other @imports and comments.
    for (const StatementPtr& before : getMainStatements()) {
        if (before.get() == &statement)
            return false;
        const bool allowed = isAtRuleNamed(*before, {"charset", "import"}) ||
                             foundation::isOrIsADescendent(before.get(), "CSS Comment") ||
                             foundation::isOrIsADescendent(before.get(), "CSS HTML Comment Token");
        if (!allowed)
            return true;
    }
    // Not among the main statements: nested in an @media block.
    return true;
}

} // namespace vellicor::document
