// The statement list operations of the style-sheet document and its synchronisation with the
// window: the rows of the statement list, the statement tasks' work, reordering, the fields.
#include <algorithm>
#include <iterator>
#include <new>
#include <optional>
#include <typeinfo>
#include <unordered_set>

#include "document/css_clipboard.h"
#include "document/css_statement_task.h"
#include "document/css_style_sheet_1_2.h"
#include "document/selector_change_task.h"
#include "document/statement_lines.h"
#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/kel_error_handler.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_at_page_rule.h"
#include "model/statements/css_at_rule.h"
#include "model/statements/css_comment.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/selector_check.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"
#include "model/syntax/shared_text.h"

namespace vellicor::document {

using statements::StatementPtr;

namespace {

statements::CssAtMediaRule* asMedia(const StatementPtr& statement)
{
    // The class information tells an @media rule (a final class) far more cheaply than a cast that
    // searches the class tree: taking statements out asks it of every one of a large sheet.
    return &statement->classInfo() == &statements::CssAtMediaRule::kClassInfo
               ? static_cast<statements::CssAtMediaRule*>(statement.get())
               : nullptr;
}

bool isAnyAtRule(const StatementPtr& statement)
{
    return asMedia(statement) || dynamic_cast<const statements::CssAtPageRule*>(statement.get()) ||
           dynamic_cast<const statements::CssAtFontFaceRule*>(statement.get()) ||
           dynamic_cast<const statements::CssAtRule*>(statement.get());
}

StatementPtr deepCopy(const StatementPtr& statement) { return StatementPtr(statement->clone()); }

bool inRange(int row, std::size_t count) { return row >= 1 && static_cast<std::size_t>(row) <= count; }

// The 1-based row of that very object in the list; 0 when it is not there.
int rowOf(const std::vector<StatementPtr>& list, const statements::CssStatement* statement)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == statement)
            return static_cast<int>(i) + 1;
    return 0;
}

// The first @media rule of the list that holds the statement.
statements::CssAtMediaRule* ruleHolding(const std::vector<StatementPtr>& list,
                                        const statements::CssStatement* statement)
{
    for (const auto& candidate : list)
        if (auto* media = asMedia(candidate); media && media->isStatementInRule(statement))
            return media;
    return nullptr;
}

// Whether the rule, given the declaration text the user typed, is what a file holding that text
// as the rule's block reads. The text is the block with its braces, the block's inside without
// them, or the whole rule with its own selector. A file reads a "}" that ends the block early, a
// second block or another selector as statements of their own; the rule could only merge them
// into its block or drop them, so such a text is not the rule's.
bool readsAsTyped(const statements::CssRuleSet& changed, std::string_view text)
{
    const std::string printed = changed.getValue();
    const auto readsAs = [&printed](const std::string& file) {
        const std::vector<StatementPtr> read = statements::extractStatements(
            syntax::collapseStyleSheetWhitespace(file));
        return read.size() == 1 && read.front()->getValue() == printed;
    };
    const std::string selector = changed.getSelector() ? changed.getSelector()->getValue() : "";
    if (syntax::trimCssWhitespace(text).starts_with('{'))
        return readsAs(selector + " " + std::string(text));
    // Folded first, the inside is closed where it ends: a comment or string it leaves open would
    // take in the brace put after it.
    return readsAs(std::string(text)) || readsAs(selector + " {" + syntax::collapseStyleSheetWhitespace(text) + "}");
}

// Whether a browser reading the statement's print finds every "(", "[" and "{" in it closed by the
// print's end. Cutting a sheet into statements matches only braces, where a browser matches the
// three kinds alike: a "(" or "[" left open, or a url( whose quoted argument runs on, holds the
// "}" after it, and the statements after it to the end of the sheet, or of the @media rule's
// block, are taken into it.
bool closesItsBrackets(std::string_view print)
{
    static constexpr std::string_view openers = "([{";
    for (std::size_t at = syntax::findOutsideOpaque(print, 0, openers); at != std::string_view::npos;) {
        const syntax::Extent group = syntax::groupExtent(print, at);
        if (!group.closed)
            return false;
        at = syntax::findOutsideOpaque(print, group.end, openers);
    }
    return true;
}

