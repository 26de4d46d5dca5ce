#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "foundation/commander.h"
#include "foundation/message_catalogue.h"
#include "platform/application.h"
#include "platform/dispatch.h"
#include "platform/modal_answers.h"
#include "platform/posted_alerts.h"
#include "platform/views.h"
#include "platform/window.h"
#include "platform/window_builder.h"
#include "support/ui/ui_support.h"
#include "ui/views/base/base_views.h"
#include "ui/views/base/css_value_editing_view.h"
#include "ui/views/base/property_page_reports.h"

using namespace vellicor;

namespace {

// A page that notes what its editors report: "Name: value" for a changed editor, "Value has
// Changed" for a changed field.
class RecordingPage : public platform::View, public views::PropertyPageReceiver {
public:
    using View::View;

    void updateProperty(QWidget* item) override
    {
        const platform::Item changed(item);
        notes.push_back(changed.getName() + ": " + changed.getValue());
    }
    void valueHasChanged() override { notes.push_back("Value has Changed"); }

    std::vector<std::string> take() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
};

using Notes = std::vector<std::string>;

// The editors of every layout the pages hold, and two fields, on a recording page in a window
// made from window data (tests/fixtures/ui/views/value_editors_window.json).
class ValueEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        views::registerBaseViews();
        platform::registerItemClass("Test Property Page", [](const QJsonObject& data, QWidget* parent) {
            return new RecordingPage(data, parent);
        });
        application.open();
        foundation::setCommander(&commander);
        window = std::make_unique<platform::Window>("Test Value Editors Window");
        window->open();
        QApplication::setActiveWindow(window->widget());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
        page = dynamic_cast<RecordingPage*>(window->findWindowItem("Test Page").widget());
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        window.reset();
        foundation::setCommander(nullptr);
        application.close();
        // Every alert came as the test expected, and was read.
        EXPECT_EQ(platform::modal_answers::pending(), 0);
        platform::modal_answers::clear();
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }

    platform::Item item(std::string_view name) const { return window->findWindowItem(name); }
    platform::Item part(std::string_view editor, std::string_view name) const
    {
        return item(editor).findWindowItem(name);
    }
    views::CssValueEditingView& editor(std::string_view name) const
    {
        auto* found = dynamic_cast<views::CssValueEditingView*>(item(name).widget());
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QLineEdit* field(std::string_view editor) const
    {
        auto* number = qobject_cast<QLineEdit*>(part(editor, "Value").widget());
        EXPECT_NE(number, nullptr) << editor;
        return number;
    }
    // What the editor shows: sign, number and unit, the hidden ones in brackets.
    std::string shown(std::string_view editor) const
    {
        std::string text;
        for (const char* name : {"Sign", "Value", "Unit"}) {
            const platform::Item piece = part(editor, name);
            if (!piece)
                continue;
            const std::string value = "'" + piece.getValue() + "'";
            text += (text.empty() ? "" : " ") + (piece.isVisible() ? value : "(" + value + ")");
        }
        return text;
    }
    // Types into the editor's number field, which takes the keyboard first.
    void type(std::string_view editor, const char* keys)
    {
        QLineEdit* number = field(editor);
        window->setTarget(platform::Item(number));
        QTest::keyClicks(number, keys);
        // An alert a key raised comes once the key is handled.
        platform::showPostedAlerts();
    }
    void key(std::string_view editor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QLineEdit* number = field(editor);
        window->setTarget(platform::Item(number));
        QTest::keyClick(number, key, modifiers);
    }
    // Opens the pop-up with a click and clicks the entry in its list.
    void chooseWithMouse(std::string_view editor, std::string_view popup, std::string_view entry)
    {
        auto* combo = qobject_cast<QComboBox*>(part(editor, popup).widget());
        ASSERT_NE(combo, nullptr) << popup;
        const int index = combo->findText(QString::fromStdString(std::string(entry)), Qt::MatchExactly);
        ASSERT_GE(index, 0) << entry;
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        // The list is laid out once it shows; a line may reach beyond its width.
        const auto line = [&] {
            const QRect rect = list->visualRect(combo->model()->index(index, 0));
            return QRect(rect.left(), rect.top(), std::min(rect.width(), list->viewport()->width()), rect.height());
        };
        ASSERT_TRUE(test::spinUntil(
            [&] { return list->isVisible() && list->viewport()->rect().contains(line().center()); }, 2000))
            << "the list opened";
        // The mouse goes over the list as a hand would: the list takes a click only after the
        // pointer has moved away from where it opened.
        const QRect all = list->viewport()->rect();
        QTest::mouseMove(list->viewport(), line().center().y() > all.center().y() ? all.topLeft() : all.bottomLeft());
        QTest::mouseMove(list->viewport(), line().center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line().center());
        ASSERT_TRUE(test::spinUntil([list] { return !list->isVisible(); }, 2000)) << "the list closed";
        EXPECT_EQ(combo->currentIndex(), index) << entry;
    }
    static std::string numberRefusal(const std::string& typed)
    {
        return "Vellicor can't take \"" + typed +
               "\" in this value. Type a number with at most one point, then a unit from the list beside it.";
    }
    void pasteFromEditMenu(std::string_view fieldName, const std::string& text)
    {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        // An alert answered before leaves no window active.
        QApplication::setActiveWindow(window->widget());
        QWidget* target = item(fieldName).widget();
        if (!qobject_cast<QLineEdit*>(target))
            target = part(fieldName, "Value").widget();
        window->setTarget(platform::Item(target));
        (void)platform::performOnTarget("Paste");
    }

    platform::Application application;
    foundation::Commander commander;
    std::unique_ptr<platform::Window> window;
    RecordingPage* page = nullptr;
};

