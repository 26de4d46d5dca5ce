#include "model/statements/css_declaration.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/kel_object.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/css_standard_property.h"
#include "model/values/properties/border_properties.h"
#include "model/values/property_reading.h"

namespace vellicor::statements {

using values::CssProperty;
using PropertyPtr = CssDeclaration::PropertyPtr;

const foundation::ClassInfo CssDeclaration::kClassInfo{"CSS Declaration", nullptr};

namespace {

constexpr auto npos = std::string_view::npos;

// Joins two stretches of text that stood one after the other, a blank between them, or the line
// end that a string cut off by it or a backslash before it needs. `settled` is where a look for a
// string that `to` leaves open starts (syntax::endsInsideStringFrom()).
void appendText(std::string& to, std::size_t& settled, std::string_view text)
{
    if (text.empty())
        return;
    if (syntax::endsInsideStringFrom(to, settled) || syntax::endsWithLoneBackslash(to))
        to += foundation::getReturnCharacter();
    else if (syntax::endsWithOpenHexEscape(to))
        to += "  ";
    else if (!to.empty())
        to += ' ';
    to += text;
}

void appendText(std::string& to, std::string_view text)
{
    std::size_t settled = 0;
    appendText(to, settled, text);
}

// A text kept beside a declaration while its block is read. It grows a piece at a time, a block
// may hold hundreds of thousands of pieces that are no declaration ('color red;', comments,
// nested rules), and each join asks whether the text so far ends inside a string: where that
// look goes on from is kept with the text, so that it is not looked at from its start every time.
struct KeptText {
    std::string text;
    std::size_t settled = 0;

