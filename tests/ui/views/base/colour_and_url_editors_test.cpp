#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "platform/application.h"
#include "platform/modal_answers.h"
#include "platform/posted_alerts.h"
#include "platform/text_conversion.h"
#include "platform/views.h"
#include "platform/window.h"
#include "platform/window_builder.h"
#include "support/ui/ui_support.h"
#include "ui/views/base/base_views.h"
#include "ui/views/base/property_page_reports.h"

namespace vellicor::test {
namespace {

// Stands in for a property page: keeps what each editor reported, in order.
class RecordingPage : public platform::View, public views::PropertyPageReceiver {
public:
    using View::View;
    void updateProperty(QWidget* item) override
    {
        reports.emplace_back(platform::Item(item).getName(), platform::Item(item).getValue());
    }
    void valueHasChanged() override { }

    std::vector<std::pair<std::string, std::string>> reports;
};

// A window whose document is the style sheet that located files are relative to.
class EditorsWindow : public platform::Window {
public:
    EditorsWindow() : Window("Test Colour And URL Editors Window") { }
    foundation::OperationTarget* getDocument() override { return &sheet; }

    document::CssStyleSheet sheet;
};

class ColourAndUrlEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        views::registerBaseViews();
        platform::registerItemClass("Test Recording Page", [](const QJsonObject& data, QWidget* parent) {
            return new RecordingPage(data, parent);
        });
        application.open();
        window = std::make_unique<EditorsWindow>();
        window->open();
        page = dynamic_cast<RecordingPage*>(window->findWindowItem("Test Page").widget());
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        window.reset();
        application.close();
        EXPECT_EQ(platform::modal_answers::pending(), 0);
        platform::modal_answers::clear();
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }

    platform::Item editor(std::string_view name) const { return window->findWindowItem(name); }
    platform::Item in(std::string_view editorName, std::string_view item) const
    {
        return editor(editorName).findWindowItem(item);
    }
    // What the page heard since it was last asked, as "editor: value".
    std::vector<std::string> heard()
    {
        std::vector<std::string> out;
        for (const auto& [name, value] : page->reports)
            out.push_back(name + ": " + value);
        page->reports.clear();
        return out;
    }

    // Moves the pointer over the widget from its corner to `where`, then clicks there.
    static void click(QWidget* widget, QPoint where)
    {
        const auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        };
        send(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseMove, where, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, where, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, where, Qt::LeftButton, Qt::NoButton);
    }
    // Opens the pop-up with the mouse and clicks the entry in its list.
    static void chooseWithMouse(const platform::Item& popup, std::string_view entry)
    {
        auto* box = qobject_cast<QComboBox*>(popup.widget());
        ASSERT_NE(box, nullptr);
        const int row = box->findText(platform::toQString(entry), Qt::MatchExactly);
        ASSERT_GE(row, 0) << entry;
        click(box, box->rect().center());
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(spinUntil([list] { return list->isVisible(); }));
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        // An entry may be drawn wider than the pop-up: the pointer goes to its shown part.
        click(list->viewport(), list->visualRect(index).intersected(list->viewport()->rect()).center());
        ASSERT_TRUE(spinUntil([list] { return !list->isVisible(); }));
    }
    // Whether the "#" before the hexadecimal field of the editor can be seen.
    bool hashShown(std::string_view editorName) const
    {
        const QWidget* hashView = in(editorName, "# View").widget();
        const auto* hash = hashView ? hashView->findChild<QLabel*>() : nullptr;
        return hash && hash->text() == "#" && hash->isVisibleTo(window->widget());
    }
    static void typeInto(const platform::Item& field, std::string_view text)
    {
        ASSERT_TRUE(field.widget());
        field.widget()->setFocus();
        QTest::keyClicks(field.widget(), platform::toQString(text));
        // An alert a key raised comes once the key is handled.
        platform::showPostedAlerts();
    }
    static void clickOn(const platform::Item& item)
    {
        ASSERT_TRUE(item.widget());
        QTest::mouseClick(item.widget(), Qt::LeftButton);
    }

    // Every named item has a name of its own for assistive technology, and no shown item is
    // squeezed below the size its contents need.
    void expectNamedAndUnclipped()
    {
        std::set<QString> names;
        for (QWidget* item : page->findChildren<QWidget*>()) {
            if (!item->property("vellicorItem").toBool() || item->isHidden())
                continue;
            if (!item->objectName().isEmpty()) {
                EXPECT_TRUE(names.insert(item->accessibleName()).second)
                    << item->objectName().toStdString() << ": " << item->accessibleName().toStdString();
            }
            if (item->isVisible()) {
                EXPECT_GE(item->width(), item->minimumSizeHint().width()) << item->objectName().toStdString();
                EXPECT_GE(item->height(), item->minimumSizeHint().height()) << item->objectName().toStdString();
            }
        }
        EXPECT_FALSE(names.contains(QString()));
    }

    platform::Application application;
    std::unique_ptr<EditorsWindow> window;
    RecordingPage* page = nullptr;
};

