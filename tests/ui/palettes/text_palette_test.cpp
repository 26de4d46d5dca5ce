#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <string>

#include "document/css_style_sheet.h"
#include "foundation/css_preferences.h"
#include "foundation/kel_preferences.h"
#include "platform/desktop.h"
#include "platform/modal_answers.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/palettes/css_text_palette.h"
#include "ui/palettes/palettes.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/views/property_pages_fixture.h"

// The text palette as the user meets it: opened from the Windows menu, following the style sheet
// whose statements were chosen last, and reopening where it was left.
namespace vellicor::test {
namespace {

using palettes::CssTextPalette;

CssTextPalette* textPalette() { return dynamic_cast<CssTextPalette*>(palettes::findPalette("Text Palette")); }

QPlainTextEdit& textOf(CssTextPalette& palette)
{
    return *qobject_cast<QPlainTextEdit*>(palette.findWindowItem("Text").widget());
}

// What the palette shows once the program has had its turn: it catches up with a change of the
// sheet once the key, click or command that made it is over.
QString shownOnceDone(CssTextPalette& palette, const QString& expected)
{
    (void)spinUntil([&] { return textOf(palette).toPlainText() == expected; }, 2000);
    return textOf(palette).toPlainText();
}

// Clicks the row (1 is the first) of the front style-sheet window's statement list.
void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
{
    auto* list = qobject_cast<QAbstractItemView*>(frontStyleSheetWindow()->findWindowItem("The Selectors").widget());
    ASSERT_TRUE(list);
    const QRect place = list->visualRect(list->model()->index(row - 1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, place.center());
}

class TextPaletteTest : public ShellTest {
protected:
    std::string sheet(const std::string& name, const std::string& body)
    {
        return writeFile(name, "/* Created using Vellicor from Tindermoor CSS2 { 10 20 400 500 } */\r\n\r\n" + body);
    }
    // Ctrl+W in the front window's statement list, where the user's click left the keyboard.
    void closeWithCtrlW()
    {
        shell::CssStyleSheetWindow* window = frontStyleSheetWindow();
        ASSERT_TRUE(window);
        auto* list = window->findWindowItem("The Selectors").widget();
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        window->setTarget(platform::Item(list));
        ASSERT_TRUE(spinUntil([&] { return list->hasFocus(); }, 2000));
        QTest::keyClick(list, Qt::Key_W, Qt::ControlModifier);
    }
};

TEST_F(TextPaletteTest, TheWindowsMenuShowsTheSheetAsTextAndItFollowsTheSheetChosenLast)
{
    start(sheet("first.css", "p {color: red}\r\n\r\nh1 {color: blue}"));
    choose("Show Text Palette");
    CssTextPalette* palette = textPalette();
    ASSERT_TRUE(palette);
    EXPECT_TRUE(item("Show Text Palette").isChecked());
    EXPECT_EQ(palette->getTitle(), "first.css");
    const auto shown = [&] { return textOf(*palette).toPlainText().toStdString(); };
    EXPECT_EQ(shown(), "p\n{color: red}\n\nh1\n{color: blue}");
    EXPECT_TRUE(textOf(*palette).isReadOnly());
    snapshot(palette->widget(), "text palette");

    // Its text is the reader's to copy.
    textOf(*palette).setFocus();
    QTest::keyClick(&textOf(*palette), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&textOf(*palette), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), shown());

    // Another sheet opened and a statement chosen there: the palette shows that sheet.
    application->openOneDocument(sheet("second.css", "em {color: green}"));
    clickRow(1);
    EXPECT_EQ(textPalette(), palette) << "one palette, shared by the documents";
    EXPECT_EQ(palette->getTitle(), "second.css");
    EXPECT_EQ(shown(), "em\n{color: green}");

    // A change to the statements shows at once.
    document::CssStyleSheet& second = *frontStyleSheetWindow()->getStyleSheet();
    ASSERT_TRUE(second.perform("Duplicate Statement"));
    spinUntil([&] { return textOf(*palette).toPlainText().count("em") == 2; }, 2000);
    EXPECT_EQ(shown(), "em\n{color: green}\n\nem\n{color: green}");

    // The menu item closes it again; so does its close box.
    choose("Show Text Palette");
    EXPECT_FALSE(textPalette());
    EXPECT_FALSE(item("Show Text Palette").isChecked());
    choose("Show Text Palette");
    ASSERT_TRUE(textPalette());
    EXPECT_TRUE(item("Show Text Palette").isChecked());
    textPalette()->widget()->close();
    EXPECT_FALSE(textPalette());
    EXPECT_FALSE(item("Show Text Palette").isChecked());
}

// The palette comes up with the sheet's text in it: a palette that showed first and took its text
// after would stand unanswering, for seconds on a large sheet, under a pointer that rests on the
// window manager's frame, where no busy cursor of the program's shows.
TEST_F(TextPaletteTest, ThePaletteComesUpAlreadyHoldingTheSheetsText)
{
    start(sheet("filled.css", "p {color: red}\r\n\r\nh1 {color: blue}"));
    struct ShownWith : QObject {
        std::vector<std::string> texts;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* window = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show && window && window->isWindow())
                if (auto* text = window->findChild<QPlainTextEdit*>("Text"))
                    texts.push_back(text->toPlainText().toStdString());
            return false;
        }
    } shownWith;
    qApp->installEventFilter(&shownWith);
    choose("Show Text Palette");
    qApp->removeEventFilter(&shownWith);
    ASSERT_TRUE(textPalette());
    EXPECT_EQ(shownWith.texts, std::vector<std::string>{"p\n{color: red}\n\nh1\n{color: blue}"});
}

