/*
 * Drives the two floating palettes by three routes (operations performed on the front sheet's
 * document, a click on a property page's button, and direct calls on the palettes interface) and
 * then reads back what their items show. The fixture writes a style sheet whose leading CSS
 * comment names the targets and starts the application with it. The reading helpers all go through
 * one lookup, which also checks that exactly one palette of the name is open. Expected notes are
 * taken from the values tables, so the tests check which notes are chosen and how they are joined,
 * not their wording. The application must be started before any helper is used.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "document/css_style_sheet.h"
#include "document/palette_port.h"
#include "foundation/css_preferences.h"
#include "foundation/kel_preferences.h"
#include "model/values/compatibility_tables.h"
#include "model/values/property_explanations.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/palettes/palettes.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/widgets/kel_windows_contextual_menu_window.h"

// The explanation and warning palettes as the property pages' buttons open them, in the running
// application with a style sheet that targets Netscape 4 and then Internet Explorer 4.
namespace vellicor::test {
namespace {

// Ends inside an open CSS comment. Whatever is appended has to supply the targets, the group in
// braces and the closing mark, or the rules after it would still be part of the comment.
const std::string header = "/* Created using Vellicor from Tindermoor ";

class ExplanationPalettes : public ShellTest {
protected:
    // Starts the application with a style sheet targeting those browsers.
    void startTargeting(const std::string& targets)
    {
        // Several targets arrive as one string with a blank line between them:
        // "NS4.0\r\n\r\nIE4.0" puts the second name on a line of its own inside the comment.
        start(writeFile("targets.css", header + targets + " { 2 2 512 620 } */\r\n\r\nP\r\n{float: left}"));
        ASSERT_TRUE(frontStyleSheetWindow());
    }
    // Sends the document what a property page's information or warning button sends it.
    static void press(std::string_view operation, const std::string& key)
    {
        shell::CssStyleSheetWindow* window = frontStyleSheetWindow();
        ASSERT_TRUE(window);
        // A fatal assertion leaves only this helper, not the test that called it, so the caller
        // carries on to its next check even when the operation was refused.
        ASSERT_TRUE(window->getDocument()->perform(operation, {{key}, {}}));
    }
    static document::CssStyleSheet& sheet()
    {
        // The front window is looked up on each call and not checked for null, so a sheet must be
        // open. A document of another type makes the reference cast throw.
        return dynamic_cast<document::CssStyleSheet&>(*frontStyleSheetWindow()->getDocument());
    }
    // The one open palette of that name; fails the test when there is none or more.
    static platform::Window& palette(std::string_view name)
    {
        const std::vector<platform::Window*> open = platform::getDesktop().findFloaters(name);
        // A fatal assertion needs a function returning void, so this one only records the failure.
        // With two palettes open the first is still returned; with none the throw below ends the
        // test.
        EXPECT_EQ(open.size(), 1u) << name;
        if (open.empty())
            throw std::runtime_error("no palette " + std::string(name));
        return *open.front();
    }
    // Returns the key first and the text second, the order in which getPropertyExplanation gives
    // them, so the two can be compared directly.
    static std::pair<std::string, std::string> shown(std::string_view name, const char* keyItem, const char* textItem)
    {
        const platform::Window& open = palette(name);
        return {open.findWindowItem(keyItem).getValue(), open.findWindowItem(textItem).getValue()};
    }
    static std::pair<std::string, std::string> warning()
    {
        // These spellings are lookup names for the window and its items and have to match them
        // exactly; the title the user sees is separate.
        return shown("Browser Compatability", "Compatability Aspect", "Compatability Note");
    }
    static std::pair<std::string, std::string> explanation()
    {
        return shown("Property Explanation", "Property", "Explanation");
    }
    static std::string note(std::string_view browser, std::string_view key)
    {
        const auto found = values::getCompatabilityWarning(browser, key);
        EXPECT_TRUE(found) << browser << " " << key;
        // A missing note has already failed the test above; the empty text merely avoids reading a
        // result that isn't there.
        return found ? found->text : std::string();
    }
};

TEST_F(ExplanationPalettes, TheWarningPaletteShowsTheNotesOfTheTargetedBrowsersForTheKey)
{
    startTargeting("NS4.0\r\n\r\nIE4.0");
    EXPECT_TRUE(sheet().isBrowserCompatabilityProblem("float"));

    // Both browsers have a note: the first browser's, a blank line, the second's.
    press("Issue Compatability Warning", "float");
    // The title is spelt right; the window's name, under which its place is stored, stays as it was.
    platform::Window& open = palette("Browser Compatability");
    EXPECT_EQ(open.getTitle(), "Browser Compatibility");
    EXPECT_EQ(warning(), (std::pair<std::string, std::string>{"float", note("NS4.0", "float") + "\r\n\r\n" +
                                                                           note("IE4.0", "float")}));
    snapshot(open.widget(), "both browsers");

    // Only the second browser has a note: it stands alone, with no blank line before it.
    press("Issue Compatability Warning", "clip");
    // The same address means the open palette was refilled, not replaced by a new window.
    EXPECT_EQ(&palette("Browser Compatability"), &open);
    EXPECT_EQ(warning(), (std::pair<std::string, std::string>{"clip", note("IE4.0", "clip")}));

    EXPECT_FALSE(sheet().isDirty());
}

