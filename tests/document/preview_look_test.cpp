/*
 * Each test feeds the text of a declaration block through lookOf and compares the resulting
 * PreviewLook with an expected one. The look starts from a fixed reset state of 12 points, weight
 * 400 and black text, and declarations that can be read change it in order, subject to
 * "!important". The tests go from single properties to unreadable values, precedence and
 * shorthands, and end with the splitting of font family lists. No state is shared between them, so
 * each look is built from nothing.
 */
#include "document/preview_look.h"

#include <gtest/gtest.h>

#include "model/statements/css_declaration.h"

using namespace vellicor;
using document::FontFamilyName;
using document::GenericFamily;
using document::PreviewLook;
using document::TextAlignment;

namespace {

// Runs the block through the declaration parser first, so the tests cover parsing and preview
// together. Only readFontFamilies is also called directly.
PreviewLook lookOf(std::string_view block)
{
    return document::previewLook(statements::CssDeclaration(block).getProperties());
}

constexpr values::RgbColor kBlack{0, 0, 0};
// A colour channel runs from 0 to 65535, not to 255, so full red is 65535.
constexpr values::RgbColor kRed{65535, 0, 0};
constexpr values::RgbColor kReset{64255, 64255, 64255};

TEST(PreviewLook, NoDeclarationsGiveTheResetLookWithTheBlockSample)
{
    const PreviewLook look = lookOf("");
    // The whole look is compared, so a field changed by an empty block fails here even if no line
    // below names it.
    EXPECT_EQ(look, document::resetPreviewLook());
    EXPECT_TRUE(look.text.starts_with("Note that this simply previews the basic text style properties")) << look.text;
    EXPECT_NE(look.text.find("\r\n\r\nTo see how this style sheet actually affects a page in  a browser"),
              std::string::npos);
    EXPECT_TRUE(look.families.empty());
    EXPECT_EQ(look.pointSize, 12);
    // A point is 1/72 inch and a CSS pixel 1/96 inch, so 12 points are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(look.pixelSize(), 16);
    EXPECT_EQ(look.weight, 400);
    EXPECT_EQ(look.color, kBlack);
    EXPECT_EQ(look.background, kReset);
    EXPECT_EQ(document::getListPreviewString(), document::getBlockPreviewString());
}

TEST(PreviewLook, SizesAreWorkedOutFromTheTwelvePointBase)
{
    struct Case {
        const char* value;
        double points;
    };
    // Absolute units go through the inch: 20px is 20 * 72 / 96 = 15 points, and 2.54cm is one
    // inch, 72 points. Relative ones multiply the base: 2em is 24, and 0.5ex is 3 because an ex
    // counts as half an em. Keywords move in steps of 1.2, so large is 12 * 1.2 = 14.4 and small
    // is 12 / 1.2 = 10. A number without a unit is a size only when it is 0.
    const Case cases[] = {
        {"14pt", 14},
        {"2em", 24},
        {"150%", 18},
        {"20px", 15},
        {"1in", 72},
        {"0.5ex", 3},
        {"1pc", 12},
        {"2.54cm", 72},
        {"+1.5EM", 18},
        {"0", 0},
        {"medium", 12},
        {"large", 14.4},
        {"small", 10},
        {"xx-small", 12 / 1.2 / 1.2 / 1.2},
        {"larger", 14.4},
        {"smaller", 10},
        {"inherit", 12},
        // What is no size leaves the base.
        {"-2em", 12},
        {"big", 12},
        {"12", 12},
        {"em", 12},
        {"calc(2em)", 12},
    };
    // The tolerance is needed because unit conversions and the divisions by 1.2 need not come out
    // exact in floating point.
    for (const Case& c : cases)
        EXPECT_NEAR(lookOf(std::string("font-size: ") + c.value).pointSize, c.points, 1e-9) << c.value;
}

TEST(PreviewLook, EachTextStyleIsReadAsABrowserReadsIt)
{
    EXPECT_EQ(lookOf("color: red").color, kRed);
    // Each digit of the short form is doubled, so F stands for FF, the full channel of 65535.
    EXPECT_EQ(lookOf("color: #00F").color, (values::RgbColor{0, 0, 65535}));
    EXPECT_EQ(lookOf("color: rgb(0%, 100%, 0%)").color, (values::RgbColor{0, 65535, 0}));
    EXPECT_EQ(lookOf("color: RED").color, kRed);
    EXPECT_EQ(lookOf("background-color: yellow").background, (values::RgbColor{65535, 65535, 0}));
    // A transparent background lets the preview's own background show, so the result is the reset
    // colour.
    EXPECT_EQ(lookOf("background-color: transparent").background, kReset);

    EXPECT_EQ(lookOf("font-weight: bold").weight, 700);
    // The relative weights are worked out from the base of 400: bolder gives 700 and lighter gives
    // 100.
    EXPECT_EQ(lookOf("font-weight: bolder").weight, 700);
    EXPECT_EQ(lookOf("font-weight: lighter").weight, 100);
    EXPECT_EQ(lookOf("font-weight: 600").weight, 600);
    EXPECT_EQ(lookOf("font-weight: 500").weight, 500);
    // Only whole hundreds are read as weights; 550 is dropped and the base of 400 stays.
    EXPECT_EQ(lookOf("font-weight: 550").weight, 400);

    EXPECT_TRUE(lookOf("font-style: italic").italic);
    EXPECT_TRUE(lookOf("font-style: oblique").italic);
    EXPECT_FALSE(lookOf("font-style: inherit").italic);

    // The keyword is found wherever it stands in the list, here after another decoration.
    EXPECT_TRUE(lookOf("text-decoration: overline underline").underline);
    EXPECT_FALSE(lookOf("text-decoration: line-through").underline);

    EXPECT_EQ(lookOf("text-align: center").alignment, TextAlignment::center);
    EXPECT_EQ(lookOf("text-align: justify").alignment, TextAlignment::justify);
    EXPECT_EQ(lookOf("text-align: right").alignment, TextAlignment::right);

    // The transformation is applied to the sample text itself, so the look carries the changed
    // words.
    EXPECT_TRUE(lookOf("text-transform: uppercase").text.starts_with("NOTE THAT THIS SIMPLY"));
    EXPECT_TRUE(lookOf("text-transform: lowercase").text.starts_with("note that this simply"));
    EXPECT_TRUE(lookOf("text-transform: capitalize").text.starts_with("Note That This Simply Previews"));

    const PreviewLook smallCaps = lookOf("font-variant: small-caps");
    EXPECT_TRUE(smallCaps.smallCaps);
    EXPECT_EQ(smallCaps.pointSize, 12) << "small capitals are the font's, not a smaller font";
    EXPECT_EQ(lookOf("display: list-item").text, document::getListPreviewString());
}

TEST(PreviewLook, ValuesThatDoNotReadKeepWhatCameBefore)
{
    // Each pair: a rule that sets a look, then the same with a later declaration the preview
    // cannot read, which must change nothing.
    const char* const cases[][2] = {
        {"color: red", "color: red; color: rgb(1, 2)"},
        {"color: red", "color: red; color: inherit2"},
        {"font-size: 2em", "font-size: 2em; font-size: huge"},
        {"text-align: center", "text-align: center; text-align: middle"},
        {"font-weight: bold", "font-weight: bold; font-weight: heavy"},
        {"text-decoration: underline", "text-decoration: underline; text-decoration: wavy"},
        {"font-family: serif", "font-family: serif; font-family: ,"},
    };
    // Whole looks are compared, so an unreadable declaration may not disturb a field of another
    // property either.
    for (const auto& [set, unread] : cases)
        EXPECT_EQ(lookOf(unread), lookOf(set)) << unread;
    // A system colour has no colour of its own, and text has no transparent colour.
    EXPECT_EQ(lookOf("color: ButtonFace"), document::resetPreviewLook());
    EXPECT_EQ(lookOf("color: transparent"), document::resetPreviewLook());
    // "inherit" is the base's value, not the previous declaration's.
    EXPECT_EQ(lookOf("color: red; color: inherit").color, kBlack);
}

TEST(PreviewLook, TheLaterDeclarationWinsUnlessOnlyTheEarlierIsImportant)
{
    EXPECT_EQ(lookOf("color: red !important; color: blue").color, kRed);
    // The mark counts in capitals and with a space after the "!". The earlier 2em therefore
    // stands, 2 * 12 = 24, where the later 1em would give 12.
    EXPECT_EQ(lookOf("font-size: 2em ! IMPORTANT; font-size: 1em").pointSize, 24);
    EXPECT_EQ(lookOf("color: blue; color: red !important").color, kRed);
    // Small capitals stay small capitals of the lower-cased text, as a browser shows them.
    const PreviewLook both = lookOf("font-variant: small-caps; text-transform: lowercase");
    EXPECT_TRUE(both.smallCaps);
    EXPECT_TRUE(both.text.starts_with("note that"));
    // "none" is a value that reads, so it clears the underline, unlike the unknown "wavy" above.
    EXPECT_FALSE(lookOf("text-decoration: underline; text-decoration: none").underline);
}

TEST(PreviewLook, TheFontAndBackgroundShorthandsSetEachOfTheirParts)
{
    // The shorthand follows the single weight and replaces 300 with bold, 700. Its 24px become 24
    // * 72 / 96 = 18 points, and the line height after the slash must not be taken into the size.
    const PreviewLook font = lookOf("font-weight: 300; font: italic bold 24px/1.5 Arial, sans-serif");
    EXPECT_EQ(font.weight, 700);
    EXPECT_TRUE(font.italic);
    EXPECT_EQ(font.pointSize, 18);
    EXPECT_EQ(font.families,
              (std::vector<FontFamilyName>{{"Arial", GenericFamily::none}, {"sans-serif", GenericFamily::sansSerif}}));
    // What the shorthand leaves out is reset; a later single property wins over it.
    EXPECT_EQ(lookOf("font-weight: bold; font: 12px serif").weight, 400);
    EXPECT_EQ(lookOf("font: 12px serif; font-weight: bold").weight, 700);
    // Importance also holds against a shorthand: the reset to 400 that it implies does not touch
    // the important weight.
    EXPECT_EQ(lookOf("font-weight: bold !important; font: 12px serif").weight, 700);
    EXPECT_EQ(lookOf("background: url(x.png) no-repeat red").background, kRed);
    // A background shorthand without a colour resets the colour, so the earlier red is lost.
    EXPECT_EQ(lookOf("background-color: red; background: url(x.png)").background, kReset);
}

TEST(PreviewLook, FontFamiliesAreSplitAtCommasOutsideQuotes)
{
    using G = GenericFamily;
    struct Case {
        const char* value;
        std::vector<FontFamilyName> families;
    };
    // A generic name is recognised in either case and stored in lower case, but only without
    // quotes: 'serif' in quotes is a font that happens to have that name. Runs of spaces inside an
    // unquoted name become one. A list with an empty entry, such as "Arial,", is refused whole and
    // gives no families, not just the readable part.
    const std::vector<Case> cases{
        {"NoSuchFont, serif", {{"NoSuchFont", G::none}, {"serif", G::serif}}},
        {"Arial,serif", {{"Arial", G::none}, {"serif", G::serif}}},
        {"Serif", {{"serif", G::serif}}},
        {"'Times New Roman'", {{"Times New Roman", G::none}}},
        {"\"Times, Roman\" , Sans-Serif", {{"Times, Roman", G::none}, {"sans-serif", G::sansSerif}}},
        {"'serif'", {{"serif", G::none}}},
        {"Gill   Sans, monospace", {{"Gill Sans", G::none}, {"monospace", G::monospace}}},
        {"inherit", {}},
        {"Arial,", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(document::readFontFamilies(c.value), c.families) << c.value;
    // The same reading is checked once through a whole declaration, where the order of the
    // families must be kept.
    EXPECT_EQ(lookOf("font-family: cursive, fantasy").families,
              (std::vector<FontFamilyName>{{"cursive", G::cursive}, {"fantasy", G::fantasy}}));
}

} // namespace
