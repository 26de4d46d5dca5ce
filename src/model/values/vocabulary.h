#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The fixed vocabulary of the editor: the CSS keyword lists, length units, media types, language
// codes, the HTML element sets of the selector editor, the colours shown for colour keywords and
// the font lists. Every getter returns the one list itself, the same contents in the same order
// for the whole run.
namespace vellicor::values {

// Three 16-bit channels, each 0 to 65535.
struct RgbColor {
    std::uint16_t red = 0, green = 0, blue = 0;
    bool operator==(const RgbColor&) const = default;
};

struct KeywordColor {
    std::string keyword;
    RgbColor color;
};

using KeywordList = std::vector<std::string>;

const KeywordList& getBackgroundAttachmentKeywords();
const KeywordList& getBackgroundPositionKeywords();
const KeywordList& getBackgroundRepeatKeywords();
// "transparent", the 16 colour names, then the 27 system colours.
const KeywordList& getColorKeywords();
const KeywordList& getContentKeywords();
const KeywordList& getFontSizeKeywords();
const KeywordList& getFontStyleKeywords();
const KeywordList& getFontVariantKeywords();
const KeywordList& getFontWeightKeywords();
const KeywordList& getGenericFontFamilies();
const KeywordList& getLengthUnits();
const KeywordList& getMediaTypes();
const KeywordList& getSystemFonts();
// Each entry a two-letter code, a blank and the language's name in parentheses: "fr (French)".
const KeywordList& getLanguageCodes();
const KeywordList& getMacFonts();
const KeywordList& getWindowsFonts();
const KeywordList& getWebFonts();
// The colour shown for "transparent" and each of the 16 colour names; the system colours have none.
const std::vector<KeywordColor>& getKeywordColorPairs();

// The selector editor's element sets: entries "TAG (Description)" ("TABLE" alone), ascending.
const KeywordList& getHtml32Set();
const KeywordList& getHtml40Set();
const KeywordList& getHtmlFormSet();
const KeywordList& getHtmlSimpleSet();
const KeywordList& getHtmlTableSet();
const KeywordList& getHtmlTextSet();

// The Macintosh, generic, Windows and web font lists as one new list, ascending byte by byte,
// each name once. The fonts installed on the machine are not asked for.
KeywordList getAllCurrentFonts();
// "zh" -> "Chinese"; a code no entry has comes back unchanged.
std::string languageCodeToLanguage(std::string_view code);
// "German" -> "de"; a name no entry has comes back unchanged.
std::string languageToLanguageCode(std::string_view language);
// The named lists of font names in the form of resources/core/font_lists.txt: "== name" starts a
// list, each further line is one name; blank lines and "#" lines are passed over. Throws
// std::invalid_argument for a name before any list or one holding a quote, comma, semicolon, tab or
// carriage return.
std::map<std::string, KeywordList, std::less<>> readFontLists(std::string_view data);
// A name holding white space gets a double quote at each end that lacks one (an escaped double
// quote at the end is part of the name).
std::string quoteFontNameString(std::string_view name);

} // namespace vellicor::values