// What a file that holds the statement, printed as saving prints it, with another statement after
// it (inside an @media rule when it is `nested` in one) reads where the statement stood, when it
// reads that one statement there and the other one whole; null when the statement would take in
// what follows it or fall apart. The file is folded whole, as opening folds it: folded alone, the
// print would have what it leaves open closed at its end, where in the file that open comment,
// string or block takes in the statements after it.
StatementPtr readBack(const statements::CssStatement& statement, bool nested)
{
    static constexpr std::string_view next = "Z {color: red}";
    const std::string& lineEnd = foundation::getReturnCharacter();
    std::string file = nested ? "@media print{" + lineEnd : std::string();
    const std::size_t printed = file.size();
    statement.appendValue(file);
    if (!closesItsBrackets(std::string_view(file).substr(printed)))
        return nullptr;
    file += foundation::getStatementSeparator();
    file += next;
    if (nested)
        file += lineEnd + "}";
    const std::vector<StatementPtr> read = statements::extractStatements(syntax::collapseStyleSheetWhitespace(file));
    const std::vector<StatementPtr>* held = &read;
    if (nested) {
        const auto* media = read.size() == 1 ? asMedia(read.front()) : nullptr;
        if (!media)
            return nullptr;
        held = &media->getStatements();
    }
    if (held->size() != 2 || syntax::collapseStyleSheetWhitespace(held->back()->getValue()) != next)
        return nullptr;
    return held->front();
}

// The keyword of the at-rule that the text begins with as CSS reads it: a name, its escapes undone,
// in lower case ("import" for '@IMPORT url(a.css);', "page:first" for '@page\:first', which is no
// @page rule); "" when it begins with none. `written` is given the keyword as it stands.
std::string atKeywordOf(std::string_view text, std::string_view* written = nullptr)
{
    text = syntax::trimCssWhitespace(text);
    if (!text.starts_with('@'))
        return "";
    std::size_t end = 1;
    const std::optional<std::string> keyword = syntax::readName(text, end);
    if (written)
        *written = text.substr(1, end - 1);
    return keyword ? foundation::asciiLower(*keyword) : "";
}

// The kind, in the words of kindOf(), of the @rule that the text begins with. The program reads an
// @page, @media or @font-face rule as such only where its keyword is spelt out: one that an escape
// spells ('@pa\ge'), which browsers apply, it carries as read, as an @rule it does not edit, known
// by its keyword as written.
std::string atRuleKindOf(std::string_view text)
{
    std::string_view written;
    const std::string keyword = atKeywordOf(text, &written);
    const bool ownClass = keyword == "page" || keyword == "media" || keyword == "font-face";
    if (ownClass && foundation::asciiLower(written) != keyword)
        return "@" + std::string(written) + " rule";
    return "@" + keyword + " rule";
}

// The kind of statement that a text typed as a statement's own text is (see kindOf()): an @rule by
// the keyword it begins with, a rule set when a block follows what it begins with; "" for a block
// alone or a text of no kind.
std::string typedKindOf(std::string_view text)
{
    text = syntax::trimCssWhitespace(text);
    if (!atKeywordOf(text).empty())
        return atRuleKindOf(text);
    if (!text.starts_with('{') && syntax::findOutsideOpaque(text, 0, "{") != std::string_view::npos)
        return "rule set";
    return "";
}

// The kind of statement that the user knows the statement as, in the words of the alert that
// refuses to change it: a rule set whatever its selector, each @rule by its keyword, a comment.
std::string kindOf(const statements::CssStatement& statement)
{
    if (dynamic_cast<const statements::CssAtPageRule*>(&statement))
        return "@page rule";
    if (dynamic_cast<const statements::CssRuleSet*>(&statement))
        return "rule set";
    if (dynamic_cast<const statements::CssAtFontFaceRule*>(&statement))
        return "@font-face rule";
    if (dynamic_cast<const statements::CssAtMediaRule*>(&statement))
        return "@media rule";
    if (const auto* rule = dynamic_cast<const statements::CssAtRule*>(&statement))
        return atRuleKindOf("@" + rule->getKeyword());
    if (dynamic_cast<const statements::CssHtmlCommentToken*>(&statement))
        return "HTML comment tag";
    return "comment";
}

// Why a change that would make the statement of kind `was` one of kind `would` is refused: a
// statement keeps its kind through the edits of its name and text.
std::string kindChangeRefusal(const std::string& was, const std::string& would)
{
    const bool an = would.starts_with('@') || would.starts_with("HTML");
    return foundation::substitute(foundation::getMessage("Can't Change Statement Kind"),
                                  {was, (an ? "an " : "a ") + would});
}

// The same for a statement that the file would read back as `read`; nothing when `read` is of the
// statement's kind.
std::optional<std::string> kindChangeRefusal(const statements::CssStatement& statement,
                                             const statements::CssStatement& read)
{
    const std::string kind = kindOf(statement), readKind = kindOf(read);
    if (readKind == kind)
        return std::nullopt;
    return kindChangeRefusal(kind, readKind);
}

