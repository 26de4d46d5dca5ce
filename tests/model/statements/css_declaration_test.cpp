#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "model/statements/css_declaration.h"
#include "model/values/css_property.h"

using namespace vellicor;
using statements::CssDeclaration;
using statements::declarationFromText;

namespace {

struct Case {
    std::string input, printed;
};

std::string printed(std::string_view text) { return declarationFromText(text)->getValue(); }

void expectPrints(const std::vector<Case>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(printed(c.input), c.printed) << c.input;
}

std::shared_ptr<values::CssProperty> property(std::string_view text) { return values::CssProperty::parse(text); }

TEST(Declaration, ReadsItsBlockAndPrintsTheDeclarationsInTheOrderRead)
{
    expectPrints({
        {"", "{}"},
        {"{}", "{}"},
        {"{ }", "{}"},
        {"{color: red;}", "{color: red}"},
        {"{color: red; }", "{color: red}"},
        {"{ color:red}", "{color: red}"},
        // The edited text of a rule reaches the declaration without braces.
        {"color: red", "{color: red}"},
        // A piece without ":" is no declaration, but it is what the user typed: it stays as text,
        // with its ";", beside the declaration before it.
        {"{red}", "{red}"},
        {"{z-index: 1; color: red}", "{z-index: 1;\r\ncolor: red}"},
        {"{z-index: 1;;; color: red;;}", "{z-index: 1;\r\ncolor: red}"},
    });
}

TEST(Declaration, ShorthandsTakeApartOnlyWhereTheirSinglePropertiesSayAll)
{
    expectPrints({
        // Margin and padding are exactly their four sides.
        {"{margin: 0 auto}", "{margin-top: 0;\r\nmargin-bottom: 0;\r\nmargin-right: auto;\r\nmargin-left: auto}"},
        // A browser reads 'background' as also resetting background-size, and 'font' font-kerning:
        // taken apart into their CSS2 properties they would no longer do so.
        {"{background-size: 10px; background: red}", "{background-size: 10px;\r\nbackground:red}"},
        {"{font-kerning: none; font: 12px Arial}", "{font-kerning: none;\r\nfont: 12px Arial}"},
    });
}

// A block reads margin and padding straight into their sides: what it prints must be what the
// shorthand read on its own and taken apart prints, or the shorthand itself where it stays.
TEST(Declaration, MarginAndPaddingReadInABlockPrintAsTheShorthandTakenApart)
{
    const std::string_view values[] = {"0",
                                       "0 auto",
                                       "1px 2px 3px",
                                       "1px 2px 3px 4px",
                                       "-1px +2PX .5em",
                                       "10% 5%",
                                       "auto",
                                       "inherit",
                                       "INHERIT",
                                       "1px inherit",
                                       "1 px",
                                       "1px 2px 3px 4px 5px",
                                       "calc(1px + 2%) 0",
                                       "var(--gap)",
                                       "0 0 0 0",
                                       "1e3px 3qq",
                                       "+5",
                                       ""};
    for (const std::string_view name : {"margin", "padding"}) {
        for (const std::string_view value : values) {
            const std::string declaration = std::string(name) + ": " + std::string(value);
            const std::unique_ptr<values::CssProperty> read = values::CssProperty::parse(declaration);
            std::string expected = "{";
            if (auto singles = read->expandProperties(); singles && !singles->empty()) {
                for (const auto& single : *singles)
                    expected += (expected.size() > 1 ? ";\r\n" : "") + single->getValue();
            } else {
                expected += read->getValue();
            }
            EXPECT_EQ(printed("{" + declaration + "}"), expected + "}") << declaration;
        }
    }
}

TEST(Declaration, CutsOnlyAtTheSemicolonsBetweenDeclarations)
{
    expectPrints({
        {"{background-image: url(data:image/png;base64,AAA=); color: red}",
         "{background-image: url(data:image/png;base64,AAA=);\r\ncolor: red}"},
        {"{background-image: url(\"a;b.png\"); content: \"a;b\"; quotes: 'x;' 'y'}",
         "{background-image: url(\"a;b.png\");\r\ncontent: \"a;b\";\r\nquotes: \"x;\" \"y\"}"},
        {"{--list: fn(a; b); --grid: [a;b]; color: red}", "{--list: fn(a; b);\r\n--grid: [a;b];\r\ncolor: red}"},
        {"{content: \"a\\\";b\"; color: red}", "{content: \"a\\\";b\";\r\ncolor: red}"},
        {"{background: url(data:image/png;base64,AAA=)}", "{background:url(data:image/png;base64,AAA=)}"},
        // An unquoted url, in any letter case and wherever it starts, holds a quote as a byte of
        // its own; an escaped "u" or a longer name starts no url, and the quote opens a string.
        {"{background: URL(it's.png); color: red}", "{background:URL(it's.png);\r\ncolor: red}"},
        {"{background: \"u\"url(it's.png); color: red}", "{background:\"u\"url(it's.png);\r\ncolor: red}"},
        {"{background: \\75rl(it's.png); color: red}", "{background:\\75rl(it's.png); color: red\r\n}"},
        {"{background: xurl(it's.png); color: red}", "{background:xurl(it's.png); color: red\r\n}"},
        // A string that its line end cut off keeps that line end, so that it still ends there.
        {"{content: \"abc\n; color: red}", "{content: \"abc\r\n;\r\ncolor: red}"},
        {"{color: red; content: \"abc\n}", "{color: red;\r\ncontent: \"abc\r\n}"},
    });
}

TEST(Declaration, FindsAStringCutOffByItsLineEndWhereverItsQuoteStands)
{
    // Lines of every length around those that printing looks at a few bytes at a time, the quote
    // at the start, the middle and the end, in the first line of a block and in a later one.
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string before(length, 'a');
        const std::string after(length / 2, 'b');
        for (const std::string& value : {before + "\"" + after, "'" + before, before + "'"}) {
            expectPrints({
                {"{--x: " + value + "\n}", "{--x: " + value + "\r\n}"},
                {"{z-index: 1; --x: " + value + "\n; --y: 1}", "{z-index: 1;\r\n--x: " + value + "\r\n;\r\n--y: 1}"},
            });
        }
    }
}

