#pragma once

#include <cstddef>
#include <optional>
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
// references are not decoded. Of the tree a browser builds from the tags, only what decides which
// elements are the page's own is followed (HtmlTokens::Inert); implied elements are no part of this.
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
    bool selfClosing = false; // whether a start tag ends with "/>"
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

// A letter of ASCII, which alone begins a tag's name.
bool isAsciiLetter(char c);

// One past the comment whose "<!--" stands at `open`, as a browser ends it: at "-->" or "--!>",
// "<!-->" and "<!--->" being whole ones; std::string_view::npos when the page ends inside it.
std::size_t htmlCommentEnd(std::string_view html, std::size_t open);

class HtmlTokens {
public:
    // Whether the tags are all given as they stand, or only the page's own: those a browser's tree
    // builder makes into elements of the page it styles. It passes over what a browser drops (the
    // tags inside a SELECT element, which an INPUT, KEYGEN, TEXTAREA or SELECT tag ends, and every
    // tag after a FRAMESET element that takes the body's place), the inert contents of a TEMPLATE
    // element, and the elements of SVG and MathML but an SVG STYLE element, which applies to the
    // page; in SVG and MathML no other element's text is text only, and a CDATA section is text.
    // Where SVG and MathML take HTML again (in SVG foreignObject, desc and title, MathML mi, mo, mn,
    // ms and mtext, and a MathML annotation-xml of HTML), and after an HTML tag that ends them (<p>,
    // <div>, ...), an HTML element is the page's own as anywhere else.
    enum class Inert { Given, PassedOver };

    explicit HtmlTokens(std::string_view html, std::size_t from = 0, Inert inert = Inert::Given)
        : html_(html), at_(from), passOverInert_(inert == Inert::PassedOver)
    { }

    // Moves to the next tag or comment; false at the end of the page. A tag that the end of the
    // page cuts off is none, as a browser drops it, except the end tag that ends the text of an
    // element.
    bool next();
    const HtmlToken& token() const { return token_; }
    // Whether the element opened last is SVG's: so right after an SVG STYLE element's start tag,
    // whose text a browser reads as markup, where a "<" begins a tag or a comment.
    bool isInSvg() const { return !open_.empty() && open_.back().kind == OpenElement::Kind::Svg; }

private:
    enum class Content { Markup, RawText, ScriptData, PlainText };

    // An element open in the tree a browser builds, of those that decide whether an element is the
    // page's own: a TEMPLATE, a SELECT, an SVG or MathML element, and an HTML element inside one of
    // those where they take HTML again.
    struct OpenElement {
        enum class Kind : unsigned char {
            Html,
            Template,
            Select,
            Svg,
            MathMl,
            // Foreign elements in which a browser reads HTML again: SVG foreignObject, desc and title
            // and a MathML annotation-xml of HTML take every start tag as HTML; MathML mi, mo, mn, ms
            // and mtext all but mglyph and malignmark; any other annotation-xml an svg tag.
            HtmlIntegration,
            MathText,
            AnnotationXml,
        };
        Kind kind;
        std::string_view name;

        bool isForeign() const { return kind >= Kind::Svg; }
    };
    // What the tree builder does with a token: whether the page holds it as its own, and whether a
    // start tag's element holds text only.
    struct Placed {
        bool given;
        bool text;
    };

    bool nextToken();
    bool readTag(std::size_t open, std::size_t nameStart, HtmlToken::Kind kind);
    bool readComment(std::size_t open, std::size_t end, bool closed);
    bool endText();
    void enterText();
    bool inForeignContent() const { return !open_.empty() && open_.back().isForeign(); }
    void noteText(std::size_t from, std::size_t to);
    Placed place();
    Placed placeStartTag();
    Placed placeInHtml();
    Placed placeEndTag();
    std::optional<OpenElement> closeElement(std::string_view name);
    void push(OpenElement::Kind kind, std::string_view name);
    void popTo(std::size_t size);
    void leaveForeignContent();
    bool isPagesOwn() const;

    std::string_view html_;
    std::size_t at_;
    HtmlToken token_;
    Content content_ = Content::Markup;
    std::string_view textOf_; // the element whose text is being passed over
    bool passOverInert_;
    std::vector<OpenElement> open_;
    std::size_t templates_ = 0; // the TEMPLATE elements in open_
    std::size_t foreign_ = 0; // the SVG and MathML elements in open_
    // Whether a FRAMESET element may still take the body's place: no text and none of the
    // elements that make a page's body for good have come yet.
    bool framesetOk_ = true;
    bool frameset_ = false; // a FRAMESET element took the body's place
};

} // namespace vellicor::document