const std::string kBackground = "Background Color Property";

TEST_F(ColourAndUrlEditorsTest, AColourIsChosenByNameOrTypedInEitherFormAndEachChangeIsReported)
{
    const auto entries = in(kBackground, "Background Color Type Chooser").getItemList();
    ASSERT_EQ(entries.size(), 48u);
    EXPECT_EQ((std::vector<std::string>(entries.begin(), entries.begin() + 4)),
              (std::vector<std::string>{"inherit", " ", "transparent", "aqua"}));
    EXPECT_EQ((std::vector<std::string>(entries.end() - 3, entries.end())),
              (std::vector<std::string>{"windowtext", "rgb", "#"}));
    const auto shadow = in("Text Shadow Color Property", "Text Shadow Color Type Chooser").getItemList();
    ASSERT_EQ(shadow.size(), 47u);
    EXPECT_EQ(shadow.front(), " ");
    snapshot(window->widget(), "cleared");
    expectNamedAndUnclipped();

    const platform::Item chooser = in(kBackground, "Background Color Type Chooser");
    const platform::Item swatch = in(kBackground, "Color");
    chooseWithMouse(chooser, "navy");
    // The field goes; the "#" before it stays where it was.
    EXPECT_FALSE(in(kBackground, "# Color Value").isVisible());
    EXPECT_TRUE(hashShown(kBackground));
    snapshot(window->widget(), "named");
    EXPECT_EQ(swatch.getValue(), "#000080");
    EXPECT_EQ(heard(), std::vector<std::string>{kBackground + ": navy"});

    // "#" without digits is no colour yet: nothing is written, and neither is a colour typed half
    // way, while the swatch is grey; the colour is written once it is whole. A blank is left out,
    // a character no digit is refused with a word why.
    chooseWithMouse(chooser, "#");
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(window->getTarget(), in(kBackground, "# Color Value"));
    typeInto(in(kBackground, "# Color Value"), "f0");
    EXPECT_EQ(swatch.getValue(), "#dddddd");
    std::string alert;
    answerAlert(alert);
    typeInto(in(kBackground, "# Color Value"), " g");
    EXPECT_EQ(alert, "Vellicor can't take \"g\" in a hexadecimal color. Type 3 or 6 of the digits 0 to 9 and a to f.");
    typeInto(in(kBackground, "# Color Value"), "0");
    EXPECT_EQ(heard(), std::vector<std::string>{kBackground + ": #f00"});
    EXPECT_EQ(swatch.getValue(), "#ff0000");
    QTest::keyClick(in(kBackground, "# Color Value").widget(), Qt::Key_Backspace);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(swatch.getValue(), "#dddddd");
    snapshot(window->widget(), "hexadecimal");

    chooseWithMouse(chooser, "rgb");
    answerAlert(alert);
    typeInto(in(kBackground, "RGB Color Value"), "0, 128,0x");
    EXPECT_EQ(alert, "Vellicor can't take \"x\" in an rgb() color. Type three numbers, or three percentages, "
                     "separated by commas.");
    EXPECT_EQ(heard().back(), kBackground + ": rgb(0,128,0)");
    EXPECT_EQ(swatch.getValue(), "#008000");
    snapshot(window->widget(), "rgb");
    expectNamedAndUnclipped();

    chooseWithMouse(chooser, " ");
    EXPECT_EQ(heard(), std::vector<std::string>{kBackground + ": "});
}

