#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "foundation/commander.h"
#include "platform/modal_answers.h"
#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Font page in the running application: the list of preferred fonts built from the lists of
// known fonts and from a typed name, put in order by dragging and thinned by Remove; a system font
// chosen instead, with the font properties it takes out and their Undo; then the declaration and
// the saved file.
namespace vellicor::test {
namespace {

using Entries = std::vector<std::string>;

class FontPage : public PropertyPages {
protected:
    static QListView& list(std::string_view name) { return *qobject_cast<QListView*>(item(name).widget()); }
    static Entries entries(std::string_view name) { return item(name).getItemList(); }
    static bool offers(std::string_view list, const std::string& font)
    {
        const Entries shown = entries(list);
        return std::ranges::find(shown, font) != shown.end();
    }
    static QPoint lineCentre(QListView& view, int line)
    {
        const QModelIndex index = view.model()->index(line - 1, 0);
        view.scrollTo(index);
        return view.visualRect(index).center();
    }
    static int lineOf(std::string_view name, const std::string& entry)
    {
        const Entries shown = entries(name);
        const auto found = std::ranges::find(shown, entry);
        return found == shown.end() ? 0 : static_cast<int>(found - shown.begin()) + 1;
    }
    // Clicks the entry with the mouse: once, with Control to add it to the selection, or twice.
    static void click(std::string_view name, const std::string& entry, Qt::KeyboardModifiers keys = {})
    {
        QListView& view = list(name);
        const int line = lineOf(name, entry);
        ASSERT_GT(line, 0) << entry;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, keys, lineCentre(view, line));
    }
    static void doubleClick(std::string_view name, const std::string& entry)
    {
        QListView& view = list(name);
        const int line = lineOf(name, entry);
        ASSERT_GT(line, 0) << entry;
        const QPoint where = lineCentre(view, line);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, where);
    }
    // Presses on one line of the list, moves down or up to another and lets go there.
    static void drag(std::string_view name, int from, int to)
    {
        QListView& view = list(name);
        QWidget* viewport = view.viewport();
        const QPoint start = lineCentre(view, from);
        const QPoint end = lineCentre(view, to);
        const auto send = [&](QEvent::Type type, QPoint where) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                             : Qt::MouseButtons(Qt::LeftButton);
            QMouseEvent event(type, where, viewport->mapToGlobal(where), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        send(QEvent::MouseButtonPress, start);
        send(QEvent::MouseMove, (start + end) / 2);
        send(QEvent::MouseMove, end);
        send(QEvent::MouseButtonRelease, end);
    }
    static void press(std::string_view button)
    {
        QWidget* widget = item(button).widget();
        ASSERT_TRUE(widget->isEnabled()) << button;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    static void typeName(const QString& keys)
    {
        auto* field = qobject_cast<QLineEdit*>(item("New Font Name").widget());
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
    }
};

TEST_F(FontPage, TheListIsBuiltFromTheChoosersTypedNamesDragsAndRemove)
{
    open("p {font-family: Arial, \"Times New Roman\", serif; color: red}\r\n\r\nh1 {font-weight: bold}");
    const std::string original = saved();
    clickTab("Font");
    EXPECT_EQ(page().getName(), "Font Property");
    EXPECT_EQ(entries("Font Family List"), (Entries{"Arial", "\"Times New Roman\"", "serif"}));
    EXPECT_FALSE(offers("Windows Fonts List", "Arial"));
    EXPECT_FALSE(offers("Windows Fonts List", "Times New Roman"));
    EXPECT_TRUE(offers("Windows Fonts List", "Courier New"));
    EXPECT_FALSE(offers("Current Fonts List", "Times New Roman"));
    EXPECT_EQ(entries("Font Families List"), (Entries{"sans-serif", "cursive", "fantasy", "monospace"}));
    EXPECT_EQ(combo("System Font").currentText(), " ");
    EXPECT_TRUE(item("System Font").isVisible());
    EXPECT_TRUE(item("Font Family").isActive());
    EXPECT_FALSE(item("Add Font").isActive()) << "nothing chosen to add";
    EXPECT_FALSE(item("Remove Font").isActive()) << "nothing chosen to remove";
    EXPECT_FALSE(sheet().isDirty()) << "showing a rule writes nothing";
    for (const QWidget* named : page().widget()->findChildren<QWidget*>()) {
        if (named->property("vellicorItem").toBool() && !named->objectName().isEmpty()) {
            EXPECT_FALSE(named->accessibleName().isEmpty()) << named->objectName().toStdString();
        }
    }
    snapshot(window().widget(), "font page, list of fonts");

    // A double click on a web font adds it, quoted, at the end; it leaves the lists that had it.
    choose(combo("Font Choice Chooser"), "Web Fonts");
    EXPECT_EQ(item("Selected Font").getCurrentView(), "Web Fonts View");
    doubleClick("Web Fonts List", "Comic Sans MS");
    EXPECT_EQ(declaration(1), "{font-family: Arial, \"Times New Roman\", serif, \"Comic Sans MS\";\r\ncolor: red}");
    EXPECT_TRUE(sheet().isDirty());
    for (const char* shown : {"Web Fonts List", "Windows Fonts List", "Current Fonts List"})
        EXPECT_FALSE(offers(shown, "Comic Sans MS")) << shown;

    // A bare name stays bare; several chosen at once come in their order.
    click("Web Fonts List", "Verdana");
    click("Web Fonts List", "Impact", Qt::ControlModifier);
    EXPECT_TRUE(item("Add Font").isActive());
    press("Add Font");
    EXPECT_EQ(entries("Font Family List"),
              (Entries{"Arial", "\"Times New Roman\"", "serif", "\"Comic Sans MS\"", "Impact", "Verdana"}));

    // Remove takes out exactly the entries selected, which come back to their lists.
    click("Font Family List", "\"Times New Roman\"");
    click("Font Family List", "serif", Qt::ControlModifier);
    EXPECT_TRUE(item("Remove Font").isActive());
    press("Remove Font");
    EXPECT_EQ(entries("Font Family List"), (Entries{"Arial", "\"Comic Sans MS\"", "Impact", "Verdana"}));
    EXPECT_TRUE(offers("Windows Fonts List", "Times New Roman"));
    EXPECT_TRUE(offers("Font Families List", "serif"));

    // A double click in the list takes the entry out.
    doubleClick("Font Family List", "Impact");
    EXPECT_EQ(declaration(1), "{font-family: Arial, \"Comic Sans MS\", Verdana;\r\ncolor: red}");

    // The last entry dragged to the top: the rule takes the new order at once.
    drag("Font Family List", 3, 1);
    EXPECT_EQ(entries("Font Family List"), (Entries{"Verdana", "Arial", "\"Comic Sans MS\""}));
    EXPECT_EQ(declaration(1), "{font-family: Verdana, Arial, \"Comic Sans MS\";\r\ncolor: red}");

    // A typed name: Add comes with the first key and goes for a name the list holds already.
    choose(combo("Font Choice Chooser"), "Other Font");
    EXPECT_FALSE(item("Add Font").isActive());
    typeName("Arial");
    EXPECT_FALSE(item("Add Font").isActive()) << "the list holds Arial";
    typeName("G");
    EXPECT_TRUE(item("Add Font").isActive());
    typeName("Gill Sans");
    snapshot(window().widget(), "font page, typed name");
    press("Add Font");
    typeName("Odd\"Name");
    press("Add Font");
    EXPECT_EQ(entries("Font Family List"),
              (Entries{"Verdana", "Arial", "\"Comic Sans MS\"", "\"Gill Sans\"", "\"Odd\\\"Name\""}))
        << "a name CSS would not read as one is written as a string";

    // Everything removed: the rule loses font-family.
    choose(combo("Font Choice Chooser"), "Font Families");
    for (int line = 1; line <= 5; ++line)
        click("Font Family List", entries("Font Family List")[static_cast<std::size_t>(line - 1)],
              line == 1 ? Qt::NoModifier : Qt::ControlModifier);
    press("Remove Font");
    EXPECT_EQ(declaration(1), "{color: red}");
    doubleClick("Font Families List", "monospace");

    const std::string file = saved();
    EXPECT_EQ(file.substr(0, file.find("h1")), "p\r\n{color: red;\r\nfont-family: monospace}\r\n\r\n") << file;
    EXPECT_EQ(file.substr(file.find("h1")), original.substr(original.find("h1")));
}

TEST_F(FontPage, ASystemFontIsAFontShorthandThatTakesOutTheFontPropertiesItSetsAsOneStep)
{
    // A system font is a value of the font shorthand alone: "font-family: caption" would ask for a
    // family named "caption". The shorthand sets every font property, line-height among them.
    open("p {font-weight: bold; font-family: Arial, serif; font-variant: small-caps; /* kept */ "
         "font-size: 12px; font-style: italic; font-stretch: wider; line-height: 2; color: red; "
         "font-size-adjust: 0.5}\r\n\r\nh1 {font: Caption; color: red}\r\n\r\nh2 {font-family: caption}");
    const std::string original = saved();
    clickTab("Font");
    const std::string shown = declaration(1);

    choose(combo("System Font"), "caption");
    EXPECT_EQ(declaration(1), "{/* kept */\r\ncolor: red;\r\nfont: caption}");
    EXPECT_FALSE(item("Font Family").isActive());
    EXPECT_FALSE(item("Font Family List").isActive());
    EXPECT_FALSE(item("Add Font").isActive());
    EXPECT_EQ(foundation::getCommander().undoItemTitle(), "Undo Change Font");
    snapshot(window().widget(), "font page, system font");

    // The whole change goes back in one step, comment and order as they were; then comes again.
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), shown);
    EXPECT_EQ(combo("System Font").currentText(), " ");
    EXPECT_EQ(entries("Font Family List"), (Entries{"Arial", "serif"}));
    EXPECT_TRUE(item("Font Family").isActive());
    EXPECT_EQ(saved(), original);
    ShellTest::choose("Undo");
    EXPECT_EQ(combo("System Font").currentText(), "caption");
    EXPECT_TRUE(entries("Font Family List").empty()) << "the rule's family is the system font's";

