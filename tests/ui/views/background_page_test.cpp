/*
 * Drives the page with simulated clicks and keys and compares what its controls show, what the
 * selected statement then declares, and the text that saved() returns. A test typically opens a
 * small sheet, clicks the Background tab, picks a statement by its line, changes a control and
 * reads the declaration back. Controls are found in two steps, first the editor and then the item
 * inside it. Where a command opens a dialog, its answer is queued before the click, and a
 * pending() count of 0 afterwards shows that the answer was used.
 */
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/file_dialogs.h"
#include "platform/desktop.h"
#include "platform/modal_answers.h"
#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Background page in the running application: the colour and URL editors, the pop-ups and the
// two position editors, changed as the user changes them, then the declaration and the saved file.
namespace vellicor::test {
namespace {

// The top-level editors of the page. The items inside them are looked up within one editor,
// because a name such as "Unit" occurs in both position editors.
const std::string kColor = "Background Color Property";
const std::string kImage = "Background Image Property";
const std::string kRepeat = "Background Repeat Property";
const std::string kAttachment = "Background Attachment Property";
const std::string kHorizontal = "Background Horizontal Position Property";
const std::string kVertical = "Background Vertical Position Property";

class BackgroundPage : public PropertyPages {
protected:
    static platform::Item in(const std::string& editor, std::string_view name)
    {
        return item(editor).findWindowItem(name);
    }
    // The item must be backed by a QLineEdit: qobject_cast gives null for a widget of another
    // class, and the result is dereferenced at once.
    static QLineEdit& field(const platform::Item& edit) { return *qobject_cast<QLineEdit*>(edit.widget()); }
    // Types the keys over the field's text and commits them with Return.
    static void typeInto(const platform::Item& edit, const QString& keys) { typeOver(field(edit), keys, true); }
    // What the position editor shows: its number (when shown) and its unit.
    static std::string position(const std::string& editor)
    {
        const bool number = numberShown(editor);
        // A bar parts the number from the unit, so 50% reads "50|%" and an empty but shown number
        // reads "|px". A keyword hides the number and reads as just "top". The call is qualified
        // because the local bool hides the fixture's number().
        return (number ? PropertyPages::number(editor).text().toStdString() + "|" : "") +
               popup(editor, "Unit").currentText().toStdString();
    }
    // isHidden() asks whether the field itself was hidden, whereas isVisible() would also be false
    // whenever a parent is not on screen.
    static bool numberShown(const std::string& editor) { return !PropertyPages::number(editor).isHidden(); }
};

TEST_F(BackgroundPage, ARuleIsShownAsItSaysAndValuesKeptAsWrittenGoBackByteForByte)
{
    // The rule mixes values the page has entries for, such as repeat-x, with an rgba() colour and
    // a gradient that must come back exactly as typed after another property of the rule is
    // changed.
    const std::string rule = "p {background-color: rgba(0,0,0,.5); background-image: linear-gradient(red, blue); "
                             "background-repeat: repeat-x; background-position: top left}";
    open(rule + "\r\n\r\nh1 {background: url(a.gif) red}\r\n\r\nh2 {background-position: 50% calc(1em + 2px)}");
    // The baseline is a save and not the opened text, because the sheet lays rules out anew: "h1
    // {" becomes "h1", a line break and "{".
    const std::string before = saved();
    // The sheet prints the shorthand without a blank after its colon, whatever the page does.
    ASSERT_NE(before.find("h1\r\n{background:url(a.gif) red}"), std::string::npos) << before;
    clickTab("Background");
    EXPECT_EQ(page().getName(), "Background Property");
    ASSERT_TRUE(page().isActive());
    EXPECT_EQ(in(kColor, "Keyword Color Value").getValue(), "rgba(0,0,0,.5)");
    EXPECT_TRUE(in(kColor, "Keyword Color Value").widget()->isVisible());
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "linear-gradient(red, blue)");
    EXPECT_EQ(combo(kRepeat).currentText(), "repeat-x");
    EXPECT_FALSE(item(kRepeat).isActive()) << "repeat is for an image address";
    EXPECT_FALSE(item(kAttachment).isActive());
    // The words are shown in the order written: the first goes to the horizontal editor and the
    // second to the vertical one, so "top left" is not swapped round although top names a vertical
    // edge.
    EXPECT_EQ(position(kHorizontal), "top");
    EXPECT_EQ(position(kVertical), "left");
    EXPECT_TRUE(item(kVertical).isActive());
    EXPECT_FALSE(sheet().isDirty()) << "showing a rule writes nothing";
    snapshot(window().widget(), "background page");

