#include "document/html_tags.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/text_routines.h"
#include "model/syntax/character_classes.h"

namespace vellicor::document {

namespace {

using syntax::isWhitespace;
constexpr auto npos = std::string_view::npos;

// Whether the character at `at` ends a tag's or an attribute's name: white space, "/" or ">".
bool endsName(std::string_view html, std::size_t at)
{
    return at < html.size() && (isWhitespace(html[at]) || html[at] == '/' || html[at] == '>');
}

// Whether `prefix` + `name` (the name in any case) begins at `at`, ended as a tag's name is.
bool startsTag(std::string_view html, std::size_t at, std::string_view prefix, std::string_view name)
{
    return html.compare(at, prefix.size(), prefix) == 0 &&
           foundation::equalsIgnoringAsciiCase(html.substr(at + prefix.size(), name.size()), name) &&
           endsName(html, at + prefix.size() + name.size());
}

bool startsStartTagOf(std::string_view html, std::size_t at, std::string_view name)
{
    return startsTag(html, at, "<", name);
}

bool startsEndTagOf(std::string_view html, std::size_t at, std::string_view name)
{
    return startsTag(html, at, "</", name);
}

// Where the text of the element named `name` that begins at `from` ends: the "<" of its end tag;
// npos when the page ends first.
std::size_t textEnd(std::string_view html, std::size_t from, std::string_view name)
{
    for (auto at = html.find("</", from); at != npos; at = html.find("</", at + 1))
        if (startsEndTagOf(html, at, name))
            return at;
    return npos;
}

// Where the text of a SCRIPT element that begins at `from` ends, as textEnd() for any other. An old
// page hides its script in a comment, and a "<script>" written inside one (by document.write) is
// read with its own "</script>", which then ends nothing, until the comment closes.
std::size_t scriptEnd(std::string_view html, std::size_t from)
{
    enum class State { Plain, InComment, InScriptInComment };
    State state = State::Plain;
    int dashes = 0; // the dashes just passed inside the comment, up to two
    for (std::size_t i = from; i < html.size();) {
        if (state == State::Plain) {
            i = html.find('<', i);
            if (i == npos || startsEndTagOf(html, i, "script"))
                return i;
            if (html.compare(i, 4, "<!--") == 0) {
                state = State::InComment;
                dashes = 2;
                i += 4;
            } else {
                ++i;
            }
            continue;
        }
        const char c = html[i];
        if (c == '-') {
            dashes = std::min(dashes + 1, 2);
            ++i;
            continue;
        }
        if (c == '>' && dashes == 2) {
            state = State::Plain;
            dashes = 0;
            ++i;
            continue;
        }
        dashes = 0;
        if (state == State::InComment && startsEndTagOf(html, i, "script"))
            return i;
        if (state == State::InComment && startsStartTagOf(html, i, "script")) {
            state = State::InScriptInComment;
            i += 8; // "<script" and what ended its name
        } else if (state == State::InScriptInComment && startsEndTagOf(html, i, "script")) {
            state = State::InComment;
            i += 9;
        } else {
            ++i;
        }
    }
    return npos;
}

bool isNamedAny(const HtmlToken& tag, std::initializer_list<std::string_view> names)
{
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return tag.isNamed(name); });
}

