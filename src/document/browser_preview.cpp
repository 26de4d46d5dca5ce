#include "document/browser_preview.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>

#include "document/css_style_sheet_1_2.h"
#include "document/file_form.h"
#include "document/html_routines.h"
#include "document/html_tags.h"
#include "foundation/alerts.h"
#include "foundation/css_preferences.h"
#include "foundation/kel_error_handler.h"
#include "foundation/kel_text_file.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/character_classes.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::document {

namespace {

PreviewPort* previewPort = nullptr;

// Seconds from 1 January 1904 to 1 January 1970.
constexpr std::time_t secondsFrom1904To1970 = 2082844800;

std::string joined(const std::vector<std::string>& pieces)
{
    std::string out;
    for (const std::string& piece : pieces) {
        if (!out.empty())
            out += ' ';
        out += piece;
    }
    return out;
}

// An element of the sample page as one compound selector asks for it.
struct SampleElement {
    std::string name; // empty when the selector names no element, or names "*"
    bool universal = false;
    // A link shows :hover, :active and :focus best, and is the only element :link and :visited
    // select.
    bool prefersLink = false;
    bool mustBeLink = false;
    std::vector<std::pair<std::string, std::string>> attributes;

    std::string* findAttribute(std::string_view attribute)
    {
        for (auto& [name, value] : attributes)
            if (foundation::asciiLower(name) == foundation::asciiLower(attribute))
                return &value;
        return nullptr;
    }
    // The first value an attribute is given is the one it keeps.
    void setAttribute(std::string_view attribute, std::string value)
    {
        if (!findAttribute(attribute))
            attributes.emplace_back(attribute, std::move(value));
    }
    // A class, or a word of a "~=" value, joins the words that the attribute already has.
    void addWord(std::string_view attribute, const std::string& word)
    {
        if (std::string* words = findAttribute(attribute))
            *words += " " + word;
        else
            attributes.emplace_back(attribute, word);
    }
};

bool isHtmlWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// Whether a name can stand in a tag as it is: a tag name begins with a letter, and neither holds
// a byte that would end it or need escaping.
bool isMarkupName(std::string_view name, bool tag)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return !name.empty() && (!tag || letter(name.front())) &&
           std::all_of(name.begin(), name.end(), [](char c) { return syntax::isNameByte(c); });
}

bool isWord(std::string_view value)
{
    return !value.empty() && std::none_of(value.begin(), value.end(), isHtmlWhitespace);
}

// '[att]', '[att=val]', '[att~=val]', '[att|=val]' (and the later '^=', '$=' and '*=', which the
// value itself also satisfies) from the "[" at `at`, `at` moved past its "]".
bool readAttribute(std::string_view text, std::size_t& at, SampleElement& element)
{
    const syntax::Extent group = syntax::groupExtent(text, at);
    if (!group.closed)
        return false;
    const std::string_view inside = syntax::trimCssWhitespace(text.substr(at + 1, group.end - at - 2));
    at = group.end;
    std::size_t i = 0;
    const std::optional<std::string> attribute = syntax::readName(inside, i);
    if (!attribute || !isMarkupName(*attribute, false))
        return false;
    const std::string_view rest = syntax::trimCssWhitespace(inside.substr(i));
    if (rest.empty()) {
        element.setAttribute(*attribute, "");
        return true;
    }
    const std::size_t equals = rest.find('=');
    if (equals == std::string_view::npos || equals > 1 ||
        (equals == 1 && std::string_view("~|^$*").find(rest[0]) == std::string_view::npos))
        return false;
    const std::string_view written = syntax::trimCssWhitespace(rest.substr(equals + 1));
    std::string value;
    if (!written.empty() && syntax::opensString(written.front())) {
        if (syntax::stringEnd(written, 0) != written.size())
            return false;
        value = syntax::stringValue(written);
    } else {
        std::size_t end = 0;
        const std::optional<std::string> name = syntax::readName(written, end);
        if (!name || end != written.size())
            return false;
        value = *name;
    }
    if (equals == 1 && rest[0] == '~') {
        if (!isWord(value))
            return false;
        element.addWord(*attribute, value);
    } else {
        element.setAttribute(*attribute, std::move(value));
    }
    return true;
}