TEST(Declaration, KeepsCommentsBesideTheDeclarationTheyFollow)
{
    expectPrints({
        {"{color: red; /* brand */ margin-top: 0}", "{color: red; /* brand */\r\nmargin-top: 0}"},
        {"{line-height: 1.15; /* 1 */ -webkit-text-size-adjust: 100%; /* 2 */}",
         "{line-height: 1.15; /* 1 */\r\n-webkit-text-size-adjust: 100%; /* 2 */}"},
        // A comment after the value, before the ";" or the block's end, is not part of the value.
        {"{color: red /* a; b */; z-index: 1 /* top */}", "{color: red; /* a; b */\r\nz-index: 1; /* top */}"},
        {"{/* first */ color: red}", "{/* first */\r\ncolor: red}"},
        {"{/* a */ /* b */}", "{/* a */ /* b */}"},
        {"{/*! keep */ color: red}", "{/*! keep */\r\ncolor: red}"},
        // A comment inside a value stays in it, also inside a bracket the value leaves open.
        {"{content: \"x\" /* mid */ \"y\"}", "{content: \"x\" /* mid */ \"y\"}"},
        {"{width: calc(1px /* open */}", "{width: calc(1px /* open */}"},
        // A shorthand's comment follows the last of its single properties.
        {"{margin: 0 auto; /* centre */ color: red}", "{margin-top: 0;\r\nmargin-bottom: 0;\r\nmargin-right: "
                                                      "auto;\r\nmargin-left: auto; /* centre */\r\ncolor: red}"},
        // A dropped declaration leaves its comment where it stood.
        {"{color: red; /* old */ color: blue}", "{/* old */\r\ncolor: blue}"},
        {"{z-index: 1; color: red; /* old */ color: blue}", "{z-index: 1; /* old */\r\ncolor: blue}"},
    });
    const auto declaration = declarationFromText("{line-height: 1.15; /* 1 */ color: red}");
    EXPECT_EQ(declaration->getProperties().at(0)->getComment(), "/* 1 */");
    EXPECT_EQ(declaration->getProperties().at(1)->getComment(), "");
}

