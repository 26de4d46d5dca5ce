/*
 * Opens editors in the running program on a file written for the test, and checks what they do to
 * the saved file and how they appear on the screen. The fixture finds the style-sheet window among
 * the open windows and reaches the document and the statement list through it. Answers to modal
 * windows are queued before the click, key or menu command that opens them, and they run while the
 * window is up. One test compares the bytes saved after each unchanged OK with those of a first
 * save; the other looks at place, parent and focus.
 */
#include <QApplication>
#include <QFile>
#include <QTest>

#include "document/css_style_sheet.h"
#include "platform/desktop.h"
#include "platform/dispatch.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/widgets/kel_drag_scroll_list.h"

// The editors as the program opens them on a real file: from the style-sheet window's statement
// list, and saved through its File menu.
namespace vellicor::test {
namespace {

class RealFileEditorTest : public ShellTest {
protected:
    shell::CssStyleSheetWindow& sheetWindow()
    {
        for (platform::Window* window : platform::getDesktop().getAllWindows())
            if (auto* sheet = dynamic_cast<shell::CssStyleSheetWindow*>(window))
                return *sheet;
        throw std::runtime_error("no style-sheet window");
    }
    document::CssStyleSheet& document() { return *sheetWindow().getStyleSheet(); }
    widgets::KelDragScrollList& statementList()
    {
        // The cast is unchecked and relies on the item "The Selectors" being a KelDragScrollList.
        return *static_cast<widgets::KelDragScrollList*>(sheetWindow().findWindowItem("The Selectors").widget());
    }
    // Clicks the row of the statement list and presses Return there, as the user opens an editor.
    void openEditorAt(int row)
    {
        // The mouse goes to the viewport, where the rows are drawn, and the key to the list
        // itself. The selection is checked in between, so that Return cannot open the editor of
        // another row.
        QTest::mouseClick(statementList().viewport(), Qt::LeftButton, {}, statementList().getItemRect(row).center());
        ASSERT_EQ(sheetWindow().getSelectedStatement(), row);
        QTest::keyClick(&statementList(), Qt::Key_Return);
    }
    // The statements of the file as saved, after its header comment.
    std::string savedStatements(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string text = file.readAll().toStdString();
        return text.substr(text.find("*/") + 2);
    }
};

TEST_F(RealFileEditorTest, AnUnchangedOkKeepsTheSavedFileByteForByte)
{
    // Each statement, and the editor it opens in: one that can show it whole.
    const std::vector<std::pair<std::string, std::string>> statements{
        {"@font-face {\n  font-family: \"Glyph Icons\";\n  src: url(\"../fonts/glyphs.eot\");\n  src: "
         "url(\"../fonts/glyphs.eot?#iefix\") format(\"embedded-opentype\"), url(\"../fonts/glyphs.woff2\") "
         "format(\"woff2\"), url(\"../fonts/glyphs.woff\") format(\"woff\"), url(\"../fonts/glyphs.ttf\") "
         "format(\"truetype\"), url(\"../fonts/glyphs.svg#glyphs\") format(\"svg\");\n}",
         "@Font Face Editor"},
        {":hover {\n  color: red;\n}", "Any Selector"},
        {":link {\n  color: red;\n}", "Any Selector"},
        {":visited {\n  color: red;\n}", "Any Selector"},
        {"a:hover {\n  color: red;\n}", "Link Pseudo Class Selector"},
        {"TD:row[0] {\n  color: red;\n}", "Row and Column Selector"},
        {"TD:row[0%+2] {\n  color: red;\n}", "Any Selector"},
        {"TD:row {\n  color: red;\n}", "Row and Column Selector"},
        {"A[href=\"page.html\"] {\n  color: red;\n}", "Attribute Selector Editor"},
        {"a[href=\"page.html\"]:hover {\n  color: red;\n}", "Link Pseudo Class Selector"},
        {"[type=\"search\"] {\n  color: red;\n}", "Attribute Selector Editor"},
    };
    std::string text;
    // The statements are written in the order of the table, so entry i is row i + 1 of the list.
    for (const auto& [statement, editor] : statements)
        text += statement + "\n";
    const std::string path = writeFile("site.css", text);
    start(path);
    // The file as a first save writes it, in its own line ends: an unchanged OK keeps it so.
    ASSERT_TRUE(document().save());
    // Taken after a first save, because saving adds the header comment and may change the line
    // ends. The check that follows makes sure the last font source is in it; otherwise two texts
    // that had both lost it would compare as equal.
    const std::string before = savedStatements(path);
    ASSERT_NE(before.find("format(\"svg\")"), std::string::npos) << before;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const std::string& statement = statements[i].first;
        std::string shown;
        const platform::modal_answers::Answer ok = [&](QWidget& window) {
            platform::Window* opened = platform::windowOf(&window);
            ASSERT_NE(opened, nullptr);
            shown = opened->getTitle();
            // The window that edits a statement as text confirms with Create, the forms with OK,
            // so whichever is there is pressed. The title is read before the click, which closes
            // the window.
            platform::Item button = opened->findWindowItem("Create");
            if (!button)
                button = opened->findWindowItem("OK");
            EXPECT_TRUE(button.isActive()) << statement;
            button.click();
        };
        // A picture of the editors that show a statement otherwise than before.
        const bool pictured = i <= 1 || i == 6 || i == 8 || i == 10;
        // The pictures are numbered by row, so they are 1, 2, 7, 9 and 11.
        platform::modal_answers::expect(pictured ? snapshotThen("unchanged " + std::to_string(i + 1), ok) : ok);
        openEditorAt(static_cast<int>(i) + 1);
        // If no window opened, the title is still empty and this fails.
        EXPECT_EQ(shown, statements[i].second) << statement;
        // Even an unchanged OK marks the document as changed. That is needed here: Save must
        // really write the file again, or the comparison would only read the earlier bytes.
        ASSERT_TRUE(document().isDirty()) << statement;
        choose("Save");
        EXPECT_EQ(savedStatements(path), before) << statement;
    }
}

TEST_F(RealFileEditorTest, EditorsOpenCentredOverTheMainWindowWithTheFocusInTheirFirstField)
{
    start(writeFile("site.css", "p {color: red}\n"));
    QWidget* main = platform::getDesktop().getMainWindow()->widget();
    std::vector<std::string> focused;
    const auto check = [&](QWidget& shown, std::string what) {
        snapshot(&shown, what);
        EXPECT_EQ(shown.parentWidget(), main) << what;
        EXPECT_TRUE(shown.isWindow()) << what;
        // Centred, give or take the frame the window gets when it is shown.
        const QPoint offset = shown.frameGeometry().center() - main->frameGeometry().center();
        // The distance is the sum of both offsets: 3 across and 5 down just passes, 5 and 4 does
        // not.
        EXPECT_LE(offset.manhattanLength(), 8) << what << ": " << offset.x() << ", " << offset.y();
        platform::Window* window = platform::windowOf(&shown);
        // A window becomes active some time after it is shown, so this waits up to two seconds
        // before looking at the focus.
        EXPECT_TRUE(spinUntil([&] { return QApplication::activeWindow() == &shown; }, 2000)) << what;
        focused.push_back(window->getTarget().getName());
        EXPECT_EQ(QApplication::focusWidget(), window->getTarget().widget()) << what;
    };
    // Only queues the answer, which runs after this function has returned; row and kind are
    // therefore captured by value. The row is checked against the kind's name, so a reordered list
    // fails here and not in the wrong editor.
    const auto chooseKind = [&](int row, std::string_view kind) {
        platform::modal_answers::expect([&, row, kind](QWidget& chooser) {
            check(chooser, "chooser");
            platform::Window& window = *platform::windowOf(&chooser);
            window.findWindowItem("Selector Type").setSelectList({row});
            EXPECT_EQ(window.findWindowItem("Selector Type").getValue(), kind);
            window.findWindowItem("Create").click();
        });
    };
    chooseKind(1, "HTML Element Selector");
    platform::modal_answers::expect([&](QWidget& editor) {
        check(editor, "element editor");
        platform::windowOf(&editor)->findWindowItem("Cancel").click();
    });
    choose("New Statement…");
    chooseKind(14, "Row and Column Selector");
    platform::modal_answers::expect([&](QWidget& editor) {
        check(editor, "row and column editor");
        platform::Window& window = *platform::windowOf(&editor);
        // The counter dialog opens from inside the editor, so its answer is queued while the
        // editor's own answer is running, before the item is clicked.
        platform::modal_answers::expect([&](QWidget& dialog) {
            check(dialog, "counter dialog");
            platform::windowOf(&dialog)->findWindowItem("Cancel").click();
        });
        window.findWindowItem("Every nth").setValue("every nth...");
        // Setting the value does not count as the user's choice here; the item's click behaviour
        // is run separately to open the dialog.
        platform::runItemBehaviour(window.findWindowItem("Every nth"), "click");
        window.findWindowItem("Cancel").click();
    });
    choose("New Statement…");
    // The first of each window's tab order; the row and column window keeps the order of its items.
    EXPECT_EQ(focused,
              (std::vector<std::string>{"Selector Type", "Selector List", "Selector Type", "Use HTML Set", "nth?"}));
}

} // namespace
} // namespace vellicor::test
