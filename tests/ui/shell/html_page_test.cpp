#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/views/property_pages_fixture.h"

using namespace vellicor;

namespace {

const std::string question = "This is an HTML Document. Do you want to edit the style sheet in its HEAD?";

// The style sheet of an HTML page, opened from the real application as the user opens it: the
// question answered, a value changed, the page saved; then the page on disk, byte for byte.
class HtmlPageTest : public test::PropertyPages {
protected:
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Starts the application on the page, answering its question and any note after it; answers
    // what they said.
    std::vector<std::string> openPage(const std::string& page, int notes = 0)
    {
        std::vector<std::string> said(1 + notes);
        for (std::string& text : said)
            test::answerAlert(text);
        start(page);
        EXPECT_TRUE(test::frontStyleSheetWindow());
        return said;
    }
};

// The content of the page's STYLE element once the sheet is saved there, in the page's line ends
// `nl`: the header comment, then the rule.
std::string savedContent(const std::string& nl, const std::string& rule)
{
    return nl + "     /* Created using Vellicor from Tindermoor CSS2 { 2 2 512 620 } */" + nl + nl + rule + nl + "    ";
}

TEST_F(HtmlPageTest, APageOpensAsOneAndOnlyItsStyleChangesInItsOwnLineEnds)
{
    struct Case {
        const char* what;
        std::string page, saved;
    };
    const std::string lf = "\n", crlf = "\r\n";
    const Case cases[] = {
        {"an HTML5 page without <html>, LF",
         "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>Notes</title>\n<style>\np { color: red }\n</style>\n"
         "<p>Hello\n",
         "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>Notes</title>\n<style>" +
             savedContent(lf, "p\n{color: red}") + "</style>\n<p>Hello\n"},
        {"a page with <html> and <head>, LF",
         "<html>\n<head>\n<title>Notes</title>\n<style>\np { color: red }\n</style>\n</head>\n<body><p>Hello</body>\n"
         "</html>\n",
         "<html>\n<head>\n<title>Notes</title>\n<style>" + savedContent(lf, "p\n{color: red}") +
             "</style>\n</head>\n<body><p>Hello</body>\n</html>\n"},
        {"an HTML5 page without <html>, <head> or <style>, LF",
         "<!doctype html>\n<title>Notes</title>\n<link rel=icon href=i.png>\n<p>Hello\n",
         "<!doctype html>\n<title>Notes</title>\n<link rel=icon href=i.png>\n <STYLE TYPE=\"text/css\">" +
             savedContent(lf, "") + "</STYLE>\n\n<p>Hello\n"},
        {"an HTML5 page without <html>, CR LF",
         "<!DOCTYPE html>\r\n<title>Notes</title>\r\n<style>\r\np { color: red }\r\n</style>\r\n<p>Hello\r\n",
         "<!DOCTYPE html>\r\n<title>Notes</title>\r\n<style>" + savedContent(crlf, "p\r\n{color: red}") +
             "</style>\r\n<p>Hello\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = writeFile("page.html", c.page);
        EXPECT_EQ(openPage(path), std::vector<std::string>{question});
        auto* targets = qobject_cast<QComboBox*>(window().findWindowItem("Targetted Browsers").widget());
        targets->setCurrentIndex(1);
        emit targets->activated(1);
        ShellTest::choose("Save");
        EXPECT_EQ(read(path), c.saved);
        closeApplication();
    }
}

// A page commented out by a "<!--" never closed, STYLE element and all, is a page a browser shows
// empty: it opens as a page with nothing in its sheet, and saving puts a STYLE element of its own in
// front of the comment, every byte of the page after it as it was.
TEST_F(HtmlPageTest, APageCommentedOutAndNeverClosedOpensAsAPageAndKeepsItsBytes)
{
    const std::string page = "<!--\n<html><head><style>h1 {color: red}</style></head><body>Old</body></html>\n";
    const std::string path = writeFile("old.html", page);
    EXPECT_EQ(openPage(path), std::vector<std::string>{question});
    EXPECT_TRUE(item("The Selectors").getItemList().empty());
    auto* targets = qobject_cast<QComboBox*>(window().findWindowItem("Targetted Browsers").widget());
    targets->setCurrentIndex(1);
    emit targets->activated(1);
    ShellTest::choose("Save");
    EXPECT_EQ(read(path), "\n <STYLE TYPE=\"text/css\">" + savedContent("\n", "") + "</STYLE>\n" + page);
}

// A page in UTF-16, with its byte order mark or without one, is refused as what it is.
TEST_F(HtmlPageTest, APageInUtf16IsRefusedAsOne)
{
    const std::string page = "<!DOCTYPE html>\n<html><head><style>h1 {color: red}</style></head></html>\n";
    std::string wide;
    for (const char c : page)
        wide += std::string{c, '\0'};
    for (const std::string& bytes : {"\xFF\xFE" + wide, wide}) {
        SCOPED_TRACE(bytes.size());
        std::string said;
        answerAlert(said);
        start(writeFile("wide.html", bytes));
        EXPECT_EQ(said, "Vellicor can't open the selected style sheet because it is an HTML document in UTF-16, "
                        "which Vellicor does not edit (save it as UTF-8 and try again).");
        EXPECT_FALSE(test::frontStyleSheetWindow());
        closeApplication();
    }
}

// The page's own STYLE element is the one that changes, as a browser finds it; its start tag stays
// as written, and so does every byte around its content, whatever the page looks like.
const std::string notClosed = "The STYLE element of this HTML document has no end tag: as in a browser, its style "
                              "sheet runs to the end of the document, and saving writes the style sheet there.";

TEST_F(HtmlPageTest, AValueChangedIsSavedIntoTheStyleElementABrowserFindsAndNowhereElse)
{
    struct Case {
        const char* what;
        std::string before, style, after; // the page: what stands around the STYLE element's content
        int notes;
        std::string nl;
    };
    const Case cases[] = {
        {"a comment and a script holding STYLE tags before the real one",
         "<html><head>\n<!-- <style>h1 {margin: 1px}</style> -->\n<script>var s = \"<style>h1{}</style>\";</script>\n"
         "<style media=\"print\" nonce=\"r4nd\">",
         "\nh1 { color: red }\n", "</style>\n</head><body><textarea><style></textarea></body></html>\n", 0, "\n"},
        {"a page of lone carriage returns", "<html>\r<head>\r<title>T</title>\r<STYLE type=\"text/css\">",
         "\rh1 { color: red }\r", "</STYLE>\r</head>\r</html>\r", 0, "\r"},
        {"a STYLE element without its end tag", "<!DOCTYPE html>\r\n<title>T</title>\r\n<style>",
         "\r\nh1 { color: red }\r\n", "", 1, "\r\n"},
        {"a page beginning with \"<style <head>\"", "<style <head>", "h1 { color: red }", "", 1, "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = writeFile("page.html", c.before + c.style + c.after);
        std::vector<std::string> said = {question};
        if (c.notes)
            said.push_back(notClosed);
        EXPECT_EQ(openPage(path, c.notes), said);
        clickTab("Margin");
        type("Margin All Property", "7");
        ShellTest::choose("Save");
        const std::string rule = "h1" + c.nl + "{color: red;" + c.nl + "margin: 7px}";
        const std::string header = "/* Created using Vellicor from Tindermoor CSS1 { 2 2 512 620 } */";
        EXPECT_EQ(read(path), c.before + c.nl + "     " + header + c.nl + c.nl + rule + c.nl + "    " + c.after);

        // Opened again, the page holds the same one rule, and saves as it did.
        const std::string saved = read(path);
        closeApplication();
        EXPECT_EQ(openPage(path, c.notes), said);
        EXPECT_EQ(item("The Selectors").getItemList(), std::vector<std::string>{"h1"});
        clickTab("Margin");
        type("Margin All Property", "8");
        type("Margin All Property", "7");
        ShellTest::choose("Save");
        EXPECT_EQ(read(path), saved);
        closeApplication();
    }
}

// The note that a page's STYLE element has no end tag asks nothing: it shows the information icon
// and one button, "OK".
TEST_F(HtmlPageTest, TheNoteOfAStyleElementWithoutItsEndTagIsAnsweredWithOK)
{
    const std::string path = writeFile("page.html", "<!DOCTYPE html>\n<title>T</title>\n<style>\nh1 { color: red }\n");
    std::string asked;
    test::answerAlert(asked);
    std::string note, icon;
    std::vector<std::string> buttons;
    platform::modal_answers::expect(test::snapshotThen("note", [&](QWidget& shown) {
        platform::Window* alert = platform::windowOf(&shown);
        ASSERT_TRUE(alert);
        note = alert->findWindowItem("Verify Text").getValue();
        icon = alert->findWindowItem("Graphic Item").getGraphic();
        for (const char* name : {"Yes", "No", "Cancel"})
            if (const platform::Item button = alert->findWindowItem(name); button.isVisible())
                buttons.push_back(button.getTitle());
        alert->findWindowItem("Yes").click();
    }));
    start(path);
    EXPECT_EQ(asked, question);
    EXPECT_EQ(note, "The STYLE element of this HTML document has no end tag: as in a browser, its style sheet runs "
                    "to the end of the document, and saving writes the style sheet there.");
    EXPECT_EQ(icon, "Note");
    EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(item("The Selectors").getItemList(), std::vector<std::string>{"h1"});
}

// The page keeps every byte after a STYLE element without its end tag (a misspelt "</stlye>"):
// Embed In puts the style sheet into a new element after <head>, and says why.
TEST_F(HtmlPageTest, EmbedInLeavesAStyleElementWithoutItsEndTagAsItStandsAndSaysSo)
{
    open("p {color: red}");
    const std::string rest =
        "<title>T</title><style>h1 {color: blue}</stlye></head>\n<body><p>Hello</p></body></html>\n";
    const std::string page = writeFile("page.html", "<html><head>" + rest);
    std::string said;
    answerOpenDialog(page);
    answerAlert(said);
    ShellTest::choose("Embed in");
    EXPECT_EQ(said, "The STYLE element of this HTML document has no end tag: as in a browser, its style sheet runs "
                    "to the end of the document, so Vellicor put the style sheet in a new STYLE element in the head "
                    "of the document and kept the rest of the document as it was.");
    EXPECT_EQ(read(page), "<html><head>\n <STYLE TYPE=\"text/css\">\n     p\n{color: red}\n    </STYLE>\n" + rest);
}

// Save As puts a page's style sheet only into a page: neither onto a style sheet, whose comment
// names '<head>', nor into a new file. Its dialog offers HTML documents, and refuses a file that is
// no page as it is chosen, before it would ask whether to replace it.
TEST_F(HtmlPageTest, APagesStyleSheetIsSavedOnlyIntoAPage)
{
    const std::string page = writeFile("page.html", "<html><head><style>h1 {color: red}</style></head></html>\n");
    openPage(page);
    const std::string css = "/* paste into the <head> of every page */\np {color: blue}\n";
    const std::string site = writeFile("site.css", css);
    const std::string fresh = folder.filePath("new.html").toStdString();
    for (const std::string& chosen : {site, fresh}) {
        SCOPED_TRACE(chosen);
        QStringList offered;
        std::string replaceAsked;
        platform::modal_answers::expect([&](QWidget& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            offered = dialog.nameFilters();
            // The question whether to replace the file would come up as the dialog takes the name.
            QTimer::singleShot(0, &dialog, [&replaceAsked] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    replaceAsked = box->text().toStdString();
                    box->done(QMessageBox::No);
                }
            });
            typeIntoSaveDialog(dialog, chosen);
        });
        std::string said;
        answerAlert(said);
        ShellTest::choose("Save As");
        EXPECT_EQ(offered, (QStringList{"HTML Files (*.HTML *.html *.HTM *.htm)", "All Files (*)"}));
        EXPECT_EQ(replaceAsked, "");
        EXPECT_EQ(said, "Vellicor can't save the selected style sheet because a style sheet taken from an HTML "
                        "document is saved only into an HTML document, and this file is not one.");
        EXPECT_EQ(windowTitles(), std::vector<std::string>{"page.html"});
    }
    EXPECT_EQ(read(site), css);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fresh)));
}