    bool empty() const { return text.empty(); }
    void append(std::string_view more) { appendText(text, settled, more); }
    void clear()
    {
        text.clear();
        settled = 0;
    }
};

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
    KeptText before;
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

// The text trimmed as syntax::trimCssWhitespace() trims it; most texts a block is cut into end in
// no white space at either end and are given back without a call.
[[gnu::always_inline]] inline std::string_view trimmed(std::string_view text)
{
    if (text.empty() || (!syntax::isWhitespace(text.front()) && !syntax::isWhitespace(text.back())))
        return text;
    return syntax::trimCssWhitespace(text);
}

// The text after a declaration's colon, without the one blank that nearly always follows the colon
// and would otherwise leave trimming it to a call.
[[gnu::always_inline]] inline std::string_view valueAfter(std::string_view declaration, std::size_t colon)
{
    const std::string_view value = declaration.substr(colon + 1);
    return value.starts_with(' ') ? value.substr(1) : value;
}

// `cut` says whether a ";" ended the piece; the last piece of a block ends without one. `plain`
// says that the piece holds no brace, quote, slash or backslash (forEachPiece() tells it for
// nothing): no nested block and no comment can stand in it, and it is not searched for them.
Piece readPiece(std::string_view text, bool cut, bool plain)
{
    Piece piece;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && syntax::isWhitespace(text[i]))
            ++i;
        // Most blocks end with a ";" and white space before their "}": nothing is left to read.
        if (i == text.size())
            return piece;
        if (syntax::opensComment(text, i)) {
            // Comments that touch stay one text, as they do after a declaration.
            auto end = syntax::commentExtent(text, i).end;
            while (syntax::opensComment(text, end))
                end = syntax::commentExtent(text, end).end;
            piece.before.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        // A block inside the declarations is a nested rule ('&:hover { ... }', '@top-center
        // { ... }'). A custom property may hold a block in its value and is left whole.
        if (!plain && text.compare(i, 2, "--") != 0 && text.find('{', i) != npos) {
            const auto open = syntax::findOutsideGroups(text, i, "{");
            if (open != npos) {
                // Its block ends where the cut at ";" saw it end: a "(" or "[" left open in it takes
                // in the "}".
                const auto end = syntax::groupExtent(text, open).end;
                piece.before.append(text.substr(i, end - i));
                i = end;
                continue;
            }
        }
        // So is an @rule without a block ('@apply font-bold;'): no declaration, but a statement
        // of the block that the ";" it was cut at ends, and that ";" goes with it.
        if (text[i] == '@') {
            piece.before.append(withItsCut(syntax::trimCssWhitespace(text.substr(i)), cut));
            i = text.size();
        }
        break;
    }
    const std::string_view rest = trimmed(text.substr(i));
    // Comments after the last byte of the value stand beside the declaration, not in its value;
    // a comment inside a bracket that the value leaves open is still in the value.
    std::size_t contentEnd = plain || rest.find("/*") == npos ? rest.size() : 0;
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
    piece.after = trimmed(rest.substr(contentEnd));
    return piece;
}

// What reading asks of a property's class, for every declaration it reads, and what a generic
// property answers of itself.
struct ClassTraits {
    // A shorthand (margin and padding, the one-edge widths, the font and background shorthands).
    bool shorthand = false;
    // Taken apart into the single properties the property pages edit: margin and padding into
    // their sides, a one-edge width into an edge that stands for that width alone. The font and
    // background shorthands stay as written: browsers today read them as also resetting properties
    // that came after CSS2 (background-size, font-kerning and others), which their CSS2 single
    // properties cannot say, so taking them apart would change what the style sheet does.
    bool expandsOnReading = false;
    // Kept as written: it never merges with another declaration.
    bool generic = false;
    // A border edge (border, border-top, ..., outline), which a later width of its edge may join.
    bool edge = false;
    // Its CSS name begins with "border" (a generic property answers by its own name).
    bool border = false;
    // The class itself: one class of the table is one class information, as its name is one name.
    const foundation::ClassInfo* classInfo = nullptr;
};

// The traits of the property's class, worked out once for each class: every instance of a class
// answers alike.
[[gnu::noinline]] ClassTraits classTraitsOfClass(const CssProperty& property)
{
    thread_local std::unordered_map<const foundation::ClassInfo*, ClassTraits> answers;
    const foundation::ClassInfo* info = &property.classInfo();
    auto known = answers.find(info);
    if (known == answers.end()) {
        static constexpr std::array<std::string_view, 6> expanding{"CSS Margin Property",
                                                                   "CSS Padding Property",
                                                                   "CSS Border Top Width Property",
                                                                   "CSS Border Bottom Width Property",
                                                                   "CSS Border Right Width Property",
                                                                   "CSS Border Left Width Property"};
        static constexpr std::array<std::string_view, 2> keptWhole{"CSS Font Property", "CSS Background Property"};
        const auto isA = [&](std::string_view name) { return foundation::isOrIsADescendent(*info, name); };
        ClassTraits traits;
        traits.classInfo = info;
        traits.expandsOnReading = std::any_of(expanding.begin(), expanding.end(), isA);
        traits.shorthand = traits.expandsOnReading || std::any_of(keptWhole.begin(), keptWhole.end(), isA);
        traits.generic = dynamic_cast<const values::CssGenericProperty*>(&property) != nullptr;
        traits.edge = dynamic_cast<const values::CssBorderEdgeProperty*>(&property) != nullptr;
        if (const auto* standard = dynamic_cast<const values::CssStandardProperty*>(&property))
            traits.border = standard->getCssName().starts_with("border");
        known = answers.emplace(info, traits).first;
    }
    return known->second;
}

ClassTraits classTraitsOf(const CssProperty& property)
{
    // Every declaration read asks. The answers last given are kept by the class's address: a style
    // sheet reads a few classes over and over, which are found here without hashing.
    struct Recent {
        const foundation::ClassInfo* info = nullptr;
        ClassTraits traits;
    };
    thread_local std::array<Recent, 64> recent;
    const foundation::ClassInfo* info = &property.classInfo();
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(info) >> 4) % recent.size()];
    if (slot.info != info)
        slot = {info, classTraitsOfClass(property)};
    ClassTraits traits = slot.traits;
    if (traits.generic)
        traits.border = static_cast<const values::CssGenericProperty&>(property).getName().starts_with("border");
    return traits;
}

// One declaration read from a block, with the comments and other text kept beside it.
struct ReadEntry {
    PropertyPtr property;
    KeptText comment;
    ClassTraits traits;
    // Overridden, empty or brought into an earlier declaration: it does not stay in the block.
    bool dropped = false;
    // The earlier declaration of its class left standing beside it (an edge shorthand before a
    // width alone), npos when none was.
    std::size_t keptBeside = npos;
};

// The bytes at which cutting a block at ";" has to look closer: the cut itself, the brackets of a
// group and the bytes that may start an opaque piece. Every other byte is passed over at once. An
// unquoted url is told at its "(" rather than at every "u" of the text.
constexpr auto cutStops = syntax::detail::byteTable(";([{)]}\"'/\\");
// The bytes without which no string, comment, escape or url can start in a declaration's name.
constexpr auto nameStops = syntax::detail::byteTable("\"'/\\(");

// One past the opaque piece (string, comment, escape) that starts at `at`, or one past `at` when
// none does there. Nearly every "/" starts none, which is told here without asking the scanner.
std::size_t pastOpaque(std::string_view text, std::size_t at)
{
    if (text[at] == '/' && !syntax::opensComment(text, at))
        return at + 1;
    const std::size_t end = syntax::opaqueEnd(text, at);
    return end > at ? end : at + 1;
}

