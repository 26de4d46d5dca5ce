#include "document/html_routines.h"

#include <algorithm>
#include <iterator>

#include "document/file_form.h"
#include "document/html_tags.h"
#include "document/style_sheet_header.h"
#include "foundation/file_name_routines.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/character_classes.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::document {

namespace {

// HTML's white space is CSS's (form feed among it), with the program's own.
using syntax::isWhitespace;
using syntax::skipWhitespace;

constexpr auto npos = std::string_view::npos;
constexpr std::size_t longestLinkElement = 300;

// Whether a tag name that ends at `at` really ends there: what follows a name is white space, "/"
// or ">".
bool endsTagName(std::string_view lower, std::size_t at)
{
    return at < lower.size() && (isWhitespace(lower[at]) || lower[at] == '/' || lower[at] == '>');
}

// The page's tags, without those that are never the page's own (HtmlTokens::Inert).
HtmlTokens pageTokens(std::string_view html, std::size_t from = 0)
{
    return HtmlTokens(html, from, HtmlTokens::Inert::PassedOver);
}

// The first tag of the page named `name` (given in lower case) of the kind asked for.
std::optional<HtmlToken> findTag(std::string_view html, std::string_view name,
                                 HtmlToken::Kind kind = HtmlToken::Kind::StartTag)
{
    HtmlTokens tokens = pageTokens(html);
    while (tokens.next())
        if (tokens.token().kind == kind && tokens.token().isNamed(name))
            return tokens.token();
    return std::nullopt;
}

// Whether a LINK element's rel holds the word "stylesheet", in any case.
bool linksStyleSheet(const HtmlToken& link)
{
    const std::string rel = foundation::asciiLower(link.attribute("rel"));
    const std::string_view words = rel;
    for (std::size_t at = words.find("stylesheet"); at != npos; at = words.find("stylesheet", at + 1)) {
        const std::size_t end = at + 10;
        if ((at == 0 || isWhitespace(words[at - 1])) && (end == words.size() || isWhitespace(words[end])))
            return true;
    }
    return false;
}

// Percent-encodes what would end the HTML attribute, start a character reference, or change what
// the URL names (a query, a fragment, an escape, a separator that browsers read as "/").
std::string encodeForHref(std::string_view path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F || std::string_view(" \"#%&<>?\\").find(c) != npos) {
            out += '%';
            out += hex[code >> 4];
            out += hex[code & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

// The line end a page is written with, so that what the program adds matches the lines around it:
// CR LF when its first line end is one, a lone carriage return when it has no line feed at all,
// otherwise LF. A page with line feeds whose first line end is a lone carriage return is written
// with LF: that one may be the frame an earlier save put around the STYLE element.
std::string_view lineEndOf(std::string_view html)
{
    if (html.find('\n') == npos)
        return html.find('\r') == npos ? "\n" : "\r";
    const auto at = html.find_first_of("\r\n");
    return html.substr(at, 2) == "\r\n" ? "\r\n" : "\n";
}

// The element between `before` and `after`, on lines of its own, in the page's line ends.
std::string framed(std::string_view before, std::string_view element, std::string_view after, std::string_view lineEnd)
{
    std::string out;
    out.reserve(before.size() + element.size() + after.size() + 4);
    out += before;
    out += lineEnd;
    out += withLineEnds(element, lineEnd);
    out += lineEnd;
    out += after;
    return out;
}

// Whether a doctype that says the page is HTML starts at `at`: "<!DOCTYPE html", in any case.
bool startsHtmlDoctype(std::string_view text, std::size_t at)
{
    if (!foundation::equalsIgnoringAsciiCase(text.substr(at, 9), "<!doctype"))
        return false;
    const std::size_t name = skipWhitespace(text, at + 9);
    return foundation::equalsIgnoringAsciiCase(text.substr(name, 4), "html") && endsTagName(text, name + 4);
}

// One past the comment, doctype or XML declaration that starts at `at`; `at` itself when none
// starts there, npos when it is never closed.
std::size_t declarationEnd(std::string_view text, std::size_t at)
{
    if (text.substr(at, 4) == "<!--")
        return htmlCommentEnd(text, at);
    // A doctype, or what a browser reads as a comment ("<!x"): each ends at its first ">".
    if (text.substr(at, 2) == "<!") {
        const auto end = text.find('>', at);
        return end == npos ? npos : end + 1;
    }
    // The XML declaration in front of an XHTML document ends at the first ">" outside its quoted
    // values, or, when a quote is left open, at its first ">", where a browser ends it.
    if (text.substr(at, 2) == "<?") {
        for (std::size_t i = at + 2; i < text.size(); ++i) {
            if (text[i] == '>')
                return i + 1;
            if (text[i] == '"' || text[i] == '\'') {
                const std::size_t close = text.find(text[i], i + 1);
                if (close == npos)
                    break;
                i = close;
            }
        }
        const auto end = text.find('>', at);
        return end == npos ? npos : end + 1;
    }
    return at;
}

// The elements of HTML from its first versions to today's, those a page may begin with, and the
// SVG and MathML that a page holds in its own text (an icon first).
bool isHtmlElementName(std::string_view lower)
{
    static constexpr std::string_view names[] = {
        "a",        "abbr",      "acronym",  "address",  "applet",     "area",   "article",    "aside",    "audio",
        "b",        "base",      "basefont", "bdi",      "bdo",        "big",    "blockquote", "body",     "br",
        "button",   "canvas",    "caption",  "center",   "cite",       "code",   "col",        "colgroup", "data",
        "datalist", "dd",        "del",      "details",  "dfn",        "dialog", "dir",        "div",      "dl",
        "dt",       "em",        "embed",    "fieldset", "figcaption", "figure", "font",       "footer",   "form",
        "frame",    "frameset",  "h1",       "h2",       "h3",         "h4",     "h5",         "h6",       "head",
        "header",   "hgroup",    "hr",       "html",     "i",          "iframe", "img",        "input",    "ins",
        "isindex",  "kbd",       "label",    "legend",   "li",         "link",   "listing",    "main",     "map",
        "mark",     "marquee",   "math",     "menu",     "meta",       "meter",  "nav",        "nobr",     "noembed",
        "noframes", "noscript",  "object",   "ol",       "optgroup",   "option", "output",     "p",        "param",
        "picture",  "plaintext", "pre",      "progress", "q",          "rp",     "rt",         "ruby",     "s",
        "samp",     "script",    "search",   "section",  "select",     "slot",   "small",      "source",   "span",
        "strike",   "strong",    "style",    "sub",      "summary",    "sup",    "svg",        "table",    "tbody",
        "td",       "template",  "textarea", "tfoot",    "th",         "thead",  "time",       "title",    "tr",
        "track",    "tt",        "u",        "ul",       "var",        "video",  "wbr",        "xmp",
    };
    return std::find(std::begin(names), std::end(names), lower) != std::end(names);
}

// The lower-cased name of the HTML element whose start tag begins at `at`; empty when none does.
std::string startTagName(std::string_view text, std::size_t at)
{
    if (text.substr(at, 1) != "<")
        return {};
    std::size_t end = at + 1;
    while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z') ||
                                 (text[end] >= '0' && text[end] <= '9')))
        ++end;
    if (end == at + 1 || !endsTagName(text, end))
        return {};
    std::string name = foundation::asciiLower(text.substr(at + 1, end - at - 1));
    return isHtmlElementName(name) ? name : std::string();
}

// The head of a page that has no <head> tag, where a browser finds it: it begins after the
// doctype, the comments in front and the <html> tag, and holds the title, meta, link and base
// elements that follow them; the first other content begins the body.
struct ImpliedHead {
    std::size_t start;
    std::size_t end;
};

ImpliedHead findImpliedHead(std::string_view html)
{
    const std::size_t begin = html.starts_with(byteOrderMark()) ? byteOrderMark().size() : 0;
    ImpliedHead head{begin, begin};
    bool inHead = false;
    HtmlTokens tokens = pageTokens(html, begin);
    while (tokens.next()) {
        const HtmlToken& token = tokens.token();
        if (skipWhitespace(html, head.end) < token.open || !token.closed)
            break;
        if (token.kind == HtmlToken::Kind::StartTag) {
            inHead = inHead || !token.isNamed("html");
            if (token.isNamed("title")) {
                // Its text ends at its end tag.
                if (!tokens.next() || !tokens.token().closed)
                    break;
            } else if (!token.isNamed("html") && !token.isNamed("meta") && !token.isNamed("link") &&
                       !token.isNamed("base")) {
                break;
            }
        } else if (token.kind != HtmlToken::Kind::Comment) {
            break;
        }
        head.end = tokens.token().end;
        if (!inHead)
            head.start = head.end;
    }
    return head;
}

// The content of the STYLE template: what goes between a STYLE element's tags, ^0 the style sheet.
std::string_view blankStyleContent()
{
    const std::string_view element = getBlankStyleElement();
    const std::size_t start = element.find('>') + 1;
    return element.substr(start, element.rfind('<') - start);
}

// Fails, with the reason, when the style sheet's text holds the STYLE element's end tag, which
// would end the element early and spill the rest into the page: "</style" (any case) before white
// space, "/" or ">", or at the sheet's end, which a line end follows in the element. "</styles>"
// ends nothing.
bool endsNoStyleElement(std::string_view styleSheetText)
{
    for (std::size_t at = styleSheetText.find("</"); at != npos; at = styleSheetText.find("</", at + 2)) {
        const std::size_t nameEnd = at + 7;
        if (foundation::equalsIgnoringAsciiCase(styleSheetText.substr(at + 2, 5), "style") &&
            (nameEnd == styleSheetText.size() || endsTagName(styleSheetText, nameEnd))) {
            foundation::setLastError("Style Sheet Holds Style End Tag");
            return false;
        }
    }
    return true;
}

// Whether the text holds what a browser reads as markup in the text of an SVG STYLE element: a
// "<" before a letter, "/", "!" or "?" begins a tag, an end tag, a comment or what it reads as one,
// which ends the element or drops its text there ("<b>" ends the SVG too, and the rules after it
// show on the page). A CDATA section is text there, "<" and all.
bool holdsSvgMarkup(std::string_view text)
{
    static constexpr std::string_view cdata = "<![CDATA[";
    for (std::size_t at = text.find('<'); at != npos; at = text.find('<', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : ' ';
        if (!isAsciiLetter(next) && next != '/' && next != '!' && next != '?')
            continue;
        if (text.substr(at, cdata.size()) == cdata) {
            if (const std::size_t end = text.find("]]>", at + cdata.size()); end != npos) {
                at = end + 2;
                continue;
            }
        }
        return true;
    }
    return false;
}

// Fails, with the reason, in a text that is no HTML document: a style sheet may name '<head>' or
// '<style>' in a comment, where no element belongs.
bool isPage(std::string_view text)
{
    if (stringIsHtmlFile(text))
        return true;
    foundation::setLastError("Not an HTML Document");
    return false;
}

} // namespace

const std::string& getBlankStyleElement()
{
    static const std::string element = " <STYLE TYPE=\"text/css\">\r     ^0\r    </STYLE>";
    return element;
}

const std::string& getBlankStyleLinkElement()
{
    static const std::string element = "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"^0\">\r";
    return element;
}

const std::string& getEmptyStyleDeclaration()
{
    static const std::string element = " <LINK REL=STYLESHEET TYPE=\"text/css\"\r      HREF=\"vl-preview.css\">";
    return element;
}

namespace {

// Whether what a "<!--" that is never closed runs on with, at the start of a file, is a page's:
// one commented out and never closed, which a browser shows empty. Its text begins as a page
// does, or holds a whole STYLE element; a style sheet may begin with "<!--" too, followed by CSS.
bool commentsOutAPage(std::string_view rest)
{
    if (stringIsHtmlFile(rest))
        return true;
    for (HtmlTokens tokens(rest); tokens.next();) {
        if (tokens.token().kind != HtmlToken::Kind::StartTag || !tokens.token().isNamed("style"))
            continue;
        return tokens.next() && tokens.token().kind == HtmlToken::Kind::EndTag && tokens.token().isNamed("style");
    }
    return false;
}

} // namespace

bool stringIsHtmlFile(std::string_view text)
{
    // Only what comes before an HTML document's first tag is passed over: a style sheet may name
    // '<html>' anywhere else, in a comment or a selector, and stays a style sheet. A style sheet
    // may begin with "<!--" too, but what follows its "-->" is CSS, never a tag.
    std::size_t at = text.starts_with(byteOrderMark()) ? byteOrderMark().size() : 0;
    for (;;) {
        at = skipWhitespace(text, at);
        if (startsHtmlDoctype(text, at))
            return true;
        // What no style sheet begins with: a processing instruction other than XML's declaration
        // (a PHP page's "<?php", whatever follows its first ">"), or an end tag (a page made of
        // pieces).
        const bool endTag = text.substr(at, 2) == "</" && at + 2 < text.size() &&
                            ((text[at + 2] >= 'a' && text[at + 2] <= 'z') ||
                             (text[at + 2] >= 'A' && text[at + 2] <= 'Z'));
        if (endTag || (text.substr(at, 2) == "<?" && text.substr(at, 5) != "<?xml"))
            return true;
        const std::size_t end = declarationEnd(text, at);
        if (end == npos)
            return text.substr(at, 4) == "<!--" && commentsOutAPage(text.substr(at + 4));
        if (end == at)
            break;
        at = end;
    }
    return !startTagName(text, at).empty();
}

bool isHtmlDocument(std::string_view text)
{
    bool html = false, htmlEnd = false, head = false, headEnd = false;
    HtmlTokens tokens = pageTokens(text);
    while (tokens.next()) {
        const HtmlToken& tag = tokens.token();
        const bool start = tag.kind == HtmlToken::Kind::StartTag, end = tag.kind == HtmlToken::Kind::EndTag;
        if (tag.isNamed("html")) {
            html = html || start;
            htmlEnd = htmlEnd || (html && end);
        } else if (tag.isNamed("head")) {
            head = head || (html && start);
            headEnd = headEnd || (head && end);
        }
    }
    // Without an <html> tag, every tag that frames a page may be left out; what it begins with
    // says it is one.
    if (html ? htmlEnd || headEnd : stringIsHtmlFile(text))
        return true;
    foundation::setLastErrorMessage(foundation::getMessage("Not an HTML Document"));
    return false;
}

std::optional<StyleElement> findStyleElement(std::string_view html)
{
    HtmlTokens tokens = pageTokens(html);
    while (tokens.next()) {
        const HtmlToken& tag = tokens.token();
        if (tag.kind != HtmlToken::Kind::StartTag || !tag.isNamed("style"))
            continue;
        StyleElement element{tag.open, tag.end, html.size(), html.size(), false, tokens.isInSvg()};
        // What follows the start tag is the element's text, which only its end tag ends.
        if (tokens.next()) {
            element.contentEnd = tokens.token().open;
            element.end = tokens.token().end;
            element.hasEndTag = true;
        }
        return element;
    }
    return std::nullopt;
}

StyleContent whatStyleHolds(std::string_view content)
{
    StyleContent held = StyleContent::Nothing;
    for (std::size_t at = skipWhitespace(content, 0); at < content.size(); at = skipWhitespace(content, at)) {
        if (content.substr(at, 2) == "/*") {
            held = StyleContent::Comments;
            at = syntax::commentExtent(content, at).end;
        } else if (content.substr(at, 4) == "<!--") {
            at += 4;
        } else if (content.substr(at, 3) == "-->") {
            at += 3;
        } else {
            return StyleContent::Rules;
        }
    }
    return held;
}

std::string getStyleFromHtmlDocument(std::string_view html)
{
    const auto element = findStyleElement(html);
    return element ? std::string(element->content(html)) : std::string();
}

std::optional<std::string> makeStyleHeader(std::string_view styleSheetText)
{
    if (!endsNoStyleElement(styleSheetText))
        return std::nullopt;
    return foundation::substitute(getBlankStyleElement(), {styleSheetText});
}

namespace {

// Puts the element in as into a page without a STYLE element: at the end of its head.
std::optional<std::string> putAtHead(std::string_view html, std::string_view element)
{
    if (!findTag(html, "head") && stringIsHtmlFile(html)) {
        // After the head's elements that a page without a <head> tag begins with, and so before
        // its first content, where a browser still reads the element as the head's.
        const std::size_t at = findImpliedHead(html).end;
        return framed(html.substr(0, at), element, html.substr(at), lineEndOf(html));
    }
    return putIntoHtmlHead(html, element);
}

} // namespace

std::optional<std::string> putStyleIntoHtmlDocument(std::string_view html, std::string_view element)
{
    const std::string_view lineEnd = lineEndOf(html);
    const auto style = findStyleElement(html);
    if (style && style->hasEndTag && style->inSvg) {
        // In SVG the element put in its place would be SVG's own, which links nothing: the
        // element and its rules go, as in an HTML page, and the new one goes into the head.
        std::string without(html.substr(0, style->start));
        without += html.substr(style->end);
        return putAtHead(without, element);
    }
    if (style && style->hasEndTag) {
        // The frame and the blanks in front of the element that an earlier save put there go
        // with the element they framed, so that saving again and again adds nothing. A lone
        // carriage return in the frame's place is the frame of older saves, which framed the
        // element so in every page.
        std::string_view before = html.substr(0, style->start);
        std::string_view after = html.substr(style->end);
        const std::string_view blanks = element.substr(0, element.find('<'));
        for (const std::string_view earlier : {lineEnd, std::string_view("\r")}) {
            const std::string frame = std::string(earlier) + std::string(blanks);
            if (before.ends_with(frame)) {
                before.remove_suffix(frame.size());
                break;
            }
        }
        if (after.starts_with(lineEnd))
            after.remove_prefix(lineEnd.size());
        else if (after.starts_with('\r'))
            after.remove_prefix(1);
        return framed(before, element, after, lineEnd);
    }
    return putAtHead(html, element);
}

std::optional<std::string> putIntoHtmlHead(std::string_view html, std::string_view element)
{
    const std::string_view lineEnd = lineEndOf(html);
    const auto head = findTag(html, "head");
    if (!head && stringIsHtmlFile(html)) {
        const std::size_t at = findImpliedHead(html).start;
        return framed(html.substr(0, at), element, html.substr(at), lineEnd);
    }
    if (!head) {
        foundation::setLastError("HTML Document Has No Head");
        return std::nullopt;
    }
    return framed(html.substr(0, head->end), element, html.substr(head->end), lineEnd);
}

bool hasHtmlTag(std::string_view html, std::string_view name) { return findTag(html, name).has_value(); }

std::optional<std::string> embedStyleSheetInHtmlDocument(std::string_view html, std::string_view styleSheetText,
                                                         bool takenFromPage)
{
    if (!isPage(html) || !endsNoStyleElement(styleSheetText))
        return std::nullopt;
    const auto style = findStyleElement(html);
    if (!style || (!style->hasEndTag && !takenFromPage))
        return putStyleIntoHtmlDocument(html, foundation::substitute(getBlankStyleElement(), {styleSheetText}));
    // A page whose SVG sheet held markup as it was read is one the browser reads so already: it
    // stays savable, as it was read.
    if (style->inSvg && holdsSvgMarkup(styleSheetText) && !holdsSvgMarkup(style->content(html))) {
        foundation::setLastError("Style Sheet Holds Markup");
        return std::nullopt;
    }
    // Only the element's content changes: its start tag keeps what the page's author wrote there
    // (a media, a type, a nonce), and its end tag and all around it stay as they are.
    const std::string content = withLineEnds(foundation::substitute(blankStyleContent(), {styleSheetText}),
                                             lineEndOf(html));
    std::string out;
    out.reserve(html.size() + content.size());
    out += html.substr(0, style->contentStart);
    out += content;
    out += html.substr(style->contentEnd);
    return out;
}

std::string deleteStyleLinkFromHtmlDocument(std::string_view html)
{
    HtmlTokens tokens = pageTokens(html);
    while (tokens.next()) {
        const HtmlToken& tag = tokens.token();
        if (tag.kind != HtmlToken::Kind::StartTag || !tag.isNamed("link") || !linksStyleSheet(tag))
            continue;
        if (tag.end - tag.open > longestLinkElement)
            break;
        std::string out(html.substr(0, tag.open));
        out += lineEndOf(html);
        out += html.substr(tag.end);
        return out;
    }
    return std::string(html);
}

std::string makeStyleLinkElement(std::string_view htmlPath, std::string_view styleSheetPath)
{
    return foundation::substitute(getBlankStyleLinkElement(),
                                  {encodeForHref(foundation::getRelativePath(htmlPath, styleSheetPath))});
}

std::optional<std::string> linkPageToStyleSheet(std::string_view html, std::string_view htmlPath,
                                                std::string_view styleSheetPath)
{
    if (!isPage(html))
        return std::nullopt;
    return putStyleIntoHtmlDocument(deleteStyleLinkFromHtmlDocument(html),
                                    makeStyleLinkElement(htmlPath, styleSheetPath));
}

} // namespace vellicor::document
