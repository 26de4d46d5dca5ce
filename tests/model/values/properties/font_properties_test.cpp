#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/values/properties/font_properties.h"
#include "model/values/properties/property_cases.h"
#include "model/values/property_table.h"
#include "support/core/limited_memory.h"

using namespace vellicor::values;
using namespace vellicor::values::property_tests;

namespace {

TEST(FontProperties, NewAndRefusedValues)
{
    const SetCase cases[] = {
        {"CSS Font Family Property", "font-family: serif", "Arial", "font-family: Arial"},
        {"CSS Font Style Property", "font-style: normal", "sideways", "font-style: normal"},
        {"CSS Font Variant Property", "font-variant: normal", "caps", "font-variant: normal"},
        {"CSS Font Weight Property", "font-weight: 400", "750", "font-weight: 400"},
        // "normal" is no font size and "none" no font width: both fall back to valid values.
        {"CSS Font Size Property", "font-size: medium", "normal", "font-size: medium"},
        {"CSS Font Stretch Property", "font-stretch: ", "ultra-wide", "font-stretch: normal"},
        {"CSS Font Size Adjust Property", "font-size-adjust: ", "big", "font-size-adjust: none"},
        {"CSS Font Property", "font: ", "any  text", "font: any  text"},
    };
    expectSetsAndPrints(cases);
}

// Declarations read from a style sheet: what parses into its class and prints the same meaning,
// and what no class can hold as written and stays verbatim.
TEST(FontProperties, ReadsAndPrintsDeclarations)
{
    const ReadCase cases[] = {
        {"font-family: serif", "CSS Font Family Property", "font-family: serif"},
        // Quotes stay as written, single or double; no blank is added or kept around a name.
        {"font-family: 'Open Sans', serif", "CSS Font Family Property", "font-family: 'Open Sans', serif"},
        {"font-family: \"Helvetica Neue\",Helvetica,Arial,sans-serif", "CSS Font Family Property",
         "font-family: \"Helvetica Neue\", Helvetica, Arial, sans-serif"},
        {"font-family:  Arial ,  serif", "CSS Font Family Property", "font-family: Arial, serif"},
        // An unquoted name of several words is quoted; its words are joined by one blank, as CSS
        // reads them.
        {"font-family: Georgia,Times New Roman", "CSS Font Family Property",
         "font-family: Georgia, \"Times New Roman\""},
        {"font-family: Times \t New  Roman", "CSS Font Family Property", "font-family: \"Times New Roman\""},
        // A comma inside a quoted name belongs to the name.
        {"font-family: \"Foo,Bar\", serif", "CSS Font Family Property", "font-family: \"Foo,Bar\", serif"},
        // A blank an escape writes is part of the identifier, which is written as it was.
        {"font-family: Foo\\ Bar, serif", "CSS Font Family Property", "font-family: Foo\\ Bar, serif"},
        {"font-family: Foo\\ Bar Baz", "CSS Font Family Property", "font-family: \"Foo\\ Bar Baz\""},
        {"font-family: 'It\\'s', serif", "CSS Font Family Property", "font-family: 'It\\'s', serif"},
        {"font-family: 'It''s', serif", generic, "font-family: 'It''s', serif"},
        {"font-family: \"Open Sans\\\"", generic, "font-family: \"Open Sans\\\""},
        // An escaped quote ends an unquoted name; the quotes put around the name leave it there.
        {"font-family: Foo Bar\\\"", "CSS Font Family Property", "font-family: \"Foo Bar\\\"\""},
        {"font-family: -apple-system, BlinkMacSystemFont, \"Segoe UI\", Roboto", "CSS Font Family Property",
         "font-family: -apple-system, BlinkMacSystemFont, \"Segoe UI\", Roboto"},
        {"font-family: SFMono-Regular, Menlo, monospace", "CSS Font Family Property",
         "font-family: SFMono-Regular, Menlo, monospace"},
        {"font-family: caption", "CSS Font Family Property", "font-family: caption"},
        {"font-family:", "CSS Font Family Property", "font-family: "},
        {"font-family: Arial, sans-serif !important", generic, "font-family: Arial, sans-serif !important"},
        {"font-family: var(--font-sans)", generic, "font-family: var(--font-sans)"},
        {"font-family: Arial,,serif", generic, "font-family: Arial,,serif"},
        {"font-family: Arial,", generic, "font-family: Arial,"},
        {"font-family: inherit", "CSS Font Family Property", "font-family: inherit"},
        {"font-family: Arial, inherit", generic, "font-family: Arial, inherit"},
        {"font-family: Foo inherit", generic, "font-family: Foo inherit"},
        {"font-family: \"Open Sans, serif", generic, "font-family: \"Open Sans, serif"},
        {"font-family: 'Open' Sans", generic, "font-family: 'Open' Sans"},
        {"font-family: 7Seg", generic, "font-family: 7Seg"},
        // The shorthand keeps its text as written.
        {"font: 12px Times New Roman", "CSS Font Property", "font: 12px Times New Roman"},
        {"font: bold 12px/1.5 \"Helvetica Neue\", Arial, sans-serif", "CSS Font Property",
         "font: bold 12px/1.5 \"Helvetica Neue\", Arial, sans-serif"},
        {"font: caption", "CSS Font Property", "font: caption"},
        {"font: 1rem/1.5 var(--font)", "CSS Font Property", "font: 1rem/1.5 var(--font)"},
        {"font-size: 12px", "CSS Font Size Property", "font-size: 12px"},
        {"font-size: 0", "CSS Font Size Property", "font-size: 0"},
        {"font-size: 62.5%", "CSS Font Size Property", "font-size: 62.5%"},
        {"font-size: smaller", "CSS Font Size Property", "font-size: smaller"},
        {"font-size: X-Large", "CSS Font Size Property", "font-size: X-Large"},
        {"font-size: normal", generic, "font-size: normal"},
        {"font-size: 1.25rem", generic, "font-size: 1.25rem"},
        {"font-weight: 700", "CSS Font Weight Property", "font-weight: 700"},
        {"font-weight: bolder", "CSS Font Weight Property", "font-weight: bolder"},
        {"font-weight: 750", generic, "font-weight: 750"},
        {"font-style: italic", "CSS Font Style Property", "font-style: italic"},
        {"font-style: oblique 10deg", generic, "font-style: oblique 10deg"},
        {"font-variant: small-caps", "CSS Font Variant Property", "font-variant: small-caps"},
        {"font-variant: all-small-caps", generic, "font-variant: all-small-caps"},
        {"font-stretch: condensed", "CSS Font Stretch Property", "font-stretch: condensed"},
        {"font-stretch: 75%", generic, "font-stretch: 75%"},
        {"font-size-adjust: 0.5", "CSS Font Size Adjust Property", "font-size-adjust: 0.5"},
        {"font-size-adjust: none", "CSS Font Size Adjust Property", "font-size-adjust: none"},
    };
    expectReadsAndPrints(cases);
}

// A list of millions of names prints name by name into the text, with no list of copies of them:
// two million names print in a process with 64 MB to spare, where copies of them would take
// hundreds of megabytes.
TEST(FontProperties, ALongFamilyListPrintsWithoutCopiesOfItsNames)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer maps terabytes of shadow memory: the address space cannot be limited";
#endif
    constexpr std::size_t count = 2'000'000;
    auto family = makeProperty("CSS Font Family Property");
    {
        std::string names;
        for (std::size_t i = 0; i < count; ++i)
            names += i % 2 ? "a," : "'b c',";
        family->setValue(names + "Times New Roman");
    }
    const int status = vellicor::test::exitStatusUnderMemoryLimit(std::size_t(64) << 20, [&] {
        std::string printed;
        family->appendValue(printed);
        return printed.starts_with("font-family: 'b c', a, 'b c', a, ") &&
                       printed.ends_with(", a, \"Times New Roman\"") && printed.size() == 13 + count / 2 * 10 + 17
                   ? 0
                   : 10;
    });
    EXPECT_EQ(status, 0) << "3: out of memory, 10: printed otherwise";
}