// A pseudo-class or pseudo-element from the ":" at `at`, `at` moved past it. Those of CSS2 the
// sample can show; any other selects by what the sample has no way to give.
bool readPseudo(std::string_view text, std::size_t& at, SampleElement& element)
{
    const bool pseudoElement = text.substr(at, 2) == "::";
    at += pseudoElement ? 2 : 1;
    const std::optional<std::string> name = syntax::readName(text, at);
    if (!name)
        return false;
    const std::string lower = foundation::asciiLower(*name);
    if (at < text.size() && text[at] == '(') {
        const syntax::Extent group = syntax::groupExtent(text, at);
        if (lower != "lang" || pseudoElement || !group.closed)
            return false;
        const std::string_view written = syntax::trimCssWhitespace(text.substr(at + 1, group.end - at - 2));
        at = group.end;
        std::size_t end = 0;
        const std::optional<std::string> language = syntax::readName(written, end);
        if (!language || end != written.size())
            return false;
        element.setAttribute("lang", *language);
        return true;
    }
    for (const char* shownOnItsElement : {"first-line", "first-letter", "before", "after"})
        if (lower == shownOnItsElement)
            return true;
    if (pseudoElement)
        return false;
    if (lower == "link" || lower == "visited") {
        element.mustBeLink = true;
        return true;
    }
    if (lower == "hover" || lower == "active" || lower == "focus") {
        element.prefersLink = true;
        return true;
    }
    return lower == "first-child";
}

// The element one compound selector asks for. Any byte the selector grammar does not place there
// ('<B>', 'P.', 'svg|a') means a text no browser would apply, so the sample has nothing to show.
std::optional<SampleElement> readCompound(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    SampleElement element;
    std::size_t at = 0;
    if (text.starts_with('*')) {
        element.universal = true;
        at = 1;
    } else if (const std::optional<std::string> name = syntax::readName(text, at)) {
        if (!isMarkupName(*name, true))
            return std::nullopt;
        element.name = *name;
    }
    while (at < text.size()) {
        const char sign = text[at];
        if (sign == '.' || sign == '#') {
            ++at;
            const std::optional<std::string> name = syntax::readName(text, at);
            if (!name || (sign == '.' && !isWord(*name)))
                return std::nullopt;
            if (sign == '.')
                element.addWord("class", *name);
            else
                element.setAttribute("ID", *name);
        } else if (sign == '[') {
            if (!readAttribute(text, at, element))
                return std::nullopt;
        } else if (sign == ':') {
            if (!readPseudo(text, at, element))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return element;
}

// Elements that hold no content: they have no closing tag.
bool isVoidElement(std::string_view name)
{
    static const std::vector<std::string> voids{"area",  "base", "basefont", "br",     "col",     "embed",
                                                "frame", "hr",   "img",      "input",  "isindex", "keygen",
                                                "link",  "meta", "param",    "source", "track",   "wbr"};
    return std::find(voids.begin(), voids.end(), foundation::asciiLower(name)) != voids.end();
}

// The markup of a compound selector; `plainElement` is the element it gets when it names none.
std::optional<SampleMarkup> markupOf(std::string_view selector, std::string_view plainElement)
{
    std::optional<SampleElement> element = readCompound(selector);
    if (!element)
        return std::nullopt;
    const bool link = element->mustBeLink || element->prefersLink;
    std::string name = element->name;
    if (name.empty())
        name = link ? "A" : element->universal ? "DIV" : std::string(plainElement);
    const bool isLink = foundation::asciiLower(name) == "a";
    if (element->mustBeLink && !isLink)
        return std::nullopt;
    if (link && isLink)
        element->setAttribute("HREF", "");
    std::string opening = "<" + name;
    for (const auto& [attribute, value] : element->attributes)
        opening += " " + attribute + "=\"" + escapeHtml(value) + "\"";
    opening += ">";
    if (isVoidElement(name))
        return SampleMarkup{std::move(opening), std::nullopt};
    return SampleMarkup{std::move(opening), "</" + name + ">"};
}

// The markup around the paragraph for one selector of a group: the openings (and whole sibling
// elements) before it and the closings after it. Nothing when the selector cannot be shown.
std::optional<std::pair<std::string, std::string>> markupAround(std::string_view selector)
{
    static constexpr std::string_view combinators = " \t\r\n\f>+~";
    static constexpr std::string_view signs = ">+~";
    std::vector<std::string> before;
    std::vector<std::string> closings;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = std::min(syntax::findOutsideGroups(selector, at, combinators), selector.size());
        const std::string_view compound = selector.substr(at, end - at);
        at = end;
        while (at < selector.size() && isHtmlWhitespace(selector[at]))
            ++at;
        char combinator = at < selector.size() ? ' ' : '\0';
        if (at < selector.size() && signs.find(selector[at]) != std::string_view::npos) {
            combinator = selector[at++];
            while (at < selector.size() && isHtmlWhitespace(selector[at]))
                ++at;
            if (at == selector.size())
                return std::nullopt;
        }
        const bool holdsNext = combinator == ' ' || combinator == '>';
        std::optional<SampleMarkup> markup = markupOf(compound, holdsNext ? "DIV" : "P");
        if (!markup)
            return std::nullopt;
        if (combinator == '\0') {
            before.push_back(std::move(markup->opening));
            if (markup->closing)
                closings.push_back(std::move(*markup->closing));
            break;
        }
        if (holdsNext) {
            if (!markup->closing)
                return std::nullopt;
            before.push_back(std::move(markup->opening));
            closings.push_back(std::move(*markup->closing));
        } else {
            // The sibling before the selected element shows what it stands for.
            before.push_back(markup->opening +
                             (markup->closing ? escapeHtml(compound) + *markup->closing : std::string()));
        }
    }
    std::reverse(closings.begin(), closings.end());
    return std::pair{joined(before), joined(closings)};
}

// Whether a URL names its own scheme ("http:", "data:") or its own root, so that no base applies.
bool isAbsoluteUrl(std::string_view url)
{
    if (url.empty() || url.front() == '/' || url.front() == '#')
        return true;
    for (std::size_t i = 0; i < url.size(); ++i) {
        const char c = url[i];
        if (c == ':')
            return i > 0;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool schemeByte = letter || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!schemeByte)
            return false;
    }
    return false;
}