TEST_F(ExplanationPalettes, TheWarningPaletteFollowsTheTargetsAndTheSheetInFront)
{
    start(writeFile("margins.css", header + "NS4.0\r\n\r\nIE4.0 { 2 2 512 620 } */\r\n\r\np\r\n{margin-top: 1px}"));
    // Kept by reference because the front window is a different one after New, and this sheet has
    // to be brought back later.
    shell::CssStyleSheetWindow& margins = *frontStyleSheetWindow();
    choose("Edit Margin Properties");
    QWidget* button = margins.findWindowItem("margin-top Warning").widget();
    ASSERT_TRUE(button && button->isVisible());
    // A real click on the page's button covers the way from the page to the palette, which press
    // would skip.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // Builds the expected pair. For NS4.0 and IE4.0 the first note goes in bare, as joined is
    // still empty, and the second follows a blank line. For no browsers the key is blank too, not
    // just the note.
    const auto notes = [](std::vector<std::string_view> browsers) {
        std::string joined;
        for (std::string_view browser : browsers)
            joined += (joined.empty() ? "" : "\r\n\r\n") + note(browser, "margin-top");
        return std::pair<std::string, std::string>{browsers.empty() ? "" : "margin-top", joined};
    };
    EXPECT_EQ(warning(), notes({"NS4.0", "IE4.0"}));

    // Other targets chosen in the window: the notes of those, for the same property. A target
    // without a note leaves the palette empty, yet the next one shows its note again.
    auto* targets = qobject_cast<QComboBox*>(margins.findWindowItem("Targetted Browsers").widget());
    ASSERT_TRUE(targets);
    const std::vector<std::pair<QString, std::vector<std::string_view>>> cases{
        {"Internet Explorer 4 & 5", {"IE4.0"}},
        {"CSS2", {}},
        {"Netscape Navigator 4", {"NS4.0"}},
    };
    for (const auto& [entry, browsers] : cases) {
        const int index = targets->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        targets->setFocus();
        // Arrow keys change the entry as a user would; setting the index from code would not emit
        // the combo box's activated signal. From entry 4 to entry 2 this sends Up twice.
        while (targets->currentIndex() != index)
            QTest::keyClick(targets, targets->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(warning(), notes(browsers)) << entry.toStdString();
    }
    snapshot(palette("Browser Compatability").widget(), "warnings for Netscape 4");

    // A new sheet in front targets CSS1, which has no note for it; the first sheet again, its own.
    choose("New");
    EXPECT_EQ(warning(), notes({}));
    margins.bringToFront();
    // Only the Netscape note is expected, although the file named two targets, because the last
    // case of the loop left this window on Netscape Navigator 4.
    EXPECT_EQ(warning(), notes({"NS4.0"}));

    // No sheet left: nothing.
    answerSave("No");
    // Two sheets are open, the first one and the one made by New, so it takes two closes. The
    // answer to a save question has to be in place before the first.
    choose("Close");
    choose("Close");
    ASSERT_TRUE(windowTitles().empty());
    // Reading the pair also shows that the palette itself outlives the last sheet.
    EXPECT_EQ(warning(), notes({}));
}

TEST_F(ExplanationPalettes, TargetsWithoutAWarningTableShowNothing)
{
    startTargeting("IE3.0\r\n\r\nCSS2");
    EXPECT_FALSE(sheet().isBrowserCompatabilityProblem("float"));
    press("Issue Compatability Warning", "float");
    // The palette opens all the same, but its key stays blank instead of naming "float" above an
    // empty note.
    EXPECT_EQ(warning(), (std::pair<std::string, std::string>{"", ""}));
}

TEST_F(ExplanationPalettes, AnotherExplanationReplacesTheTextsOfTheOnePaletteAndBringsItToTheFront)
{
    startTargeting("NS4.0\r\n\r\nIE4.0");
    press("Explain Property", "color");
    platform::Window& open = palette("Property Explanation");
    EXPECT_EQ(open.getTitle(), "CSS Property Explanation");
    EXPECT_EQ(explanation(), values::getPropertyExplanation("color"));
    EXPECT_TRUE(explanation().second.starts_with("What it does\r\n"));
    snapshot(open.widget(), "color");

    // The user goes back to the style sheet, then asks about another property.
    QWidget* main = application->getMainWindow()->widget();
    main->activateWindow();
    // Activation arrives through the event loop. Without this wait the palette might never have
    // lost it, and the later check that it comes to the front would prove nothing.
    ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }));
    auto* text = qobject_cast<QPlainTextEdit*>(open.findWindowItem("Explanation").widget());
    ASSERT_TRUE(text);
    // Scrolled to the end so that the zero expected below shows the new text starting at its top.
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    press("Explain Property", "font-style");
    EXPECT_EQ(&palette("Property Explanation"), &open);
    EXPECT_EQ(explanation(), values::getPropertyExplanation("font-style"));
    EXPECT_TRUE(spinUntil([&] { return QApplication::activeWindow() == open.widget(); }));
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);

    // A key without an explanation empties both.
    press("Explain Property", "no-such-property");
    EXPECT_EQ(explanation(), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(platform::getDesktop().findFloaters("Property Explanation").size(), 1u);
    EXPECT_FALSE(sheet().isDirty());
}