// Why the change would be refused, tried on a copy of the statement: what the file would hold
// must read back as this one statement, of its kind, and leave the statement after it whole (an
// open comment, string, bracket or block, or a "}" that closes the @media rule holding it, would
// take it in). `refusal` is asked first, with the statement and the changed copy, for the text of
// its refusal; `meaning` last, of a copy that reads back as it prints, for the name of the
// message that refuses it. The text of the refusal; nothing when the statement can take it.
template <typename Change, typename Refusal, typename Meaning>
std::optional<std::string> refuseChange(const statements::CssStatement& statement, bool nested, Change& change,
                                        Refusal& refusal, const Meaning& meaning)
{
    const auto refusing = [](const char* key) {
        return key ? std::optional<std::string>(foundation::getMessage(key)) : std::nullopt;
    };
    const StatementPtr trial(statement.clone());
    change(*trial);
    if (std::optional<std::string> refused = refusal(statement, *trial))
        return refused;
    const StatementPtr read = readBack(*trial, nested);
    if (!read)
        return refusing("Can't Take Statement Text");
    if (std::optional<std::string> refused = kindChangeRefusal(statement, *read))
        return refused;
    const auto folded = [](const statements::CssStatement& s) {
        return syntax::collapseStyleSheetWhitespace(s.getValue());
    };
    return refusing(folded(*read) == folded(*trial) ? meaning(*trial) : "Can't Take Statement Text");
}

// The least that a deep copy of the statement takes: its objects are made again, some 100 bytes
// for a statement and 80 more for each property of a rule, where the texts are shared. Counted at
// the lower end, so that no copy is refused that fits: one that takes more runs out of memory as
// it is made, which refuses it as well.
std::size_t leastCopyBytes(const statements::CssStatement& statement)
{
    constexpr std::size_t kBytesPerStatement = 100;
    constexpr std::size_t kBytesPerProperty = 80;
    std::size_t bytes = kBytesPerStatement;
    if (const auto* rule = dynamic_cast<const statements::CssRuleSet*>(&statement))
        bytes += rule->getDeclaration().getProperties().size() * kBytesPerProperty;
    if (const auto* media = dynamic_cast<const statements::CssAtMediaRule*>(&statement))
        for (const StatementPtr& nested : media->getStatements())
            bytes += leastCopyBytes(*nested);
    return bytes;
}

// Rows in range, each once, ascending.
std::vector<int> validRows(const std::vector<int>& rows, std::size_t count)
{
    std::vector<int> kept;
    kept.reserve(rows.size());
    std::ranges::copy_if(rows, std::back_inserter(kept), [count](int row) { return inRange(row, count); });
    // The window gives its selection ascending already: a large one is then taken as it is.
    if (!std::ranges::is_sorted(kept, std::less_equal<>())) {
        std::ranges::sort(kept);
        kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    }
    return kept;
}

} // namespace

void CssStyleSheet12::setStatements(std::vector<StatementPtr> statements)
{
    setMainStatements(std::move(statements));
    updateWindow();
    statementSelected();
}

std::vector<int> CssStyleSheet12::getCurrentStatementNumbers() const
{
    return window_ ? window_->getSelectedStatements() : std::vector<int>{};
}

void CssStyleSheet12::refillAfterChange()
{
    initialiseWindow();
    updateTextVersion();
    updateEditors();
}

void CssStyleSheet12::copyBatch(std::vector<StatementPtr> batch)
{
    getCssClipboard().putStatements(std::move(batch), clipboardSource());
}

CssClipboard::Source CssStyleSheet12::clipboardSource() const
{
    return {this, fileForm_.encoding, fileForm_.multibyte};
}

void CssStyleSheet12::cutBatch(std::vector<StatementPtr> copies)
{
    makeDirty();
    removeStatements(getCurrentStatementNumbers());
    refillAfterChange();
    // Last: the system's clipboard is taken for the statements once the rest of the cut is made,
    // and not by a cut that runs out of memory before.
    getCssClipboard().putStatements(std::move(copies), clipboardSource());
}

void CssStyleSheet12::pasteBatch(std::vector<StatementPtr> batch)
{
    makeDirty();
    insertPasted(std::move(batch), getCurrentStatementNumbers());
    refillAfterChange();
}

void CssStyleSheet12::removeSelectedStatements()
{
    makeDirty();
    removeStatements(getCurrentStatementNumbers());
    refillAfterChange();
}