TEST(Declaration, KeepsRulesNestedInTheBlockWhereTheyStand)
{
    expectPrints({
        {"{margin: 1in; @top-center { content: \"Title; {draft}\" } }",
         "{margin: 1in; @top-center { content: \"Title; {draft}\" }}"},
        {"{color: red; &:hover { color: blue; } z-index: 1}", "{color: red; &:hover { color: blue; }\r\nz-index: 1}"},
        {"{.child { color: blue } color: red}", "{.child { color: blue }\r\ncolor: red}"},
        // A brace inside a url or a string opens no block.
        {"{mask: url(a{b}.png); content: \"{\"; color: red}",
         "{mask: url(a{b}.png);\r\ncontent: \"{\";\r\ncolor: red}"},
        // A custom property may hold a block.
        {"{--mixin: { color: red; }; z-index: 1}", "{--mixin: { color: red; };\r\nz-index: 1}"},
        // So do @rules without a block, each with the ";" it was cut at.
        {"{@apply font-bold py-2; color: red; @apply rounded}",
         "{@apply font-bold py-2;\r\ncolor: red; @apply rounded}"},
    });
}

TEST(Declaration, PrintsATextThatReadsBackToTheSamePrint)
{
    const std::vector<Case> cases{
        // An @rule's ";" comes only from the text: a bracket left open hides the one after it.
        {"{@(", "{@(}"},
        {"{@(;", "{@(;}"},
        // A value ending with a backslash that escapes nothing ends its line, or it would escape
        // the "}" after it.
        {"{a: b\\", "{a: b\\\r\n}"},
        {"{a: b\\\\}", "{a: b\\\\}"},
        // Found by the fuzz entry point: a colon inside a string that a line end cut off is no
        // declaration's colon; the text stays as it was, with its ";".
        {"{a \"b:\nc: d; e: f}", "{a \"b:\nc: d;\r\ne: f}"},
        {"{x: y; a \"b:\nc: d}", "{x: y; a \"b:\nc: d}"},
        // Nor is a name that a line end ends inside a string or after a backslash a name.
        {"{\"\n: a; b: c}", "{\"\n: a;\r\nb: c}"},
        {"{x\\\n: a}", "{x\\\n: a}"},
        // A nested block whose "(" is left open takes in the rest of the block, as cutting at ";"
        // saw it.
        {"{{(}i: ; /**/}", "{{(}i: ; /**/}"},
        // A declaration without a colon stays as it was typed, with its ";".
        {"{ color red; margin-left: 0 }", "{color red;\r\nmargin-left: 0}"},
        {"{margin-left: 0; color red; z-index: 1}", "{margin-left: 0; color red;\r\nz-index: 1}"},
        {"{color: red; : blue;}", "{color: red; : blue;}"},
        {"{color red /* c */}", "{color red /* c */}"},
    };
    expectPrints(cases);
    for (const auto& c : cases)
        EXPECT_EQ(printed(c.printed), c.printed) << c.input;
}

// Text that is no declaration is kept by joining its pieces one after another: each join depends
// on how the text so far ends (inside a string cut off by a line end, after a backslash or a hex
// escape, inside a comment or url that hides a quote), which must read as a look at the whole
// text says, however many pieces came before.
TEST(Declaration, TextKeptPieceByPieceJoinsAsTheWholeTextReads)
{
    const std::vector<Case> cases{
        {"{a \"b\n; c d; e f}", "{a \"b\r\n; c d; e f}"},
        {"{x: 1; a \"b\n; c d}", "{x: 1; a \"b\r\n; c d}"},
        {"{a 'b\r\n; c 'd\n; e f}", "{a 'b\r\n; c 'd\r\n; e f}"},
        {"{\"q\" r; \"q\" r; \"q\" r}", "{\"q\" r; \"q\" r; \"q\" r}"},
        {"{a \"b; c\" d; e f}", "{a \"b; c\" d; e f}"},
        {"{a \"b\\\nc\"; d e}", "{a \"b\\\nc\"; d e}"},
        {"{a \\\\; b \"c\\\n; d \"e}", "{a \\\\; b \"c\\\n; d \"e}"},
        {"{a b\\\n; c d}", "{a b\\\r\n; c d}"},
        {"{a \\31 /* c */}", "{a \\31  /* c */}"},
        {"{a b\\/* c */; d e}", "{a b\\/* c */; d e}"},
        {"{/* \"a */ b c; d e}", "{/* \"a */ b c; d e}"},
        {"{a url(x\"; y) b /* \"c */; d e}", "{a url(x\"; y) b; /* \"c */ d e}"},
        {"{a { \"b } c; d e}", "{a { \"b } c; d e\r\n}"},
        {"{/* x */ a { \"b\n } /* y */ @c \"d\n; e f}", "{/* x */ a { \"b\n } /* y */ @c \"d\r\n; e f}"},
        // The comments of dropped declarations join the text of the line before them that prints.
        {"{color: red; q \"r\n; color: blue /* c */; color: green}", "{q \"r\r\n; /* c */\r\ncolor: green}"},
        {"{a: 1; color: red /* c1 */; color: blue /* c2 */; b: ; /* c3 */ color: green}",
         "{a: 1; /* c1 */ /* c2 */\r\nb: ; /* c3 */\r\ncolor: green}"},
        {"{a: 1; color: red /* \"c1 */; b \"c\n; color: blue /* c2 */; color: green}",
         "{a: 1; /* \"c1 */ b \"c\r\n; /* c2 */\r\ncolor: green}"},
        {"{x: 1 /* a */; x: 2; y \"z\n; x: 3 /* b */; x: 4}",
         "{x: 1; /* a */\r\nx: 2; y \"z\r\n;\r\nx: 3; /* b */\r\nx: 4}"},
    };
    expectPrints(cases);
    for (const auto& c : cases)
        EXPECT_EQ(printed(c.printed), c.printed) << c.input;
}

