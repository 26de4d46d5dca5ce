#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <string>

#include "document/css_clipboard.h"
#include "platform/modal_answers.h"
#include "support/core/browser_reading.h"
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

// Saved in UTF-8, the sheet's @charset rule names UTF-8 and a byte that its encoding gave no
// character is U+FFFD, in the file and in the window, so that the file reads the same without its
// byte order mark.
TEST_F(OwnEncodingTest, ASheetSavedInUtf8SaysUtf8WithOrWithoutItsByteOrderMark)
{
    path = writeFile("maltese.css", "@charset \"iso-8859-3\";\np:before {content: \"\xA5\xB1\"}\n");
    start(path);
    pasteAtEnd("/* " + arrow + " */");
    std::string question;
    answerQuestion(question, "Yes");
    choose("Save");
    const std::string inUtf8 =
        "@charset \"UTF-8\";\n\n/* Created using Vellicor from Tindermoor CSS1 { 2 2 512 620 } */"
        "\n\np:before\n{content: \"\xEF\xBF\xBD\xC4\xA7\"}\n\n/* " +
        arrow + " */";
    EXPECT_EQ(readFile(), "\xEF\xBB\xBF" + inUtf8);
    EXPECT_EQ(readAsBrowser(inUtf8).text, inUtf8);
    clickLine(1);
    clickTab("Value");
    EXPECT_EQ(valueField(), "@charset \"UTF-8\";");
    clickLine(2);
    EXPECT_EQ(valueField(), "{content: \"\xEF\xBF\xBD\xC4\xA7\"}");
    EXPECT_FALSE(isEnabled("Save"));
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

// A style sheet is shown and saved in the encoding it names: one of one byte a character letter for
// letter, one whose characters the program does not read byte for byte, with a comment it cannot
// hold refused by its name; one declared UTF-8 shows a byte that is no UTF-8 as a browser does, and keeps it.
TEST_F(OwnEncodingTest, ASheetIsShownAndSavedInTheEncodingItNames)
{
    const std::string header = "/* Created using Vellicor from Tindermoor CSS1 { 2 2 512 620 } */\n\n";
    path = writeFile("polish.css", "@charset \"iso-8859-2\";\np:before {content: \"Za\xBF\xF3\xB3\xE6\"}\n");
    start(path);
    clickLine(2);
    clickTab("Value");
    EXPECT_EQ(valueField(), "{content: \"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\"}");
    pasteAtEnd("q:before {content: \"\xC5\x82 " + arrow + "\"}");
    choose("Save");
    EXPECT_EQ(readFile(), "@charset \"iso-8859-2\";\n\n" + header +
                              "p:before\n{content: \"Za\xBF\xF3\xB3\xE6\"}\n\nq:before\n{content: \"\xB3 \\2192 \"}");

    // Bytes of x-user-defined, whose characters the program does not read: kept as they came, with
    // nothing to convert them from.
    const std::string unread = "@charset \"x-user-defined\";\n/* \x87\x90 */\n";
    path = writeFile("unread.css", unread);
    start(path);
    pasteAtEnd("/* \xC3\xA9 */");
    std::string message;
    answerAlert(message);
    choose("Save");
    EXPECT_EQ(message, "Vellicor can't save the selected style sheet because a comment of the style sheet holds "
                       "\xC3\xA9 (U+00E9), which its encoding, x-user-defined, can't hold and a comment can't "
                       "escape; Vellicor could not read some of its bytes as characters of x-user-defined, so it "
                       "can't save the style sheet in UTF-8 instead. Take it out of the comment, then try again.");
    EXPECT_EQ(readFile(), unread);
    EXPECT_TRUE(isEnabled("Save"));

    path = writeFile("stray.css", "@charset \"utf-8\";\np:before {content: \"caf\xE9 \xC3\xA9\"}\n");
    start(path);
    clickLine(2);
    clickTab("Value");
    EXPECT_EQ(valueField(), "{content: \"caf\xEF\xBF\xBD \xC3\xA9\"}");
    pasteAtEnd("q:before {content: \"\xC5\xA1\"}");
    choose("Save");
    EXPECT_EQ(readFile(), "@charset \"utf-8\";\n\n" + header +
                              "p:before\n{content: \"caf\xE9 \xC3\xA9\"}\n\nq:before\n{content: \"\xC5\xA1\"}");
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

// A sheet of Shift_JIS whose string holds 表, whose second byte is a backslash's: the window lists
// the rules a browser reads, shows the characters, and a changed margin lands inside its rule.
TEST_F(OwnEncodingTest, ASheetOfShiftJisListsTheRulesABrowserReads)
{
    const std::string table = "\xE8\xA1\xA8"; // 表, 0x95 0x5C
    path = writeFile("japanese.css", "@charset \"Shift_JIS\";\np:before {content: \"\x95\\\"}\n"
                                     ".\x95\\ {color: red}\nh1 {color: blue}\n");
    start(path);
    EXPECT_EQ(item("The Selectors").getItemList(),
              (std::vector<std::string>{"@charset", "p:before", "." + table, "h1"}));
    clickLine(2);
    clickTab("Value");
    EXPECT_EQ(valueField(), "{content: \"" + table + "\"}");
    snapshot(window().widget(), "shift_jis sheet");

    clickTab("Margin");
    type("Margin Top Property", "3");
    choose("Save");
    const auto shown = readAsBrowser(readFile());
    EXPECT_EQ(shown.encoding, "shift_jis");
    EXPECT_EQ(shown.text,
              "@charset \"Shift_JIS\";\n\n/* Created using Vellicor from Tindermoor CSS1 { 2 2 512 620 } */\n\n"
              "p:before\n{content: \"" +
                  table + "\";\nmargin-top: 3px}\n\n." + table + "\n{color: red}\n\nh1\n{color: blue}");
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

// Sheets whose bytes the C library's converters read otherwise than browsers: Big5's Hong Kong pair
// of 纇, whose second byte is a "{"; ISO-2022-JP with an escape sequence between the "/" and "*" of
// a comment; EUC-JP's A1C1, which browsers read as ～. The window lists the rules a browser reads and
// shows its characters, a margin changed on a page lands inside its rule, and the rest of the file
// comes back as it was.
TEST_F(OwnEncodingTest, ASheetListsTheRulesABrowserReadsWhereTheConverterReadsOtherwise)
{
    struct Case {
        std::string file;
        std::vector<std::string> rules;
        std::string value, saved;
    };
    const std::string header = "/* Created using Vellicor from Tindermoor CSS1 { 2 2 512 620 } */\n\n";
    const Case cases[] = {
        {"@charset \"Big5\";\n.\x9B{ {color: red}\nh1 {color: blue}\n",
         {"@charset", ".\xE7\xBA\x87", "h1"},
         "{color: red}",
         "@charset \"Big5\";\n\n" + header + ".\x9B{\n{color: red;\nmargin-top: 3px}\n\nh1\n{color: blue}"},
        {"@charset \"ISO-2022-JP\";\n/\x1B(B* \x1B$BF|K\\\x1B(B */\n.s2 {color: red}\nh1 {color: blue}\n",
         {"@charset", "/*Comment*/", ".s2", "h1"},
         "/* \xE6\x97\xA5\xE6\x9C\xAC */",
         "@charset \"ISO-2022-JP\";\n\n" + header +
             "/* \x1B$BF|K\\\x1B(B */\n\n.s2\n{color: red;\nmargin-top: 3px}\n\nh1\n"
             "{color: blue}"},
        {"@charset \"EUC-JP\";\np:before {content: \"\xA1\xC1\"}\nh1 {color: blue}\n",
         {"@charset", "p:before", "h1"},
         "{content: \"\xEF\xBD\x9E\"}",
         "@charset \"EUC-JP\";\n\n" + header +
             "p:before\n{content: \"\xA1\xC1\";\nmargin-top: 3px}\n\nh1\n{color: blue}"},
    };
    for (const Case& c : cases) {
        path = writeFile("sheet.css", c.file);
        start(path);
        EXPECT_EQ(item("The Selectors").getItemList(), c.rules);
        clickLine(2);
        clickTab("Value");
        EXPECT_EQ(valueField(), c.value);

        const int rule = static_cast<int>(c.rules.size()) - 1;
        clickLine(rule);
        clickTab("Margin");
        type("Margin Top Property", "3");
        choose("Save");
        EXPECT_EQ(readFile(), c.saved);
    }
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

} // namespace
} // namespace vellicor::test
