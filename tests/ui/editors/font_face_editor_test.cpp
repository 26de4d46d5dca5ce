#include <QListView>
#include <QMouseEvent>

#include "foundation/file_dialogs.h"
#include "ui/editors/editor_driving.h"
#include "ui/editors/statements/statement_editors.h"

namespace vellicor::test {
namespace {

class FontFaceEditorTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        editors::registerStatementEditors();
    }
    // Edits the first statement; the document then prints `printed`, and reads so again.
    void editFirst(const Step& step, std::string_view printed, std::string what = "")
    {
        window->selection = {1};
        expectWindow(std::move(what), step);
        ASSERT_TRUE(document->editStatement());
        EXPECT_EQ(document->getValue(), printed);
        document::CssStyleSheet again;
        again.setTextualRepresentation(document->getValue());
        ASSERT_TRUE(again.parse());
        EXPECT_EQ(again.getValue(), printed);
    }
};

std::vector<std::string> entries(platform::Window& w, std::string_view list)
{
    return w.findWindowItem(list).getItemList();
}

bool offers(platform::Window& w, std::string_view list, const std::string& font)
{
    const auto fonts = entries(w, list);
    return std::find(fonts.begin(), fonts.end(), font) != fonts.end();
}

// Drags a line of the list onto another, as the mouse would.
void drag(platform::Window& w, std::string_view list, int from, int to)
{
    auto* widget = qobject_cast<QListView*>(w.findWindowItem(list).widget());
    ASSERT_NE(widget, nullptr);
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

TEST_F(FontFaceEditorTest, ANewRuleIsBuiltFromTheChoosers)
{
    load("");
    expectWindow("new @font-face Rule", [](platform::Window& w) {
        EXPECT_TRUE(entries(w, "Descriptor List").empty());
        EXPECT_EQ(w.findWindowItem("Format").getValue(), " ");
        choose(w, "Font Choice Chooser", "Windows Fonts");
        pick(w, "Windows Fonts List", "Times New Roman", true);
        EXPECT_FALSE(offers(w, "Windows Fonts List", "Times New Roman"));
        EXPECT_FALSE(offers(w, "Current Fonts List", "Times New Roman"));
        choose(w, "Font Choice Chooser", "Font Families");
        pick(w, "Font Families List", "serif");
        press(w, "Add Font");
        choose(w, "Font Choice Chooser", "Other Font");
        press(w, "Add Font");
        EXPECT_EQ(entries(w, "font-family Descriptor List"),
                  (std::vector<std::string>{"\"Times New Roman\"", "serif"}));
        const std::vector<std::pair<std::string, Step>> descriptors{
            {"font-weight",
             [](platform::Window& w) {
                 choose(w, "font-weight Descriptor Chooser", "700");
                 press(w, "Add Font Weight");
             }},
            {"font-size",
             [](platform::Window& w) {
                 type(w, "Value", "12");
                 press(w, "Add Font Size");
                 choose(w, "Unit", "inherit");
                 EXPECT_FALSE(w.findWindowItem("Value").isVisible());
                 press(w, "Add Font Size");
                 pick(w, "font-size Descriptor List", "inherit");
                 press(w, "Remove Font Size");
                 choose(w, "Unit", "pt");
                 EXPECT_TRUE(w.findWindowItem("Value").isVisible());
             }},
            {"font-style",
             [](platform::Window& w) {
                 choose(w, "font-style Descriptor Chooser", "italic");
                 press(w, "Add Font Style");
             }},
            {"font-variant", [](platform::Window&) {}},
            {"font-stretch", [](platform::Window&) {}},
            {"other",
             [](platform::Window& w) {
                 type(w, "other Descriptor Chooser", "font-display: swap");
                 press(w, "Add Other");
             }},
            {"font-family", [](platform::Window&) {}},
        };
        for (const auto& [name, fill] : descriptors) {
            choose(w, "Descriptor Chooser", name);
            EXPECT_EQ(w.findWindowItem("Multiple View").getCurrentView(), name);
            fill(w);
            snapshot(w.widget(), "descriptor " + name);
        }
        type(w, "Local Source", "My Font");
        type(w, "URL Value", "fonts/My Font.ttf");
        choose(w, "Format", "truetype");
        snapshot(w.widget(), "filled @font-face Rule");
        press(w, "OK");
    });
    ASSERT_TRUE(document->newNamedStatement("@font-face Rule"));
    EXPECT_EQ(document->getValue(), "@font-face\r\n{src: local(\"My Font\"), url(\"fonts/My Font.ttf\") "
                                    "format(\"truetype\");\r\nfont-weight: 700;\r\nfont-size: 12px;\r\nfont-style: "
                                    "italic;\r\nfont-family: \"Times New Roman\", serif;\r\nfont-display: swap}");
}

TEST_F(FontFaceEditorTest, AFrameworkRuleConfirmedUnchangedKeepsEverything)
{
    load("@font-face {\r\n  font-family: \"Open Sans\";\r\n  src: local(\"Open Sans\"), url(fonts/OpenSans.woff2) "
         "format(\"woff2\"), url(fonts/OpenSans.woff) format(\"woff\");\r\n  font-weight: 400;\r\n  font-display: "
         "swap;\r\n  unicode-range: U+0000-00FF, U+0131;\r\n}");
    const std::string src = "src: local(\"Open Sans\"), url(fonts/OpenSans.woff2) format(\"woff2\"), "
                            "url(fonts/OpenSans.woff) format(\"woff\")";
    editFirst(
        [](platform::Window& w) {
            EXPECT_EQ(entries(w, "Descriptor List"),
                      (std::vector<std::string>{"font-family: \"Open Sans\"", "font-weight: 400", "font-display: swap",
                                                "unicode-range: U+0000-00FF, U+0131"}));
            EXPECT_EQ(w.findWindowItem("Local Source").getValue(), "");
            EXPECT_FALSE(offers(w, "Current Fonts List", "Open Sans"));
            press(w, "OK");
        },
        "@font-face\r\n{" + src +
            ";\r\nfont-family: \"Open Sans\";\r\nfont-weight: 400;\r\nfont-display: swap;\r\nunicode-range: "
            "U+0000-00FF, U+0131}",
        "filled @font-face");
    editFirst(
        [](platform::Window& w) {
            pick(w, "Descriptor List", "font-display: swap");
            press(w, "Remove Font #2");
            choose(w, "Descriptor Chooser", "font-weight");
            choose(w, "font-weight Descriptor Chooser", "700");
            press(w, "Add Font Weight");
            press(w, "OK");
        },
        "@font-face\r\n{" + src +
            ";\r\nfont-weight: 400, 700;\r\nfont-family: \"Open Sans\";\r\nunicode-range: U+0000-00FF, U+0131}");
    editFirst(
        [](platform::Window& w) {
            type(w, "URL Value", "fonts/Open.ttf");
            press(w, "OK");
        },
        "@font-face\r\n{src: url(fonts/Open.ttf);\r\nfont-weight: 400, 700;\r\nfont-family: \"Open "
        "Sans\";\r\nunicode-range: U+0000-00FF, U+0131}");
}

TEST_F(FontFaceEditorTest, TheSourceRowShowsWhatItCanWriteBack)
{
    load("@font-face { src: LOCAL(Arial), url(Fonts/A.TTF) format(truetype); font-family: Arial, Helvetica}");
    editFirst(
        [](platform::Window& w) {
            EXPECT_EQ(w.findWindowItem("Local Source").getValue(), "Arial");
            EXPECT_EQ(w.findWindowItem("URL Value").getValue(), "Fonts/A.TTF");
            EXPECT_EQ(w.findWindowItem("Format").getValue(), "truetype");
            EXPECT_EQ(entries(w, "font-family Descriptor List"), (std::vector<std::string>{"Arial", "Helvetica"}));
            EXPECT_FALSE(offers(w, "Windows Fonts List", "Arial"));
            drag(w, "font-family Descriptor List", 2, 1);
            EXPECT_EQ(entries(w, "Descriptor List"), std::vector<std::string>{"font-family: Helvetica, Arial"});
            pick(w, "font-family Descriptor List", "Arial", true);
            EXPECT_TRUE(offers(w, "Windows Fonts List", "Arial"));
            press(w, "OK");
        },
        "@font-face\r\n{src: local(\"Arial\"), url(Fonts/A.TTF) format(\"truetype\");\r\nfont-family: Helvetica}");
}

TEST_F(FontFaceEditorTest, BadInputIsRefusedAndNothingIsAddedByAccident)
{
    load("@font-face {font-family: X}");
    editFirst(
        [this](platform::Window& w) {
            choose(w, "Descriptor Chooser", "other");
            type(w, "other Descriptor Chooser", "font-display: swap; color: red");
            expectAlert();
            press(w, "Add Other");
            EXPECT_EQ(entries(w, "Descriptor List"), std::vector<std::string>{"font-family: X"});
            expectAlert();
            press(w, "OK");
            EXPECT_TRUE(w.isOpen());
            paste(w, "other Descriptor Chooser", "");
            choose(w, "Descriptor Chooser", "font-size");
            press(w, "Add Font Size");
            press(w, "OK");
        },
        "@font-face\r\n{font-family: X}");
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(alerts.front().find("\"other Descriptor Chooser\""), std::string::npos);
}

TEST_F(FontFaceEditorTest, LocateWritesTheFontFileRelativeToTheSheet)
{
    class ChosenFile : public foundation::FileDialogsPort {
    public:
        std::optional<std::string> chooseFileToOpen(const std::vector<foundation::FileFilter>&) override
        {
            return "/web/fonts/My Font.ttf";
        }
        std::optional<std::string> chooseFileToSave(const std::vector<foundation::FileFilter>&,
                                                    std::string_view) override
        {
            return std::nullopt;
        }
    } dialogs;
    foundation::setFileDialogsPort(&dialogs);
    load("@font-face {font-family: X}");
    expectWindow("", [this](platform::Window& w) {
        expectAlert();
        choose(w, "URL Value Chooser", "locate");
        EXPECT_EQ(w.findWindowItem("URL Value Chooser").getValue(), "url");
        press(w, "Cancel");
    });
    window->selection = {1};
    EXPECT_FALSE(document->editStatement());
    EXPECT_EQ(alerts.size(), 1u);
    document->setFile("/web/css/site.css");
    editFirst(
        [](platform::Window& w) {
            choose(w, "URL Value Chooser", "locate");
            EXPECT_EQ(w.findWindowItem("URL Value").getValue(), "../fonts/My Font.ttf");
            press(w, "OK");
        },
        "@font-face\r\n{src: url(\"../fonts/My Font.ttf\");\r\nfont-family: X}");
    foundation::setFileDialogsPort(nullptr);
}

} // namespace
} // namespace vellicor::test