TEST(Declaration, ALaterDeclarationOfTheSameClassWins)
{
    expectPrints({
        {"{color: red; color: blue}", "{color: blue}"},
        {"{color: red; z-index: 1; color: blue}", "{z-index: 1;\r\ncolor: blue}"},
        // An empty value is ignored by a browser.
        {"{color: ; color: blue}", "{color: blue}"},
        {"{color: blue; color: }", "{color: blue}"},
        // The winner stays where it stood: the shorthand between them would otherwise win.
        {"{margin-top: 1px; margin: 0; margin-top: 2px}", "{margin: 0;\r\nmargin-top: 2px}"},
        {"{margin-top: 5px; margin: 0}", "{margin-top: 5px;\r\nmargin: 0}"},
        {"{margin: 0 auto; margin-top: 5px}",
         "{margin-bottom: 0;\r\nmargin-right: auto;\r\nmargin-left: auto;\r\nmargin-top: 5px}"},
    });
}

TEST(Declaration, PropertiesKeptAsWrittenNeverMerge)
{
    expectPrints({
        {"{color: red !important; color: blue}", "{color: red !important;\r\ncolor: blue}"},
        {"{display: -ms-flexbox; display: flex}", "{display: -ms-flexbox;\r\ndisplay: flex}"},
        {"{display: block; display: flex}", "{display: block;\r\ndisplay: flex}"},
        {"{foo: 1; bar: 2}", "{foo: 1;\r\nbar: 2}"},
        {"{foo: 1; foo: 2}", "{foo: 1;\r\nfoo: 2}"},
        // The same declaration twice prints once, where it last stood.
        {"{foo: 1; bar: 2; foo: 1}", "{bar: 2;\r\nfoo: 1}"},
        // A generic shorthand and a longhand of its family keep their order.
        {"{border: 1px solid var(--c); border-top: 0}", "{border: 1px solid var(--c);\r\nborder-top: 0}"},
        {"{border-top: 0; border: 1px solid var(--c)}", "{border-top: 0;\r\nborder: 1px solid var(--c)}"},
    });
}

// A long block finds its repeated lines as a short one does: only text and comment together make
// a line the same, and the last of the same lines prints where it stood.
TEST(Declaration, ALongBlockPrintsARepeatedDeclarationOnce)
{
    std::string input = "{";
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i) {
        input += "a" + std::to_string(i) + ": " + std::to_string(i) + "; ";
        if (i != 1 && i != 3)
            lines.push_back("a" + std::to_string(i) + ": " + std::to_string(i));
    }
    input += "a1: 1; a3: 3; a4: 4 /* x */; a1: 1}";
    lines.insert(lines.end(), {"a3: 3", "a4: 4; /* x */", "a1: 1"});
    std::string expected = "{";
    for (std::size_t i = 0; i < lines.size(); ++i)
        expected += (i == 0 ? "" : lines[i - 1].ends_with("*/") ? "\r\n" : ";\r\n") + lines[i];
    EXPECT_EQ(printed(input), expected + "}");
    expectPrints({{"{foo: 1 /* x */; foo: 1; foo: 1 /* x */}", "{foo: 1;\r\nfoo: 1; /* x */}"}});

    // Lines of one length that differ only at their start, as numbered custom properties do.
    std::string numbered = "{";
    std::string once = "{";
    for (int i = 0; i < 20; ++i) {
        const std::string line = "x-" + std::to_string(10 + i) + "-aaaaaaaaaaaa: 1 !important";
        numbered += line + "; ";
        if (i != 5)
            once += (i == 0 ? "" : ";\r\n") + line;
    }
    expectPrints({{numbered + "x-15-aaaaaaaaaaaa: 1 !important}", once + ";\r\nx-15-aaaaaaaaaaaa: 1 !important}"}});
}