    // One word: the vertical editor is empty and waits for a value.
    choose(popup(kHorizontal, "Unit"), "center");
    // Only the first word is replaced, so "top left" becomes "center left", and the three
    // declarations before it keep their text and order.
    EXPECT_EQ(declaration(1), "{background-color: rgba(0,0,0,.5);\r\nbackground-image: linear-gradient(red, blue);\r\n"
                              "background-repeat: repeat-x;\r\nbackground-position: center left}");
    choose(popup(kVertical, "Unit"), " ");
    EXPECT_EQ(declaration(1), "{background-color: rgba(0,0,0,.5);\r\nbackground-image: linear-gradient(red, blue);\r\n"
                              "background-repeat: repeat-x;\r\nbackground-position: center}");
    // The vertical editor stays active because the horizontal one still holds center. It is an
    // empty horizontal position that switches it off.
    EXPECT_TRUE(item(kVertical).isActive());
    const std::string changed = saved();
    EXPECT_NE(changed.find("background-color: rgba(0,0,0,.5);\r\nbackground-image: linear-gradient(red, blue);"),
              std::string::npos)
        << changed;
    // From h1 to the end the two saves must match byte for byte, since the edits so far touched
    // just the first rule.
    EXPECT_EQ(changed.substr(changed.find("h1")), before.substr(before.find("h1")));

    // The shorthand shows its parts, those it leaves out at their initial values; a control adds
    // its own declaration after it, where it takes effect.
    clickLine(2);
    EXPECT_EQ(in(kColor, "Background Color Type Chooser").getValue(), "red");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "a.gif");
    EXPECT_EQ(combo(kRepeat).currentText(), "repeat");
    // The image here is an address, a.gif, so the repeat chooser is active, unlike for the
    // gradient of the first rule.
    EXPECT_TRUE(item(kRepeat).isActive());
    choose(combo(in(kColor, "Background Color Type Chooser")), "navy");
    EXPECT_EQ(declaration(2), "{background:url(a.gif) red;\r\nbackground-color: navy}");

    // A position of two words, one of them kept as written.
    clickLine(3);
    EXPECT_EQ(position(kHorizontal), "50|%");
    EXPECT_EQ(position(kVertical), "calc(1em + 2px)");
    // The position class takes no calc(): the rule keeps what it says until the user replaces it.
    type(kHorizontal, "25");
    EXPECT_EQ(declaration(3), "{background-position: 50% calc(1em + 2px)}");
    choose(popup(kVertical, "Unit"), "bottom");
    // The 25 typed earlier was not lost while the rule stayed as it was. Once bottom replaces the
    // calc(), both halves can be written, and 50% becomes 25% in the same step.
    EXPECT_EQ(declaration(3), "{background-position: 25% bottom}");
}

// Browsers take rgb() components with decimals, in numbers and percentages alike, and the rgba()
// and hsl() colours and gradients: a shorthand holding one is read as its colour or image, and its
// other parts show the values a browser gives them.
TEST_F(BackgroundPage, AnRgbColourWithDecimalsIsTheShorthandsColour)
{
    open("h1 {background: rgb(181.8, 181.8, 181.8)}\r\n\r\nh2 {background: url(a.gif) rgb(10%, 20.5%, 30%)}"
         "\r\n\r\nh3 {background: rgba(0,0,0,.1) fixed}\r\n\r\nh4 {background: hsl(0, 0%, 50%) linear-gradient(red, "
         "blue)}");
    clickTab("Background");
    clickLine(3);
    // An rgba() or hsl() colour is shown whole in the keyword field, while an rgb() colour goes to
    // a field of its own.
    EXPECT_EQ(in(kColor, "Keyword Color Value").getValue(), "rgba(0,0,0,.1)");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "");
    EXPECT_EQ(combo(kAttachment).currentText(), "fixed");
    clickLine(4);
    EXPECT_EQ(in(kColor, "Keyword Color Value").getValue(), "hsl(0, 0%, 50%)");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "linear-gradient(red, blue)");
    EXPECT_EQ(combo(kRepeat).currentText(), "repeat");
    clickLine(1);
    // The field holds just the components, without "rgb(", ")" or the blanks after the commas.
    EXPECT_EQ(in(kColor, "RGB Color Value").getValue(), "181.8,181.8,181.8");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "");
    EXPECT_EQ(combo(kRepeat).currentText(), "repeat");
    EXPECT_EQ(combo(kAttachment).currentText(), "scroll");
    clickLine(2);
    EXPECT_EQ(in(kColor, "RGB Color Value").getValue(), "10%,20.5%,30%");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "a.gif");
    choose(combo(kRepeat), "no-repeat");
    // The shortened form in the field is for display. The second rule gains a repeat, yet its
    // shorthand still says rgb(10%, 20.5%, 30%) with the blanks, and the other three rules are
    // unchanged.
    EXPECT_EQ(
        saved(),
        "h1\r\n{background:rgb(181.8, 181.8, 181.8)}\r\n\r\n"
        "h2\r\n{background:url(a.gif) rgb(10%, 20.5%, 30%);\r\nbackground-repeat: no-repeat}\r\n\r\n"
        "h3\r\n{background:rgba(0,0,0,.1) fixed}\r\n\r\nh4\r\n{background:hsl(0, 0%, 50%) linear-gradient(red, blue)}");
}

