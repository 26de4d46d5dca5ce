#include <gtest/gtest.h>

#include "model/statements/selector_check.h"

using namespace vellicor::statements;

namespace {

// Every selector browsers keep is taken as it stands: CSS2's and level 3's, level 4's lists in
// ':not()', the pseudo-classes and pseudo-elements of today's specifications and of vendors, the
// namespaces the sheet declares, escapes, comments and the old hacks.
TEST(SelectorCheck, EverySelectorBrowsersKeepIsTaken)
{
    const std::string_view kept[] = {
        "h1",
        "h1, h2 > p + em ~ b",
        "E F",
        "*",
        "*.x",
        // Namespaces: those the sheet declares, any and none.
        "svg|a",
        "*|*",
        "*|a",
        "|a",
        "ns|*",
        "s\\76g|circle",
        // Classes and IDs, escaped, non-ASCII, beginning with "-" or "_".
        ".a.b.c#d[e][f=g]:hover::after",
        ".\\31 0",
        ".\\32 col",
        "#\\31 a",
        "#\\@x",
        ".md\\:flex:hover",
        ".a\\, .b\\>",
        "h1\\ ",
        ".\xC3\xBCn\xC3\xAF",
        "#\xE6\x97\xA5\xE6\x9C\xAC",
        ".-x",
        ".--x",
        "#-x",
        "._x",
        // Attribute selectors: the six matchers, an identifier or a string, the flags, namespaces.
        "a[href$=\".pdf\" i]",
        "a[title~=\"x,\"], a[rel|=\">\"]",
        "[lang|=en]",
        "[a^=b][c*=d][e$=f][g~=h]",
        "[ svg|href = \"x\" s ]",
        "[*|lang]",
        "[|id=x]",
        "a[href=\"#top\"]",
        "a[title=\"}\"]",
        // Pseudo-classes and pseudo-elements, with their arguments; "of" read after An+B with a
        // comment or nothing between them.
        "li:nth-child(-n+3)",
        "li:nth-child(2n+1)",
        ":nth-child(2n + 1)",
        ":nth-child(2n- 1)",
        ":nth-child(+n)",
        ":nth-child(-n)",
        ":nth-child(+3)",
        ":nth-child(-2n-3)",
        ":nth-child(EVEN)",
        ":nth-child(2n+1 of .x, p)",
        "li:nth-child(2n/**/of .a)",
        "li:nth-child(odd/**/of.a)",
        ":nth-of-type(odd)",
        ":not(.a, .b)",
        ":not(.a .b > c)",
        "a:not(:first-child):not(:last-child)",
        "a:NOT([href])",
        ":lang(fr)",
        ":is(a, b c > d)",
        ":is()",
        ":where(.x)",
        ":has(> img)",
        ":has(+ p, ~ q)",
        ":-webkit-any(a, b)",
        ":host(.x)",
        ":dir(rtl)",
        "::part(label)",
        "::slotted(span)",
        "::view-transition-group(*)",
        "::view-transition-old(root)",
        ":host",
        ":host-context(.dark)",
        ":current, :current(p)",
        ":focus-visible, :focus-within, :popover-open, :user-invalid, :user-valid, :any-link, :autofill",
        ":open, :modal, :fullscreen, :defined, :placeholder-shown, :read-only, :in-range, :state(x)",
        "::backdrop, ::marker, ::file-selector-button, ::placeholder, ::selection, ::target-text",
        "::highlight(x), ::cue, ::cue(b), ::details-content, ::picker(select), ::scroll-button(*)",
        ":\\68 over",
        ":Focus-Visible",
        "::-webkit-scrollbar",
        "::-webkit-scrollbar-thumb:hover",
        "::-webkit-scrollbar-button:vertical:decrement",
        "::-webkit-anything(x)",
        ":-moz-focusring",
        ":-khtml-x",
        "input:-ms-input-placeholder",
        "input::-moz-placeholder:hover",
        "a:hover::before",
        "::part(x):hover",
        "::slotted(span)::marker",
        "::selection:window-inactive",
        "::view-transition-old(root):only-child",
        "::placeholder:hover",
        "a:before",
        "p:first-line",
        "A:HOVER::BEFORE",
        "::part(x)::before",
        "::before::marker",
        "p::before, a",
        // Comments are no tokens; the hacks for old versions of Internet Explorer.
        "html>/**/body",
        "a/**/.b",
        "*html",
        "*+html .x",
        "*:first-child+html",
    };
    for (const std::string_view selector : kept) {
        const auto fault = findSelectorFault(selector, {"svg", "ns"});
        EXPECT_FALSE(fault) << selector << ": " << fault->message;
    }
}

// A selector browsers drop the rule for is refused with the message that says what is wrong and
// the pieces of the text it quotes; a bracket closed by another kind, which takes in every
// statement after the rule, among them.
TEST(SelectorCheck, ASelectorBrowsersDropIsRefusedSayingWhatIsWrongAndWhere)
{
    struct Case {
        std::string_view selector;
        std::string message;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        // A name not typed yet.
        {"#", "Selector Name Missing", {"#", "#"}},
        {"ul#", "Selector Name Missing", {"#", "ul#"}},
        {".", "Selector Name Missing", {".", "."}},
        {"a..b", "Selector Name Missing", {".", "a..b"}},
        {"a. b", "Selector Name Missing", {".", "a."}},
        {"h1:", "Selector Name Missing", {":", "h1:"}},
        {"a::", "Selector Name Missing", {"::", "a::"}},
        {"a: hover", "Selector Name Missing", {":", "a:"}},
        {"svg|", "Selector Name Missing", {"|", "svg|"}},
        // A name beginning with a digit, and how to write it.
        {".2col", "Selector Name Not Identifier", {".2col", ".\\32 col"}},
        {"p.5", "Selector Name Not Identifier", {".5", ".\\35 "}},
        {"#1a", "Selector Name Not Identifier", {"#1a", "#\\31 a"}},
        {".-2col", "Selector Name Not Identifier", {".-2col", ".-\\32 col"}},
        // Selectors missing around the "," and combinators, at the top and in a list nested.
        {"h1,", "Selector Missing After", {","}},
        {"> h1", "Selector Missing Before", {">"}},
        {"h1 > + h2", "Selector Missing Between", {">", "+"}},
        {":not(> b)", "Selector Missing In", {">", ":not(> b)"}},
        {":not(a,)", "Selector Missing In", {",", ":not(a,)"}},
        {":nth-child(odd of )", "Selector Missing In", {"of", ":nth-child(odd of )"}},
        // Empty arguments and positions that are no An+B.
        {":not()", "Selector Argument Missing", {":not()"}},
        {"p:nth-child()", "Selector Argument Missing", {":nth-child()"}},
        {"a:has( )", "Selector Argument Missing", {":has( )"}},
        {"::part()", "Selector Argument Missing", {"::part()"}},
        {":nth-child(2 n)", "Selector Not A Position", {"2 n", ":nth-child(2 n)"}},
        {":nth-child(+ n)", "Selector Not A Position", {"+ n", ":nth-child(+ n)"}},
        {":nth-child(2n + -1)", "Selector Not A Position", {"2n + -1", ":nth-child(2n + -1)"}},
        {":nth-of-type(2.5n)", "Selector Not A Position", {"2.5n", ":nth-of-type(2.5n)"}},
        {":nth-of-type(odd of p)", "Selector Not A Position", {"odd of p", ":nth-of-type(odd of p)"}},
        // Attribute selectors.
        {"a[=x]", "Selector Attribute Name Missing", {"[=x]"}},
        {"a[href=]", "Selector Attribute Value Missing", {"=", "[href=]"}},
        {"#main[title~\"x\"]", "Selector Not A Matcher", {"~", "[title~\"x\"]"}},
        {"td[colspan=2]", "Selector Attribute Value Not A Name", {"2", "[colspan=2]", "[colspan=\"2\"]"}},
        {"a[href=#top]", "Selector Attribute Value Not A Name", {"#top", "[href=#top]", "[href=\"#top\"]"}},
        {"a[title=x y]", "Selector Part Unexpected", {"y", "[title=x y]"}},
        // A name no browser knows, and the nearest they know; a known one in the other form.
        {"a:hovr", "Selector Pseudo Class Unknown", {":hovr", "a:hovr", ":hover"}},
        {"p::befor", "Selector Pseudo Element Unknown", {"::befor", "p::befor", "::before"}},
        {"li:frist-child", "Selector Pseudo Class Unknown", {":frist-child", "li:frist-child", ":first-child"}},
        {"p:befor", "Selector Pseudo Class Unknown", {":befor", "p:befor", ":before"}},
        {"a::hover", "Selector Pseudo Element Unknown", {"::hover", "a::hover", ":hover"}},
        {"a:nth-chlid(2)", "Selector Pseudo Class Unknown", {":nth-chlid", "a:nth-chlid(2)", ":nth-child"}},
        {"ul :not(a:Hovr)", "Selector Pseudo Class Unknown", {":Hovr", "a:Hovr", ":hover"}},
        {"a:any(b)", "Selector Pseudo Class Unknown", {":any", "a:any(b)", ":any-link"}},
        {"p:first", "Selector Pseudo Class Unknown", {":first", "p:first", ":first-child"}},
        {"a:hover(x)", "Selector Pseudo Takes No Argument", {":hover(x)", ":hover"}},
        {"a::before(x)", "Selector Pseudo Takes No Argument", {"::before(x)", "::before"}},
        {"a:before()", "Selector Pseudo Takes No Argument", {":before()", ":before"}},
        {"a:not", "Selector Pseudo Argument Missing", {":not", "a:not"}},
        {"li:nth-child.x", "Selector Pseudo Argument Missing", {":nth-child", "li:nth-child.x"}},
        {"::part", "Selector Pseudo Argument Missing", {"::part", "::part"}},
        // After a pseudo-element, only pseudo-classes, and none after those of CSS1 and CSS2; no
        // combinator nor other compound.
        {"p::before.x", "Selector Part After Pseudo Element", {".x", "::before"}},
        {"p:first-line[x]", "Selector Part After Pseudo Element", {"[x]", ":first-line"}},
        {"p::before::after", "Selector Part After Pseudo Element", {"::after", "::before"}},
        {"p::-webkit-x:hover#x", "Selector Part After Pseudo Element", {"#x", "::-webkit-x"}},
        {"a::before:hover", "Selector Pseudo Class After Pseudo Element", {":hover", "::before"}},
        {"p::first-line:hover", "Selector Pseudo Class After Pseudo Element", {":hover", "::first-line"}},
        {"p:after:focus", "Selector Pseudo Class After Pseudo Element", {":focus", ":after"}},
        {"p::first-letter:not(.x)", "Selector Pseudo Class After Pseudo Element", {":not(.x)", "::first-letter"}},
        // A pseudo-element has no place among the elements that a pseudo-class of places counts.
        {"li::marker:first-child", "Selector Place Pseudo Class After Pseudo Element", {":first-child", "::marker"}},
        {"::part(x):nth-child(2)", "Selector Place Pseudo Class After Pseudo Element", {":nth-child(2)", "::part(x)"}},
        {"::view-transition-new(x):first-child",
         "Selector Place Pseudo Class After Pseudo Element",
         {":first-child", "::view-transition-new(x)"}},
        {"p::before span", "Selector After Pseudo Element", {"span", "::before"}},
        {"p:first-line a", "Selector After Pseudo Element", {"a", ":first-line"}},
        {"a, p::before > span.x b, c", "Selector After Pseudo Element", {"> span.x", "::before"}},
        {"p::before > ", "Selector After Pseudo Element", {">", "::before"}},
        {"p::before ~ \"x\"", "Selector After Pseudo Element", {"~", "::before"}},
        {"::part(x) + p", "Selector After Pseudo Element", {"+ p", "::part(x)"}},
        // A namespace prefix the sheet does not declare; prefixes differ in letter case.
        {"ns|a", "Selector Namespace Not Declared", {"ns", "ns|a"}},
        {"p > ns|*.x", "Selector Namespace Not Declared", {"ns", "ns|*.x"}},
        {"[ns|a]", "Selector Namespace Not Declared", {"ns", "[ns|a]"}},
        {"a[ ns|href=x]", "Selector Namespace Not Declared", {"ns", "[ ns|href=x]"}},
        {"SVG|a", "Selector Namespace Not Declared", {"SVG", "SVG|a"}},
        // What stands where nothing of it can.
        {"h1 !", "Selector Part Unexpected", {"!", "h1 !"}},
        {"a/**/b", "Selector Part Unexpected", {"b", "a/**/b"}},
        {"**", "Selector Part Unexpected", {"*", "**"}},
        {"p, 2col", "Selector Part Unexpected", {"2col", "2col"}},
        {"a:not(::before)", "Selector Part Unexpected", {"::before", ":not(::before)"}},
        {"li:nth-child(odd of p:first-line)",
         "Selector Part Unexpected",
         {":first-line", ":nth-child(odd of p:first-line)"}},
        // Brackets: closed by another kind, the sheet after them taken in; closing nothing; open.
        {"a:lang(fr]", "Selector Bracket Closed By Other Kind", {"(", ":lang(fr]", "]", ")"}},
        {"a[title=x)", "Selector Bracket Closed By Other Kind", {"[", "[title=x)", ")", "]"}},
        {"a:not(.b]", "Selector Bracket Closed By Other Kind", {"(", ":not(.b]", "]", ")"}},
        {"a:not(:lang(fr])", "Selector Bracket Closed By Other Kind", {"(", ":lang(fr]", "]", ")"}},
        {"a)", "Selector Closes Nothing", {")", "a)"}},
        {"h1 ]", "Selector Closes Nothing", {"]", "h1 ]"}},
        {"a:lang(fr])", "Selector Closes Nothing", {"]", ":lang(fr]"}},
        {"a[title", "Selector Bracket Not Closed", {"[", "[title", "]"}},
        {"li:nth-child(2", "Selector Bracket Not Closed", {"(", ":nth-child(2", ")"}},
        {"h1 }", "Selector Sign Ends It", {"}", "h1 }"}},
        {"h1;", "Selector Sign Ends It", {";", "h1;"}},
        {"h1\\", "Selector Ends With Backslash", {}},
        {"a \"x", "Can't Take Statement Text", {}},
        {"a /* x", "Can't Take Statement Text", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        const auto fault = findSelectorFault(c.selector, {"svg"});
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->message, c.message);
        EXPECT_EQ(fault->parts, c.parts);
        EXPECT_EQ(fault->whole, c.message == "Can't Take Statement Text");
    }
}

// An alert quotes a long piece by its beginning and its end, where the fault stands, never cutting
// a character in two.
TEST(SelectorCheck, ALongPieceIsQuotedByItsEnds)
{
    const std::string selector = ":not(" + std::string(100, 'a') + "\xC3\xA9" + std::string(30, 'b') + "]";
    const auto fault = findSelectorFault(selector);
    ASSERT_TRUE(fault);
    ASSERT_EQ(fault->parts.size(), 4u);
    const std::string& where = fault->parts[1];
    EXPECT_TRUE(where.starts_with(":not(aaaa")) << where;
    EXPECT_TRUE(where.ends_with("\xC3\xA9" + std::string(30, 'b') + "]")) << where;
    EXPECT_LT(where.size(), 70u);
}

// A name far longer than every known one, such as a text pasted after a colon, is no slip of typing
// one: the words name no nearest one.
TEST(SelectorCheck, ANameFarLongerThanEveryKnownOneHasNoNearestName)
{
    const std::string name(1'000'000, 'x');
    for (const std::string_view colons : {":", "::"}) {
        SCOPED_TRACE(colons);
        const auto fault = findSelectorFault("a" + std::string(colons) + name);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->message, colons == ":" ? "Selector Pseudo Class Unknown None Near"
                                                : "Selector Pseudo Element Unknown None Near");
        ASSERT_EQ(fault->parts.size(), 2u);
        const std::string words = selectorFaultText(*fault, "");
        EXPECT_EQ(words.find("nearest"), std::string::npos) << words;
        EXPECT_LT(words.size(), 400u);
    }
}