// A page sets its editors up from the rule's values; nothing is reported back. What the items
// show exactly they show; anything else is shown whole, as written, and answered as written.
TEST_F(ValueEditorsTest, SetUpShowsEachValueAsItIsWritten)
{
    struct Case {
        const char* editor;
        const char* text;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"Margin Top Property", "", "' ' '' 'px'"},
        {"Margin Top Property", "-12px", "' -' '12' 'px'"},
        {"Margin Top Property", "+2em", "' +' '2' 'em'"},
        {"Margin Top Property", "50%", "' ' '50' '%'"},
        {"Margin Top Property", "1.5mm", "' ' '1.5' 'mm'"},
        {"Margin Top Property", "auto", "(' ') ('') 'auto'"},
        {"Z-Index Property", "12", "'12' '  '"},
        {"Z-Index Property", "auto", "('') 'auto'"},
        {"Line Height Property", "normal", "(' ') ('') 'normal'"},
        {"Line Height Property", "1.2", "' ' '1.2' '  '"},
        {"Size Property", "x-large", "('') 'x-large'"},
        {"Text Shadow Top Property", "-2px", "' -' '2' 'px'"},
        {"Background Horizontal Position Property", "12pt", "' ' '12' 'pt'"},
        {"Page Margin Top Property", "2cm", "' ' '2' 'cm'"},
        {"font-size Descriptor Chooser", "inherit", "('') 'inherit'"},
        // A bare 0 is no length in any unit: it stands in the unit shown.
        {"Margin Top Property", "0", "' ' '0' 'px'"},
        // What the items cannot hold is an entry of its own in the unit list.
        {"Vertical Align Property", "12pt", "(' ') ('') '12pt'"},
        {"Page Width Property", "2em", "('') '2em'"},
        {"Margin Top Property", "calc(1px + 2px)", "(' ') ('') 'calc(1px + 2px)'"},
        {"Margin Top Property", "var(--gap)", "(' ') ('') 'var(--gap)'"},
        {"Margin Top Property", "1px 2px", "(' ') ('') '1px 2px'"},
        {"Margin Top Property", "12PX", "(' ') ('') '12PX'"},
        {"Margin Top Property", "12", "(' ') ('') '12'"},
        {"Padding Top Property", "-5px", "('') '-5px'"},
        {"Line Height Property", "+5", "(' ') ('') '+5'"},
        {"Z-Index Property", "bogus", "('') 'bogus'"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> entries = part(c.editor, "Unit").getItemList();
        // As a page does: cleared, then set.
        item(c.editor).setValue("");
        const std::string cleared = shown(c.editor);
        item(c.editor).setValue(c.text);
        EXPECT_EQ(shown(c.editor), c.shown) << c.editor << " " << c.text;
        EXPECT_EQ(item(c.editor).getValue(), c.text) << c.editor;
        // The next value takes the entry away again.
        item(c.editor).setValue("");
        EXPECT_EQ(part(c.editor, "Unit").getItemList(), entries) << c.editor << " " << c.text;
        EXPECT_EQ(shown(c.editor), cleared) << c.editor << " " << c.text;
    }
    EXPECT_EQ(page->take(), Notes{});
    test::snapshot(window->widget(), "as opened");
}

