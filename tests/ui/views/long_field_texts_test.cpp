#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "platform/modal_answers.h"
#include "ui/views/property_pages_fixture.h"

// Texts of the user's sheet in the one-line fields of the editors and pages, in the running
// application: a field shows and writes back the whole text, however long, or, where a line is too
// long to show, shows none of it and writes back all of it.
namespace vellicor::test {
namespace {

// Two long texts the same, or where they first differ.
::testing::AssertionResult same(const std::string& shown, const std::string& meant)
{
    if (shown == meant)
        return ::testing::AssertionSuccess();
    const auto differ = std::mismatch(shown.begin(), shown.end(), meant.begin(), meant.end());
    const auto at = static_cast<std::size_t>(differ.first - shown.begin());
    return ::testing::AssertionFailure() << shown.size() << " bytes where " << meant.size()
                                         << " were meant, first differing at " << at << ": \"" << shown.substr(at, 40)
                                         << "\" for \"" << meant.substr(at, 40) << "\"";
}

class LongFieldTexts : public PropertyPages {
protected:
    static QLineEdit& lineOf(platform::Window& window, std::string_view name)
    {
        return *qobject_cast<QLineEdit*>(window.findWindowItem(name).widget());
    }
    // Edit Statement on the line, the editor driven by `step`.
    void editStatement(int line, std::function<void(platform::Window&)> step)
    {
        clickLine(line);
        platform::modal_answers::expect([step](QWidget& shown) {
            platform::Window* editor = platform::windowOf(&shown);
            ASSERT_TRUE(editor);
            step(*editor);
        });
        ShellTest::choose("Edit Statement…");
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0) << "the editor came up";
    }
};

// A selector longer than Qt's one-line fields hold unless told (32,767 characters) is shown whole
// and written back whole; one too long to show is shown by none of it and written back as it was.
// Escape, an untouched OK and Undo leave the file byte for byte.
TEST_F(LongFieldTexts, ASelectorEditorWritesBackTheWholeSelector)
{
    const std::string name(40'000, 'n');
    const std::string hugeName(300'000, 'h');
    std::string chain;
    for (int i = 0; chain.size() < 40'000; ++i)
        chain += ".a" + std::to_string(i);
    const auto pickDiv = [](platform::Window& editor) {
        platform::Item list = editor.findWindowItem("Selector List");
        const auto entries = list.getItemList();
        const auto div = std::find(entries.begin(), entries.end(), "DIV (Generic Language/Style Container)");
        ASSERT_NE(div, entries.end());
        list.setSelectList({static_cast<int>(div - entries.begin()) + 1});
        platform::runItemBehaviour(list, "click");
    };
    const auto create = [](platform::Window& editor) { editor.findWindowItem("Create").click(); };
    struct Case {
        const char* how;
        std::string selector;
        std::function<void(platform::Window&)> edit;
        std::string written;
    };
    const Case cases[] = {
        {"class name: element chosen", "p." + name,
         [&](platform::Window& editor) {
             EXPECT_EQ(lineOf(editor, "Class Name").text().size(), 40'000);
             pickDiv(editor);
             create(editor);
         },
         "DIV." + name},
        {"class name: untouched OK", "p." + name, create, "p." + name},
        {"class name: Escape", "p." + name,
         [](platform::Window& editor) { QTest::keyClick(editor.widget(), Qt::Key_Escape); }, "p." + name},
        {"class name too long to show: element chosen", "p." + hugeName,
         [&](platform::Window& editor) {
             QLineEdit& field = lineOf(editor, "Class Name");
             EXPECT_TRUE(field.text().isEmpty());
             EXPECT_FALSE(field.isEnabled());
             EXPECT_EQ(field.placeholderText().toStdString(), "Too long to show here.");
             snapshot(editor.widget(), "class name too long to show");
             pickDiv(editor);
             create(editor);
         },
         "DIV." + hugeName},
        {"free text: typed after", chain,
         [&](platform::Window& editor) {
             QLineEdit& field = lineOf(editor, "Current Selector");
             EXPECT_TRUE(same(field.text().toStdString(), chain));
             field.setFocus();
             field.end(false);
             QTest::keyClicks(&field, " em");
             create(editor);
         },
         chain + " em"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        open(c.selector + " {color: red}\r\n\r\nh1 {color: blue}");
        const std::string original = saved();
        editStatement(1, c.edit);
        EXPECT_TRUE(same(saved(), c.written + "\r\n{color: red}\r\n\r\nh1\r\n{color: blue}"));
        if (c.written != c.selector) {
            ShellTest::choose("Undo");
            EXPECT_TRUE(same(saved(), original));
        }
    }
}

// A value of the sheet in a page's field: typed after, it is written whole; Escape and Undo put
// back the file byte for byte. One too long to show leaves the field empty and inactive, and the
// rule's other properties are changed without it.
TEST_F(LongFieldTexts, APageFieldWritesTheWholeValue)
{
    std::string address = "data:image/png;base64,";
    address.resize(40'000, 'A');
    std::string hugeAddress = "data:image/png;base64,";
    hugeAddress.resize(300'000, 'B');
    open("p {background-image: url(" + address + ")}\r\n\r\nh1 {background-image: url(" + hugeAddress + ")}");
    const std::string original = saved();
    clickTab("Background");
    platform::Item url = item("Background Image Property").findWindowItem("URL Value");
    auto& field = *qobject_cast<QLineEdit*>(url.widget());
    EXPECT_TRUE(same(field.text().toStdString(), address));
    const auto typeAtEnd = [&](const QString& keys) {
        field.setFocus();
        field.end(false);
        QTest::keyClicks(&field, keys);
    };
    typeAtEnd("#a");
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_TRUE(same(declaration(1), "{background-image: url(" + address + ")}"));
    typeAtEnd("#a");
    clickLine(2);
    EXPECT_TRUE(same(declaration(1), "{background-image: url(" + address + "#a)}"));
    ShellTest::choose("Undo");
    EXPECT_TRUE(same(saved(), original));

    clickLine(2);
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_FALSE(field.isEnabled());
    EXPECT_EQ(field.placeholderText().toStdString(), "Too long to show here.");
    snapshot(window().widget(), "address too long to show");
    choose(combo(item("Background Color Property").findWindowItem("Background Color Type Chooser")), "navy");
    EXPECT_TRUE(same(declaration(2), "{background-image: url(" + hugeAddress + ");\r\nbackground-color: navy}"));
    // A field given a text it shows again is the field it was.
    clickLine(1);
    EXPECT_TRUE(field.isEnabled());
    EXPECT_TRUE(field.placeholderText().isEmpty());
    EXPECT_TRUE(same(field.text().toStdString(), address));
}

// A paste that would make a line of a field too long to show is refused with a message, the
// field and the sheet as they were: by its keys and by the Edit menu, in the one-line fields, where
// the whole text is the line, and in the text fields, where the lines around the caret count and a
// line break begins a new one.
TEST_F(LongFieldTexts, APasteThatWouldMakeALineTooLongToShowIsRefused)
{
    std::string families = "a";
    while (families.size() < 249'970)
        families += ", a";
    const std::string sheet = "p {color: red}\r\n\r\nh1 {background-image: url(a.png)}\r\n\r\nh2 {font-family: " +
                              families + "}";
    const auto line = [](qsizetype characters) { return QString(characters, u'x'); };
    const auto atEnd = [](QWidget& field) {
        if (auto* edit = qobject_cast<QLineEdit*>(&field))
            return edit->end(false);
        auto* text = qobject_cast<QPlainTextEdit*>(&field);
        text->moveCursor(QTextCursor::End);
    };
    const auto overAll = [](QWidget& field) {
        if (auto* edit = qobject_cast<QLineEdit*>(&field))
            return edit->selectAll();
        qobject_cast<QPlainTextEdit*>(&field)->selectAll();
    };
    const auto afterBrace = [](QWidget& field) {
        auto* text = qobject_cast<QPlainTextEdit*>(&field);
        QTextCursor caret = text->textCursor();
        caret.setPosition(1);
        text->setTextCursor(caret);
    };
    struct Case {
        const char* how;
        int line;
        const char* tab;
        std::string field;
        std::function<void(QWidget&)> place;
        QString pasted;
        bool byMenu;
        bool refused;
    };
    const std::string url = "URL Value";
    const Case cases[] = {
        {"a selector of one line too long", 1, nullptr, "Statement Name", overAll, line(250'001), false, true},
        {"a line that ends a line too long", 3, "Value", "Statement Value", atEnd, line(40), true, true},
        {"lines each short enough", 1, "Value", "Statement Value", afterBrace,
         "/*" + line(200'000) + "\n" + line(200'000) + "*/", false, false},
        // The address "a.png" and the paste make the field's one line.
        {"an address as long as can be shown", 2, "Background", url, atEnd, line(249'995), false, false},
        {"an address too long to show", 2, "Background", url, atEnd, line(249'996), false, true},
        {"an address too long, by the menu", 2, "Background", url, atEnd, line(249'996), true, true},
        {"the longest address over the one shown", 2, "Background", url, overAll, line(250'000), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        open(sheet);
        const std::string original = saved();
        clickLine(c.line);
        if (c.tab)
            clickTab(c.tab);
        QWidget& field =
            *(c.field == url ? item("Background Image Property").findWindowItem(url) : item(c.field)).widget();
        // The Edit menu acts on the field with the keyboard in the window in front.
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        field.setFocus();
        ASSERT_TRUE(spinUntil([&] { return field.hasFocus(); }, 2000));
        const auto shown = [&field] {
            auto* edit = qobject_cast<QLineEdit*>(&field);
            return edit ? edit->text() : qobject_cast<QPlainTextEdit*>(&field)->toPlainText();
        };
        c.place(field);
        const QString before = shown();
        QApplication::clipboard()->setText(c.pasted);
        std::string alert;
        if (c.refused)
            answerAlert(alert);
        (void)platform::modal_answers::takeUnanswered();
        if (c.byMenu)
            ShellTest::choose("Paste");
        else
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        showPostedAlerts();
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
        if (c.refused) {
            EXPECT_EQ(alert, "Vellicor can't paste because the pasted text would make a line too long to show here.");
            EXPECT_TRUE(shown() == before);
            EXPECT_TRUE(same(saved(), original));
        } else {
            EXPECT_TRUE(alert.empty()) << alert;
            EXPECT_TRUE(shown().contains(c.pasted));
        }
    }

    // In an editor's field.
    open(sheet);
    std::string alert;
    editStatement(1, [&](platform::Window& editor) {
        QLineEdit& field = lineOf(editor, "Current Selector");
        field.setFocus();
        QApplication::clipboard()->setText(line(250'001));
        answerAlert(alert);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        showPostedAlerts();
        EXPECT_EQ(field.text(), "p");
        QTest::keyClick(editor.widget(), Qt::Key_Escape);
    });
    EXPECT_EQ(alert, "Vellicor can't paste because the pasted text would make a line too long to show here.");
    QApplication::clipboard()->clear();
}

} // namespace
} // namespace vellicor::test
