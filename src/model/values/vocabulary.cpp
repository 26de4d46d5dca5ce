/*
 * Holds the editor's constant word lists and answers the lookups built on them. A getter's list is
 * a static made on first use and handed out by reference, so callers may keep that reference for
 * the run. The HTML sets are filtered by tag from one master list of entries, and the font lists
 * are parsed once from text built into the program and picked out by their headings. The language
 * conversions read the entries of the code list as text, so the form of those entries is part of
 * how they work. getAllCurrentFonts differs in that it builds a new list at each call.
 */
#include "model/values/vocabulary.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/syntax/character_classes.h"

// Declared outside the namespace so that the names refer to global symbols. The size is a symbol
// of its own, so the bytes need no terminating zero.
extern const unsigned char vellicor_resource_font_lists_txt[];
extern const std::size_t vellicor_resource_font_lists_txt_size;

namespace vellicor::values {

namespace {

// The lists of resources/core/font_lists.txt, read once.
const KeywordList& fontList(std::string_view name)
{
    // Parsing happens on the first call for whichever list. If readFontLists throws, the static
    // stays uninitialised, the exception reaches the caller of the getter, and the next call
    // parses again. std::less<> lets find() take a string_view without building a std::string.
    static const std::map<std::string, KeywordList, std::less<>> lists = readFontLists(std::string_view(
        reinterpret_cast<const char*>(vellicor_resource_font_lists_txt), vellicor_resource_font_lists_txt_size));
    const auto found = lists.find(name);
    // The names asked for are constants of this file, so a miss means that the data and the code
    // disagree, not that a user typed something wrong; hence a logic_error.
    if (found == lists.end())
        throw std::logic_error("the font lists have no list \"" + std::string(name) + "\"");
    // The map is const and lives until the program ends, so the reference stays valid after the
    // return.
    return found->second;
}

} // namespace

const KeywordList& getBackgroundAttachmentKeywords()
{
    static const KeywordList list{"scroll", "fixed"};
    return list;
}

const KeywordList& getBackgroundPositionKeywords()
{
    // "center" stands here twice on purpose of position: entries 0 to 2 are the vertical words and
    // 3 to 5 the horizontal ones. The list is therefore no set, and a search from the front finds
    // the "center" at 1, not the one at 4.
    static const KeywordList list{"top", "center", "bottom", "left", "center", "right"};
    return list;
}

const KeywordList& getBackgroundRepeatKeywords()
{
    static const KeywordList list{"repeat", "repeat-x", "repeat-y", "no-repeat"};
    return list;
}

const KeywordList& getColorKeywords()
{
    // The first 17 entries, "transparent" to "yellow", stand in the same order as those of
    // getKeywordColorPairs. A colour name added to one list needs its place in the other to keep
    // them in step.
    static const KeywordList list{"transparent",
                                  "aqua",
                                  "black",
                                  "blue",
                                  "fuchsia",
                                  "gray",
                                  "green",
                                  "lime",
                                  "maroon",
                                  "navy",
                                  "olive",
                                  "purple",
                                  "red",
                                  "silver",
                                  "teal",
                                  "white",
                                  "yellow",
                                  "activeborder",
                                  "activecaption",
                                  "appworkspace",
                                  "background",
                                  "buttonface",
                                  "buttonhighlight",
                                  "buttontext",
                                  "captiontext",
                                  "graytext",
                                  "highlight",
                                  "highlighttext",
                                  "inactiveborder",
                                  "inactivecaption",
                                  "inactivecaptiontext",
                                  "infobackground",
                                  "infotext",
                                  "menu",
                                  "menutext",
                                  "scrollbar",
                                  "threeddarkshadow",
                                  "threedface",
                                  "threedhighlight",
                                  "threedlightshadow",
                                  "threedshadow",
                                  "window",
                                  "windowframe",
                                  "windowtext"};
    return list;
}

const KeywordList& getContentKeywords()
{
    static const KeywordList list{"no-open-quote", "no-close-quote", "open-quote", "close-quote"};
    return list;
}

const KeywordList& getFontSizeKeywords()
{
    // Ordered from the smallest size to the largest, not alphabetically.
    static const KeywordList list{"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"};
    return list;
}

const KeywordList& getFontStyleKeywords()
{
    static const KeywordList list{"normal", "italic", "oblique"};
    return list;
}

const KeywordList& getFontVariantKeywords()
{
    static const KeywordList list{"normal", "small-caps"};
    return list;
}

const KeywordList& getFontWeightKeywords()
{
    // The numeric weights are kept as text like the words, so a comparison with an entry is one of
    // strings: "400" is not found by looking for "normal", though CSS gives both the same weight.
    static const KeywordList list{"normal", "bold", "bolder", "lighter", "100", "200", "300",
                                  "400",    "500",  "600",    "700",     "800", "900"};
    return list;
}

const KeywordList& getGenericFontFamilies()
{
    static const KeywordList list{"serif", "sans-serif", "cursive", "fantasy", "monospace"};
    return list;
}

const KeywordList& getLengthUnits()
{
    static const KeywordList list{"em", "ex", "px", "pc", "pt", "in", "cm", "mm"};
    return list;
}

const KeywordList& getMediaTypes()
{
    static const KeywordList list{"all",   "aural",      "braille", "embossed", "handheld",
                                  "print", "projection", "screen",  "tty",      "tv"};
    return list;
}

const KeywordList& getSystemFonts()
{
    static const KeywordList list{"caption", "icon", "menu", "messagebox", "smallcaption", "statusbar"};
    return list;
}

const KeywordList& getLanguageCodes()
{
    // languageCodeToLanguage and languageToLanguageCode take these entries apart: the first two
    // characters are the code, and the name is what stands between the parentheses. A new entry
    // must keep that form, with a code of exactly two characters.
    static const KeywordList list{"fr (French)",   "en (English)", "de (German)",  "it (Italian)",
                                  "nl (Dutch)",    "el (Greek)",   "es (Spanish)", "pt (Portuguese)",
                                  "ar (Arabic)",   "he (Hebrew)",  "ru (Russian)", "zh (Chinese)",
                                  "ja (Japanese)", "hi (Hindi)",   "ur (Urdu)",    "sa (Sanskrit)"};
    return list;
}

// The argument must equal the text after "== " in the font data, letter for letter. Renaming a
// heading there without changing it here makes the getter throw.
const KeywordList& getMacFonts() { return fontList("Macintosh Fonts"); }

const KeywordList& getWindowsFonts() { return fontList("Windows Fonts"); }

const KeywordList& getWebFonts() { return fontList("Web Fonts"); }

// The factor 257 repeats the 8-bit value in both bytes of the channel, so the full range is
// reached: 255 becomes 65535 and 128 becomes 32896. Plain multiplication by 256 would leave white
// at 65280.
const std::vector<KeywordColor>& getKeywordColorPairs()
{
    // The colours CSS gives the keywords (each 8-bit channel times 257); "transparent" has no colour
    // of its own and shows as a light grey.
    static const std::vector<KeywordColor> list{
        {"transparent", {56797, 56797, 56797}},
        {"aqua", {0, 65535, 65535}},
        {"black", {0, 0, 0}},
        {"blue", {0, 0, 65535}},
        {"fuchsia", {65535, 0, 65535}},
        {"gray", {32896, 32896, 32896}},
        {"green", {0, 32896, 0}},
        {"lime", {0, 65535, 0}},
        {"maroon", {32896, 0, 0}},
        {"navy", {0, 0, 32896}},
        {"olive", {32896, 32896, 0}},
        {"purple", {32896, 0, 32896}},
        {"red", {65535, 0, 0}},
        {"silver", {49344, 49344, 49344}},
        {"teal", {0, 32896, 32896}},
        {"white", {65535, 65535, 65535}},
        {"yellow", {65535, 65535, 0}},
    };
    return list;
}

namespace {

// Every element entry of the selector editor, ascending.
const KeywordList& htmlElementEntries()
{
    // The single source of the element sets, which copy their entries from here in this order. An
    // entry must be inserted at its sorted place, or the sets stop being ascending. Its tag must
    // be followed by a blank, or stand alone.
    static const KeywordList list{"A (Anchor)",
                                  "ABBR (Abbreviated Form)",
                                  "ADDRESS (Information on Author)",
                                  "AREA (Client-side Image Map Area)",
                                  "B (Bold Text Style)",
                                  "BASEFONT (Base Font Size)",
                                  "BIG (Large Text Style)",
                                  "BLOCKQUOTE (Long Quotation)",
                                  "BODY (Document Body)",
                                  "BR (Forced Line Break)",
                                  "BUTTON (Push Button)",
                                  "CAPTION (Table Caption)",
                                  "CENTER (Shorthand for DIV align=center)",
                                  "CITE (Citation)",
                                  "CODE (Computer Code Fragment)",
                                  "COL (Table Column)",
                                  "COLGROUP (Table Column Group)",
                                  "DD (Definition Description)",
                                  "DEL (Deleted Text)",
                                  "DFN (Instance Definition)",
                                  "DIR (Directory List)",
                                  "DIV (Generic Language/Style Container)",
                                  "DL (Definition List)",
                                  "DT (Definition Term)",
                                  "EM (Emphasis)",
                                  "FIELDSET (Form Control Group)",
                                  "FONT (Local Change to Font)",
                                  "FORM (Interactive Form)",
                                  "FRAME (Subwindow)",
                                  "FRAMESET (Window Subdivision)",
                                  "H1 (Heading)",
                                  "H2 (Heading)",
                                  "H3 (Heading)",
                                  "H4 (Heading)",
                                  "H5 (Heading)",
                                  "H6 (Heading)",
                                  "HR (Horizontal Rule)",
                                  "HTML (Document Root Element)",
                                  "I (Italic Text Style)",
                                  "IFRAME (Inline Subwindow)",
                                  "IMG (Embedded Image)",
                                  "INPUT (Form Control)",
                                  "INS (Inserted Text)",
                                  "ISINDEX (Single Line Prompt)",
                                  "KBD (Text to be Entered by the User)",
                                  "LABEL (Form Field Label Text)",
                                  "LEGEND (Fieldset Legend)",
                                  "LI (List Item)",
                                  "MAP (Client-side Image Map)",
                                  "MENU (Menu List)",
                                  "NOFRAMES (Alternate Content Container for Non Frame-based Rendering)",
                                  "NOSCRIPT (Alternate Content Container for Non Script-based Rendering)",
                                  "OBJECT (Generic Embedded Object)",
                                  "OL (Ordered List)",
                                  "OPTGROUP (Option Group)",
                                  "OPTION (Selectable Choice)",
                                  "P (Paragraph)",
                                  "PARAM (Named Property Value)",
                                  "PRE (Preformatted Text)",
                                  "Q (Short Inline Quotation)",
                                  "S (Strike-through Text Style)",
                                  "SAMP (Sample Program Output, Scripts, etc.)",
                                  "SCRIPT (Script Statements)",
                                  "SELECT (Option Selector)",
                                  "SMALL (Small Text Style)",
                                  "SPAN (Generic Language/style Container)",
                                  "STRIKE (Strike-through Text)",
                                  "STRONG (Strong Emphasis)",
                                  "STYLE (Style Info)",
                                  "SUB (Subscript)",
                                  "SUP (Superscript)",
                                  "TABLE",
                                  "TBODY (Table Body)",
                                  "TD (Table Data Cell)",
                                  "TEXTAREA (Multi-line Text Field)",
                                  "TFOOT (Table Footer)",
                                  "TH (Table Header Cell)",
                                  "THEAD (Table Header)",
                                  "TITLE (Document Title)",
                                  "TR (Table Row)",
                                  "TT (Teletype or Monospaced Text Style)",
                                  "U (Underlined Text Style)",
                                  "UL (Unordered List)",
                                  "VAR (Instance of a Variable or Program Argument)"};
    return list;
}

// For "TABLE", which has no blank, find() gives npos and substr takes the whole entry. For "A
// (Anchor)" the result is "A". The view points into the entry and must not outlive it.
std::string_view tagOf(std::string_view entry) { return entry.substr(0, entry.find(' ')); }

// Compares whole tags with regard to case, so "H1" does not match "HR", and a tag written in lower
// case would match no entry.
bool listsTag(std::initializer_list<std::string_view> tags, std::string_view tag)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The entries whose tags are (or, with `except`, are not) among `tags`, in the entries' order.
KeywordList entriesFor(std::initializer_list<std::string_view> tags, bool except = false)
{
    KeywordList out;
    // The comparison with `except` turns the test round. With {"BASEFONT"} and true, BASEFONT
    // gives true != true and is left out, while BIG gives false != true and is kept. A tag in the
    // argument that no entry has is passed over without an error.
    for (const std::string& entry : htmlElementEntries())
        if (listsTag(tags, tagOf(entry)) != except)
            out.push_back(entry);
    return out;
}

} // namespace

const KeywordList& getHtml32Set()
{
    // Chosen by exclusion, so an element added to the master list shows up here unless its tag is
    // added to this one.
    static const KeywordList list = entriesFor({"AREA", "COL", "COLGROUP", "HTML", "ISINDEX", "LEGEND", "NOSCRIPT",
                                                "OBJECT", "OPTGROUP", "PARAM", "STYLE", "TITLE"},
                                               true);
    return list;
}

const KeywordList& getHtml40Set()
{
    // Also by exclusion: everything in the master list but BASEFONT.
    static const KeywordList list = entriesFor({"BASEFONT"}, true);
    return list;
}

const KeywordList& getHtmlFormSet()
{
    // Chosen by inclusion, as are the sets below: a new element in the master list stays out until
    // its tag is named here. The order in which the tags are written has no effect on the result.
    static const KeywordList list = entriesFor(
        {"BUTTON", "FORM", "INPUT", "ISINDEX", "KBD", "LABEL", "OPTGROUP", "OPTION", "SELECT", "TEXTAREA"});
    return list;
}

const KeywordList& getHtmlSimpleSet()
{
    static const KeywordList list = entriesFor(
        {"A",      "BLOCKQUOTE", "BODY",   "BR",   "BUTTON",   "CAPTION",  "CITE",   "CODE",  "DD",
         "DEL",    "DFN",        "DIV",    "DL",   "DT",       "EM",       "FORM",   "H1",    "H2",
         "H3",     "H4",         "H5",     "H6",   "HR",       "IMG",      "INPUT",  "INS",   "ISINDEX",
         "KBD",    "LABEL",      "LEGEND", "LI",   "NOFRAMES", "NOSCRIPT", "OBJECT", "OL",    "OPTGROUP",
         "OPTION", "P",          "Q",      "SAMP", "SELECT",   "SPAN",     "STRONG", "TABLE", "TBODY",
         "TD",     "TEXTAREA",   "TFOOT",  "TH",   "THEAD",    "TR",       "UL",     "VAR"});
    return list;
}

const KeywordList& getHtmlTableSet()
{
    static const KeywordList list = entriesFor(
        {"CAPTION", "COL", "COLGROUP", "TABLE", "TBODY", "TD", "TFOOT", "TH", "THEAD", "TR"});
    return list;
}

const KeywordList& getHtmlTextSet()
{
    static const KeywordList list = entriesFor({"A",   "BLOCKQUOTE", "BODY", "BR",   "CITE", "CODE",   "DD", "DEL",
                                                "DFN", "DIV",        "DL",   "DT",   "EM",   "H1",     "H2", "H3",
                                                "H4",  "H5",         "H6",   "HR",   "IMG",  "INS",    "LI", "OBJECT",
                                                "OL",  "P",          "Q",    "SAMP", "SPAN", "STRONG", "UL", "VAR"});
    return list;
}

KeywordList getAllCurrentFonts()
{
    KeywordList fonts;
    // Pointers avoid copying the lists before the insertion; they stay valid because the getters
    // return statics.
    for (const KeywordList* list : {&getMacFonts(), &getGenericFontFamilies(), &getWindowsFonts(), &getWebFonts()})
        fonts.insert(fonts.end(), list->begin(), list->end());
    // Sorting must come first, since std::unique drops only equal neighbours. The comparison is by
    // bytes, so capitals precede small letters ("Times" before "serif"), and two names that differ
    // in case both stay.
    std::sort(fonts.begin(), fonts.end());
    fonts.erase(std::unique(fonts.begin(), fonts.end()), fonts.end());
    return fonts;
}

namespace {

// The language name of an entry: the text between its first "(" after `from` and the next ")";
// "en" for an entry without them.
std::string_view languageOf(std::string_view entry, std::size_t from)
{
    // Traced for "fr (French)" from 0: "(" is at 3 and ")" at 10, so the result is the 6
    // characters from 4 on, "French". It is a view into the entry, which the callers copy or
    // compare while the entry still exists.
    const auto open = entry.find('(', from);
    if (open == std::string_view::npos)
        return "en";
    const auto close = entry.find(')', open + 1);
    if (close == std::string_view::npos)
        return "en";
    return entry.substr(open + 1, close - open - 1);
}

} // namespace

std::string languageCodeToLanguage(std::string_view code)
{
    // The whole of `code` must equal the two characters, with regard to case. "en-US" or "EN"
    // therefore match nothing and come back as they were given.
    for (std::string_view entry : getLanguageCodes())
        if (entry.substr(0, 2) == code)
            return std::string(languageOf(entry, 0));
    return std::string(code);
}

std::string languageToLanguageCode(std::string_view language)
{
    // The search for the parenthesis starts at 2, behind the code. The name must match exactly, so
    // "german" is not found. Since an unknown name is returned as it is, the result is not certain
    // to be a two-letter code.
    for (std::string_view entry : getLanguageCodes())
        if (languageOf(entry, 2) == language)
            return std::string(entry.substr(0, 2));
    return std::string(language);
}

std::string quoteFontNameString(std::string_view name)
{
    // An empty name holds no white space and returns here, so front() and back() below always have
    // a character to read.
    const bool holdsWhitespace = std::any_of(name.begin(), name.end(), [](char c) { return syntax::isWhitespace(c); });
    if (!holdsWhitespace)
        return std::string(name);
    std::string quoted(name);
    // After this step the text has at least two characters, the opening quote and the white space
    // that led here. The last character is therefore never the opening quote itself, and the test
    // for a closing quote cannot mistake one for the other.
    if (quoted.front() != '"')
        quoted.insert(quoted.begin(), '"');
    // A double quote after an odd run of backslashes is part of the name ('Foo Bar\"'), not its end.
    std::size_t backslashes = 0;
    // Counts backwards from the character before the last. A name ending in \" has one backslash,
    // so its quote is escaped and another is added; one ending in \\" has two, which escape each
    // other, so the quote already closes the name. The count matters only when the last character
    // is a double quote.
    for (std::size_t i = quoted.size() - 1; i > 0 && quoted[i - 1] == '\\'; --i)
        ++backslashes;
    if (quoted.back() != '"' || backslashes % 2 == 1)
        quoted.push_back('"');
    return quoted;
}

std::map<std::string, KeywordList, std::less<>> readFontLists(std::string_view data)
{
    std::map<std::string, KeywordList, std::less<>> lists;
    // Points at the list being filled, null until the first heading. Later headings may add to the
    // map without harming it, because a std::map does not move its elements.
    KeywordList* list = nullptr;
    const std::vector<std::string> lines = foundation::stringToList(data, "\n");
    // Counts from 1 for the error message, and blank or "#" lines raise the number as well.
    for (std::size_t lineNumber = 1; lineNumber <= lines.size(); ++lineNumber) {
        const std::string name = foundation::stripWhitespace(lines[lineNumber - 1]);
        if (name.empty() || name.starts_with('#'))
            continue;
        // The blank after the two signs is required: "==Web" is taken as a font name, not as a
        // heading. "== Web Fonts" gives the list name "Web Fonts".
        if (name.starts_with("== ")) {
            // operator[] makes the list at once, so a heading with no names below it still yields
            // an empty list. A heading that occurs again goes on filling the list it started
            // earlier.
            list = &lists[foundation::stripWhitespace(name.substr(3))];
            continue;
        }
        // A name outside a list, or one that a font name cannot be, is a fault of the data.
        if (!list || name.find_first_of("\"',;\r\t") != std::string::npos)
            throw std::invalid_argument("the font lists have a stray or unusable name on line " +
                                        std::to_string(lineNumber));
        // Names are kept in the order of the data, and repeated ones stay; only getAllCurrentFonts
        // removes duplicates.
        list->push_back(name);
    }
    return lists;
}

} // namespace vellicor::values