TEST_F(TextPaletteTest, ThePaletteFollowsANewNameAndTheClosingOfSheetsAndEmptiesWithTheLastOne)
{
    start(sheet("first.css", "p {color: red}"));
    application->openOneDocument(sheet("second.css", "em {color: green}"));
    choose("Show Text Palette");
    CssTextPalette& palette = *textPalette();
    const auto shown = [&] { return textOf(palette).toPlainText().toStdString(); };
    EXPECT_EQ(palette.getTitle(), "second.css");

    // Saved under another name: the palette calls the sheet by it.
    platform::modal_answers::expect([&](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        QApplication::setActiveWindow(&dialog);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "renamed.css");
        static_cast<QDialog&>(dialog).accept();
    });
    choose("Save As");
    ASSERT_EQ(windowTitles(), (std::vector<std::string>{"first.css", "renamed.css"}));
    EXPECT_EQ(palette.getTitle(), "renamed.css");
    EXPECT_EQ(shown(), "em\n{color: green}");

    // Closed with Ctrl+W: the palette shows the sheet that is in front now.
    closeWithCtrlW();
    ASSERT_EQ(windowTitles(), std::vector<std::string>{"first.css"});
    EXPECT_EQ(palette.getTitle(), "first.css");
    EXPECT_EQ(shown(), "p\n{color: red}");

    // The last sheet closed: the palette stays open and shows none.
    closeWithCtrlW();
    ASSERT_TRUE(windowTitles().empty());
    ASSERT_EQ(textPalette(), &palette);
    EXPECT_EQ(palette.getTitle(), "Style Sheet (text)");
    EXPECT_EQ(shown(), "");
    snapshot(palette.widget(), "text palette with no sheet");

    // A sheet opened again is shown again.
    application->openOneDocument(folder.filePath("renamed.css").toStdString());
    EXPECT_EQ(palette.getTitle(), "renamed.css");
    EXPECT_EQ(shown(), "em\n{color: green}");
}

TEST_F(TextPaletteTest, ClosingThePaletteLeavesEveryDocumentAsItWas)
{
    start(sheet("clean.css", "p {color: red}"));
    document::CssStyleSheet& document = *frontStyleSheetWindow()->getStyleSheet();
    const std::string before = document.getValue();
    choose("Show Text Palette");
    ASSERT_TRUE(textPalette());
    textPalette()->widget()->close();
    ASSERT_FALSE(textPalette());
    EXPECT_FALSE(document.isDirty());
    EXPECT_EQ(document.getValue(), before);
    EXPECT_TRUE(frontStyleSheetWindow()) << "the style-sheet window stays open";
}

