#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a rule's declaration block says, read independently of the program: the declarations as
// written, their values as words that compare however they are spelled (case, blanks, quotes,
// "#fff" and "white", "0" and "0px", "!important"), the parts a shorthand names, and the value a
// browser applies for a longhand (!important first, then the later declaration). The walk over
// real style sheets judges what the property pages show and write against it.
namespace vellicor::test::walk {

struct Declaration {
    std::string text{}; // as the block holds it, without the blanks around it
    std::string name{}; // in lower case
    std::string value{}; // without "!important" and the blanks around it
    bool important = false;
};

// The declarations of a block "{a: b; c: d}" (the braces may be left out), in order; a piece
// without a colon is kept with an empty name.
std::vector<Declaration> declarationsOf(std::string_view block);

using Words = std::vector<std::string>;

// A value as words in one spelling: lower case, a string without its quotes, a url() without
// quotes or blanks, a colour as "#rrggbb", a number without "+" and needless zeros, every zero
// length as "0"; "," and "/" are words of their own, and "!important" is no word.
Words wordsOf(std::string_view value);
// Whether `part` stands in `whole` as consecutive words.
bool holds(const Words& whole, const Words& part);
std::string joined(const Words& words);

// The shorthands (margin, padding, border and its parts, background, font, list-style, outline).
bool isShorthand(std::string_view name);
// The longhands a shorthand sets, each once.
const std::vector<std::string>& longhandsOf(std::string_view shorthand);
// The property, the shorthands that set it, and for a shorthand also what it sets and the other
// shorthands of that: every declaration that may decide what a control of the property shows.
std::vector<std::string> relatedNames(std::string_view name);

// What a shorthand names for each longhand it sets: a part it leaves out is set to its initial
// value and named nowhere. Nothing when the oracle cannot read the value (a var(), several
// background layers, words in no known place). A system font ("font: menu") names "font".
std::optional<std::map<std::string, Words>> partsOf(std::string_view shorthand, const Words& value);

// The initial value of a longhand that shorthands reset, as words; empty when unknown.
Words initialValueOf(std::string_view longhand);

// What a browser applies for a property from one rule.
struct Applied {
    const Declaration* from = nullptr;
    enum class Kind {
        named, // the declaration names it: `words`
        reset, // a shorthand leaves it out and so resets it to its initial value
        unread, // a shorthand the oracle cannot read
    } kind = Kind::named;
    Words words{};
};
std::optional<Applied> appliedValue(const std::vector<Declaration>& declarations, std::string_view property);

} // namespace vellicor::test::walk
