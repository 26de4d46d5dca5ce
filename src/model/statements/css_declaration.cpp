#include "model/statements/css_declaration.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "foundation/kel_object.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/css_standard_property.h"
#include "model/values/properties/border_properties.h"

namespace vellicor::statements {

using values::CssProperty;
using PropertyPtr = CssDeclaration::PropertyPtr;

const foundation::ClassInfo CssDeclaration::kClassInfo{"CSS Declaration", nullptr};

namespace {

constexpr auto npos = std::string_view::npos;

// Joins two stretches of text that stood one after the other, a blank between them, or the line
// end that a string cut off by it or a backslash before it needs.
void appendText(std::string& to, std::string_view text)
{
    if (text.empty())
        return;
    if (syntax::needsLineEndAfter(to))
        to += foundation::getReturnCharacter();
    else if (!to.empty())
        to += ' ';
    to += text;
}

void appendComment(CssProperty& property, std::string_view text)
{
    std::string comment = property.getComment();
    appendText(comment, text);
    property.setComment(std::move(comment));
}

// The value text of a property: its printed text after the first ":", without leading white
// space.
std::string valueTextOf(const CssProperty& property) { return foundation::propertyToValue(property.getValue()); }

// One declaration of a block as it was cut at ";": what stood before it that is no declaration
// (comments, nested rules and @rules), the declaration itself, and the comments after it.
struct Piece {
    std::string before;
    std::string_view declaration;
    std::string_view after;
};

// A text of the block that is kept as it stands, with the ";" it was cut at, if any; the line end
// that ends a string in it or follows a backslash stays before the ";", which would fall inside
// the string or be escaped.
std::string withItsCut(std::string_view text, bool cut)
{
    std::string kept(text);
    if (cut && syntax::needsLineEndAfter(kept))
        kept += foundation::getReturnCharacter();
    return cut ? kept + ";" : kept;
}

// `cut` says whether a ";" ended the piece; the last piece of a block ends without one.
Piece readPiece(std::string_view text, bool cut)
{
    Piece piece;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && syntax::isWhitespace(text[i]))
            ++i;
        if (syntax::opensComment(text, i)) {
            // Comments that touch stay one text, as they do after a declaration.
            auto end = syntax::commentExtent(text, i).end;
            while (syntax::opensComment(text, end))
                end = syntax::commentExtent(text, end).end;
            appendText(piece.before, text.substr(i, end - i));
            i = end;
            continue;
        }
        // A block inside the declarations is a nested rule ('&:hover { ... }', '@top-center
        // { ... }'). A custom property may hold a block in its value and is left whole.
        if (text.compare(i, 2, "--") != 0 && text.find('{', i) != npos) {
            const auto open = syntax::findOutsideGroups(text, i, "{");
            if (open != npos) {
                // Its block ends where the cut at ";" saw it end: a "(" or "[" left open in it takes
                // in the "}".
                const auto end = syntax::groupExtent(text, open).end;
                appendText(piece.before, text.substr(i, end - i));
                i = end;
                continue;
            }
        }
        // So is an @rule without a block ('@apply font-bold;'): no declaration, but a statement
        // of the block that the ";" it was cut at ends, and that ";" goes with it.
        if (text.compare(i, 1, "@") == 0) {
            appendText(piece.before, withItsCut(syntax::trimCssWhitespace(text.substr(i)), cut));
            i = text.size();
        }
        break;
    }
    const std::string_view rest = syntax::trimCssWhitespace(text.substr(i));
    // Comments after the last byte of the value stand beside the declaration, not in its value;
    // a comment inside a bracket that the value leaves open is still in the value.
    std::size_t contentEnd = rest.find("/*") == npos ? rest.size() : 0;
    std::string closers;
    for (std::size_t j = contentEnd; j < rest.size();) {
        const auto end = syntax::mayStartOpaque(rest[j]) ? syntax::opaqueEnd(rest, j) : j;
        if (end > j) {
            if (!syntax::opensComment(rest, j) || !closers.empty())
                contentEnd = end;
            j = end;
            continue;
        }
        const char c = rest[j];
        if (const char closer = syntax::closerOf(c))
            closers.push_back(closer);
        else if (!closers.empty() && c == closers.back())
            closers.pop_back();
        if (!syntax::isWhitespace(c))
            contentEnd = j + 1;
        ++j;
    }
    piece.declaration = rest.substr(0, contentEnd);
    piece.after = syntax::trimCssWhitespace(rest.substr(contentEnd));
    return piece;
}