TEST(Declaration, BorderEdgesMergeAsABrowserDrawsThem)
{
    expectPrints({
        // A later shorthand resets the parts it does not name.
        {"{border-top: 1px; border-top: solid red}", "{border-top: red solid}"},
        {"{border-top-width: 2px; border-top: solid}", "{border-top: solid}"},
        // A later width changes only the width.
        {"{border-top: 1px solid red; border-top-width: 2px}", "{border-top: 2px red solid}"},
        {"{border-top-width: 2px; border-top-width: 3px}", "{border-top-width: 3px}"},
        // A width read alone stays a width: the shorthand would reset the style and colour.
        {"{border-top-width: 2px}", "{border-top-width: 2px}"},
        {"{border-left: thin dotted; color: red; border-left-width: thick}",
         "{border-left: thick dotted;\r\ncolor: red}"},
        // Another border declaration between them decides part of the edge: both stay.
        {"{border-top: 1px solid; border: 0; border-top-width: 3px}",
         "{border-top: 1px solid;\r\nborder: 0;\r\nborder-top-width: 3px}"},
        {"{border-top: 1px solid; border-color: red; border-top-width: 3px}",
         "{border-top: 1px solid;\r\nborder-color: red;\r\nborder-top-width: 3px}"},
        // ... unless a later declaration overrides it: the width then joins its edge.
        {"{border-left: thin solid; border-color: red; border-left-width: 2px; border-color: blue}",
         "{border-left: 2px solid;\r\nborder-color: blue}"},
        {"{border-left: thin solid; border-color: rgba(1, 2, 3, 0.5); border-left-width: 2px; "
         "border-color: rgba(1, 2, 3, 0.5)}",
         "{border-left: 2px solid;\r\nborder-color: rgba(1, 2, 3, 0.5)}"},
        // An edge that takes no width ('inherit') keeps it apart.
        {"{border-top: inherit; border-top-width: 2px}", "{border-top: inherit;\r\nborder-top-width: 2px}"},
        // A later shorthand resets the edge, the shorthand a width was kept beside included: read
        // again without that width, the two shorthands would merge.
        {"{border-top: inherit; border-top-width: 2px; border-top: 0}", "{border-top: 0}"},
        {"{border-top: inherit; border-top-width: 2px; border-top-width: 3px}",
         "{border-top: inherit;\r\nborder-top-width: 3px}"},
        {"{border-top: inherit; border-top-width: 2px; border-top-width: 3px; border-top: 0}", "{border-top: 0}"},
        {"{border-top: 1px dotted; border-width: 2px; border-top-width: 0; border-top: 1px solid}",
         "{border-width: 2px;\r\nborder-top: 1px solid}"},
        {"{outline: thin dotted; outline: red}", "{outline: red}"},
    });
}