TEST_F(ColourAndUrlEditorsTest, AColourShowsInItsOwnFormAndOneItCannotShowIsKeptAsWritten)
{
    struct Case {
        std::string text;
        std::string chooser;
        std::string view; // the shown sub-view; empty when the fields are hidden
        std::string field; // that sub-view's field
        std::string swatch;
        std::optional<std::string> back = {}; // when it differs from the text
    };
    const Case cases[] = {
        {"", " ", "# View", "", "#ffffff"},
        {" ", " ", "# View", "", "#ffffff", ""},
        {"#ABC", "#", "# View", "ABC", "#aabbcc"},
        {"rgb(255, 0, 0)", "rgb", "rgb View", "255,0,0", "#ff0000", "rgb(255,0,0)"},
        {"RGB(100%,0%,0%)", "rgb", "rgb View", "100%,0%,0%", "#ff0000", "rgb(100%,0%,0%)"},
        {"RED", "red", "", "", "#ff0000", "red"},
        {"activeborder", "activeborder", "", "", "#ffffff"},
        {"inherit", "inherit", "", "", "#dddddd"},
        // Shown as written, and given back so.
        {"rgba(0, 0, 0, 0.5)", " ", "keyword View", "rgba(0, 0, 0, 0.5)", "#dddddd"},
        {"hsl(120, 50%, 50%)", " ", "keyword View", "hsl(120, 50%, 50%)", "#dddddd"},
        {"var(--accent)", " ", "keyword View", "var(--accent)", "#dddddd"},
        {"buttonshadow", " ", "keyword View", "buttonshadow", "#dddddd"},
        {"#abcd", " ", "keyword View", "#abcd", "#dddddd"},
        {"currentColor", " ", "keyword View", "currentColor", "#dddddd"},
    };
    for (const Case& c : cases) {
        editor(kBackground).setValue("#123456");
        editor(kBackground).setValue(c.text);
        EXPECT_EQ(in(kBackground, "Background Color Type Chooser").getValue(), c.chooser) << c.text;
        // Hidden fields leave the "#" of the hexadecimal one in sight.
        const std::string view = c.view.empty() ? "# View" : c.view;
        EXPECT_EQ(in(kBackground, "Multiple View").getCurrentView(), view) << c.text;
        EXPECT_EQ(hashShown(kBackground), view == "# View") << c.text;
        const std::string field = view == "# View"     ? "# Color Value"
                                  : view == "rgb View" ? "RGB Color Value"
                                                       : "Keyword Color Value";
        EXPECT_EQ(in(kBackground, field).isVisible(), !c.view.empty()) << c.text;
        if (!c.view.empty()) {
            EXPECT_EQ(in(kBackground, field).getValue(), c.field) << c.text;
        }
        EXPECT_EQ(in(kBackground, "Color").getValue(), c.swatch) << c.text;
        EXPECT_EQ(editor(kBackground).getValue(), c.back.value_or(c.text)) << c.text;
    }
    // Only the user's changes are reported: a colour kept as written stays so while the user
    // works elsewhere, and while the user chooses again the blank entry shown beside it; it goes
    // when the user chooses another.
    EXPECT_TRUE(heard().empty());
    editor("Text Shadow Color Property").setValue("inherit"); // that chooser has no "inherit"
    EXPECT_EQ(in("Text Shadow Color Property", "Keyword Color Value").getValue(), "inherit");
    typeInto(in(kBackground, "Keyword Color Value"), ")");
    EXPECT_EQ(heard(), std::vector<std::string>{kBackground + ": currentColor)"});
    snapshot(window->widget(), "as written");
    chooseWithMouse(in(kBackground, "Background Color Type Chooser"), " ");
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(editor(kBackground).getValue(), "currentColor)");
    chooseWithMouse(in(kBackground, "Background Color Type Chooser"), "red");
    EXPECT_EQ(heard(), std::vector<std::string>{kBackground + ": red"});
    EXPECT_EQ(editor("Text Shadow Color Property").getValue(), "inherit");

    // A cleared page disables every item of the editor, the fields of each form included.
    editor(kBackground).setValue("rgb(1,2,3)");
    editor(kBackground).setActive(false);
    for (const char* item :
         {"Color", "# Color Value", "RGB Color Value", "Keyword Color Value", "Background Color Type Chooser"})
        EXPECT_FALSE(in(kBackground, item).isActive()) << item;
    editor(kBackground).setActive(true);
    EXPECT_TRUE(in(kBackground, "RGB Color Value").isActive());
    editor(kBackground).setValue("red");
    editor(kBackground).setActive(false);
    editor(kBackground).setActive(true);
    EXPECT_FALSE(in(kBackground, "Multiple View").isActive());
}

