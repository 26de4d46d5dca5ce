#include "document/html_tags.h"

#include <algorithm>

#include "foundation/text_routines.h"
#include "model/syntax/character_classes.h"

namespace vellicor::document {

namespace {

using syntax::isWhitespace;
constexpr auto npos = std::string_view::npos;

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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

} // namespace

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
    while (nextToken()) {
        if (!passesOver()) {
            enterText();
            return true;
        }
        // A template's contents are HTML, whose elements hold their text as anywhere else.
        if (inertElement_.empty() || foundation::equalsIgnoringAsciiCase(inertElement_, "template"))
            enterText();
    }
    return false;
}

bool HtmlTokens::passesOver()
{
    if (!passOverInert_)
        return false;
    const bool start = token_.kind == HtmlToken::Kind::StartTag, end = token_.kind == HtmlToken::Kind::EndTag;
    if (inertDepth_ == 0) {
        if (start && (token_.isNamed("template") || token_.isNamed("math") || token_.isNamed("select"))) {
            inertElement_ = token_.name;
            inertDepth_ = 1;
        }
        return false;
    }
    if (!foundation::equalsIgnoringAsciiCase(token_.name, inertElement_))
        return true;
    if (start && !token_.isNamed("select"))
        ++inertDepth_;
    else if (end && --inertDepth_ == 0) {
        // Its end tag is the page's again.
        inertElement_ = {};
        return false;
    }
    return true;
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
    token_.end = at_ = size;
    for (;;) {
        while (i < size && (isWhitespace(html_[i]) || html_[i] == '/'))
            ++i;
        if (i >= size)
            return false;
        if (html_[i] == '>')
            break;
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
