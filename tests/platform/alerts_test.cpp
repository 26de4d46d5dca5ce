/*
 * Drives the program's alerts through real windows and checks what they show, what they answer and
 * what they do to the rest of the desktop. An alert call does not return until the alert is
 * answered, so a test first hands modal_answers a function that will inspect and dismiss the
 * window, and only then makes the call. The fixture opens an application and a palette around each
 * test, and its teardown makes sure that no prepared answer was left unused. Later tests measure
 * the laid-out widgets, for the order of the buttons and the line breaks of long paths.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>

#include "foundation/alerts.h"
#include "platform/application.h"
#include "platform/kel_alert_window.h"
#include "support/ui/ui_support.h"

using namespace vellicor;
using namespace vellicor::platform;

namespace {

// What the user sees, for the checks.
struct Seen {
    std::string title;
    std::string text;
    std::string icon;
    // Captions can differ from the names the buttons are looked up by: the "Yes" button of a stop
    // alert is captioned "OK".
    std::vector<std::string> buttons; // visible ones, as captioned
    bool modal = false;
    // Starts as true, so that a test expecting the palette to be hidden fails if the answering
    // function never ran.
    bool paletteVisible = true;
};

class AlertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application opens first and closes last, so the palette is only up while there is an
        // application to own the desktop.
        application.open();
        palette.open();
    }
    void TearDown() override
    {
        palette.close();
        application.close();
        // An answer still waiting means that an alert the test expected never came up; left there,
        // it would answer an alert of a later test.
        EXPECT_EQ(modal_answers::pending(), 0);
    }
    // Answers the next alert by pressing `button`, noting what it showed.
    void answerWith(const std::string& button, std::string what)
    {
        // The function runs after answerWith has returned, when the alert comes up, so it takes
        // the button's name by value. The fixture it reaches through `this` outlives the alert.
        modal_answers::expect(test::snapshotThen(std::move(what), [this, button](QWidget& shown) {
            Window* alert = windowOf(&shown);
            seen.title = alert->getTitle();
            seen.text = alert->findWindowItem("Verify Text").getValue();
            seen.icon = alert->findWindowItem("Graphic Item").getGraphic();
            // One Seen serves several alerts in a test, and the captions are appended, so those of
            // the previous alert must go first.
            seen.buttons.clear();
            for (const char* name : {"Yes", "No", "Cancel"})
                if (Item item = alert->findWindowItem(name); item.isVisible())
                    seen.buttons.push_back(item.getTitle());
            seen.modal = getDesktop().isModal();
            seen.paletteVisible = palette.isVisible();
            // The click comes last because it ends the alert; everything above has to be read
            // while the window is still up.
            alert->findWindowItem(button).click();
        }));
    }
    // Declared before the palette, so it is constructed before it and destroyed after it.
    Application application;
    Window palette{"Test Palette"};
    Seen seen;
};

TEST_F(AlertTest, EachKindShowsItsIconAndButtons)
{
    struct Case {
        int kind;
        std::string icon;
        std::vector<std::string> buttons;
        std::string press;
    };
    // The answer is the name of the pressed button, not its caption, which is why alerts that show
    // "OK" are pressed and answered as "Yes". Kind 0 is expected to look just like kind 3.
    for (const Case& c : {Case{1, "Stop", {"OK"}, "Yes"}, Case{2, "Question", {"Yes", "No", "Cancel"}, "No"},
                          Case{3, "Exclaim", {"Yes"}, "Yes"}, Case{0, "Exclaim", {"Yes"}, "Yes"},
                          Case{foundation::noteAlert, "Note", {"OK"}, "Yes"}}) {
        answerWith(c.press, "kind " + std::to_string(c.kind));
        EXPECT_EQ(foundation::showAnAlert("The disk is full.", "Saving", c.kind), c.press) << c.kind;
        EXPECT_EQ(seen.title, "Saving");
        EXPECT_EQ(seen.text, "The disk is full.");
        EXPECT_EQ(seen.icon, c.icon) << c.kind;
        EXPECT_EQ(seen.buttons, c.buttons) << c.kind;
    }
    answerWith("Yes", "error");
    // showError takes only a message: the title stays empty and the icon is that of kind 1.
    foundation::showError("Vellicor can't open the file.");
    EXPECT_EQ(seen.title, "");
    EXPECT_EQ(seen.icon, "Stop");
}

// The platform's order of dialog buttons, as a desktop's own style gives it.
class ButtonLayoutStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style it wraps. A fixed base keeps the measurements
    // independent of the desktop the test runs on.
    explicit ButtonLayoutStyle(QDialogButtonBox::ButtonLayout layout)
        : QProxyStyle(QStyleFactory::create("Fusion")), layout_(layout)
    { }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Only the hint for the button layout is replaced; the others go on to the base style.
        return hint == SH_DialogButtonLayout ? layout_ : QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    QDialogButtonBox::ButtonLayout layout_;
};

TEST_F(AlertTest, QuestionsShowTheirButtonsInThePlatformsOrder)
{
    // Kept by name, not by pointer, because QApplication owns its style and deletes it when
    // another is set.
    const QString style = QApplication::style()->name();
    struct Case {
        QDialogButtonBox::ButtonLayout layout;
        std::vector<std::string> order;
    };
    for (const Case& c : {Case{QDialogButtonBox::WinLayout, {"Yes", "No", "Cancel"}},
                          Case{QDialogButtonBox::GnomeLayout, {"Cancel", "No", "Yes"}}}) {
        QApplication::setStyle(new ButtonLayoutStyle(c.layout));
        // Both ways to ask are tried under each layout: the generic question of kind 2 and the
        // save question of verify.
        for (const bool save : {false, true}) {
            std::vector<std::string> order;
            modal_answers::expect(test::snapshotThen("layout " + std::to_string(c.layout), [&order](QWidget& shown) {
                Window* question = windowOf(&shown);
                std::vector<QWidget*> buttons;
                for (const char* name : {"Yes", "No", "Cancel"}) {
                    QWidget* button = question->findWindowItem(name).widget();
                    // A button narrower than its minimum hint would cut off its caption, so order
                    // alone is not enough.
                    buttons.push_back(button);
                    // Each within the window, whole.
                    EXPECT_GE(button->width(), button->minimumSizeHint().width()) << name;
                    EXPECT_TRUE(shown.rect().contains(QRect(button->mapTo(&shown, QPoint()), button->size())));
                }
                // Sorted by position on the screen, the buttons read from left to right as the
                // user sees them, whatever order they were created in. The names in the array
                // above are just the order of look-up.
                std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) {
                    return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
                });
                // The object name is the item's name, so the result can be compared with the
                // expected order without regard to captions.
                for (QWidget* button : buttons)
                    order.push_back(button->objectName().toStdString());
                question->findWindowItem("No").click();
            }));
            // The question is asked here, and the function above fills `order` before the call
            // returns, so capturing a local by reference holds.
            EXPECT_EQ(save ? foundation::verify("Save changes?") : foundation::showGenericAlert("Go on?", 2), "No");
            EXPECT_EQ(order, c.order) << c.layout << (save ? " save" : " question");
        }
    }
    // Styles outlast the test, as they belong to the whole QApplication, so the one before has to
    // be put back for the tests that follow.
    QApplication::setStyle(style);
}

TEST_F(AlertTest, WhileUpTheDesktopIsModalAndThePalettesHidden)
{
    answerWith("Yes", "question");
    foundation::showGenericAlert("Go on?", 2);
    // These two were noted while the alert was up; the next two look at the desktop after it, when
    // both must be as they were before.
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.paletteVisible);
    EXPECT_TRUE(palette.isVisible());
    EXPECT_FALSE(getDesktop().isModal());

    // Asked while another modal window is up, it leaves the desktop modal for that one.
    getDesktop().setModal(true);
    answerWith("Yes", "nested");
    foundation::showGenericAlert("Go on?", 2);
    EXPECT_TRUE(getDesktop().isModal());
    getDesktop().setModal(false);

    // A palette hidden before stays hidden.
    palette.setVisible(false);
    answerWith("Yes", "hidden palette");
    foundation::showGenericAlert("Go on?", 2);
    EXPECT_FALSE(palette.isVisible());
}

TEST_F(AlertTest, ReturnPressesTheFocusedButtonOnly)
{
    modal_answers::expect([](QWidget& shown) {
        Window* alert = windowOf(&shown);
        // Nothing focused: Return does nothing and the alert stays up.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        // Sent to the window itself, as no button has the focus to receive it.
        QKeyEvent nothing(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(alert->widget(), &nothing);
        // This ASSERT leaves only the function, not the test. The alert would then already be
        // gone, and there would be no window left to search for "No".
        ASSERT_TRUE(alert->isOpen());
        // "No" is chosen because it is neither the first button nor the answer given on closing,
        // so the result can only come from the focused one.
        alert->setTarget(alert->findWindowItem("No"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(alert->findWindowItem("No").widget(), &enter);
    });
    EXPECT_EQ(foundation::showGenericAlert("Save changes?", 2), "No");
}

TEST_F(AlertTest, ClosingWithoutAButtonAnswersCancel)
{
    modal_answers::expect([](QWidget& shown) { shown.close(); });
    EXPECT_EQ(foundation::showGenericAlert("Go on?", 2), "Cancel");
    // One that nobody answers is closed for the test, and counted.
    EXPECT_EQ(foundation::showGenericAlert("Go on?", 2), "Cancel");
    EXPECT_EQ(modal_answers::takeUnanswered(), 1);
}

TEST_F(AlertTest, TheVerifyWindowAsksSaveAndShowsALongPromptWhole)
{
    // Forty copies of a 37-character sentence make 1480 characters, far more than fits on a few
    // lines, so the window has to grow.
    std::string prompt;
    for (int i = 0; i < 40; ++i)
        prompt += "Vellicor can't save the style sheet. ";
    modal_answers::expect(test::snapshotThen("verify", [this](QWidget& shown) {
        Window* verify = windowOf(&shown);
        seen.title = verify->getTitle();
        seen.icon = verify->findWindowItem("Graphic Item").getGraphic();
        QWidget* text = verify->findWindowItem("Verify Text").widget();
        // heightForWidth gives the height the wrapped text needs at the label's width; anything
        // less would cut off lines.
        EXPECT_GE(text->height(), text->heightForWidth(text->width()));
        EXPECT_GT(verify->getSize().height(), 122);
        // The button must move down with the text and still end inside the window.
        EXPECT_LE(verify->findWindowItem("Yes").widget()->geometry().bottom(), verify->getSize().height());
        seen.paletteVisible = palette.isVisible();
        verify->findWindowItem("Cancel").click();
    }));
    EXPECT_EQ(foundation::verify(prompt), "Cancel");
    EXPECT_EQ(seen.title, "Save?");
    EXPECT_EQ(seen.icon, "Question");
    EXPECT_FALSE(seen.paletteVisible);
}

// The lines of the label as the user reads them: its text laid out at its width as a label lays
// out its text.
std::vector<std::string> shownLines(const QLabel& label)
{
    std::vector<std::string> lines;
    // QTextLayout handles one paragraph and does not break at '\n', so the text is split there
    // first.
    for (const QString& paragraph : label.text().split('\n')) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // createLine gives an invalid line once the text is used up, which ends the loop.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line is read, as it decides how many characters the
            // line takes.
            line.setLineWidth(label.contentsRect().width());
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()).trimmed().toStdString());
        }
        layout.endLayout();
    }
    return lines;
}

// A path in a message is broken only where it must: one that fits a line stays whole, wherever the
// text before it ends; a longer one is broken after the last "/" that fits, never after its first.
TEST_F(AlertTest, APathInAMessageBreaksOnlyWhereItMust)
{
    const std::string fits = "/usr/lib/chromium/chromium";
    const std::string longer = "/home/someone/a-rather-long-folder-name/another-long-folder-name/yet-one-more-folder/"
                               "browsers/chromium-browser";
    std::vector<std::string> prompts;
    // The padding of 0 to 23 letters moves the start of the path along the line, so that it meets
    // the line's end at many places. With two paths this makes 48 prompts.
    for (std::size_t pad = 0; pad < 24; ++pad)
        for (const std::string& path : {fits, longer})
            prompts.push_back("Vellicor can't start the browser " + std::string(pad, 'x') + " " + path +
                              " because there is no program at that path.");
    for (const std::string& prompt : prompts) {
        // The short path is no part of the longer one, so finding it tells which of the two the
        // prompt holds.
        const std::string& path = prompt.find(fits) != std::string::npos ? fits : longer;
        std::vector<std::string> lines;
        std::string value;
        modal_answers::expect([&](QWidget& shown) {
            Window* alert = windowOf(&shown);
            value = alert->findWindowItem("Verify Text").getValue();
            lines = shownLines(*qobject_cast<QLabel*>(alert->findWindowItem("Verify Text").widget()));
            alert->findWindowItem("Yes").click();
        });
        (void)foundation::showError(prompt);
        // The item must give back the message unchanged, whatever is done to the label to steer
        // its line breaks.
        EXPECT_EQ(value, prompt);
        // The path's pieces, line by line: from its first "/" to the word after it.
        std::string shown;
        // A "|" marks where one line ends and the next begins; neither path holds that character.
        for (const std::string& line : lines)
            shown += (shown.empty() ? "" : "|") + line;
        // The text before the path has no "/", so the first one found is the start of the path.
        const auto from = shown.find('/');
        ASSERT_NE(from, std::string::npos) << shown;
        std::string region = shown.substr(from, shown.find("because") - from);
        // Drops the blank or line break between the path and "because", which would otherwise
        // count as a further, empty piece.
        while (!region.empty() && (region.back() == ' ' || region.back() == '|'))
            region.pop_back();
        std::vector<std::string> pieces;
        std::string joined;
        for (const QString& piece : QString::fromStdString(region).split('|')) {
            pieces.push_back(piece.toStdString());
            joined += piece.toStdString();
        }
        // The pieces put together must give the path exactly, so no hyphen or blank may slip in at
        // a break. For example "/home/|someone" would join to "/home/someone".
        EXPECT_EQ(joined, path) << shown;
        if (path == fits) {
            EXPECT_EQ(pieces.size(), 1u) << shown;
        }
        // The last piece is left out, as it ends the path and not a line break. Writing i + 1 on
        // the left keeps the bound from wrapping round if there are no pieces.
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            EXPECT_TRUE(pieces[i].ends_with('/')) << shown;
            // A lone "/" at the end of a line would mean a break right after the path's first
            // character.
            EXPECT_NE(pieces[i], "/") << shown;
        }
    }
}

} // namespace