TEST_F(ColourAndUrlEditorsTest, TheColourDialogOffersTheSwatchColourAndTheChosenOneIsWritten)
{
    editor(kBackground).setValue("#00f");
    QColor offered;
    platform::modal_answers::expect(snapshotThen("colour dialog", [&offered](QWidget& shown) {
        auto& dialog = dynamic_cast<QColorDialog&>(shown);
        offered = dialog.currentColor();
        dialog.setCurrentColor(QColor(255, 128, 0));
        dialog.accept();
    }));
    clickOn(in(kBackground, "Color"));
    EXPECT_EQ(offered, QColor(0, 0, 255));
    EXPECT_EQ(heard(), std::vector<std::string>{kBackground + ": #ff8000"});
    EXPECT_EQ(in(kBackground, "Background Color Type Chooser").getValue(), "#");
    EXPECT_EQ(in(kBackground, "# Color Value").getValue(), "ff8000");
    EXPECT_EQ(in(kBackground, "Color").getValue(), "#ff8000");

    // Cancelled, the dialog changes nothing; the keyboard reaches the swatch too.
    platform::modal_answers::expect([](QWidget& shown) { dynamic_cast<QColorDialog&>(shown).reject(); });
    in(kBackground, "Color").widget()->setFocus();
    QTest::keyClick(in(kBackground, "Color").widget(), Qt::Key_Space);
    EXPECT_EQ(platform::modal_answers::pending(), 0);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(editor(kBackground).getValue(), "#ff8000");
}

const std::string kImage = "Background Image Property";

TEST_F(ColourAndUrlEditorsTest, AnAddressComesBackAsWrittenAndATypedOneIsWrittenWellFormed)
{
    struct Case {
        std::string text;
        std::string chooser;
        bool fieldShown;
        std::string field;
        std::string back;
    };
    const Case cases[] = {
        {"url(images/bg.gif)", "url", true, "images/bg.gif", "url(images/bg.gif)"},
        {"url(\"my images/a b.png\")", "url", true, "my images/a b.png", "url(\"my images/a b.png\")"},
        {"url( 'x.png' )", "url", true, "x.png", "url( 'x.png' )"},
        {"URL(a.gif)", "url", true, "a.gif", "URL(a.gif)"},
        {"url(a\\(1\\).gif)", "url", true, "a(1).gif", "url(a\\(1\\).gif)"},
        {"none", "none", false, "", "none"},
        {" ", "url", true, "", " "},
        {"", "url", true, "", " "},
        // Shown as written, and given back so.
        {"url(a.png), url(b.png)", " ", true, "url(a.png), url(b.png)", "url(a.png), url(b.png)"},
        {"linear-gradient(red, blue)", " ", true, "linear-gradient(red, blue)", "linear-gradient(red, blue)"},
        {"urlx", " ", true, "urlx", "urlx"},
    };
    for (const Case& c : cases) {
        editor(kImage).setValue("none");
        editor(kImage).setValue(c.text);
        EXPECT_EQ(in(kImage, "URL Value Chooser").getValue(), c.chooser) << c.text;
        EXPECT_EQ(in(kImage, "URL Value").isVisible(), c.fieldShown) << c.text;
        EXPECT_EQ(in(kImage, "url label").isVisible(), c.chooser == "url") << c.text;
        if (c.fieldShown) {
            EXPECT_EQ(in(kImage, "URL Value").getValue(), c.field) << c.text;
        }
        EXPECT_EQ(editor(kImage).getValue(), c.back) << c.text;
    }
    EXPECT_TRUE(heard().empty());
    snapshot(window->widget(), "as written");

    // The url form without an address is no value yet: nothing is written. A typed address is
    // written at each key, quoted when it needs to be, and reads back.
    chooseWithMouse(in(kImage, "URL Value Chooser"), "url");
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(window->getTarget(), in(kImage, "URL Value"));
    typeInto(in(kImage, "URL Value"), "it's a.png");
    const std::vector<std::string> typed = heard();
    ASSERT_EQ(typed.size(), 10u);
    EXPECT_EQ(typed.front(), kImage + ": url(i)");
    EXPECT_EQ(typed.back(), kImage + ": url(\"it's a.png\")");
    editor(kImage).setValue("url(\"it's a.png\")");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "it's a.png");
    auto* field = qobject_cast<QLineEdit*>(in(kImage, "URL Value").widget());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(heard(), std::vector<std::string>{kImage + ":  "});

    // A word hides the field, and the value is the word.
    chooseWithMouse(in("Cursor Property", "URL Value Chooser"), "crosshair");
    EXPECT_FALSE(in("Cursor Property", "URL Value").isVisible());
    EXPECT_EQ(heard(), std::vector<std::string>{"Cursor Property: crosshair"});
    editor("Cursor Property").setValue("url(hand.cur), pointer");
    EXPECT_EQ(in("Cursor Property", "URL Value").getValue(), "url(hand.cur), pointer");
    chooseWithMouse(in("Cursor Property", "URL Value Chooser"), "url");
    EXPECT_TRUE(heard().empty());
    snapshot(window->widget(), "typed");
    expectNamedAndUnclipped();
}

