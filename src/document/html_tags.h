#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// The tags of an HTML page where a browser's tokenizer finds them, for the routines that find the
// STYLE, HEAD, LINK and BASE elements of a page. A "<" inside a comment, a doctype, a quoted or
// unquoted attribute value, or the text of an element that holds text only (SCRIPT, STYLE,
// TEXTAREA, TITLE, XMP, IFRAME, NOEMBED, NOFRAMES, NOSCRIPT, PLAINTEXT) begins no tag there, as it
// begins none in a browser; the text of such an element ends only at its own end tag.
//
// White space is the program's own (syntax::isWhitespace), which reading folds into blanks, so that
// a page's text and the text reading made of it hold their tags in the same places. Character
// references are not decoded; of the tree a browser builds from the tags, only what a page's own
// elements are never found in may be passed over (HtmlTokens::Inert); implied and foreign elements
// are no part of this.
namespace vellicor::document {

struct HtmlToken {
    enum class Kind {
        StartTag,
        EndTag,
        // A comment, a doctype, or what a browser reads as a comment ("<!x...>", "<?...>", "</1>").
        Comment,
    };
    Kind kind = Kind::Comment;
    std::size_t open = 0; // its "<"
    std::size_t end = 0; // one past its ">"; the end of the page when the page ends inside it
    bool closed = true; // whether its ">" (a comment's "-->") is in the page
    std::string_view name; // a tag's name, as written
    // A start tag's attributes in their order: names as written, values as written (without their
    // quotes).
    std::vector<std::pair<std::string_view, std::string_view>> attributes;

    // Whether the tag's name is `lower` (given in lower case), in any letter case.
    bool isNamed(std::string_view lower) const;
    // The value of the first attribute named `lower` (given in lower case); empty when there is
    // none.
    std::string_view attribute(std::string_view lower) const;
};

// One past the comment whose "<!--" stands at `open`, as a browser ends it: at "-->" or "--!>",
// "<!-->" and "<!--->" being whole ones; std::string_view::npos when the page ends inside it.
std::size_t htmlCommentEnd(std::string_view html, std::size_t open);

class HtmlTokens {
public:
    // What the tags inside a TEMPLATE, a MATH or a SELECT element are: given as any others, or
    // passed over, as the text of a SCRIPT is, up to the element's own end tag. None of them is
    // one of the page's own elements: a template's contents are inert, and a STYLE element in
    // MathML or a SELECT applies to nothing. Inside MathML and a SELECT, no element's text is read
    // as text only; a TEMPLATE or MATH element inside one of its own kind ends with it.
    enum class Inert { Given, PassedOver };

    explicit HtmlTokens(std::string_view html, std::size_t from = 0, Inert inert = Inert::Given)
        : html_(html), at_(from), passOverInert_(inert == Inert::PassedOver)
    { }

    // Moves to the next tag or comment; false at the end of the page. A tag that the end of the
    // page cuts off is none, as a browser drops it, except the end tag that ends the text of an
    // element.
    bool next();
    const HtmlToken& token() const { return token_; }

private:
    enum class Content { Markup, RawText, ScriptData, PlainText };

    bool nextToken();
    bool readTag(std::size_t open, std::size_t nameStart, HtmlToken::Kind kind);
    bool readComment(std::size_t open, std::size_t end, bool closed);
    bool endText();
    void enterText();
    bool passesOver();

    std::string_view html_;
    std::size_t at_;
    HtmlToken token_;
    Content content_ = Content::Markup;
    std::string_view textOf_; // the element whose text is being passed over
    bool passOverInert_;
    std::string_view inertElement_; // the TEMPLATE, MATH or SELECT element being passed over
    std::size_t inertDepth_ = 0; // how many of its kind are open
};

} // namespace vellicor::document
