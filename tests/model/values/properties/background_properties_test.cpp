/*
 * Checks the background properties along three paths: a declaration read from text, a new value
 * set on a property made by class name, and the shorthand expanded into its single properties. The
 * first two are tables handed to shared helpers that compare printed declarations. Expansion
 * either accounts for all five single properties or gives nothing, and the last two tests cover
 * these two outcomes. The single properties check their words, while the shorthand keeps its text
 * and has it sorted into parts on expansion.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/values/properties/property_cases.h"
#include "model/values/property_table.h"

using namespace vellicor::values;
using namespace vellicor::values::property_tests;

namespace {

TEST(BackgroundProperties, ReadsAndPrintsDeclarations)
{
    // Each row holds the declaration, the class it is read into and the text it prints. A value
    // that its own class cannot hold falls to the generic property and prints unchanged, so
    // "background-repeat: space" survives reading.
    const ReadCase cases[] = {
        {"background-image: url(a.png)", "CSS Background Image Property", "background-image: url(a.png)"},
        {"background-image: none", "CSS Background Image Property", "background-image: none"},
        {"background-image: linear-gradient(red, blue)", generic, "background-image: linear-gradient(red, blue)"},
        {"background-repeat: repeat-x", "CSS Background Repeat Property", "background-repeat: repeat-x"},
        {"background-repeat: space", generic, "background-repeat: space"},
        {"background-attachment: fixed", "CSS Background Attachment Property", "background-attachment: fixed"},
        {"background-attachment: local", generic, "background-attachment: local"},
        // A longhand read alone stays a longhand, its words in the order written.
        {"background-position: top left", "CSS Background Position Property", "background-position: top left"},
        {"background-position: 0 0", "CSS Background Position Property", "background-position: 0 0"},
        {"background-position: 10px 50%", "CSS Background Position Property", "background-position: 10px 50%"},
        {"background-position: top  left", "CSS Background Position Property", "background-position: top left"},
        {"background-position: center", "CSS Background Position Property", "background-position: center"},
        {"background-position: middle", generic, "background-position: middle"},
        {"background-position: inherit top", generic, "background-position: inherit top"},
        // Words the class admits one by one pass as written, in whatever number.
        {"background-position: right 10px top 5px", "CSS Background Position Property",
         "background-position: right 10px top 5px"},
        // The shorthand keeps its text as written, printed without a blank after the colon.
        {"background: url(a.png) no-repeat 10px 50% #fff", "CSS Background Property",
         "background:url(a.png) no-repeat 10px 50% #fff"},
        {"background: rgb(255, 0, 0)", "CSS Background Property", "background:rgb(255, 0, 0)"},
        {"background: none", "CSS Background Property", "background:none"},
    };
    expectReadsAndPrints(cases);
}

TEST(BackgroundProperties, NewValuesAndPositionWords)
{
    // Each row holds the class, what a new property prints, the value set and what is printed
    // then. The start and the fallback can differ: the attachment starts empty, but the refused
    // "local" leaves "scroll". Unlike reading, setting a refused value loses it.
    const SetCase cases[] = {
        {"CSS Background Image Property", "background-image: none", "url(a.png)", "background-image: url(a.png)"},
        {"CSS Background Repeat Property", "background-repeat: repeat", "space", "background-repeat: repeat"},
        {"CSS Background Attachment Property", "background-attachment: ", "local", "background-attachment: scroll"},
        {"CSS Background Position Property", "background-position: ", "10px 20%", "background-position: 10px 20%"},
        {"CSS Background Property", "background:none", "red  none", "background:red  none"},
    };
    expectSetsAndPrints(cases);

    // Each word of a position is checked on its own: a word it does not admit becomes empty.
    auto position = makeProperty("CSS Background Position Property");
    // The refused "middle" leaves an empty word in its place, so the three words stay three and
    // the printed text has two blanks between "centre" and "5em".
    position->setValue("centre middle 5em");
    EXPECT_EQ(position->getValue(), "background-position: centre  5em");
    EXPECT_TRUE(position->refusedSomething());
    EXPECT_EQ(position->getStringValue(), Value(std::vector<Value>{"centre", "", "5em"}));
}

// Gives the printed single declarations in the order of expansion, or no value when the shorthand
// stays whole.
std::optional<std::vector<std::string>> expandBackground(std::string_view value)
{
    return expandedDeclarations("CSS Background Property", value);
}

// The shorthand sets all five single properties: those its value names, in the order of its
// words (a position's words together), then the others at their initial values.
TEST(BackgroundProperties, ExpandsIntoEverySingleProperty)
{
    // "red" names the colour alone, so the colour comes first and the other four parts follow at
    // their initial values.
    EXPECT_EQ(expandBackground("red"),
              (std::vector<std::string>{"background-color: red", "background-image: none", "background-repeat: repeat",
                                        "background-attachment: scroll", "background-position: 0% 0%"}));
    // "none" is taken as an image, so the colour is not named and becomes "transparent".
    EXPECT_EQ(expandBackground("none"),
              (std::vector<std::string>{"background-image: none", "background-color: transparent",
                                        "background-repeat: repeat", "background-attachment: scroll",
                                        "background-position: 0% 0%"}));
    EXPECT_EQ(expandBackground("inherit"),
              (std::vector<std::string>{"background-color: inherit", "background-image: inherit",
                                        "background-repeat: inherit", "background-attachment: inherit",
                                        "background-position: inherit"}));

    struct Case {
        std::string_view value;
        std::vector<std::string> named;
    };
    // `named` lists just the parts the value spells out, in the order of its words. A function
    // counts as one word with its inner blanks and commas, so "rgb(255, 0, 0)" is a single colour
    // and its commas do not split it.
    const Case cases[] = {
        {"rgb(255, 0, 0)", {"background-color: rgb(255, 0, 0)"}},
        {"url(a.png) no-repeat 10px 50% #fff",
         {"background-image: url(a.png)", "background-repeat: no-repeat", "background-position: 10px 50%",
          "background-color: #fff"}},
        {"red url(bg.gif) no-repeat fixed top left",
         {"background-color: red", "background-image: url(bg.gif)", "background-repeat: no-repeat",
          "background-attachment: fixed", "background-position: top left"}},
        {"#FFCC00 Repeat-Y", {"background-color: #FFCC00", "background-repeat: Repeat-Y"}},
        {"transparent  url( \"a b.png\" )   0 0",
         {"background-color: transparent", "background-image: url( \"a b.png\" )", "background-position: 0 0"}},
        {"center", {"background-position: center"}},
        // Colours of later levels that browsers take, kept as written.
        {"rgba(0, 0, 0, .5)", {"background-color: rgba(0, 0, 0, .5)"}},
        {"url(a.png) HSL(0, 0%, 50%) fixed",
         {"background-image: url(a.png)", "background-color: HSL(0, 0%, 50%)", "background-attachment: fixed"}},
        {"#545454 linear-gradient(transparent,rgba(0,0,0,.05))",
         {"background-color: #545454", "background-image: linear-gradient(transparent,rgba(0,0,0,.05))"}},
    };
    // The last argument names all five single properties, so that the parts missing from `named`
    // are checked too.
    for (const auto& c : cases)
        expectSetsEveryPartOnce("CSS Background Property", c.value, c.named,
                                {"background-color", "background-image", "background-repeat", "background-attachment",
                                 "background-position"});
}

TEST(BackgroundProperties, KeepsTheShorthandWholeWhenAWordHasNoPlace)
{
    // One word without a place stops the whole expansion, since a partial result would drop
    // something the value says. In "red blue" the colour is already taken when "blue" comes; in
    // "top url(a.png) left" the image stands between the two position words, which have to be
    // neighbours; "url(a.png" is never closed.
    for (std::string_view value : {"", "centre", "50% 10px center", "top 10px", "left right", // not a position
                                   "top url(a.png) left", // a position split in two
                                   "red blue", "none url(a.png)", // a part twice
                                   "red inherit", "rgba(0, 0, 0, .5) red", "#ffff", "url(a.png", "urlx.png",
                                   "linear-gradient(red, blue) url(a.png)", "url(a.png) center / cover",
                                   "url(a.png), url(b.png)", "red !important", "url(a.png) 10px 20px 30px"}) {
        EXPECT_EQ(expandBackground(value), std::nullopt) << value;
    }
}

} // namespace
