/*
 * Checks how @rules are read from text, edited and printed again. A text goes through newStatement
 * or parseStatement into a rule object, whose getters show the parts and whose getValue gives the
 * printed form; several tests feed that print back in and expect the same again. An @import is
 * split into its parts, other plain @rules are kept word for word, and @media parses its block
 * into nested statements. Reading keeps a media list as written, whereas the setters check it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_at_page_rule.h"
#include "model/statements/css_at_page_selector.h"
#include "model/statements/css_at_rule.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/statement_parser.h"

using namespace vellicor::statements;

namespace {

using Texts = std::vector<std::string>;

TEST(AtRule, ReadsAnImportIntoItsParts)
{
    // The text is what is read and printed is what getValue must give; they differ where blanks or
    // a left-out closing semicolon are put in order.
    struct Case {
        std::string text, keyword, instruction;
        Texts media;
        std::string printed;
    };
    const Case cases[] = {
        {"@import url(x.css);", "import", "url(x.css)", {}, "@import url(x.css);"},
        {"@import url(extra.css) screen, print;",
         "import",
         "url(extra.css)",
         {"screen", "print"},
         "@import url(extra.css) screen, print;"},
        {"@IMPORT url(x.css);", "IMPORT", "url(x.css)", {}, "@IMPORT url(x.css);"},
        {"@import url(x.css)", "import", "url(x.css)", {}, "@import url(x.css);"},
        {"@import url(x.css) ;", "import", "url(x.css)", {}, "@import url(x.css);"},
        // The media list is kept as written: dropping an item would widen or change what it
        // applies to.
        {"@import url(x.css) screen, Print, tv;",
         "import",
         "url(x.css)",
         {"screen", "Print", "tv"},
         "@import url(x.css) screen, Print, tv;"},
        {"@import url(x.css) screen,print;",
         "import",
         "url(x.css)",
         {"screen", "print"},
         "@import url(x.css) screen, print;"},
        {"@import url(\"base.css\") screen and (min-width: 40em);",
         "import",
         "url(\"base.css\")",
         {"screen and (min-width: 40em)"},
         "@import url(\"base.css\") screen and (min-width: 40em);"},
        // A blank inside a quoted address or a url does not end the instruction.
        {"@import \"my styles.css\" print;",
         "import",
         "\"my styles.css\"",
         {"print"},
         "@import \"my styles.css\" print;"},
        {"@import url(print;v=2.css) print;",
         "import",
         "url(print;v=2.css)",
         {"print"},
         "@import url(print;v=2.css) print;"},
    };
    for (const auto& c : cases) {
        const auto rule = newStatement<CssAtRule>(c.text);
        EXPECT_EQ(rule->getKeyword(), c.keyword) << c.text;
        EXPECT_EQ(rule->getInstruction(), c.instruction) << c.text;
        EXPECT_EQ(rule->getMediaList(), c.media) << c.text;
        EXPECT_EQ(rule->getValue(), c.printed) << c.text;
        EXPECT_TRUE(rule->isValid()) << c.text;
        // Printing must settle at once: the printed text, read again, prints the same.
        EXPECT_EQ(newStatement<CssAtRule>(rule->getValue())->getValue(), c.printed) << c.text;
    }
    const auto rule = newStatement<CssAtRule>("@import url(x.css);");
    EXPECT_EQ(rule->getName(), "@import");
    // Only the first 41 characters are compared, the length of the expected text, so the rest of
    // the explanation is free to change.
    EXPECT_EQ(rule->getExplanation().substr(0, 41), "@rules enable you to \"import\" styles from");
}

// These rules are not taken apart for printing: getValue returns the text read, byte for byte,
// with its block if it has one. A false isValid therefore does not mean that the text is lost.
TEST(AtRule, KeepsEveryOtherAtRuleExactlyAsRead)
{
    const std::string texts[] = {
        "@charset \"UTF-8\";",
        "@charset latin1;",
        "@namespace svg url(http://www.w3.org/2000/svg);",
        "@foo;",
        "@keyframes pulse { from { opacity: 1; } 50% { opacity: .5; } to { opacity: 1; } }",
        "@-webkit-keyframes spin { to { -webkit-transform: rotate(360deg) } }",
        "@supports (display: grid) and (not (display: inline-grid)) { .a { display: grid; } }",
        "@font-feature-values Font One { @styleset { nice-style: 12; } }",
        "@layer base, components;",
        "@-moz-document url-prefix() { .x { color: red } }",
    };
    for (const auto& text : texts) {
        const auto rule = newStatement<CssAtRule>(text);
        EXPECT_EQ(rule->getValue(), text);
        EXPECT_FALSE(rule->isValid()) << text;
    }
    // An @import with a block is dropped by a browser; printed with a ";" after the block, the ";"
    // would be read as a statement of its own.
    EXPECT_EQ(newStatement<CssAtRule>("@import url(a.css) { color: red }")->getValue(),
              "@import url(a.css) { color: red }");
    EXPECT_EQ(newStatement<CssAtRule>("@foo;")->getKeyword(), "foo;");
    EXPECT_EQ(newStatement<CssAtRule>("@charset latin1;")->getName(), "@charset");
}

TEST(AtRule, TheEditorsSettersRebuildTheRule)
{
    CssAtRule rule;
    EXPECT_EQ(rule.getKeyword(), "import");
    // The semicolon at the end is not kept in the instruction; otherwise it would stand before the
    // media list in the print below.
    rule.setInstruction("url(a.css);");
    // Blanks around the items go, bogus is dropped because it is no media type, and the second
    // print is left out although it is written Print. A longer query such as screen and (color)
    // passes.
    rule.setMedia(" screen ,print ,bogus, Print, screen and (color)");
    EXPECT_EQ(rule.getMedia(), "screen, print, screen and (color)");
    EXPECT_EQ(rule.getValue(), "@import url(a.css) screen, print, screen and (color);");
    // The name is given with its @ sign, and the letter case of the keyword is kept in the print.
    rule.setName("@IMPORT");
    EXPECT_EQ(rule.getValue(), "@IMPORT url(a.css) screen, print, screen and (color);");

    // Once its parts are set, a rule read as written prints from them.
    const auto charset = newStatement<CssAtRule>("@charset  latin1;");
    charset->setInstruction("\"UTF-8\"");
    EXPECT_EQ(charset->getValue(), "@charset \"UTF-8\";");
    // Reading a whole text anew brings back the print as written, so the earlier edit leaves no
    // trace.
    charset->changeProperties("@charset  latin1;");
    EXPECT_EQ(charset->getValue(), "@charset  latin1;");
}

TEST(AtMediaRule, ReadsItsMediaAndNestedStatements)
{
    const auto rule = newStatement<CssAtMediaRule>("@media screen, print { P {color: red} H1 {z-index: 1} }");
    EXPECT_EQ(rule->getMediaList(), (Texts{"screen", "print"}));
    ASSERT_EQ(rule->getStatements().size(), 2u);
    // Nested statements are set apart by an empty line, and each line end is a CR LF pair.
    EXPECT_EQ(rule->getValue(), "@media screen, print{\r\nP\r\n{color: red}\r\n\r\nH1\r\n{z-index: 1}\r\n}");
    // The first line is the rule's own name; each nested statement follows with five blanks before
    // it.
    EXPECT_EQ(rule->getNameLines(), (Texts{"@media screen, print", "     P", "     H1"}));
    EXPECT_EQ(rule->getName(), "@media screen, print");
    EXPECT_EQ(rule->getExplanation(), "");

    const auto empty = newStatement<CssAtMediaRule>("@media print { }");
    EXPECT_EQ(empty->getMediaList(), Texts{"print"});
    EXPECT_TRUE(empty->getStatements().empty());
    // The line break after the opening brace and the one before the closing brace are both printed
    // even with nothing between them.
    EXPECT_EQ(empty->getValue(), "@media print{\r\n\r\n}");
    EXPECT_EQ(newStatement<CssAtMediaRule>("@media {}")->getMedia(), "");
    // A file that ends inside the block: the statements in it keep their closing braces.
    EXPECT_EQ(newStatement<CssAtMediaRule>("@media print { @supports (color) { P {a: b} }")->getValue(),
              "@media print{\r\n@supports (color) { P {a: b} }\r\n}");
    // A rule made without text applies to all media, unlike @media {} read from text, whose list
    // stays empty.
    EXPECT_EQ(CssAtMediaRule().getMedia(), "all");
}

TEST(AtMediaRule, KeepsItsWholeMediaQueryListAsWritten)
{
    struct Case {
        std::string text, printed;
    };
    // Only the surroundings of the list are put in order: @media(min-width:768px) gains a blank
    // after @media but none after its colon, and Print keeps its capital. Changing a query could
    // change where the rule applies.
    const Case cases[] = {
        {"@media screen and (max-width: 600px) { .a { color: red } }",
         "@media screen and (max-width: 600px){\r\n.a\r\n{color: red}\r\n}"},
        {"@media (min-width: 768px) and (max-width: 991.98px) { }",
         "@media (min-width: 768px) and (max-width: 991.98px){\r\n\r\n}"},
        {"@media(min-width:768px){}", "@media (min-width:768px){\r\n\r\n}"},
        {"@media only screen and (-webkit-min-device-pixel-ratio: 2), (min-resolution: 192dpi) { }",
         "@media only screen and (-webkit-min-device-pixel-ratio: 2), (min-resolution: 192dpi){\r\n\r\n}"},
        {"@media not print { }", "@media not print{\r\n\r\n}"},
        {"@media Print, speech { }", "@media Print, speech{\r\n\r\n}"},
        {"@media (prefers-reduced-motion: reduce) { .a { transition: none } }",
         "@media (prefers-reduced-motion: reduce){\r\n.a\r\n{transition: none}\r\n}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(newStatement<CssAtMediaRule>(c.text)->getValue(), c.printed) << c.text;
        EXPECT_EQ(newStatement<CssAtMediaRule>(c.printed)->getValue(), c.printed) << c.text;
    }
    // The editor's media are checked as an edit: single words must be media types.
    CssAtMediaRule rule;
    rule.setMedia(" screen ,print ,bogus, (min-width: 40em)");
    EXPECT_EQ(rule.getMedia(), "screen, print, (min-width: 40em)");
}

TEST(AtMediaRule, ReadsItsInsideAsAStyleSheet)
{
    const auto rule = newStatement<CssAtMediaRule>(
        "@media print { /* note */ @import url(p.css); P {a: b} @supports (display: grid) { Q {c: d; e: f} } "
        "@media (color) { R {g: h} } }");
    std::vector<std::string> kinds;
    for (const auto& statement : rule->getStatements())
        kinds.emplace_back(statement->className());
    EXPECT_EQ(kinds, (Texts{"CSS Comment", "CSS @rule", "CSS Rule Set", "CSS @rule", "CSS At Media Rule"}));
    // The @supports rule is kept as read, so Q {c: d; e: f} stays on one line, whereas the inner
    // @media is parsed further and its R is laid out anew.
    EXPECT_EQ(rule->getValue(),
              "@media print{\r\n/* note */\r\n\r\n@import url(p.css);\r\n\r\nP\r\n{a: b}\r\n\r\n"
              "@supports (display: grid) { Q {c: d; e: f} }\r\n\r\n@media (color){\r\nR\r\n{g: h}\r\n}\r\n}");
    // If the list went down into the inner @media, R would come last; only the inner rule's own
    // name is listed.
    EXPECT_EQ(rule->getNameLines().back(), "     @media (color)");
}