void CssStyleSheet12::duplicateBatch(std::vector<StatementPtr> batch)
{
    if (const std::vector<int> rows = getCurrentStatementNumbers(); !rows.empty())
        insertAfter(std::move(batch), *std::ranges::max_element(rows));
    initialiseWindow();
    updateTextVersion();
    makeDirty();
}

// The rows of those given whose statements a copy makes are those in range that no @media rule
// among the rows holds, each once and in document order, as a cut takes them. The rule's copy holds
// its statements already; a second copy beside it would apply to every medium what the sheet
// applies to the rule's media. Found row by row, without a list of the whole sheet: a copy of one
// row of a large sheet takes no more memory than the row's.
std::vector<StatementPtr> CssStyleSheet12::statementsToCopy(const std::vector<int>& rows) const
{
    const std::vector<StatementPtr>& main = getMainStatements();
    const std::size_t count = countListedStatements(main);
    std::vector<StatementPtr> originals;
    if (count == main.size()) {
        // Nothing nested: a row is its main statement's place.
        for (int row : validRows(rows, count))
            originals.push_back(main[static_cast<std::size_t>(row - 1)]);
        return originals;
    }
    // The last row that an @media rule taken holds.
    int heldUntil = 0;
    for (int row : validRows(rows, count)) {
        if (row <= heldUntil)
            continue;
        StatementPtr statement = getStatementAt(row);
        if (const auto* media = asMedia(statement))
            heldUntil = row + static_cast<int>(media->getStatements().size());
        originals.push_back(std::move(statement));
    }
    return originals;
}

namespace {

std::vector<StatementPtr> deepCopies(const std::vector<StatementPtr>& originals)
{
    std::vector<StatementPtr> copies;
    copies.reserve(originals.size());
    for (const StatementPtr& statement : originals)
        copies.push_back(deepCopy(statement));
    return copies;
}

} // namespace

std::vector<StatementPtr> CssStyleSheet12::copiesAt(const std::vector<int>& rows) const
{
    return deepCopies(statementsToCopy(rows));
}

std::optional<std::vector<StatementPtr>> CssStyleSheet12::readCopyBatch(bool intoTheSheet)
{
    const std::vector<StatementPtr> originals = statementsToCopy(getCurrentStatementNumbers());
    std::size_t bytes = 0;
    StatementsSize added;
    for (const StatementPtr& statement : originals) {
        bytes += leastCopyBytes(*statement);
        if (intoTheSheet)
            added.add(*statement);
    }
    if ((intoTheSheet && !keepRoomsWith(added)) || !foundation::fitsInMemoryLeft(bytes))
        return std::nullopt;
    return deepCopies(originals);
}

std::vector<StatementPtr> CssStyleSheet12::takeOut(const std::vector<int>& rows)
{
    const std::vector<StatementPtr>& main = getMainStatements();
    const std::size_t listedCount = countListedStatements(main);
    // Each listed row is asked once whether it goes, so that taking every row of a large sheet costs
    // a walk over it, not one for each row.
    std::vector<bool> goes(listedCount, false);
    for (int row : rows)
        if (inRange(row, listedCount))
            goes[static_cast<std::size_t>(row - 1)] = true;

    // An @media rule that goes takes all it holds with it, the statements selected with it too: they
    // stay in it, so that the rule pasted back applies them to its media as before. A nested
    // statement that goes without its rule leaves the rule. Taken in document order.
    std::vector<StatementPtr> kept;
    std::vector<StatementPtr> taken;
    kept.reserve(main.size());
    taken.reserve(std::min(rows.size(), listedCount));
    std::vector<std::pair<statements::CssAtMediaRule*, std::vector<StatementPtr>>> leftInRules;
    std::size_t row = 0;
    for (const StatementPtr& statement : main) {
        const bool statementGoes = goes[row++];
        (statementGoes ? taken : kept).push_back(statement);
        auto* media = asMedia(statement);
        if (!media)
            continue;
        const std::vector<StatementPtr>& held = media->getStatements();
        const auto first = goes.begin() + static_cast<std::ptrdiff_t>(row);
        if (!statementGoes && std::find(first, first + std::ssize(held), true) != first + std::ssize(held)) {
            std::vector<StatementPtr> left;
            for (std::size_t i = 0; i < held.size(); ++i)
                (goes[row + i] ? taken : left).push_back(held[i]);
            leftInRules.emplace_back(media, std::move(left));
        }
        row += held.size();
    }
    // Everything is made before the document changes: memory that runs out leaves it as it was.
    setMainStatements(std::move(kept));
    for (auto& [media, left] : leftInRules)
        media->setStatements(std::move(left));
    return taken;
}

