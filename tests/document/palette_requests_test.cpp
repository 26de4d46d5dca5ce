/*
 * Tests how a style sheet talks to the palettes installed through setPalettes: compatibility
 * warnings, property explanations and the text palette's view of the sheet. Recording palettes
 * stand in for real ones, so a test drives a sheet through perform or a direct edit and then
 * compares what was recorded. Text travels with a version number, and the recording palette asks
 * for the text only when that number differs from the one it shows. The installed palettes are
 * shared global state, so each test installs its own before using a sheet and clears the pointer
 * at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/css_style_sheet.h"
#include "document/palette_port.h"
#include "foundation/commander.h"
#include "model/values/compatibility_tables.h"
#include "model/values/css_property.h"
#include "support/core/fake_style_sheet_window.h"

namespace vellicor::document {
namespace {

using Warnings = std::vector<std::optional<values::CompatabilityWarning>>;

// Records what the documents hand to the palettes.
class RecordingPalettes : public Palettes {
public:
    bool isPaletteOpen(std::string_view) const override { return false; }
    void closePalette(std::string_view) override { }
    bool openTextPalette(std::string_view, std::string_view) override { return true; }
    void setTextPaletteText(std::string_view, std::string_view) override { }
    void explainProperty(const std::pair<std::string, std::string>& explanation) override
    {
        explanations.push_back(explanation);
    }
    void issueCompatabilityWarning(std::string_view key, const Warnings& warnings) override
    {
        // Both vectors grow together, so warnedKeys[i] belongs to warned[i].
        warnedKeys.emplace_back(key);
        warned.push_back(warnings);
    }

    std::vector<std::pair<std::string, std::string>> explanations;
    std::vector<std::string> warnedKeys;
    std::vector<Warnings> warned;
};

// Installs the recorder before each test body. TearDown clears the global pointer while the
// palettes member still exists, because gtest destroys the fixture only afterwards.
class PaletteRequests : public ::testing::Test {
protected:
    void SetUp() override { setPalettes(&palettes); }
    void TearDown() override { setPalettes(nullptr); }

    RecordingPalettes palettes;
    CssStyleSheet sheet;
};

TEST_F(PaletteRequests, AKeyIsAProblemWhenOneTargetedBrowserHasAWarningForIt)
{
    struct Case {
        std::vector<std::string> targets;
        std::string key;
        bool problem;
    };
    // One targeted browser with a warning is enough, whichever position it has in the list. The
    // lookup is case-sensitive, so "Cursor" finds nothing where "cursor" does, and an empty target
    // list never yields a problem.
    const Case cases[] = {
        {{"NS4.0", "IE4.0"}, "cursor", true}, // in the NS4.0 table only
        {{"NS4.0", "IE4.0"}, "clip", true}, // in the IE4.0 table only
        {{"NS4.0", "IE4.0"}, "Cursor", false},
        {{"CSS2"}, "cursor", false},
        {{"IE3.0", "CSS2"}, "clip", false},
        {{}, "cursor", false},
        {{"CSS1"}, "cursor", true},
    };
    for (const Case& c : cases) {
        sheet.setTargettedBrowsers(c.targets);
        EXPECT_EQ(sheet.isBrowserCompatabilityProblem(c.key), c.problem) << c.key << " " << c.targets.size();
    }
}

TEST_F(PaletteRequests, TheButtonsHandTheirKeyToThePalettes)
{
    // Three targets, so the warning list must have three entries in this order, with an empty
    // optional for a browser that has nothing to say about the key.
    sheet.setTargettedBrowsers({"NS4.0", "IE4.0", "CSS2"});
    ASSERT_TRUE(sheet.perform("Issue Compatability Warning", {{"cursor"}, {}}));
    ASSERT_TRUE(sheet.perform("Explain Property", {{"color"}, {}}));
    // An unknown property still reaches the palette, as a pair of empty strings, which is why two
    // explanations are expected below.
    ASSERT_TRUE(sheet.perform("Explain Property", {{"no-such-property"}, {}}));
    // A behaviour without its key asks nothing.
    ASSERT_TRUE(sheet.perform("Explain Property"));
    ASSERT_TRUE(sheet.perform("Issue Compatability Warning"));

    // ASSERT rather than EXPECT, since the lines below index into the vector. The count of one
    // also shows that the call without a key recorded nothing.
    ASSERT_EQ(palettes.warned.size(), 1u);
    EXPECT_EQ(palettes.warnedKeys, std::vector<std::string>{"cursor"});
    EXPECT_EQ(palettes.warned[0],
              (Warnings{values::getCompatabilityWarning("NS4.0", "cursor"), std::nullopt, std::nullopt}));
    // Guards the dereference on the next line, and shows that the table really has an entry, so
    // the comparison above did not merely match two empty optionals.
    ASSERT_TRUE(palettes.warned[0][0]);
    EXPECT_EQ(palettes.warned[0][0]->key, "cursor");
    ASSERT_EQ(palettes.explanations.size(), 2u);
    EXPECT_EQ(palettes.explanations[0].first, "color");
    EXPECT_TRUE(palettes.explanations[0].second.starts_with("What it does\r\n")) << palettes.explanations[0].second;
    EXPECT_EQ(palettes.explanations[1], (std::pair<std::string, std::string>{"", ""}));
}

TEST_F(PaletteRequests, TheWarningPaletteShowsTheKeyAndTheNotesOfTheBrowsersThatHaveOne)
{
    const values::CompatabilityWarning first{"float", "first note"}, second{"float", "second note"};
    struct Case {
        Warnings warnings;
        std::string key;
        std::string notes;
    };
    // Browsers without a warning are skipped before joining: first, nothing, second gives one
    // blank line between the notes, not two. With no warnings at all, both key and notes are
    // empty.
    const Case cases[] = {
        {{first, second}, "float", "first note\r\n\r\nsecond note"},
        {{std::nullopt, second}, "float", "second note"},
        {{first, std::nullopt, second}, "float", "first note\r\n\r\nsecond note"},
        {{first, std::nullopt}, "float", "first note"},
        {{std::nullopt, std::nullopt}, "", ""},
        {{}, "", ""},
        // The key is the last browser's, and a note may be empty: its blank line stays.
        {{values::CompatabilityWarning{"a", ""}, values::CompatabilityWarning{"b", "x"}}, "b", "\r\n\r\nx"},
    };
    for (const Case& c : cases) {
        const auto [key, notes] = compatabilityNote(c.warnings);
        EXPECT_EQ(key, c.key) << c.notes;
        EXPECT_EQ(notes, c.notes) << c.notes;
    }
}

// An open text palette that keeps the version of the text it shows, as the program's does, and
// records each text it was given.
class TextPalette : public RecordingPalettes {
public:
    bool isPaletteOpen(std::string_view name) const override { return name == textPaletteName; }
    void showTextPaletteVersion(std::string_view, std::uint64_t version,
                                const std::function<std::optional<std::string>()>& text) override
    {
        // An unchanged version returns before text is called, so the number of entries in texts
        // counts how often the sheet's text was actually made.
        if (version == shown)
            return;
        shown = version;
        // The callback may return no value, and then a placeholder is recorded in place of the
        // text.
        texts.push_back(text().value_or("(too large)"));
    }

    // Starts at zero, so a first text is recorded only if its version is not zero.
    std::uint64_t shown = 0;
    std::vector<std::string> texts;
};

TEST(TextVersions, AChangeOfSelectionLeavesTheTextShownAndWhateverMayChangeTheSheetShowsItAgain)
{
    TextPalette palette;
    setPalettes(&palette);
    CssStyleSheet sheet;
    sheet.setTextualRepresentation("P {a: b} Q {c: d}");
    ASSERT_TRUE(sheet.parse());
    sheet.statementSelected();
    sheet.statementSelected();
    // Two selections but one text: the second carried the same version.
    ASSERT_EQ(palette.texts, std::vector<std::string>{sheet.getValue()});

    // Each entry must move the version on, even where the text itself stays the same, as with
    // makeDirty and makeClean.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"dirty", [&] { sheet.makeDirty(); }},
        {"clean again, as after an undo", [&] { sheet.makeClean(); }},
        {"refreshed after a change", [&] { sheet.updateTextVersion(); }},
        {"new statements", [&] { sheet.setStatements({sheet.getMainStatements().back()}); }},
    };
    for (const auto& [change, make] : changes) {
        const std::size_t before = palette.texts.size();
        make();
        sheet.statementSelected();
        EXPECT_EQ(palette.texts.size(), before + 1) << change;
        EXPECT_EQ(palette.texts.back(), sheet.getValue()) << change;
    }

    // Another sheet's text shown in between: this one's comes back.
    CssStyleSheet other;
    other.statementSelected();
    sheet.statementSelected();
    // One text from the first selection, four from the changes, one from the other sheet and one
    // on coming back: 1 + 4 + 1 + 1 = 7. The return counts only because the two sheets never share
    // a version.
    EXPECT_EQ(palette.texts.size(), 7u);
    EXPECT_EQ(palette.texts.back(), sheet.getValue());
    setPalettes(nullptr);
}

// The same palette brought up to date as the program's is: a change asks for it, at each of its
// steps, and the palette shows the sheet once the change is over.
class CatchingUpPalette : public TextPalette {
public:
    void textMayHaveChanged() override { asked = true; }
    void changeIsOver(const CssStyleSheet& sheet)
    {
        // Reads and clears the flag in one step, so several requests during one change lead to a
        // single showTextVersion, and a call without a request does nothing.
        if (std::exchange(asked, false))
            sheet.showTextVersion();
    }

    bool asked = false;
};

// Each way the user changes a sheet asks the open palette to catch up, and the palette then makes
// the text once, as the whole change leaves it; a change of selection makes none.
TEST(TextVersions, EveryChangeOfTheSheetIsShownOnceWhenItIsOver)
{
    CatchingUpPalette palette;
    setPalettes(&palette);
    foundation::Commander commander;
    foundation::setCommander(&commander);
    test::FakeStyleSheetWindows windows;
    windows.install();
    const auto sheet = test::sheetInFakeWindow(windows, "A {color: red} B {color: red} C {color: red}", {1});
    test::FakeStyleSheetWindow& window = *windows.made.front();
    sheet->statementSelected();
    // Uses up any request left from building the sheet, so that asked is false when the first
    // change begins.
    palette.changeIsOver(*sheet);
    // The entries run in order on the same sheet and build on each other: Undo takes back the
    // duplicate made just before it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the Value text", [&] { EXPECT_TRUE(sheet->changeStatementProperties(1, "{color: blue}")); }},
        {"the selector", [&] { EXPECT_TRUE(sheet->changeStatementSelector(1, "H1")); }},
        {"a property of the rule",
         [&] {
             sheet->propertyHasChanged(std::shared_ptr<values::CssProperty>(values::CssProperty::parse("float: left")));
         }},
        {"a duplicate", [&] { EXPECT_TRUE(sheet->perform("Duplicate Statement")); }},
        {"Undo", [&] { EXPECT_TRUE(commander.undo()); }},
        {"Redo", [&] { EXPECT_TRUE(commander.undo()); }},
        {"a paste",
         [&] {
             EXPECT_TRUE(sheet->perform("Copy Statement"));
             // Copying, moving the selection and pasting count as one change here and must produce
             // one text.
             window.selection = {3};
             EXPECT_TRUE(sheet->perform("Paste Statement"));
         }},
        {"a drag", [&] { sheet->reorderStatements(1, {3}); }},
        {"a cut", [&] { EXPECT_TRUE(sheet->perform("Cut Statement")); }},
    };
    for (const auto& [change, make] : changes) {
        const std::size_t before = palette.texts.size();
        make();
        // Has to be checked before changeIsOver, which resets the flag.
        EXPECT_TRUE(palette.asked) << change;
        palette.changeIsOver(*sheet);
        EXPECT_EQ(palette.texts.size(), before + 1) << change;
        EXPECT_EQ(palette.texts.back(), sheet->getValue()) << change;
    }
    // Three statements at the start, then duplicate 4, undo 3, redo 4, paste 5, drag 5, cut 4.
    EXPECT_EQ(sheet->getStatements().size(), 4u);

    // A change of selection makes no text again.
    window.selection = {2};
    const std::size_t shown = palette.texts.size();
    sheet->statementSelected();
    palette.changeIsOver(*sheet);
    EXPECT_EQ(palette.texts.size(), shown);
    foundation::setCommander(nullptr);
    setPalettes(nullptr);
}

} // namespace
} // namespace vellicor::document