// The first byte from `at` on that is a stop of the cut, or the end of the block.
std::size_t nextCutStop(std::string_view block, std::size_t at)
{
    const auto isStop = [&](std::size_t i) { return cutStops[static_cast<unsigned char>(block[i])]; };
    // Four bytes a round: values run long between their stops.
    while (at + 4 <= block.size() && !(isStop(at) || isStop(at + 1) || isStop(at + 2) || isStop(at + 3)))
        at += 4;
    while (at < block.size() && !isStop(at))
        ++at;
    return at;
}

// Whether the "(" at `at` ends "url" (in any letter case) that was passed over, from `from` on,
// without a stop: there an unquoted url may start.
bool endsUrlName(std::string_view block, std::size_t from, std::size_t at)
{
    return at >= from + 3 && (block[at - 3] | 0x20) == 'u' && (block[at - 2] | 0x20) == 'r' &&
           (block[at - 1] | 0x20) == 'l';
}

// Gives `take` each piece of the block between the ";" that stand outside strings, comments and
// brackets, in one pass, whether a ";" ended it (the last piece ends without one) and whether it
// is plain: it holds no "{", quote, "/", backslash or url, all of which stop the cut. Inside a
// group only its brackets and opaque pieces count: a bracket closes the innermost group when it is
// that group's, and nothing otherwise. A group that the block leaves open takes in the rest of the
// block, with its ";", as one piece.
template <typename Take>
void forEachPiece(std::string_view block, Take take)
{
    std::string closers; // the closing bracket of each open group, innermost last
    std::size_t start = 0;
    std::size_t i = 0;
    // Where the bytes passed over since the last stop begin.
    std::size_t passedFrom = 0;
    bool plain = true;
    while (i < block.size()) {
        const char c = block[i];
        if (!cutStops[static_cast<unsigned char>(c)]) {
            i = nextCutStop(block, i + 1);
            continue;
        }
        if (c == ';' && closers.empty()) {
            take(block.substr(start, i - start), true, plain);
            start = ++i;
            plain = true;
        } else if (c == '(' && endsUrlName(block, passedFrom, i) && syntax::opaqueEnd(block, i - 3) > i - 3) {
            i = syntax::opaqueEnd(block, i - 3);
            plain = false;
        } else if (const char closer = syntax::closerOf(c)) {
            closers.push_back(closer);
            plain = plain && c != '{';
            ++i;
        } else if (!closers.empty() && c == closers.back()) {
            closers.pop_back();
            ++i;
        } else if (syntax::mayStartOpaque(c)) {
            i = pastOpaque(block, i);
            plain = false;
        } else {
            ++i;
        }
        passedFrom = i;
    }
    take(block.substr(start), false, plain);
}

// Whether the text before a declaration's first ":" is no name to a browser, which ignores the
// declaration: one that holds a string or comment (cut at a colon inside them, it would lose the
// line end that ends a string), or that a line end ends inside a string or after a backslash, which
// printing it trimmed would lose.
bool isNoName(std::string_view declaration, std::size_t colon)
{
    const std::string_view name = declaration.substr(0, colon);
    // Without these bytes nothing opaque can start before the colon and the name ends there.
    if (std::none_of(name.begin(), name.end(), [](char c) { return nameStops[static_cast<unsigned char>(c)]; }))
        return false;
    return syntax::findOutsideOpaque(declaration, 0, ":") != colon ||
           syntax::needsLineEndAfter(syntax::trimCssWhitespace(name));
}

// The border declarations of a block that no later declaration gives again word for word, as a
// merge stands at any moment: the merge drops declarations and folds widths into their edges, which
// changes the edges' texts, and the table follows each change rather than being made anew. It
// holds every declaration not dropped under its text, in the order they stand, so that the last
// of each text, and the one before it when that one goes, is found at once.
class UnrepeatedBorders {
public:
    bool made() const { return made_; }

    // Made from the declarations not dropped, as they stand now.
    void make(const std::vector<ReadEntry>& entries)
    {
        clear();
        entries_ = &entries;
        textOf_.assign(entries.size(), 0);
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (!entries[index].dropped) {
                textOf_[index] = idOf(entries[index].property->getValue());
                byText_.emplace(textOf_[index], index);
            }
        }
        std::vector<bool> seen(ids_.size(), false);
        for (std::size_t index = entries.size(); index-- > 0;) {
            if (entries[index].dropped || seen[textOf_[index]])
                continue;
            seen[textOf_[index]] = true;
            if (entries[index].traits.border)
                unrepeated_.insert(index);
        }
        made_ = true;
    }

    void clear()
    {
        ids_.clear();
        byText_.clear();
        unrepeated_.clear();
        made_ = false;
    }

    // Whether such a declaration stands between the two.
    bool anyBetween(std::size_t from, std::size_t to) const
    {
        const auto first = unrepeated_.upper_bound(from);
        return first != unrepeated_.end() && *first < to;
    }

    // The declaration at `index` was dropped: the one before it that gives its text may now be
    // the last to give it.
    void forget(std::size_t index)
    {
        const auto at = byText_.find({textOf_[index], index});
        if (at == byText_.end())
            return;
        if (const auto after = std::next(at); after == byText_.end() || after->first != at->first) {
            unrepeated_.erase(index);
            if (at != byText_.begin()) {
                const auto before = std::prev(at);
                if (before->first == at->first && (*entries_)[before->second].traits.border)
                    unrepeated_.insert(before->second);
            }
        }
        byText_.erase(at);
    }

    // The declaration at `index`, not dropped, now prints `text`.
    void retext(std::size_t index, std::string text)
    {
        const std::size_t id = idOf(std::move(text));
        if (id == textOf_[index])
            return;
        forget(index);
        textOf_[index] = id;
        const auto at = byText_.emplace(id, index).first;
        if (const auto after = std::next(at); after == byText_.end() || after->first != id) {
            if (at != byText_.begin() && std::prev(at)->first == id)
                unrepeated_.erase(std::prev(at)->second);
            if ((*entries_)[index].traits.border)
                unrepeated_.insert(index);
        }
    }

