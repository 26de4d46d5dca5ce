/*
 * Drives the editing of the content property by sending real mouse and key events to the widgets,
 * then checks the list, the declaration text and the saved bytes. Because an item editor is modal,
 * a test first queues the steps for it with expectEditor and only then does the click that opens
 * it; by the time that click returns, the steps have run and the list can be read. The fixture's
 * helpers find controls by name, number lines and rules from 1, and act on the one open window.
 * Later stages of a test build on the list left by earlier ones, so moving a step changes the line
 * numbers that follow.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "foundation/file_dialogs.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/properties/generated_content_properties.h"
#include "platform/modal_answers.h"
#include "support/ui/ui_support.h"
#include "ui/views/css2/css_content_resource_editors.h"
#include "ui/views/property_pages_fixture.h"

// The Content page in the running application: the items of a :before rule's content listed,
// added, changed and removed through their editors, each editor driven as a user drives it; then
// the declaration and the saved file.
namespace vellicor::test {
namespace {

using Editor = std::function<void(platform::Window& editor)>;

// The helpers that act on the page take no window, while those that act inside an editor take the
// editor, which exists only while its queued steps run. An ASSERT in a helper leaves just that
// helper: the test itself goes on.
class ContentPage : public PropertyPages {
protected:
    static QListWidget& list() { return *qobject_cast<QListWidget*>(item("Content Property").widget()); }
    static std::vector<std::string> items() { return item("Content Property").getItemList(); }
    static std::string chooser() { return item("Content Value Chooser").getValue(); }
    static QPoint at(int line) { return list().visualItemRect(list().item(line - 1)).center(); }
    // A click on the line, with Ctrl held to add it to the selection.
    static void clickItem(int line, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, keys, at(line));
    }
    // Queues the steps for the editor that the next action opens, its snapshot first.
    static void expectEditor(const std::string& title, const std::string& what, Editor steps)
    {
        // Title, snapshot name and steps are captured by value, since the lambda runs after this
        // function has returned and its arguments are gone.
        platform::modal_answers::expect([title, what, steps](QWidget& shown) {
            platform::Window* editor = platform::windowOf(&shown);
            ASSERT_TRUE(editor);
            // "[*]" is Qt's placeholder for the modified mark in a window title; windowTitle()
            // returns it literally, so it is taken out before comparing.
            EXPECT_EQ(shown.windowTitle().remove("[*]").toStdString(), title);
            // An empty name means no snapshot. It is taken before the steps, so it shows the
            // editor as it opened.
            if (!what.empty())
                snapshot(&shown, what);
            // The steps have to end by closing the editor, with OK, Cancel, Return or Esc, or the
            // click that opened it does not return.
            steps(*editor);
        });
    }
    static void doubleClickItem(int line) { QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, at(line)); }
    static void press(const std::string& button)
    {
        QWidget* widget = item(button).widget();
        // Qt hands no clicks to a disabled widget, so without this check a button that is off
        // would show up only later, as a list that did not change.
        ASSERT_TRUE(widget->isEnabled()) << button;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // Types the text into the editor's field key by key: a line break with Return, any other
    // character, ASCII or not, as the key that types it.
    static void typeInto(platform::Window& editor, std::string_view field, const std::string& text)
    {
        // Focus is set first, so that the field is in the state it has when a user types. The text
        // goes in at the cursor and is added to what the field holds; nothing is cleared.
        QWidget* widget = editor.findWindowItem(field).widget();
        ASSERT_TRUE(widget) << field;
        widget->setFocus();
        // The loop walks UTF-16 units, so a character outside the basic plane would arrive as two
        // key events. The texts typed in these tests have none.
        for (const QChar c : QString::fromStdString(text)) {
            if (c == '\n') {
                QTest::keyClick(widget, Qt::Key_Return);
                continue;
            }
            // The event carries the character as its text and no key code, because text fields
            // insert the text of an event. That way letters such as é need no key of their own.
            QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &down);
            QApplication::sendEvent(widget, &up);
        }
    }
    static std::string fieldText(platform::Window& editor, std::string_view field)
    {
        QWidget* widget = editor.findWindowItem(field).widget();
        // A multi-line field is read from the widget itself, where line breaks come back as "\n".
        // Other fields are read through the value of their window item.
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            return text->toPlainText().toStdString();
        return editor.findWindowItem(field).getValue();
    }
    static void click(platform::Window& editor, std::string_view button)
    {
        platform::Item found = editor.findWindowItem(button);
        ASSERT_TRUE(found.isActive()) << button;
        found.click();
    }
    static void pick(platform::Window& editor, std::string_view popup, std::string_view entry)
    {
        auto* combo = qobject_cast<QComboBox*>(editor.findWindowItem(popup).widget());
        ASSERT_TRUE(combo);
        // findText matches the whole entry and its case by default, and gives -1 when there is
        // none; the check below then names the missing entry.
        const int index = combo->findText(QString::fromStdString(std::string(entry)));
        ASSERT_GE(index, 0) << entry;
        combo->setCurrentIndex(index);
        // Qt emits activated only when a user chooses an entry, not for setCurrentIndex. It is
        // emitted by hand so that code listening for a user's choice runs as well.
        emit combo->activated(index);
    }
    // The content items of the saved file's rule that begins so.
    std::vector<std::string> savedItems(const std::string& rule)
    {
        const std::string file = saved();
        // The search for "content: " starts at the rule's selector, so an earlier rule's content
        // is not picked up. The rule must have a content declaration, or that of a later rule
        // would be found.
        const std::size_t from = file.find("content: ", file.find(rule));
        // The value is cut at the first ";" or "}", even one inside a string, so texts checked
        // through this helper must hold neither.
        const std::size_t end = file.find_first_of(";}", from);
        // The 9 is the length of "content: ", the blank included: the value starts 9 characters
        // after the match and is 9 shorter than the span up to its end.
        return values::contentStringToList(file.substr(from + 9, end - from - 9));
    }
};

TEST_F(ContentPage, ItemsAreAddedChangedAndRemovedThroughTheirEditors)
{
    // The rule mixes double and single quotes on purpose: items are compared in their written
    // form, so a change of quotes would show.
    open("P:before {color: red; content: \"a\" counter(c) 'b'}\r\n\r\nh1 {color: blue}\r\n\r\n"
         "q:after {content: open-quote attr(title)}");
    clickTab("Content");
    EXPECT_EQ(page().getName(), "Content Properties");
    EXPECT_EQ(items(), (std::vector<std::string>{"\"a\"", "counter(c)", "'b'"}));
    EXPECT_EQ(chooser(), "list");
    EXPECT_FALSE(item("Remove Resource").isActive()) << "nothing is selected";
    EXPECT_TRUE(item("Add String").isActive());
    snapshot(window().widget(), "content page");

    // A click, the chooser's entry chosen again, an item confirmed as it was: nothing changes.
    clickItem(2);
    EXPECT_TRUE(item("Remove Resource").isActive());
    choose(combo("Content Value Chooser"), "list");
    expectEditor("Edit Counter...", "counter editor, as it was", [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("Identifier").getValue(), "c");
        EXPECT_EQ(editor.findWindowItem("Counter").getValue(), "counter");
        EXPECT_EQ(editor.findWindowItem("Style").getValue(), " ");
        // Only counters() takes a separator, so the String field is off while the function is
        // counter.
        EXPECT_FALSE(editor.findWindowItem("String").isActive());
        click(editor, "OK");
    });
    doubleClickItem(2);
    EXPECT_FALSE(sheet().isDirty());
    // The text has one property to a line although the source had both on one. This is the layout
    // the declaration is written in, and it does not count as a change: the sheet is still clean.
    EXPECT_EQ(declaration(1), "{color: red;\r\ncontent: \"a\" counter(c) 'b'}");

    // The counter gets a style; a string goes in after it.
    expectEditor("Edit Counter...", "", [](platform::Window& editor) {
        pick(editor, "Style", "upper-roman");
        click(editor, "OK");
    });
    doubleClickItem(2);
    EXPECT_EQ(items()[1], "counter(c, upper-roman)");
    EXPECT_TRUE(sheet().isDirty());
    expectEditor("Edit String...", "string editor, new", [](platform::Window& editor) {
        typeInto(editor, "String", "x");
        click(editor, "OK");
    });
    // Item 2 is still selected after its change, so the new string becomes item 3 and 'b' moves to
    // 4.
    press("Add String");
    EXPECT_EQ(items(), (std::vector<std::string>{"\"a\"", "counter(c, upper-roman)", "\"x\"", "'b'"}));

    // With items 1 and 3 selected, a new item goes after the third.
    clickItem(1);
    clickItem(3, Qt::ControlModifier);
    expectEditor("Edit Keyword...", "keyword editor", [](platform::Window& editor) {
        // The pop-up of a new keyword starts on open-quote, so OK alone would already add that.
        EXPECT_EQ(editor.findWindowItem("Keyword").getValue(), "open-quote");
        pick(editor, "Keyword", "close-quote");
        click(editor, "OK");
    });
    press("Add Keywords");
    EXPECT_EQ(items(), (std::vector<std::string>{"\"a\"", "counter(c, upper-roman)", "\"x\"", "close-quote", "'b'"}));

    // Cancel changes nothing; a single-quoted string shows its inside and is kept as written.
    clickItem(5);
    expectEditor("Edit String...", "", [](platform::Window& editor) {
        // The field holds the text without its quotes, while the list holds the item as written.
        EXPECT_EQ(fieldText(editor, "String"), "b");
        typeInto(editor, "String", "zz");
        click(editor, "Cancel");
    });
    doubleClickItem(5);
    EXPECT_EQ(items()[4], "'b'");

    // The attribute and the resource editors.
    expectEditor("Edit Attribute...", "attribute editor", [](platform::Window& editor) {
        typeInto(editor, "Attribute Name", "title");
        click(editor, "OK");
    });
    press("Add Attribute");
    EXPECT_EQ(items().back(), "attr(title)");
    clickItem(1);
    expectEditor("Edit Resource...", "resource editor", [](platform::Window& editor) {
        // An address is required: OK stays off until the field has text.
        EXPECT_FALSE(editor.findWindowItem("OK").isActive());
        typeInto(editor, "URL", "img/a b.png");
        click(editor, "OK");
    });
    press("Add Resource");
    EXPECT_EQ(items()[1], "url(\"img/a b.png\")");

    // Removing three items.
    clickItem(1);
    clickItem(4, Qt::ControlModifier);
    clickItem(6, Qt::ControlModifier);
    press("Remove Resource");
    EXPECT_FALSE(item("Remove Resource").isActive());
    EXPECT_EQ(items(), (std::vector<std::string>{"url(\"img/a b.png\")", "counter(c, upper-roman)", "close-quote",
                                                 "attr(title)"}));
    EXPECT_EQ(declaration(1),
              "{color: red;\r\ncontent: url(\"img/a b.png\") counter(c, upper-roman) close-quote attr(title)}");

    // inherit keeps the items shown, which come back with list; the blank entry drops content.
    choose(combo("Content Value Chooser"), "inherit");
    // The items leave the declaration but stay in the inactive list, from which they are written
    // again below.
    EXPECT_EQ(declaration(1), "{color: red;\r\ncontent: inherit}");
    EXPECT_FALSE(item("Content Property").isActive());
    EXPECT_FALSE(item("Add String").isActive());
    choose(combo("Content Value Chooser"), "list");
    EXPECT_EQ(declaration(1),
              "{color: red;\r\ncontent: url(\"img/a b.png\") counter(c, upper-roman) close-quote attr(title)}");

    // The other rules: an h1 rule leaves the page inactive; a :after rule shows its items.
    clickLine(2);
    EXPECT_FALSE(item("Content Property").isActive());
    EXPECT_FALSE(item("Content Value Chooser").isActive());
    EXPECT_TRUE(items().empty());
    snapshot(window().widget(), "content page, no generated content");
    clickLine(3);
    EXPECT_EQ(items(), (std::vector<std::string>{"open-quote", "attr(title)"}));
    choose(combo("Content Value Chooser"), " ");
    // The rule itself stays in the file with an empty declaration when its only property goes.
    EXPECT_EQ(declaration(3), "{}");
    EXPECT_FALSE(item("Content Property").isActive());

    const std::string file = saved();
    EXPECT_EQ(file, "P:before\r\n{color: red;\r\ncontent: url(\"img/a b.png\") counter(c, upper-roman) close-quote "
                    "attr(title)}\r\n\r\nh1\r\n{color: blue}\r\n\r\nq:after\r\n{}")
        << file;
}

TEST_F(ContentPage, TypedStringsAndAddressesReadBackFromTheSavedFileAsTyped)
{
    // What the user types, each as a string item and each (but the line breaks, which an address
    // cannot hold) as a url() item.
    const std::vector<std::string> typed = {
        "say \"hi\"",
        "back\\slash \\A not a break",
        "two\nlines",
        "\nbreak then B",
        "  blanks  around ",
        "caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x9C\x93",
        "a***b",
        "it's",
        "a b(1).png",
    };
    // The rule has no content yet: the first item makes it.
    open("P:before {color: red}\r\n\r\nh1 {color: blue}");
    clickTab("Content");
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(chooser(), "list");
    EXPECT_FALSE(item("Remove Resource").isActive());
    // No line is clicked between the additions, and the items must still end up in the order
    // typed: a string, then the address with the same text.
    for (const std::string& text : typed) {
        expectEditor("Edit String...", text == typed.front() ? "string editor, typed" : "",
                     [text](platform::Window& editor) {
                         typeInto(editor, "String", text);
                         click(editor, "OK");
                     });
        press("Add String");
        // A text with a line break gets no address, so the loop that builds the expected list has
        // to skip the same texts.
        if (text.find('\n') != std::string::npos)
            continue;
        expectEditor("Edit Resource...", "", [text](platform::Window& editor) {
            typeInto(editor, "URL", text);
            click(editor, "OK");
        });
        press("Add Resource");
    }
    // Each string says exactly what was typed, as a browser reads it.
    std::vector<std::string> read;
    for (const std::string& written : savedItems("P:before")) {
        if (written.starts_with("url(")) {
            EXPECT_TRUE(written.starts_with("url(\"")) << written;
            // Cuts "url(" off the front and ")" off the end, 5 characters in all. With url("x"), 8
            // characters long, 3 are taken from position 4, which is "x" with its quotes. The "url
            // " put in front tells an address from a string with the same text.
            read.push_back("url " + syntax::stringValue(written.substr(4, written.size() - 5)));
        } else {
            read.push_back(syntax::stringValue(written));
        }
    }
    // Nine texts are typed and two hold a line break, so 9 strings and 7 addresses make 16
    // entries.
    std::vector<std::string> expected;
    for (const std::string& text : typed) {
        expected.push_back(text);
        if (text.find('\n') == std::string::npos)
            expected.push_back("url " + text);
    }
    EXPECT_EQ(read, expected);
    const std::string file = saved();
    EXPECT_NE(file.find("\"two\\A lines\""), std::string::npos) << file;
    // The blank after \A ends the escape and is not part of the text. Without it the b of "break"
    // would be read as a further hex digit, making the code AB instead of a line break.
    EXPECT_NE(file.find("\"\\A break then B\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"a***b\""), std::string::npos) << file;
    // Within quotes the blank and the parentheses need no escape; in an unquoted url() they would.
    EXPECT_NE(file.find("url(\"a b(1).png\")"), std::string::npos) << file;
    EXPECT_TRUE(file.starts_with("P:before\r\n{color: red;\r\ncontent: \"say \\\"hi\\\"\" url(\"say \\\"hi\\\"\")"))
        << file;
    EXPECT_TRUE(file.ends_with("}\r\n\r\nh1\r\n{color: blue}")) << file;

    // Opened again, each editor shows the text as typed.
    start(path);
    clickTab("Content");
    const std::vector<std::string> shown = items();
    // Stops the test on a different count, since the loop below uses line numbers from one list as
    // indexes into the other.
    ASSERT_EQ(shown.size(), expected.size());
    for (int line = 1; line <= static_cast<int>(shown.size()); ++line) {
        const std::string& want = expected[static_cast<std::size_t>(line - 1)];
        const bool url = want.starts_with("url ");
        expectEditor(url ? "Edit Resource..." : "Edit String...", "", [want, url](platform::Window& editor) {
            // The address gets back the "url " mark that its entry in the expected list carries.
            EXPECT_EQ(url ? "url " + fieldText(editor, "URL") : fieldText(editor, "String"), want);
            click(editor, "OK");
        });
        clickItem(line);
        doubleClickItem(line);
    }
    EXPECT_FALSE(sheet().isDirty()) << "an item confirmed as it was keeps its written form";
}

TEST_F(ContentPage, EscapesWrittenInTheFileComeBackAsWritten)
{
    // Past the C++ escapes, the first rule reads "\201C" '\'q\'' "a\"b": a character written by
    // its code, and quotes escaped inside both kinds of string.
    open("P:before {content: \"\\201C\" '\\'q\\'' \"a\\\"b\"}\r\n\r\nP:after {content: none}\r\n\r\n"
         "H1:after {content: normal \"x\"}\r\n\r\nq:first-line {content: \"y\"}");
    // Saved once before any edit, so that the later comparison is between two files in the same
    // layout and shows only what the edits did.
    const std::string original = saved();
    clickTab("Content");
    expectEditor("Edit String...", "", [](platform::Window& editor) {
        // The editor shows the character that the escape stands for, U+201C, here as its three
        // UTF-8 bytes. Confirming it must not replace the escape in the file with that character.
        EXPECT_EQ(fieldText(editor, "String"), "\xE2\x80\x9C");
        click(editor, "OK");
    });
    clickItem(1);
    doubleClickItem(1);
    expectEditor("Edit String...", "", [](platform::Window& editor) {
        EXPECT_EQ(fieldText(editor, "String"), "'q'");
        click(editor, "OK");
    });
    clickItem(2);
    doubleClickItem(2);
    EXPECT_EQ(items(), (std::vector<std::string>{"\"\\201C\"", "'\\'q\\''", "\"a\\\"b\""}));

    // A word that is no item stays that word.
    clickLine(2);
    EXPECT_EQ(items(), (std::vector<std::string>{"none"}));
    clickItem(1);
    clickLine(3);
    // The word and the string are listed as two items, and having selected "none" in the rule
    // before writes nothing when the rule changes.
    EXPECT_EQ(items(), (std::vector<std::string>{"normal", "\"x\""}));
    EXPECT_FALSE(sheet().isDirty());
    // The other items still change: the word stays as it was.
    clickItem(2);
    press("Remove Resource");
    EXPECT_EQ(declaration(3), "{content: normal}");
    clickLine(4);
    EXPECT_FALSE(item("Content Property").isActive()) << ":first-line has no generated content";
    const std::string file = saved();
    // The edit was made in the third rule, so all the text in front of it has to match byte for
    // byte, escapes and none included.
    EXPECT_EQ(file.substr(0, file.find("H1:after")), original.substr(0, original.find("H1:after")));
    EXPECT_NE(file.find("H1:after\r\n{content: normal}"), std::string::npos) << file;
}

TEST_F(ContentPage, RulesOfTheLaterSpellingAndGroupsOfBeforeAndAfterRulesHaveContent)
{
    // The selectors cover the double colon, capitals, and groups. In the third rule a colon also
    // stands inside a quoted attribute value, and the :after behind it must still be recognised.
    open("a::before {content: \"x\"}\r\n\r\nq:before, blockquote:before {content: open-quote}\r\n\r\n"
         "a[href^=\"#\"]:after, a[href^=\"javascript:\"]:after {content: \"\"}\r\n\r\nA::AFTER {color: red}\r\n\r\n"
         ".fa-link:before, .nav > li + li::after {content: \"/\"}\r\n\r\n"
         "q:before, p {content: \"y\"}\r\n\r\np::first-line {color: red}");
    clickTab("Content");
    // Rule 4 has no content, so its list is empty, yet its controls are active: an :after rule can
    // be given content.
    const std::pair<int, std::vector<std::string>> generated[] = {
        {1, {"\"x\""}}, {2, {"open-quote"}}, {3, {"\"\""}}, {4, {}}, {5, {"\"/\""}}};
    for (const auto& [line, shown] : generated) {
        clickLine(line);
        EXPECT_TRUE(item("Content Value Chooser").isActive()) << line;
        EXPECT_TRUE(item("Add String").isActive()) << line;
        EXPECT_EQ(items(), shown) << line;
    }
    // A group with a member of another kind, and a pseudo-element without generated content.
    for (const int line : {6, 7}) {
        clickLine(line);
        EXPECT_FALSE(item("Content Value Chooser").isActive()) << line;
        EXPECT_TRUE(items().empty()) << line;
    }

    // The selectors stay as they were written.
    clickLine(1);
    // OK on the untouched editor adds its preset keyword, which is the open-quote found in the
    // saved rule below.
    expectEditor("Edit Keyword...", "", [](platform::Window& editor) { click(editor, "OK"); });
    press("Add Keywords");
    clickLine(4);
    expectEditor("Edit Attribute...", "", [](platform::Window& editor) {
        typeInto(editor, "Attribute Name", "title");
        click(editor, "OK");
    });
    press("Add Attribute");
    const std::string file = saved();
    EXPECT_TRUE(file.starts_with("a::before\r\n{content: \"x\" open-quote}\r\n\r\n")) << file;
    EXPECT_NE(file.find("A::AFTER\r\n{color: red;\r\ncontent: attr(title)}"), std::string::npos) << file;
}

TEST_F(ContentPage, AnItemAddedTakesThePlaceOfNoneOrNormalAndTheDeclarationKeepsItsPriority)
{
    // Covers both words, one of them in capitals, and two spellings of the priority: "!important"
    // and "! important" with a blank.
    open("p:before {content: none}\r\n\r\np:after {content: NORMAL !important; color: red}\r\n\r\n"
         "q:after {content: \"a\" ! important}");
    clickTab("Content");
    const auto addString = [](const std::string& text) {
        expectEditor("Edit String...", "", [text](platform::Window& editor) {
            typeInto(editor, "String", text);
            click(editor, "OK");
        });
        press("Add String");
    };
    EXPECT_EQ(items(), std::vector<std::string>{"none"});
    // The word is replaced, not followed: the declaration becomes "x" alone, since none cannot
    // stand beside other items.
    addString("x");
    EXPECT_EQ(declaration(1), "{content: \"x\"}");
    clickLine(2);
    EXPECT_EQ(items(), std::vector<std::string>{"NORMAL"});
    addString("y");
    EXPECT_EQ(declaration(2), "{content: \"y\" !important;\r\ncolor: red}");
    clickLine(3);
    EXPECT_EQ(items(), std::vector<std::string>{"\"a\""});
    addString("b");
    // The priority keeps the spelling it had in the file, blank or no blank, and stays behind the
    // last item when one is added.
    EXPECT_EQ(saved(), "p:before\r\n{content: \"x\"}\r\n\r\np:after\r\n{content: \"y\" !important;\r\ncolor: red}"
                       "\r\n\r\nq:after\r\n{content: \"a\" \"b\" ! important}");
}

TEST_F(ContentPage, TheCounterEditorBuildsCounterAndCounters)
{
    open("LI:before {content: counters(item, \", \") \" \"}");
    clickTab("Content");
    expectEditor("Edit Counter...", "counter editor, new", [](platform::Window& editor) {
        // A counter needs a name, so OK is off while Identifier is empty. It only asks for some
        // text: "1x" turns it on, and the name is checked when OK is pressed.
        EXPECT_FALSE(editor.findWindowItem("OK").isActive());
        EXPECT_FALSE(editor.findWindowItem("String").isActive());
        // A name does not begin with a digit: the key is shown as typed, and OK says so.
        typeInto(editor, "Identifier", "1x");
        EXPECT_EQ(editor.findWindowItem("Identifier").getValue(), "1x");
        click(editor, "OK");
        EXPECT_TRUE(editor.widget()->isVisible());
        // Home and Delete take the "1" off the front, which turns the refused name into "x"
        // without typing it anew.
        QTest::keyClick(editor.findWindowItem("Identifier").widget(), Qt::Key_Home);
        QTest::keyClick(editor.findWindowItem("Identifier").widget(), Qt::Key_Delete);
        EXPECT_EQ(editor.findWindowItem("Identifier").getValue(), "x");
        pick(editor, "Counter", "counters");
        EXPECT_TRUE(editor.findWindowItem("String").isActive());
        // The separator holds a closing parenthesis, which must stay inside the string and not end
        // the function.
        typeInto(editor, "String", ").");
        pick(editor, "Style", "lower-roman");
        snapshot(editor.widget(), "counter editor, counters");
        click(editor, "OK");
    });
    std::string alert;
    // Queued after the editor's steps because the alert comes up while they run, from the first
    // press of OK.
    answerAlert(alert);
    press("Add Counter");
    EXPECT_EQ(alert, "The field \"Identifier\" must hold a name of letters, digits, \"-\" and \"_\" that does not "
                     "begin with a digit.");
    EXPECT_EQ(items().back(), "counters(x, \").\", lower-roman)");

    // The separator read back holds its comma and blank; the style stays blank.
    expectEditor("Edit Counter...", "", [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("Identifier").getValue(), "item");
        EXPECT_EQ(editor.findWindowItem("Counter").getValue(), "counters");
        EXPECT_EQ(fieldText(editor, "String"), ", ");
        EXPECT_EQ(editor.findWindowItem("Style").getValue(), " ");
        // Back to counter: the separator is left out.
        pick(editor, "Counter", "counter");
        EXPECT_FALSE(editor.findWindowItem("String").isActive());
        click(editor, "OK");
    });
    clickItem(1);
    doubleClickItem(1);
    // With counter chosen the separator is dropped, even though the field had one, and a blank
    // style adds no argument.
    EXPECT_EQ(items().front(), "counter(item)");
    EXPECT_EQ(saved(), "LI:before\r\n{content: counter(item) \" \" counters(x, \").\", lower-roman)}");
}

TEST_F(ContentPage, TheResourceEditorLocatesAFileBesideTheStyleSheet)
{
    QTemporaryDir elsewhere;
    // Points the file dialogs at another folder first, so that a dialog opening beside the style
    // sheet cannot owe that to the folder set here.
    foundation::setFileDialogsFolder(elsewhere.path().toStdString());
    open("P:before {content: url(images/a.gif)}");
    clickTab("Content");
    ASSERT_TRUE(QDir(folder.path()).mkpath("img"));
    const std::string image = writeFile("img/b (2).png", "");
    expectEditor("Edit Resource...", "", [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("URL").getValue(), "images/a.gif");
        EXPECT_TRUE(editor.findWindowItem("Choose URL").isActive());
        // The file dialog opens inside this click and is answered by the second queued
        // expectation, so the address is in the field once the click returns.
        click(editor, "Choose URL");
        // The address is relative to the style sheet's folder and shown plain; the quotes around
        // it appear only in the written item.
        EXPECT_EQ(editor.findWindowItem("URL").getValue(), "img/b (2).png");
        click(editor, "OK");
    });
    QString shownIn;
    platform::modal_answers::expect([&shownIn, image](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        shownIn = dialog.directory().absolutePath();
        // "fileNameEdit" is the object name of the name field in Qt's own file dialog, so this
        // relies on the dialog not being the platform's native one.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(image));
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still runs the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();
    });
    clickItem(1);
    doubleClickItem(1);
    EXPECT_EQ(shownIn.toStdString(), QDir(folder.path()).absolutePath().toStdString())
        << "the dialog opens beside the style sheet";
    EXPECT_EQ(saved(), "P:before\r\n{content: url(\"img/b (2).png\")}");
}

TEST_F(ContentPage, EditorsTakeReturnAndEscAndRefuseANameThatIsNone)
{
    open("P:after {content: close-quote}");
    clickTab("Content");
    // The accessible name is what a screen reader announces for a control.
    for (const char* name : {"Content Property", "Content Value Chooser", "Add String", "Remove Resource"})
        EXPECT_FALSE(item(name).widget()->accessibleName().isEmpty()) << name;

    // The keys choose an item as the mouse does.
    list().setFocus();
    // Typing a letter in a Qt list moves to the next item that begins with it, here close-quote.
    QTest::keyClick(&list(), Qt::Key_C);
    EXPECT_EQ(item("Content Property").getSelectList(), std::vector<int>{1});
    EXPECT_TRUE(item("Remove Resource").isActive());

    // Esc cancels, though the pop-up shows a keyword; an empty string changes nothing.
    expectEditor("Edit Keyword...", "", [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("Keyword").getValue(), "close-quote");
        pick(editor, "Keyword", "no-close-quote");
        QTest::keyClick(editor.findWindowItem("Keyword").widget(), Qt::Key_Escape);
    });
    clickItem(1);
    doubleClickItem(1);
    // OK is active on an empty string field, unlike in the address and counter editors, but
    // confirming it adds no item.
    expectEditor("Edit String...", "", [](platform::Window& editor) { click(editor, "OK"); });
    press("Add String");
    EXPECT_EQ(items(), (std::vector<std::string>{"close-quote"}));
    EXPECT_FALSE(sheet().isDirty());

    // A pasted name with a blank in it: OK says what the field must hold and keeps the editor up;
    // then Return confirms the name typed over it.
    std::string alert;
    expectEditor("Edit Attribute...", "", [&alert](platform::Window& editor) {
        auto* field = qobject_cast<QLineEdit*>(editor.findWindowItem("Attribute Name").widget());
        field->setFocus();
        // insert() puts the whole text in at once, as a paste does, instead of key by key, so the
        // blank reaches the field and is left for OK to refuse.
        field->insert("data title");
        click(editor, "OK");
        EXPECT_TRUE(editor.widget()->isVisible());
        // The selected text is replaced by the first key, so the field ends up holding just
        // "lang".
        field->selectAll();
        QTest::keyClicks(field, "lang");
        QTest::keyClick(field, Qt::Key_Return);
    });
    answerAlert(alert);
    press("Add Attribute");
    EXPECT_EQ(alert, "The field \"Attribute Name\" must hold a name of letters, digits, \"-\" and \"_\" that does not "
                     "begin with a digit.");
    EXPECT_EQ(saved(), "P:after\r\n{content: close-quote attr(lang)}");
}

// The editors on their own, as the page runs them: for a style sheet never saved, and on items
// written by hand.
TEST_F(ContentPage, EditorsOnItemsWrittenByHandAndForAStyleSheetNeverSaved)
{
    // Started without a path, the application has a style sheet with no folder, so a chosen file
    // could not be turned into a relative address.
    start();
    expectEditor("Edit Resource...", "", [](platform::Window& editor) {
        EXPECT_FALSE(editor.findWindowItem("Choose URL").isActive()) << "nothing to be relative to";
        typeInto(editor, "URL", "a.png");
        click(editor, "OK");
    });
    // Called directly, the editor returns the finished item as text; putting it into the list is
    // left to the caller.
    EXPECT_EQ(views::CssResourceEditor().editContentResource(""), "url(\"a.png\")");

    // Arguments are cut at commas outside strings, with or without a blank after them.
    expectEditor("Edit Counter...", "", [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("Identifier").getValue(), "c");
        EXPECT_EQ(editor.findWindowItem("Style").getValue(), "disc");
        pick(editor, "Style", "square");
        click(editor, "OK");
    });
    // A changed counter is written anew, so the comma gains its blank: "counter(c,disc)" becomes
    // "counter(c, square)".
    EXPECT_EQ(views::CssCounterEditor().editContentResource("counter(c,disc)"), "counter(c, square)");
    // The argument 'a, b)' has both a comma and a parenthesis inside its quotes. It must come back
    // as one separator, from a function name written in capitals.
    expectEditor("Edit Counter...", "", [](platform::Window& editor) {
        EXPECT_EQ(fieldText(editor, "String"), "a, b)");
        click(editor, "OK");
    });
    // An empty result means nothing to write, so the caller keeps the item's own capitals, quotes
    // and spacing instead of a tidied form.
    EXPECT_EQ(views::CssCounterEditor().editContentResource("COUNTERS(n,'a, b)')"), "") << "confirmed as it was";
    // counters() always has its separator, the empty string when none is typed.
    expectEditor("Edit Counter...", "", [](platform::Window& editor) {
        pick(editor, "Counter", "counters");
        typeInto(editor, "Identifier", "n");
        // Return in the name field confirms the editor as OK does, here with the separator left
        // untyped.
        QTest::keyClick(editor.findWindowItem("Identifier").widget(), Qt::Key_Return);
    });
    EXPECT_EQ(views::CssCounterEditor().editContentResource(""), "counters(n, \"\")");
    // The keyword editor reads a keyword in any case.
    expectEditor("Edit Keyword...", "", [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("Keyword").getValue(), "no-close-quote");
        click(editor, "OK");
    });
    // The keyword was matched without regard to case, and the empty result leaves it in the
    // capitals it was written in.
    EXPECT_EQ(views::CssKeywordsEditor().editContentResource("NO-CLOSE-QUOTE"), "");
}

} // namespace
} // namespace vellicor::test
