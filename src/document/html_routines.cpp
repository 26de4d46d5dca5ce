#include "document/html_routines.h"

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

std::string framed(std::string_view before, std::string_view element, std::string_view after)
{
    std::string out;
    out.reserve(before.size() + element.size() + after.size() + 2);
    out += before;
    out += '\r';
    out += element;
    out += '\r';
    out += after;
    return out;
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
    // '<html>' anywhere else, in a comment or a selector, and stays a style sheet.
    std::size_t at = text.starts_with(byteOrderMark()) ? byteOrderMark().size() : 0;
    for (;;) {
        while (at < text.size() && isWhitespace(text[at]))
            ++at;
        if (text.substr(at, 4) == "<!--") {
            const auto end = text.find("-->", at + 4);
            if (end == npos)
                return false;
            at = end + 3;
        } else if (foundation::equalsIgnoringAsciiCase(text.substr(at, 9), "<!doctype") || text.substr(at, 2) == "<?") {
            // A doctype, or the XML declaration in front of an XHTML document.
            const auto end = text.find('>', at);
            if (end == npos)
                return false;
            at = end + 1;
        } else {
            break;
        }
    }
    return text.substr(at, 1) == "<" && foundation::equalsIgnoringAsciiCase(text.substr(at + 1, 4), "html") &&
           endsTagName(text, at + 5);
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
    if (const auto tag = findOpeningTag(lower, "style", 0)) {
        const auto end = findClosingTagEnd(lower, "style", tag->name + 5);
        if (end != npos) {
            // The frame and the blanks in front of the element that an earlier save put there go
            // with the element they framed, so that saving again and again adds nothing.
            std::string_view before = html.substr(0, tag->open);
            std::string_view after = html.substr(end);
            const std::string frame = "\r" + std::string(element.substr(0, element.find('<')));
            if (before.ends_with(frame))
                before.remove_suffix(frame.size());
            if (after.starts_with('\r'))
                after.remove_prefix(1);
            return framed(before, element, after);
        }
    }
    return putIntoHtmlHead(html, element);
}

std::optional<std::string> putIntoHtmlHead(std::string_view html, std::string_view element)
{
    const auto lower = foundation::asciiLower(html);
    const auto head = findTag(lower, "head");
    const auto headEnd = head == npos ? npos : lower.find('>', head);
    if (headEnd == npos) {
        foundation::setLastError("HTML Document Has No Head");
        return std::nullopt;
    }
    return framed(html.substr(0, headEnd + 1), element, html.substr(headEnd + 1));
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
        out += '\r';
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