TEST(FontProperties, FamilyNamesAndSystemFonts)
{
    auto family = makeProperty("CSS Font Family Property");
    auto& names = dynamic_cast<CssFontFamilyProperty&>(*family);
    EXPECT_EQ(names.getNames(), std::vector<std::string>{"serif"});

    family->setValue(" Arial ,\"Times New Roman\", 'Open Sans',serif");
    EXPECT_EQ(names.getNames(), (std::vector<std::string>{"Arial", "\"Times New Roman\"", "'Open Sans'", "serif"}));
    EXPECT_FALSE(names.isSystemFont());

    struct Case {
        std::string_view value;
        bool systemFont;
    };
    for (const Case c : {Case{"menu", true}, Case{"Caption", true}, Case{" statusbar ", true},
                         Case{"caption, serif", false}, Case{"", false}, Case{"captions", false}}) {
        family->setValue(c.value);
        EXPECT_EQ(names.isSystemFont(), c.systemFont) << c.value;
    }
    EXPECT_EQ(family->clone()->getValue(), "font-family: captions");
}

TEST(FontProperties, CutsTheShorthandIntoWords)
{
    struct Case {
        std::string_view value;
        std::vector<FontWord> words;
    };
    const Case cases[] = {
        {"bold 12px/14px Arial, serif", {{"bold", 0}, {"12px", 5}, {"/14px", 9}, {"Arial, serif", 15}}},
        {"12px Times New Roman", {{"12px", 0}, {"Times", 5}, {"New", 11}, {"Roman", 15}}},
        {"x-large/110% serif", {{"x-large", 0}, {"/110%", 7}, {"serif", 13}}},
        {"12px \"Times New Roman\", serif", {{"12px", 0}, {"\"Times New Roman\", serif", 5}}},
        {"12px  serif", {{"12px", 0}, {"", 5}, {"serif", 6}}},
        {"/12px", {{"/12px", 0}}},
        {"", {{"", 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CssFontProperty::cutIntoWords(c.value), c.words) << c.value;
}

std::optional<std::vector<std::string>> expandFont(std::string_view value)
{
    return expandedDeclarations("CSS Font Property", value);
}

// The shorthand sets every single font property: those its value names, in the order of its
// words, then the others at their initial values.
TEST(FontProperties, ExpandsIntoEverySingleProperty)
{
    EXPECT_EQ(expandFont("12px Arial"),
              (std::vector<std::string>{"font-size: 12px", "font-family: Arial", "font-style: normal",
                                        "font-variant: normal", "font-weight: normal", "line-height: normal",
                                        "font-stretch: normal", "font-size-adjust: none"}));
    EXPECT_EQ(expandFont("inherit"),
              (std::vector<std::string>{"font-style: inherit", "font-variant: inherit", "font-weight: inherit",
                                        "font-size: inherit", "line-height: inherit", "font-family: inherit",
                                        "font-stretch: inherit", "font-size-adjust: inherit"}));

    struct Case {
        std::string_view value;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"bold italic 12px/1.5 Georgia, serif",
         {"font-weight: bold", "font-style: italic", "font-size: 12px", "line-height: 1.5",
          "font-family: Georgia, serif"}},
        {"normal small-caps 120%/120% fantasy",
         {"font-style: normal", "font-variant: small-caps", "font-size: 120%", "line-height: 120%",
          "font-family: fantasy"}},
        // Every word after the size is the family: one font-family of several words, not three.
        {"12px Times New Roman", {"font-size: 12px", "font-family: \"Times New Roman\""}},
        {"bold 12px/1.5 \"Helvetica Neue\", Arial, sans-serif",
         {"font-weight: bold", "font-size: 12px", "line-height: 1.5",
          "font-family: \"Helvetica Neue\", Arial, sans-serif"}},
        {"italic 12px 'Open Sans', serif",
         {"font-style: italic", "font-size: 12px", "font-family: 'Open Sans', serif"}},
        // "normal" is a line height and "larger" a size.
        {"12px/normal serif", {"font-size: 12px", "line-height: normal", "font-family: serif"}},
        {"larger serif", {"font-size: larger", "font-family: serif"}},
        // Three times "normal": style, variant and weight; blanks around the slash.
        {"normal normal normal 12px / 1.5  serif",
         {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: 1.5",
          "font-family: serif"}},
        {"0/0 a", {"font-size: 0", "line-height: 0", "font-family: a"}},
        {"700 X-Small Verdana", {"font-weight: 700", "font-size: X-Small", "font-family: Verdana"}},
    };
    for (const auto& c : cases)
        expectSetsEveryPartOnce("CSS Font Property", c.value, c.named,
                                {"font-style", "font-variant", "font-weight", "font-size", "line-height", "font-family",
                                 "font-stretch", "font-size-adjust"});
}

// A value whose words cannot all be placed, or that a part refuses, keeps the shorthand whole.
TEST(FontProperties, KeepsTheShorthandWholeWhenAWordHasNoPlace)
{
    for (std::string_view value :
         {"caption", "Menu", // a system font has no single properties
          "", "bold", "12px", "bold italic", // no size or no family
          "bold bold 12px serif", "italic oblique 12px serif",
          "normal normal normal normal 12px serif", // a part twice
          "condensed 12px serif", // a width in the shorthand is not CSS2
          "12px/inherit serif", "inherit 12px serif", "12px/ serif", "12px/1.5/2 serif", "1rem/1.5 sans-serif",
          "12px serif !important", "12px 'Open' Sans", "12px var(--font)", "bold\t12px serif"}) {
        EXPECT_EQ(expandFont(value), std::nullopt) << value;
    }
}

} // namespace