// Elements without content, which no end tag closes.
bool isVoid(const HtmlToken& tag)
{
    return isNamedAny(tag, {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "image", "img",
                            "input", "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

// The HTML tags that have no place in SVG or MathML: a browser ends those elements before them.
bool endsForeignContent(const HtmlToken& tag)
{
    if (tag.isNamed("font"))
        return std::any_of(tag.attributes.begin(), tag.attributes.end(), [](const auto& attribute) {
            return foundation::equalsIgnoringAsciiCase(attribute.first, "color") ||
                   foundation::equalsIgnoringAsciiCase(attribute.first, "face") ||
                   foundation::equalsIgnoringAsciiCase(attribute.first, "size");
        });
    return isNamedAny(tag, {"b",      "big",  "blockquote", "body",  "br",   "center", "code",    "dd",   "div",
                            "dl",     "dt",   "em",         "embed", "h1",   "h2",     "h3",      "h4",   "h5",
                            "h6",     "head", "hr",         "i",     "img",  "li",     "listing", "menu", "meta",
                            "nobr",   "ol",   "p",          "pre",   "ruby", "s",      "small",   "span", "strong",
                            "strike", "sub",  "sup",        "table", "tt",   "u",      "ul",      "var"});
}

// The elements after which a FRAMESET no longer takes the body's place: they make the body a page
// for good.
bool settlesBody(const HtmlToken& tag)
{
    if (tag.isNamed("input"))
        return !foundation::equalsIgnoringAsciiCase(tag.attribute("type"), "hidden");
    return isNamedAny(tag, {"applet", "area",   "body",   "br",    "button",   "dd",       "dt",      "embed",
                            "hr",     "iframe", "image",  "img",   "keygen",   "li",       "listing", "marquee",
                            "object", "pre",    "select", "table", "template", "textarea", "wbr",     "xmp"});
}

// Deeper than any page nests: an element beyond it is not followed, so that no end tag walks an
// ever longer list of what is open.
constexpr std::size_t deepestNesting = 512;

} // namespace

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::size_t htmlCommentEnd(std::string_view html, std::size_t open)
{
    const std::size_t dashes = html.find("-->", open + 2);
    const std::size_t bang = html.find("--!>", open + 4);
    return std::min(dashes == npos ? npos : dashes + 3, bang == npos ? npos : bang + 4);
}

bool HtmlToken::isNamed(std::string_view lower) const { return foundation::equalsIgnoringAsciiCase(name, lower); }

std::string_view HtmlToken::attribute(std::string_view lower) const
{
    for (const auto& [attributeName, value] : attributes)
        if (foundation::equalsIgnoringAsciiCase(attributeName, lower))
            return value;
    return {};
}

bool HtmlTokens::next()
{
    for (;;) {
        const std::size_t textStart = at_;
        const bool afterText = content_ != Content::Markup;
        if (!nextToken())
            return false;
        if (!passOverInert_) {
            enterText();
            return true;
        }
        // Text before the tag, where it is no element's text only, makes the page's body for good.
        if (!afterText)
            noteText(textStart, token_.open);
        const Placed placed = place();
        if (placed.text)
            enterText();
        if (placed.given)
            return true;
    }
}

void HtmlTokens::noteText(std::size_t from, std::size_t to)
{
    if (!framesetOk_)
        return;
    // A byte-order mark is no text of the page.
    if (from == 0 && html_.starts_with("\xEF\xBB\xBF"))
        from = 3;
    for (; from < to; ++from)
        if (!isWhitespace(html_[from])) {
            framesetOk_ = false;
            return;
        }
}

bool HtmlTokens::isPagesOwn() const
{
    return templates_ == 0 && (open_.empty() || open_.back().kind == OpenElement::Kind::Html);
}

HtmlTokens::Placed HtmlTokens::place()
{
    switch (token_.kind) {
    case HtmlToken::Kind::StartTag:
        return placeStartTag();
    case HtmlToken::Kind::EndTag:
        return placeEndTag();
    case HtmlToken::Kind::Comment:
        break;
    }
    return {isPagesOwn(), false};
}

HtmlTokens::Placed HtmlTokens::placeStartTag()
{
    using Kind = OpenElement::Kind;
    const HtmlToken& tag = token_;
    // After a FRAMESET in the body's place, a browser keeps frames and nothing else.
    if (frameset_)
        return {false, tag.isNamed("noframes")};
    if (inForeignContent()) {
        const Kind current = open_.back().kind;
        const bool takesHtml = current == Kind::HtmlIntegration ||
                               (current == Kind::MathText && !tag.isNamed("mglyph") && !tag.isNamed("malignmark")) ||
                               (current == Kind::AnnotationXml && tag.isNamed("svg"));
        if (!takesHtml && !endsForeignContent(tag)) {
            // An element of the same kind as the one it stands in.
            const bool svg = current == Kind::Svg;
            Kind kind = svg ? Kind::Svg : Kind::MathMl;
            if (svg && isNamedAny(tag, {"foreignobject", "desc", "title"})) {
                kind = Kind::HtmlIntegration;
            } else if (!svg && isNamedAny(tag, {"mi", "mo", "mn", "ms", "mtext"})) {
                kind = Kind::MathText;
            } else if (!svg && tag.isNamed("annotation-xml")) {
                const std::string_view encoding = tag.attribute("encoding");
                kind = foundation::equalsIgnoringAsciiCase(encoding, "text/html") ||
                               foundation::equalsIgnoringAsciiCase(encoding, "application/xhtml+xml")
                           ? Kind::HtmlIntegration
                           : Kind::AnnotationXml;
            }
            if (!tag.selfClosing)
                push(kind, tag.name);
            // An SVG STYLE element applies to the page, as an HTML one does.
            const bool style = svg && tag.isNamed("style") && !tag.selfClosing;
            return {style && templates_ == 0, style};
        }
        if (!takesHtml)
            leaveForeignContent();
    }
    return placeInHtml();
}

HtmlTokens::Placed HtmlTokens::placeInHtml()
{
    using Kind = OpenElement::Kind;
    const HtmlToken& tag = token_;
    const bool own = templates_ == 0;
    if (!open_.empty() && open_.back().kind == Kind::Select) {
        // A SELECT holds its options: a browser drops any other tag in it but a script's and a
        // template's. Another SELECT ends it and is dropped itself; an INPUT, KEYGEN or TEXTAREA
        // ends it and stands after it.
        if (tag.isNamed("select")) {
            popTo(open_.size() - 1);
            return {false, false};
        }
        if (isNamedAny(tag, {"input", "keygen", "textarea"})) {
            popTo(open_.size() - 1);
            return placeInHtml();
        }
        if (tag.isNamed("template"))
            push(Kind::Template, tag.name);
        return {false, tag.isNamed("script")};
    }
    if (tag.isNamed("svg") || tag.isNamed("math")) {
        if (!tag.selfClosing)
            push(tag.isNamed("svg") ? Kind::Svg : Kind::MathMl, tag.name);
        return {own, false};
    }
    if (tag.isNamed("frameset")) {
        // A FRAMESET takes the body's place only while the page has none for good; otherwise a
        // browser drops it.
        if (!framesetOk_)
            return {false, false};
        frameset_ = true;
        popTo(0);
        return {own, false};
    }
    if (settlesBody(tag))
        framesetOk_ = false;
    if (tag.isNamed("template") || tag.isNamed("select")) {
        push(tag.isNamed("template") ? Kind::Template : Kind::Select, tag.name);
        return {own, false};
    }
    if (foreign_ > 0 && !isVoid(tag))
        push(Kind::Html, tag.name);
    return {own, true};
}

HtmlTokens::Placed HtmlTokens::placeEndTag()
{
    using Kind = OpenElement::Kind;
    const HtmlToken& tag = token_;
    const bool inTemplate = templates_ > 0;
    if (!open_.empty() && open_.back().kind == Kind::Select && !tag.isNamed("template")) {
        // In a SELECT, only its own end tag counts, and a template's.
        if (!tag.isNamed("select"))
            return {false, false};
        popTo(open_.size() - 1);
        return {!inTemplate, false};
    }
    // "</p>" and "</br>" have no place in SVG or MathML, as their start tags have none.
    if (inForeignContent() && (tag.isNamed("p") || tag.isNamed("br")))
        leaveForeignContent();
    // A browser reads "</br>" as "<br>".
    if (tag.isNamed("br"))
        framesetOk_ = false;
    const std::optional<OpenElement> closed = closeElement(tag.name);
    const bool foreign = closed && closed->isForeign() &&
                         !(closed->kind == Kind::Svg && foundation::equalsIgnoringAsciiCase(closed->name, "style"));
    return {!inTemplate && !foreign, false};
}

std::optional<HtmlTokens::OpenElement> HtmlTokens::closeElement(std::string_view name)
{
    using Kind = OpenElement::Kind;
    const auto closeAt = [this](std::size_t at) {
        const OpenElement closed = open_[at];
        popTo(at);
        return closed;
    };
    // In SVG and MathML, an end tag closes the nearest open element of its name, in any case.
    if (inForeignContent())
        for (std::size_t at = open_.size(); at > 0 && open_[at - 1].isForeign(); --at)
            if (foundation::equalsIgnoringAsciiCase(open_[at - 1].name, name))
                return closeAt(at - 1);
    if (foundation::equalsIgnoringAsciiCase(name, "template")) {
        for (std::size_t at = open_.size(); at > 0; --at)
            if (open_[at - 1].kind == Kind::Template)
                return closeAt(at - 1);
        return std::nullopt;
    }
    // In HTML, it closes the nearest open element of its name inside the template or the SVG or
    // MathML element that takes HTML around it; outside them all, an element of the page around
    // them, which holds them.
    for (std::size_t at = open_.size(); at > 0; --at) {
        const OpenElement& element = open_[at - 1];
        if (element.kind == Kind::Html && foundation::equalsIgnoringAsciiCase(element.name, name))
            return closeAt(at - 1);
        if (element.kind != Kind::Html && element.kind != Kind::Svg && element.kind != Kind::MathMl)
            return std::nullopt;
    }
    popTo(0);
    return std::nullopt;
}

void HtmlTokens::leaveForeignContent()
{
    std::size_t size = open_.size();
    while (size > 0 && open_[size - 1].isForeign() && open_[size - 1].kind != OpenElement::Kind::HtmlIntegration &&
           open_[size - 1].kind != OpenElement::Kind::MathText)
        --size;
    popTo(size);
}

void HtmlTokens::push(OpenElement::Kind kind, std::string_view name)
{
    if (open_.size() >= deepestNesting)
        return;
    open_.push_back({kind, name});
    templates_ += kind == OpenElement::Kind::Template;
    foreign_ += open_.back().isForeign();
}

void HtmlTokens::popTo(std::size_t size)
{
    for (std::size_t at = size; at < open_.size(); ++at) {
        templates_ -= open_[at].kind == OpenElement::Kind::Template;
        foreign_ -= open_[at].isForeign();
    }
    open_.resize(size);
}

bool HtmlTokens::nextToken()
{
    if (content_ != Content::Markup)
        return endText();
    for (;;) {
        const std::size_t open = html_.find('<', at_);
        if (open == npos || open + 2 > html_.size())
            break;
        const char c = html_[open + 1];
        if (isAsciiLetter(c)) {
            if (readTag(open, open + 1, HtmlToken::Kind::StartTag))
                return true;
            break;
        }
        if (html_.compare(open, 4, "<!--") == 0) {
            const std::size_t end = htmlCommentEnd(html_, open);
            return readComment(open, end, end != npos);
        }
        // In SVG and MathML, a CDATA section holds text, "<" and ">" too.
        if (inForeignContent() && html_.compare(open, 9, "<![CDATA[") == 0) {
            const std::size_t end = html_.find("]]>", open + 9);
            return readComment(open, end == npos ? npos : end + 3, end != npos);
        }
        if (c == '/' && open + 2 < html_.size() && isAsciiLetter(html_[open + 2])) {
            if (readTag(open, open + 2, HtmlToken::Kind::EndTag))
                return true;
            break;
        }
        if (html_.compare(open, 3, "</>") == 0) {
            at_ = open + 3; // dropped
            continue;
        }
        if (c == '!' || c == '?' || (c == '/' && open + 2 < html_.size())) {
            // A doctype, or what a browser reads as a comment: both end at the first ">".
            const std::size_t greater = html_.find('>', open + 2);
            return readComment(open, greater == npos ? npos : greater + 1, greater != npos);
        }
        at_ = open + 1; // a "<" that begins nothing is text
    }
    at_ = html_.size();
    return false;
}

bool HtmlTokens::readComment(std::size_t open, std::size_t end, bool closed)
{
    token_.kind = HtmlToken::Kind::Comment;
    token_.open = open;
    token_.end = at_ = closed ? end : html_.size();
    token_.closed = closed;
    token_.selfClosing = false;
    token_.name = {};
    token_.attributes.clear();
    return true;
}

bool HtmlTokens::readTag(std::size_t open, std::size_t nameStart, HtmlToken::Kind kind)
{
    const std::size_t size = html_.size();
    std::size_t i = nameStart;
    while (i < size && !endsName(html_, i))
        ++i;
    token_.kind = kind;
    token_.open = open;
    token_.name = html_.substr(nameStart, i - nameStart);
    token_.attributes.clear();
    token_.closed = false;
    token_.selfClosing = false;
    token_.end = at_ = size;
    for (;;) {
        // A "/" right before the ">" closes the element as it opens.
        bool slash = false;
        while (i < size && (isWhitespace(html_[i]) || html_[i] == '/'))
            slash = html_[i++] == '/';
        if (i >= size)
            return false;
        if (html_[i] == '>') {
            token_.selfClosing = slash;
            break;
        }
        // An attribute's name begins with any character ("=" too) and ends where a name ends or
        // at "=".
        const std::size_t attributeStart = i++;
        while (i < size && !endsName(html_, i) && html_[i] != '=')
            ++i;
        const std::string_view attributeName = html_.substr(attributeStart, i - attributeStart);
        while (i < size && isWhitespace(html_[i]))
            ++i;
        std::string_view value;
        if (i < size && html_[i] == '=') {
            ++i;
            while (i < size && isWhitespace(html_[i]))
                ++i;
            if (i < size && (html_[i] == '"' || html_[i] == '\'')) {
                const std::size_t close = html_.find(html_[i], i + 1);
                if (close == npos)
                    return false;
                value = html_.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < size && !isWhitespace(html_[i]) && html_[i] != '>')
                    ++i;
                value = html_.substr(valueStart, i - valueStart);
            }
        }
        if (kind == HtmlToken::Kind::StartTag)
            token_.attributes.emplace_back(attributeName, value);
    }
    token_.closed = true;
    token_.end = at_ = i + 1;
    return true;
}

void HtmlTokens::enterText()
{
    if (token_.kind != HtmlToken::Kind::StartTag || !token_.closed)
        return;
    // What a browser reads as text up to the element's own end tag, whatever it holds.
    static constexpr std::string_view textElements[] = {"style",  "title",   "textarea", "xmp",
                                                        "iframe", "noembed", "noframes", "noscript"};
    if (token_.isNamed("script"))
        content_ = Content::ScriptData;
    else if (token_.isNamed("plaintext"))
        content_ = Content::PlainText;
    else if (std::any_of(std::begin(textElements), std::end(textElements),
                         [&](std::string_view name) { return token_.isNamed(name); }))
        content_ = Content::RawText;
    textOf_ = token_.name;
}

bool HtmlTokens::endText()
{
    const Content content = content_;
    content_ = Content::Markup;
    const std::size_t end = content == Content::PlainText    ? npos
                            : content == Content::ScriptData ? scriptEnd(html_, at_)
                                                             : textEnd(html_, at_, textOf_);
    if (end == npos) {
        at_ = html_.size();
        return false;
    }
    // The end tag ends the text even when the page ends inside it.
    readTag(end, end + 2, HtmlToken::Kind::EndTag);
    return true;
}

} // namespace vellicor::document