// Takes one background-color through the three ways of setting it. The first choice appends the
// declaration after color, and each later one replaces its value in place.
TEST_F(BackgroundPage, AColourIsChosenTypedOrPickedInTheDialog)
{
    open("p {color: red}");
    clickTab("Background");
    const platform::Item chooser = in(kColor, "Background Color Type Chooser");
    choose(combo(chooser), "teal");
    EXPECT_EQ(declaration(1), "{color: red;\r\nbackground-color: teal}");
    EXPECT_EQ(in(kColor, "Color").getValue(), "#008080");

    choose(combo(chooser), "#");
    EXPECT_EQ(declaration(1), "{color: red;\r\nbackground-color: teal}") << "no digits yet: the colour stays";
    // The digits are typed without the "#", which the page adds. The rule keeps the short form
    // #f80, while the Color item doubles each digit and reports #ff8800.
    typeInto(in(kColor, "# Color Value"), "f80");
    EXPECT_EQ(declaration(1), "{color: red;\r\nbackground-color: #f80}");
    EXPECT_EQ(in(kColor, "Color").getValue(), "#ff8800");

    QColor offered;
    platform::modal_answers::expect(snapshotThen("background colour dialog", [&offered](QWidget& shown) {
        // A cast to a reference throws std::bad_cast if some other dialog appears, so a wrong
        // dialog cannot pass unnoticed.
        auto& dialog = dynamic_cast<QColorDialog&>(shown);
        offered = dialog.currentColor();
        dialog.setCurrentColor(QColor(0, 64, 255));
        dialog.accept();
    }));
    QTest::mouseClick(in(kColor, "Color").widget(), Qt::LeftButton);
    EXPECT_EQ(platform::modal_answers::pending(), 0);
    // The dialog must open on the rule's current colour: ff, 88 and 00 are 255, 136 and 0. The
    // colour picked there, 0, 64, 255, is then written as #0040ff because 64 is 40 in hexadecimal.
    EXPECT_EQ(offered, QColor(255, 136, 0));
    EXPECT_EQ(declaration(1), "{color: red;\r\nbackground-color: #0040ff}");
    snapshot(window().widget(), "background page with a picked colour");
    EXPECT_EQ(saved(), "p\r\n{color: red;\r\nbackground-color: #0040ff}");
}

TEST_F(BackgroundPage, LocateLooksBesideTheStyleSheetAndACancelLeavesTheOtherDialogsWhereTheyWere)
{
    QTemporaryDir elsewhere;
    const std::string usersFolder = elsewhere.path().toStdString();
    // This folder differs from the sheet's own, so the checks below can tell where Locate started
    // from which folder the other dialogs remember.
    foundation::setFileDialogsFolder(usersFolder);
    open("p {color: red}");
    clickTab("Background");

    QString shownIn;
    platform::modal_answers::expect(snapshotThen("locate dialog", [&shownIn](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        shownIn = dialog.directory().absolutePath();
        dialog.reject();
    }));
    choose(combo(in(kImage, "URL Value Chooser")), "locate");
    EXPECT_EQ(platform::modal_answers::pending(), 0);
    // Locate starts in the folder that holds the open sheet. Cancelling it must leave both the
    // remembered folder and the rule as they were.
    EXPECT_EQ(shownIn, QDir(folder.path()).absolutePath());
    EXPECT_EQ(foundation::getFileDialogsFolder(), usersFolder);
    EXPECT_EQ(declaration(1), "{color: red}");
}

