#include "document/html_routines.h"

#include <algorithm>
#include <iterator>

#include "document/style_sheet_header.h"
#include "foundation/file_name_routines.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/character_classes.h"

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

struct Tag {
    std::size_t open; // its "<"
    std::size_t name; // its name
};

// The first opening tag named `name` at or after `from` in the lower-cased text: the name may
// follow "<" directly or after white space, and ends there ('<style-sheet>' is no STYLE tag).
std::optional<Tag> findOpeningTag(std::string_view lower, std::string_view name, std::size_t from)
{
    for (auto at = lower.find(name, from); at != npos; at = lower.find(name, at + 1)) {
        if (!endsTagName(lower, at + name.size()))
            continue;
        for (std::size_t i = at; i > 0;) {
            const char c = lower[--i];
            if (c == '<')
                return Tag{i, at};
            if (!isWhitespace(c))
                break;
        }
    }
    return std::nullopt;
}

// The first "<name" tag, with or without attributes, at or after `from`: the position of its "<".
std::size_t findTag(std::string_view lower, std::string_view name, std::size_t from = 0)
{
    const std::string open = "<" + std::string(name);
    for (auto at = lower.find(open, from); at != npos; at = lower.find(open, at + 1))
        if (endsTagName(lower, at + open.size()))
            return at;
    return npos;
}

// The first closing tag "</name" at or after `from`: one past its ">".
std::size_t findClosingTagEnd(std::string_view lower, std::string_view name, std::size_t from)
{
    const std::size_t at = findTag(lower, "/" + std::string(name), from);
    if (at == npos)
        return npos;
    const auto greater = lower.find('>', at);
    return greater == npos ? npos : greater + 1;
}

// Whether a LINK element's attributes (lower-cased) hold a rel whose words include "stylesheet".
bool linksStyleSheet(std::string_view attributes)
{
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < attributes.size() && isWhitespace(attributes[i]))
            ++i;
    };
    while (i < attributes.size()) {
        skipBlanks();
        const std::size_t nameStart = i;
        while (i < attributes.size() && !isWhitespace(attributes[i]) && attributes[i] != '=' && attributes[i] != '/')
            ++i;
        const auto name = attributes.substr(nameStart, i - nameStart);
        skipBlanks();
        std::string_view value;
        if (i < attributes.size() && attributes[i] == '=') {
            ++i;
            skipBlanks();
            if (i < attributes.size() && (attributes[i] == '"' || attributes[i] == '\'')) {
                const auto close = attributes.find(attributes[i], i + 1);
                const auto end = close == npos ? attributes.size() : close;
                value = attributes.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < attributes.size() && !isWhitespace(attributes[i]))
                    ++i;
                value = attributes.substr(valueStart, i - valueStart);
            }
        } else if (name.empty()) {
            ++i; // a stray "/"
        }
        if (name == "rel") {
            for (std::size_t at = value.find("stylesheet"); at != npos; at = value.find("stylesheet", at + 1)) {
                const std::size_t end = at + 10;
                if ((at == 0 || isWhitespace(value[at - 1])) && (end == value.size() || isWhitespace(value[end])))
                    return true;
            }
            return false;
        }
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
// CR LF when its first line end is one, otherwise LF. A lone carriage return counts for LF: it is
// rare in pages, and the first one may be the frame an earlier save put around the STYLE element.
std::string_view lineEndOf(std::string_view html)
{
    const auto at = html.find_first_of("\r\n");
    return at != npos && html.substr(at, 2) == "\r\n" ? "\r\n" : "\n";
}

// The text with each of its line ends (CR LF, LF or a lone CR) written as `lineEnd`.
std::string withLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += lineEnd;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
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
    if (text.substr(at, 4) == "<!--") {
        const auto end = text.find("-->", at + 4);
        return end == npos ? npos : end + 3;
    }
    // A doctype, or the XML declaration in front of an XHTML document.
    if (foundation::equalsIgnoringAsciiCase(text.substr(at, 9), "<!doctype") || text.substr(at, 2) == "<?") {
        const auto end = text.find('>', at);
        return end == npos ? npos : end + 1;
    }
    return at;
}