void CssStyleSheet12::cutStatements(const std::vector<int>& rows)
{
    std::vector<StatementPtr> copies = copiesAt(rows);
    removeStatements(rows);
    getCssClipboard().putStatements(std::move(copies), clipboardSource());
}

void CssStyleSheet12::removeStatements(const std::vector<int>& rows)
{
    if (!rows.empty())
        (void)takeOut(rows);
}

void CssStyleSheet12::insertAfter(std::vector<StatementPtr> batch, int anchor)
{
    std::vector<StatementPtr> listed = getStatements();
    const bool batchHoldsMedia = std::ranges::any_of(batch,
                                                     [](const StatementPtr& s) { return asMedia(s) != nullptr; });
    if (!batchHoldsMedia && inRange(anchor, listed.size())) {
        const StatementPtr& target = listed[static_cast<std::size_t>(anchor - 1)];
        if (auto* media = asMedia(target)) {
            media->addOneStatement(batch, 0);
        } else if (auto* holder = ruleHolding(listed, target.get())) {
            const int ruleRow = rowOf(listed, holder);
            holder->addOneStatement(batch, static_cast<std::size_t>(anchor - ruleRow));
            forgetListedRows();
            return;
        }
    }
    const auto at = inRange(anchor, listed.size()) ? listed.begin() + anchor : listed.end();
    listed.insert(at, batch.begin(), batch.end());
    setMainStatements(std::move(listed));
}

std::optional<std::vector<StatementPtr>> CssStyleSheet12::readPasteBatch()
{
    std::vector<StatementPtr> batch;
    const CssClipboard& clipboard = getCssClipboard();
    if (clipboard.pastesStatements()) {
        // Asked as a copy asks: copies made until the memory ran out, or that took the last of it,
        // leave Qt's own threads, which do not recover from running out, with none.
        std::size_t bytes = 0;
        StatementsSize added;
        for (const auto& statement : clipboard.getStatements()) {
            bytes += leastCopyBytes(*statement);
            added.add(*statement);
        }
        if (!keepRoomsWith(added) || !foundation::fitsInMemoryLeft(bytes))
            return std::nullopt;
        // Bytes held as they came in another sheet, or in this one's file as it was, are no bytes
        // of this file: they go in as what browsers read them as.
        const CssClipboard::Source& source = clipboard.getSource();
        const bool asRead = source.encoding != TextEncoding::utf8 &&
                            (source.sheet != this || source.encoding != fileForm_.encoding ||
                             source.multibyte != fileForm_.multibyte);
        for (const auto& statement : clipboard.getStatements()) {
            batch.push_back(deepCopy(statement));
            if (!asRead)
                continue;
            const std::string text = batch.back()->getValue();
            if (std::string read = withUndefinedBytesReplaced(text, source.encoding, source.multibyte.get());
                read != text)
                batch.back()->setValue(read);
        }
    } else if (const auto text = clipboard.getText()) {
        auto read = readStatements(*text);
        if (!read)
            return read;
        // The statements of a text are known once it is read.
        if (!keepRoomsWith(StatementsSize::of(*read)))
            return std::nullopt;
        return read;
    }
    return batch;
}

void CssStyleSheet12::pasteStatements(const std::vector<int>& rows)
{
    if (auto batch = readPasteBatch())
        insertPasted(std::move(*batch), rows);
}

void CssStyleSheet12::insertPasted(std::vector<StatementPtr> batch, const std::vector<int>& rows)
{
    if (batch.empty())
        return;
    insertAfter(std::move(batch), rows.empty() ? 1 : *std::ranges::max_element(rows));
}

void CssStyleSheet12::duplicateStatements(const std::vector<int>& rows)
{
    if (!rows.empty())
        insertAfter(copiesAt(rows), *std::ranges::max_element(rows));
}

void CssStyleSheet12::reorderStatement(int to, int from) { reorderStatements(to, {from}); }