TEST(AtMediaRule, AddsAndRemovesNestedStatementsByIdentity)
{
    const auto rule = newStatement<CssAtMediaRule>("@media print { A {a: b} B {c: d} }");
    // Asks the rule again on each call, so it shows the order after the latest edit. The first
    // line is the rule's own name and is cut off.
    const auto names = [&] {
        Texts lines = rule->getNameLines();
        lines.erase(lines.begin());
        return lines;
    };
    const StatementPtr x = parseStatement("X {e: f}");
    const StatementPtr y = parseStatement("Y {g: h}");

    // The index is the position the first new statement takes, and one past the end, such as 99
    // with two statements, appends. Several are inserted together in the order given: x and y at 1
    // give A, X, Y, B.
    rule->addOneStatement({x}, 0);
    EXPECT_EQ(names(), (Texts{"     X", "     A", "     B"}));
    rule->removeOneStatement(x.get());
    rule->addOneStatement({x}, 99);
    EXPECT_EQ(names(), (Texts{"     A", "     B", "     X"}));
    rule->removeOneStatement(x.get());
    rule->addOneStatement({x, y}, 1);
    EXPECT_EQ(names(), (Texts{"     A", "     X", "     Y", "     B"}));
    // The list holds the very object passed in and not a copy, which lets the caller name it again
    // for removal.
    EXPECT_EQ(rule->getStatements()[1], x);

    // Another object with the same text is not the nested one.
    const StatementPtr twin = parseStatement("X {e: f}");
    EXPECT_TRUE(rule->isStatementInRule(x.get()));
    EXPECT_FALSE(rule->isStatementInRule(twin.get()));
    // Removing a statement that is not nested here changes nothing, so the count stays at 4.
    rule->removeOneStatement(twin.get());
    EXPECT_EQ(rule->getStatements().size(), 4u);
}

