#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "platform/application.h"
#include "platform/dispatch.h"
#include "platform/modal_answers.h"
#include "platform/window.h"
#include "support/core/fake_style_sheet_window.h"
#include "support/ui/ui_support.h"
#include "ui/editors/selectors/selector_editors.h"

// Drives the editor windows as a user would: through their named items, each modal window
// answered in turn.
namespace vellicor::test {

using Step = std::function<void(platform::Window& window)>;

// Types the text into the named field key by key, as the keyboard would.
inline void type(platform::Window& window, std::string_view field, std::string_view text)
{
    QWidget* widget = window.findWindowItem(field).widget();
    ASSERT_NE(widget, nullptr) << field;
    widget->setFocus();
    QTest::keyClicks(widget, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

// Replaces the named field's text as a paste does.
inline void paste(platform::Window& window, std::string_view field, std::string_view text)
{
    auto* edit = qobject_cast<QLineEdit*>(window.findWindowItem(field).widget());
    ASSERT_NE(edit, nullptr) << field;
    edit->selectAll();
    edit->insert(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

// Clicks the entry of a list (a double click with `twice`).
inline void pick(platform::Window& window, std::string_view list, std::string_view entry, bool twice = false)
{
    platform::Item item = window.findWindowItem(list);
    const auto entries = item.getItemList();
    const auto found = std::find(entries.begin(), entries.end(), entry);
    ASSERT_NE(found, entries.end()) << entry;
    item.setSelectList({static_cast<int>(found - entries.begin()) + 1});
    platform::PointerEvent event;
    event.doubleClick = twice;
    platform::runItemBehaviour(item, "click", event);
}

// Chooses the entry of a pop-up menu, or the named button of a radio set.
inline void choose(platform::Window& window, std::string_view popup, std::string_view entry)
{
    platform::Item item = window.findWindowItem(popup);
    if (item.getClassName() == "Radio Set") {
        window.findWindowItem(entry).click();
        return;
    }
    item.setValue(entry);
    EXPECT_EQ(item.getValue(), entry);
    platform::runItemBehaviour(item, "click");
}

// Drags a line of the list onto another, as the mouse would.
inline void drag(platform::Window& window, std::string_view list, int from, int to)
{
    auto* widget = qobject_cast<QListView*>(window.findWindowItem(list).widget());
    ASSERT_NE(widget, nullptr) << list;
    QWidget* viewport = widget->viewport();
    const auto at = [&](int line) { return widget->visualRect(widget->model()->index(line - 1, 0)).center(); };
    const auto send = [&](QEvent::Type type, QPoint where) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                         : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, where, viewport->mapToGlobal(where), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, at(from));
    send(QEvent::MouseMove, (at(from) + at(to)) / 2);
    send(QEvent::MouseMove, at(to));
    send(QEvent::MouseButtonRelease, at(to));
}

inline void press(platform::Window& window, std::string_view button)
{
    platform::Item item = window.findWindowItem(button);
    ASSERT_TRUE(item) << button;
    item.click();
}

// Queues the steps for the next modal window, with a snapshot named `what` first when set.
inline void expectWindow(std::string what, Step step)
{
    platform::modal_answers::expect([what, step](QWidget& shown) {
        platform::Window* window = platform::windowOf(&shown);
        ASSERT_NE(window, nullptr);
        if (!what.empty())
            snapshot(window->widget(), what);
        step(*window);
    });
}

// A document with a window that remembers its selection, the editors registered.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editors::registerSelectorEditors();
        application.open();
        window = std::make_shared<test::FakeStyleSheetWindow>();
        window->targets = {"CSS1"};
        document = std::make_unique<document::CssStyleSheet>();
        document->setWindow(window);
    }
    void TearDown() override
    {
        document.reset();
        application.close();
        EXPECT_EQ(platform::modal_answers::pending(), 0);
        platform::modal_answers::clear();
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }
    void load(std::string_view text)
    {
        document->setTextualRepresentation(std::string(text));
        ASSERT_TRUE(document->parse());
        document->initialiseWindow();
        document->makeClean();
    }
    struct NewCase {
        std::string kind;
        Step fill;
        std::string printed;
    };
    // Makes each case's statement in its editor in an empty document, which then prints it; the
    // editor's pictures are taken new and filled.
    void makeNewStatements(const std::vector<NewCase>& cases, const Step& atStart = {})
    {
        for (const NewCase& c : cases) {
            load("");
            expectWindow("new " + c.kind, [&](platform::Window& editor) {
                if (atStart)
                    atStart(editor);
                c.fill(editor);
                snapshot(editor.widget(), "filled " + c.kind);
                press(editor, "Create");
            });
            ASSERT_TRUE(document->newNamedStatement(c.kind)) << c.kind;
            EXPECT_EQ(document->getValue(), c.printed) << c.kind;
        }
    }
    // Answers the next alert, keeping its text.
    void expectAlert()
    {
        expectWindow("", [this](platform::Window& alert) {
            alerts.push_back(alert.findWindowItem("Verify Text").getValue());
            press(alert, "Yes");
        });
    }

    // Pastes a text the field refuses: OK is off, pressing it does nothing, and the explanation
    // says `fault` in place of explaining the text; then pastes one it takes and presses OK.
    void refusedThenTaken(platform::Window& editor, std::string_view field, std::string_view refused,
                          std::string_view taken, std::string_view fault)
    {
        paste(editor, field, refused);
        EXPECT_FALSE(editor.findWindowItem("Create").isActive()) << refused;
        EXPECT_NE(editor.findWindowItem("Explanation").getValue().find(fault), std::string::npos)
            << editor.findWindowItem("Explanation").getValue();
        press(editor, "Create");
        EXPECT_TRUE(editor.isOpen()) << refused;
        paste(editor, field, taken);
        EXPECT_TRUE(editor.findWindowItem("Create").isActive()) << taken;
        press(editor, "Create");
    }

    platform::Application application;
    std::shared_ptr<test::FakeStyleSheetWindow> window;
    std::unique_ptr<document::CssStyleSheet> document;
    std::vector<std::string> alerts;
};

} // namespace vellicor::test