void CssStyleSheet12::reorderStatements(int to, const std::vector<int>& from)
{
    // Listing the rows, the snapshot that puts them back and the list filled again take the room
    // kept back to change the sheet: a drag is made whatever the commands before it left of the
    // memory.
    const foundation::RoomKeptBack::Taken changing(foundation::RoomKeptBack::For::Changing);
    const bool wasDirty = isDirty();
    std::optional<StatementListSnapshot> before;
    try {
        std::vector<StatementPtr> rest = getStatements();
        const std::vector<int> rows = validRows(from, rest.size());
        if (rows.empty() || to < 1)
            return;
        // Lines that stay together where they stood: nothing moved.
        if (rows.front() == to && rows.back() - rows.front() + 1 == static_cast<int>(rows.size()))
            return;
        before = StatementListSnapshot::of(*this);
        moveStatements(to, rows, std::move(rest));
    } catch (const std::bad_alloc&) {
        // The statements taken out of an @media rule go back into it, each stands where it stood and
        // the list shows them so again (the drag moved its lines, even where the statements were
        // never listed), the document as clean as it was; whoever sent the command says why.
        if (before)
            before->restore(*this);
        else
            updateWindow();
        setDirty(wasDirty);
        throw;
    }
}

void CssStyleSheet12::moveStatements(int to, const std::vector<int>& rows, std::vector<StatementPtr> rest)
{
    std::vector<StatementPtr> moved;
    for (int row : rows)
        moved.push_back(rest[static_cast<std::size_t>(row - 1)]);
    // A statement dragged with the @media rule that holds it travels inside the rule.
    std::erase_if(moved, [&](const StatementPtr& s) { return ruleHolding(moved, s.get()) != nullptr; });
    std::erase_if(rest, [&](const StatementPtr& s) { return std::ranges::find(moved, s) != moved.end(); });
    for (const auto& candidate : rest)
        if (auto* media = asMedia(candidate))
            for (const auto& statement : moved)
                media->removeOneStatement(statement.get());

    const bool anyAtRule = std::ranges::any_of(moved, isAnyAtRule);
    bool placed = false;
    if (!anyAtRule && !rest.empty()) {
        const StatementPtr target = rest[static_cast<std::size_t>(std::min<int>(to, std::ssize(rest)) - 1)];
        if (auto* media = asMedia(target)) {
            media->addOneStatement(moved, 0);
        } else if (auto* holder = ruleHolding(rest, target.get())) {
            holder->addOneStatement(moved, static_cast<std::size_t>(to - rowOf(rest, holder)));
            placed = true;
        }
    }
    if (!placed)
        rest.insert(rest.begin() + std::min<std::ptrdiff_t>(to - 1, std::ssize(rest)), moved.begin(), moved.end());
    setMainStatements(std::move(rest));
    makeDirty();
    initialiseWindow();
    statementSelected();
}

std::string CssStyleSheet12::getStatementName(int row) const
{
    const StatementPtr statement = getStatementAt(row);
    return statement ? statement->getName() : "";
}

std::string CssStyleSheet12::getStatementValue(int row) const
{
    const StatementPtr statement = getStatementAt(row);
    return !statement || asMedia(statement) ? "" : statement->getValue();
}

std::string_view CssStyleSheet12::getStatementText(int row) const
{
    // The statement stays the document's after the pointer asked for it goes.
    const StatementPtr statement = getStatementAt(row);
    return statement ? statement->getTextualRepresentation() : std::string_view();
}

bool CssStyleSheet12::takesStatementText(int row) const
{
    const StatementPtr statement = getStatementAt(row);
    return statement && !asMedia(statement) && !dynamic_cast<const statements::CssHtmlCommentToken*>(statement.get());
}

bool CssStyleSheet12::takesStatementName(int row) const
{
    return dynamic_cast<const statements::CssRuleSet*>(getStatementAt(row).get()) != nullptr;
}

std::string CssStyleSheet12::getStatementFieldValue(int row) const
{
    const std::string value = getStatementValue(row);
    if (!dynamic_cast<const statements::CssRuleSet*>(getStatementAt(row).get()))
        return value;
    // The block begins at the first brace that no comment or string of the selector holds.
    const std::size_t brace = syntax::findOutsideOpaque(value, 0, "{");
    return brace == std::string::npos ? value : value.substr(brace);
}

void CssStyleSheet12::updateWindow()
{
    if (!window_)
        return;
    initialiseWindow();
    window_->updateWindow();
    updateTextVersion();
}

statements::CssDeclaration::PropertyList* CssStyleSheet12::getSelectedProperties() const
{
    auto* rule = dynamic_cast<statements::CssRuleSet*>(getCurrentStatement().get());
    return rule ? &rule->getDeclaration().getProperties() : nullptr;
}

bool CssStyleSheet12::isRuleSelected() const { return getSelectedProperties() != nullptr; }

