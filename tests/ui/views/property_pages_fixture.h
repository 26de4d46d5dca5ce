#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "platform/desktop.h"
#include "platform/modal_answers.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/views/base/css_property_editing_view.h"
#include "ui/widgets/kel_drag_scroll_list.h"

// The property pages of the style-sheet window in the running application, driven as a user
// drives them: a click on a statement, on a tab, keys typed into a number, an entry chosen with
// the mouse; then the declaration and the saved file.
namespace vellicor::test {

using shell::CssStyleSheetWindow;

class PropertyPages : public ShellTest {
protected:
    // Starts the application on a style sheet of those statements that targets those browsers.
    void open(const std::string& statements, const std::string& targets = "CSS1")
    {
        path = writeFile("site.css", "/* Created using Vellicor from Tindermoor " + targets +
                                         " { 2 2 512 620 } */\r\n\r\n" + statements);
        start(path);
        ASSERT_TRUE(frontStyleSheetWindow());
    }
    static CssStyleSheetWindow& window()
    {
        CssStyleSheetWindow* front = frontStyleSheetWindow();
        if (!front)
            throw std::runtime_error("no style-sheet window in front");
        return *front;
    }
    static document::CssStyleSheet& sheet() { return dynamic_cast<document::CssStyleSheet&>(*window().getDocument()); }
    static platform::Item item(std::string_view name) { return window().findWindowItem(name); }
    static platform::Item page() { return item("Statement Values").getCurrentPage(); }
    static views::CssPropertyEditingView& view()
    {
        return dynamic_cast<views::CssPropertyEditingView&>(*page().widget());
    }
    // The declaration block of the statement on that line, as the Value page shows it.
    static std::string declaration(int line) { return sheet().getStatementFieldValue(line); }

    static void clickLine(int line)
    {
        auto* list = static_cast<widgets::KelDragScrollList*>(item("The Selectors").widget());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->getItemRect(line).center());
    }
    static void clickTab(const QString& title)
    {
        auto* tabs = qobject_cast<QTabWidget*>(item("Statement Values").widget());
        ASSERT_TRUE(tabs);
        for (int index = 0; index < tabs->count(); ++index)
            if (tabs->tabText(index) == title)
                return QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        FAIL() << "no tab " << title.toStdString();
    }
    static QLineEdit& number(const std::string& editor)
    {
        return *qobject_cast<QLineEdit*>(item(editor).findWindowItem("Value").widget());
    }
    // Brings the main window to the front and selects the editor's number with the keyboard in
    // it, as the user does before a command of the Edit menu.
    void selectNumber(const std::string& editor) const
    {
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        QLineEdit& field = number(editor);
        field.setFocus();
        ASSERT_TRUE(spinUntil([&] { return field.hasFocus(); }, 2000));
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    }
    static QComboBox& popup(const std::string& editor, std::string_view which)
    {
        return *qobject_cast<QComboBox*>(item(editor).findWindowItem(which).widget());
    }
    // What an editor shows: sign, number and unit.
    static std::string shown(const std::string& editor)
    {
        const platform::Item sign = item(editor).findWindowItem("Sign");
        std::string text = sign ? sign.getValue() + "|" : "";
        return text + number(editor).text().toStdString() + "|" + popup(editor, "Unit").currentText().toStdString();
    }
    // Gives the field the keyboard in the window in front, selects its text and types the keys over
    // it, as the user does; no keys rub it out. The rule takes nothing until the typing is
    // committed: `commit` presses Return then, which commits a field of one line.
    static void typeOver(QWidget& field, const QString& keys, bool commit)
    {
        QWidget* main = field.window();
        main->activateWindow();
        EXPECT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        field.setFocus();
        EXPECT_TRUE(spinUntil([&] { return field.hasFocus(); }, 2000));
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        if (keys.isEmpty())
            QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, keys);
        if (commit)
            QTest::keyClick(&field, Qt::Key_Return);
    }
    // The same in an editor's number, left uncommitted.
    static void typeOnly(const std::string& editor, const QString& keys) { typeOver(number(editor), keys, false); }
    // The same, then Return commits what was typed.
    static void type(const std::string& editor, const QString& keys) { typeOver(number(editor), keys, true); }
    // Leaves the editor's number with Tab, as the user does: past the unit list beside it, where the
    // value is still being made.
    static void tabOut(const std::string& editor)
    {
        QTest::keyClick(&number(editor), Qt::Key_Tab);
        if (QComboBox* unit = &popup(editor, "Unit"); unit->hasFocus())
            QTest::keyClick(unit, Qt::Key_Tab);
    }
    static QComboBox& combo(const platform::Item& popup) { return *qobject_cast<QComboBox*>(popup.widget()); }
    static QComboBox& combo(const std::string& name) { return combo(item(name)); }
    // Clicks the page's button (an Info or a Warning button) and answers the palette of that name
    // that it brought up; null unless exactly one is open.
    static platform::Window* clickForPalette(std::string_view button, std::string_view palette)
    {
        QWidget* widget = item(button).widget();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        const std::vector<platform::Window*> found = platform::getDesktop().findFloaters(palette);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Opens the pop-up's list with the mouse and clicks the entry.
    static void choose(QComboBox& combo, const QString& entry)
    {
        QTest::mouseClick(&combo, Qt::LeftButton);
        QAbstractItemView* list = combo.view();
        ASSERT_TRUE(spinUntil([list] { return list->isVisible(); }));
        const int index = combo.findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        // The list takes a release only once it has stood longer than a double click. On a busy
        // machine the list may still be settling into its place when the click comes, and the click
        // misses; the user would click again.
        for (int attempt = 0; attempt < 3 && list->isVisible(); ++attempt) {
            list->scrollTo(list->model()->index(index, 0));
            const QPoint where(list->viewport()->width() / 2,
                               list->visualRect(list->model()->index(index, 0)).center().y());
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
            (void)spinUntil([list] { return !list->isVisible(); }, 3000);
        }
        ASSERT_FALSE(list->isVisible()) << entry.toStdString();
    }
    // Every named item of the page shown has a name of its own for assistive technology, and no
    // item shown is squeezed below the size its contents need.
    static void expectNamedAndUnclipped()
    {
        std::set<QString> names;
        for (QWidget* shown : page().widget()->findChildren<QWidget*>()) {
            if (!shown->property("vellicorItem").toBool() || !shown->isVisible())
                continue;
            if (!shown->objectName().isEmpty()) {
                EXPECT_TRUE(!shown->accessibleName().isEmpty() && names.insert(shown->accessibleName()).second)
                    << shown->objectName().toStdString() << ": " << shown->accessibleName().toStdString();
            }
            EXPECT_GE(shown->width(), shown->minimumSizeHint().width()) << shown->objectName().toStdString();
            EXPECT_GE(shown->height(), shown->minimumSizeHint().height()) << shown->objectName().toStdString();
        }
    }
    // Saves as the user does and answers the statements of the saved file.
    std::string saved() const
    {
        EXPECT_TRUE(window().perform("Save"));
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string file = text.str();
        return file.substr(file.find("*/") + 6);
    }

    std::string path;
};

} // namespace vellicor::test