// The elements of HTML from its first versions to today's, those a page may begin with. SVG and
// MathML are left out: a file that begins with them is a document of its own kind.
bool isHtmlElementName(std::string_view lower)
{
    static constexpr std::string_view names[] = {
        "a",         "abbr",     "acronym",  "address",  "applet",     "area",   "article",    "aside",    "audio",
        "b",         "base",     "basefont", "bdi",      "bdo",        "big",    "blockquote", "body",     "br",
        "button",    "canvas",   "caption",  "center",   "cite",       "code",   "col",        "colgroup", "data",
        "datalist",  "dd",       "del",      "details",  "dfn",        "dialog", "dir",        "div",      "dl",
        "dt",        "em",       "embed",    "fieldset", "figcaption", "figure", "font",       "footer",   "form",
        "frame",     "frameset", "h1",       "h2",       "h3",         "h4",     "h5",         "h6",       "head",
        "header",    "hgroup",   "hr",       "html",     "i",          "iframe", "img",        "input",    "ins",
        "isindex",   "kbd",      "label",    "legend",   "li",         "link",   "listing",    "main",     "map",
        "mark",      "marquee",  "menu",     "meta",     "meter",      "nav",    "nobr",       "noembed",  "noframes",
        "noscript",  "object",   "ol",       "optgroup", "option",     "output", "p",          "param",    "picture",
        "plaintext", "pre",      "progress", "q",        "rp",         "rt",     "ruby",       "s",        "samp",
        "script",    "search",   "section",  "select",   "slot",       "small",  "source",     "span",     "strike",
        "strong",    "style",    "sub",      "summary",  "sup",        "table",  "tbody",      "td",       "template",
        "textarea",  "tfoot",    "th",       "thead",    "time",       "title",  "tr",         "track",    "tt",
        "u",         "ul",       "var",      "video",    "wbr",        "xmp",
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

// One past the ">" of the start tag at `at`: a ">" inside a quoted attribute value is no end.
std::size_t startTagEnd(std::string_view text, std::size_t at)
{
    bool afterEquals = false;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '>')
            return i + 1;
        if (afterEquals && (c == '"' || c == '\'')) {
            i = text.find(c, i + 1);
            if (i == npos)
                return npos;
        }
        if (!isWhitespace(c))
            afterEquals = c == '=';
    }
    return npos;
}

// The head of a page that has no <head> tag, where a browser finds it: it begins after the
// doctype, the comments in front and the <html> tag, and holds the title, meta, link and base
// elements that follow them; the first other content begins the body.
struct ImpliedHead {
    std::size_t start;
    std::size_t end;
};

ImpliedHead findImpliedHead(std::string_view html, std::string_view lower)
{
    std::size_t at = html.starts_with(byteOrderMark()) ? byteOrderMark().size() : 0;
    ImpliedHead head{at, at};
    bool inHead = false;
    for (;;) {
        at = skipWhitespace(html, at);
        std::size_t next = declarationEnd(html, at);
        if (next == at) {
            const std::string name = startTagName(html, at);
            if (name == "title")
                next = findClosingTagEnd(lower, "title", at + 6);
            else if (name == "html" || name == "meta" || name == "link" || name == "base")
                next = startTagEnd(html, at);
            else
                break;
            inHead = inHead || name != "html";
        }
        if (next == npos)
            break;
        at = head.end = next;
        if (!inHead)
            head.start = next;
    }
    return head;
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
        const std::size_t end = declarationEnd(text, at);
        if (end == npos)
            return false;
        if (end == at)
            break;
        at = end;
    }
    return !startTagName(text, at).empty();
}

bool isHtmlDocument(std::string_view text)
{
    const auto lower = foundation::asciiLower(text);
    const auto html = findTag(lower, "html");
    if (html != npos) {
        if (findClosingTagEnd(lower, "html", html) != npos)
            return true;
        const auto head = findTag(lower, "head", html);
        if (head != npos && findClosingTagEnd(lower, "head", head) != npos)
            return true;
    } else if (stringIsHtmlFile(text)) {
        // Every tag that frames a page may be left out; what it begins with says it is one.
        return true;
    }
    foundation::setLastErrorMessage(foundation::getMessage("Not an HTML Document"));
    return false;
}

