#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <string>

#include "document/css_clipboard.h"
#include "platform/modal_answers.h"
#include "ui/palettes/palettes.h"
#include "ui/views/property_pages_fixture.h"

// A style sheet that is not UTF-8, in the running application: what the window, the text palette
// and the Value page show of it, and what saving writes.
namespace vellicor::test {
namespace {

const std::string arrow = "\xE2\x86\x92"; // U+2192, which windows-1252 lacks

class OwnEncodingTest : public PropertyPages {
protected:
    using ShellTest::choose;
    std::string readFile() const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string paletteText()
    {
        platform::Window* palette = palettes::findPalette("Text Palette");
        return palette ? palette->findWindowItem("Text").getValue() : std::string("(no palette)");
    }
    static std::string valueField() { return item("Statement Value").getValue(); }
    // Pastes the text from the system's clipboard after the last statement, with the Edit menu
    // while the statement list has the keyboard.
    void pasteAtEnd(const std::string& text)
    {
        document::getCssClipboard().putStatements({});
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        clickLine(static_cast<int>(sheet().getStatements().size()));
        QWidget* list = item("The Selectors").widget();
        list->setFocus();
        ASSERT_TRUE(spinUntil([&] { return list->hasFocus(); }, 2000));
        choose("Paste");
    }
};

TEST_F(OwnEncodingTest, APastedRuleIsShownAndSavedInTheSheetsOwnEncoding)
{
    path = writeFile("latin.css", "/* caf\xE9 */\n.caf\xE9 {content: \"\xE9\"}\n");
    start(path);
    choose("Show Text Palette");
    pasteAtEnd("p:before {content: \"\xC3\xA9 " + arrow + " \"}");
    EXPECT_EQ(item("The Selectors").getItemList(),
              (std::vector<std::string>{"/*Comment*/", ".caf\xC3\xA9", "p:before"}));
    // The window, the palette and the page show the same characters.
    clickLine(3);
    clickTab("Value");
    EXPECT_EQ(valueField(), "{content: \"\xC3\xA9 " + arrow + " \"}");
    EXPECT_EQ(paletteText(),
              "/* caf\xC3\xA9 */\r\n\r\n.caf\xC3\xA9\r\n{content: \"\xC3\xA9\"}\r\n\r\np:before\r\n" + valueField());
    snapshot(window().widget(), "pasted rule");

    choose("Save");
    const std::string saved = readFile();
    EXPECT_EQ(saved, "/* Created using Vellicor from Tindermoor CSS1 { 2 2 512 620 } */\n\n/* caf\xE9 */\n\n.caf\xE9\n"
                     "{content: \"\xE9\"}\n\np:before\n{content: \"\xE9 \\2192  \"}");

    // Opened again, the escape stands where the arrow stood, the same on the page and in the palette.
    start(path);
    if (!palettes::findPalette("Text Palette"))
        choose("Show Text Palette");
    clickLine(3);
    clickTab("Value");
    EXPECT_EQ(valueField(), "{content: \"\xC3\xA9 \\2192  \"}");
    EXPECT_EQ(paletteText().substr(paletteText().rfind('{')), valueField());
    snapshot(palettes::findPalette("Text Palette")->widget(), "palette opened again");
}

// A comment can't escape a character: saving asks whether to save the whole sheet in UTF-8.
TEST_F(OwnEncodingTest, ACommentTheEncodingCannotHoldIsSavedInUtf8OnlyWhenTheUserSaysSo)
{
    const std::string file = "/* caf\xE9 */\r\n\r\np\r\n{color: red}";
    path = writeFile("latin.css", file);
    start(path);
    pasteAtEnd("/* " + arrow + " */");
    std::string question;
    answerQuestion(question, "No");
    choose("Save");
    EXPECT_EQ(question, "latin.css is written in windows-1252, which can't hold " + arrow +
                            " (U+2192), and a comment can't write it as an escape. Do you want to save the whole "
                            "style sheet in UTF-8 instead? The file then begins with a byte order mark, so that "
                            "browsers read it as UTF-8. Choose No to save nothing.");
    EXPECT_EQ(readFile(), file);
    EXPECT_TRUE(isEnabled("Save"));

    answerQuestion(question, "Yes");
    choose("Save");
    EXPECT_EQ(readFile(), "\xEF\xBB\xBF/* Created using Vellicor from Tindermoor CSS1 { 2 2 512 620 } */\r\n\r\n"
                          "/* caf\xC3\xA9 */\r\n\r\np\r\n{color: red}\r\n\r\n/* " +
                              arrow + " */");
    EXPECT_FALSE(isEnabled("Save"));
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

} // namespace
} // namespace vellicor::test