// The reference with the base put in front when it is relative. White space around an unquoted
// url's reference stays where it was.
std::string absoluteReference(std::string_view reference, std::string_view baseUrl)
{
    const auto start = reference.find_first_not_of(" \t\r\n\f");
    if (start == std::string_view::npos || isAbsoluteUrl(reference.substr(start)))
        return std::string(reference);
    return std::string(reference.substr(0, start)) + std::string(baseUrl) + std::string(reference.substr(start));
}

// A quoted string from `at` through its closing quote, with its reference made absolute; a string
// left open is copied as it stands.
std::string absoluteString(std::string_view css, std::size_t at, std::size_t end, std::string_view baseUrl)
{
    const std::string_view string = css.substr(at, end - at);
    if (string.size() < 2 || string.back() != string.front())
        return std::string(string);
    return string.front() + absoluteReference(string.substr(1, string.size() - 2), baseUrl) + string.back();
}

bool startsWord(std::string_view css, std::size_t at, std::string_view lowerWord)
{
    return foundation::asciiLower(css.substr(at, lowerWord.size())) == lowerWord &&
           (at == 0 || !syntax::isNameByte(css[at - 1]));
}

std::string folderOf(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = path.empty() ? std::filesystem::current_path(error)
                                                  : std::filesystem::absolute(path, error).parent_path();
    if (error)
        absolute = "/";
    return absolute.string();
}

std::string folderUrl(const std::string& folder)
{
    std::string url = fileUrl(folder);
    if (!url.ends_with('/'))
        url += '/';
    return url;
}

std::shared_ptr<foundation::CssPreferences> preferences()
{
    return std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
}

// The message of the failed preview, with the last error as its reason.
bool failed(std::string_view messageKey)
{
    std::string reason = foundation::getLastError();
    if (reason.empty())
        reason = foundation::getMessage("Preview Failed");
    foundation::showError(foundation::substitute(foundation::getMessage(messageKey), {reason}));
    return false;
}

std::optional<std::string> previewFolder()
{
    if (!previewPort) {
        foundation::setLastError("No Preview Folder");
        return std::nullopt;
    }
    return previewPort->getPreviewFolder();
}

// The chosen browsers; when none is chosen, the user may set them up now, once. Set up with none
// chosen still, the list editor left or emptied, the preview is not made, and the user is told
// where to choose one.
std::vector<foundation::CssWindowsProcess> chooseBrowsers()
{
    const auto settings = preferences();
    if (!settings)
        return {};
    std::vector<foundation::CssWindowsProcess> browsers = settings->getCurrentPreviewBrowsers();
    if (!browsers.empty())
        return browsers;
    if (foundation::showAnAlert(foundation::getMessage("Can't Preview (No Preview Browsers)"), "", 2) != "Yes")
        return {};
    (void)settings->editBrowserList();
    browsers = settings->getCurrentPreviewBrowsers();
    if (browsers.empty())
        foundation::showError(foundation::getMessage("Can't Preview (No Browser Chosen)"));
    return browsers;
}