// A page whose first STYLE element is an inline icon's SVG one: a value whose "<" a browser would
// read there as a tag, ending the SVG and showing the rules after it on the page, is not saved, and
// the page stays as it was; a "<" that begins no tag is saved.
TEST_F(HtmlPageTest, AValueThatWouldReadAsATagInAnSvgStyleElementIsNotSaved)
{
    const std::string page = writeFile(
        "page.html", "<html><body><svg><style>.a {fill: red}\n.b {fill: blue}</style></svg><p>x</p></body></html>\n");
    openPage(page);
    const std::string before = read(page);
    clickTab("Value");
    auto* field = qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
    for (const auto& [typed, taken] :
         {std::pair<QString, bool>{"{content: \"<b>x</b>\"}", false}, {"{content: \"a <3\"}", true}}) {
        SCOPED_TRACE(typed.toStdString());
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        clickLine(2);
        std::string said;
        if (!taken)
            answerAlert(said);
        ShellTest::choose("Save");
        if (taken) {
            EXPECT_NE(read(page).find(".a\n{content: \"a <3\"}\n\n.b\n{fill: blue}\n    </style></svg><p>x</p>"),
                      std::string::npos)
                << read(page);
        } else {
            EXPECT_EQ(said, "Vellicor can't save the selected style sheet because the style sheet contains a \"<\" "
                            "that begins a tag or comment, which the SVG STYLE element it goes into would read as "
                            "one, ending the style sheet early or dropping text from it.");
            EXPECT_EQ(read(page), before);
        }
        clickLine(1);
    }
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

// Embed In and Link To replace the page's own STYLE element's rules only when the user says so:
// No leaves the page as it was, byte for byte.
TEST_F(HtmlPageTest, EmbedInAndLinkToAskBeforeTheyReplaceThePagesOwnRules)
{
    open("p {color: red}");
    const std::string styled = "<html><head><style>\nh1 {color: blue}\n</style></head><body>x</body></html>\n";
    // An inline icon's STYLE element first: a link in its place would link nothing.
    const std::string icon = "<html><head></head><body><svg><style>.a {fill: red}</style></svg></body></html>\n";
    const std::string link = "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"site.css\">";
    const std::string linkQuestion = "The STYLE element of page.html holds rules of its own, which linking the page "
                                     "to this style sheet replaces. Do you want to replace them?";
    struct Case {
        const char* command;
        std::string page, question, replaced;
    };
    const Case cases[] = {
        {"Embed in", styled,
         "The STYLE element of page.html holds rules of its own, which embedding this style sheet in the page "
         "replaces. Do you want to replace them?",
         "<html><head><style>\n     p\n{color: red}\n    </style></head><body>x</body></html>\n"},
        {"Link to", styled, linkQuestion, "<html><head>\n" + link + "\n\n</head><body>x</body></html>\n"},
        {"Link to", icon, linkQuestion, "<html><head>\n" + link + "\n\n</head><body><svg></svg></body></html>\n"},
    };
    for (const Case& c : cases) {
        const std::string page = writeFile("page.html", c.page);
        for (const std::string button : {"No", "Yes"}) {
            SCOPED_TRACE(std::string(c.command) + ", " + button + ", " + c.page);
            std::string said;
            answerOpenDialog(page);
            answerQuestion(said, button);
            ShellTest::choose(c.command);
            EXPECT_EQ(said, c.question);
            EXPECT_EQ(read(page), button == "No" ? c.page : c.replaced);
            EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
        }
    }
}

} // namespace
