#pragma once

#include <optional>
#include <string>
#include <string_view>

// The HTML the program reads and writes: the style sheet inside an HTML document's STYLE element,
// and the LINK element that ties an HTML document to a style-sheet file. These routines work on
// text only and know nothing of HTML beyond the few tags they look for, which they find where a
// browser's tokenizer finds them (html_tags.h): never inside a comment, an attribute value or the
// text of a SCRIPT, STYLE, TEXTAREA, TITLE or the like; tag names match in any letter case. They
// neither read nor write files: the caller reads the HTML document, hands its text here and writes
// the answer back.
//
// A routine that answers std::nullopt has failed and left the reason in the error holder as a
// text that reads after "because" (foundation::getLastError()), ready for the caller's message
// ("Can't Save Style Sheet", "Can't Embed Style Sheet", "Can't Link to Style Sheet"). The
// caller must then write nothing.
namespace vellicor::document {

// The element templates: a STYLE element (^0 the style sheet), a LINK element (^0 the relative
// path of the style-sheet file), and the LINK element for the preview's style-sheet file. Their
// line breaks are lone carriage returns; put into a page, they and the style sheet in them take the
// page's own line ends.
const std::string& getBlankStyleElement();
const std::string& getBlankStyleLinkElement();
const std::string& getEmptyStyleDeclaration();

// Whether the text is an HTML document: after a byte-order mark, white space, HTML comments and a
// doctype or an XML declaration, its first tag is the start tag of an HTML element (<html>, <head>,
// <meta>, <title>, <p>, ...; any case, with or without attributes) or of the SVG or MathML a page
// holds (<svg>, <math>), or its doctype is HTML's
// ("<!DOCTYPE html", any case), or there stands what no style sheet begins with: an end tag, or a
// processing instruction other than XML's declaration ("<?php ...", which ends at its first ">"
// as in a browser). A style sheet that names '<html>' in a comment or a selector is none, nor one
// that begins with "<!--" and CSS. A "<!--" never closed, which a browser reads as a comment to the
// end, begins a page when what follows it begins as a page does or holds a whole STYLE element.
bool stringIsHtmlFile(std::string_view text);

// Whether the text is an HTML document: an <html> tag and either </html>, or both a <head> tag
// and </head>; without an <html> tag, as stringIsHtmlFile. Otherwise records "Not an HTML
// Document" and answers false.
bool isHtmlDocument(std::string_view text);

// The page's STYLE element, the first a browser finds: its start tag's "<", its content from one
// past that tag's ">" to its end tag's "<", and one past the end tag's ">". An element without its
// end tag holds the rest of the page, as in a browser: its content and its end are the page's end.
struct StyleElement {
    std::size_t start;
    std::size_t contentStart;
    std::size_t contentEnd;
    std::size_t end;
    bool hasEndTag;
    // An SVG STYLE element, whose text is markup to a browser: a tag there ends the style sheet.
    bool inSvg = false;

    // Its content in the page it was found in.
    std::string_view content(std::string_view html) const
    {
        return html.substr(contentStart, contentEnd - contentStart);
    }
};
std::optional<StyleElement> findStyleElement(std::string_view html);

// What a STYLE element's content holds that anything put in its place replaces: rules (any
// statement), comments only, or nothing (white space, and the "<!--" and "-->" that old pages hide
// their style sheets in).
enum class StyleContent { Nothing, Comments, Rules };
StyleContent whatStyleHolds(std::string_view content);

// The content of the page's STYLE element, exactly as it stands; the empty text when there is none.
std::string getStyleFromHtmlDocument(std::string_view html);

// The STYLE element holding a style sheet. Fails when the style sheet's text holds the element's
// end tag ("</style", any case, before white space, "/", ">" or the sheet's end), which would end
// the element early and spill the rest into the page.
std::optional<std::string> makeStyleHeader(std::string_view styleSheetText);

// The HTML text with `element` in place of its STYLE element (from its "<" through its end tag's
// ">"), on lines of its own; without a STYLE element, or when it has no end tag and so holds the
// rest of the page, which stays, `element` goes right after the <head> tag (any case, with or without attributes), or, in
// an HTML document without one, after the title, meta, link and base elements it begins with,
// before its first content. The element and the line ends around it are written in the page's line
// ends (CR LF or LF as its first line end, a lone CR in a page of lone CRs, LF in a page of none).
// Fails, in a text that is no HTML document and has no <head> tag, with the reason "HTML Document
// Has No Head". Putting the same element in again gives the same text: the frame an earlier call
// left around the element is replaced with it.
std::optional<std::string> putStyleIntoHtmlDocument(std::string_view html, std::string_view element);

// The HTML text with `element` right after its <head> tag (any case, with or without attributes),
// or, in an HTML document without one, where its head begins (after the doctype and the <html>
// tag), on lines of its own in the page's line ends. Fails, in a text that is no HTML document
// and has no <head> tag, with the reason "HTML Document Has No Head".
std::optional<std::string> putIntoHtmlHead(std::string_view html, std::string_view element);

// Whether the HTML text holds a start tag of that name (given in lower case).
bool hasHtmlTag(std::string_view html, std::string_view name);

// What saving an embedded style sheet and the Embed command write into the HTML document: the
// style sheet as the content of its STYLE element, in the page's line ends, the element's tags and
// everything else kept as they are; in a page without a STYLE element, the element that
// makeStyleHeader makes, put in as putStyleIntoHtmlDocument puts it. A STYLE element without its
// end tag holds the rest of the page: only the style sheet `takenFromPage`, read from there, goes
// back there; any other goes into a new element as putStyleIntoHtmlDocument puts it, and the page
// keeps every byte. Fails as they fail, and, with the reason "Not an HTML Document", in a text that
// is no HTML document (stringIsHtmlFile): a style sheet may name '<head>' or '<style>' in a comment.
std::optional<std::string> embedStyleSheetInHtmlDocument(std::string_view html, std::string_view styleSheetText,
                                                         bool takenFromPage);

// The HTML text without its first LINK element that links a style sheet (rel holding
// "stylesheet"), replaced by a line end of the page's. LINK elements of any other kind stay, and so
// does everything when that element is longer than 300 characters.
std::string deleteStyleLinkFromHtmlDocument(std::string_view html);

// The LINK element for the style-sheet file at `styleSheetPath`, as seen from the HTML document
// at `htmlPath`: a relative URL with "/" between its parts; characters that would break the URL
// or the attribute are percent-encoded.
std::string makeStyleLinkElement(std::string_view htmlPath, std::string_view styleSheetPath);

// The HTML document's text linked to the style sheet: its first style-sheet LINK removed and the
// new LINK element put in (in place of its STYLE element, or into the head). Fails with
// "Not an HTML Document" when stringIsHtmlFile says it is none, or as putStyleIntoHtmlDocument
// fails.
std::optional<std::string> linkPageToStyleSheet(std::string_view html, std::string_view htmlPath,
                                                std::string_view styleSheetPath);

} // namespace vellicor::document
