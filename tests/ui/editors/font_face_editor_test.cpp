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

// Escape in a field of the editor, a number, an address or a name, is the editor's Cancel: only on a
// property page does it put back what the field held.
TEST_F(FontFaceEditorTest, EscapeInAFieldCancels)
{
    for (const char* field : {"Value", "URL Value", "New Font Name"}) {
        load("@font-face {font-family: A; src: url(a.ttf)}");
        window->selection = {1};
        expectWindow("", [field](platform::Window& w) {
            QTest::keyClick(w.findWindowItem(field).widget(), Qt::Key_Escape);
            EXPECT_FALSE(w.isOpen()) << field;
        });
        EXPECT_FALSE(document->editStatement()) << field;
        EXPECT_FALSE(document->isDirty()) << field;
    }
}

TEST_F(FontFaceEditorTest, AFrameworkRuleConfirmedUnchangedKeepsEverything)
{
    load("@font-face {\r\n  font-family: \"Open Sans\";\r\n  src: local(\"Open Sans\"), url(fonts/OpenSans.woff2) "
         "format(\"woff2\"), url(fonts/OpenSans.woff) format(\"woff\");\r\n  font-weight: 400;\r\n  font-display: "
         "swap;\r\n  unicode-range: U+0000-00FF, U+0131;\r\n}");
    const std::string src = "src: local(\"Open Sans\"), url(fonts/OpenSans.woff2) format(\"woff2\"), "
                            "url(fonts/OpenSans.woff) format(\"woff\")";
    // Confirmed unchanged, the rule stays exactly as written.
    const std::string read = document->getValue();
    editFirst(
        [](platform::Window& w) {
            EXPECT_EQ(entries(w, "Descriptor List"),
                      (std::vector<std::string>{"font-family: \"Open Sans\"", "font-weight: 400", "font-display: swap",
                                                "unicode-range: U+0000-00FF, U+0131"}));
            EXPECT_EQ(w.findWindowItem("Local Source").getValue(), "");
            EXPECT_FALSE(offers(w, "Current Fonts List", "Open Sans"));
            press(w, "OK");
        },
        read, "filled @font-face");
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

TEST_F(FontFaceEditorTest, ALaterSrcIsALineOfItsOwnKeptInItsPlace)
{
    // The first src for old browsers, the second for the others: the row shows the first.
    load("@font-face {font-family: Glyphs; src: url(g.eot); src: url(g.eot?#iefix) format(\"embedded-opentype\"), "
         "url(g.woff) format(\"woff\"); font-weight: 400}");
    const std::string later = "src: url(g.eot?#iefix) format(\"embedded-opentype\"), url(g.woff) format(\"woff\")";
    editFirst(
        [&](platform::Window& w) {
            EXPECT_EQ(w.findWindowItem("URL Value").getValue(), "g.eot");
            EXPECT_EQ(entries(w, "Descriptor List"),
                      (std::vector<std::string>{"font-family: Glyphs", later, "font-weight: 400"}));
            pick(w, "Descriptor List", "font-weight: 400");
            press(w, "Remove Font #2");
            EXPECT_EQ(w.findWindowItem("URL Value").getValue(), "g.eot");
            press(w, "OK");
        },
        "@font-face\r\n{src: url(g.eot);\r\nfont-family: Glyphs;\r\n" + later + "}", "two src lines");
    editFirst(
        [](platform::Window& w) {
            choose(w, "Descriptor Chooser", "font-style");
            choose(w, "font-style Descriptor Chooser", "italic");
            press(w, "Add Font Style");
            press(w, "OK");
        },
        "@font-face\r\n{src: url(g.eot);\r\nfont-style: italic;\r\nfont-family: Glyphs;\r\n" + later + "}");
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
            // Taken as they were typed, a descriptor and a quoted name close what they open.
            type(w, "other Descriptor Chooser", "font-stretch: \"x");
            expectAlert();
            press(w, "Add Other");
            expectAlert();
            press(w, "OK");
            EXPECT_TRUE(w.isOpen());
            paste(w, "other Descriptor Chooser", "");
            choose(w, "Descriptor Chooser", "font-family");
            choose(w, "Font Choice Chooser", "Other Font");
            type(w, "New Font Name", "\"Old Face");
            expectAlert();
            press(w, "Add Font");
            EXPECT_EQ(entries(w, "Descriptor List"), std::vector<std::string>{"font-family: X"});
            choose(w, "Descriptor Chooser", "font-size");
            press(w, "Add Font Size");
            // A size typed half way is refused, not added as "1.px" or "2px".
            for (const char* half : {"1.", "2p"}) {
                paste(w, "Value", "");
                type(w, "Value", half);
                expectAlert();
                press(w, "Add Font Size");
            }
            press(w, "OK");
        },
        "@font-face\r\n{font-family: X}");
    ASSERT_EQ(alerts.size(), 7u);
    EXPECT_EQ(alerts[5], "Vellicor can't take \"1.\" in this value because a point in a number must have a digit "
                         "after it. Type a number such as 3 or 3.5, then a unit from the list beside it.");
    EXPECT_EQ(alerts[6], "Vellicor can't take \"2p\" in this value. Type a number with at most one point, then a "
                         "unit from the list beside it.");
    EXPECT_NE(alerts.front().find("The field \"other descriptor\""), std::string::npos) << alerts.front();
    for (const std::size_t i : {2u, 3u, 4u})
        EXPECT_NE(alerts[i].find("must close every comment, string, bracket and brace it opens"), std::string::npos)
            << alerts[i];
}

TEST_F(FontFaceEditorTest, LocateWritesTheFontFileRelativeToTheSheetOrByItsOwnAddress)
{
    class ChosenFile : public foundation::FileDialogsPort {
    public:
        std::optional<std::string> chooseFileToOpen(const std::vector<foundation::FileFilter>&) override
        {
            return "/web/fonts/My Font.ttf";
        }
        std::optional<std::string> chooseFileToSave(const std::vector<foundation::FileFilter>&, std::string_view,
                                                    const foundation::SaveCheck&) override
        {
            return std::nullopt;
        }
    } dialogs;
    foundation::setFileDialogsPort(&dialogs);
    load("@font-face {font-family: X}");
    // A sheet without a file yet has nothing to be relative to: the user is asked to save it first.
    editFirst(
        [this](platform::Window& w) {
            expectAlert();
            choose(w, "URL Value Chooser", "locate");
            EXPECT_EQ(w.findWindowItem("URL Value").getValue(), "");
            press(w, "OK");
        },
        "@font-face\r\n{font-family: X}");
    ASSERT_EQ(alerts, std::vector<std::string>{"Vellicor can't locate an image file until you save the style sheet. "
                                               "Save the style sheet then try again."});
    // A font on another root folder than the sheet's is named by its own address.
    document->setFile("/srv/css/site.css");
    editFirst(
        [](platform::Window& w) {
            choose(w, "URL Value Chooser", "locate");
            EXPECT_EQ(w.findWindowItem("URL Value").getValue(), "file:///web/fonts/My%20Font.ttf");
            press(w, "OK");
        },
        "@font-face\r\n{src: url(file:///web/fonts/My%20Font.ttf);\r\nfont-family: X}");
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