TEST_F(ExplanationPalettes, TheirTextsAreNeverReadAsMarkup)
{
    startTargeting("NS4.0");
    // Calling the interface directly lets the test supply texts of its own, instead of whatever
    // the tables hold for a key.
    document::Palettes* palettes = document::getPalettes();
    ASSERT_TRUE(palettes);
    palettes->explainProperty({"<b>x</b>", "<i>y</i> &amp;"});
    palettes->issueCompatabilityWarning("<b>x</b>", {values::CompatabilityWarning{"<b>x</b>", "<p>note</p>"}});
    for (const auto& [name, key, text] :
         {std::tuple{"Property Explanation", "Property", "Explanation"},
          std::tuple{"Browser Compatability", "Compatability Aspect", "Compatability Note"}}) {
        const platform::Window& open = palette(name);
        auto* label = qobject_cast<QLabel*>(open.findWindowItem(key).widget());
        auto* area = qobject_cast<QPlainTextEdit*>(open.findWindowItem(text).widget());
        ASSERT_TRUE(label && area) << name;
        // Qt's default for a label is to guess the format, which would show this key as a bold x.
        // The text check below can't reveal that, since text() returns the string as it was set in
        // either case.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
        EXPECT_EQ(label->text(), "<b>x</b>") << name;
        EXPECT_TRUE(area->isReadOnly()) << name;
        EXPECT_EQ(label->accessibleName().toStdString(), key);
        EXPECT_EQ(area->accessibleName().toStdString(), text);
    }
    EXPECT_EQ(explanation().second, "<i>y</i> &amp;");
    EXPECT_EQ(warning().second, "<p>note</p>");
}

TEST_F(ExplanationPalettes, AClosedPaletteReopensWhereItWasLeftAndTheDocumentStaysClean)
{
    startTargeting("NS4.0\r\n\r\nIE4.0");
    press("Issue Compatability Warning", "float");
    platform::Window& open = palette("Browser Compatability");
    // A right click in the note offers contextual help.
    widgets::KelContextualMenu* menu = dynamic_cast<widgets::KelWindowsContextualMenuWindow&>(open).getContextualMenu();
    ASSERT_TRUE(menu);
    QWidget* top = open.widget()->window();
    QWidget* area = open.findWindowItem("Compatability Note").widget();
    // The click goes to the native window, so its position is mapped from the note's coordinates
    // to the window's, and Qt finds the widget under it.
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, area->mapTo(top, QPoint(20, 20)));
    ASSERT_TRUE(spinUntil([&] { return menu->widget()->isVisible(); }));
    const QList<QAction*> offered = menu->widget()->actions();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.front()->text(), "What's This?");
    EXPECT_TRUE(offered.front()->isEnabled());
    menu->widget()->close();

    open.setLocation(QPoint(30, 20));
    open.widget()->close(); // the close box
    EXPECT_TRUE(platform::getDesktop().findFloaters("Browser Compatability").empty());
    const auto preferences = std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
    ASSERT_TRUE(preferences);
    // The stored point holds top before left, so the location x 30, y 20 is kept as 20, 30. Two
    // different numbers make a swap show up.
    EXPECT_EQ(preferences->getEditorLocation("Browser Compatability"), (foundation::StoredPoint{20, 30}));
    EXPECT_FALSE(sheet().isDirty());
    EXPECT_FALSE(frontStyleSheetWindow()->isModified());

    press("Issue Compatability Warning", "clip");
    // Looked up afresh, since the earlier palette was closed and its reference should not be
    // relied on.
    platform::Window& again = palette("Browser Compatability");
    EXPECT_EQ(again.getLocation(), QPoint(30, 20));
    EXPECT_EQ(warning(), (std::pair<std::string, std::string>{"clip", note("IE4.0", "clip")}));
}

} // namespace
} // namespace vellicor::test