TEST_F(TextPaletteTest, ANewTextKeepsTheReadersSelectionAndVerticalPlace)
{
    std::string body;
    for (int n = 0; n < 200; ++n)
        body += ".c" + std::to_string(n) + " {color: red}\r\n\r\n";
    start(sheet("long.css", body));
    choose("Show Text Palette");
    CssTextPalette& palette = *textPalette();
    QPlainTextEdit& text = textOf(palette);
    QTextCursor cursor(text.document());
    cursor.setPosition(1000);
    cursor.setPosition(1010, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    // The reader scrolled away from the selection.
    text.verticalScrollBar()->setValue(text.verticalScrollBar()->maximum() * 3 / 4);
    const int vertical = text.verticalScrollBar()->value();
    ASSERT_GT(vertical, 0);

    palette.setText(text.toPlainText().toStdString() + "\n\n.added {color: blue}");
    EXPECT_EQ(text.textCursor().anchor(), 1000);
    EXPECT_EQ(text.textCursor().position(), 1010);
    EXPECT_EQ(text.verticalScrollBar()->value(), vertical);
    EXPECT_EQ(text.horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(text.toPlainText().endsWith(".added {color: blue}"));

    // A text shorter than the selection's place keeps what it can.
    palette.setText("p {}");
    EXPECT_EQ(text.toPlainText(), "p {}");
}

// The palette is given only the lines that changed, and shows each text as it shows it given
// alone: lines removed, added or changed anywhere, any line ends, characters of several bytes; a
// line longer than a field lays out quickly shows as lines of at most 4,000 characters.
TEST_F(TextPaletteTest, EachNewTextShowsAsItDoesGivenAlone)
{
    start(sheet("site.css", "p {color: red}"));
    choose("Show Text Palette");
    CssTextPalette& palette = *textPalette();
    const std::string longLine = ".x {content: \"" + std::string(7'999, 'a') + "\xC3\xA9" + std::string(3'000, 'b') +
                                 "\"}";
    std::string changedInside = longLine;
    changedInside[5'000] = 'X';
    std::vector<std::string> texts{
        "a {}\n\nb {}\n\nc {}",
        "a {}\n\nb {}\n\nb {}\n\nc {}",
        "a {}\n\nc {}",
        "z {}\n\nc {}",
        "z {}\n\nc {}\n\n",
        "z {}\r\n\r\nc {}\r\n",
        "z {}\r\n\r\nd {}\r\n",
        "z {}\r\rd {}\r",
        "z {}\n" + longLine + "\nd {}",
        "z {}\n" + changedInside + "\nd {}",
        "y {}\n" + longLine + "\n" + longLine + "\n\xC3\xA9 {}",
        "y {}\n" + longLine + "\n\xC3\xA9 {}",
        "\xC3\xA9",
        "",
    };
    // Changes among a hundred lines, which the field holds a few to a paragraph.
    std::vector<std::string> rows;
    for (int n = 0; n < 100; ++n)
        rows.push_back("r" + std::to_string(n) + " {}");
    const auto addRows = [&] {
        std::string text;
        for (const std::string& row : rows)
            text += row + "\n";
        texts.push_back(text);
    };
    const std::vector<std::function<void()>> changes{
        [] {},
        [&] { rows.insert(rows.begin() + 37, "inserted {}"); },
        [&] { rows.erase(rows.begin() + 18, rows.begin() + 26); },
        [&] { rows.erase(rows.begin() + 20, rows.begin() + 40); },
        [&] { rows[60] = longLine; },
        [&] { rows[60] = changedInside; },
        [&] { rows.insert(rows.begin() + 61, longLine); },
        [&] { rows[62] = "after {}"; },
        [&] { rows.erase(rows.begin() + 59, rows.begin() + 62); },
        [&] { rows.front() = "first {}"; },
        [&] { rows.back() += "\r"; },
        [&] { rows.resize(3); },
    };
    for (const auto& change : changes) {
        change();
        addRows();
    }
    texts.push_back("p {}");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 12));
        palette.setText(text);
        const QString shown = textOf(palette).toPlainText();
        CssTextPalette alone;
        alone.setText(text);
        EXPECT_EQ(shown, textOf(alone).toPlainText());
        QString lines = QString::fromStdString(text).replace("\r\n", "\n").replace('\r', '\n');
        EXPECT_EQ(QString(shown).remove('\n'), QString(lines).remove('\n'));
        for (const QString& line : shown.split('\n'))
            EXPECT_LE(line.size(), 4'000);
        if (text.size() < 4'000) {
            EXPECT_EQ(shown, lines);
        }
    }

    // A row in the middle of a sheet duplicated, as the Edit menu's Duplicate does, and that undone.
    std::string rules;
    for (int n = 0; n < 50; ++n)
        rules += ".c" + std::to_string(n) + " {color: red}\r\n\r\n";
    application->openOneDocument(sheet("rules.css", rules + "em {color: blue}"));
    clickRow(25);
    document::CssStyleSheet& rulesSheet = *frontStyleSheetWindow()->getStyleSheet();
    const auto sheetText = [&] { return QString::fromStdString(rulesSheet.getValue()).replace("\r\n", "\n"); };
    ASSERT_TRUE(rulesSheet.perform("Duplicate Statement"));
    EXPECT_EQ(rulesSheet.getStatements().size(), 52u);
    EXPECT_EQ(shownOnceDone(palette, sheetText()), sheetText());
    choose("Undo");
    EXPECT_EQ(shownOnceDone(palette, sheetText()), sheetText());
    EXPECT_EQ(rulesSheet.getStatements().size(), 51u);
}

TEST_F(TextPaletteTest, ThePaletteReopensWhereItWasLeftAlsoAfterARestart)
{
    const std::string path = sheet("placed.css", "p {color: red}");
    start(path);
    choose("Show Text Palette");
    EXPECT_EQ(textPalette()->getLocation(), QPoint(40, 40)) << "the first time, its own place";

    // Dragged, closed and opened again: where it was dragged to.
    textPalette()->widget()->move(150, 120);
    choose("Show Text Palette");
    choose("Show Text Palette");
    EXPECT_EQ(textPalette()->getLocation(), QPoint(150, 120));

    // Dragged again and the program quit with the palette open: the next start remembers.
    textPalette()->widget()->move(170, 90);
    choose("Quit");
    foundation::kelSetPreferences(nullptr);
    start(path);
    choose("Show Text Palette");
    EXPECT_EQ(textPalette()->getLocation(), QPoint(170, 90));
}

TEST_F(TextPaletteTest, AStoredPlaceOffEveryScreenGivesWayToTheDefaultPlace)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        foundation::StoredPoint stored; // top, left
        QPoint expected;
    };
    const std::vector<Case> cases{
        {{5000, 9000}, QPoint(40, 40)},
        {{-3000, -3000}, QPoint(40, 40)},
        // Partly off its screen: brought in whole.
        {{screen.bottom() - 30, screen.right() - 30}, QPoint(-1, -1)},
    };
    for (const Case& c : cases) {
        start(sheet("any.css", "p {color: red}"));
        auto preferences = std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
        ASSERT_TRUE(preferences);
        preferences->setEditorLocation("Text Palette", c.stored);
        choose("Show Text Palette");
        CssTextPalette& palette = *textPalette();
        if (c.expected != QPoint(-1, -1)) {
            EXPECT_EQ(palette.getLocation(), c.expected);
        } else {
            const QRect frame = palette.widget()->frameGeometry();
            EXPECT_TRUE(screen.contains(frame)) << "at " << frame.x() << "," << frame.y();
        }
        closeApplication();
        foundation::kelSetPreferences(nullptr);
    }
}