// Whether a width joins its edge hangs on whether the border declarations between them are given
// again later, as the merge stands when the width is taken in: declarations dropped since, and edges
// that took in a width of their own and print anew, count as they now are.
TEST(Declaration, AWidthJoinsItsEdgeAsWhatStandsBetweenThemNowIs)
{
    expectPrints({
        // Many widths join the edge when all between are given again; one not given again keeps
        // the last width apart.
        {"{border-top: 1px solid; border-a: 1; border-b: 2; border-top-width: 3px; border-top-width: 4px; "
         "border-a: 1; border-b: 2}",
         "{border-top: 4px solid;\r\nborder-a: 1;\r\nborder-b: 2}"},
        {"{border-top: 1px solid; border-a: 1; border-b: 2; border-top-width: 3px; border-top-width: 4px; border-a: 1}",
         "{border-top: 1px solid;\r\nborder-b: 2;\r\nborder-top-width: 4px;\r\nborder-a: 1}"},
        // An edge between that took in its width is given again by its new text, not its old one.
        {"{border-top: 1px solid; border-left: 1px solid; border-foo: 1; border-left-width: 2px; "
         "border-top-width: 3px; border-left: 2px solid; border-foo: 1; border-top-width: 4px}",
         "{border-top: 3px solid;\r\nborder-left: 2px solid;\r\nborder-foo: 1;\r\nborder-top-width: 4px}"},
        {"{border-top: 1px solid; border-left: 1px solid; border-foo: 1; border-left-width: 2px; "
         "border-top-width: 3px; border-left: 1px solid; border-foo: 1; border-top-width: 4px}",
         "{border-top: 1px solid;\r\nborder-left: 1px solid;\r\nborder-foo: 1;\r\nborder-top-width: 4px}"},
        // A width that joined its edge no longer stands between the edge and the next width.
        {"{border-left: 1px solid; border-foo: 1; border-left-width: 1px; border-left-width: 2px; border-foo: 1; "
         "border-bar: 1; border-left-width: 3px}",
         "{border-left: 2px solid;\r\nborder-foo: 1;\r\nborder-bar: 1;\r\nborder-left-width: 3px}"},
        // A later empty declaration is dropped: the one before it that it gave again then stands.
        {"{border-left: 3px dotted; border-top-width:; border-left-width: 1px; border-top-width:; "
         "border-left-width: 1px}",
         "{border-left: 1px dotted;\r\nborder-top-width: ;\r\nborder-left-width: 1px}"},
    });
}

TEST(Declaration, PropertyHasChangedBringsTheListInLineWithAView)
{
    auto declaration = declarationFromText("{color: red; z-index: 1}");
    auto& properties = declaration->getProperties();
    const auto color = properties.at(0);

    // An emptied property leaves the list; its object stays the view's.
    color->setValue("");
    ASSERT_EQ(color->getValue(), "color: ");
    declaration->propertyHasChanged(color);
    EXPECT_EQ(declaration->getValue(), "{z-index: 1}");

    // An emptied property that is not listed changes nothing.
    declaration->propertyHasChanged(color);
    EXPECT_EQ(properties.size(), 1u);

    // A property new to the rule joins it at the end; a listed one that changed stays where it is.
    const auto blue = property("color: blue");
    declaration->propertyHasChanged(blue);
    properties.at(0)->setValue("2");
    declaration->propertyHasChanged(properties.at(0));
    EXPECT_EQ(declaration->getValue(), "{z-index: 2;\r\ncolor: blue}");
    EXPECT_EQ(properties.at(1), blue);

    // Two objects that print the same text print once and both stay listed.
    declaration->propertyHasChanged(property("color: blue"));
    EXPECT_EQ(properties.size(), 3u);
    EXPECT_EQ(declaration->getValue(), "{z-index: 2;\r\ncolor: blue}");
}

TEST(Declaration, RemovingAPropertyKeepsItsComment)
{
    auto declaration = declarationFromText("{color: red /* brand */; z-index: 1; /* top */ margin-top: 0}");
    const auto stranger = property("color: red");
    declaration->removeOneProperty(stranger.get());
    EXPECT_EQ(declaration->getProperties().size(), 3u);

    declaration->removeOneProperty(declaration->getProperties().at(1).get());
    EXPECT_EQ(declaration->getValue(), "{color: red; /* brand */ /* top */\r\nmargin-top: 0}");
    declaration->removeOneProperty(declaration->getProperties().at(0).get());
    EXPECT_EQ(declaration->getValue(), "{/* brand */ /* top */\r\nmargin-top: 0}");
}

TEST(Declaration, ACopyOwnsCopiesOfTheProperties)
{
    const auto original = declarationFromText("{color: red}");
    const CssDeclaration copy(*original);
    copy.getProperties().at(0)->setValue("blue");
    EXPECT_EQ(original->getValue(), "{color: red}");
    EXPECT_EQ(copy.getValue(), "{color: blue}");
    EXPECT_EQ(copy.getTextualRepresentation(), "{color: red}");
}

} // namespace