TEST(AtMediaRule, ACopyHoldsCopiesOfTheNestedStatements)
{
    const auto rule = newStatement<CssAtMediaRule>("@media print { A {a: b} }");
    const auto copy = rule->clone();
    // A cast to a reference throws std::bad_cast if clone gives another type, so the test fails
    // here instead of going on with a null pointer.
    const auto& copied = dynamic_cast<CssAtMediaRule&>(*copy);
    ASSERT_EQ(copied.getStatements().size(), 1u);
    EXPECT_NE(copied.getStatements()[0], rule->getStatements()[0]);
    // Changes the copy and then prints the original: a statement shared by both would show Z
    // there.
    copied.getStatements()[0]->changeSelector("Z");
    EXPECT_EQ(rule->getValue(), "@media print{\r\nA\r\n{a: b}\r\n}");
}

TEST(AtPageRule, IsARuleSetWithAPageSelector)
{
    // The page is the part after the colon and the name the part before it: cover:left gives left
    // and cover.
    struct Case {
        std::string text, page, name, printed;
    };
    const Case cases[] = {
        {"@page {size: landscape}", "", "", "@page\r\n{size: landscape}"},
        {"@page:right {size: landscape}", "right", "", "@page:right\r\n{size: landscape}"},
        {"@page cover:left {size: landscape}", "left", "cover", "@page cover:left\r\n{size: landscape}"},
        {"@page:first {margin: 0}", "first", "", "@page:first\r\n{margin: 0}"},
    };
    for (const auto& c : cases) {
        const StatementPtr statement = parseStatement(c.text);
        // parseStatement picks the class from the text, and these casts check its choice, since a
        // wrong class throws std::bad_cast.
        const auto& rule = dynamic_cast<CssAtPageRule&>(*statement);
        const auto& selector = dynamic_cast<CssAtPageSelector&>(*rule.getSelector());
        EXPECT_EQ(selector.getPage(), c.page) << c.text;
        EXPECT_EQ(selector.getPageName(), c.name) << c.text;
        EXPECT_EQ(rule.getValue(), c.printed) << c.text;
    }

    CssAtPageRule rule;
    EXPECT_EQ(rule.getValue(), "@page\r\n{}");
    EXPECT_EQ(rule.getName(), "@page");
    EXPECT_EQ(rule.getExplanation(), "Applies to all pages ");
    // The letter case of a side counts: Left is not taken and the name stays @page, whereas right
    // is taken.
    rule.setPage("Left");
    EXPECT_EQ(rule.getName(), "@page");
    rule.setPage("right");
    EXPECT_EQ(rule.getName(), "@page:right");
    // The declarations are given here without braces, and the page side set before them stays.
    rule.changeProperties("size: landscape");
    EXPECT_EQ(rule.getValue(), "@page:right\r\n{size: landscape}");
    // Another kind of selector has no side.
    rule.changeSelector("P");
    rule.setPage("left");
    EXPECT_EQ(rule.getValue(), "P\r\n{size: landscape}");
}