private:
    std::size_t idOf(std::string text) { return ids_.try_emplace(std::move(text), ids_.size()).first->second; }

    const std::vector<ReadEntry>* entries_ = nullptr;
    bool made_ = false;
    // A number for each text met, and the number of the text of each declaration.
    std::unordered_map<std::string, std::size_t> ids_;
    std::vector<std::size_t> textOf_;
    // Each declaration not dropped, as (its text's number, where it stands).
    std::set<std::pair<std::size_t, std::size_t>> byText_;
    // Where the border declarations stand that are the last to give their text.
    std::set<std::size_t> unrepeated_;
};

// The later of two declarations of one class sets everything the earlier one sets, so the earlier
// one never decides a value and is dropped; each class keeps its winning declaration where it
// stood. An empty value is no declaration to a browser and wins over nothing. A border edge's
// width alone changes only the width of the edge shorthand before it, and is brought into it when
// no other border declaration stands between them (one that a later declaration overrides or
// repeats does not stand). Properties kept as written (generic ones, and shorthands that could not
// be expanded) hold what the program cannot judge (fallbacks such as '-webkit-linear-gradient'
// before 'linear-gradient', '!important', hacks) and never merge.
class DeclarationMerger {
public:
    explicit DeclarationMerger(std::vector<ReadEntry>& entries) : entries_(entries), holders_(spareHolders()) { }

    // Merging what a merge kept changes nothing more, as reading a saved block again does not:
    // when a width was kept apart from its edge by a border declaration that a later one then
    // overrode, the kept declarations are merged once more, the width now joining its edge.
    void merge()
    {
        do {
            keptApart_ = droppedABorder_ = false;
            lastBorder_ = 0;
            holders_.clear();
            unrepeated_.clear();
            for (std::size_t index = 0; index < entries_.size(); ++index) {
                if (!entries_[index].dropped) {
                    entries_[index].keptBeside = npos;
                    take(index);
                }
            }
        } while (keptApart_ && droppedABorder_);
    }

private:
    void take(std::size_t index)
    {
        ReadEntry& entry = entries_[index];
        const CssProperty& property = *entry.property;
        if (!entry.traits.generic && !entry.traits.shorthand) {
            if (std::size_t* const held = heldClass(index)) {
                const std::size_t holder = *held;
                if (valueTextOf(property).empty() || foldedIntoEdge(holder, index)) {
                    drop(index);
                    return;
                }
                // Not the holder alone: an edge shorthand overrides the shorthand that a width
                // alone was kept beside, as it would when read again without that width.
                std::size_t standing = npos;
                for (std::size_t earlier = holder; earlier != npos; earlier = entries_[earlier].keptBeside) {
                    if (overrides(entry, entries_[earlier])) {
                        drop(earlier);
                        droppedABorder_ = droppedABorder_ || entries_[earlier].traits.border;
                    } else if (standing == npos) {
                        standing = earlier;
                    }
                }
                entry.keptBeside = standing;
                *held = index;
            } else {
                holders_.push_back(index);
            }
        }
        if (entry.traits.border)
            lastBorder_ = index;
    }

    void drop(std::size_t index)
    {
        entries_[index].dropped = true;
        if (unrepeated_.made())
            unrepeated_.forget(index);
    }

    // The place in holders_ of the winning declaration so far of the class of the one at `index`;
    // null when none came before it. Only properties of the table's classes are asked about,
    // whose classes are told apart by their class information.
    std::size_t* heldClass(std::size_t index)
    {
        const foundation::ClassInfo* const classInfo = entries_[index].traits.classInfo;
        for (std::size_t& holder : holders_)
            if (entries_[holder].traits.classInfo == classInfo)
                return &holder;
        return nullptr;
    }