TEST_F(TextPaletteTest, PalettesStepAsideWhileAModalWindowIsUp)
{
    start(sheet("modal.css", "p {color: red}"));
    choose("Show Text Palette");
    bool hiddenWhileUp = false;
    platform::modal_answers::expect([&](QWidget& window) {
        hiddenWhileUp = !textPalette()->isVisible();
        window.close();
    });
    choose("About");
    EXPECT_TRUE(hiddenWhileUp);
    EXPECT_TRUE(textPalette()->isVisible());
}

using TextPaletteCommits = PropertyPages;

// Each way the typing in a field is committed leaves the text palette showing the sheet as it
// now stands, as the file holds it once saved. Before, the palette kept showing the rule as it
// was until another row or page was chosen, or Undo and Redo were.
TEST_F(TextPaletteCommits, ThePaletteShowsTheRuleAsEachCommitLeavesIt)
{
    const auto field = [](std::string_view name) -> QWidget& { return *item(name).widget(); };
    struct Case {
        const char* how;
        std::function<void()> commit;
        std::string rule; // as the palette then shows it and the file holds it
    };
    const Case cases[] = {
        {"the Value text, then Ctrl+S",
         [&] {
             clickTab("Value");
             typeOver(field("Statement Value"), "{font-size: 2em}", false);
             QTest::keyClick(&field("Statement Value"), Qt::Key_S, Qt::ControlModifier);
             EXPECT_FALSE(sheet().isDirty());
         },
         "h1\r\n{font-size: 2em}"},
        {"the Value text, then a click into the Selector field",
         [&] {
             clickTab("Value");
             typeOver(field("Statement Value"), "{font-size: 2em}", false);
             auto* name = qobject_cast<QPlainTextEdit*>(&field("Statement Name"));
             ASSERT_TRUE(name);
             QTest::mouseClick(name->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
             ASSERT_EQ(QApplication::focusWidget(), name);
         },
         "h1\r\n{font-size: 2em}"},
        {"Size typed on Text Style, then Tab",
         [] {
             clickTab("Text Style");
             typeOnly("Size Property", "24");
             tabOut("Size Property");
         },
         "h1\r\n{font-size: 24px}"},
        {"a rename typed into the Selector field, then Tab",
         [&] {
             typeOver(field("Statement Name"), "h2", false);
             QTest::keyClick(&field("Statement Name"), Qt::Key_Tab);
         },
         "h2\r\n{font-size: 36px}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        open("h1 {font-size: 36px}\r\n\r\np {color: red}");
        ShellTest::choose("Show Text Palette");
        CssTextPalette* palette = textPalette();
        ASSERT_TRUE(palette);
        clickLine(1);
        c.commit();
        const std::string expected = c.rule + "\r\n\r\np\r\n{color: red}";
        const QString lines = QString::fromStdString(expected).replace("\r\n", "\n");
        EXPECT_EQ(shownOnceDone(*palette, lines), lines);
        snapshot(palette->widget(), std::string("text palette after ") + c.how);
        EXPECT_EQ(saved(), expected);
        closeApplication();
    }
}

} // namespace
} // namespace vellicor::test