void CssStyleSheet12::updateEditors()
{
    if (!window_)
        return;
    PropertyPageView* view = window_->getCurrentEditingView();
    if (!view)
        return;
    try {
        view->editProperties(getSelectedProperties());
    } catch (const std::bad_alloc&) {
        // What the page made of the rule went as it unwound: it shows no rule rather than part of
        // one, and edits none.
        view->editProperties(nullptr);
        foundation::showError(foundation::getMessage("Can't Show Rule (Not Enough Memory)"));
    }
}

void CssStyleSheet12::propertyHasChanged(const std::shared_ptr<values::CssProperty>& property)
{
    auto* rule = dynamic_cast<statements::CssRuleSet*>(getCurrentStatement().get());
    if (!rule)
        return;
    rule->propertyHasChanged(property);
    // After the rule took the property, so that the palette shows the text as it now stands.
    updateTextVersion();
    if (window_)
        window_->updateWindow();
    makeDirty();
    (void)previewInBrowser();
}

template <typename Change, typename Refusal>
bool CssStyleSheet12::changeStatementAt(int row, std::string_view text, Change change, Refusal refusal)
{
    // Finding the row, which may list the rows again, and the change take the room kept back to
    // change the sheet: an edit is made whatever the commands before it left of the memory. The
    // room is held again, or what the heap holds free given back, before the user is told of a
    // refusal.
    const foundation::RoomKeptBack::Taken changing(foundation::RoomKeptBack::For::Changing);
    StatementPtr statement;
    try {
        statement = getStatementAt(row);
    } catch (const std::bad_alloc&) {
        foundation::setLastError("Not Enough Memory for Text");
        return false;
    }
    if (!statement)
        return true;
    // The text is read as a file's statements are: one that would not fit in memory is refused as
    // such a file is, before any of it is made, and one that runs out of memory leaves the
    // statement as it was.
    if (!roomToRead(static_cast<std::size_t>(std::ranges::count(text, '{')) + 1, text.size())) {
        foundation::setLastError("Not Enough Memory for Text");
        return false;
    }
    try {
        const bool nested = ruleHolding(getMainStatements(), statement.get()) != nullptr;
        const auto charsetRule = [this](const statements::CssStatement& changed) {
            return charsetRuleRefusal(changed);
        };
        if (const std::optional<std::string> refused = refuseChange(*statement, nested, change, refusal, charsetRule)) {
            foundation::setLastErrorMessage(*refused);
            return false;
        }
        change(*statement);
    } catch (const std::bad_alloc&) {
        foundation::setLastError("Not Enough Memory for Text");
        return false;
    }
    makeDirty();
    // Whatever the statement made of the text, its rows are found afresh.
    forgetListedRows();
    keepRoomsAsTheyStand();
    return true;
}

std::optional<std::string> CssStyleSheet12::readsAsOtherKind(const statements::CssStatement& statement,
                                                             const statements::CssStatement& edited) const
{
    const bool nested = ruleHolding(getMainStatements(), &statement) != nullptr;
    const StatementPtr read = readBack(edited, nested);
    return read ? kindChangeRefusal(statement, *read) : std::nullopt;
}

bool CssStyleSheet12::changeSelectedProperties(std::string_view text)
{
    return changeStatementProperties(getCurrentStatementNumber(), text);
}

bool CssStyleSheet12::changeSelectedSelector(std::string_view text)
{
    return changeStatementSelector(getCurrentStatementNumber(), text);
}

bool CssStyleSheet12::changeStatementProperties(int row, std::string_view text)
{
    // Nothing taken, nothing changed: the sheet stays as clean as it was.
    if (!takesStatementText(row))
        return true;
    return changeStatementAt(
        row, text, [text](statements::CssStatement& s) { s.changeProperties(text); },
        [text](const statements::CssStatement& statement,
               const statements::CssStatement& changed) -> std::optional<std::string> {
            // The print closes what the text leaves open where it ends, so the statement would
            // read back as something other than what was typed, and the same text in a file would
            // take in what follows: it is refused on every kind, whatever the statement made of it.
            const bool open = syntax::leavesOpen(text);
            // A whole text that is another kind of statement would be read as this one, its
            // keyword or selector dropped ('@import' typed over an @font-face rule, 'h1 {...}'
            // over an @page rule). A comment's text is the comment's whatever it says.
            const std::string kind = kindOf(statement);
            if (const std::string typed = open ? "" : typedKindOf(text);
                !typed.empty() && kind != "comment" && typed != kind)
                return kindChangeRefusal(kind, typed);
            const auto* rule = dynamic_cast<const statements::CssRuleSet*>(&changed);
            if (rule && !readsAsTyped(*rule, text))
                return foundation::getMessage("Can't Take Declaration Text");
            if (open)
                return foundation::getMessage("Can't Take Statement Text");
            return std::nullopt;
        });
}