    // The list of holders is kept for the next block's merge, which then reuses its room.
    static std::vector<std::size_t>& spareHolders()
    {
        thread_local std::vector<std::size_t> holders;
        return holders;
    }

    // The entry's property as a border edge; the merger changes the edges it holds.
    static values::CssBorderEdgeProperty* asEdge(const ReadEntry& entry)
    {
        return entry.traits.edge ? dynamic_cast<values::CssBorderEdgeProperty*>(entry.property.get()) : nullptr;
    }

    // Whether the later declaration sets all that the earlier one of its class sets.
    static bool overrides(const ReadEntry& later, const ReadEntry& earlier)
    {
        const auto* laterEdge = asEdge(later);
        const auto* earlierEdge = asEdge(earlier);
        return !laterEdge || !earlierEdge || laterEdge->isShorthand() || !earlierEdge->isShorthand();
    }

    // Brings the width alone at `laterIndex` into the edge shorthand at `index`; false when it must
    // stay apart.
    bool foldedIntoEdge(std::size_t index, std::size_t laterIndex)
    {
        const auto* laterEdge = asEdge(entries_[laterIndex]);
        auto* edge = asEdge(entries_[index]);
        if (!laterEdge || !edge || laterEdge->isShorthand() || !edge->isShorthand())
            return false;
        if (lastBorder_ != index && !onlyRepeatsBetween(index, laterIndex)) {
            keptApart_ = true;
            return false;
        }
        if (!edge->mergeFollowing(*laterEdge))
            return false;
        if (unrepeated_.made())
            unrepeated_.retext(index, edge->getValue());
        return true;
    }

    // Whether every border declaration standing between the two is given again, word for word,
    // after it: the later one alone decides, and the earlier one is not printed. A block of many
    // widths of one edge asks for each width over all that stand between it and the edge, which
    // the table answers at once.
    bool onlyRepeatsBetween(std::size_t from, std::size_t to)
    {
        if (!unrepeated_.made())
            unrepeated_.make(entries_);
        return !unrepeated_.anyBetween(from, to);
    }