bool isAscii(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Whether the page names its encoding itself: by a byte-order mark, an XML declaration with an
// encoding, or a META element with a charset, wherever a browser finds one.
bool namesItsEncoding(std::string_view html)
{
    for (std::string_view mark : {"\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE"})
        if (html.starts_with(mark))
            return true;
    const std::string_view declaration = html.substr(0, html.find('>'));
    if (foundation::asciiLower(declaration).starts_with("<?xml") &&
        foundation::asciiLower(declaration).find("encoding") != std::string::npos)
        return true;
    return !metaCharset(html).empty();
}

// Starts every browser on the page; each that cannot start is named in an alert with the reason.
// Whether at least one started.
bool startBrowsers(const std::vector<foundation::CssWindowsProcess>& browsers, const std::string& pagePath)
{
    const std::string url = fileUrl(pagePath);
    bool started = false;
    std::vector<std::string> refusals;
    for (const foundation::CssWindowsProcess& browser : browsers) {
        const std::string reason = previewPort ? previewPort->startBrowser(browser.getLocation(), url)
                                               : foundation::getMessage("No Preview Folder");
        if (reason.empty())
            started = true;
        else
            refusals.push_back(
                foundation::substitute(foundation::getMessage("Can't Start Browser"), {browser.getLocation(), reason}));
    }
    // The editor is brought back only once a browser's window has come up: at once, the window
    // that comes up a moment later would end in front. The alerts follow, so that one still up
    // then comes back with the editor rather than staying behind the browser.
    if (started)
        previewPort->bringEditorBackWhenShown();
    for (const std::string& refusal : refusals)
        foundation::showError(refusal);
    return started;
}

// The local time in seconds since 1904, as the page of a preview without a preview document is
// named.
std::string secondsSince1904()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(static_cast<long long>(now) + secondsFrom1904To1970 + local.tm_gmtoff);
}

// Writes the style sheet and the linked page into the preview folder and starts the browsers:
// whether a browser started (each that did not was named in an alert of its own); nothing, with the
// reason in the error holder, when the files could not be made.
std::optional<bool> writeAndShow(std::string_view page, std::string_view css, const std::string& styleSheetFolder,
                                 const std::string& pageFolder, const std::string& pageStem,
                                 const std::vector<foundation::CssWindowsProcess>& browsers)
{
    const auto folder = previewFolder();
    if (!folder)
        return std::nullopt;
    PreviewFiles& files = getPreviewFiles();
    files.beginPreview();
    const std::string cssName = getTemporaryCssFileName();
    const auto cssPath = files.writeNewFile(
        *folder, cssName.substr(0, cssName.size() - 4), ".css",
        declareUtf8InStyleSheet(withAbsoluteUrls(css, folderUrl(styleSheetFolder))));
    if (!cssPath)
        return std::nullopt;
    const auto linked = linkPreviewPage(page, fileUrl(*cssPath), folderUrl(pageFolder));
    const auto declared = linked ? declareUtf8InPage(*linked) : std::nullopt;
    if (!declared)
        return std::nullopt;
    const auto pagePath = files.writeNewFile(*folder, pageStem, ".html", *declared);
    if (!pagePath)
        return std::nullopt;
    return startBrowsers(browsers, *pagePath);
}

bool writeWhole(const std::string& path, std::string_view text, const char* mode)
{
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    const int error = written ? errno : writeError;
    std::remove(path.c_str());
    errno = error;
    return false;
}

} // namespace

std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<SampleMarkup> selectorToMarkup(std::string_view selector) { return markupOf(selector, "P"); }

const std::string& getPreviewHtmlDefinition()
{
    static const std::string definition = "<HTML>\r<HEAD>\r   <TITLE>Preview of ^0</TITLE>\r"
                                          "   <LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"^1\">\r\r</HEAD>\r\r^2\r\r"
                                          "</HTML>";
    return definition;
}

std::string getBrowserPreviewString() { return foundation::getMessage("Browser Preview String"); }