    // The blank entry takes the shorthand out: the rule sets no font.
    choose(combo("System Font"), " ");
    EXPECT_EQ(declaration(1), "{/* kept */\r\ncolor: red}");
    EXPECT_TRUE(item("Font Family").isActive());

    // A rule whose font is a system font, in any case, shows it; choosing it again changes
    // nothing, not even the dirty flag; another takes its place.
    ASSERT_TRUE(window().perform("Save"));
    clickLine(2);
    EXPECT_EQ(combo("System Font").currentText(), "caption");
    EXPECT_TRUE(entries("Font Family List").empty());
    EXPECT_FALSE(item("Font Family").isActive());
    choose(combo("System Font"), "caption");
    EXPECT_FALSE(sheet().isDirty());
    choose(combo("System Font"), "menu");
    EXPECT_EQ(declaration(2), "{font: menu;\r\ncolor: red}");

    // A family named like a system font is a family.
    clickLine(3);
    EXPECT_EQ(combo("System Font").currentText(), " ");
    EXPECT_EQ(entries("Font Family List"), (Entries{"caption"}));
}

TEST_F(FontPage, ClicksThatChangeNothingWriteNothingAndNamesKeepTheirSpelling)
{
    // Quoted names of both kinds, an escape, a comma inside a name, no blank after a comma and a
    // generic family last.
    const std::string family = "'Gill Sans', \"Font\\\"Q, Bold\", Arial,serif";
    open("p {font-family: " + family + "}\r\n\r\nh1 {color: red}");
    const std::string original = saved();
    clickTab("Font");
    EXPECT_EQ(entries("Font Family List"), (Entries{"'Gill Sans'", "\"Font\\\"Q, Bold\"", "Arial", "serif"}));
    EXPECT_FALSE(offers("Font Families List", "serif"));
    EXPECT_FALSE(offers("Windows Fonts List", "Arial"));

    // A click on a known font, on an entry of the list, a drag that lands where it started, and the
    // system font entry already shown: the rule and the dirty flag stay as they are.
    click("Font Families List", "cursive");
    click("Font Family List", "Arial");
    drag("Font Family List", 2, 2);
    choose(combo("System Font"), " ");
    choose(combo("Font Choice Chooser"), "Font Families");
    EXPECT_FALSE(sheet().isDirty());
    EXPECT_EQ(saved(), original);

    // A change of the list keeps the other names as they were written.
    doubleClick("Font Families List", "cursive");
    const std::string changed = declaration(1);
    EXPECT_EQ(changed, "{font-family: 'Gill Sans', \"Font\\\"Q, Bold\", Arial, serif, cursive}");
    click("Font Family List", "cursive");
    press("Remove Font");
    EXPECT_EQ(declaration(1), "{font-family: 'Gill Sans', \"Font\\\"Q, Bold\", Arial, serif}");
    EXPECT_EQ(saved(), original);
}