// Whether a class is a shorthand, and whether reading takes it apart into the single properties the
// property pages edit: margin and padding into their sides, a one-edge width into an edge that
// stands for that width alone. The font and background shorthands stay as written: browsers today
// read them as also resetting properties that came after CSS2 (background-size, font-kerning and
// others), which their CSS2 single properties cannot say, so taking them apart would change what
// the style sheet does.
struct ShorthandKind {
    bool shorthand = false;
    bool expandsOnReading = false;
};

ShorthandKind shorthandKind(const CssProperty& property)
{
    // Asked for every declaration read, so the answer is kept for each class.
    thread_local std::unordered_map<const foundation::ClassInfo*, ShorthandKind> answers;
    const foundation::ClassInfo* info = &property.classInfo();
    if (const auto known = answers.find(info); known != answers.end())
        return known->second;
    static constexpr std::array<std::string_view, 6> expanding{"CSS Margin Property",
                                                               "CSS Padding Property",
                                                               "CSS Border Top Width Property",
                                                               "CSS Border Bottom Width Property",
                                                               "CSS Border Right Width Property",
                                                               "CSS Border Left Width Property"};
    static constexpr std::array<std::string_view, 2> keptWhole{"CSS Font Property", "CSS Background Property"};
    const auto isA = [&](std::string_view name) { return foundation::isOrIsADescendent(*info, name); };
    ShorthandKind kind;
    kind.expandsOnReading = std::any_of(expanding.begin(), expanding.end(), isA);
    kind.shorthand = kind.expandsOnReading || std::any_of(keptWhole.begin(), keptWhole.end(), isA);
    answers.emplace(info, kind);
    return kind;
}

// The property's CSS name ('border-top'), with which its printed text begins.
std::string_view cssNameOf(const CssProperty& property)
{
    if (const auto* standard = dynamic_cast<const values::CssStandardProperty*>(&property))
        return standard->getCssName();
    if (const auto* generic = dynamic_cast<const values::CssGenericProperty*>(&property))
        return generic->getName();
    return {};
}

std::vector<PropertyPtr> expandShorthands(std::vector<PropertyPtr> properties)
{
    std::vector<PropertyPtr> expanded;
    expanded.reserve(properties.size());
    for (auto& property : properties) {
        if (shorthandKind(*property).expandsOnReading) {
            auto singles = property->expandProperties();
            // A shorthand that gives nothing back stays itself rather than vanish.
            if (singles && !singles->empty()) {
                singles->back()->setComment(property->getComment());
                for (auto& single : *singles)
                    expanded.push_back(std::move(single));
                continue;
            }
        }
        expanded.push_back(std::move(property));
    }
    return expanded;
}

// The later of two declarations of one class sets everything the earlier one sets, so the earlier
// one never decides a value and is dropped; each class keeps its winning declaration where it
// stood. An empty value is no declaration to a browser and wins over nothing. A border edge's
// width alone changes only the width of the edge shorthand before it, and is brought into it when
// no other border declaration stands between them. Properties kept as written (generic ones, and
// shorthands that could not be expanded) hold what the program cannot judge (fallbacks such as
// '-webkit-linear-gradient' before 'linear-gradient', '!important', hacks) and never merge.
class DeclarationMerger {
public:
    void take(PropertyPtr property)
    {
        const bool keptAsWritten = dynamic_cast<const values::CssGenericProperty*>(property.get()) ||
                                   shorthandKind(*property).shorthand;
        if (!keptAsWritten) {
            const auto holder = holders_.find(property->className());
            if (holder != holders_.end()) {
                if (valueTextOf(*property).empty() || foldedIntoEdge(holder->second, *property)) {
                    entries_.push_back({std::move(property), true});
                    return;
                }
                if (overrides(*property, *entries_[holder->second].property))
                    entries_[holder->second].dropped = true;
            }
            holders_[property->className()] = entries_.size();
        }
        if (cssNameOf(*property).starts_with("border"))
            lastBorder_ = entries_.size();
        entries_.push_back({std::move(property), false});
    }