// A value shown as written stays as written while the user changes other editors, and becomes the
// editor's own once the user changes that editor.
TEST_F(ValueEditorsTest, AValueShownAsWrittenIsRewrittenOnlyByTheUser)
{
    item("Margin Top Property").setValue("calc(1px + 2px)");
    item("Vertical Align Property").setValue("12pt");
    item("Padding Top Property").setValue("0");
    test::snapshot(window->widget(), "as written");
    type("Z-Index Property", "3");
    chooseWithMouse("Word Spacing Property", "Unit", "normal");
    EXPECT_EQ(page->take(), (Notes{"Z-Index Property: 3", "Word Spacing Property: normal"}));
    EXPECT_EQ(item("Margin Top Property").getValue(), "calc(1px + 2px)");
    EXPECT_EQ(item("Vertical Align Property").getValue(), "12pt");
    EXPECT_EQ(item("Padding Top Property").getValue(), "0");

    chooseWithMouse("Margin Top Property", "Unit", "em");
    EXPECT_EQ(shown("Margin Top Property"), "' ' '' 'em'");
    EXPECT_TRUE(field("Margin Top Property")->hasFocus()) << "the number takes the keyboard";
    type("Margin Top Property", "3");
    type("Padding Top Property", "5");
    // The unit alone was no value: the editor answered the value as written until the number came.
    EXPECT_EQ(page->take(), (Notes{"Margin Top Property: 3em", "Padding Top Property: 05px"}));
    // Back to the entry as written: the text read, whole.
    chooseWithMouse("Margin Top Property", "Unit", "calc(1px + 2px)");
    EXPECT_EQ(page->take(), Notes{"Margin Top Property: calc(1px + 2px)"});
}

// Each key the user types writes the value back: digits into the field, signs and units through
// the editor. Letters never stand in the number.
TEST_F(ValueEditorsTest, TypingReportsEveryChange)
{
    item("Margin Top Property").setValue("");
    type("Margin Top Property", "12");
    type("Margin Top Property", "-");
    type("Margin Top Property", "em");
    type("Margin Top Property", "%");
    type("Margin Top Property", "+");
    EXPECT_EQ(field("Margin Top Property")->text(), "12");
    EXPECT_EQ(page->take(),
              (Notes{"Margin Top Property: 1px", "Margin Top Property: 12px", "Margin Top Property: -12px",
                     "Margin Top Property: -12em", "Margin Top Property: -12%", "Margin Top Property: +12%"}));

    // A key that can be no part of the value is refused with a word why and not taken: the editor
    // stays as it was before it, and the typing goes on from there. A blank is only left out.
    std::string alert;
    test::answerAlert(alert);
    type("Margin Top Property", "q");
    EXPECT_EQ(alert, numberRefusal("q"));
    // A letter that begins several units waits for the next; one that goes on with none of them is
    // refused, and so is a digit after it.
    test::answerAlert(alert);
    type("Margin Top Property", "p q");
    EXPECT_EQ(alert, numberRefusal("pq"));
    test::answerAlert(alert);
    type("Margin Top Property", "4");
    EXPECT_EQ(alert, numberRefusal("p4"));
    EXPECT_EQ(item("Margin Top Property").getValue(), "+12%") << "the rule's value while the unit is half typed";
    type("Margin Top Property", "X");
    test::answerAlert(alert);
    type("Margin Top Property", ".5.");
    EXPECT_EQ(alert, numberRefusal("."));
    // The point last in the number ("12.") is no number yet: its digit writes it.
    EXPECT_EQ(page->take(), (Notes{"Margin Top Property: +12px", "Margin Top Property: +12.5px"}));
    EXPECT_EQ(item("Margin Top Property").getValue(), "+12.5px");

    // Without a minus in the sign pop-up (or without the pop-up) a "-" is refused; a "+" only
    // empties the buffer.
    test::answerAlert(alert);
    type("Padding Top Property", "4p-");
    EXPECT_EQ(alert, "Vellicor can't take \"-\" here because this value can't be negative.");
    type("Padding Top Property", "+");
    EXPECT_EQ(item("Padding Top Property").getValue(), "4px");
    test::answerAlert(alert);
    type("Line Height Property", "-");
    EXPECT_EQ(alert, "Vellicor can't take \"-\" here because this value can't be negative.");
    EXPECT_EQ(page->take(), Notes{"Padding Top Property: 4px"});
    EXPECT_EQ(platform::modal_answers::pending(), 0);
    // A bare number: the line height's "+" goes with no bare number.
    item("Line Height Property").setValue("1.5");
    type("Line Height Property", "+");
    EXPECT_EQ(item("Line Height Property").getValue(), "1.5");
    EXPECT_EQ(part("Line Height Property", "Sign").getValue(), " +");
}