// An address of this machine's own would stay in the sheet wherever it is saved: a sheet without a
// file asks to be saved first. A file: URL the user wrote stays as written.
TEST_F(BackgroundPage, LocateOnASheetNeverSavedAsksForItToBeSavedFirst)
{
    start();
    ASSERT_EQ(windowTitles(), std::vector<std::string>{"untitled"});
    const std::string written = "p {background-image: url(file:///home/someone/site/img/old.png)}";
    QApplication::clipboard()->setText(QString::fromStdString(written + "\r\n\r\nh1 {color: red}"));
    // Pasted into the statement list, the text becomes the sheet's statements.
    QWidget* main = application->getMainWindow()->widget();
    main->activateWindow();
    // Activation can arrive later than the request, as it depends on the window system, so the
    // test waits for it before it clicks and pastes.
    ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
    // An item view takes its mouse events in its viewport, so the click is sent there and not to
    // the view itself.
    QWidget* list = static_cast<QAbstractItemView*>(item("The Selectors").widget())->viewport();
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
    ASSERT_TRUE(spinUntil([&] { return item("The Selectors").widget()->hasFocus(); }, 2000));
    // Qualified because this is the choose() that takes a command's name, not the page fixture's,
    // which takes a pop-up and an entry. The list must have the focus by now for the paste to
    // reach it.
    ShellTest::choose("Paste");
    clickLine(1);
    clickTab("Background");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "file:///home/someone/site/img/old.png");

    ASSERT_TRUE(QDir(folder.path()).mkpath("site/img"));
    const QString image = folder.filePath("site/img/bg.png");
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(image).open(QIODevice::WriteOnly);
    // The first rule has an image and the second has none, so the refusal is checked from both
    // starting states of the chooser.
    for (const int line : {1, 2}) {
        clickLine(line);
        const std::string before = declaration(line);
        const QString shown = combo(in(kImage, "URL Value Chooser")).currentText();
        std::string text;
        std::string title;
        platform::modal_answers::expect(snapshotThen("alert", [&](QWidget& shown) {
            platform::Window* alert = platform::windowOf(&shown);
            // A failed ASSERT in here leaves just the lambda and not the test, so the checks on
            // title and text follow outside, on copies taken while the alert is up.
            ASSERT_TRUE(alert);
            title = alert->getTitle();
            text = alert->findWindowItem("Verify Text").getValue();
            alert->findWindowItem("Yes").click();
        }));
        choose(combo(in(kImage, "URL Value Chooser")), "locate");
        EXPECT_EQ(platform::modal_answers::pending(), 0) << "no file dialog follows the alert";
        EXPECT_EQ(title, "Locate Image");
        EXPECT_EQ(text, "Vellicor can't locate an image file until you save the style sheet. Save the style sheet "
                        "then try again.");
        // "locate" is a command among the entries and not a state, so after the refusal the pop-up
        // must go back to the entry it showed before.
        EXPECT_EQ(combo(in(kImage, "URL Value Chooser")).currentText(), shown);
        EXPECT_EQ(declaration(line), before);
    }

    // Saved, the sheet keeps the address as written, and Locate finds the image beside it.
    const std::string saved = folder.filePath("site/new.css").toStdString();
    platform::modal_answers::expect([&saved](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(saved));
        // QFileDialog declares accept() protected, while QDialog's is public. The call through the
        // base is virtual and still runs the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();
    });
    ShellTest::choose("Save As");
    // Read in binary so that line ends are not translated. The local variable saved, a path, hides
    // the fixture's saved() here.
    std::ifstream read(saved, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
    EXPECT_NE(file.find("url(file:///home/someone/site/img/old.png)"), std::string::npos) << file;
    answerOpenDialog(image.toStdString());
    choose(combo(in(kImage, "URL Value Chooser")), "locate");
    EXPECT_EQ(declaration(2), "{color: red;\r\nbackground-image: url(img/bg.png)}");
}