    // The kept properties in order. A dropped declaration's comment stays where it stood: it goes
    // to the kept property before it, or before them all.
    std::vector<PropertyPtr> result(std::string& openingText)
    {
        std::vector<PropertyPtr> kept;
        std::vector<std::string> comments;
        for (auto& entry : entries_) {
            if (!entry.dropped) {
                comments.push_back(entry.property->getComment());
                kept.push_back(std::move(entry.property));
            } else {
                appendText(kept.empty() ? openingText : comments.back(), entry.property->getComment());
            }
        }
        for (std::size_t i = 0; i < kept.size(); ++i)
            kept[i]->setComment(std::move(comments[i]));
        return kept;
    }

private:
    struct Entry {
        PropertyPtr property;
        bool dropped;
    };

    static const values::CssBorderEdgeProperty* asEdge(const CssProperty& property)
    {
        return dynamic_cast<const values::CssBorderEdgeProperty*>(&property);
    }

    // Whether the later declaration sets all that the earlier one of its class sets.
    static bool overrides(const CssProperty& later, const CssProperty& earlier)
    {
        const auto* laterEdge = asEdge(later);
        const auto* earlierEdge = asEdge(earlier);
        return !laterEdge || !earlierEdge || laterEdge->isShorthand() || !earlierEdge->isShorthand();
    }

    // Brings a width alone into the edge shorthand at `index`; false when it must stay apart.
    bool foldedIntoEdge(std::size_t index, const CssProperty& later)
    {
        const auto* laterEdge = asEdge(later);
        auto* edge = dynamic_cast<values::CssBorderEdgeProperty*>(entries_[index].property.get());
        if (!laterEdge || !edge || laterEdge->isShorthand() || !edge->isShorthand() || lastBorder_ != index)
            return false;
        return edge->mergeFollowing(*laterEdge);
    }

    std::vector<Entry> entries_;
    // Where each class's winning declaration so far stands.
    std::unordered_map<std::string_view, std::size_t> holders_;
    // Where the last border declaration taken in stands.
    std::size_t lastBorder_ = 0;
};

} // namespace

CssDeclaration::CssDeclaration(const CssDeclaration& other)
    : foundation::KelObject(other), textualRepresentation_(other.textualRepresentation_),
      openingText_(other.openingText_)
{
    properties_.reserve(other.properties_.size());
    for (const auto& property : other.properties_)
        properties_.push_back(property->clone());
}

CssDeclaration& CssDeclaration::operator=(const CssDeclaration& other)
{
    if (this != &other) {
        CssDeclaration copy(other);
        textualRepresentation_ = std::move(copy.textualRepresentation_);
        properties_ = std::move(copy.properties_);
        openingText_ = std::move(copy.openingText_);
    }
    return *this;
}

std::unique_ptr<CssDeclaration> CssDeclaration::setValue(std::string_view text) const
{
    auto declaration = std::make_unique<CssDeclaration>();
    declaration->textualRepresentation_ = syntax::SharedText::of(text);
    declaration->parse();
    return declaration;
}