// A selector nested deeper than any style sheet nests one, or of a million characters, is read
// without exhausting the stack; what it holds beyond that depth is taken unread.
TEST(SelectorCheck, AHugeOrDeeplyNestedSelectorIsReadWithoutExhaustingTheStack)
{
    std::string nested;
    for (int i = 0; i < 100'000; ++i)
        nested += ":not(";
    nested += "a";
    for (int i = 0; i < 100'000; ++i)
        nested += ")";
    EXPECT_FALSE(findSelectorFault(nested));
    EXPECT_TRUE(findSelectorFault(nested + ")"));
    std::string list = "a";
    for (int i = 0; i < 100'000; ++i)
        list += ", .b > c:hover";
    EXPECT_FALSE(findSelectorFault(list));
    const auto fault = findSelectorFault(list + ",");
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->message, "Selector Missing After");
}

// An @page rule's selector is an optional page name and its :first, :left, :right or :blank, in a
// list; browsers drop the whole @page rule for anything else, its margins with it.
TEST(SelectorCheck, AnAtPageSelectorTakesAPageNameAndItsPagesOnly)
{
    for (const std::string_view kept :
         {"@page", "@page :first", "@page:first", "@PAGE :FIRST", "@page cover", "@page cover:left",
          "@page :first:left", "@page a, b:right, :blank", "@page :\\66irst", "@page /* x */ :left"}) {
        const auto fault = findPageSelectorFault(kept);
        EXPECT_FALSE(fault) << kept << ": " << fault->message;
    }
    const std::pair<std::string_view, std::string> refused[] = {
        {"@page :frist", ":frist"},
        {"@page .x", ".x"},
        {"@page :first foo", "foo"},
        {"@page ::first", "::first"},
        {"@page cover :first", ":first"},
        {"@page :left()", ":left()"},
        {"@page a,", ","},
        {"@page:left cover", "cover"},
    };
    for (const auto& [selector, piece] : refused) {
        SCOPED_TRACE(selector);
        const auto fault = findPageSelectorFault(selector);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->message, "Page Selector Part Unexpected");
        EXPECT_EQ(fault->parts, std::vector<std::string>{piece});
    }
    const auto bracket = findPageSelectorFault("@page :first(]");
    ASSERT_TRUE(bracket);
    EXPECT_EQ(bracket->message, "Selector Bracket Closed By Other Kind");
    // Another @rule is no @page rule's selector: the check of the statement's kind refuses it.
    EXPECT_FALSE(findPageSelectorFault("@page\\:first :frist"));
    EXPECT_FALSE(findPageSelectorFault("a:hover"));
}

} // namespace