TEST_F(ColourAndUrlEditorsTest, LocateWritesTheImageRelativeToTheSheetOrByItsOwnUrl)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("site/css") && QDir(folder.path()).mkpath("site/images"));
    const QString image = folder.filePath("site/images/my pic#1.gif");
    QFile(image).open(QIODevice::WriteOnly);
    QStringList filters;
    const auto answerWith = [&filters](const QString& path) {
        platform::modal_answers::expect([path, &filters](QWidget& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            filters = dialog.nameFilters();
            if (path.isEmpty()) {
                dialog.reject();
                return;
            }
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog&>(dialog).accept();
        });
    };
    const platform::Item chooser = in(kImage, "URL Value Chooser");

    window->sheet.setFile(platform::fromQString(folder.filePath("site/css/site.css")));
    answerWith(image);
    chooseWithMouse(chooser, "locate");
    EXPECT_EQ(filters.front(), "GIF Files (*.GIF *.gif)");
    EXPECT_EQ(chooser.getValue(), "url");
    EXPECT_EQ(in(kImage, "URL Value").getValue(), "../images/my pic%231.gif");
    EXPECT_EQ(heard(), std::vector<std::string>{kImage + ": url(\"../images/my pic%231.gif\")"});

    // Cancelled, the editor shows what it showed and the page hears of no change: the address of
    // the file located before does not come back.
    editor(kImage).setValue("none");
    answerWith("");
    chooseWithMouse(chooser, "locate");
    EXPECT_EQ(chooser.getValue(), "none");
    EXPECT_EQ(editor(kImage).getValue(), "none");
    EXPECT_TRUE(heard().empty());

    // An image on another root folder than the sheet's is named by its own address.
    window->sheet.setFile("/elsewhere/site.css");
    answerWith(image);
    chooseWithMouse(chooser, "locate");
    const std::string own = platform::fromQString(QUrl::fromLocalFile(image).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(own.starts_with("file:///") && own.ends_with("/site/images/my%20pic%231.gif")) << own;
    EXPECT_EQ(heard(), std::vector<std::string>{kImage + ": url(" + own + ")"});

    // A sheet without a file yet has nothing to be relative to: the user is asked to save it
    // first, and the editor shows what it showed.
    window->sheet.setFile("");
    std::string said;
    answerAlert(said);
    chooseWithMouse(chooser, "locate");
    EXPECT_EQ(said, "Vellicor can't locate an image file until you save the style sheet. Save the style sheet "
                    "then try again.");
    EXPECT_EQ(editor(kImage).getValue(), "url(" + own + ")");
    EXPECT_TRUE(heard().empty());
}

} // namespace
} // namespace vellicor::test