    std::vector<ReadEntry>& entries_;
    // Where the winning declaration so far of each class taken in stands, one for each class: a
    // block that gives one property many times over finds its holder here rather than by looking
    // back over every declaration dropped since.
    std::vector<std::size_t>& holders_;
    // Made when this merge first asks whether a border declaration between an edge and its width
    // is given again.
    UnrepeatedBorders unrepeated_;
    // Where the last border declaration taken in stands.
    std::size_t lastBorder_ = 0;
    // In this merge, a width stayed apart from its edge for a border declaration between them, and
    // a border declaration was overridden.
    bool keptApart_ = false;
    bool droppedABorder_ = false;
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

CssDeclaration::CssDeclaration(std::string_view text) : textualRepresentation_(syntax::SharedText::of(text))
{
    parse();
}

std::unique_ptr<CssDeclaration> CssDeclaration::setValue(std::string_view text) const
{
    return std::make_unique<CssDeclaration>(text);
}

void CssDeclaration::parse()
{
    // What the properties keep as read views the block's text, whether it came with a file or on
    // its own.
    const syntax::ReadingFrom readingBlock(textualRepresentation_.buffer());
    const values::PoolingProperties pooling;
    std::string_view block = textualRepresentation_;
    if (!block.empty() && block.front() == '{')
        block.remove_prefix(1);
    if (!block.empty() && block.back() == '}')
        block.remove_suffix(1);

    // The list of what a block read is kept for the next block, whose reading then reuses its room;
    // a reading inside this one would find it taken and start its own.
    thread_local std::vector<ReadEntry> spareList;
    std::vector<ReadEntry> read;
    read.swap(spareList);
    read.clear();
    // The kept list has the room of the longest block read so far, which nearly every block fits: a
    // count of the ";" beforehand would cost a pass over every block. A list started afresh begins
    // with the room of a long rule's declarations.
    constexpr std::size_t startingRoom = 16;
    if (read.capacity() < startingRoom)
        read.reserve(startingRoom);
    // Margin and padding come read into their sides here, kept for the next block as the list is.
    thread_local std::vector<PropertyPtr> spareSingles;
    std::vector<PropertyPtr> readSingles;
    readSingles.swap(spareSingles);
    KeptText opening;
    // Text that is no declaration goes with the declaration before it. Nearly every piece has none
    // before or after its declaration, which is told here without a call.
    const auto keepBeside = [&](std::string_view text) {
        if (!text.empty())
            (read.empty() ? opening : read.back().comment).append(text);
    };
    const auto add = [&](PropertyPtr property, const ClassTraits& traits) {
        ReadEntry& entry = read.emplace_back();
        entry.traits = traits;
        entry.property = std::move(property);
    };
    forEachPiece(block, [&](std::string_view text, bool cut, bool plain) {
        const Piece piece = readPiece(text, cut, plain);
        keepBeside(piece.before.text);
        const std::string_view declaration = piece.declaration;
        const auto colon = declaration.find(':');
        // A plain piece holds nothing that could open a string, comment, escape or url before the
        // colon: its name is a name.
        if (declaration.empty()) {
            // Nothing but what stands beside a declaration.
        } else if (colon == npos || colon == 0 || (!plain && isNoName(declaration, colon))) {
            // A declaration without a colon or whose name is no name stays as text, with the ";"
            // it was cut at, as an @rule in the block does: a browser ignores it, but the user
            // typed it.
            keepBeside(withItsCut(declaration, cut));
        } else if (PropertyPtr property = values::parseSharedProperty(
                       trimmed(declaration.substr(0, colon)), trimmed(valueAfter(declaration, colon)), readSingles)) {
            // A shorthand taken apart gives its single properties in its place; the text after it
            // goes with the last of them. One that gives nothing back stays itself rather than
            // vanish.
            const ClassTraits traits = classTraitsOf(*property);
            std::optional<std::vector<PropertyPtr>> singles;
            if (traits.expandsOnReading)
                singles = property->expandSharedProperties();
            if (singles && !singles->empty()) {
                for (auto& single : *singles) {
                    const ClassTraits singleTraits = classTraitsOf(*single);
                    add(std::move(single), singleTraits);
                }
            } else {
                add(std::move(property), traits);
            }
        } else {
            for (auto& single : readSingles) {
                const ClassTraits singleTraits = classTraitsOf(*single);
                add(std::move(single), singleTraits);
            }
            readSingles.clear();
        }
        keepBeside(piece.after);
    });
    spareSingles.swap(readSingles);

    DeclarationMerger(read).merge();

    // The kept properties in order. A dropped declaration's comment stays where it stood: it goes
    // to the kept property before it that prints, or before them all. So does the comment of a kept
    // declaration that prints nothing (an empty value): printed on a line of its own, it would be
    // read back as the comment of the line before it.
    std::size_t keptCount = 0;
    for (const ReadEntry& entry : read)
        keptCount += entry.dropped ? 0 : 1;
    properties_.clear();
    properties_.reserve(keptCount);
    // Once gone through, a declaration is a line that prints or is not for good, since comments only
    // move to lines that print: the line before a declaration stands after the last one whose
    // comment moved, or is that one's line before. Each declaration is looked at once, however
    // many in a row are dropped.
    KeptText* lineBefore = &opening;
    std::size_t lookedFrom = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        ReadEntry& entry = read[i];
        if (entry.comment.empty() || !(entry.dropped || entry.property->getValue().empty()))
            continue;
        for (std::size_t j = i; j-- > lookedFrom;) {
            ReadEntry& before = read[j];
            if (!before.dropped && (!before.comment.empty() || !before.property->getValue().empty())) {
                lineBefore = &before.comment;
                break;
            }
        }
        lookedFrom = i + 1;
        lineBefore->append(entry.comment.text);
        entry.comment.clear();
    }
    // Nearly every declaration read comes without a comment, onto a property made without one.
    for (ReadEntry& entry : read) {
        if (entry.dropped)
            continue;
        if (!entry.comment.empty() || !entry.property->getComment().empty())
            entry.property->setComment(std::move(entry.comment.text));
        properties_.push_back(std::move(entry.property));
    }
    if (!opening.empty() || !openingText_.empty())
        openingText_.set(std::move(opening.text));
    // The room of an uncommonly long block is given back rather than kept for the whole run.
    constexpr std::size_t keptRoom = 256;
    if (read.capacity() <= keptRoom) {
        read.clear();
        spareList.swap(read);
    }
}

namespace {

// One line of a printed block: where its text stands in the text being printed, and its comment.
struct PrintedLine {
    std::size_t textStart;
    std::size_t textEnd;
    const std::string* comment;
    bool repeated;
};

// The duplicate check compares a line's text and comment as one key, the text, a NUL and the
// comment; these compare and sample such keys without joining them.
struct JoinedKey {
    std::string_view text;
    std::string_view comment;

    std::size_t size() const { return text.size() + 1 + comment.size(); }

    // As strcmp orders the joined texts.
    int compare(const JoinedKey& other) const
    {
        const std::array<std::string_view, 3> left{text, std::string_view("\0", 1), comment};
        const std::array<std::string_view, 3> right{other.text, std::string_view("\0", 1), other.comment};
        std::size_t l = 0;
        std::size_t r = 0;
        std::string_view restLeft = left[0];
        std::string_view restRight = right[0];
        for (;;) {
            while (restLeft.empty() && l + 1 < left.size())
                restLeft = left[++l];
            while (restRight.empty() && r + 1 < right.size())
                restRight = right[++r];
            if (restLeft.empty() || restRight.empty())
                return static_cast<int>(!restLeft.empty()) - static_cast<int>(!restRight.empty());
            const std::size_t n = std::min(restLeft.size(), restRight.size());
            if (const int order = restLeft.substr(0, n).compare(restRight.substr(0, n)); order != 0)
                return order;
            restLeft.remove_prefix(n);
            restRight.remove_prefix(n);
        }
    }