TEST_F(BackgroundPage, AnImageLocatedIsWrittenRelativeToTheSheetAndEnablesRepeatAndAttachment)
{
    open("p {background-repeat: repeat-y}");
    ASSERT_TRUE(QDir(folder.path()).mkpath("images"));
    const QString image = folder.filePath("images/tile.png");
    QFile(image).open(QIODevice::WriteOnly);
    clickTab("Background");
    EXPECT_EQ(combo(kRepeat).currentText(), "repeat-y");
    EXPECT_FALSE(item(kRepeat).isActive()) << "a repeat without an image shows in an inactive chooser";

    answerOpenDialog(image.toStdString());
    choose(combo(in(kImage, "URL Value Chooser")), "locate");
    EXPECT_EQ(platform::modal_answers::pending(), 0);
    // After a successful Locate the chooser shows url, the kind of value the rule now holds, and
    // the address is relative to the sheet's folder.
    EXPECT_EQ(in(kImage, "URL Value Chooser").getValue(), "url");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "images/tile.png");
    EXPECT_EQ(declaration(1), "{background-repeat: repeat-y;\r\nbackground-image: url(images/tile.png)}");
    ASSERT_TRUE(item(kRepeat).isActive());
    ASSERT_TRUE(item(kAttachment).isActive());

    choose(combo(kRepeat), "no-repeat");
    choose(combo(kAttachment), "fixed");
    // The horizontal position is set first because the vertical editor is inactive without one.
    choose(popup(kHorizontal, "Unit"), "px");
    type(kHorizontal, "10");
    choose(popup(kVertical, "Unit"), "%");
    type(kVertical, "20");
    // Repeat already had a declaration, so it changes in place at the front. Attachment and
    // position are new and are added at the end in the order they were set.
    EXPECT_EQ(declaration(1), "{background-repeat: no-repeat;\r\nbackground-image: url(images/tile.png);\r\n"
                              "background-attachment: fixed;\r\nbackground-position: 10px 20%}");
    snapshot(window().widget(), "background page with an image");
    EXPECT_EQ(saved(), "p\r\n{background-repeat: no-repeat;\r\nbackground-image: url(images/tile.png);\r\n"
                       "background-attachment: fixed;\r\nbackground-position: 10px 20%}");

    // No horizontal position, no position, whatever the vertical editor shows.
    choose(popup(kHorizontal, "Unit"), " ");
    EXPECT_FALSE(item(kVertical).isActive());
    // An address typed; then none, which takes repeat and attachment out of use; then nothing.
    choose(combo(in(kImage, "URL Value Chooser")), "url");
    typeInto(in(kImage, "URL Value"), "my pic.gif");
    // The blank in "my pic.gif" makes the address go out in quotes, which images/tile.png did not
    // need. The position is gone as a whole, its 20% included.
    EXPECT_EQ(declaration(1), "{background-repeat: no-repeat;\r\nbackground-image: url(\"my pic.gif\");\r\n"
                              "background-attachment: fixed}");
    choose(combo(in(kImage, "URL Value Chooser")), "none");
    EXPECT_FALSE(item(kRepeat).isActive());
    EXPECT_FALSE(item(kAttachment).isActive());
    choose(combo(in(kImage, "URL Value Chooser")), " ");
    // A blank entry removes the image declaration, whereas none would be written as a value.
    // Repeat and attachment stay in the rule even though their choosers are inactive.
    EXPECT_EQ(saved(), "p\r\n{background-repeat: no-repeat;\r\nbackground-attachment: fixed}");
}

TEST_F(BackgroundPage, WarningsFollowTheTargetsAndACommentClearsAndDisablesThePage)
{
    // The second argument sets the target browser that the warnings are judged against. The second
    // statement is a comment, which has no declarations to show.
    open("p {background: white}\r\n\r\n/* note */", "NS4.0");
    clickTab("Background");
    for (const std::string key : {"background-color", "background-image", "background-repeat", "background-attachment",
                                  "background-position"}) {
        EXPECT_TRUE(item(key + " Warning").isVisible()) << key;
        EXPECT_TRUE(item(key + " Warning").isActive()) << key;
    }
    snapshot(window().widget(), "background page targeting NS4.0");
    platform::Window* warnings = clickForPalette("background-position Warning", "Browser Compatability");
    ASSERT_TRUE(warnings);
    // Each palette must open on the property whose button was clicked: position for the warning,
    // attachment for the explanation.
    EXPECT_EQ(warnings->findWindowItem("Compatability Aspect").getValue(), "background-position");
    platform::Window* explanation = clickForPalette("background Attachment Info", "Property Explanation");
    ASSERT_TRUE(explanation);
    EXPECT_EQ(explanation->findWindowItem("Property").getValue(), "background-attachment");

    choose(combo(in(kColor, "Background Color Type Chooser")), "black");
    clickLine(2);
    for (const std::string& control : {kColor, kImage, kRepeat, kAttachment, kHorizontal, kVertical})
        EXPECT_FALSE(item(control).isActive()) << control;
    EXPECT_EQ(in(kColor, "Background Color Type Chooser").getValue(), " ");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "");
    // The cleared position editor shows an empty number with the unit px, not a blank unit.
    EXPECT_EQ(position(kHorizontal), "|px");
    // The explanation button stays usable for a comment, unlike the editors.
    EXPECT_TRUE(item("background color Info").isActive());
    snapshot(window().widget(), "background page for a comment");
    // Showing the comment on a cleared page must not write to it. The first rule keeps its
    // shorthand, with black added after it, where it overrides white.
    EXPECT_EQ(saved(), "p\r\n{background:white;\r\nbackground-color: black}\r\n\r\n/* note */");
}

} // namespace
} // namespace vellicor::test