void CssDeclaration::parse()
{
    std::string_view block = textualRepresentation_;
    if (!block.empty() && block.front() == '{')
        block.remove_prefix(1);
    if (!block.empty() && block.back() == '}')
        block.remove_suffix(1);

    std::vector<PropertyPtr> read;
    std::vector<std::string> comments; // each read property's
    std::string opening;
    // Text that is no declaration goes with the declaration before it.
    const auto keepBeside = [&](std::string_view text) { appendText(read.empty() ? opening : comments.back(), text); };
    const auto pieces = syntax::splitOutsideGroups(block, ';');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool cut = i + 1 < pieces.size();
        const Piece piece = readPiece(pieces[i], cut);
        keepBeside(piece.before);
        // A name that holds a string or comment is no name to a browser, which ignores the
        // declaration; cut at a colon inside them, it would lose the line end that ends a string.
        // So is a name that a line end ends inside a string or after a backslash, which printing
        // it trimmed would lose. It stays as text, with the ";" it was cut at, as an @rule in the
        // block does.
        const auto colon = piece.declaration.find(':');
        const auto nameEnd = syntax::findOutsideOpaque(piece.declaration, 0, ":");
        const bool noName = colon != npos &&
                            (nameEnd != colon ||
                             syntax::needsLineEndAfter(syntax::trimCssWhitespace(piece.declaration.substr(0, colon))));
        if (noName)
            keepBeside(withItsCut(piece.declaration, cut));
        else if (std::shared_ptr<CssProperty> property = CssProperty::parse(piece.declaration)) {
            read.push_back(std::move(property));
            comments.emplace_back();
        }
        keepBeside(piece.after);
    }
    for (std::size_t i = 0; i < read.size(); ++i)
        read[i]->setComment(std::move(comments[i]));

    DeclarationMerger merger;
    for (auto& property : expandShorthands(std::move(read)))
        merger.take(std::move(property));
    properties_ = merger.result(opening);
    openingText_ = std::move(opening);
}

std::string CssDeclaration::getValue() const
{
    struct Line {
        std::string text;
        const std::string* comment;
    };
    std::vector<Line> lines;
    for (const auto& property : properties_) {
        std::string text = property->getValue();
        if (!text.empty() || !property->getComment().empty())
            lines.push_back({std::move(text), &property->getComment()});
    }
    // A declaration given twice says nothing the second one does not: the last one prints.
    std::unordered_set<std::string> seen;
    std::vector<const Line*> printed;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (seen.insert(line->text + '\0' + *line->comment).second)
            printed.push_back(&*line);
    std::reverse(printed.begin(), printed.end());

    const std::string& lineEnd = foundation::getReturnCharacter();
    std::string out = "{";
    // A text that its line end cut off inside a string keeps that line end: without it, the string
    // would take in the "}" and the rules after it. So does a text that ends with a backslash
    // escaping nothing, which would escape the ";" or "}" printed next.
    const auto append = [&](const std::string& text) {
        out += text;
        if (syntax::needsLineEndAfter(text))
            out += lineEnd;
    };
    const auto endLine = [&] {
        if (!out.ends_with(lineEnd))
            out += lineEnd;
    };
    append(openingText_);
    if (!openingText_.empty() && !printed.empty())
        endLine();
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const Line& line = *printed[i];
        const bool last = i + 1 == printed.size();
        if (line.text.empty()) {
            append(*line.comment);
        } else {
            append(line.text);
            if (!line.comment->empty()) {
                out += "; ";
                append(*line.comment);
            }
        }
        if (!last && line.comment->empty())
            out += foundation::getPropertySeperator();
        else if (!last)
            endLine();
    }
    return out + "}";
}

void CssDeclaration::addOneProperty(PropertyPtr property) { properties_.push_back(std::move(property)); }

void CssDeclaration::removeOneProperty(const CssProperty* property)
{
    const auto found = std::find_if(properties_.begin(), properties_.end(),
                                    [&](const PropertyPtr& listed) { return listed.get() == property; });
    if (found == properties_.end())
        return;
    // The comment beside the removed declaration stays where it stood.
    if (const std::string comment = (*found)->getComment(); !comment.empty()) {
        if (found == properties_.begin())
            appendText(openingText_, comment);
        else
            appendComment(**std::prev(found), comment);
        (*found)->setComment("");
    }
    properties_.erase(found);
}

void CssDeclaration::propertyHasChanged(const PropertyPtr& property)
{
    const std::string text = property->getValue();
    const bool hasValue = text.empty() || !foundation::propertyToValue(text).empty();
    const bool listed = std::find(properties_.begin(), properties_.end(), property) != properties_.end();
    if (listed && !hasValue)
        removeOneProperty(property.get());
    else if (!listed && hasValue)
        addOneProperty(property);
}

std::unique_ptr<CssDeclaration> declarationFromText(std::string_view text) { return CssDeclaration().setValue(text); }

} // namespace vellicor::statements