TEST(AtFontFaceRule, PrintsItsDescriptorsOneToALine)
{
    struct Case {
        std::string text, descriptors;
    };
    // A line break replaces the blank after a semicolon, also behind the last descriptor, so
    // {font-family: x; } ends in a semicolon and a line end. Where the text stops without a
    // closing brace, everything up to its end is kept, trailing blanks included.
    const Case cases[] = {
        {"@font-face {font-family: Dingbats; src: url(ding.ttf)}", "font-family: Dingbats;\r\nsrc: url(ding.ttf)"},
        {"@font-face {font-family: x; }", "font-family: x;\r\n"},
        {"@font-face {src: url(a.ttf)", "src: url(a.ttf)"},
        {"@font-face {src: url(a.ttf)  ", "src: url(a.ttf)  "},
        {"@font-face", ""},
        // Only the "; " between descriptors starts a line.
        {"@font-face {font-family: \"a; b\"; src: url(\"x; y.woff\")}",
         "font-family: \"a; b\";\r\nsrc: url(\"x; y.woff\")"},
    };
    for (const auto& c : cases) {
        const StatementPtr rule = parseStatement(c.text);
        EXPECT_EQ(dynamic_cast<CssAtFontFaceRule&>(*rule).getDescriptors(), c.descriptors) << c.text;
        // The closing brace is printed even when the text read had none, and a bare @font-face
        // gets an empty pair.
        EXPECT_EQ(rule->getValue(), "@font-face\r\n{" + c.descriptors + "}") << c.text;
        EXPECT_EQ(rule->getName(), "@font-face");
    }
    const auto rule = newStatement<CssAtFontFaceRule>("@font-face {src: url(a.ttf)}");
    // Takes the text of a whole rule and replaces all descriptors, so url(a.ttf) is gone
    // afterwards.
    rule->changeProperties("@font-face {src: url(b.ttf); font-display: swap}");
    EXPECT_EQ(rule->getValue(), "@font-face\r\n{src: url(b.ttf);\r\nfont-display: swap}");
}

} // namespace