TEST_F(FontPage, AFamilyKeptAsWrittenIsNotWrittenOverByANameItCannotTake)
{
    open("p {font-family: Arial, var(--serif)}\r\n\r\nh1 {color: red}");
    const std::string original = saved();
    clickTab("Font");
    EXPECT_EQ(entries("Font Family List"), (Entries{"Arial", "var(--serif)"}));

    // A click writes nothing; a name added would make a list CSS cannot read: the user is told,
    // and the list shows the rule's family again.
    click("Font Families List", "cursive");
    EXPECT_FALSE(sheet().isDirty());
    std::string message;
    answerAlert(message);
    doubleClick("Font Families List", "cursive");
    EXPECT_EQ(message, "Vellicor can't change font-family here because the rule's value \"Arial, var(--serif)\" "
                       "is not a list of font names it can write back. Change it on the Value page.");
    EXPECT_EQ(entries("Font Family List"), (Entries{"Arial", "var(--serif)"}));
    EXPECT_EQ(saved(), original);

    // Without the name it cannot take, the list is written.
    click("Font Family List", "var(--serif)");
    press("Remove Font");
    EXPECT_EQ(declaration(1), "{font-family: Arial}");
}

// Return in the name field adds the name, as Add does, as one step; a name the list holds is not
// added again. Escape there puts back what the field held when the user came into it.
TEST_F(FontPage, ReturnInTheNameFieldAddsTheName)
{
    open("p {font-family: Arial}");
    clickTab("Font");
    choose(combo("Font Choice Chooser"), "Other Font");
    auto* field = qobject_cast<QLineEdit*>(item("New Font Name").widget());
    typeName("Gill Sans");
    EXPECT_FALSE(ShellTest::isEnabled("Save")) << "a name to add is no change of the rule yet";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(declaration(1), "{font-family: Arial, \"Gill Sans\"}");
    EXPECT_TRUE(ShellTest::isEnabled("Undo"));
    EXPECT_EQ(ShellTest::item("Undo").getTitle(), "Undo Add Font");
    typeName("Arial");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(declaration(1), "{font-family: Arial, \"Gill Sans\"}");
    QTest::keyClicks(field, "ish");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->text(), "Arial");
    EXPECT_EQ(saved(), "p\r\n{font-family: Arial, \"Gill Sans\"}");
}