    // Eight bytes of the key from `at` (fewer at its end), read straight from the text where they
    // lie in it, as nearly all do.
    std::uint64_t eightBytes(std::size_t at) const
    {
        std::array<char, 8> bytes{};
        if (at + bytes.size() <= text.size()) {
            std::memcpy(bytes.data(), text.data() + at, bytes.size());
        } else {
            for (std::size_t i = 0; i < bytes.size() && at + i < size(); ++i) {
                const std::size_t p = at + i;
                bytes[i] = p < text.size() ? text[p] : p == text.size() ? '\0' : comment[p - text.size() - 1];
            }
        }
        std::uint64_t value = 0;
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    // Equal keys have equal fingerprints, and keys that differ anywhere nearly never do: every
    // byte counts, eight at a time, so that a block of lines of one length that differ only at
    // their start (numbered custom properties) is not one long chain of equal fingerprints.
    std::uint64_t fingerprint() const
    {
        const std::size_t n = size();
        std::uint64_t mixed = n;
        for (std::size_t at = 0; at < n; at += 8)
            mixed = (mixed ^ eightBytes(at)) * 0x9e3779b97f4a7c15ULL;
        mixed ^= mixed >> 33;
        mixed *= 0xff51afd7ed558ccdULL;
        return mixed ^ (mixed >> 33);
    }
};

// Marks each line that a later line with the same text and comment repeats; false when none is.
bool markRepeatedLines(std::string_view printed, std::vector<PrintedLine>& lines)
{
    const auto key = [&](const PrintedLine& line) {
        return JoinedKey{printed.substr(line.textStart, line.textEnd - line.textStart), *line.comment};
    };
    const auto same = [](const JoinedKey& a, const JoinedKey& b) {
        if (a.text.size() == b.text.size())
            return a.text == b.text && a.comment == b.comment;
        return a.size() == b.size() && a.compare(b) == 0;
    };
    bool any = false;
    // Most blocks hold a few declarations: comparing each with those after it is quickest, and
    // only keys of one length can be equal.
    constexpr std::size_t fewLines = 8;
    if (lines.size() <= fewLines) {
        // Only keys of one length can be equal: their lengths are compared first, as numbers.
        const auto keySize = [](const PrintedLine& line) {
            return line.textEnd - line.textStart + 1 + line.comment->size();
        };
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            for (std::size_t j = i + 1; j < lines.size() && !lines[i].repeated; ++j)
                if (keySize(lines[i]) == keySize(lines[j]) && same(key(lines[i]), key(lines[j])))
                    lines[i].repeated = any = true;
        return any;
    }
    // A long block (a theme's hundreds of custom properties) goes through a table of the lines
    // after each, by fingerprint, from the last line on.
    thread_local std::vector<std::uint64_t> fingerprints;
    thread_local std::vector<std::uint32_t> slots; // a line's index + 1; 0 for none
    std::size_t capacity = 16;
    while (capacity < 2 * lines.size())
        capacity *= 2;
    slots.assign(capacity, 0);
    fingerprints.resize(lines.size());
    for (std::size_t i = lines.size(); i-- > 0;) {
        const JoinedKey line = key(lines[i]);
        const std::uint64_t fingerprint = line.fingerprint();
        fingerprints[i] = fingerprint;
        std::size_t slot = fingerprint & (capacity - 1);
        for (; slots[slot] != 0; slot = (slot + 1) & (capacity - 1)) {
            const std::size_t later = slots[slot] - 1;
            if (fingerprints[later] == fingerprint && same(line, key(lines[later]))) {
                lines[i].repeated = any = true;
                break;
            }
        }
        if (!lines[i].repeated)
            slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
    return any;
}

// Whether the end of `printed` from `from` on holds a quote. Asked of nearly every line saved, a
// few words long: sixteen bytes are looked at at once, the last sixteen reaching back over what
// was printed before the line rather than past the text's end.
bool holdsQuote(std::string_view printed, std::size_t from)
{
#if defined(__SSE2__)
    constexpr std::size_t width = sizeof(__m128i);
    const __m128i doubleQuotes = _mm_set1_epi8('"');
    const __m128i singleQuotes = _mm_set1_epi8('\'');
    const auto quotesIn = [&](const char* bytes) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, doubleQuotes), _mm_cmpeq_epi8(chunk, singleQuotes))));
    };
    std::size_t i = from;
    for (; i + width <= printed.size(); i += width)
        if (quotesIn(printed.data() + i) != 0)
            return true;
    const std::size_t rest = printed.size() - i;
    if (rest == 0)
        return false;
    if (printed.size() >= width)
        return (quotesIn(printed.data() + printed.size() - width) >> (width - rest)) != 0;
    return printed.find_first_of("\"'", i) != npos;