std::string getStyleFromHtmlDocument(std::string_view html)
{
    const auto lower = foundation::asciiLower(html);
    const auto tag = findOpeningTag(lower, "style", 0);
    if (!tag)
        return {};
    const auto greater = lower.find('>', tag->open);
    if (greater == npos)
        return {};
    const auto close = findTag(lower, "/style", greater + 1);
    if (close == npos)
        return {};
    return std::string(html.substr(greater + 1, close - greater - 1));
}

std::optional<std::string> makeStyleHeader(std::string_view styleSheetText)
{
    if (foundation::asciiLower(styleSheetText).find("</style") != npos) {
        foundation::setLastError("Style Sheet Holds Style End Tag");
        return std::nullopt;
    }
    return foundation::substitute(getBlankStyleElement(), {styleSheetText});
}

std::optional<std::string> putStyleIntoHtmlDocument(std::string_view html, std::string_view element)
{
    const auto lower = foundation::asciiLower(html);
    const std::string_view lineEnd = lineEndOf(html);
    if (const auto tag = findOpeningTag(lower, "style", 0)) {
        const auto end = findClosingTagEnd(lower, "style", tag->name + 5);
        if (end != npos) {
            // The frame and the blanks in front of the element that an earlier save put there go
            // with the element they framed, so that saving again and again adds nothing. A lone
            // carriage return in the frame's place is the frame of older saves, which framed the
            // element so in every page.
            std::string_view before = html.substr(0, tag->open);
            std::string_view after = html.substr(end);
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
    }
    if (findTag(lower, "head") == npos && stringIsHtmlFile(html)) {
        // After the head's elements that a page without a <head> tag begins with, and so before
        // its first content, where a browser still reads the element as the head's.
        const std::size_t at = findImpliedHead(html, lower).end;
        return framed(html.substr(0, at), element, html.substr(at), lineEnd);
    }
    return putIntoHtmlHead(html, element);
}

std::optional<std::string> putIntoHtmlHead(std::string_view html, std::string_view element)
{
    const auto lower = foundation::asciiLower(html);
    const std::string_view lineEnd = lineEndOf(html);
    const auto head = findTag(lower, "head");
    if (head == npos && stringIsHtmlFile(html)) {
        const std::size_t at = findImpliedHead(html, lower).start;
        return framed(html.substr(0, at), element, html.substr(at), lineEnd);
    }
    const auto headEnd = head == npos ? npos : lower.find('>', head);
    if (headEnd == npos) {
        foundation::setLastError("HTML Document Has No Head");
        return std::nullopt;
    }
    return framed(html.substr(0, headEnd + 1), element, html.substr(headEnd + 1), lineEnd);
}

bool hasHtmlTag(std::string_view html, std::string_view name)
{
    return findTag(foundation::asciiLower(html), name) != npos;
}

std::optional<std::string> embedStyleSheetInHtmlDocument(std::string_view html, std::string_view styleSheetText)
{
    const auto element = makeStyleHeader(styleSheetText);
    if (!element)
        return std::nullopt;
    return putStyleIntoHtmlDocument(html, *element);
}

std::string deleteStyleLinkFromHtmlDocument(std::string_view html)
{
    const auto lower = foundation::asciiLower(html);
    for (auto tag = findOpeningTag(lower, "link", 0); tag; tag = findOpeningTag(lower, "link", tag->name + 1)) {
        const auto attributesStart = tag->name + 4;
        const auto greater = lower.find('>', attributesStart);
        if (greater == npos)
            break;
        if (!linksStyleSheet(std::string_view(lower).substr(attributesStart, greater - attributesStart)))
            continue;
        if (greater - tag->open + 1 > longestLinkElement)
            break;
        std::string out(html.substr(0, tag->open));
        out += lineEndOf(html);
        out += html.substr(greater + 1);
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
    if (!stringIsHtmlFile(html)) {
        foundation::setLastError("Not an HTML Document");
        return std::nullopt;
    }
    return putStyleIntoHtmlDocument(deleteStyleLinkFromHtmlDocument(html),
                                    makeStyleLinkElement(htmlPath, styleSheetPath));
}

} // namespace vellicor::document