// Letters typed after the number choose the unit they begin, in either case: a letter that begins
// one unit of the list chooses it at once ("c", cm) and the next letter of it changes nothing; one
// that begins several waits for the next however long it takes, the unit list showing the letters.
// Backspace takes the letters back first. Before, "c" alone was forgotten after a second, and the
// number written with the unit shown.
TEST_F(ValueEditorsTest, LettersChooseTheUnitTheyBegin)
{
    views::CssValueEditingView& margin = editor("Margin Top Property");
    auto* unit = qobject_cast<QComboBox*>(part("Margin Top Property", "Unit").widget());
    type("Margin Top Property", "5c");
    EXPECT_EQ(shown("Margin Top Property"), "' ' '5' 'cm'");
    type("Margin Top Property", "M");
    // After the letter that chose a unit, one that does not go on with it begins another.
    type("Margin Top Property", "ci");
    EXPECT_EQ(page->take(),
              (Notes{"Margin Top Property: 5px", "Margin Top Property: 5cm", "Margin Top Property: 5in"}));

    type("Margin Top Property", "P");
    EXPECT_TRUE(margin.holdsUnitHalfTyped());
    EXPECT_EQ(margin.typedHalfWay(), "5p");
    EXPECT_EQ(unit->currentIndex(), -1);
    EXPECT_EQ(unit->placeholderText(), "p\u2026");
    test::snapshot(window->widget(), "unit half typed");
    type("Margin Top Property", "t");
    EXPECT_EQ(shown("Margin Top Property"), "' ' '5' 'pt'");
    EXPECT_EQ(page->take(), Notes{"Margin Top Property: 5pt"});

    // Backspace: the letters go, and the unit shown before them comes back; then the number's digits.
    type("Margin Top Property", "e");
    key("Margin Top Property", Qt::Key_Backspace);
    EXPECT_EQ(shown("Margin Top Property"), "' ' '5' 'pt'");
    type("Margin Top Property", "i");
    key("Margin Top Property", Qt::Key_Backspace);
    EXPECT_EQ(shown("Margin Top Property"), "' ' '5' 'pt'");
    key("Margin Top Property", Qt::Key_Backspace);
    EXPECT_EQ(shown("Margin Top Property"), "' ' '' 'pt'");
    EXPECT_EQ(page->take(), (Notes{"Margin Top Property: 5in", "Margin Top Property: 5pt", "Margin Top Property: "}));
}

