#include "document/css_style_sheet.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "document/html_routines.h"
#include "foundation/alerts.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::document {

const foundation::ClassInfo CssStyleSheet::kClassInfo{"CSS Style Sheet", &CssStyleSheet12::kClassInfo};

std::string CssStyleSheet::convertToText() const
{
    std::string text;
    // Printing gives about as many bytes as were read; room for them, and for the line ends that
    // printing adds to a packed file, spares most of the copies of a growing text.
    const std::size_t read = getTextualRepresentation().size();
    text.reserve(read + read / 4 + 64);
    appendConvertedText(text);
    return text;
}

void CssStyleSheet::appendConvertedText(std::string& text) const
{
    const std::string& separator = foundation::getStatementSeparator();
    std::size_t lastStart = text.size();
    for (std::size_t i = 0; i < statements_.size(); ++i) {
        if (i > 0)
            text += separator;
        lastStart = text.size();
        statements_[i]->appendValue(text);
    }
    // A line end cut off a string that the last statement leaves open: the file ends with it, or
    // reading would close the string at the end of the file instead.
    if (!statements_.empty() && syntax::endsInsideString(std::string_view(text).substr(lastStart)))
        text += foundation::getReturnCharacter();
}

bool CssStyleSheet::parse()
{
    // The statements keep their texts as views into the document's text, or into the style
    // element's text taken from an HTML document.
    syntax::TextBuffer buffer = getTextBuffer();
    std::string_view text = getTextualRepresentation();
    std::optional<std::size_t> blocks = getFoldedBlocks();
    const bool html = stringIsHtmlFile(text);
    if (html) {
        // A document already taken from this HTML document (as when it is reverted) asks no more.
        if (!isEmbedded() && foundation::showGenericAlert(foundation::getMessage("Open HTML Document?"), 2) != "Yes")
            return false;
        const std::optional<StyleElement> element = findStyleElement(text);
        if (element && !element->hasEndTag && !isEmbedded())
            foundation::showGenericAlert(foundation::getMessage("Style Element Not Closed"), foundation::noteAlert);
        // The style element ends what the document's folding could only close at the end of the
        // whole document: a comment, string, url or block that the element leaves open is closed
        // where it ends, as a file's are at the file's end. Left open, it would print as open and
        // read back as closed, and every save would change the saved text again.
        const std::string_view style = element ? element->content(text) : "";
        buffer = syntax::TextBuffer::of(syntax::collapseStyleSheetWhitespace(style, blocks.emplace()));
        // The element's content begins on a line of its own: an @charset rule that the sheet saved
        // there begins with stands after that line end, and the header after the rule.
        text = *buffer;
        text.remove_prefix(syntax::skipWhitespace(text, 0));
    }
    const syntax::ReadingFrom reading(buffer);
    StyleSheetHead head = readVellicorComments(text);
    const syntax::ReadingFrom statementsReading(head.statementsText.buffer());
    // Read before anything of the document changes: a reading refused for want of memory leaves
    // the document as it was.
    auto read = statements::extractStatements(head.statementsText, roomToRead, blocks);
    if (!read) {
        foundation::setLastError("Not Enough Memory");
        return false;
    }
    if (html)
        setEmbedded(true);
    if (head.hasHeader) {
        setTargettedBrowsers(std::move(head.targettedBrowsers));
        if (head.windowLocation)
            setWindowLocation(*head.windowLocation);
    }
    setByteOrderMark(head.byteOrderMark);
    // Each statement read is made once: none is both a main statement and one that an @media rule
    // holds, which setMainStatements() searches the main statements for.
    statements_ = std::move(*read);
    forgetListedRows();
    noteLeadingRule();
    noteStatementsRead();
    return true;
}

void CssStyleSheet::setMainStatements(std::vector<statements::StatementPtr> statements)
{
    // A sorted list rather than a hash set: a style sheet nests thousands of rules in its @media
    // rules, and a set would allocate for each.
    std::vector<const statements::CssStatement*> nested;
    // Asked of every statement: the class information tells an @media rule (a final class) far
    // more cheaply than a cast that searches the class tree.
    for (const auto& statement : statements)
        if (&statement->classInfo() == &statements::CssAtMediaRule::kClassInfo)
            for (const auto& inner : static_cast<const statements::CssAtMediaRule&>(*statement).getStatements())
                nested.push_back(inner.get());
    if (!nested.empty()) {
        std::sort(nested.begin(), nested.end(), std::less<>());
        std::erase_if(statements, [&](const statements::StatementPtr& s) {
            return std::binary_search(nested.begin(), nested.end(), s.get(), std::less<>());
        });
    }
    statements_ = std::move(statements);
    forgetListedRows();
}

void CssStyleSheet::initialiseWindow()
{
    const auto& window = getWindow();
    if (!window)
        return;
    window->setStyleSheet(this);
    // Whatever changed the rows fills the list again: its rows are found afresh too.
    forgetListedRows();
    window->setStatementLines(StatementLines(statements_, getFileForm()));
}

} // namespace vellicor::document