std::string makeSamplePage(std::string_view selector, std::string_view documentName, std::string_view styleSheetName)
{
    const std::vector<std::string_view> group = syntax::splitOutsideGroups(selector, ',');
    std::optional<std::pair<std::string, std::string>> around;
    for (std::string_view piece : group)
        if ((around = markupAround(syntax::trimCssWhitespace(piece))))
            break;
    if (!around) {
        const std::string cannot = foundation::substitute(foundation::getMessage("Sample Has No Element For"),
                                                          {escapeHtml(syntax::trimCssWhitespace(group.front()))});
        around = std::pair{"<P>" + cannot + "</P> ", std::string()};
    }
    const auto& [openings, closings] = *around;
    const bool closesBody = foundation::asciiLower(closings).find("body") != std::string::npos;
    const std::string body = foundation::substitute(closesBody ? "^0^1^2" : "<BODY> ^0^1^2 </BODY>",
                                                    {openings, getBrowserPreviewString(), closings});
    const std::string title = foundation::substitute("^0 Selector of Style Sheet ^1",
                                                     {escapeHtml(selector), escapeHtml(documentName)});
    return foundation::substitute(getPreviewHtmlDefinition(), {title, escapeHtml(styleSheetName), body});
}

std::string fileUrl(std::string_view absolutePath)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (char c : absolutePath) {
        const auto code = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~/").find(c) != std::string_view::npos;
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += hex[code >> 4];
            url += hex[code & 0x0F];
        }
    }
    return url;
}

std::string withAbsoluteUrls(std::string_view css, std::string_view baseUrl)
{
    std::string out;
    out.reserve(css.size());
    // An @import was read and its address may follow.
    bool importing = false;
    for (std::size_t i = 0; i < css.size();) {
        const char c = css[i];
        if (syntax::opensComment(css, i)) {
            const std::size_t end = syntax::commentExtent(css, i).end;
            out += css.substr(i, end - i);
            i = end;
        } else if (syntax::opensString(c)) {
            const std::size_t end = syntax::stringEnd(css, i);
            out += importing ? absoluteString(css, i, end, baseUrl) : std::string(css.substr(i, end - i));
            importing = false;
            i = end;
        } else if (startsWord(css, i, "url(")) {
            importing = false;
            const syntax::Extent unquoted = syntax::unquotedUrlExtent(css, i);
            if (unquoted.end > i && unquoted.closed) {
                out += css.substr(i, 4);
                out += absoluteReference(css.substr(i + 4, unquoted.end - 1 - (i + 4)), baseUrl);
                out += ')';
                i = unquoted.end;
                continue;
            }
            // A quoted address: the string that follows is the reference.
            out += css.substr(i, 4);
            i += 4;
            while (i < css.size() && syntax::isWhitespace(css[i]))
                out += css[i++];
            if (i < css.size() && syntax::opensString(css[i])) {
                const std::size_t end = syntax::stringEnd(css, i);
                out += absoluteString(css, i, end, baseUrl);
                i = end;
            }
        } else if (startsWord(css, i, "@import") && !syntax::continuesName(css, i + 7)) {
            importing = true;
            out += css.substr(i, 7);
            i += 7;
        } else if (c == '\\') {
            const std::size_t end = std::max(syntax::escapeEnd(css, i), i + 1);
            out += css.substr(i, end - i);
            i = end;
            importing = false;
        } else {
            if (!syntax::isWhitespace(c))
                importing = false;
            out += c;
            ++i;
        }
    }
    return out;
}

std::optional<std::string> linkPreviewPage(std::string_view html, std::string_view styleSheetUrl,
                                           std::string_view baseUrl)
{
    if (!stringIsHtmlFile(html)) {
        foundation::setLastError("Not an HTML Document");
        return std::nullopt;
    }
    const auto linked = putStyleIntoHtmlDocument(
        deleteStyleLinkFromHtmlDocument(html),
        foundation::substitute(getBlankStyleLinkElement(), {escapeHtml(styleSheetUrl)}));
    if (!linked || hasHtmlTag(*linked, "base"))
        return linked;
    return putIntoHtmlHead(*linked, "<BASE HREF=\"" + escapeHtml(baseUrl) + "\">");
}

std::string declareUtf8InStyleSheet(std::string_view css)
{
    static constexpr std::string_view rule = "@charset \"utf-8\";";
    if (isAscii(css) || foundation::asciiLower(css.substr(0, rule.size())) == rule)
        return std::string(css);
    return std::string(rule) + "\r\n\r\n" + std::string(css);
}

std::optional<std::string> declareUtf8InPage(std::string_view html)
{
    if (namesItsEncoding(html) || !isUtf8(html))
        return std::string(html);
    return putIntoHtmlHead(html, "<meta charset=\"utf-8\">");
}

void setPreviewPort(PreviewPort* port) { previewPort = port; }
PreviewPort* getPreviewPort() { return previewPort; }