// A name added to inherit, which stands alone, takes its place; a name written with an escape
// ("Foo\ Bar", one identifier) stays in the list as it is written, and names are added after it.
// Before, both lists were refused as lists the page could not write back.
TEST_F(FontPage, ANameAddedToInheritReplacesItAndAnEscapedNameIsKeptAsWritten)
{
    open("p {font-family: inherit}\r\n\r\nh1 {font-family: Foo\\ Bar, serif}");
    clickTab("Font");
    EXPECT_EQ(entries("Font Family List"), Entries{"inherit"});
    doubleClick("Font Families List", "cursive");
    EXPECT_EQ(declaration(1), "{font-family: cursive}");
    clickLine(2);
    EXPECT_EQ(entries("Font Family List"), (Entries{"Foo\\ Bar", "serif"}));
    doubleClick("Font Families List", "cursive");
    EXPECT_EQ(declaration(2), "{font-family: Foo\\ Bar, serif, cursive}");
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    EXPECT_EQ(saved(), "p\r\n{font-family: cursive}\r\n\r\nh1\r\n{font-family: Foo\\ Bar, serif, cursive}");
}

TEST_F(FontPage, TheFamilyShownIsTheOneABrowserAppliesAndAChangeKeepsItsPriority)
{
    open("p {font-family: Arial, serif !important; font-family: Georgia}\r\n\r\n"
         "h1 {font: bold 12px/1.5 Verdana, sans-serif}\r\n\r\nh2 {font: 12px serif; font-family: Georgia}");
    clickTab("Font");
    EXPECT_EQ(entries("Font Family List"), (Entries{"Arial", "serif"}));
    doubleClick("Font Families List", "cursive");
    EXPECT_EQ(declaration(1), "{font-family: Arial, serif, cursive !important;\r\nfont-family: Georgia}");

    // The shorthand's family, changed after it so that the change takes effect.
    clickLine(2);
    EXPECT_EQ(entries("Font Family List"), (Entries{"Verdana", "sans-serif"}));
    doubleClick("Font Families List", "cursive");
    EXPECT_EQ(declaration(2),
              "{font: bold 12px/1.5 Verdana, sans-serif;\r\nfont-family: Verdana, sans-serif, cursive}");
    clickLine(3);
    EXPECT_EQ(entries("Font Family List"), (Entries{"Georgia"}));
}

} // namespace
} // namespace vellicor::test
