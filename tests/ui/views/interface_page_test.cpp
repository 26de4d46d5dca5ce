/*
 * Takes a small sheet through edits in the running window and, after a step, compares what the
 * editors show with the rule's text and the file's. A test opens its own text and brings the page
 * up with clickTab before it touches an editor; clickLine then moves to another rule. Edits add up
 * within a test, so an expected declaration carries the results of the steps before it.
 */
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "platform/modal_answers.h"
#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Interface page in the running application: the outline's style, width and colour, and the
// cursor, changed with the mouse and the keys, then the declaration and the saved file.
namespace vellicor::test {
namespace {

// The style editor is itself a combo box, reached by its name alone; the other three hold parts,
// such as a unit popup or an address field, that are looked up inside them.
const std::string kStyle = "Outline Style Property";
const std::string kWidth = "Outline Width Property";
const std::string kColor = "Outline Color Property";
const std::string kCursor = "Cursor Property";

class InterfacePage : public PropertyPages {
protected:
    // Searches from the named editor, so a part's name is resolved within that editor.
    static platform::Item in(const std::string& editor, std::string_view name)
    {
        return item(editor).findWindowItem(name);
    }
    static QLineEdit& address() { return *qobject_cast<QLineEdit*>(in(kCursor, "URL Value").widget()); }
    // Types the address over the field's text and commits it with Return.
    static void typeAddress(const QString& keys) { typeOver(address(), keys, true); }
    static QComboBox& cursorChooser() { return combo(in(kCursor, "URL Value Chooser")); }
};

TEST_F(InterfacePage, TheOutlineShorthandIsShownAndEachEditorWritesItsLonghand)
{
    open("p {outline: thin solid red}\r\n\r\nh1 {outline-style: solid}\r\n\r\n/* note */");
    clickTab("Interface");
    EXPECT_EQ(page().getName(), "UI Properties");
    ASSERT_TRUE(page().isActive());
    EXPECT_EQ(combo(kStyle).currentText(), "solid");
    // A keyword width has no number, so "thin" from the shorthand appears in the unit popup.
    EXPECT_EQ(popup(kWidth, "Unit").currentText(), "thin");
    EXPECT_EQ(item(kColor).getValue(), "red");
    // A rule without a cursor shows "url" with an empty address.
    EXPECT_EQ(cursorChooser().currentText(), "url");
    EXPECT_EQ(address().text(), "");
    EXPECT_FALSE(sheet().isDirty());
    snapshot(window().widget(), "interface page");

    choose(combo(kStyle), "solid");
    EXPECT_FALSE(sheet().isDirty()) << "the entry shown chosen again changes nothing";
    choose(combo(kStyle), "dotted");
    // The text before the first semicolon is the shorthand as the page reads it back. Its parts
    // may come in another order than in the source: "thin solid red" is saved as "thin red solid".
    const std::string shorthand = declaration(1).substr(0, declaration(1).find(';'));
    EXPECT_EQ(declaration(1), shorthand + ";\r\noutline-style: dotted}") << "the shorthand stays as it was";
    // With the unit picked first, the typed 3 becomes 3px.
    choose(popup(kWidth, "Unit"), "px");
    type(kWidth, "3");
    choose(combo(in(kColor, "Outline Color Type Chooser")), "#");
    typeOver(*qobject_cast<QLineEdit*>(in(kColor, "# Color Value").widget()), "00f", true);
    EXPECT_EQ(declaration(1), shorthand + ";\r\noutline-style: dotted;\r\noutline-width: 3px;\r\noutline-color: #00f}");

    clickLine(2);
    EXPECT_EQ(combo(kStyle).currentText(), "solid");
    EXPECT_EQ(popup(kWidth, "Unit").currentText(), " ");
    // The blank entry removes the property but leaves the rule, empty, to take the next style.
    choose(combo(kStyle), " ");
    EXPECT_EQ(declaration(2), "{}");
    choose(combo(kStyle), "groove");
    EXPECT_EQ(declaration(2), "{outline-style: groove}");
    EXPECT_EQ(saved(), "p\r\n{outline: thin red solid;\r\noutline-style: dotted;\r\noutline-width: 3px;\r\n"
                       "outline-color: #00f}\r\n\r\nh1\r\n{outline-style: groove}\r\n\r\n/* note */");

    // A comment: the editors are cleared and inactive, the buttons still answer.
    clickLine(3);
    for (const std::string& control : {kStyle, kWidth, kColor, kCursor})
        EXPECT_FALSE(item(control).isActive()) << control;
    EXPECT_EQ(cursorChooser().currentText(), "url");
    EXPECT_EQ(address().text(), "");
    EXPECT_TRUE(item("cursor Info").isActive());
}

TEST_F(InterfacePage, ACursorAddressIsWrittenQuotedWhereItMustBeAndKeepsItsFallback)
{
    open("p {cursor: url(hand.cur), pointer}\r\n\r\nh1 {cursor: wait}");
    clickTab("Interface");
    EXPECT_EQ(cursorChooser().currentText(), "url");
    EXPECT_EQ(address().text(), "hand.cur");
    EXPECT_FALSE(sheet().isDirty());

    // Blanks and parentheses cannot stand bare in url(), so this address gains quotes; hand.cur
    // had none.
    typeAddress("a b(1).png");
    EXPECT_EQ(declaration(1), "{cursor: url(\"a b(1).png\"), pointer}");
    typeAddress("say \"hi\".cur");
    EXPECT_EQ(declaration(1), "{cursor: url(\"say \\\"hi\\\".cur\"), pointer}");
    snapshot(window().widget(), "interface page with a cursor file");
    EXPECT_EQ(saved(), "p\r\n{cursor: url(\"say \\\"hi\\\".cur\"), pointer}\r\n\r\nh1\r\n{cursor: wait}");
    // A keyword replaces the whole value, the pointer fallback included.
    choose(cursorChooser(), "crosshair");
    EXPECT_EQ(declaration(1), "{cursor: crosshair}");

    // A keyword hides the address; url brings it back empty, which is no cursor yet: the rule
    // keeps its own until an address is typed. A file is written with a keyword after it, which
    // CSS asks for.
    clickLine(2);
    EXPECT_EQ(cursorChooser().currentText(), "wait");
    EXPECT_FALSE(address().isVisible());
    choose(cursorChooser(), "url");
    EXPECT_TRUE(address().isVisible());
    EXPECT_EQ(declaration(2), "{cursor: wait}");
    // The fallback written is auto, not the wait that the address replaces.
    typeAddress("x.cur");
    EXPECT_EQ(declaration(2), "{cursor: url(x.cur), auto}");
    EXPECT_EQ(saved(), "p\r\n{cursor: crosshair}\r\n\r\nh1\r\n{cursor: url(x.cur), auto}");
}

TEST_F(InterfacePage, LocateOffersCursorFilesAndItsCancelChangesNothing)
{
    open("p {cursor: pointer}");
    ASSERT_TRUE(QDir(folder.path()).mkpath("cursors"));
    // An empty file will do; its subfolder shows that the address is written relative to the
    // sheet.
    const std::string hand = writeFile("cursors/hand.cur", "");
    clickTab("Interface");

    QStringList offered;
    // The answer is queued before the choice, because the modal dialog runs inside choose().
    platform::modal_answers::expect([&offered, hand](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        offered = dialog.nameFilters();
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(hand));
        // QFileDialog makes accept() protected; through QDialog it is public, and the virtual call
        // still reaches the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();
    });
    choose(cursorChooser(), "locate");
    EXPECT_EQ(offered,
              (QStringList{"Cursor Files (*.CUR *.cur *.ANI *.ani *.SVG *.svg *.PNG *.png)", "All Files (*)"}));
    EXPECT_EQ(declaration(1), "{cursor: url(cursors/hand.cur), auto}");

    // The keyword again; then the dialog cancelled, which leaves the keyword as it is.
    choose(cursorChooser(), "pointer");
    EXPECT_EQ(declaration(1), "{cursor: pointer}");
    EXPECT_EQ(saved(), "p\r\n{cursor: pointer}");
    answerOpenDialog(std::nullopt);
    choose(cursorChooser(), "locate");
    // Nothing pending proves that the dialog did open and was cancelled.
    EXPECT_EQ(platform::modal_answers::pending(), 0);
    EXPECT_EQ(cursorChooser().currentText(), "pointer");
    EXPECT_FALSE(address().isVisible());
    EXPECT_FALSE(sheet().isDirty());
    EXPECT_EQ(declaration(1), "{cursor: pointer}");
}

} // namespace
} // namespace vellicor::test
