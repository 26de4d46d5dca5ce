/*
 * Checks that style sheet text survives being read into statements and printed again. The tests
 * share one path: white space is collapsed, the text is split into statements, and their values
 * are joined again with CRLF line ends. One test runs it over a table of single rules with exact
 * expected output. The other loads a whole style sheet from the fixture directory and checks the
 * statement names in order, the lines listed for one media rule, and a handful of fragments that
 * are easily lost. Both feed the printed text through the same path again and require it to come
 * out unchanged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/statements/css_at_media_rule.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"

using namespace vellicor;
using statements::extractStatements;

namespace {

// The expected texts are written with "\n"; the program prints "\r\n".
std::string crlf(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        // Each "\n" gains a "\r" whatever stands before it, so "a\nb" becomes "a\r\nb", but text
        // that already holds "\r\n" would end up with "\r\r\n". Pass only texts written with bare
        // "\n", never the output of readAndPrint.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// What opening and saving a style sheet makes of a text: white space folded, statements read and
// printed, a blank line between them.
std::string readAndPrint(std::string_view text)
{
    std::string printed;
    // Collapsing has to come first, because the splitter is given the folded text here, not the
    // raw one. This is also what lets printed output, full of "\r\n", be fed in again.
    for (const auto& statement : extractStatements(syntax::collapseStyleSheetWhitespace(text))) {
        // The separator goes before every statement but the first, so two statements give "A", a
        // blank line, "B" with nothing trailing. A text without statements gives an empty string.
        if (!printed.empty())
            printed += "\r\n\r\n";
        printed += statement->getValue();
    }
    return printed;
}

// One row of the table: the source text, and the exact output expected for it with bare "\n" line
// ends, which the test converts before comparing.
struct Case {
    std::string rule, printed;
};

// Rules as current frameworks write them. Each prints with the same meaning; what the program
// cannot hold as one of its properties is carried through as written.
const std::vector<Case>& frameworkRules()
{
    // Adjacent literals join into one string, and a backslash is doubled for C++, so "red\\9" is
    // the CSS text red\9. Most rows keep their declarations one by one and in order, since a later
    // one may be a fallback pair with an earlier one, as in the two colors of ".x". Some are
    // rewritten: in ".thin" the later width 2px replaces the 1px of the shorthand, giving
    // "border-top: 2px #dee2e6 solid", and in ".center" the margin "0 auto" is spread over four
    // sides. In ".mt-0" both margins stay, because the first still wins through !important.
    static const std::vector<Case> cases{
        {":root { --bs-blue: #0d6efd; --bs-font-sans-serif: system-ui, -apple-system, \"Segoe UI\", Roboto, "
         "sans-serif; --bs-gradient: linear-gradient(180deg, rgba(255, 255, 255, 0.15), rgba(255, 255, 255, 0)); "
         "--bs-empty:; }",
         ":root\n{--bs-blue: #0d6efd;\n--bs-font-sans-serif: system-ui, -apple-system, \"Segoe UI\", Roboto, "
         "sans-serif;\n--bs-gradient: linear-gradient(180deg, rgba(255, 255, 255, 0.15), rgba(255, 255, 255, 0));\n"
         "--bs-empty: }"},
        {".d-none { display: none !important; }", ".d-none\n{display: none !important}"},
        {".mt-0 { margin-top: 0 !important; margin-top: 4px; }", ".mt-0\n{margin-top: 0 !important;\nmargin-top: 4px}"},
        {".btn { -webkit-appearance: button; -moz-appearance: none; appearance: none; -webkit-user-select: none; "
         "user-select: none; }",
         ".btn\n{-webkit-appearance: button;\n-moz-appearance: none;\nappearance: none;\n-webkit-user-select: none;\n"
         "user-select: none}"},
        {".clearfix { *zoom: 1; _height: 1px; }", ".clearfix\n{*zoom: 1;\n_height: 1px}"},
        {".ie-only { color: red\\9; *color: blue; }", ".ie-only\n{color: red\\9;\n*color: blue}"},
        {".flex { display: -webkit-box; display: -ms-flexbox; display: flex; }",
         ".flex\n{display: -webkit-box;\ndisplay: -ms-flexbox;\ndisplay: flex}"},
        {".x { color: red; color: rgba(255, 0, 0, .5); }", ".x\n{color: red;\ncolor: rgba(255, 0, 0, .5)}"},
        {".y { background: -webkit-linear-gradient(top, #fff, #eee); background: linear-gradient(#fff, #eee); }",
         ".y\n{background:-webkit-linear-gradient(top, #fff, #eee);\nbackground:linear-gradient(#fff, #eee)}"},
        {".w { width: calc(100% - var(--gutter, 1.5rem)); max-width: min(100%, 40rem); }",
         ".w\n{width: calc(100% - var(--gutter, 1.5rem));\nmax-width: min(100%, 40rem)}"},
        {".form-select { background-image: url(\"data:image/svg+xml,%3csvg xmlns='http://www.w3.org/2000/svg'%3e"
         "%3cpath d='m2 5 6 6 6-6'/%3e%3c/svg%3e\"); background-repeat: no-repeat; }",
         ".form-select\n{background-image: url(\"data:image/svg+xml,%3csvg xmlns='http://www.w3.org/2000/svg'%3e"
         "%3cpath d='m2 5 6 6 6-6'/%3e%3c/svg%3e\");\nbackground-repeat: no-repeat}"},
        {".icon { background: url(data:image/png;base64,iVBORw0KGgo=) no-repeat 0 0; }",
         ".icon\n{background:url(data:image/png;base64,iVBORw0KGgo=) no-repeat 0 0}"},
        {"button, input { font-family: inherit; /* 1 */ font-size: 100%; /* 1 */ line-height: 1.15; /* 1 */ "
         "margin: 0; /* 2 */ }",
         "button, input\n{font-family: inherit; /* 1 */\nfont-size: 100%; /* 1 */\nline-height: 1.15; /* 1 */\n"
         "margin: 0; /* 2 */}"},
        {".grid { grid-template-columns: repeat(auto-fill, minmax(200px, 1fr)); grid-template-areas: \"a b\" "
         "\"c d\"; }",
         ".grid\n{grid-template-columns: repeat(auto-fill, minmax(200px, 1fr));\ngrid-template-areas: \"a b\" "
         "\"c d\"}"},
        {".card { border: var(--bs-border-width) solid var(--bs-border-color); border-top: 0; }",
         ".card\n{border: var(--bs-border-width) solid var(--bs-border-color);\nborder-top: 0}"},
        {".thin { border-top: 1px solid #dee2e6; border-top-width: 2px; }", ".thin\n{border-top: 2px #dee2e6 solid}"},
        {".alpha { filter: progid:DXImageTransform.Microsoft.gradient(startColorstr='#80000000', "
         "endColorstr='#80000000'); -ms-filter: \"alpha(opacity=50)\"; }",
         ".alpha\n{filter: progid:DXImageTransform.Microsoft.gradient(startColorstr='#80000000', "
         "endColorstr='#80000000');\n-ms-filter: \"alpha(opacity=50)\"}"},
        {"a:not(.btn):hover::after { content: \"\\2192\"; }", "a:not(.btn):hover::after\n{content: \"\\2192\"}"},
        {".btn-check:checked + .btn, :not(.btn-check) + .btn:active { color: var(--bs-btn-active-color); }",
         ".btn-check:checked+.btn, :not(.btn-check)+.btn:active\n{color: var(--bs-btn-active-color)}"},
        {".md\\:flex { display: flex; }", ".md\\:flex\n{display: flex}"},
        {".center { margin: 0 auto; }",
         ".center\n{margin-top: 0;\nmargin-bottom: 0;\nmargin-right: auto;\nmargin-left: auto}"},
        {"@media (min-width: 576px) { .container, .container-sm { max-width: 540px; } }",
         "@media (min-width: 576px){\n.container, .container-sm\n{max-width: 540px}\n}"},
        {"@media screen and (prefers-reduced-motion: reduce) { .fade { transition: none; } }",
         "@media screen and (prefers-reduced-motion: reduce){\n.fade\n{transition: none}\n}"},
        {"@media print { *, ::before { text-shadow: none !important; } @page { size: a3; } }",
         "@media print{\n*, ::before\n{text-shadow: none !important}\n\n@page\n{size: a3}\n}"},
        {"@supports ((position: -webkit-sticky) or (position: sticky)) { .sticky-top { position: sticky; top: 0; } }",
         "@supports ((position: -webkit-sticky) or (position: sticky)) { .sticky-top { position: sticky; top: 0; } }"},
        {"@keyframes progress-bar-stripes { 0% { background-position-x: 1rem; } }",
         "@keyframes progress-bar-stripes { 0% { background-position-x: 1rem; } }"},
        {"@-webkit-keyframes fadeIn { from { opacity: 0; } to { opacity: 1; } }",
         "@-webkit-keyframes fadeIn { from { opacity: 0; } to { opacity: 1; } }"},
        {"@import url(\"theme.css\") layer(theme) supports(display: grid) screen;",
         "@import url(\"theme.css\") layer(theme) supports(display: grid) screen;"},
        {"@font-face { font-family: \"Inter\"; src: url(\"inter.woff2\") format(\"woff2\"), url(inter.woff) "
         "format(\"woff\"); font-display: swap; unicode-range: U+0000-00FF, U+0131; }",
         "@font-face\n{ font-family: \"Inter\";\nsrc: url(\"inter.woff2\") format(\"woff2\"), url(inter.woff) "
         "format(\"woff\");\nfont-display: swap;\nunicode-range: U+0000-00FF, U+0131;\n}"},
        {"@page :first { margin: 2cm; }", "@page :first\n{margin: 2cm}"},
        {"@charset \"UTF-8\";", "@charset \"UTF-8\";"},
        {"@layer reset, base;", "@layer reset, base;"},
        {"/*! Framework v5 | MIT License */", "/*! Framework v5 | MIT License */"},
    };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid and callers can loop over it without copying.
    return cases;
}

