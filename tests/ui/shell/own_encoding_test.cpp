#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <algorithm>
#include <functional>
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
    // The Edit menu's command, chosen while the statement list has the keyboard.
    void chooseForList(std::string_view command)
    {
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        QWidget* list = item("The Selectors").widget();
        list->setFocus();
        ASSERT_TRUE(spinUntil([&] { return list->hasFocus(); }, 2000));
        choose(command);
    }
    // Types the text over the statement's on the Value page, then leaves the field for another line.
    static void typeOverStatement(int line, const QString& keys, int next)
    {
        clickLine(line);
        clickTab("Value");
        auto& field = *qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
        field.setFocus();
        field.selectAll();
        // Each character a key of its own, whatever its script.
        for (const QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        clickLine(next);
    }
    // The change that types the rule over the first statement's text.
    static std::function<void()> typed(const char* rule)
    {
        return [rule] { typeOverStatement(1, rule, 2); };
    }
    // Drags the line pressed to the line of the drop, as the mouse does.
    static void drag(int pressed, int dropped)
    {
        auto* list = static_cast<widgets::KelDragScrollList*>(item("The Selectors").widget());
        QWidget* viewport = list->viewport();
        const QPoint from = list->getItemRect(pressed).center();
        const QPoint to = list->getItemRect(dropped).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }
    static std::vector<std::string> lines() { return item("The Selectors").getItemList(); }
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

// gb18030's and GBK's four bytes that are no character, which browsers read as one U+FFFD: the
// window's fields, its list and the text palette show one, and the bytes are saved as they came,
// whether nothing was changed or the user typed in the selector and in the Value text beside them.
TEST_F(OwnEncodingTest, FourBytesOfNoCharacterShowAsTheOneReplacementCharacterBrowsersRead)
{
    const std::string fffd = "\xEF\xBF\xBD";
    for (const std::string label : {"gb18030", "GBK"}) {
        SCOPED_TRACE(label);
        const std::string rules =
            ".a\x84\x31\xA5\x30 {content: \"x\xE3\x32\x9A\x36y\xFE\x39\xFE\x39\"}\nh1 {color: blue}\n";
        path = writeFile("four.css", "@charset \"" + label + "\";\n" + rules);
        start(path);
        choose("Show Text Palette");
        clickLine(2);
        clickTab("Value");
        EXPECT_EQ(item("The Selectors").getItemList(), (std::vector<std::string>{"@charset", ".a" + fffd, "h1"}));
        EXPECT_EQ(item("Statement Name").getValue(), ".a" + fffd);
        EXPECT_EQ(valueField(), "{content: \"x" + fffd + "y" + fffd + "\"}");
        EXPECT_NE(paletteText().find(".a" + fffd + "\r\n{content: \"x" + fffd + "y" + fffd + "\"}"), std::string::npos)
            << paletteText();

        // Saved unchanged, and after changes around the bytes.
        sheet().makeDirty();
        choose("Save");
        const std::string saved = readFile();
        EXPECT_NE(saved.find(".a\x84\x31\xA5\x30\n{content: \"x\xE3\x32\x9A\x36y\xFE\x39\xFE\x39\"}"),
                  std::string::npos)
            << saved;
        auto& name = *qobject_cast<QPlainTextEdit*>(item("Statement Name").widget());
        name.setFocus();
        name.moveCursor(QTextCursor::End);
        QTest::keyClicks(&name, " p");
        auto& value = *qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
        value.setFocus();
        value.moveCursor(QTextCursor::End);
        value.moveCursor(QTextCursor::Left);
        QTest::keyClicks(&value, "; color: red");
        clickLine(3);
        choose("Save");
        EXPECT_EQ(readFile(), saved.substr(0, saved.find(".a")) +
                                  ".a\x84\x31\xA5\x30 p\n{content: \"x\xE3\x32\x9A\x36y\xFE\x39\xFE\x39\";\ncolor: red}"
                                  "\n\nh1\n{color: blue}");
        choose("Show Text Palette");
    }
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

const std::string header = "/* Created using Vellicor from Tindermoor CSS1 { 2 2 512 620 } */\n\n";
const std::string zhe = "\xD0\xB6"; // ж, 0xD6 in ISO-8859-5
const std::string ma = "\xE3\x83\x9E"; // マ, 0x83 0x7D in Shift_JIS: its second byte is a "}"
const std::string table = "\xE8\xA1\xA8"; // 表, 0x95 0x5C: its second byte is a backslash
const std::string japaneseRules = ".\xE3\x83\x9E p:before {content: \"\xE8\xA1\xA8\"}\n.x {color: red}\n";
const std::string japaneseSaved = "." + ma + " p:before\n{content: \"" + table + "\"}\n\n.x\n{color: red}";
const std::string willBeUtf8 = " no longer begins with the @charset rule that makes browsers read it as Shift_JIS, so "
                               "they would read it in the encoding of the page that links it. Do you want to save it "
                               "in UTF-8? The file then begins with a byte order mark, so that every browser reads "
                               "it as UTF-8. Choose No to save nothing.";

// Whatever the user does to a sheet's @charset rule, the saved file reads in browsers as the window
// shows it: in the encoding that the rule leading it names, or, where the rule that named the
// bytes' encoding is out, in UTF-8 with a byte order mark once the user agrees. Answered No, the
// question saves nothing, and the sheet stays changed.
TEST_F(OwnEncodingTest, AChangedCharsetRuleSavesAFileThatBrowsersReadAsTheWindowShowsIt)
{
    struct Case {
        const char* what;
        std::string file;
        std::function<void()> change;
        std::vector<std::string> shown;
        // The question that saving asks, first answered No, then Yes; or the alert that refuses it.
        std::string question, refusal;
        // The saved file as a browser reads it: the encoding and the text.
        std::string encoding, read;
    };
    const std::string shiftJis = test::inEncoding("@charset \"Shift_JIS\";\n" + japaneseRules, "CP932");
    const Case cases[] = {
        {"ISO-8859-5 named in a UTF-8 sheet",
         "@charset \"utf-8\";\n." + zhe + ":before {content: \"" + zhe + arrow + "\"}\n",
         typed("@charset \"iso-8859-5\";"),
         {"@charset", "." + zhe + ":before"},
         "",
         "",
         "iso-8859-5",
         "@charset \"iso-8859-5\";\n\n" + header + "." + zhe + ":before\n{content: \"" + zhe + "\\2192 \"}"},
        {"EUC-JP named in a Shift_JIS sheet",
         shiftJis,
         typed("@charset \"EUC-JP\";"),
         {"@charset", "." + ma + " p:before", ".x"},
         "",
         "",
         "euc-jp",
         "@charset \"EUC-JP\";\n\n" + header + japaneseSaved},
        {"Shift_JIS named in another spelling",
         shiftJis,
         typed("@charset \"shift_jis\";"),
         {"@charset", "." + ma + " p:before", ".x"},
         "",
         "",
         "shift_jis",
         "@charset \"shift_jis\";\n\n" + header + japaneseSaved},
        {"the rule removed",
         shiftJis,
         [this] {
             clickLine(1);
             choose("Remove Statement");
         },
         {"." + ma + " p:before", ".x"},
         "sheet.css" + willBeUtf8,
         "",
         "utf-8",
         header + japaneseSaved},
        {"the rule cut",
         shiftJis,
         [this] {
             clickLine(1);
             chooseForList("Cut");
         },
         {"." + ma + " p:before", ".x"},
         "sheet.css" + willBeUtf8,
         "",
         "utf-8",
         header + japaneseSaved},
        {"another statement dragged above the rule",
         shiftJis,
         [] { drag(2, 1); },
         {"." + ma + " p:before", "@charset", ".x"},
         "sheet.css" + willBeUtf8,
         "",
         "utf-8",
         header + "." + ma + " p:before\n{content: \"" + table + "\"}\n\n@charset \"Shift_JIS\";\n\n.x\n{color: red}"},
        {"an @charset pasted after the rule",
         shiftJis,
         [this] { pasteAtEnd("@charset \"EUC-JP\";"); },
         {"@charset", "." + ma + " p:before", ".x", "@charset"},
         "",
         "",
         "shift_jis",
         "@charset \"Shift_JIS\";\n\n" + header + japaneseSaved + "\n\n@charset \"EUC-JP\";"},
        {"an @charset pasted, then dragged above the rule",
         shiftJis,
         [this] {
             pasteAtEnd("@charset \"EUC-JP\";");
             drag(4, 1);
         },
         {"@charset", "@charset", "." + ma + " p:before", ".x"},
         "",
         "",
         "euc-jp",
         "@charset \"EUC-JP\";\n\n" + header + "@charset \"Shift_JIS\";\n\n" + japaneseSaved},
        // The rule names an encoding that lacks a comment's character: UTF-8 is offered, and the rule
        // names it.
        {"ISO-8859-5 named where a comment holds an arrow",
         "@charset \"utf-8\";\n/* " + arrow + " */\n." + zhe + " {}\n",
         typed("@charset \"iso-8859-5\";"),
         {"@charset", "/*Comment*/", "." + zhe},
         "The @charset rule of sheet.css names ISO-8859-5, which can't hold " + arrow +
             " (U+2192), and a comment can't write it as an escape. Do you want to save the whole style sheet in "
             "UTF-8 instead? The file then begins with a byte order mark, and its @charset rule names UTF-8, so "
             "that browsers read it as UTF-8. Choose No to save nothing.",
         "",
         "utf-8",
         "@charset \"UTF-8\";\n\n" + header + "/* " + arrow + " */\n\n." + zhe + "\n{}"},
        // A byte that is no UTF-8 in a sheet said to be UTF-8 is no character to write in another.
        {"ISO-8859-5 named where a byte is no UTF-8",
         "@charset \"utf-8\";\n/* caf\xE9 */\n",
         typed("@charset \"iso-8859-5\";"),
         {"@charset", "/*Comment*/"},
         "",
         "Vellicor can't save the selected style sheet because some of its bytes are no characters of UTF-8 "
         "that Vellicor could read, so it can't write them in ISO-8859-5 as the change to its @charset rule "
         "needs. Put the rule back as it was, then try again.",
         "utf-8",
         "@charset \"utf-8\";\n/* caf\xEF\xBF\xBD */\n"},
        // ≒ as NEC wrote it reads as browsers read it, and goes into EUC-JP as EUC-JP writes it.
        {"EUC-JP named where Shift_JIS wrote a character as NEC wrote it",
         "@charset \"Shift_JIS\";\n/* \x87\x90 */\n",
         typed("@charset \"EUC-JP\";"),
         {"@charset", "/*Comment*/"},
         "",
         "",
         "euc-jp",
         "@charset \"EUC-JP\";\n\n" + header + "/* \xE2\x89\x92 */"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        path = writeFile("sheet.css", c.file);
        start(path);
        c.change();
        EXPECT_EQ(lines(), c.shown);
        std::string said;
        if (!c.question.empty()) {
            answerQuestion(said, "No");
            choose("Save");
            EXPECT_EQ(said, c.question);
            EXPECT_EQ(readFile(), c.file) << "No saves nothing";
            EXPECT_TRUE(isEnabled("Save"));
            EXPECT_EQ(lines(), c.shown);
            answerQuestion(said, "Yes");
        } else if (!c.refusal.empty()) {
            answerAlert(said);
        }
        choose("Save");
        EXPECT_EQ(said, c.question.empty() ? c.refusal : c.question);
        const auto read = readAsBrowser(readFile(), "windows-1252");
        EXPECT_EQ(read.encoding, c.encoding);
        EXPECT_EQ(read.text, c.read);
        EXPECT_EQ(isEnabled("Save"), !c.refusal.empty());
        EXPECT_EQ(lines(), c.shown);
        // The sheet holds what its file holds: saved again, and opened again, it is the same.
        if (c.refusal.empty()) {
            const std::string saved = readFile();
            EXPECT_TRUE(window().perform("Save"));
            EXPECT_EQ(readFile(), saved);
        }
        start(path);
        EXPECT_EQ(lines(), c.shown);
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }
}

// Undo puts the rule back, and the next save writes the file in the encoding it names again, as
// before the change; Redo takes the change again, in the form of its first save.
TEST_F(OwnEncodingTest, UndoAndRedoOfACharsetChangeSaveTheEncodingTheRuleNamesThen)
{
    struct Case {
        const char* what;
        std::string file;
        std::function<void()> change;
        bool asks;
        std::string changed, original;
    };
    const std::string cyrillic = "@charset \"utf-8\";\n." + zhe + ":before {content: \"" + zhe + arrow + "\"}\n";
    const Case cases[] = {
        {"ISO-8859-5 typed over UTF-8", cyrillic, typed("@charset \"iso-8859-5\";"), false,
         "@charset \"iso-8859-5\";\n\n" + header + ".\xD6:before\n{content: \"\xD6\\2192 \"}",
         "@charset \"utf-8\";\n\n" + header + "." + zhe + ":before\n{content: \"" + zhe + arrow + "\"}"},
        {"the Shift_JIS rule removed", test::inEncoding("@charset \"Shift_JIS\";\n" + japaneseRules, "CP932"),
         [this] {
             clickLine(1);
             choose("Remove Statement");
         },
         true, "\xEF\xBB\xBF" + header + japaneseSaved,
         test::inEncoding("@charset \"Shift_JIS\";\n\n" + header + japaneseSaved, "CP932")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        path = writeFile("sheet.css", c.file);
        start(path);
        c.change();
        std::string question;
        const auto save = [&] {
            if (c.asks)
                answerQuestion(question, "Yes");
            choose("Save");
        };
        save();
        EXPECT_EQ(readFile(), c.changed);
        choose("Undo");
        choose("Save");
        EXPECT_EQ(readFile(), c.original);
        clickLine(1);
        clickTab("Value");
        EXPECT_EQ(valueField(), c.original.substr(c.original.find('@'), c.original.find(';') + 1));
        choose("Undo");
        save();
        EXPECT_EQ(readFile(), c.changed) << "redone";
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }
}

// After the rule that named the bytes' encoding is out, a save of ASCII asks nothing, as ASCII reads
// the same in the encoding of any page; the first other character asks, however it came, as it
// asks without that save between, and Yes writes the byte order mark.
TEST_F(OwnEncodingTest, ASheetWhoseCharsetRuleIsOutAsksAtItsFirstOtherCharacterAfterAnAsciiSave)
{
    const std::string e = "\xC3\xA9"; // é
    struct Case {
        const char* what;
        std::string rules;
        std::function<void()> change;
        std::vector<std::string> shown;
        std::string saved;
    };
    const Case cases[] = {
        {"typed",
         ".s1 {color: red}\n.s2 {content: \"x\"}\n",
         [] { typeOverStatement(2, QString::fromUtf8(".s2 {content: \"\xC3\xA9\"}"), 1); },
         {".s1", ".s2"},
         ".s1\n{color: red}\n\n.s2\n{content: \"" + e + "\"}"},
        {"pasted",
         ".s1 {color: red}\n",
         [this, &e] { pasteAtEnd(".s2 {content: \"" + e + "\"}"); },
         {".s1", ".s2"},
         ".s1\n{color: red}\n\n.s2\n{content: \"" + e + "\"}"},
        {"brought back by Undo",
         ".s1 {color: red}\n.s2 {content: \"" + e + "\"}\n",
         [this] { choose("Undo"); },
         {".s1", ".s2"},
         ".s1\n{color: red}\n\n.s2\n{content: \"" + e + "\"}"},
    };
    const std::string question = "sheet.css no longer begins with the @charset rule that makes browsers read it as "
                                 "gb18030, so they would read it in the encoding of the page that links it. Do you "
                                 "want to save it in UTF-8? The file then begins with a byte order mark, so that "
                                 "every browser reads it as UTF-8. Choose No to save nothing.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        path = writeFile("sheet.css", test::inEncoding("@charset \"gb18030\";\n" + c.rules, "GB18030"));
        start(path);
        clickLine(1);
        choose("Remove Statement");
        if (c.rules.find(e) != std::string::npos) {
            clickLine(2);
            choose("Remove Statement");
        }
        choose("Save");
        const std::string ascii = readFile();
        EXPECT_TRUE(std::all_of(ascii.begin(), ascii.end(), [](char c) { return c > 0; })) << ascii;
        EXPECT_EQ(ascii.find("@charset"), std::string::npos);
        c.change();
        EXPECT_EQ(lines(), c.shown);
        std::string said;
        answerQuestion(said, "Yes");
        choose("Save");
        EXPECT_EQ(said, question);
        EXPECT_EQ(readFile(), "\xEF\xBB\xBF" + header + c.saved);
        EXPECT_EQ(readAsBrowser(readFile(), "windows-1252").text, header + c.saved);
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }
}

// An @charset rule that browsers would pass over, or that names an encoding the program does not
// write, is refused when the field is left, and the sheet stays as it was.
TEST_F(OwnEncodingTest, ACharsetRuleBrowsersPassOverOrThatCannotBeWrittenIsRefused)
{
    const std::string passedOver = "Vellicor can't take this @charset rule because browsers would pass over it: they "
                                   "take a style sheet's encoding only from a rule written exactly @charset \"name\"; "
                                   "whose name they know, such as \"UTF-8\" or \"ISO-8859-5\".";
    const std::string notWritten = "Vellicor can't take this @charset rule because it can't write a style sheet in "
                                   "UTF-16, replacement or x-user-defined. Name another encoding, such as \"UTF-8\".";
    const std::pair<const char*, std::string> cases[] = {
        {"@charset \"klingon\";", passedOver},     {"@charset 'iso-8859-5';", passedOver},
        {"@charset \"iso-8859-5\" ;", passedOver}, {"@CHARSET \"iso-8859-5\";", passedOver},
        {"@charset \"UTF-16LE\";", notWritten},    {"@charset \"x-user-defined\";", notWritten},
    };
    for (const auto& [typed, refusal] : cases) {
        SCOPED_TRACE(typed);
        path = writeFile("sheet.css", "@charset \"utf-8\";\n." + zhe + " {color: red}\n");
        start(path);
        std::string alert;
        answerAlert(alert);
        typeOverStatement(1, typed, 2);
        EXPECT_EQ(alert, refusal);
        EXPECT_EQ(sheet().getStatementValue(1), "@charset \"utf-8\";");
        EXPECT_FALSE(isEnabled("Save"));
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }
}

// In a page the @charset rule says nothing to browsers, which read the sheet in the page's
// encoding: whatever it becomes, the page is saved in its own encoding, and nothing is asked.
TEST_F(OwnEncodingTest, APagesCharsetRuleChangesNothingButItsText)
{
    const std::string page =
        "<!DOCTYPE html>\n<html>\n<meta charset=\"utf-8\">\n<style>\n@charset \"utf-8\";\np:before "
        "{content: \"" +
        zhe + "\"}\n</style>\n<p>" + zhe + "\n";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"@charset \"iso-8859-5\";", typed("@charset \"iso-8859-5\";")},
        {"@charset \"klingon\";", typed("@charset \"klingon\";")},
        {"",
         [this] {
             clickLine(1);
             choose("Remove Statement");
         }},
    };
    for (const auto& [rule, change] : cases) {
        SCOPED_TRACE(rule);
        path = writeFile("page.html", page);
        std::string question;
        answerAlert(question);
        start(path);
        change();
        choose("Save");
        const std::string saved = readFile();
        EXPECT_EQ(readAsBrowser(saved, "windows-1252").encoding, "utf-8");
        EXPECT_EQ(saved.substr(0, saved.find("<style>")), page.substr(0, page.find("<style>")));
        EXPECT_NE(saved.find("p:before\n{content: \"" + zhe + "\"}"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("@charset"), std::string(rule).empty() ? std::string::npos : saved.find(rule)) << saved;
        EXPECT_FALSE(isEnabled("Save"));
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }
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
