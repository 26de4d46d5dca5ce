/*
 * Exercises the CSS selector classes by reading selectors from text and comparing their parts,
 * class names and printed forms with expected values. A selector carries two strings that the
 * tests keep apart: the text it was read from, and the value printed from its parts, which setters
 * change while the text stays. Most tests run a table of cases through one loop, with the input
 * text added to the failure message to tell which row failed. The last tests leave reading behind
 * for the table of editor openers, which is shared state to be put back after use, and for the
 * check of a statement field under a memory limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/css_at_page_selector.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/selector_editor_table.h"
#include "model/statements/statement_parser.h"
#include "support/core/limited_memory.h"

using namespace vellicor::statements;

namespace {

using Reader = std::function<std::unique_ptr<CssSelector>(std::string_view)>;

// Hides the concrete kind behind one function type, so that a single table can mix selector
// classes. Each call reads a new selector, which the caller owns.
template <typename Kind>
Reader reader()
{
    return [](std::string_view text) -> std::unique_ptr<CssSelector> { return newSelector<Kind>(text); };
}

TEST(SelectorKinds, ReadDirectlyPrintBackAndNameTheirElement)
{
    struct Case {
        Reader kind;
        // The printed form is expected of both getValue() and getName(). It differs from the text
        // wherever printing normalises: "@page:left cover" comes back as "@page cover:left", with
        // the name before the side.
        std::string text, printed;
        // No value and an empty string are different answers: a class selector without an element
        // gives "" as its basic selector, while an @page selector gives none at all.
        std::optional<std::string> basic, type;
    };
    // The odd rows fix edge cases. "note" has no dot, so all of it is the element and the print
    // gains an empty class, "note."; ":hover" prints without an element yet names "A" as its basic
    // selector; " ,H2" keeps the blank before the comma as its first member; and "P:whatever"
    // prints ":first-child" whatever pseudo-element was written.
    const Case cases[] = {
        {reader<CssBasicSelector>(), "h1", "h1", "h1", "HTML Element Selector"},
        {reader<CssGenericSelector>(), "P:foo", "P:foo", "P:foo", "HTML Element Selector"},
        {reader<CssClassSelector>(), ".note", ".note", "", "Class Selector"},
        {reader<CssClassSelector>(), "P.", "P.", "P", "Class Selector"},
        {reader<CssClassSelector>(), ".", ".", "", "Class Selector"},
        {reader<CssClassSelector>(), "P.a.b", "P.a.b", "P", "Class Selector"},
        {reader<CssClassSelector>(), "note", "note.", "note", "Class Selector"},
        {reader<CssIdSelector>(), "P#a#b", "P#a#b", "P", "ID Selector"},
        {reader<CssPseudoClassSelector>(), "A:link", "A:link", "A", "Pseudo Class Selector"},
        {reader<CssPseudoClassSelector>(), ":hover", ":hover", "A", "Pseudo Class Selector"},
        {reader<CssPseudoElementSelector>(), "P:first-line", "P:first-line", "P", "Pseudo Element Selector"},
        {reader<CssContextualSelector>(), "UL LI", "UL LI", "UL", "Contextual Selector"},
        {reader<CssContextualSelector>(), "", "", "", "Contextual Selector"},
        {reader<CssGroupSelector>(), "H1, H2", "H1, H2", "H1", "Group Selector"},
        {reader<CssGroupSelector>(), " ,H2", " ,H2", " ", "Group Selector"},
        {reader<CssChildSelector>(), "UL>LI", "UL>LI", "UL", "Contextual Selector"},
        {reader<CssAdjacentSelector>(), "H1+P", "H1+P", "H1", "Contextual Selector"},
        {reader<CssAdjacentSelector>(), "", "", "", "Contextual Selector"},
        {reader<CssFirstChildSelector>(), "P:whatever", "P:first-child", "P", "Pseudo Element Selector"},
        {reader<CssLanguagePseudoClassSelector>(), "P:lang(fr)", "P:lang(fr)", "P", "Pseudo Element Selector"},
        {reader<CssAttributeSelector>(), "A[href]", "A[href]", "A", std::nullopt},
        {reader<CssRowAndColumnSelector>(), "TD:row[2%+1]", "TD:row[2%+1]", "TD", std::nullopt},
        {reader<CssAtPageSelector>(), "@page:left cover", "@page cover:left", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto selector = c.kind(c.text);
        EXPECT_EQ(selector->getValue(), c.printed) << c.text;
        EXPECT_EQ(selector->getName(), c.printed) << c.text;
        // The text read is kept as given even in the rows where the print differs from it.
        EXPECT_EQ(selector->getTextualRepresentation(), c.text);
        EXPECT_EQ(selector->getBasicSelector(), c.basic) << c.text;
        EXPECT_EQ(selector->getSelectorType(), c.type) << c.text;
    }
}

TEST(SelectorKinds, KnowTheirClassNamesAndBases)
{
    // The chain runs from the object's own class to the root, so its order matters as much as its
    // names.
    const CssChildSelector child;
    EXPECT_EQ(child.classChain(),
              (std::vector<std::string_view>{"CSS Child Selector", "CSS Contextual Selector", "CSS Selector"}));
    // The language selector descends from the pseudo-element selector and not from the
    // pseudo-class one, whatever its name suggests. Code that asks by class name depends on this.
    const CssLanguagePseudoClassSelector language;
    EXPECT_TRUE(isOrIsADescendent(&language, "CSS Pseudo Element Selector"));
    EXPECT_FALSE(isOrIsADescendent(&language, "CSS Pseudo Class Selector"));
    EXPECT_EQ(CssGenericSelector().classChain().at(1), "CSS Basic Selector");

    // A copy is of the same class and prints the same.
    const std::unique_ptr<CssSelector> original = newSelector<CssAttributeSelector>("A[rel~=x]");
    const auto copy = original->clone();
    EXPECT_EQ(copy->className(), "CSS Attribute Selector");
    // The value was read without quotes, but an attribute value prints in double quotes.
    EXPECT_EQ(copy->getValue(), "A[rel~=\"x\"]");
}

TEST(SelectorKinds, SettersChangeThePrintButNotTheTextRead)
{
    auto classSelector = newSelector<CssClassSelector>("P.note");
    classSelector->setClass("x");
    EXPECT_EQ(classSelector->getValue(), "P.x");
    EXPECT_EQ(classSelector->getTextualRepresentation(), "P.note");
    classSelector->setBasicSelector("DIV");
    EXPECT_EQ(classSelector->getValue(), "DIV.x");

    auto id = newSelector<CssIdSelector>("#a");
    id->setId("b");
    EXPECT_EQ(id->getValue(), "#b");

    auto pseudoClass = newSelector<CssPseudoClassSelector>("A:link");
    // An empty element is left out of the print, yet the basic selector is then answered as "A",
    // just as for ":hover" read from text.
    pseudoClass->setElement("");
    pseudoClass->setPseudoClass("hover");
    EXPECT_EQ(pseudoClass->getValue(), ":hover");
    EXPECT_EQ(pseudoClass->getBasicSelector(), "A");

    auto pseudoElement = newSelector<CssPseudoElementSelector>("P:first-line");
    pseudoElement->setPseudoElement("first-letter");
    EXPECT_EQ(pseudoElement->getValue(), "P:first-letter");

    auto language = newSelector<CssLanguagePseudoClassSelector>("P:lang(fr)");
    language->setLanguageCode("de");
    EXPECT_EQ(language->getValue(), "P:lang(de)");
    // The language code is a part of its own: setting it does not fill the pseudo-element
    // inherited from the base class.
    EXPECT_EQ(language->getPseudoElement(), "");
}

// A selector read with a style sheet keeps its parts in the sheet's text; a part set on it, and a
// copy, outlive that text.
TEST(SelectorKinds, PartsSetOnASelectorReadWithASheetOutliveTheSheet)
{
    // Both are declared outside the block so that they live on after the statements and the
    // sheet's text are gone.
    std::unique_ptr<CssSelector> copy;
    std::unique_ptr<CssSelector> changed;
    {
        const auto statements = extractStatements(std::string("P.note {color: red} A:link {color: blue}"));
        auto& classRule = dynamic_cast<CssRuleSet&>(*statements[0]);
        copy = classRule.getSelector()->clone();
        changed = dynamic_cast<CssRuleSet&>(*statements[1]).getSelector()->clone();
        // Only the pseudo-class is set here; the element "A" is still the part read from the
        // sheet, so this selector mixes both kinds of part.
        dynamic_cast<CssPseudoClassSelector&>(*changed).setPseudoClass("visited");
    }
    // Written over, the memory of the text the selectors were read from would show here.
    const std::string other(64, 'x');
    auto& classSelector = dynamic_cast<CssClassSelector&>(*copy);
    EXPECT_EQ(classSelector.getValue(), "P.note");
    classSelector.setClass("warning");
    classSelector.setBasicSelector("DIV");
    EXPECT_EQ(classSelector.getValue(), "DIV.warning");
    EXPECT_EQ(classSelector.getTextualRepresentation(), "P.note");
    // Replacing the kept text does not read it again: the parts stay "DIV" and "warning" and do
    // not become "Q" and "x".
    classSelector.setTextualRepresentation("Q.x");
    EXPECT_EQ(classSelector.getValue(), "DIV.warning");
    EXPECT_EQ(changed->getValue(), "A:visited");
    EXPECT_EQ(changed->getTextualRepresentation(), "A:link");
}

TEST(SelectorKinds, APseudoElementIsTheSameInEitherSpellingAndKeepsItsOwn)
{
    auto later = newSelector<CssPseudoElementSelector>("a::before");
    EXPECT_EQ(later->getElement(), "a");
    EXPECT_EQ(later->getPseudoElement(), "before");
    // The name is set without colons, and the print keeps the two colons the selector was read
    // with.
    later->setPseudoElement("after");
    EXPECT_EQ(later->getValue(), "a::after");
    EXPECT_EQ(newSelector<CssPseudoElementSelector>("a:before")->getPseudoElement(), "before");

    // Content is given only where every element selected is a :before or :after pseudo-element,
    // whatever kind of selector says so.
    const std::pair<std::string, bool> rules[] = {
        {"a:before", true},
        {"a::after", true},
        {"::BEFORE", true},
        {"q:before, blockquote::after", true},
        {"a[href^=\"#\"]:after, a[href^=\"javascript:\"]:after", true},
        {".fa-link:before", true},
        {".breadcrumb > li + li:before", true},
        {"a:hover::before", true},
        {"p::first-line", false},
        {"p:first-child", false},
        {"q:before, p", false},
        {"*, *::before, *::after", false},
        {"a:before p", false},
        {"a:not(:before)", false},
        {".md\\:before", false},
        {"a:hover", false},
        {"p", false},
    };
    // One member of a group that selects something else is enough for false, as in "q:before, p".
    // The pseudo-element must also belong to what is finally selected: "a:before p" selects the p,
    // ":not(:before)" only mentions it inside parentheses, and in ".md\:before" the escaped colon
    // is part of the class name. Case does not matter, as "::BEFORE" shows.
    for (const auto& [text, generated] : rules)
        EXPECT_EQ(selectsBeforeOrAfterOnly(*selectorFromText(text)), generated) << text;
}

TEST(SelectorKinds, SignsInsideQuotesOrEscapedAreNotSplitAt)
{
    // The first colon stands inside the quoted value, so the split has to fall at the second one,
    // after the bracket.
    EXPECT_EQ(newSelector<CssPseudoClassSelector>("a[title=\"x:y\"]:hover")->getElement(), "a[title=\"x:y\"]");
    // The backslash stays in the class name; it is not resolved to a plain colon.
    EXPECT_EQ(newSelector<CssClassSelector>(".md\\:flex")->getClass(), "md\\:flex");
    EXPECT_EQ(newSelector<CssContextualSelector>("a[title=\"x y\"] b")->getBasicSelector(), "a[title=\"x y\"]");
    EXPECT_EQ(newSelector<CssGroupSelector>("[title=\"a,b\"], p")->getBasicSelector(), "[title=\"a,b\"]");
}

TEST(AttributeSelector, TakesItsTextApart)
{
    struct Case {
        std::string text, element, attribute;
        // No value means that none was given, as in "A[href]" or "A[title=]"; an empty string
        // means that empty quotes were written.
        std::optional<std::string> value;
        // True for "=", false for "~=" and also where there is no operator.
        bool exact;
        std::string printed;
    };
    // Incomplete text is still read: "A[x" prints closed as "A[x]", and "A" alone gets an empty
    // attribute, "A[]". A "~=" inside quotes is not the operator, so the value there is "x ~= y"
    // with an exact match. Only double quotes are taken off: 'x' keeps its single quotes as part
    // of the value.
    const Case cases[] = {
        {"A[href]", "A", "href", std::nullopt, false, "A[href]"},
        {"[href]", "", "href", std::nullopt, false, "[href]"},
        {"A[title=x]", "A", "title", "x", true, "A[title=\"x\"]"},
        {"A[title=\"x\"]", "A", "title", "x", true, "A[title=\"x\"]"},
        {"A[rel~=\"x\"]", "A", "rel", "x", false, "A[rel~=\"x\"]"},
        {"A[title=]", "A", "title", std::nullopt, true, "A[title]"},
        {"A[title=\"\"]", "A", "title", "", true, "A[title=\"\"]"},
        {"A[x", "A", "x", std::nullopt, false, "A[x]"},
        {"A[", "A", "", std::nullopt, false, "A[]"},
        {"A", "A", "", std::nullopt, false, "A[]"},
        {"a[title=\"x ~= y\"]", "a", "title", "x ~= y", true, "a[title=\"x ~= y\"]"},
        {"[title='x']", "", "title", "'x'", true, "[title=\"'x'\"]"},
    };
    for (const auto& c : cases) {
        const auto selector = newSelector<CssAttributeSelector>(c.text);
        EXPECT_EQ(selector->getElement(), c.element) << c.text;
        EXPECT_EQ(selector->getAttribute(), c.attribute) << c.text;
        EXPECT_EQ(selector->getAttributeValue(), c.value) << c.text;
        EXPECT_EQ(selector->getExactMatch(), c.exact) << c.text;
        EXPECT_EQ(selector->getValue(), c.printed) << c.text;
        // Reading the printed form again must give the same value, including the difference
        // between none and empty: "A[title]" gives none, while "A[title=""]" gives an empty one.
        EXPECT_EQ(newSelector<CssAttributeSelector>(selector->getValue())->getAttributeValue(), c.value) << c.text;
    }
}

TEST(AttributeSelector, SettersShapeThePrintedForm)
{
    auto selector = newSelector<CssAttributeSelector>("A[title=x]");
    selector->setExactMatch(false);
    EXPECT_EQ(selector->getValue(), "A[title~=\"x\"]");
    // Quotes around a value that is set are taken off, so that printing does not double them.
    selector->setAttributeValue("\"y\"");
    EXPECT_EQ(selector->getAttributeValue(), "y");
    // Setting an empty value removes it from the print, unlike reading "A[title=""]", which prints
    // its empty quotes again.
    selector->setAttributeValue("");
    EXPECT_EQ(selector->getValue(), "A[title]");
    // Without a value no operator is printed, whichever match is set.
    selector->setExactMatch(true);
    EXPECT_EQ(selector->getValue(), "A[title]");
}

TEST(LanguageSelector, ReadsTheCodeBetweenParentheses)
{
    struct Case {
        std::string text, element, code;
    };
    // Without a complete pair of parentheses the code falls back to "en", but an empty pair gives
    // an empty code. The code ends at the first closing parenthesis, so "P:lang(x)y)" gives "x".
    const Case cases[] = {
        {"P:lang(fr)", "P", "fr"}, {"P:lang", "P", "en"},   {"P:lang(fr", "P", "en"},
        {"P:lang()", "P", ""},     {":lang(de)", "", "de"}, {"P:lang(x)y)", "P", "x"},
    };
    for (const auto& c : cases) {
        const auto selector = newSelector<CssLanguagePseudoClassSelector>(c.text);
        EXPECT_EQ(selector->getElement(), c.element) << c.text;
        EXPECT_EQ(selector->getLanguageCode(), c.code) << c.text;
    }
}

TEST(RowAndColumnSelector, ReadsAndPrintsItsCounts)
{
    struct Case {
        std::string text, pseudoClass;
        // Both counts stay text, so "TD:column[x]" keeps "x" as its start; none means the count
        // was not given.
        std::optional<std::string> start, every;
        std::string printed;
    };
    // The number before "%" is the step and the one after "+" the start: "2%+1" gives every 2 and
    // start 1. Without "%" there is no step, so "2+1" keeps only the start, 1. With a step but no
    // start, the start is "0", and a zero start is left out of the print: "0%+0" prints as "0%".
    // An open bracket with nothing after it also starts at "0".
    const Case cases[] = {
        {"TD:row[2%+1]", "row", "1", "2", "TD:row[2%+1]"},
        {"TD:row[ 2 %+ 1 ]", "row", "1", "2", "TD:row[2%+1]"},
        {"TD:row[2%]", "row", "0", "2", "TD:row[2%]"},
        {"TD:row[3]", "row", "3", std::nullopt, "TD:row[3]"},
        {"TD:row[0%+0]", "row", "0", "0", "TD:row[0%]"},
        {"TD:row[2+1]", "row", "1", std::nullopt, "TD:row[1]"},
        {"TD:row[", "row", "0", std::nullopt, "TD:row[0]"},
        {"TR:row-even", "row-even", std::nullopt, std::nullopt, "TR:row-even"},
        {"TD:column-odd[3]", "column-odd", "3", std::nullopt, "TD:column-odd"},
        {"TD:row", "row", std::nullopt, std::nullopt, "TD:row"},
        {"TD:column[x]", "column", "x", std::nullopt, "TD:column[x]"},
    };
    for (const auto& c : cases) {
        const auto selector = newSelector<CssRowAndColumnSelector>(c.text);
        // The elements in the table are all two letters long, which a new row has to respect.
        EXPECT_EQ(selector->getElement(), c.text.substr(0, 2)) << c.text;
        EXPECT_EQ(selector->getPseudoClass(), c.pseudoClass) << c.text;
        EXPECT_EQ(selector->getStartingAt(), c.start) << c.text;
        EXPECT_EQ(selector->getEveryNth(), c.every) << c.text;
        EXPECT_EQ(selector->getValue(), c.printed) << c.text;
        // Printing must settle after one round. The counts are not compared, because the print may
        // drop them: "TD:column-odd[3]" has start "3" but prints as "TD:column-odd".
        const auto again = newSelector<CssRowAndColumnSelector>(c.printed);
        EXPECT_EQ(again->getValue(), c.printed) << c.text;
        EXPECT_EQ(again->getPseudoClass(), c.pseudoClass) << c.text;
    }

    // A selector that was never read is a "row" one that starts at 0.
    CssRowAndColumnSelector fresh;
    fresh.setElement("TD");
    EXPECT_EQ(fresh.getValue(), "TD:row[0]");
    fresh.setEveryNth(3);
    fresh.setStartingAt(2);
    EXPECT_EQ(fresh.getValue(), "TD:row[3%+2]");
}

TEST(OrdinalNumbers, CarryTheirEnglishSuffix)
{
    // The teens take "th" although they end in 1, 2 or 3, and so do 111 to 113, whereas 101 and
    // 1002 follow their last digit. The negative case matters because -1 % 10 is -1 in C++, which
    // a plain comparison of the remainder with 1 would miss.
    const std::pair<long long, std::string> cases[] = {
        {0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},       {4, "4th"},   {10, "10th"},
        {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},     {22, "22nd"}, {101, "101st"},
        {111, "111th"}, {112, "112th"}, {113, "113th"}, {1002, "1002nd"}, {-1, "-1st"},
    };
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(makeOrdinalNumber(n), expected);
}

TEST(AtPageSelector, ReadsSideAndName)
{
    struct Case {
        std::string text, page, name, printed;
    };
    // The side may stand before or after the name, but the print puts the name first. A blank
    // before the colon is dropped when there is no name, and only the first word after the side is
    // taken as the name, so "a b" gives "a".
    const Case cases[] = {
        {"@page:left cover", "left", "cover", "@page cover:left"},
        {"@page cover:left", "left", "cover", "@page cover:left"},
        {"@page:first", "first", "", "@page:first"},
        {"@page", "", "", "@page"},
        {"@page :left", "left", "", "@page:left"},
        {"@page:left a b", "left", "a", "@page a:left"},
    };
    for (const auto& c : cases) {
        const auto selector = newSelector<CssAtPageSelector>(c.text);
        EXPECT_EQ(selector->getPage(), c.page) << c.text;
        EXPECT_EQ(selector->getPageName(), c.name) << c.text;
        EXPECT_EQ(selector->getValue(), c.printed) << c.text;
    }

    CssAtPageSelector page;
    EXPECT_EQ(page.getTextualRepresentation(), "@page");
    // The side is matched with its case: "Left" is not accepted and the page stays empty.
    page.setPage("Left");
    EXPECT_EQ(page.getPage(), "");
    page.setPage("right");
    page.setPageName("");
    EXPECT_EQ(page.getValue(), "@page:right");
}

TEST(SelectorEditing, OpensTheEditorOfTheExactClassOnceOneIsThere)
{
    struct Case {
        std::unique_ptr<CssSelector> selector;
        std::string_view editor;
    };
    // The editor follows the exact class and not a base: the child selector gets its own editor
    // instead of the contextual one, and the generic selector, though derived from the basic one,
    // gets the editor for any selector, which the plain base class shares.
    Case cases[] = {
        {std::make_unique<CssBasicSelector>(), "CSS Basic Selector Editor"},
        {std::make_unique<CssChildSelector>(), "CSS Child Selector Editor"},
        {std::make_unique<CssFirstChildSelector>(), "CSS First Child Selector Editor"},
        {std::make_unique<CssLanguagePseudoClassSelector>(), "CSS Language Pseudo Class Selector Editor"},
        {std::make_unique<CssAtPageSelector>(), "CSS At Page Rule Editor"},
        {std::make_unique<CssGenericSelector>(), "CSS Any Selector Editor"},
        {std::make_unique<CssSelector>(), "CSS Any Selector Editor"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selectorEditorClassName(*c.selector), c.editor) << c.selector->className();

    // Without a registered editor, editing answers "cancelled".
    auto generic = newSelector<CssGenericSelector>("li:not(.x)");
    EXPECT_EQ(generic->edit(), nullptr);

    // An editor works on a copy: the selector edited keeps its text, the answer is the result.
    std::string given;
    // The opener holds a reference to the local string above, so it must be taken out of the table
    // before this test ends.
    setEditorOpener("CSS Any Selector Editor", [&](EditedObject copy, const EditingContext&) {
        given = copy.selector->getValue();
        copy.selector->setValue("P");
        return std::optional<EditedObject>(std::move(copy));
    });
    const auto edited = generic->edit();
    // Stops the test here if editing gave nothing, since the lines below dereference the result.
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(given, "li:not(.x)");
    EXPECT_EQ(edited->getValue(), "P");
    EXPECT_EQ(generic->getValue(), "li:not(.x)");
    // An empty opener unregisters the editor, after which editing answers null again as it did at
    // the start.
    setEditorOpener("CSS Any Selector Editor", nullptr);
    EXPECT_EQ(generic->edit(), nullptr);
}

// A field that holds one statement is checked whole on every change: a pasted style sheet of a
// million and a half rules is told as no one statement in a process with 64 MB to spare, which its
// rules would take several times over, and a statement too large for that memory is told as such.
TEST(SelectorEditing, AStatementFieldIsCheckedWithinTheMemoryLeft)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer maps terabytes of shadow memory: the address space cannot be limited";
#endif
    // Each "{}" is a rule of its own, so this text is 3,000,000 bytes that hold 1,500,000
    // statements. The other text is one rule with as many declarations, about 6,000,000 bytes.
    // Both strings are far smaller than the limit; it is what reading them builds that can exceed
    // it.
    std::string rules;
    std::string declarations = "p {";
    for (int i = 0; i < 1'500'000; ++i) {
        rules += "{}";
        declarations += "a:b;";
    }
    declarations += "}";
    // The outcome comes back as an exit status, so each possible fault is mapped to a number of
    // its own. 10 stands for no fault, and 13 catches any message not expected here.
    const auto faultCode = [](const std::string& text) {
        // The shift makes 64 * 1,048,576 = 67,108,864 bytes.
        return vellicor::test::exitStatusUnderMemoryLimit(std::size_t(64) << 20, [&text] {
            const std::optional<std::string> fault = getFieldFault(FieldHolds::Statement, text);
            return !fault                                   ? 10
                   : *fault == "Field Not One Statement"    ? 11
                   : *fault == "Not Enough Memory for Text" ? 12
                                                            : 13;
        });
    };
    const char* codes = "3: out of memory, 10: one statement, 11: not one, 12: not enough memory, 13: another fault";
    EXPECT_EQ(faultCode(rules), 11) << codes;
    // This text is a single statement, so it cannot be turned down for its count; the check has to
    // report the lack of memory as a fault instead of ending the process with status 3.
    EXPECT_EQ(faultCode(declarations), 12) << codes;
    // Without a limit, a small text shows both ordinary answers: no fault for one rule, and the
    // same fault as the huge sheet for two.
    EXPECT_EQ(getFieldFault(FieldHolds::Statement, "p {color: red}"), std::nullopt);
    EXPECT_EQ(getFieldFault(FieldHolds::Statement, "p {} q {}"), "Field Not One Statement");
}

} // namespace