TEST(RealWorldRules, ReadAndPrintWithTheirMeaning)
{
    for (const auto& c : frameworkRules()) {
        const std::string printed = readAndPrint(c.rule);
        // EXPECT rather than ASSERT lets the loop go on to the remaining rules after a mismatch,
        // and the rule streamed into the message tells which row failed.
        EXPECT_EQ(printed, crlf(c.printed)) << c.rule;
        // What the program printed reads back as itself.
        EXPECT_EQ(readAndPrint(printed), printed) << c.rule;
    }
}

std::string readFixture(const std::string& name)
{
    // Binary mode keeps the line ends as they are stored, where a text stream on Windows would
    // turn "\r\n" into "\n". VELLICOR_FIXTURES must be defined by the build as the directory that
    // holds the fixtures.
    std::ifstream file(std::string(VELLICOR_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    // If the file could not be opened, nothing is inserted and the function returns an empty
    // string instead of reporting an error, so callers have to check for that.
    text << file.rdbuf();
    return text.str();
}

TEST(RealWorldRules, AFrameworkStyleSheetKeepsEveryStatement)
{
    const std::string text = readFixture("document/framework_style.css");
    // Stops here when the fixture is missing or empty; otherwise the failures below would hide the
    // real cause.
    ASSERT_FALSE(text.empty());
    const auto statements = extractStatements(syntax::collapseStyleSheetWhitespace(text));
    std::vector<std::string> names;
    for (const auto& statement : statements)
        names.push_back(statement->getName());
    // The whole list is compared at once, so a lost, added or moved statement shows up. Some
    // at-rules are named by their keyword alone, such as "@supports", while "@media" and "@page"
    // keep what follows it. Braces in a string or behind a backslash must not split a selector, as
    // in a[title="}{"], and "<!--" and "-->" count as statements of their own.
    EXPECT_EQ(names, (std::vector<std::string>{"@charset",
                                               "/*Comment*/",
                                               "@import",
                                               "@import",
                                               "@namespace",
                                               ":root",
                                               "html",
                                               "a[href^=\"http:\"]::after, a[title=\"}{\"]",
                                               ".icon-retina",
                                               ".clearfix",
                                               ".box",
                                               ".quote::before",
                                               ".escaped\\{brace\\}",
                                               "nav /* a comment in a selector */ a",
                                               "@media screen and (max-width: 600px)",
                                               "@supports",
                                               "@font-face",
                                               "@keyframes",
                                               "@-webkit-keyframes",
                                               "@page :first",
                                               "@layer",
                                               "@layer",
                                               ".mail::after",
                                               "<!--",
                                               "p",
                                               "-->",
                                               "@media print"}));
    // Index 14 is the first "@media" in the list above, counted from zero. A statement added to
    // the fixture before it shifts this index too. With fewer statements at() throws, and with
    // another type at that place the reference cast throws, so the test fails either way.
    const auto& media = dynamic_cast<const statements::CssAtMediaRule&>(*statements.at(14));
    // The rule's own name comes first, then one line for each statement inside it, indented by
    // five spaces.
    EXPECT_EQ(media.getNameLines(), (std::vector<std::string>{"@media screen and (max-width: 600px)", "     .nav",
                                                              "     @supports", "     /*Comment*/"}));
    const std::string printed = readAndPrint(text);
    EXPECT_EQ(readAndPrint(printed), printed);
    // Only presence is checked, not position or number. The fragments cover an empty custom
    // property, old browser hacks, a margin box nested in a page rule, and strings holding braces,
    // escaped quotes or comment signs. Those that span two declarations contain "\r\n", because
    // they are searched for in printed text.
    for (const std::string kept : {"--empty: ", "*zoom: 1;\r\n_height: 1px", "width: 80px !important",
                                   "voice-family: \"\\\"}\\\"\";\r\nvoice-family: inherit",
                                   "{margin: 1in; @top-center { content: \"Title; {draft}\" }}",
                                   "@supports (display: grid) { .grid { display: grid; grid-template-areas: \"a b\" "
                                   "\"c d\"; } }",
                                   "content: \"user@example.com /* not a comment */\""})
        EXPECT_NE(printed.find(kept), std::string::npos) << kept;
}

} // namespace