// Every change of the number's text reaches the page: Backspace, Delete, cut by key or menu, the
// Edit menu's clear, and their undo and redo.
TEST_F(ValueEditorsTest, DeletingReportsToo)
{
    item("Margin Top Property").setValue("1234px");
    page->take();
    QLineEdit* number = field("Margin Top Property");
    key("Margin Top Property", Qt::Key_End);
    key("Margin Top Property", Qt::Key_Backspace);
    key("Margin Top Property", Qt::Key_Home);
    key("Margin Top Property", Qt::Key_Delete);
    number->setSelection(0, 1);
    key("Margin Top Property", Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2");
    EXPECT_EQ(page->take(),
              (Notes{"Margin Top Property: 123px", "Margin Top Property: 23px", "Margin Top Property: 3px"}));
    commander.undo();
    EXPECT_EQ(page->take(), Notes{"Margin Top Property: 23px"});
    commander.undo();
    EXPECT_EQ(page->take(), Notes{"Margin Top Property: 3px"});

    number->selectAll();
    (void)platform::performOnTarget("Clear");
    EXPECT_EQ(page->take(), Notes{"Margin Top Property: "});
    EXPECT_EQ(commander.undoItemTitle(), "Undo Clear");
    commander.undo();
    EXPECT_EQ(page->take(), Notes{"Margin Top Property: 3px"});
}

// The pop-ups with the mouse: a unit shows the number, a keyword or the blank entry hides it.
TEST_F(ValueEditorsTest, ThePopUpsWithTheMouse)
{
    item("Margin Top Property").setValue("12px");
    chooseWithMouse("Margin Top Property", "Unit", "auto");
    EXPECT_EQ(shown("Margin Top Property"), "(' ') ('12') 'auto'");
    chooseWithMouse("Margin Top Property", "Unit", "em");
    EXPECT_EQ(shown("Margin Top Property"), "' ' '12' 'em'");
    chooseWithMouse("Margin Top Property", "Sign", " -");
    chooseWithMouse("Margin Top Property", "Unit", " ");
    EXPECT_EQ(shown("Margin Top Property"), "(' -') ('12') ' '");
    // The same choice again changes nothing.
    chooseWithMouse("Margin Top Property", "Unit", " ");
    chooseWithMouse("Z-Index Property", "Unit", "auto");
    EXPECT_EQ(page->take(), (Notes{"Margin Top Property: auto", "Margin Top Property: 12em",
                                   "Margin Top Property: -12em", "Margin Top Property:  ", "Z-Index Property: auto"}));
}

// The Edit menu's paste (or Ctrl+V) in a number field is "Paste Value": the editor takes the
// text as a whole value, and the paste, its undo and its redo each reach the page. A text the
// editor cannot show is refused whole with a word why, and leaves the undo slot as it was.
TEST_F(ValueEditorsTest, PastingAWholeValue)
{
    item("Margin Top Property").setValue("12px");
    field("Margin Top Property")->setSelection(1, 1);
    pasteFromEditMenu("Margin Top Property", "-3em");
    EXPECT_EQ(shown("Margin Top Property"), "' -' '3' 'em'");
    EXPECT_EQ(commander.undoItemTitle(), "Undo Paste Value");
    commander.undo();
    EXPECT_EQ(shown("Margin Top Property"), "' ' '12' 'px'");
    EXPECT_EQ(field("Margin Top Property")->selectedText(), "2") << "the selection from before";
    commander.undo();
    EXPECT_EQ(shown("Margin Top Property"), "' -' '3' 'em'");
    EXPECT_EQ(page->take(),
              (Notes{"Margin Top Property: -3em", "Margin Top Property: 12px", "Margin Top Property: -3em"}));

    struct Case {
        const char* editor;
        const char* before;
        const char* text;
        const char* value; // nullptr: refused
        // The refusal's words, where they say more than that the text is no number.
        const char* alert = nullptr;
    };
    const std::vector<Case> cases{
        {"Margin Top Property", "1in", "auto", "auto"},
        {"Margin Top Property", "1in", "7", "7in"}, // a number takes the unit shown
        {"Z-Index Property", "1", "7", "7"},
        {"Margin Top Property", "1in", "", ""}, // an empty clipboard clears
        {"Vertical Align Property", "5%", "12pt", nullptr},
        {"Margin Top Property", "1in", "abc", nullptr},
        {"Margin Top Property", "1in", "calc(1px + 2px)", nullptr},
        {"Padding Top Property", "1in", "-5px", nullptr,
         "Vellicor can't take \"-\" here because this value can't be negative."},
        {"Z-Index Property", "1", "1e3", nullptr},
    };
    for (const Case& c : cases) {
        item(c.editor).setValue(c.before);
        const foundation::Task* held = commander.getHeldTask();
        std::string alert;
        if (!c.value)
            test::answerAlert(alert);
        pasteFromEditMenu(c.editor, c.text);
        if (c.value) {
            EXPECT_EQ(item(c.editor).getValue(), c.value) << c.text;
            EXPECT_EQ(page->take(), Notes{std::string(c.editor) + ": " + c.value}) << c.text;
        } else {
            EXPECT_EQ(alert, c.alert ? std::string(c.alert) : numberRefusal(c.text));
            EXPECT_EQ(item(c.editor).getValue(), c.before) << c.text;
            EXPECT_EQ(page->take(), Notes{}) << c.text;
            EXPECT_EQ(commander.getHeldTask(), held) << c.text;
        }
    }

    // Ctrl+V in the field is the same paste.
    QApplication::clipboard()->setText("50%");
    key("Margin Top Property", Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(item("Margin Top Property").getValue(), "50%");
    EXPECT_EQ(commander.undoItemTitle(), "Undo Paste Value");
}

// Once the page shows another rule in the editor, an edit made there before is not undone into it.
TEST_F(ValueEditorsTest, AnEditIsNotUndoneIntoTheNextRule)
{
    for (const char* edit : {"Paste", "Clear"}) {
        item("Margin Top Property").setValue("12px");
        QApplication::clipboard()->setText("3em");
        field("Margin Top Property")->selectAll();
        window->setTarget(part("Margin Top Property", "Value"));
        (void)platform::performOnTarget(edit);
        ASSERT_TRUE(commander.canUndo()) << edit;
        item("Margin Top Property").setValue("7px");
        EXPECT_FALSE(commander.canUndo()) << edit;
    }
    // Another editor's set-up leaves the edit to be undone.
    pasteFromEditMenu("Margin Top Property", "3em");
    item("Padding Top Property").setValue("1px");
    EXPECT_TRUE(commander.canUndo());
}

// A page clears its editors and disables them when no rule is shown: an undo that comes later
// puts the editor back but writes nothing, and neither does a field of a disabled page.
TEST_F(ValueEditorsTest, ADisabledEditorReportsNothing)
{
    item("Margin Top Property").setValue("12px");
    pasteFromEditMenu("Margin Top Property", "3em");
    EXPECT_EQ(page->take(), Notes{"Margin Top Property: 3em"});
    item("Test Page").setActive(false);
    commander.undo();
    EXPECT_EQ(item("Margin Top Property").getValue(), "12px");
    EXPECT_EQ(page->take(), Notes{});

    item("Test Page").setActive(true);
    window->setTarget(item("Keyword Color Value"));
    QTest::keyClicks(item("Keyword Color Value").widget(), "red");
    (void)platform::performOnTarget("Select All");
    (void)platform::performOnTarget("Cut");
    EXPECT_EQ(page->take().size(), 4u);
    item("Keyword Color Value").setActive(false);
    commander.undo();
    EXPECT_EQ(item("Keyword Color Value").getValue(), "red");
    EXPECT_EQ(page->take(), Notes{});
}

// The fields of the pages take only their characters, typed or pasted whole, and tell the page of
// every change.
TEST_F(ValueEditorsTest, FilteredFields)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* kept;
        std::vector<std::string> refused; // each told in an alert
    };
    const std::vector<Case> typing{
        // No digit at the start, no blank or dot; "_" and letters past ASCII are a name's.
        {"Counter Reset Identifier", "1a1-b c._", "a1-bc_", {"1", " ", "."}},
        {"Keyword Color Value", "dark red.", "dark red.", {}},
    };
    // What each refusal says; a deque keeps each answer's text where the alert left it.
    std::deque<std::string> told;
    const auto nameCantTake = [](const std::string& refused) {
        return foundation::substitute(foundation::getMessage("Name Cant Take"), {refused});
    };
    for (const Case& c : typing) {
        told.clear();
        for (std::size_t i = 0; i < c.refused.size(); ++i)
            test::answerAlert(told.emplace_back());
        window->setTarget(item(c.field));
        QTest::keyClicks(item(c.field).widget(), c.typed);
        platform::showPostedAlerts();
        EXPECT_EQ(item(c.field).getValue(), c.kept) << c.field;
        EXPECT_EQ(page->take(), Notes(std::string(c.kept).size(), "Value has Changed")) << c.field;
        std::vector<std::string> expected;
        for (const std::string& refused : c.refused)
            expected.push_back(nameCantTake(refused));
        EXPECT_EQ(std::vector<std::string>(told.begin(), told.end()), expected) << c.field;
    }
    auto* identifier = qobject_cast<QLineEdit*>(item("Counter Reset Identifier").widget());
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(identifier, &accented);
    EXPECT_EQ(item("Counter Reset Identifier").getValue(), "a1-bc_\xC3\xA9");
    item("Counter Reset Identifier").setValue("a1-bc");
    page->take();
    // Over a selection that begins the text a digit would begin it.
    told.clear();
    test::answerAlert(told.emplace_back());
    identifier->setSelection(0, 1);
    QTest::keyClicks(identifier, "7");
    platform::showPostedAlerts();
    EXPECT_EQ(item("Counter Reset Identifier").getValue(), "a1-bc");
    EXPECT_EQ(told.front(), nameCantTake("7"));
    identifier->setCursorPosition(1);
    QTest::keyClicks(identifier, "7");
    EXPECT_EQ(item("Counter Reset Identifier").getValue(), "a71-bc");
    page->take();

    struct Paste {
        const char* text;
        int at;
        const char* result; // nullptr: refused
    };
    for (const Paste& p : {Paste{"x y", 0, nullptr}, Paste{"x.y", 0, nullptr}, Paste{"9x", 0, nullptr},
                           Paste{"9x", 1, "a9x71-bc"}, Paste{"-n", 0, "-na71-bc"}}) {
        item("Counter Reset Identifier").setValue("a71-bc");
        identifier->setCursorPosition(p.at);
        told.clear();
        if (!p.result)
            test::answerAlert(told.emplace_back());
        pasteFromEditMenu("Counter Reset Identifier", p.text);
        EXPECT_EQ(item("Counter Reset Identifier").getValue(), p.result ? p.result : "a71-bc") << p.text;
        EXPECT_EQ(page->take(), p.result ? Notes{"Value has Changed"} : Notes{}) << p.text;
        if (!p.result) {
            EXPECT_EQ(told.front(), nameCantTake(p.text));
        }
    }
    commander.undo();
    EXPECT_EQ(item("Counter Reset Identifier").getValue(), "a71-bc");
    commander.undo();
    EXPECT_EQ(item("Counter Reset Identifier").getValue(), "-na71-bc");
    EXPECT_EQ(page->take(), (Notes{"Value has Changed", "Value has Changed"}));

    // Backspace passes untested; the program's own settings are not the user's.
    window->setTarget(item("Keyword Color Value"));
    QTest::keyClick(item("Keyword Color Value").widget(), Qt::Key_Backspace);
    item("Keyword Color Value").setValue("blue");
    EXPECT_EQ(page->take(), Notes{"Value has Changed"});
}