bool CssStyleSheet12::changeStatementSelector(int row, std::string_view text)
{
    if (!takesStatementName(row))
        return true;
    const auto rule = std::static_pointer_cast<statements::CssRuleSet>(getStatementAt(row));
    // The rename is a step of its own, which keeps the selector the rename takes out.
    const auto rename = [&]() -> std::unique_ptr<statements::CssSelector> {
        std::unique_ptr<statements::CssSelector> replaced;
        (void)changeSelectorAt(row, text, [&](statements::CssStatement& s) {
            // The selector that the trial copy of the rule held goes with the copy.
            if (auto held = static_cast<statements::CssRuleSet&>(s).replaceSelector(text); &s == rule.get())
                replaced = std::move(held);
        });
        return replaced;
    };
    try {
        return foundation::postTask(std::make_unique<SelectorChangeTask>(*this, rule, rename));
    } catch (const std::bad_alloc&) {
        // No room to hold the step: the rule is as it was.
        foundation::setLastError("Not Enough Memory for Text");
        return false;
    }
}

template <typename Change>
bool CssStyleSheet12::changeSelectorAt(int row, std::string_view text, Change change)
{
    return changeStatementAt(
        row, text, [&change](statements::CssStatement& s) { change(s); },
        [this, text](const statements::CssStatement& statement,
                     const statements::CssStatement&) -> std::optional<std::string> {
            // Outside strings and escapes a "{", "}" or ";" ends a selector: a browser drops the
            // rule, or takes the "}" for the end of the @media rule that holds it. Typed here, it
            // is mostly a whole rule typed for its name, which the words for a statement's text
            // answer.
            if (syntax::findOutsideOpaque(text, 0, "{};") != std::string_view::npos)
                return foundation::getMessage("Can't Take Statement Text");
            if (std::optional<std::string> refused = selectorRefusal(
                    text, dynamic_cast<const statements::CssAtPageRule*>(&statement) != nullptr,
                    "Selector Kept As Before"))
                return refused;
            // A string left open ends at the line end printed after the name, which an escape just
            // before it takes in ('."x\7B '), running the string on over the statements after the
            // rule: it is refused here as the Value text refuses it.
            if (syntax::leavesOpen(text))
                return foundation::getMessage("Can't Take Statement Text");
            return std::nullopt;
        });
}

std::optional<std::string> CssStyleSheet12::selectorRefusal(std::string_view selector, bool page,
                                                            std::string_view ending) const
{
    const std::optional<statements::SelectorFault> fault = statements::findTypedSelectorFault(
        selector, page, statements::declaredNamespacePrefixes(getMainStatements()));
    return fault ? std::optional(statements::selectorFaultText(*fault, foundation::getMessage(ending))) : std::nullopt;
}

std::optional<std::string> CssStyleSheet12::newSelectorsRefusal(const statements::CssStatement& statement,
                                                                const statements::CssStatement* before,
                                                                std::string_view ending) const
{
    const std::optional<statements::SelectorFault> fault = statements::findNewSelectorFault(
        statement, before, statements::declaredNamespacePrefixes(getMainStatements()));
    return fault ? std::optional(statements::selectorFaultText(*fault, foundation::getMessage(ending))) : std::nullopt;
}

namespace {

// The statements of a text given from elsewhere, read as a file's text is read: its white space
// folded into one buffer, which the statements then view as they view a file's, cut and parsed as
// a file's statements are. `room`, when there is one, is asked as they are read, and first of the
// text's size before its folded copy is made, as a file's text is: another program's text of a
// hundred million characters is refused while the memory left still holds it.
std::optional<std::vector<StatementPtr>> readGivenText(std::string_view text, const statements::RoomToRead* room)
{
    if (room && !(*room)(0, text.size()))
        return std::nullopt;
    std::size_t blocks = 0;
    const syntax::TextBuffer buffer = syntax::TextBuffer::of(syntax::collapseStyleSheetWhitespace(text, blocks));
    const syntax::ReadingFrom reading(buffer);
    if (room)
        return statements::extractStatements(*buffer, *room, blocks);
    return statements::extractStatements(*buffer);
}

} // namespace

std::vector<StatementPtr> CssStyleSheet12::extractStatements(std::string_view text)
{
    return *readGivenText(text, nullptr);
}

std::optional<std::vector<StatementPtr>> CssStyleSheet12::readStatements(std::string_view text)
{
    const statements::RoomToRead room = roomToRead;
    return readGivenText(text, &room);
}

} // namespace vellicor::document