#else
    const std::string_view text = printed.substr(from);
    return std::memchr(text.data(), '"', text.size()) != nullptr ||
           std::memchr(text.data(), '\'', text.size()) != nullptr;
#endif
}

// Whether a line printed from `textStart` on may need a line end after it
// (syntax::needsLineEndAfter()): only a quote or a backslash at its end can make it so, and most
// lines hold neither, which is far more cheaply told than the scanner's look at the line.
bool mayNeedLineEndAfter(std::string_view printed, std::size_t textStart)
{
    return printed.size() > textStart && (printed.back() == '\\' || holdsQuote(printed, textStart));
}

// A text that its line end cut off inside a string keeps that line end: without it, the string
// would take in the "}" and the rules after it. So does a text that ends with a backslash
// escaping nothing, which would escape the ";" or "}" printed next. Gives whether it printed one.
bool appendLineText(std::string& out, std::string_view text)
{
    out += text;
    if (!syntax::needsLineEndAfter(text))
        return false;
    out += foundation::getReturnCharacter();
    return true;
}

// Ends the line of the text that appendLineText() printed last, unless `ended` says it printed a
// line end after it or the text ends with a CR LF of its own. A line end of the text's own counts
// only so, whatever line end is printed: the text printed in LF or CR is then the text printed in
// CR LF with its line ends turned into that one.
void endLine(std::string& out, bool ended)
{
    if (!ended && !out.ends_with("\r\n"))
        out += foundation::getReturnCharacter();
}

// What goes between a printed line and the next: a line with a comment has ended its own line.
void appendLineSeparator(std::string& out, const std::string& comment, bool ended)
{
    // Put between nearly every two lines saved: one append.
    if (comment.empty())
        out += foundation::getPropertySeperator();
    else
        endLine(out, ended);
}

// Finishes a line whose text was printed from `textStart` on: the line end that text needs, and
// its comment. Gives whether a line end was printed after the comment.
bool finishLine(std::string& out, std::size_t textStart, const std::string& comment)
{
    if (out.size() == textStart)
        return appendLineText(out, comment);
    if (mayNeedLineEndAfter(out, textStart) && syntax::needsLineEndAfter(std::string_view(out).substr(textStart)))
        out += foundation::getReturnCharacter();
    if (comment.empty())
        return false;
    out += "; ";
    return appendLineText(out, comment);
}

} // namespace

std::string CssDeclaration::getValue() const
{
    std::string out;
    appendValue(out);
    return out;
}

void CssDeclaration::appendValue(std::string& out) const
{
    // Each property prints where it stands in `out`; the separator before it goes again when it
    // prints nothing and has no comment, which leaves no line.
    thread_local std::vector<PrintedLine> lines;
    lines.clear();
    out += '{';
    // Whether a line end was printed after the text printed last, the opening text or a comment.
    bool ended = false;
    if (!openingText_.empty())
        ended = appendLineText(out, openingText_.get());
    for (const auto& property : properties_) {
        const std::size_t lineStart = out.size();
        if (!lines.empty())
            appendLineSeparator(out, *lines.back().comment, ended);
        else if (!openingText_.empty())
            endLine(out, ended);
        const std::size_t textStart = out.size();
        property->appendValue(out);
        const std::string& comment = property->getComment();
        if (out.size() == textStart && comment.empty()) {
            out.resize(lineStart);
            continue;
        }
        lines.push_back({textStart, out.size(), &comment, false});
        ended = finishLine(out, textStart, comment);
    }
    // A declaration given twice says nothing the second one does not: the last one prints. A line
    // and what follows it up to the next line's text (its line ends, its comment, the separator)
    // depend on that line alone, so a repeated line, never the last, goes with all of that.
    if (markRepeatedLines(out, lines)) {
        std::size_t to = lines.front().textStart;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::size_t from = lines[i].textStart;
            const std::size_t end = i + 1 < lines.size() ? lines[i + 1].textStart : out.size();
            if (lines[i].repeated)
                continue;
            if (to != from)
                std::copy(out.begin() + static_cast<std::ptrdiff_t>(from),
                          out.begin() + static_cast<std::ptrdiff_t>(end),
                          out.begin() + static_cast<std::ptrdiff_t>(to));
            to += end - from;
        }
        out.resize(to);
    }
    out += '}';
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
        if (found == properties_.begin()) {
            std::string opening = openingText_.get();
            appendText(opening, comment);
            openingText_.set(std::move(opening));
        } else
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