// Every layout of the pages, filled, at the size the window gives it: no item is squeezed below
// what its text needs.
TEST_F(ValueEditorsTest, EveryLayoutShowsItsItemsWhole)
{
    const std::vector<std::pair<const char*, const char*>> values{
        {"Margin Top Property", "-12px"},
        {"Padding Top Property", "1.5em"},
        {"Orphans Property", "2"},
        {"Z-Index Property", "auto"},
        {"Font Size Adjust Property", "0.58"},
        {"Page Margin Top Property", "2cm"},
        {"Page Height Property", "29.7cm"},
        {"Page Width Property", "auto"},
        {"Text Shadow Top Property", "-2px"},
        {"Background Horizontal Position Property", "center"},
        {"Vertical Align Property", "text-bottom"},
        {"Word Spacing Property", "+0.3em"},
        {"Line Height Property", "1.2"},
        {"Text Indent Property", "10%"},
        {"Size Property", "xx-large"},
        {"Border Top Width Property", "thick"},
        {"Outline Width Property", "3px"},
        {"font-size Descriptor Chooser", "12pt"},
    };
    for (const auto& [editor, value] : values) {
        item(editor).setValue(value);
        EXPECT_EQ(item(editor).getValue(), value) << editor;
    }
    item("Keyword Color Value").setValue("darkslategray");
    item("Counter Reset Identifier").setValue("chapter");
    QApplication::processEvents();
    for (QWidget* shown : page->findChildren<QWidget*>()) {
        if (shown->isVisible() && !shown->objectName().isEmpty()) {
            EXPECT_GE(shown->width(), shown->minimumSizeHint().width()) << shown->objectName().toStdString();
        }
    }
    test::snapshot(window->widget(), "filled");
}

// Each item of an editor is known to assistive tools by the editor's name and its own.
TEST_F(ValueEditorsTest, ItemsAreNamedForAccessibility)
{
    EXPECT_EQ(part("Margin Top Property", "Sign").widget()->accessibleName(), "Margin Top Property Sign");
    EXPECT_EQ(part("Margin Top Property", "Value").widget()->accessibleName(), "Margin Top Property Value");
    EXPECT_EQ(part("Z-Index Property", "Unit").widget()->accessibleName(), "Z-Index Property Unit");
}

} // namespace