void PreviewFiles::addPreviewFile(std::string path, Clock::time_point written)
{
    files_.push_back({std::move(path), preview_, written});
}

std::vector<std::string> PreviewFiles::getPreviewFiles() const
{
    std::vector<std::string> paths;
    for (const Entry& entry : files_)
        paths.push_back(entry.path);
    return paths;
}

void PreviewFiles::deletePreviewFiles(Clock::time_point now)
{
    std::erase_if(files_, [&](const Entry& entry) {
        if (entry.preview == preview_ || now - entry.written < gracePeriod)
            return false;
        std::error_code error;
        const bool removed = std::filesystem::remove(entry.path, error);
        return removed || (!error && !std::filesystem::exists(entry.path, error));
    });
}

void PreviewFiles::deleteAllPreviewFiles()
{
    for (const Entry& entry : files_) {
        std::error_code error;
        std::filesystem::remove(entry.path, error);
    }
    files_.clear();
}

std::optional<std::string> PreviewFiles::writeNewFile(const std::string& folder, std::string_view stem,
                                                      std::string_view extension, std::string_view text)
{
    constexpr int attempts = 1000;
    for (int number = 0; number < attempts; ++number) {
        std::string path = folder + "/" + std::string(stem);
        if (number > 0)
            path += "-" + std::to_string(number);
        path += extension;
        // "x": created here and now, never a file that was there before.
        if (writeWhole(path, text, "wbx")) {
            addPreviewFile(path);
            return path;
        }
        if (errno != EEXIST) {
            foundation::setLastError(errno);
            return std::nullopt;
        }
    }
    foundation::setLastError(EEXIST);
    return std::nullopt;
}

PreviewFiles& getPreviewFiles()
{
    static PreviewFiles files;
    return files;
}

bool CssDeletePreviewFilesTask::doIt()
{
    getPreviewFiles().deletePreviewFiles();
    return true;
}

std::string getTimeStamp()
{
    using namespace std::chrono;
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
    return std::to_string(milliseconds / 1000 % 60) + std::to_string(milliseconds % 1000);
}

std::string getTemporaryCssFileName() { return "vl-preview" + getTimeStamp() + ".css"; }

bool previewDocumentInBrowser(std::string_view page, const CssStyleSheet12& document, std::string_view css)
{
    foundation::clearErrorHandler();
    const auto browsers = chooseBrowsers();
    if (browsers.empty())
        return false;
    const auto settings = preferences();
    const bool withDocument = settings && settings->getCurrentPreviewDocument();
    const std::string sheetFolder = folderOf(document.getFile().getFileSpecification());
    const auto shown = writeAndShow(page, css, sheetFolder, sheetFolder,
                                    withDocument ? getTimeStamp() : secondsSince1904(), browsers);
    return shown ? *shown : failed("Can't Preview Fragment");
}

bool previewInBrowser(const CssStyleSheet12& document)
{
    foundation::clearErrorHandler();
    const auto browsers = chooseBrowsers();
    if (browsers.empty())
        return false;
    const auto settings = preferences();
    const auto previewDocument = settings ? settings->getCurrentPreviewDocument() : std::nullopt;
    if (!previewDocument) {
        foundation::setLastError("No Preview Document");
        return failed("Can't Preview Document");
    }
    foundation::KelTextFile file = previewDocument->resolve();
    const auto text = file.readAll();
    if (!text) {
        foundation::setLastError(file.getLastErrorNumber());
        return failed("Can't Preview Document");
    }
    const auto shown = writeAndShow(*text, document.getValue(), folderOf(document.getFile().getFileSpecification()),
                                    folderOf(previewDocument->getLocation()), getTimeStamp(), browsers);
    return shown ? *shown : failed("Can't Preview Document");
}

bool checkPreviewDocument(const std::string& path)
{
    foundation::KelTextFile file(path);
    const auto text = file.readAll();
    if (!text) {
        foundation::setLastError(file.getLastErrorNumber());
        return false;
    }
    if (!isHtmlDocument(*text))
        return false;
    const auto copy = putStyleIntoHtmlDocument(*text, getEmptyStyleDeclaration());
    if (!copy)
        return false;
    const auto folder = previewFolder();
    if (!folder)
        return false;
    // The copy is the program's own, in the run's private folder: each choice replaces it.
    if (!writeWhole(*folder + "/" + foundation::getMessage("Preview File Name"), *copy, "wb")) {
        foundation::setLastError(errno);
        return false;
    }
    return true;
}

} // namespace vellicor::document
