#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/css_clipboard.h"
#include "document/css_file.h"
#include "document/css_style_sheet.h"
#include "document/file_form.h"
#include "document/html_routines.h"
#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/file_dialogs.h"
#include "foundation/kel_error_handler.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_at_page_rule.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/selector_check.h"
#include "model/statements/statement_parser.h"
#include "model/values/css_property.h"
#include "support/core/browser_reading.h"
#include "support/core/fake_style_sheet_window.h"
#include "support/core/limited_memory.h"
#include "support/core/scripted_alerts.h"
#include "support/core/scripted_dialogs.h"
#include "support/core/selector_alerts.h"
#include "support/core/temporary_folder.h"
#include "support/core/unreplaceable_files.h"

using namespace vellicor::document;
namespace foundation = vellicor::foundation;
namespace statements = vellicor::statements;
namespace fs = std::filesystem;
namespace test = vellicor::test;
namespace values = vellicor::values;

namespace {

using test::FakeStyleSheetWindow;

const std::string header = "/* Created using Vellicor from Tindermoor ";

class StyleSheetDocument : public ::testing::Test {
protected:
    void SetUp() override { foundation::clearErrorHandler(); }

    std::string path(const std::string& name) const { return folder.file(name); }
    std::string write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The document opened from a file holding `text`.
    std::unique_ptr<CssStyleSheet> opened(const std::string& name, const std::string& text)
    {
        auto sheet = std::make_unique<CssStyleSheet>();
        sheet->setFile(write(name, text));
        EXPECT_TRUE(sheet->open()) << (alerts.shown.empty() ? "" : alerts.shown.back());
        return sheet;
    }
    void useWindows() { windows.install(); }
    std::string message(std::string_view key, const std::string& reason) const
    {
        return "1: " + foundation::substitute(foundation::getMessage(key), {reason});
    }
    static std::string reason(std::string_view key) { return foundation::getMessage(key); }

    static std::vector<std::string> printed(const CssStyleSheet12& sheet)
    {
        std::vector<std::string> texts;
        for (const auto& statement : sheet.getMainStatements())
            texts.push_back(statement->getValue());
        return texts;
    }
    static std::vector<std::string> names(const CssStyleSheet12& sheet)
    {
        std::vector<std::string> names;
        for (const auto& statement : sheet.getMainStatements())
            names.push_back(statement->getName());
        return names;
    }
    // Adds the declaration to the sheet's last statement, a rule, as a page adds it.
    static void addToLastRule(CssStyleSheet12& sheet, const std::string& declaration)
    {
        auto& last = dynamic_cast<statements::CssRuleSet&>(*sheet.getMainStatements().back());
        last.propertyHasChanged(std::shared_ptr<values::CssProperty>(values::CssProperty::parse(declaration)));
        sheet.makeDirty();
    }

    test::TemporaryFolder folder;
    test::ScriptedAlerts alerts;
    test::ScriptedDialogs dialogs;
    test::FakeStyleSheetWindows windows;
};

TEST_F(StyleSheetDocument, ANewStyleSheetOpensItsWindowAndSavesWhereTheUserSays)
{
    useWindows();
    CssStyleSheet sheet;
    sheet.newStyleSheet();
    ASSERT_EQ(windows.made.size(), 1u);
    const FakeStyleSheetWindow& window = *windows.made[0];
    EXPECT_EQ(window.opened, 1);
    EXPECT_EQ(window.styleSheet, &sheet);
    EXPECT_EQ(window.place, (Rectangle{2, 2, 512, 620}));
    EXPECT_EQ(window.title, "untitled");
    EXPECT_TRUE(window.targets.empty());

    sheet.setMainStatements(CssStyleSheet::extractStatements("P {color: red}"));
    sheet.makeDirty();
    dialogs.chosen.push_back(path("site.css"));
    ASSERT_TRUE(sheet.save());
    EXPECT_EQ(dialogs.proposed, "untitled");
    EXPECT_EQ(dialogs.offered.front(), (foundation::FileFilter{"Style Sheets", "*.CSS"}));
    // A new style sheet takes this platform's line ends.
    EXPECT_EQ(read(path("site.css")), header + " { 2 2 512 620 } */\n\nP\n{color: red}");
    EXPECT_EQ(window.title, "site.css");
    EXPECT_FALSE(sheet.isDirty());
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(StyleSheetDocument, WithoutAWindowTheHeaderHoldsTheFixedRectangle)
{
    CssStyleSheet sheet;
    sheet.setFile(path("empty.css"));
    ASSERT_TRUE(sheet.save());
    EXPECT_EQ(read(path("empty.css")), header + " {0 0 451 409 } */\n\n");
}

TEST_F(StyleSheetDocument, OpeningReadsTheHeaderAndFillsTheWindow)
{
    useWindows();
    // The window's numbers are kept as the file says, far off screen or not: the window fits them
    // to the screen when it shows itself.
    const auto sheet = opened("page.css", header +
                                              "NS4.0\r\n\r\nIE4.0 { -4000 90000 300 700 } */\r\n\r\n"
                                              "P\r\n{color: red}\r\n\r\n"
                                              "@media print {\r\nH1 {color: blue}\r\nH2 {color: green}\r\n}\r\n\r\n"
                                              "/* note */");
    const FakeStyleSheetWindow& window = *windows.made.at(0);
    EXPECT_EQ(window.targets, (std::vector<std::string>{"NS4.0", "IE4.0"}));
    EXPECT_EQ(window.place, (Rectangle{-4000, 90000, 300, 700}));
    EXPECT_EQ(window.title, "page.css");
    EXPECT_EQ(window.lines, (std::vector<std::string>{"P", "@media print", "     H1", "     H2", "/*Comment*/"}));
    EXPECT_EQ(sheet->getMainStatements().size(), 3u);
    EXPECT_FALSE(sheet->isDirty());
    EXPECT_FALSE(sheet->isEmbedded());

    // Opening again only brings the window to the front: the file is not read again.
    write("page.css", "Q {color: red}");
    ASSERT_TRUE(sheet->open());
    EXPECT_EQ(window.broughtToFront, 1);
    EXPECT_EQ(sheet->getMainStatements().size(), 3u);
    EXPECT_EQ(windows.made.size(), 1u);
}

TEST_F(StyleSheetDocument, HeadersOldAndNewGiveTargetsAndPlace)
{
    struct Case {
        std::string text;
        std::vector<std::string> targets;
        Rectangle location;
        std::size_t statements;
    };
    const Case cases[] = {
        {"/*Created using Vellicor from Tindermoor CSS1 {0 0 451 409 }*/\r\nP {a: b}", {"CSS1"}, {0, 0, 451, 409}, 1},
        {header + " { 10 20 300 400 } */\r\n\r\n", {}, {10, 20, 300, 400}, 0},
        // No header: the comment is a statement and the defaults stay.
        {"/* Created by hand */ P {a: b}", {}, defaultWindowLocation, 2},
        // A header whose rectangle is no rectangle keeps the default place.
        {header + "CSS2 { 1 2 three 4 } */ P {a: b}", {"CSS2"}, defaultWindowLocation, 1},
    };
    for (const auto& c : cases) {
        const auto sheet = opened("header.css", c.text);
        EXPECT_EQ(sheet->getTargettedBrowsers(), c.targets) << c.text;
        EXPECT_EQ(sheet->getWindowLocation(), c.location) << c.text;
        EXPECT_EQ(sheet->getMainStatements().size(), c.statements) << c.text;
    }
}

TEST_F(StyleSheetDocument, SavingAndReopeningKeepsStatementsTargetsAndPlace)
{
    useWindows();
    const std::string css = "@charset \"UTF-8\";\n/*! keep */\n.a::after { content: \"a  b; }\" }\n"
                            "@media (min-width: 40em) { .b { color: red } }\n"
                            "@keyframes k { from { opacity: 0 } to { opacity: 1 } }\n";
    const auto sheet = opened("round.css", "\xEF\xBB\xBF" + css);
    windows.made[0]->targets = {"CSS2"};
    windows.made[0]->place = {5, 6, 700, 800};
    ASSERT_TRUE(sheet->save());
    const std::string saved = read(path("round.css"));
    // The byte order mark and the @charset rule stay first, before the header; the file keeps its
    // line ends.
    EXPECT_TRUE(saved.starts_with("\xEF\xBB\xBF@charset \"UTF-8\";\n\n" + header + "CSS2 { 5 6 700 800 } */")) << saved;

    const auto again = opened("again.css", saved);
    EXPECT_EQ(printed(*again), printed(*sheet));
    EXPECT_EQ(windows.made[1]->targets, (std::vector<std::string>{"CSS2"}));
    EXPECT_EQ(windows.made[1]->place, (Rectangle{5, 6, 700, 800}));
    // Saving what was read back writes the same file: no second header stacks up.
    ASSERT_TRUE(again->save());
    EXPECT_EQ(read(path("again.css")), saved);
}

const std::string page = "<!DOCTYPE html>\n<HTML lang=\"en\">\n<head>\n<title>T</title>\n"
                         "<style type=\"text/css\">\n  P { color: red }\n  .a::after { content: \"</b>\" }\n</STYLE>\n"
                         "</head>\n<body><p>x</p></body>\n</HTML>\n";

// ASCII text in UTF-16 of that byte order.
std::string utf16(std::string_view ascii, bool bigEndian)
{
    std::string bytes;
    for (const char c : ascii)
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

TEST_F(StyleSheetDocument, AFileThatCannotBeOpenedSaysWhyAndOpensNoWindow)
{
    useWindows();
    fs::create_directory(path("folder.css"));
    // A sparse file: as large as it says, without taking the disk.
    {
        std::ofstream(path("huge.css"));
    }
    fs::resize_file(path("huge.css"), largestTextFile() + 1);
    ASSERT_EQ(::mkfifo(path("pipe.css").c_str(), 0644), 0);
    struct Case {
        std::string file;
        std::string reason;
    };
    std::vector<Case> cases{
        {path("missing.css"), reason("File Not Found")},
        {path("folder.css"), foundation::getMessage(EISDIR)},
        {write("picture.css", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)), reason("File Is Binary")},
        {write("wide.css", std::string("\xFF\xFEP\0 \0{\0}\0", 10)), reason("File Is UTF-16")},
        {write("wide-no-mark.css", utf16("P {}", false)), reason("File Is Binary")},
        // A page in UTF-16, with its byte order mark or without one, in either byte order.
        {write("wide.html", "\xFF\xFE" + utf16(page, false)), reason("File Is UTF-16 Page")},
        {write("wide-big-end.html", "\xFE\xFF" + utf16(page, true)), reason("File Is UTF-16 Page")},
        {write("wide-no-mark.html", utf16(page, false)), reason("File Is UTF-16 Page")},
        {write("wide-big-end-no-mark.html", utf16(page, true)), reason("File Is UTF-16 Page")},
        {write("wider.css", std::string("\xFF\xFE\0\0P\0\0\0", 8)), reason("File Is UTF-32")},
        {write("wider-big-end.css", std::string("\0\0\xFE\xFF\0\0\0P", 8)), reason("File Is UTF-32")},
        {path("huge.css"), reason("File Too Large")},
        // A pipe would keep the program waiting for a writer.
        {path("pipe.css"), reason("File Is Not Regular")},
    };
    if (::geteuid() != 0) { // the superuser reads whatever the permissions say
        write("secret.css", "P {a: b}");
        fs::permissions(path("secret.css"), fs::perms::none);
        cases.push_back({path("secret.css"), foundation::getMessage(EACCES)});
    }
    for (const auto& c : cases) {
        alerts.shown.clear();
        CssStyleSheet sheet;
        sheet.setFile(c.file);
        EXPECT_FALSE(sheet.open()) << c.file;
        EXPECT_EQ(alerts.shown, (std::vector<std::string>{message("Can't Open Style Sheet", c.reason)})) << c.file;
        EXPECT_EQ(sheet.getWindow(), nullptr);
    }
    EXPECT_TRUE(windows.made.empty());
}

TEST_F(StyleSheetDocument, WithoutAFileOpeningAsksForOneAndACancelSaysNothing)
{
    CssStyleSheet sheet;
    EXPECT_FALSE(sheet.open());
    EXPECT_EQ(dialogs.offered,
              (std::vector<foundation::FileFilter>{{"HTML  Files", "*.HTML;*.HTM"}, {"All Files", "*.*"}}));
    EXPECT_TRUE(alerts.shown.empty());

    dialogs.chosen.push_back(write("chosen.css", "P {a: b}"));
    ASSERT_TRUE(sheet.open());
    EXPECT_EQ(sheet.getMainStatements().size(), 1u);
    EXPECT_EQ(sheet.getName(), "chosen.css");
}

TEST_F(StyleSheetDocument, TheStyleSheetOfAnHtmlDocumentIsOpenedAndSavedBackIntoIt)
{
    const auto sheet = opened("page.html", page);
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{"2: " + reason("Open HTML Document?")}));
    EXPECT_TRUE(sheet->isEmbedded());
    ASSERT_EQ(sheet->getMainStatements().size(), 2u);

    sheet->makeDirty();
    ASSERT_TRUE(sheet->save());
    EXPECT_FALSE(sheet->isDirty());
    const std::string saved = read(path("page.html"));
    const auto contentStart = page.find("<style type=\"text/css\">") + 23;
    const auto contentEnd = page.find("</STYLE>");
    // Everything but the STYLE element's content is as it was; the content is the header and the
    // sheet.
    EXPECT_TRUE(saved.starts_with(page.substr(0, contentStart) + "\n     " + header)) << saved;
    EXPECT_TRUE(saved.ends_with("}\n    " + page.substr(contentEnd))) << saved;

    // Read back, the header is recognised again and the statements are the same.
    const auto again = opened("page.html", saved);
    EXPECT_EQ(printed(*again), printed(*sheet));
    again->makeDirty();
    ASSERT_TRUE(again->save());
    EXPECT_EQ(read(path("page.html")), saved);
}

// A STYLE element without its end tag holds the rest of the page, as in a browser: the user is told
// so, and saving writes the style sheet there, with no second element beside it.
TEST_F(StyleSheetDocument, AStyleElementWithoutItsEndTagIsToldOfAndSavedWhereItStands)
{
    const std::string open = "<html><head><title>T</title><style media=\"screen\">\nP { color: red }\n</head>\n";
    const auto sheet = opened("open.html", open);
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{"2: " + reason("Open HTML Document?"),
                                                      std::to_string(foundation::noteAlert) + ": " +
                                                          reason("Style Element Not Closed")}));
    ASSERT_EQ(printed(*sheet).size(), 2u);
    EXPECT_EQ(printed(*sheet).front(), "P\r\n{color: red}");

    sheet->makeDirty();
    ASSERT_TRUE(sheet->save());
    const std::string saved = read(path("open.html"));
    EXPECT_TRUE(saved.starts_with("<html><head><title>T</title><style media=\"screen\">\n     " + header)) << saved;
    EXPECT_EQ(saved.find("<style", 1), saved.rfind("<style")) << saved;
    // Opened and saved again, the page stays as it is.
    alerts.shown.clear();
    const auto again = opened("open.html", saved);
    EXPECT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(printed(*again), printed(*sheet));
    again->makeDirty();
    ASSERT_TRUE(again->save());
    EXPECT_EQ(read(path("open.html")), saved);
    // A revert asks nothing, and tells nothing again.
    alerts.shown.clear();
    ASSERT_TRUE(again->revert());
    EXPECT_TRUE(alerts.shown.empty());
}

// Pages of every shape opened and saved as the user opens and saves them: the sheet is what the
// page's own STYLE element holds and nothing else of the page, only that content changes, and the
// page reads back to the same statements and saves to the same bytes.
TEST_F(StyleSheetDocument, APageOfAnyShapeKeepsAllButItsSheet)
{
    struct Case {
        std::string before, style, after; // the page: its STYLE element's content and what surrounds it
        std::vector<std::string> statements;
    };
    const std::vector<std::string> red = {"p\r\n{color: red}"};
    const Case cases[] = {
        // An element without its end tag holds the rest of the page, and nothing before it.
        {"<!-- TODO: fix the { in the old menu -->\n<style>", "p {color: red}", "", red},
        {"<html {/*><style>", "p {}", "", {"p\r\n{}"}},
        {"<p title='don\"t'>it's <style>", "p {font-family: \"A  B\"}", "", {"p\r\n{font-family: \"A  B\"}"}},
        // What a page may begin with.
        {"<?php if ($count > 1) { ?>\n<p>Many</p>\n<?php } ?>\n<style>", "p {color: red}", "</style>\n", red},
        {"</div>\n<style>", "p {color: red}", "</style>\n<p>x", red},
        {"<!-->\n<title>T</title>\n<style>", "p {color: red}", "</style>", red},
        // A STYLE element in a template's contents applies to nothing.
        {"<html><template><style>:host {a: b}</style></template><head><style>", "p {color: red}", "</style></head>",
         red},
        // "</styles>" ends no STYLE element.
        {"<style>", "a::after {content: \"</styles>\"}", "</style>", {"a::after\r\n{content: \"</styles>\"}"}},
        // A page may begin with its SVG or MathML, or with an XML declaration whose value holds ">".
        {"<svg width=\"0\" height=\"0\"><symbol id=\"x\"><title>Close</title></symbol></svg>\n<style>",
         "p {color: red}", "</style>\n<p>x", red},
        {"<math><mi>x</mi></math>\n<style>", "p {color: red}", "</style>", red},
        {"<?xml version=\"1.0\" note=\"a>b\"?>\n<html><head><style>", "p {color: red}", "</style></head></html>", red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const auto sheet = opened("page.html", c.before + c.style + c.after);
        EXPECT_EQ(alerts.shown.front(), "2: " + reason("Open HTML Document?"));
        EXPECT_EQ(printed(*sheet), c.statements);
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        std::string content = "\n     " + header + " {0 0 451 409 } */\n";
        for (const std::string& statement : c.statements)
            content += "\n" + withLineEnds(statement, "\n") + "\n";
        const std::string saved = read(path("page.html"));
        EXPECT_EQ(saved, c.before + content + "    " + c.after);

        const auto again = opened("page.html", saved);
        EXPECT_EQ(printed(*again), c.statements);
        again->makeDirty();
        ASSERT_TRUE(again->save());
        EXPECT_EQ(read(path("page.html")), saved);
        alerts.shown.clear();
    }
}

// A page that begins with a "<!--" never closed is a page a browser shows empty, with no STYLE
// element: it opens as a page with an empty sheet, which saving puts in a STYLE element of its own
// before the comment, leaving every byte of the page after it as it was.
TEST_F(StyleSheetDocument, APageCommentedOutAndNeverClosedOpensAsAPageAndKeepsItsBytes)
{
    const std::string commented = "<!--\n<html><head><style>p {color: red}</style></head><body>x</body></html>\n";
    const std::string declaration = "<?xml version=\"1.0\"?>";
    for (const std::string& before : {std::string(), declaration}) {
        SCOPED_TRACE(before);
        alerts.shown.clear();
        const auto sheet = opened("old.html", before + commented);
        EXPECT_EQ(alerts.shown, (std::vector<std::string>{"2: " + reason("Open HTML Document?")}));
        EXPECT_TRUE(sheet->isEmbedded());
        EXPECT_TRUE(printed(*sheet).empty());
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("old.html"));
        const auto style = findStyleElement(saved);
        ASSERT_TRUE(style);
        EXPECT_EQ(saved.substr(0, style->start), before + "\n ");
        EXPECT_EQ(saved.substr(style->end), "\n" + commented);
        EXPECT_TRUE(style->content(saved).starts_with("\n     " + header)) << saved;

        const auto again = opened("old.html", saved);
        EXPECT_TRUE(printed(*again).empty());
        again->makeDirty();
        ASSERT_TRUE(again->save());
        EXPECT_EQ(read(path("old.html")), saved);
    }
}

// A style sheet pasted into a page may begin with its @charset rule, which stays first in the
// STYLE element and the header after it: every save reads the header back as the header, and a
// save with no change writes the page it read.
TEST_F(StyleSheetDocument, APagesSheetThatBeginsWithItsCharsetRuleKeepsOneHeader)
{
    std::string saved = "<html><head><style>\n@charset \"utf-8\";\np {color: red}\n</style></head></html>";
    for (int save = 0; save < 3; ++save) {
        SCOPED_TRACE(save);
        const auto sheet = opened("page.html", saved);
        EXPECT_EQ(printed(*sheet), (std::vector<std::string>{"@charset \"utf-8\";", "p\r\n{color: red}"}));
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        const std::string page = read(path("page.html"));
        if (save > 0) {
            EXPECT_EQ(page, saved);
        }
        saved = page;
    }
    EXPECT_EQ(saved, "<html><head><style>\n     @charset \"utf-8\";\n\n" + header +
                         " {0 0 451 409 } */\n\np\n{color: red}\n    </style></head></html>");
}

// A STYLE element without its end tag (a misspelt "</stlye>") holds the rest of the page, as in a
// browser, and only the style sheet read from it goes there: another one, embedded, saved or linked
// into the page, goes into the head beside it, and the page keeps every byte.
TEST_F(StyleSheetDocument, ASheetFromElsewhereLeavesAStyleElementWithoutItsEndTagAsItStands)
{
    const std::string rest = "<title>T</title><style>p {color: red}</stlye></head>\n<body><p>Hello</p></body></html>\n";
    const std::string open = "<html><head>" + rest;
    const std::string notClosed = "4: " + reason("Style Element Not Closed Beside");
    const auto sheet = opened("site.css", "P {a: b}");
    dialogs.chosen.push_back(write("page.html", open));
    ASSERT_TRUE(sheet->embedStyleSheet());
    EXPECT_EQ(read(path("page.html")),
              "<html><head>\n <STYLE TYPE=\"text/css\">\n     P\n{a: b}\n    </STYLE>\n" + rest);
    EXPECT_EQ(alerts.shown, std::vector<std::string>{notClosed});

    alerts.shown.clear();
    const auto fromPage = opened("other.html", "<html><head><style>P {a: b}</style></head></html>");
    alerts.shown.clear();
    dialogs.chosen.push_back(write("page.html", open));
    ASSERT_TRUE(fromPage->saveAs());
    const std::string saved = read(path("page.html"));
    EXPECT_TRUE(saved.starts_with("<html><head>\n <STYLE TYPE=\"text/css\">\n     " + header)) << saved;
    EXPECT_TRUE(saved.ends_with("\nP\n{a: b}\n    </STYLE>\n" + rest)) << saved;
    EXPECT_EQ(alerts.shown, std::vector<std::string>{notClosed});
    // Saved again, the sheet goes into its own element.
    fromPage->makeDirty();
    ASSERT_TRUE(fromPage->save());
    EXPECT_EQ(read(path("page.html")), saved);

    dialogs.chosen.push_back(write("page.html", open));
    ASSERT_TRUE(sheet->linkToStyleSheet());
    EXPECT_EQ(read(path("page.html")),
              "<html><head>\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"site.css\">\n\n" + rest);
}

TEST_F(StyleSheetDocument, WhatAStyleElementLeavesOpenIsClosedWhereTheElementEnds)
{
    // Found by the fuzz entry point: a comment, string or block that the style element leaves open
    // once printed as open, and the sheet saved from the document changed when it was saved again.
    const std::string sheetText = "P {a: b} Q {c: d /* note";
    const auto sheet = opened("open.html", "<html><head><style>" + sheetText + "</style></head><body>x</body></html>");
    ASSERT_TRUE(sheet->isEmbedded());
    const auto fromFile = opened("open.css", sheetText);
    EXPECT_EQ(printed(*sheet), printed(*fromFile));
    EXPECT_EQ(printed(*sheet).back(), "Q\r\n{c: d; /* note*/}");
}

TEST_F(StyleSheetDocument, AnHtmlDocumentTheUserDoesNotWantToEditIsNotOpened)
{
    useWindows();
    alerts.answer = "No";
    CssStyleSheet sheet;
    sheet.setFile(write("page.html", page));
    EXPECT_FALSE(sheet.open());
    EXPECT_EQ(alerts.shown.size(), 1u); // the question, and no error after it
    EXPECT_TRUE(windows.made.empty());
    EXPECT_FALSE(sheet.isEmbedded());
    EXPECT_TRUE(sheet.getMainStatements().empty());
}

TEST_F(StyleSheetDocument, SavingIntoAnHtmlDocumentThatCannotTakeTheSheetChangesNothing)
{
    struct Case {
        std::string onDisk; // what the HTML document holds when the sheet is saved
        std::string statements;
        std::string reason;
    };
    const Case cases[] = {
        {"P {a: b}", "P {a: b}", reason("Page Style Sheet Into Page")},
        {page, ".x::after { content: \"</style>\" }", reason("Style Sheet Holds Style End Tag")},
    };
    for (const auto& c : cases) {
        alerts.shown.clear();
        const auto sheet = opened("page.html", page);
        sheet->setMainStatements(statements::extractStatements(c.statements));
        sheet->makeDirty();
        write("page.html", c.onDisk);
        EXPECT_FALSE(sheet->save());
        EXPECT_EQ(alerts.shown.back(), message("Can't Save Style Sheet", c.reason));
        EXPECT_TRUE(sheet->isDirty());
        EXPECT_EQ(read(path("page.html")), c.onDisk);
    }
}

// Save As puts a page's style sheet only into another page: a style sheet whose comment names
// '<head>' or '<style>' once took an element into that comment.
TEST_F(StyleSheetDocument, SaveAsPutsAPagesSheetOnlyIntoAPage)
{
    const auto sheet = opened("page.html", page);
    sheet->makeDirty();
    const std::string css = "/* paste into the <head> of every page, or into <style></style> */\nP {a: b}\n";
    for (const std::string& chosen : {write("site.css", css), path("new.html")}) {
        SCOPED_TRACE(chosen);
        alerts.shown.clear();
        dialogs.chosen.push_back(chosen);
        EXPECT_FALSE(sheet->saveAs());
        EXPECT_EQ(alerts.shown,
                  (std::vector<std::string>{message("Can't Save Style Sheet", reason("Page Style Sheet Into Page"))}));
        EXPECT_EQ(sheet->getFile().getFileSpecification(), path("page.html"));
        EXPECT_TRUE(sheet->isDirty());
    }
    EXPECT_EQ(read(path("site.css")), css);
    EXPECT_FALSE(fs::exists(path("new.html")));
    EXPECT_EQ(read(path("page.html")), page);
    EXPECT_EQ(dialogs.offered, htmlFileFilters().front());

    dialogs.chosen.push_back(write("other.html", "<html><head></head></html>"));
    ASSERT_TRUE(sheet->saveAs());
    const std::string other = read(path("other.html"));
    EXPECT_TRUE(other.starts_with("<html><head>\n <STYLE TYPE=\"text/css\">\n     " + header)) << other;
    EXPECT_TRUE(other.ends_with("</STYLE>\n</head></html>")) << other;
    EXPECT_FALSE(sheet->isDirty());
}

const std::string arrow = "\xE2\x86\x92"; // U+2192, which windows-1252 lacks

// The document's statements with those of `text` after them, as a paste puts them.
void addStatements(CssStyleSheet& sheet, const std::string& text)
{
    auto statements = sheet.getMainStatements();
    for (auto& added : CssStyleSheet::extractStatements(text))
        statements.push_back(std::move(added));
    sheet.setMainStatements(std::move(statements));
    sheet.makeDirty();
}

// A file that is not UTF-8 is read as windows-1252 and held in the characters it stands for; saved,
// it comes back byte for byte, and a pasted rule is written in it, with an escape for a character
// it lacks.
TEST_F(StyleSheetDocument, ASheetIsSavedInTheEncodingItWasReadIn)
{
    const std::string file = "/* caf\xE9 */\n.caf\xE9 {content: \"\x80\x81\xFF\"}";
    const auto sheet = opened("latin.css", file);
    EXPECT_EQ(
        printed(*sheet),
        (std::vector<std::string>{"/* caf\xC3\xA9 */", ".caf\xC3\xA9\r\n{content: \"\xE2\x82\xAC\xC2\x81\xC3\xBF\"}"}));
    addStatements(*sheet, "p:before {content: \"\xC3\xA9 " + arrow + " \"}");
    ASSERT_TRUE(sheet->save());
    const std::string saved = read(path("latin.css"));
    EXPECT_EQ(saved, header + " {0 0 451 409 } */\n\n/* caf\xE9 */\n\n.caf\xE9\n{content: \"\x80\x81\xFF\"}\n\n"
                              "p:before\n{content: \"\xE9 \\2192  \"}");
    EXPECT_EQ(printed(*opened("latin.css", saved)).back(), "p:before\r\n{content: \"\xC3\xA9 \\2192  \"}");

    // The encoding a browser reads the file in: a leading @charset rule may name windows-1252; a
    // byte order mark says UTF-8.
    struct Case {
        std::string file, pasted;
    };
    const Case cases[] = {
        {"@charset \"ISO-8859-1\";\np {}", "\xE9 \\2192 "},
        {"\xEF\xBB\xBF@charset \"ISO-8859-1\";\np {}", "\xC3\xA9 " + arrow},
        {"p {content: \"\xC3\xA9\"}", "\xC3\xA9 " + arrow},
    };
    for (const Case& c : cases) {
        const auto other = opened("other.css", c.file);
        addStatements(*other, "q {content: \"\xC3\xA9 " + arrow + "\"}");
        ASSERT_TRUE(other->save());
        EXPECT_TRUE(read(path("other.css")).ends_with("q\n{content: \"" + c.pasted + "\"}")) << read(path("other.css"));
    }
    EXPECT_TRUE(alerts.shown.empty());
}

// A comment has no escapes: the user chooses between saving the whole file in UTF-8, marked so
// that browsers read it so, and saving nothing.
TEST_F(StyleSheetDocument, ACommentItsEncodingCannotHoldSavesTheWholeFileInUtf8OrNothing)
{
    const std::string file = "/* caf\xE9 */\r\np {content: \"\xE9\"}\r\n";
    const auto sheet = opened("latin.css", file);
    addStatements(*sheet, "/* " + arrow + " */");
    const std::string question = "2: " + foundation::substitute(foundation::getMessage("Save in UTF-8?"),
                                                                {"latin.css", "windows-1252", arrow + " (U+2192)"});
    for (const char* answer : {"No", "Cancel"}) {
        alerts.answer = answer;
        alerts.shown.clear();
        EXPECT_FALSE(sheet->save()) << answer;
        EXPECT_EQ(alerts.shown, std::vector<std::string>{question}) << answer;
        EXPECT_TRUE(sheet->isDirty());
        EXPECT_EQ(read(path("latin.css")), file);
    }
    alerts.answer = "Yes";
    alerts.shown.clear();
    ASSERT_TRUE(sheet->save());
    const std::string saved = read(path("latin.css"));
    EXPECT_EQ(saved, "\xEF\xBB\xBF" + header +
                         " {0 0 451 409 } */\r\n\r\n/* caf\xC3\xA9 */\r\n\r\np\r\n"
                         "{content: \"\xC3\xA9\"}\r\n\r\n/* " +
                         arrow + " */");
    EXPECT_EQ(alerts.shown.size(), 1u);
    // UTF-8 from now on, and so read again.
    sheet->makeDirty();
    ASSERT_TRUE(sheet->save());
    EXPECT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(read(path("latin.css")), saved);
    EXPECT_EQ(printed(*opened("again.css", saved)), printed(*sheet));
}

const std::string bom = "\xEF\xBB\xBF";
const std::string windowless = " {0 0 451 409 } */\n\n";
constexpr auto npos = std::string::npos;

// Converted to UTF-8, a file reads the same without its byte order mark, which joining files and
// many tools drop, as with it: its @charset rule names UTF-8, in this save and the next, and a
// byte that its encoding gives no character, which browsers showed as U+FFFD, is U+FFFD.
TEST_F(StyleSheetDocument, ConvertedToUtf8AFileReadsTheSameWithoutItsByteOrderMark)
{
    for (const std::string label : {"iso-8859-3", "windows-1253", "windows-1255", "windows-1257", "windows-874"}) {
        const TextEncoding encoding = *encodingForLabel(label);
        char undefined = 0;
        for (int byte = 0xFF; byte >= 0x80; --byte) {
            if (isUndefinedByte(encoding, characterOfByte(encoding, static_cast<unsigned char>(byte))))
                undefined = static_cast<char>(byte);
        }
        ASSERT_NE(undefined, 0) << label;
        const std::string file = "@charset \"" + label + "\";\np:before {content: \"a" + undefined + "b\"}";
        const std::string shown = "p:before\n{content: \"a\xEF\xBF\xBD"
                                  "b\"}";
        const auto sheet = opened("converted.css", file);
        addStatements(*sheet, "/* " + arrow + " */");
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("converted.css"));
        EXPECT_TRUE(saved.starts_with(bom + "@charset \"UTF-8\";")) << saved;
        const auto withMark = test::readAsBrowser(saved);
        const auto withoutMark = test::readAsBrowser(saved.substr(bom.size()));
        EXPECT_EQ(withoutMark.encoding, "utf-8") << label;
        EXPECT_EQ(withoutMark.text, withMark.text) << label;
        EXPECT_NE(withMark.text.find(shown), npos) << withMark.text;
        EXPECT_NE(test::readAsBrowser(file).text.find("{content: \"a\xEF\xBF\xBD"
                                                      "b\"}"),
                  npos)
            << label;

        EXPECT_EQ(printed(*sheet).front(), "@charset \"UTF-8\";");
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(read(path("converted.css")), saved) << label;
    }
}

// A byte order mark, an @charset rule naming UTF-8 by any of its names (or UTF-16's, which browsers
// read bytes as UTF-8 for), or a page's meta charset makes a file UTF-8 to a browser, a byte in it
// that is no UTF-8 too: what is added goes in in UTF-8, and the stray byte comes back as it was.
TEST_F(StyleSheetDocument, AFileDeclaredUtf8StaysUtf8WhateverByteStraysIntoIt)
{
    const std::string stray = "/* caf\xE9 */\np {color: red}\n";
    const std::string added = "\xC3\xA9 \xC5\xA1"; // é š
    const std::string statements = "/* caf\xE9 */\n\np\n{color: red}\n\nq:before\n{content: \"" + added + "\"}\n\n/* " +
                                   added + " */";
    for (const std::string& declaration :
         {bom, std::string("@charset \"utf-8\";\n"), std::string("@charset \"UTF8\";\n"),
          std::string("@charset \"utf-16\";\n")}) {
        const auto sheet = opened("stray.css", declaration + stray);
        addStatements(*sheet, "q:before {content: \"" + added + "\"} /* " + added + " */");
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("stray.css"));
        const std::string ruleFirst = declaration == bom ? bom : declaration + "\n";
        EXPECT_EQ(saved, ruleFirst + header + windowless + statements) << declaration;
        const auto shown = test::readAsBrowser(saved);
        EXPECT_EQ(shown.encoding, "utf-8") << declaration;
        EXPECT_NE(shown.text.find("/* caf\xEF\xBF\xBD */"), npos) << shown.text;
        EXPECT_NE(shown.text.find("{content: \"" + added + "\"}\n\n/* " + added + " */"), npos) << shown.text;
    }
    EXPECT_TRUE(alerts.shown.empty());
}

// A file whose @charset rule names another encoding of one byte a character is read and written in
// it: the statements hold its letters, an added character goes in as its byte or, where it has
// none, as an escape, and a comment it cannot hold saves the whole file in UTF-8 with every letter
// as it read.
TEST_F(StyleSheetDocument, AFileInAnotherEncodingOfOneByteACharacterIsReadAndWrittenInIt)
{
    struct Case {
        std::string label, name, bytes, text, addedByte, added;
    };
    const Case cases[] = {
        {"iso-8859-2", "ISO-8859-2", "Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1",
         "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84", "\xB3", "\xC5\x82"},
        {"koi8-r", "KOI8-R", "\xF0\xD2\xC9\xD7\xC5\xD4", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xF6",
         "\xD0\x96"},
        {"windows-1251", "windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
         "\xC6", "\xD0\x96"},
        {"ISO-8859-15", "ISO-8859-15", "\xA4", "\xE2\x82\xAC", "\xBC", "\xC5\x92"},
    };
    for (const Case& c : cases) {
        const std::string rule = "@charset \"" + c.label + "\";";
        const auto sheet = opened("single.css",
                                  rule + "\n/* " + c.bytes + " */\np:before {content: \"" + c.bytes + "\"}");
        EXPECT_EQ(printed(*sheet),
                  (std::vector<std::string>{rule, "/* " + c.text + " */", "p:before\r\n{content: \"" + c.text + "\"}"}))
            << c.label;
        addStatements(*sheet, "q:before {content: \"" + c.added + " " + arrow + "\"}");
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("single.css"));
        EXPECT_EQ(saved, rule + "\n\n" + header + windowless + "/* " + c.bytes + " */\n\np:before\n{content: \"" +
                             c.bytes + "\"}\n\nq:before\n{content: \"" + c.addedByte + " \\2192 \"}")
            << c.label;
        EXPECT_NE(test::readAsBrowser(saved).text.find("/* " + c.text + " */"), npos) << c.label;

        addStatements(*sheet, "/* " + arrow + " */");
        alerts.shown.clear();
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(alerts.shown, std::vector<std::string>{
                                    "2: " + foundation::substitute(foundation::getMessage("Save in UTF-8?"),
                                                                   {"single.css", c.name, arrow + " (U+2192)"})});
        const auto inUtf8 = test::readAsBrowser(read(path("single.css")));
        EXPECT_EQ(inUtf8.encoding, "utf-8") << c.label;
        EXPECT_NE(inUtf8.text.find("/* " + c.text + " */\n\np:before\n{content: \"" + c.text +
                                   "\"}\n\nq:before\n{content: \"" + c.added + " " + arrow + "\"}\n\n/* " + arrow +
                                   " */"),
                  npos)
            << inUtf8.text;
    }
}

// The characters of an encoding of several bytes a character are read as a browser reads them,
// which decodes the bytes first: a byte of a character (the second of 表 in Shift_JIS is a
// backslash's, and every byte of a kanji in ISO-2022-JP is printable ASCII) never ends a string or
// opens a block. The statements are the ones a browser reads, an unchanged file is saved as it was,
// and a declaration added to a rule lands inside it.
TEST_F(StyleSheetDocument, ASheetInAnEncodingOfSeveralBytesACharacterReadsAsABrowserReadsIt)
{
    struct Case {
        std::string label;
        const char* converter;
        std::string characters;
    };
    const Case cases[] = {
        {"Shift_JIS", "CP932", "\xE8\xA1\xA8\xE3\x82\xBD\xE6\x9C\xAC"}, // 表ソ本: 5C 5C 7B
        {"ISO-2022-JP", "ISO-2022-JP", "\xE3\x80\x81\xE3\x81\xBC\xE4\xB9\xB3\xE5\x85\x86"}, // 、ぼ乳兆: " \ } {
        {"GBK", "GBK", "\xE4\xB9\x97\xE8\xA1\xA8"}, // 乗表: 5C
        {"gb18030", "GB18030", "\xE4\xB9\x97\xC2\xA5"}, // 乗¥: 5C, four bytes
        {"Big5", "BIG5-HKSCS", "\xE4\xB9\x88\xE8\xA8\xB1"}, // 么許: 5C 5C
        {"EUC-KR", "CP949", "\xEA\xB0\x82\xED\x95\x9C"}, // 갂한: 41
        {"EUC-JP", "EUC-JP", "\xE8\xA1\xA8\xE3\x82\xBD"},
    };
    for (const Case& c : cases) {
        const std::string& t = c.characters;
        const std::string statements = "/* " + t + " */\n\na:before\n{content: \"" + t + "\"}\n\n." + t +
                                       "\n{color: red}\n\nb\n{color: blue}";
        const std::string rule = "@charset \"" + c.label + "\";\n\n";
        const std::string bytes = test::inEncoding(rule + header + windowless + statements, c.converter);
        const auto sheet = opened("several.css", bytes);
        const auto browser = test::readAsBrowser(bytes);
        ASSERT_EQ(browser.text, rule + header + windowless + statements) << c.label;
        EXPECT_EQ(printed(*sheet), printed(*opened("browser.css", bom + browser.text))) << c.label;
        EXPECT_EQ(sheet->getMainStatements().size(), 5u) << c.label;
        EXPECT_FALSE(sheet->getFileForm().bytesKept) << c.label;

        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(read(path("several.css")), bytes) << c.label;

        auto& before = dynamic_cast<statements::CssRuleSet&>(*sheet->getMainStatements()[2]);
        before.propertyHasChanged(std::shared_ptr<values::CssProperty>(values::CssProperty::parse("color: green")));
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(test::readAsBrowser(read(path("several.css"))).text,
                  rule + header + windowless + "/* " + t + " */\n\na:before\n{content: \"" + t +
                      "\";\ncolor: green}\n\n." + t + "\n{color: red}\n\nb\n{color: blue}")
            << c.label;
    }
    EXPECT_TRUE(alerts.shown.empty());
}

// A character added to such a sheet is written in the encoding where it has it and reads back as
// itself, as an escape elsewhere (¥ too, which Windows' Shift_JIS would write as a backslash); a
// comment the encoding cannot hold saves the whole sheet in UTF-8 when the user says so.
TEST_F(StyleSheetDocument, ACharacterAddedToASheetOfSeveralBytesACharacterIsWrittenInItOrEscaped)
{
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"; // 日本語
    const std::string rz = "\xC5\x99"; // ř, which none of them holds
    struct Case {
        std::string label, added, written;
    };
    const Case cases[] = {
        {"Shift_JIS", japanese + " \xC2\xA5 " + rz, "\x93\xFA\x96{\x8C\xEA \\a5  \\159 \"}"},
        // Back to ASCII before the blank, on to JIS X 0201's letters for ¥, which "\"}" keeps,
        // and back to ASCII at the end.
        {"ISO-2022-JP", japanese + " \xC2\xA5", "\x1B$BF|K\\8l\x1B(B \x1B(J\\\"}\x1B(B"},
        {"Big5", japanese + " " + rz, "\xA4\xE9\xA5\xBB\xBBy \\159 \"}"},
    };
    for (const Case& c : cases) {
        const auto sheet = opened("added.css", "@charset \"" + c.label + "\";\np {color: red}");
        addStatements(*sheet, "q:before {content: \"" + c.added + "\"}");
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("added.css"));
        EXPECT_EQ(saved, "@charset \"" + c.label + "\";\n\n" + header + windowless +
                             "p\n{color: red}\n\nq:before\n{content: \"" + c.written)
            << c.label;
        EXPECT_EQ(printed(*opened("again.css", saved)).back(),
                  printed(*opened("browser.css", bom + test::readAsBrowser(saved).text)).back())
            << c.label;

        addStatements(*sheet, "/* " + rz + " */");
        alerts.shown.clear();
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(alerts.shown,
                  std::vector<std::string>{"2: " + foundation::substitute(foundation::getMessage("Save in UTF-8?"),
                                                                          {"added.css", c.label, rz + " (U+0159)"})});
        const auto inUtf8 = test::readAsBrowser(read(path("added.css")));
        EXPECT_EQ(inUtf8.encoding, "utf-8");
        EXPECT_NE(inUtf8.text.find("q:before\n{content: \"" + c.added + "\"}\n\n/* " + rz + " */"), npos)
            << inUtf8.text;
    }
}

// Where the C library's converters read bytes otherwise than browsers, a sheet reads as browsers
// read it: Big5's Hong Kong pair 9B 7B is 纇, not a byte and a "{"; EUC-JP's A1C1 is ～ and a byte
// that begins no character is none; gb18030's 0x80 is €. A character that the file writes otherwise
// than the program (NEC's ≒ in Shift_JIS, 箸 as its Hong Kong pair) is written back as it came, a
// second way of writing it in the same file is kept as its bytes, and so is what a browser reads as
// no character: the statements are the ones a browser reads, showing what it shows, the file comes
// back byte for byte, and a declaration added to a rule lands inside it.
TEST_F(StyleSheetDocument, ASheetOfSeveralBytesACharacterReadsAsABrowserReadsItWhereTheConverterDiffers)
{
    struct Case {
        std::string label, bytes, browser, kept;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        // 箸 as a Hong Kong pair, then as Big5's own; ‧, which the converter reads as •; 0x80.
        {"Big5", ".\x9B{ {color: red}\n/* \x8E\x69 \xBA\xE6 \xA1\x45 \x80 */\nb {color: blue}",
         ".\xE7\xBA\x87 {color: red}\n/* \xE7\xAE\xB8 \xE7\xAE\xB8 \xE2\x80\xA7 " + fffd + " */\nb {color: blue}",
         ".\x9B{\n{color: red}\n\n/* \x8E\x69 \xBA\xE6 \xA1\x45 \x80 */"},
        // ～, a stray byte that the converter reads as a C1 control, and NEC's ① that it lacks.
        {"EUC-JP", ".\xA1\xC1 {content: \"\x83\xAD\xA1\"}\nb {color: blue}",
         ".\xEF\xBD\x9E {content: \"" + fffd + "\xE2\x91\xA0\"}\nb {color: blue}",
         ".\xA1\xC1\n{content: \"\x83\xAD\xA1\"}"},
        // ≒ as NEC wrote it; 表, whose second byte is a backslash's; 0x85 0x5C, which is no
        // character, so that a browser reads a backslash after the first byte; a first byte alone,
        // which a browser reads with the line end after it as no character: where printing takes
        // the line end away, a blank keeps the brace from being its second.
        {"Shift_JIS",
         "/* \x87\x90 */\na:before {content: \"\x95\\\"}\nb:before {content: \"\x85\\\"} x\"}\n"
         "c {color: red\x81\n}\nd {color: blue}",
         "/* \xE2\x89\x92 */\na:before {content: \"\xE8\xA1\xA8\"}\nb:before {content: \"" + fffd +
             "\\\"} x\"}\nc {color: red" + fffd + "\n}\nd {color: blue}",
         "/* \x87\x90 */\n\na:before\n{content: \"\x95\\\"}\n\nb:before\n{content: \"\x85\\\"} x\"}\n\nc\n{color: "
         "red\x81 }"},
        // €; a private character where the converter reads an ideograph of plane 2; a vertical form
        // in the four bytes that the converter lacks.
        {"gb18030", ".\x80 {content: \"\xFE\x51\x84\x31\x82\x36\"}\nb {color: blue}",
         ".\xE2\x82\xAC {content: \"\xEE\xA0\x96\xEF\xB8\x90\"}\nb {color: blue}",
         ".\x80\n{content: \"\xFE\x51\x84\x31\x82\x36\"}"},
    };
    const auto shown = [](const CssStyleSheet12& sheet, TextEncoding encoding) {
        std::vector<std::string> texts = printed(sheet);
        for (std::string& text : texts)
            text = withUndefinedBytesReplaced(text, encoding);
        return texts;
    };
    for (const Case& c : cases) {
        const std::string rule = "@charset \"" + c.label + "\";\n";
        const auto sheet = opened("several.css", rule + c.bytes);
        const TextEncoding encoding = sheet->getFileForm().encoding;
        const auto browser = opened("browser.css", bom + rule + c.browser);
        EXPECT_EQ(shown(*sheet, encoding), printed(*browser)) << c.label;
        EXPECT_FALSE(sheet->getFileForm().bytesKept) << c.label;

        // Saved with its header, and saved again as it then is, byte for byte.
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("several.css"));
        EXPECT_NE(saved.find(c.kept), npos) << c.label;
        const auto again = opened("again.css", saved);
        EXPECT_EQ(printed(*again), printed(*sheet)) << c.label;
        again->makeDirty();
        ASSERT_TRUE(again->save());
        EXPECT_EQ(read(path("again.css")), saved) << c.label;

        addToLastRule(*sheet, "margin: 0");
        ASSERT_TRUE(sheet->save());
        addToLastRule(*browser, "margin: 0");
        EXPECT_EQ(shown(*opened("changed.css", read(path("several.css"))), encoding), printed(*browser)) << c.label;
    }
    EXPECT_TRUE(alerts.shown.empty());
}

// A character that the file writes in two ways is itself both times, and a change elsewhere saves
// each way as it came. Cut from the sheet and pasted into another, a statement carries what
// browsers read, never the bytes held in its own file; pasted back into its own, those bytes.
TEST_F(StyleSheetDocument, AStatementOfSeveralBytesACharacterCarriesWhatBrowsersReadIntoAnotherSheet)
{
    struct Case {
        std::string label, content, read;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        // 瀞 twice, then a byte of no character.
        {"Big5", "\x96\xED\x96\xEE\x80", "\xE7\x80\x9E\xE7\x80\x9E" + fffd},
        {"EUC-JP", "\xA2\xCC\xFC\xFB", "\xEF\xBF\xA2\xEF\xBF\xA2"},
        // Four bytes of no character, and the private character U+F796.
        {"gb18030", "\x84\x31\xA5\x30\x83\x39\xDA\x39", fffd + "\xEF\x9E\x96"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string rule = "a:before {content: \"" + c.content + "\"}";
        const auto sheet = opened("several.css", "@charset \"" + c.label + "\";\n" + rule + "\nb {color: blue}");
        addToLastRule(*sheet, "margin: 0");
        ASSERT_TRUE(sheet->save());
        EXPECT_NE(read(path("several.css")).find("a:before\n{content: \"" + c.content + "\"}"), npos);

        const auto other = opened("other.css", "p {color: red}");
        sheet->cutStatements({2});
        other->pasteStatements({1});
        ASSERT_TRUE(other->save());
        EXPECT_NE(read(path("other.css")).find("a:before\n{content: \"" + c.read + "\"}"), npos)
            << read(path("other.css"));
        sheet->pasteStatements({1});
        ASSERT_TRUE(sheet->save());
        EXPECT_NE(read(path("several.css")).find("a:before\n{content: \"" + c.content + "\"}"), npos);
    }
    EXPECT_TRUE(alerts.shown.empty());
}

// gb18030's or GBK's four bytes cut short where the file ends, which browsers read as one U+FFFD,
// are one U+FFFD: in the window, in what saving writes, where the program closes what the file left
// open after them (the first byte alone, as browsers read the bytes after it again before other
// bytes), and in a sheet that the statement is cut into; in a page that ends inside its STYLE
// element too.
TEST_F(StyleSheetDocument, FourBytesOfGb18030CutShortWhereTheFileEndsAreOneReplacementCharacter)
{
    struct Case {
        std::string name, bytes, read;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"cut.css", "@charset \"gb18030\";\np {content: \"x\x84\x31", "p\n{content: \"x" + fffd + "\"}"},
        {"cut.css", "@charset \"GBK\";\np {color: red}\n/* x\x84\x31\xA5", "/* x" + fffd + "*/"},
        {"cut.html", "<html><head><meta charset=\"gb18030\"><style>p {content: \"x\x84\x31",
         "p\n{content: \"x" + fffd + "\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto sheet = opened(c.name, c.bytes);
        const FileForm& form = sheet->getFileForm();
        EXPECT_EQ(withUndefinedBytesReplaced(printed(*sheet).back(), form.encoding, form.multibyte.get()),
                  withLineEnds(c.read, "\r\n"));
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path(c.name));
        EXPECT_NE(test::readAsBrowser(saved).text.find(c.read), npos) << saved;

        const auto other = opened("other.css", "q {color: red}");
        sheet->cutStatements({static_cast<int>(sheet->getMainStatements().size())});
        other->pasteStatements({1});
        ASSERT_TRUE(other->save());
        EXPECT_NE(read(path("other.css")).find(c.read), npos) << read(path("other.css"));
    }
}

// A character added to such a sheet is written as the bytes that browsers read as it, and as an
// escape where there are none: EUC-JP's A1C1, which the converter writes for 〜, is ～ to a browser.
TEST_F(StyleSheetDocument, ACharacterAddedToASheetOfSeveralBytesACharacterIsWrittenAsBrowsersReadIt)
{
    struct Case {
        std::string label, added, written;
    };
    const Case cases[] = {
        // 〜 ～ ‖ ∥ − － ¢ ￠ ①
        {"EUC-JP",
         "\xE3\x80\x9C\xEF\xBD\x9E\xE2\x80\x96\xE2\x88\xA5\xE2\x88\x92\xEF\xBC\x8D\xC2\xA2\xEF\xBF\xA0\xE2\x91\xA0",
         "\\301c \xA1\xC1\\2016 \xA1\xC2\\2212 \xA1\xDD\\a2 \xA1\xF1\xAD\xA1"},
        {"ISO-2022-JP", "\xE3\x80\x9C\xEF\xBD\x9E", "\\301c \x1B$B!A\x1B(B"},
        // • ‧ ＼ ¥ ￥ 纇
        {"Big5", "\xE2\x80\xA2\xE2\x80\xA7\xEF\xBC\xBC\xC2\xA5\xEF\xBF\xA5\xE7\xBA\x87",
         "\\2022 \xA1\x45\xA2\x40\\a5 \xA2\x44\xF5\xE8"},
        // €, as each writes it.
        {"GBK", "\xE2\x82\xAC", "\x80"},
        {"gb18030", "\xE2\x82\xAC", "\xA2\xE3"},
        // 〜 ～, and U+0080, which the converter lacks.
        {"Shift_JIS", "\xE3\x80\x9C\xEF\xBD\x9E\xC2\x80", "\\301c \x81\x60\x80"},
    };
    for (const Case& c : cases) {
        const auto sheet = opened("added.css", "@charset \"" + c.label + "\";\np {color: red}");
        addStatements(*sheet, "q:before {content: \"" + c.added + "\"}");
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("added.css"));
        EXPECT_TRUE(saved.ends_with("\n\nq:before\n{content: \"" + c.written + "\"}")) << c.label << ": " << saved;
        const auto again = opened("again.css", saved);
        EXPECT_EQ(printed(*again).back(),
                  "q:before\r\n{content: \"" + decodeText(c.written, again->getFileForm().encoding) + "\"}")
            << c.label;
    }
    EXPECT_TRUE(alerts.shown.empty());
}

// Converted to UTF-8, such a sheet says what browsers read: a byte that begins no character is
// U+FFFD, where the converter gave EUC-JP's 0x83 a C1 control, and a character kept as its bytes is
// that character.
TEST_F(StyleSheetDocument, ASheetOfSeveralBytesACharacterConvertedToUtf8SaysWhatBrowsersRead)
{
    struct Case {
        std::string label, bytes, shown;
    };
    const Case cases[] = {
        {"EUC-JP", "\x83\xA1\xC1", "\xEF\xBF\xBD\xEF\xBD\x9E"},
        {"Big5", "\x8E\x69\xBA\xE6\x80", "\xE7\xAE\xB8\xE7\xAE\xB8\xEF\xBF\xBD"},
        {"Shift_JIS", "\x87\x90\x81\xE0\x85\\\\", "\xE2\x89\x92\xE2\x89\x92\xEF\xBF\xBD\\\\"},
        // An escape sequence straight after another, and a byte of no character.
        {"ISO-2022-JP", "\x1B$B\x1B$BF|\x1B(B\x1B(B\x0E", "\xEF\xBF\xBD\xE6\x97\xA5\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    const std::string thai = "\xE0\xB8\x81"; // U+0E01, which none of them holds
    for (const Case& c : cases) {
        const auto sheet = opened("converted.css",
                                  "@charset \"" + c.label + "\";\np:before {content: \"" + c.bytes + "\"}");
        addStatements(*sheet, "/* " + thai + " */");
        alerts.shown.clear();
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(alerts.shown, std::vector<std::string>{
                                    "2: " + foundation::substitute(foundation::getMessage("Save in UTF-8?"),
                                                                   {"converted.css", c.label, thai + " (U+0E01)"})});
        const std::string saved = read(path("converted.css"));
        EXPECT_TRUE(saved.starts_with(bom + "@charset \"UTF-8\";")) << saved;
        EXPECT_NE(saved.find("p:before\n{content: \"" + c.shown + "\"}\n\n/* " + thai + " */"), npos) << saved;
        EXPECT_EQ(printed(*sheet)[1], "p:before\r\n{content: \"" + c.shown + "\"}") << c.label;
    }
}

// ISO-2022-JP's escape sequences are no part of the CSS around them, as to a browser, which reads
// the characters on either side of one as if it were not there: in a url's quoted argument, between
// the "/" and "*" of a comment, inside a name. JIS X 0201's letters, in which 0x5C is ¥, end no
// string. The statements are the ones a browser reads, a declaration added to a rule lands where a
// browser reads it, and a file that the program prints as it stands comes back byte for byte, its
// escape sequences where they stood.
TEST_F(StyleSheetDocument, AnEscapeSequenceOfIso2022JpIsNoPartOfTheCssAroundIt)
{
    const std::string rule = "@charset \"ISO-2022-JP\";\n\n";
    struct Case {
        std::string statements;
        bool printedAsItStands;
    };
    const Case cases[] = {
        // A string that a line end cuts off, in a url that takes in the rest of the sheet.
        {".a {background: url(\x1B(B\".png)}\n.b {color: red}\n.c {color: blue}", false},
        {"/\x1B(B* \x1B$BF|K\\\x1B(B */\n\n.s\x1B(B2\n{color: red}", true},
        {"/* \x1B$BF|K\\\x1B(J */\n\na:before\n{content: \"\\\"}\n\nb\n{color: red}", true},
    };
    for (const Case& c : cases) {
        const std::string bytes = rule + header + windowless + c.statements;
        const auto sheet = opened("jis.css", bytes);
        const auto browser = opened("browser.css", bom + test::readAsBrowser(bytes).text);
        EXPECT_EQ(names(*sheet), names(*browser)) << c.statements;
        EXPECT_EQ(printed(*sheet), printed(*browser)) << c.statements;
        if (c.printedAsItStands) {
            sheet->makeDirty();
            ASSERT_TRUE(sheet->save());
            EXPECT_EQ(read(path("jis.css")), bytes);
        }

        addToLastRule(*sheet, "margin: 0");
        ASSERT_TRUE(sheet->save());
        addToLastRule(*browser, "margin: 0");
        ASSERT_TRUE(browser->save());
        EXPECT_EQ(printed(*opened("jis.css", read(path("jis.css")))),
                  printed(*opened("browser.css", read(path("browser.css")))))
            << c.statements;
    }
    EXPECT_TRUE(alerts.shown.empty());
}

// Browsers obey an @charset rule only written exactly so at the file's very first byte: the
// statements hold the characters they show, and no save puts a rule where it would change them.
TEST_F(StyleSheetDocument, AnAtCharsetRuleCountsOnlyWhereAndAsBrowsersObeyIt)
{
    const std::string cafe = "caf\xC3\xA9";
    const std::string utf8 = "\np:before {content: \"" + cafe + "\"}";
    const std::string statements = "p:before\n{content: \"" + cafe + "\"}\n\nq:before\n{content: \"\xC3\xA9\"}";
    struct Case {
        std::string file, saved;
    };
    const Case cases[] = {
        // Not at the first byte: passed over, and kept after the header.
        {"\n@charset \"windows-1252\";" + utf8, header + windowless + "@charset \"windows-1252\";\n\n" + statements},
        // Not written exactly so, or after a byte order mark, which outweighs it: passed over
        // wherever it stands.
        {"@charset \"windows-1252\" ;" + utf8, "@charset \"windows-1252\" ;\n\n" + header + windowless + statements},
        {"@charset 'windows-1252';" + utf8, "@charset 'windows-1252';\n\n" + header + windowless + statements},
        {bom + "@charset \"windows-1252\";" + utf8,
         bom + "@charset \"windows-1252\";\n\n" + header + windowless + statements},
        // Obeyed.
        {"@charset \"windows-1252\";\np:before {content: \"caf\xE9\"}",
         "@charset \"windows-1252\";\n\n" + header + windowless +
             "p:before\n{content: \"caf\xE9\"}\n\nq:before\n{content: \"\xE9\"}"},
    };
    for (const Case& c : cases) {
        const auto sheet = opened("charset.css", c.file);
        EXPECT_EQ(printed(*sheet).back(), "p:before\r\n{content: \"" + cafe + "\"}") << c.file;
        addStatements(*sheet, "q:before {content: \"\xC3\xA9\"}");
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("charset.css"));
        EXPECT_EQ(saved, c.saved) << c.file;
        EXPECT_NE(test::readAsBrowser(saved).text.find(statements), npos) << c.file;
    }
}

// A page is read and written in the encoding that its first meta charset that browsers know names;
// a byte that strays into a page declared UTF-8 stays as it was.
TEST_F(StyleSheetDocument, APageIsReadAndWrittenInTheEncodingItsMetaCharsetNames)
{
    struct Case {
        std::string head, body, sheet, added, addedBytes;
    };
    const Case cases[] = {
        {"<meta charset=\"iso-8859-2\"><title>\xB3</title>", "\xB1", "p {content: \"\xB3\"}", "\xC5\x82", "\xB3"},
        {"<meta charset=\"bogus\"><meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">", "\xF6",
         "p {content: \"\xF6\"}", "\xD0\x96", "\xF6"},
        {"<meta charset=\"utf-8\"><title>caf\xE9</title>", "caf\xE9", "p {content: \"caf\xE9\"}", "\xC5\xA1",
         "\xC5\xA1"},
        {"<meta charset=\"x-user-defined\">", "", "p {color: red}", "\xC3\xA9", "\xE9"},
        // A page of Shift_JIS holding 表, whose second byte is a backslash's, in its STYLE element.
        {"<meta charset=\"shift_jis\">", "\x95\\", "p {content: \"\x95\\\"}", "\xE8\xA1\xA8", "\x95\\"},
        // ISO-2022-JP's JIS X 0201 letters, in which 0x5C is ¥, still on where the element begins:
        // an escaped backslash goes back to ASCII first.
        {"<meta charset=\"iso-2022-jp\"><title>\x1B(J\\</title>", "", "p {color: red}", "\\\\", "\x1B(B\\\\"},
        // U+FEFF where the element begins, as gb18030 writes it, not as UTF-8's byte order mark.
        {"<meta charset=\"gb18030\">", "", "\x84\x31\x95\x33p {color: red}", "\xC3\xA9", "\xA8\xA6"},
    };
    for (const Case& c : cases) {
        const std::string before = "<html><head>" + c.head + "\n<style>";
        const std::string after = "</style></head><body>" + c.body + "</body></html>\n";
        const auto sheet = opened("page.html", before + c.sheet + after);
        alerts.shown.clear();
        addStatements(*sheet, "q {content: \"" + c.added + "\"}");
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("page.html"));
        EXPECT_TRUE(saved.starts_with(before) && saved.ends_with(after)) << saved;
        EXPECT_NE(saved.find("\n\nq\n{content: \"" + c.addedBytes + "\"}"), npos) << saved;
        EXPECT_NE(test::readAsBrowser(saved).text.find("\n\nq\n{content: \"" + c.added + "\"}"), npos) << saved;
        EXPECT_TRUE(alerts.shown.empty());
        // Opened again, the page holds the sheet it was saved with, and what began it.
        const auto again = opened("page.html", saved);
        EXPECT_EQ(printed(*again), printed(*sheet)) << saved;
        EXPECT_EQ(again->hasByteOrderMark(), sheet->hasByteOrderMark()) << saved;
    }
}

// Declining to save in UTF-8 writes nothing and offers nothing more, even after an earlier save found
// that the folder takes no new file.
TEST_F(StyleSheetDocument, DecliningUtf8AfterAFolderTookNoNewFileOffersNothingElse)
{
    fs::create_directory(path("web"));
    const std::string file = "p {content: \"caf\xE9\"}";
    const auto sheet = opened("web/latin.css", file);
    // The superuser may write in any folder: run as root, the test saves as another user.
    constexpr uid_t nobody = 65534;
    const bool asAnotherUser = ::geteuid() == 0;
    if (asAnotherUser) {
        for (const std::string& at : {folder.path().string(), path("web"), path("web/latin.css")})
            ASSERT_EQ(::chown(at.c_str(), nobody, nobody), 0);
    }
    fs::permissions(path("web"), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    const auto save = [&] {
        if (asAnotherUser) {
            EXPECT_EQ(::seteuid(nobody), 0);
        }
        const bool saved = sheet->save();
        if (asAnotherUser) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        return saved;
    };
    alerts.answer = "No";
    sheet->makeDirty();
    EXPECT_FALSE(save());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].substr(0, 3), "2: ") << alerts.shown[0];
    addStatements(*sheet, "/* " + arrow + " */");
    alerts.shown.clear();
    EXPECT_FALSE(save());
    fs::permissions(path("web"), fs::perms::owner_all);
    EXPECT_EQ(alerts.shown, std::vector<std::string>{
                                "2: " + foundation::substitute(foundation::getMessage("Save in UTF-8?"),
                                                               {"latin.css", "windows-1252", arrow + " (U+2192)"})});
    EXPECT_EQ(read(path("web/latin.css")), file);
    EXPECT_TRUE(sheet->isDirty());
}

#if !defined(__SANITIZE_ADDRESS__)
// A revert that runs out of memory while it reads the file leaves the document as it was, the
// encoding and line ends its next save writes in too.
TEST_F(StyleSheetDocument, ARevertThatRunsOutOfMemoryKeepsTheSheetsEncodingAndLineEnds)
{
    const std::string file = "p {content: \"caf\xE9\"}\r\nq {color: red}";
    const auto sheet = opened("latin.css", file);
    const auto saved = [&] {
        sheet->makeDirty();
        EXPECT_TRUE(sheet->save());
        return read(path("latin.css"));
    };
    const std::string before = saved();
    // Read as UTF-8 with LF line ends, and far too large to read within the limit.
    std::string large = "r {content: \"caf\xC3\xA9\"}\n";
    large.reserve(large.size() + (std::size_t(8) << 20));
    while (large.size() < (std::size_t(8) << 20))
        large += "{}";
    const test::MemoryWithinReach untold([] { return std::optional<std::size_t>(); });
    const int status = test::exitStatusUnderMemoryLimit(std::size_t(64) << 20, [&] {
        write("latin.css", large);
        if (sheet->revert())
            return 10;
        return saved() == before ? 0 : 11;
    });
    EXPECT_EQ(status, 0) << "3: out of memory, 10: reverted, 11: saved otherwise";
}
#endif

// Embed In that runs out of memory as it puts the style sheet into the page leaves the page as it
// was and says why, in a process with 64 MB to spare.
TEST_F(StyleSheetDocument, AnEmbedThatRunsOutOfMemoryLeavesThePage)
{
    const auto sheet = opened("big.css", "/*" + std::string(std::size_t(40) << 20, 'a') + "*/");
    const std::string page = "<html><head><style>p {color: red}</style></head><body>x</body></html>\n";
    dialogs.chosen.push_back(write("page.html", page));
    const test::MemoryWithinReach untold([] { return std::optional<std::size_t>(); });
    const int status = test::exitStatusUnderMemoryLimit(std::size_t(64) << 20, [&] {
        if (sheet->embedStyleSheet())
            return 10;
        if (alerts.shown !=
            std::vector<std::string>{message("Can't Embed Style Sheet", reason("Not Enough Memory to Save"))})
            return 11;
        return read(path("page.html")) == page ? 0 : 12;
    });
    EXPECT_EQ(status, 0) << "3: out of memory, 10: embedded, 11: another alert, 12: the page changed";
}

// A saved sheet keeps the line ends it was read with, the first where it mixes them; its header
// comment is read in any of them.
TEST_F(StyleSheetDocument, ASheetKeepsTheLineEndsItWasReadWith)
{
    const auto inLineEnds = [](const std::string& end, const std::string& targets) {
        return header + targets + " {0 0 451 409 } */" + end + end + "P" + end + "{a: b}" + end + end + "Q" + end +
               "{c: d}";
    };
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        const std::string file = inLineEnds(end, "NS4.0" + end + end + "IE4.0");
        const auto sheet = opened("ends.css", file);
        EXPECT_EQ(sheet->getTargettedBrowsers(), (std::vector<std::string>{"NS4.0", "IE4.0"}));
        EXPECT_EQ(sheet->getWindowLocation(), (Rectangle{0, 0, 451, 409}));
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(read(path("ends.css")), file);
    }
    struct Case {
        std::string file, end;
    };
    const Case cases[] = {
        {"P {a: b}\nQ {c: d}\r\n", "\n"},
        {"P {a: b}\r\nQ {c: d}\n", "\r\n"},
        {"P {a: b} Q {c: d}", "\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(opened("ends.css", c.file)->save());
        EXPECT_EQ(read(path("ends.css")), inLineEnds(c.end, "")) << c.file;
    }
}

// A sheet whose file has LF or CR line ends is printed in them, yet saves what printing in CR LF
// and turning every line end into the file's gives: where a text kept as it was read holds a line
// end of the other byte, beside a printed one or not, and where a comment ends its own line.
TEST_F(StyleSheetDocument, ASheetSavesItsPrintWithEveryLineEndTurnedIntoItsFiles)
{
    struct Case {
        std::string statements, savedInLf;
    };
    const Case cases[] = {
        {"p {content: \"abc\\\r\"}", "p\n{content: \"abc\\\n\"}"},
        {"p {content: \"abc\\\n\"}", "p\n{content: \"abc\\\n\"}"},
        {"@media screen, \"a\\\rb\" {p {c: d}}", "@media screen, \"a\\\nb\"{\np\n{c: d}\n}"},
        {"@import \"a\\\r\nb\";", "@import \"a\\\nb\";"},
        {"a {\"x\r b: c}", "a\n{\"x\n b: c}"},
    };
    for (const Case& c : cases) {
        for (const std::string end : {"\n", "\r"}) {
            const auto sheet = opened("ends.css", "x {}" + end + c.statements);
            sheet->makeDirty();
            ASSERT_TRUE(sheet->save());
            const std::string saved = read(path("ends.css"));
            EXPECT_EQ(saved, withLineEnds(sheet->getSavedText(), end)) << c.statements;
            if (end == "\n") {
                EXPECT_TRUE(saved.ends_with("{}\n\n" + c.savedInLf)) << saved;
            }
        }
    }
    for (const std::string comment : {"/* x */\n", "/* x */\r\n", "\"x\n"}) {
        auto rule = statements::newStatement<statements::CssRuleSet>("P {a: b; c: d}");
        rule->getDeclaration().getProperties().front()->setComment(comment);
        const auto sheet = opened("ends.css", "x {}\n");
        sheet->setMainStatements({rule});
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(read(path("ends.css")), withLineEnds(sheet->getSavedText(), "\n")) << comment;
    }
}

// An HTML page keeps its own encoding: the style sheet goes into it in that encoding, and every byte
// around its STYLE element stays as it was.
TEST_F(StyleSheetDocument, AStyleSheetGoesIntoAPageInThePagesOwnEncoding)
{
    const std::string head = "<html><head><title>caf\xE9</title>\n";
    const std::string rest = "</head><body>\x80 \xE9</body></html>\n";
    const std::string latinPage = head + "<style>p {content: \"\xE9\"}</style>\n" + rest;
    const auto sheet = opened("page.html", latinPage);
    addStatements(*sheet, "q {content: \"\xC3\xA9 " + arrow + "\"}");
    ASSERT_TRUE(sheet->save());
    std::string saved = read(path("page.html"));
    EXPECT_TRUE(saved.starts_with(head + "<style>")) << saved;
    EXPECT_TRUE(saved.ends_with("</style>\n" + rest)) << saved;
    EXPECT_NE(saved.find("p\n{content: \"\xE9\"}\n\nq\n{content: \"\xE9 \\2192 \"}"), std::string::npos) << saved;

    // A comment that the page's encoding cannot hold: there is no other encoding to offer.
    addStatements(*sheet, "/* " + arrow + " */");
    EXPECT_FALSE(sheet->save());
    EXPECT_EQ(alerts.shown.back(),
              message("Can't Save Style Sheet",
                      foundation::substitute(foundation::getMessage("Comment Character Not In Page"),
                                             {arrow + " (U+2192)", "windows-1252"})));
    EXPECT_EQ(read(path("page.html")), saved);
    EXPECT_TRUE(sheet->isDirty());

    // Embedded in other pages, each in its own: one that says windows-1252 and one in UTF-8.
    CssStyleSheet fresh;
    fresh.setMainStatements(CssStyleSheet::extractStatements("q {content: \"\xC3\xA9 " + arrow + "\"}"));
    struct Embedding {
        std::string page, sheet;
    };
    const Embedding pages[] = {
        {"<html><head><meta charset=\"iso-8859-1\"></head></html>", "q\n{content: \"\xE9 \\2192 \"}"},
        {"<html><head><title>\xC3\xA9</title></head></html>", "q\n{content: \"\xC3\xA9 " + arrow + "\"}"},
    };
    for (const Embedding& e : pages) {
        dialogs.chosen.push_back(write("other.html", e.page));
        ASSERT_TRUE(fresh.embedStyleSheet());
        saved = read(path("other.html"));
        EXPECT_NE(saved.find(e.sheet), std::string::npos) << saved;
    }
}

TEST_F(StyleSheetDocument, AFailedWriteLeavesTheFileAndTheDocumentDirty)
{
    const auto sheet = opened("site.css", "P {a: b}");
    sheet->makeDirty();
    sheet->getFile().setReadOnly(true);
    EXPECT_FALSE(sheet->save());
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{message("Can't Save Style Sheet", reason("File Is Read-Only"))}));
    EXPECT_TRUE(sheet->isDirty());
    EXPECT_EQ(read(path("site.css")), "P {a: b}");

    // A save under another name that fails keeps the document's own file.
    alerts.shown.clear();
    sheet->getFile().setReadOnly(false);
    fs::create_directory(path("taken.css"));
    dialogs.chosen.push_back(path("taken.css"));
    EXPECT_FALSE(sheet->saveAs());
    EXPECT_EQ(alerts.shown,
              (std::vector<std::string>{message("Can't Save Style Sheet", foundation::getMessage(EISDIR))}));
    EXPECT_EQ(sheet->getFile().getFileSpecification(), path("site.css"));
    EXPECT_TRUE(sheet->isDirty());
}

// Saving refuses, with a message that says why, to replace what the user may want kept: the
// document stays dirty and the file as it was, so that Save As can save elsewhere.
TEST_F(StyleSheetDocument, SavingOverWhatMustNotBeReplacedSaysWhyAndKeepsIt)
{
    for (const auto& c : test::unreplaceableFiles()) {
        alerts.shown.clear();
        const auto sheet = opened(c.name, "P {a: b}");
        sheet->makeDirty();
        c.make(path(c.name));
        const auto kind = fs::symlink_status(path(c.name)).type();
        EXPECT_FALSE(sheet->save()) << c.name;
        EXPECT_EQ(alerts.shown, (std::vector<std::string>{message("Can't Save Style Sheet", reason(c.reason))}));
        EXPECT_TRUE(sheet->isDirty());
        EXPECT_EQ(fs::symlink_status(path(c.name)).type(), kind) << c.name;
    }
    EXPECT_EQ(read(path("read-only.css")), "P {a: b}");

    // Saved under a name in a folder that does not exist, the message names the folder.
    alerts.shown.clear();
    const auto sheet = opened("site.css", "P {a: b}");
    dialogs.chosen.push_back(path("no-such-folder/site.css"));
    EXPECT_FALSE(sheet->saveAs());
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{message("Can't Save Style Sheet", reason("Folder Not Found"))}));
}

// Saving can make a file larger than it was read (shorthands taken apart, line ends): what the
// program writes it opens again, and a text larger than it opens is not written.
TEST_F(StyleSheetDocument, WhatSavingWritesOpensAgain)
{
    // A sheet of 37 MB once saved as more than 64 MB, which opening then refused.
    EXPECT_EQ(opened("large.css", "/*" + std::string(std::size_t(65) << 20, 'a') + "*/")->getMainStatements().size(),
              1u);

    // The text lies in memory that nothing has touched, which costs no time to make.
    const std::size_t size = largestTextFile() + 1;
    void* untouched = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(untouched, MAP_FAILED);
    foundation::KelTextFile file(write("kept.css", "P {a: b}"));
    EXPECT_FALSE(writeTextData(file, std::string_view(static_cast<const char*>(untouched), size)));
    ::munmap(untouched, size);
    EXPECT_EQ(foundation::getLastError(), reason("File Would Be Too Large"));
    EXPECT_EQ(read(path("kept.css")), "P {a: b}");
}

TEST_F(StyleSheetDocument, SaveAsCancelledChangesNothingAndChosenRetitlesTheWindow)
{
    useWindows();
    const auto sheet = opened("site.css", "P {a: b}");
    // The save dialog opens in the style sheet's own folder.
    EXPECT_FALSE(sheet->saveAs());
    EXPECT_EQ(dialogs.proposed, path("site.css"));
    EXPECT_EQ(sheet->getFile().getFileSpecification(), path("site.css"));
    EXPECT_TRUE(alerts.shown.empty());

    dialogs.chosen.push_back(path("copy.css"));
    ASSERT_TRUE(sheet->saveAs());
    EXPECT_EQ(windows.made[0]->title, "copy.css");
    EXPECT_TRUE(read(path("copy.css")).ends_with("P\n{a: b}"));
    EXPECT_EQ(read(path("site.css")), "P {a: b}");
}

TEST_F(StyleSheetDocument, RevertReadsTheFileAsItIsNow)
{
    useWindows();
    const auto sheet = opened("site.css", "P {a: b}");
    sheet->setMainStatements(statements::extractStatements("Q {c: d}"));
    sheet->makeDirty();
    // Saved in between, then changed on disk by another program.
    ASSERT_TRUE(sheet->save());
    write("site.css", header + "CSS1 { 7 8 300 400 } */ R {e: f} S {g: h}");
    sheet->makeDirty();

    ASSERT_TRUE(sheet->revert());
    EXPECT_EQ(printed(*sheet), (std::vector<std::string>{"R\r\n{e: f}", "S\r\n{g: h}"}));
    EXPECT_FALSE(sheet->isDirty());
    const FakeStyleSheetWindow& window = *windows.made[0];
    EXPECT_EQ(window.lines, (std::vector<std::string>{"R", "S"}));
    EXPECT_EQ(window.updates, 1);
    EXPECT_EQ(window.place, (Rectangle{7, 8, 300, 400}));

    // A file that has gone: the document stays as it was.
    fs::remove(path("site.css"));
    sheet->makeDirty();
    EXPECT_FALSE(sheet->revert());
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{message("Can't Open Style Sheet", reason("File Not Found"))}));
    EXPECT_EQ(printed(*sheet).size(), 2u);
    EXPECT_TRUE(sheet->isDirty());
}

TEST_F(StyleSheetDocument, RevertEmptiesADocumentThatHasNoFileAndAsksNoMoreOfAnHtmlDocument)
{
    CssStyleSheet fresh;
    fresh.setMainStatements(statements::extractStatements("P {a: b}"));
    fresh.makeDirty();
    ASSERT_TRUE(fresh.revert());
    EXPECT_TRUE(fresh.getMainStatements().empty());
    EXPECT_FALSE(fresh.isDirty());

    const auto embedded = opened("page.html", page);
    alerts.shown.clear();
    ASSERT_TRUE(embedded->revert());
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(embedded->getMainStatements().size(), 2u);
}

using test::MemoryWithinReach;

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST_F(StyleSheetDocument, ASheetWhoseStatementsWouldNotFitInMemoryIsRefusedBeforeTheyAreMade)
{
    useWindows();
    const MemoryWithinReach eightMegabytes([] { return std::size_t(8) << 20; });
    // 100,000 empty rules take some 40 MB; as many bytes in one comment take less than two, braces
    // or not.
    const std::string rules = repeated("{}", 100'000);
    struct Case {
        std::string file;
        bool opens;
    };
    const Case cases[] = {
        {write("rules.css", rules), false},
        {write("comment.css", "/*" + repeated("()", 100'000) + "*/"), true},
        {write("braces.css", "/*" + rules + "*/"), true},
        {write("rules.html", "<html><head><style>" + repeated("p{}", 100'000) + "</style></head></html>"), false},
    };
    for (const auto& c : cases) {
        alerts.shown.clear();
        windows.made.clear();
        CssStyleSheet sheet;
        sheet.setFile(c.file);
        EXPECT_EQ(sheet.open(), c.opens) << c.file;
        EXPECT_EQ(windows.made.size(), c.opens ? 1u : 0u) << c.file;
        if (!c.opens) {
            EXPECT_EQ(alerts.shown.empty() ? "" : alerts.shown.back(),
                      message("Can't Open Style Sheet", reason("Not Enough Memory")))
                << c.file;
            EXPECT_TRUE(sheet.getMainStatements().empty()) << c.file;
        }
    }
}

// Opening keeps back the room that saving the sheet will take: a sheet whose statements would fit
// in the memory left, but leave no room to save them, is refused and says so. The comment of a
// megabyte takes some 4 MB to read, and as much again to save.
TEST_F(StyleSheetDocument, ASheetThatWouldLeaveNoRoomToSaveItIsRefused)
{
    useWindows();
    const std::string file = write("comment.css", "/*" + std::string(1'000'000, 'a') + "*/");
    struct Case {
        std::size_t megabytes;
        std::string refusal;
    };
    const Case cases[] = {
        {3, message("Can't Open Style Sheet", reason("Not Enough Memory"))},
        {5, message("Can't Open Style Sheet", reason("Not Enough Memory to Keep Room to Save"))},
        {10, ""},
    };
    for (const Case& c : cases) {
        alerts.shown.clear();
        const MemoryWithinReach left([&c] { return std::optional<std::size_t>(c.megabytes << 20); });
        CssStyleSheet sheet;
        sheet.setFile(file);
        EXPECT_EQ(sheet.open(), c.refusal.empty()) << c.megabytes;
        EXPECT_EQ(alerts.shown.empty() ? "" : alerts.shown.back(), c.refusal) << c.megabytes;
        EXPECT_EQ(foundation::roomKeptBack() > 0, c.refusal.empty()) << c.megabytes;
    }
}

// The room kept back to save a sheet follows the sheet as it stands: it grows with what a Duplicate
// adds and shrinks again with what Undo takes away. A Duplicate whose copies fit in the memory left
// but leave no room to save the sheet with them is refused before it copies anything, the sheet and
// its step as they were.
TEST_F(StyleSheetDocument, TheRoomToSaveASheetFollowsItAsItStands)
{
    useWindows();
    const std::size_t megabyte = std::size_t(1) << 20;
    const auto sheet = opened("comment.css", "/*" + std::string(megabyte, 'a') + "*/ p {color: red}");
    const std::size_t asRead = foundation::roomKeptBack();
    windows.made[0]->selection = {1, 2};
    ASSERT_TRUE(sheet->perform("Duplicate Statement"));
    // Room to print the comment's copy, and its copy in the file's encoding, at the least.
    EXPECT_GE(foundation::roomKeptBack(), asRead + 2 * megabyte);
    ASSERT_TRUE(foundation::getCommander().undo());
    EXPECT_EQ(foundation::roomKeptBack(), asRead);

    const MemoryWithinReach roomForTheCopies([&] { return asRead + megabyte; });
    EXPECT_FALSE(sheet->perform("Duplicate Statement"));
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{"1: " + reason("Can't Duplicate (Not Enough Memory)")}));
    EXPECT_EQ(sheet->getMainStatements().size(), 2u);
    EXPECT_EQ(foundation::roomKeptBack(), asRead);
    EXPECT_EQ(foundation::getCommander().undoItemTitle(), "Redo Duplicate Statement");
}

TEST_F(StyleSheetDocument, MemoryIsAskedForAgainAsTheStatementsAreMade)
{
    // Plenty at first, then none: another program took it while the sheet was being read.
    std::size_t asked = 0;
    const MemoryWithinReach going(
        [&asked]() -> std::optional<std::size_t> { return ++asked <= 3 ? std::size_t(1) << 40 : 0; });
    CssStyleSheet sheet;
    sheet.setFile(write("rules.css", repeated("{}", 100'000)));
    EXPECT_FALSE(sheet.open());
    EXPECT_EQ(asked, 4u);
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{message("Can't Open Style Sheet", reason("Not Enough Memory"))}));
}

TEST_F(StyleSheetDocument, ARevertThatWouldNotFitInMemoryLeavesTheDocumentAsItWas)
{
    useWindows();
    const auto sheet = opened("site.css", header + "CSS1 { 7 8 300 400 } */ P {a: b}");
    sheet->makeDirty();
    write("site.css", header + "CSS2 { 1 2 30 40 } */ " + repeated("{}", 100'000));
    const MemoryWithinReach eightMegabytes([] { return std::size_t(8) << 20; });
    EXPECT_FALSE(sheet->revert());
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{message("Can't Open Style Sheet", reason("Not Enough Memory"))}));
    EXPECT_EQ(printed(*sheet), (std::vector<std::string>{"P\r\n{a: b}"}));
    EXPECT_EQ(windows.made[0]->targets, (std::vector<std::string>{"CSS1"}));
    EXPECT_EQ(windows.made[0]->place, (Rectangle{7, 8, 300, 400}));
    EXPECT_TRUE(sheet->isDirty());
}

// A save that the memory left could not print writes nothing, under the file's name or another,
// and leaves the sheet changed.
TEST_F(StyleSheetDocument, ASaveThatWouldNotFitInMemoryWritesNothing)
{
    const std::string text = "/*" + repeated("a", std::size_t(4) << 20) + "*/";
    const auto sheet = opened("site.css", text);
    sheet->makeDirty();
    const MemoryWithinReach fourMegabytes([] { return std::size_t(4) << 20; });
    EXPECT_FALSE(sheet->save());
    dialogs.chosen.push_back(path("copy.css"));
    EXPECT_FALSE(sheet->saveAs());
    const std::string refusal = message("Can't Save Style Sheet", reason("Not Enough Memory to Save"));
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{refusal, refusal}));
    EXPECT_TRUE(sheet->isDirty());
    EXPECT_EQ(read(path("site.css")), text);
    EXPECT_FALSE(fs::exists(path("copy.css")));
    EXPECT_EQ(sheet->getFile().getFileSpecification(), path("site.css"));

    // Many statements cut or copied hold memory until something else is: the refusal says so.
    getCssClipboard().putStatements(
        std::vector<statements::StatementPtr>(1000, std::make_shared<statements::CssStatement>()));
    alerts.shown.clear();
    EXPECT_FALSE(sheet->save());
    getCssClipboard().putStatements({});
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{
                                message("Can't Save Style Sheet", reason("Not Enough Memory to Save (Copies Kept)"))}));
}

TEST_F(StyleSheetDocument, ClosingAndDismissing)
{
    useWindows();
    CssStyleSheet windowless;
    EXPECT_TRUE(windowless.dismiss());

    const auto sheet = opened("site.css", "P {a: b}");
    windows.made[0]->closes = false; // the user cancelled the save question
    EXPECT_FALSE(sheet->dismiss());
    EXPECT_NE(sheet->getWindow(), nullptr);
    windows.made[0]->closes = true;
    EXPECT_TRUE(sheet->dismiss());
    EXPECT_EQ(sheet->getWindow(), nullptr);
    // Without its window the document answers its targets itself.
    EXPECT_TRUE(sheet->getTargettedBrowsers().empty());

    // A window left behind by a document that has gone no longer points at it.
    std::make_unique<CssStyleSheet>()->newStyleSheet();
    EXPECT_EQ(windows.made.back()->styleSheet, nullptr);
}

TEST_F(StyleSheetDocument, NamesComeFromTheFileTheWindowOrNothing)
{
    useWindows();
    CssStyleSheet sheet;
    EXPECT_EQ(sheet.getName(), "untitled");
    EXPECT_FALSE(sheet.getFullName());
    EXPECT_EQ(foundation::getLastError(), reason("Style Sheet Not Saved"));
    sheet.newStyleSheet();
    windows.made[0]->title = "Draft";
    EXPECT_EQ(sheet.getName(), "Draft");
    sheet.setFile(path("web/site.css"));
    EXPECT_EQ(sheet.getName(), "site.css");
    EXPECT_EQ(sheet.getFullName(), path("web/site.css"));
}

TEST_F(StyleSheetDocument, EmbeddingWritesTheSheetWithoutItsHeaderIntoTheChosenDocument)
{
    const auto sheet = opened("site.css", header + "CSS1 {0 0 451 409 } */ P {a: b}");
    sheet->makeDirty();
    write("page.html", "<html><head><title>T</title></head><body></body></html>");
    dialogs.chosen.push_back(path("page.html"));
    ASSERT_TRUE(sheet->embedStyleSheet());
    EXPECT_EQ(read(path("page.html")), "<html><head>\n <STYLE TYPE=\"text/css\">\n     P\n{a: b}\n    </STYLE>\n"
                                       "<title>T</title></head><body></body></html>");
    EXPECT_FALSE(sheet->isEmbedded());
    EXPECT_TRUE(sheet->isDirty());
    // Into the STYLE element a browser finds, which keeps its tags.
    write("styled.html", "<!-- <style>old</style> --><html><head><style media=\"print\">old</style></head></html>");
    dialogs.chosen.push_back(path("styled.html"));
    ASSERT_TRUE(sheet->embedStyleSheet());
    EXPECT_EQ(
        read(path("styled.html")),
        "<!-- <style>old</style> --><html><head><style media=\"print\">\n     P\n{a: b}\n    </style></head></html>");
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{
                                "2: " + foundation::substitute(reason("Embed Over Style Element?"), {"styled.html"})}));
    alerts.shown.clear();

    // Cancelled: nothing; a file that is no page, whatever its text names: a message, and the file
    // as it was.
    EXPECT_FALSE(sheet->embedStyleSheet());
    EXPECT_TRUE(alerts.shown.empty());
    for (const std::string text : {"no head, no tags", "/* paste into <head> */\nP {a: b}\n"}) {
        alerts.shown.clear();
        write("bare.html", text);
        dialogs.chosen.push_back(path("bare.html"));
        EXPECT_FALSE(sheet->embedStyleSheet());
        EXPECT_EQ(alerts.shown,
                  (std::vector<std::string>{message("Can't Embed Style Sheet", reason("Not an HTML Document"))}));
        EXPECT_EQ(read(path("bare.html")), text);
    }
}

// Embed In and Link To replace what the page's own STYLE element holds: its rules or comments go
// only when the user says so, and the question says which they are. An element that holds
// neither, or just what Embed In writes there, asks nothing, nor does the page the sheet was taken
// from, which Embed In gives what Save gives it.
TEST_F(StyleSheetDocument, EmbedInAndLinkToAskBeforeTheyReplaceThePagesOwnRulesOrComments)
{
    const auto sheet = opened("site.css", "P {a: b}");
    const std::string embedRules = "2: The STYLE element of styled.html holds rules of its own, which embedding "
                                   "this style sheet in the page replaces. Do you want to replace them?";
    const std::string embedComments = "2: The STYLE element of styled.html holds comments of its own, which "
                                      "embedding this style sheet in the page replaces. Do you want to replace them?";
    const std::string linkRules = "2: The STYLE element of styled.html holds rules of its own, which linking the "
                                  "page to this style sheet replaces. Do you want to replace them?";
    const std::string linkComments = "2: The STYLE element of styled.html holds comments of its own, which linking "
                                     "the page to this style sheet replaces. Do you want to replace them?";
    struct Case {
        std::string content;
        std::string embedQuestion, linkQuestion; // "" for none
    };
    const Case cases[] = {
        {"\nh1 {color: blue}\n", embedRules, linkRules},
        {"<!--\nh1 {color: blue}\n-->", embedRules, linkRules},
        {"\n/* filled in by the build */\n", embedComments, linkComments},
        {"\n<!-- -->\n", "", ""},
        {"\n     P\n{a: b}\n    ", "", linkRules},
    };
    alerts.answer = "No";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string styled = "<html><head><style>" + c.content + "</style></head></html>";
        for (const bool embedding : {true, false}) {
            alerts.shown.clear();
            dialogs.chosen.push_back(write("styled.html", styled));
            const std::string& question = embedding ? c.embedQuestion : c.linkQuestion;
            EXPECT_EQ(embedding ? sheet->embedStyleSheet() : sheet->linkToStyleSheet(), question.empty());
            EXPECT_EQ(alerts.shown, question.empty() ? std::vector<std::string>() : std::vector<std::string>{question});
            if (!question.empty()) {
                EXPECT_EQ(read(path("styled.html")), styled);
            }
        }
    }
    alerts.answer = "Yes";
    alerts.shown.clear();
    dialogs.chosen.push_back(write("styled.html", "<html><head><style>\nh1 {color: blue}\n</style></head></html>"));
    ASSERT_TRUE(sheet->embedStyleSheet());
    EXPECT_EQ(alerts.shown, std::vector<std::string>{embedRules});
    EXPECT_EQ(read(path("styled.html")), "<html><head><style>\n     P\n{a: b}\n    </style></head></html>");

    const auto fromPage = opened("page.html", page);
    alerts.shown.clear();
    dialogs.chosen.push_back(path("page.html"));
    ASSERT_TRUE(fromPage->embedStyleSheet());
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_NE(read(path("page.html")), page);
}

TEST_F(StyleSheetDocument, LinkingPutsARelativeLinkIntoTheChosenDocument)
{
    fs::create_directory(path("pages"));
    const auto sheet = opened("site.css", "P {a: b}");
    write("pages/page.html",
          "<html><head><link rel=\"icon\" href=\"i.png\"><link rel=stylesheet href=old.css></head></html>");
    dialogs.chosen.push_back(path("pages/page.html"));
    ASSERT_TRUE(sheet->linkToStyleSheet());
    EXPECT_EQ(read(path("pages/page.html")),
              "<html><head>\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"../site.css\">\n\n"
              "<link rel=\"icon\" href=\"i.png\">\n</head></html>");

    // A STYLE element of the page's own that holds rules goes only when the user says so.
    const std::string styled = "<html><head><style>\np {color: red}\n</style></head></html>";
    for (const std::string answer : {"No", "Cancel", "Yes"}) {
        alerts.shown.clear();
        alerts.answer = answer;
        dialogs.chosen.push_back(write("styled.html", styled));
        EXPECT_EQ(sheet->linkToStyleSheet(), answer == "Yes");
        EXPECT_EQ(alerts.shown,
                  (std::vector<std::string>{
                      "2: " + foundation::substitute(reason("Replace Style Element?"), {"styled.html"})}));
        EXPECT_EQ(read(path("styled.html")),
                  answer == "Yes"
                      ? "<html><head>\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"site.css\">\n\n</head></html>"
                      : styled);
    }
    alerts.shown.clear();
    dialogs.chosen.push_back(write("empty.html", "<html><head><style>\n</style></head></html>"));
    ASSERT_TRUE(sheet->linkToStyleSheet());
    EXPECT_TRUE(alerts.shown.empty());

    struct Case {
        std::string sheetFile; // "" for a style sheet never saved
        std::string pageText;
        std::string reason;
    };
    const Case cases[] = {
        {path("site.css"), "P {a: b}", reason("Not an HTML Document")},
        {"", "<html><head></head></html>", reason("Style Sheet Not Saved")},
    };
    for (const auto& c : cases) {
        alerts.shown.clear();
        CssStyleSheet linking;
        linking.setFile(c.sheetFile);
        write("target.html", c.pageText);
        dialogs.chosen.push_back(path("target.html"));
        EXPECT_FALSE(linking.linkToStyleSheet());
        EXPECT_EQ(alerts.shown, (std::vector<std::string>{message("Can't Link to Style Sheet", c.reason)}));
        EXPECT_EQ(read(path("target.html")), c.pageText);
    }
}

TEST_F(StyleSheetDocument, WindowCommandsReachTheDocumentByName)
{
    const auto sheet = opened("site.css", "P {a: b}");
    ASSERT_TRUE(sheet->perform("Make Dirty"));
    EXPECT_TRUE(sheet->isDirty());
    ASSERT_TRUE(sheet->perform("Save"));
    EXPECT_FALSE(sheet->isDirty());
    EXPECT_TRUE(read(path("site.css")).starts_with(header));
}

TEST_F(StyleSheetDocument, PastedTextIsCutAsAFileIsCut)
{
    struct Case {
        std::string text;
        std::vector<std::string> classes;
    };
    const Case cases[] = {
        {"\r\n P {color: red}\r\n/* c */ @import url(a.css);\r\n", {"CSS Rule Set", "CSS Comment", "CSS @rule"}},
        // An @page or @media block stays whole, its ";" inside it.
        {"@page {margin: 1in; padding: 0}", {"CSS At Page Rule"}},
        {"@media print { P {a: b;} }", {"CSS At Media Rule"}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> classes;
        for (const auto& statement : CssStyleSheet::extractStatements(c.text))
            classes.emplace_back(statement->className());
        EXPECT_EQ(classes, c.classes) << c.text;
    }
}

TEST_F(StyleSheetDocument, TheMainStatementsLeaveNestedOnesToTheirMediaRule)
{
    auto listed = statements::extractStatements("A {a: b} @media print { M {a: b} } B {a: b}");
    const auto& media = dynamic_cast<const statements::CssAtMediaRule&>(*listed[1]);
    listed.insert(listed.begin() + 2, media.getStatements().front());
    CssStyleSheet sheet;
    sheet.setMainStatements(listed);
    ASSERT_EQ(sheet.getMainStatements().size(), 3u);
    EXPECT_EQ(sheet.getMainStatements()[2], listed[3]);
}

TEST_F(StyleSheetDocument, BrokenStyleSheetsLoseNothing)
{
    // What a browser makes of each: a block or a comment left open ends with the file, a string
    // left open ends with its line, a block @rule ends at a ";" before its block.
    const std::string cases[] = {
        "P {color: red} Q {margin: 0",
        "P {color: red} /* never closed",
        "P {content: \"never closed\nQ {color: red}",
        "P {margin: 0; content: \"never closed\n} Q {color: red}",
        "P {color: red}} Q {color: blue}",
        "@media print; P {color: red} @page :first; Q {margin: 0}",
    };
    for (const auto& text : cases) {
        const auto sheet = opened("broken.css", text);
        ASSERT_TRUE(sheet->save());
        const std::string saved = read(path("broken.css"));
        for (const auto& word : {"color", "red", "Q", "never closed", "margin"})
            EXPECT_EQ(saved.find(word) != std::string::npos, text.find(word) != std::string::npos) << saved;
        const auto again = opened("broken.css", saved);
        EXPECT_EQ(printed(*again), printed(*sheet)) << text;
    }
}

TEST_F(StyleSheetDocument, ASecondSaveWritesWhatTheFirstWrote)
{
    // Each of these once changed on every save, or on the second one. What the first save writes
    // after the header is given where it shows how the file was read: in LF line ends, as the file
    // has them, or has none.
    struct Case {
        std::string text, statements;
    };
    const Case cases[] = {
        // A string or comment that the end of the file leaves open ends there, as in a browser.
        {"P {content: \"abc", "P\n{content: \"abc\"}"},
        {"P {content: \"abc\\", "P\n{content: \"abc\"}"},
        {"\"", "\"\"\n{}"},
        {"''", "''\n{}"},
        {"/*", "/**/"},
        {"Q/*", "Q/**/\n{}"},
        // A lone "@" or backslash, alone or after a rule.
        {"@", "@"},
        {"P {} @", "P\n{}\n\n@"},
        {"\\", "\\\n{}"},
        {"P {} \\", "P\n{}\n\n\\\n{}"},
        {"P {a: b\\", "P\n{a: b\\\n}"},
        // An @rule hidden by a bracket that the block leaves open.
        {"{@(", "*\n{@(}"},
        // @charset without its ";" is no @charset to a browser and stays after the header.
        {"@charset", "@charset"},
        // Nor is one whose last ";" a backslash escapes.
        {"@charset x\\;", "@charset x\\;"},
        // Text at the end that is no statement.
        {"P {a: b} xyz", "P\n{a: b}\n\nxyz\n{}"},
        // A style sheet that names <html> in a comment or a selector is no HTML document.
        {"/* paste into <html><head> */\nP {a: b}\nQ {c: d}",
         "/* paste into <html><head> */\n\nP\n{a: b}\n\nQ\n{c: d}"},
        {"a<html> b {c: d}", "a<html>b\n{c: d}"},
        // A declaration without a colon is kept as typed.
        {"p { color red; margin-left: 0 }", "p\n{color red;\nmargin-left: 0}"},
        // Found by the fuzz entry point: a string that a line end cut off at the end of the file, a
        // url and blocks that the end leaves open, a media list cut off inside a string.
        {"@\"\n", "@\"\n"},
        {"url(", "url()\n{}"},
        {"P {a {b: c", "P\n{a {b: c}}"},
        {"@media print { @supports (x) { .a { b: c", "@media print{\n@supports (x) { .a { b: c}}\n}"},
        {"@media \"x\n{P {a: b}}", "@media \"x\n{\nP\n{a: b}\n}"},
        // The bare word 'rect' once read itself as a rectangle without end.
        {"P {width: rect}", "P\n{width: rect}"},
        {"P {clip: rect}", "P\n{clip: rect}"},
        // A selector "--" before ">" keeps its blank, or it would read back as "-->".
        {"-- > P {}", "-- >P\n{}"},
        // A selector's string keeps the line end or tab that a backslash escapes at its end.
        {"\"\\\n\n", "\"\\\n\"\n{}"},
        {"\"\\\t\n", "\"\\\t\"\n{}"},
        // A media list ending with a backslash, which would escape the "{".
        {"@media \\", "@media \\\n{\n\n}"},
        // An @import whose media list a line end cut off inside a string keeps that line end
        // before its ";".
        {"@import r \"\n;/", "@import r \"\n;\n\n/\n{}"},
        // A media list's item that a line end cut off inside a string keeps that line end before the
        // comma after it.
        {"@media \"\n,\";", "@media \"\n, \";\"{\n\n}"},
        {"@media\"\n,\"/*", "@media \"\n, \"/*\"{\n\n}"},
        // A declaration that prints nothing (an empty value) leaves its comment to the one before it.
        {"P {b:; background-color: ; /* c */}", "P\n{b: ; /* c */}"},
        // An @import's ";" that a backslash escapes is part of its text.
        {"@import u\\;\n\\;\nx", "@import u\\; \\; x;"},
        // A selector's blank in a string that a line end cuts off is the string's, not the rule's.
        {"[\n\"] \n{", "[ \"] \n{}"},
    };
    const std::string headerLine = header + " {0 0 451 409 } */\n\n";
    const auto savesTwiceAlike = [&](const std::string& text, const std::string& firstSave) {
        const auto sheet = opened("twice.css", text);
        ASSERT_TRUE(sheet->save()) << text;
        const std::string first = read(path("twice.css"));
        EXPECT_EQ(first, firstSave) << text;
        ASSERT_TRUE(opened("twice.css", first)->save()) << text;
        EXPECT_EQ(read(path("twice.css")), first) << text;
    };
    for (const auto& c : cases)
        savesTwiceAlike(c.text, headerLine + c.statements);
    // A byte-order mark is no part of the style sheet: a url left open right after it is closed as
    // at the start of any file, not taken for a name that goes on from the mark.
    // So is a url left open right after the HTML comment opener, which is a token of its own.
    savesTwiceAlike("<!--url(", headerLine + "<!--\n\nurl()\n{}");
    const std::string mark = "\xEF\xBB\xBF";
    savesTwiceAlike(mark + "url(", mark + headerLine + "url()\n{}");
}

TEST_F(StyleSheetDocument, AFrameworkStyleSheetAndATwentyMegabyteOneReadBackToThemselves)
{
    std::ifstream fixture(std::string(VELLICOR_FIXTURES) + "/document/framework_style.css", std::ios::binary);
    std::stringstream framework;
    framework << fixture.rdbuf();
    const std::string small = framework.str();
    std::string large;
    while (large.size() < (std::size_t(20) << 20))
        large += small;
    for (const std::string* text : {&small, static_cast<const std::string*>(&large)}) {
        const auto sheet = opened("framework.css", *text);
        ASSERT_TRUE(sheet->save());
        const auto again = opened("framework.css", read(path("framework.css")));
        EXPECT_EQ(again->getValue(), sheet->getValue());
    }
}

// An edit of a statement's text (the Value field) or of its name that the saved file would read as
// more than that one statement of its kind, taking in the statements after it, is refused on every
// kind, inside an @media rule too: the statement and the sheet stay as they were, as clean as they
// were, and the statements after it come back from the saved file. A text that reads back as its
// statement is taken.
TEST_F(StyleSheetDocument, AnEditThatWouldTakeInTheStatementsAfterItIsRefusedOnEveryKind)
{
    struct Case {
        std::string statement;
        const char* text;
        bool name; // the selector or name field, not the Value field
        bool taken;
        bool nested = false; // the first statement of an @media rule
    };
    const std::string import = "@import url(a.css);";
    const std::string fontFace = "@font-face {font-family: \"X\"; src: url(x.ttf)}";
    const std::string unknown = "@supports (display: grid) {p {float: left}}";
    const Case cases[] = {
        {"h1 {color: red}", "color: red; }", false, false},
        {"h1 {color: red}", "{color: red} h2 {", false, false},
        {"h1 {color: red}", "{color: blue}", false, true},
        {"h1 {color: red}", "h1 {", true, false},
        {"h1 {color: red}", "h1 /* open", true, false},
        {"h1 {color: red}", "h1, h2", true, true},
        // A "{", "}" or ";" ends a selector at the top of the sheet too: a browser drops the rule,
        // and inside an @media rule, where a drag or paste may put it, a "}" closes that rule. One
        // that a string or an escape holds ends nothing.
        {"h1 {color: red}", ".a }", true, false},
        {"h1 {color: red}", ".a ;", true, false},
        {"h1 {color: red}", "a[b=}]", true, false},
        {"h1 {color: red}", "a[title=\"}\"], .a\\}", true, true},
        {"@page {margin: 1in}", "@page { margin: 1in; }}", false, false},
        {"@page {margin: 1in}", "{margin: 2in}", false, true},
        {import, "@import \"a.css\" {", false, false},
        {import, "\"a.css\" {", false, false},
        {import, "url(a.css) {", false, false},
        {import, "@import url(a.css) /* open", false, false},
        // Printing would close what a string, url, comment or block leaves open where the text
        // ends, which is not what was typed; an escaped brace closes nothing.
        {import, "@import \"a.css", false, false},
        {"h1 {color: red}", "{content: \"x\\\"}", false, false},
        {"h1 {color: red}", "{color: red\\}", false, false},
        {"h1 {color: red}", "{background: url(a.png}", false, false},
        {"@page {margin: 1in}", "{margin: 1in\\}", false, false},
        {"h1 {color: red}", "{color: red\\}", false, false, true},
        {"@page {margin: 1in}", "{margin: 1in\\}", false, false, true},
        {unknown, "@supports (display: grid) {p {content: \"}\"}}", false, true},
        {import, "@import url(a.css); h2 {color: blue}", false, false},
        {import, "@import url(b.css) print;", false, true},
        {fontFace, "{ font-family: \"X\"; /* open", false, false},
        {fontFace, "{ font-family: \"X\" {", false, false},
        {fontFace, "@font-face { font-family: \"X\" }}", false, false},
        {fontFace, "@font-face {font-family: \"Y\"}", false, true},
        {"@charset \"UTF-8\";", "@charset \"UTF-8\" {", false, false},
        {"@charset \"UTF-8\";", "@charset \"UTF-8\";", false, true},
        {unknown, "@supports (display: grid) {p {float: left}", false, false},
        {unknown, "@supports (display: grid) {p {float: left}}}", false, false},
        {unknown, "@supports (display: flex) {p {float: right}}", false, true},
        {"/* note */", "/* note", false, false},
        {"/* note */", "/* note", false, false, true},
        {"/* note */", "/* note */ h2 {", false, false},
        {"/* note */", "/* other */", false, true},
        // A statement without a text of its own takes none, from either field.
        {"<!--", "<!-- h2 {", false, true},
        {"<!--", "<!-- h2 {", true, true},
        {"-->", "--> /*", false, true},
        {"@media print {p {float: left}}", "@media print {", false, true},
        {"@media print {p {float: left}}", "print {", true, true},
        // Inside an @media rule, a "}" would close the rule that holds the statement.
        {"h1 {color: red}", "h1 }", true, false, true},
        {"h1 {color: red}", "h1 } h3", true, false, true},
        {"h1 {color: red}", "h1, h3", true, true, true},
        {"h1 {color: red}", "{color: red} }", false, false, true},
        {"/* note */", "/* note */ }", false, false, true},
        {import, "@import url(a.css) }", false, false, true},
        {import, "@import url(a.css); }", false, false, true},
        {import, "@import url(b.css);", false, true, true},
        {fontFace, "{font-family: \"X\"} }", false, false, true},
        // A browser matches "(" and "[" as it matches braces: one left open, or a url( whose quoted
        // argument runs on, takes in the "}" after it and every statement to the end of the sheet.
        {"h1 {color: red}", "{width: calc(50% - 1em}", false, false},
        {"h1 {color: red}", "{background: url(\"a.png)}", false, false},
        {"h1 {color: red}", "{background: url(\"a.png\") rgb(1, 2, 3)}", false, true},
        {"h1 {color: red}", "a[title", true, false},
        {"h1 {color: red}", "a:not([title])", true, true},
        {"h1 {color: red}", "li:nth-child(2", true, false, true},
        {"h1 {color: red}", "{[color: red}", false, false, true},
        {"@page {margin: 1in}", "{margin: (1in}", false, false},
        {"@page {margin: 1in}", "a(", true, false},
        {fontFace, "{font-family: \"X\"; src: local(Y}", false, false},
        {fontFace, "{font-family: (X}", false, false, true},
    };
    const auto listed = [](const CssStyleSheet& document) {
        std::vector<std::string> texts;
        for (const auto& statement : document.getStatements())
            texts.push_back(statement->getValue());
        return texts;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nested ? "nested " : "") + c.statement + (c.name ? " named " : " given ") + c.text);
        const std::string statements = c.nested ? "@media print {\r\n" + c.statement + "\r\n\r\nh2 {color: blue}\r\n}"
                                                : c.statement + "\r\n\r\nh2\r\n{color: blue}";
        const auto sheet = opened("kinds.css", statements + "\r\n\r\np\r\n{color: green}");
        const int row = c.nested ? 2 : 1;
        const std::vector<std::string> before = listed(*sheet);
        ASSERT_GE(before.size(), static_cast<std::size_t>(row + 2));
        foundation::clearErrorHandler();
        const bool taken = c.name ? sheet->changeStatementSelector(row, c.text)
                                  : sheet->changeStatementProperties(row, c.text);
        EXPECT_EQ(taken, c.taken);
        if (!taken) {
            EXPECT_EQ(listed(*sheet), before);
            EXPECT_FALSE(sheet->isDirty());
            // A name is refused in the words of the selector check, which end by saying so.
            const std::string error = foundation::getLastError();
            EXPECT_TRUE(error == reason("Can't Take Statement Text") ||
                        error == reason("Can't Take Declaration Text") ||
                        (c.name && error.ends_with(reason("Selector Kept As Before"))))
                << error;
        }
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        const std::vector<std::string> reopened = listed(*opened("kinds.css", read(path("kinds.css"))));
        EXPECT_EQ(reopened, listed(*sheet));
        // The statements after the edited one come back whole, inside the @media rule and after it.
        EXPECT_EQ(std::vector(reopened.begin() + std::min<std::ptrdiff_t>(row, std::ssize(reopened)), reopened.end()),
                  std::vector(before.begin() + row, before.end()));
    }
}

// A name or text that the saved file would read back as another kind of statement is refused, on
// every kind and inside an @media rule too, with words that name both kinds: the statement and the
// clean sheet stay as they were, and reopen so. A text of the statement's own kind is taken.
TEST_F(StyleSheetDocument, ANameOrTextThatWouldMakeTheStatementAnotherKindIsRefusedSayingSo)
{
    struct Case {
        std::string statement;
        const char* text;
        bool name; // the selector or name field, not the Value field
        const char* kind; // the kind the statement is; nullptr when the text is taken
        const char* wouldBe; // the kind it would become, with its article
        bool nested = false;
    };
    const std::string page = "@page :first {margin: 1cm}";
    const std::string fontFace = "@font-face {font-family: \"X\"; src: url(x.ttf)}";
    const Case cases[] = {
        {page, "a:hover", true, "@page rule", "a rule set"},
        {page, ":left", true, "@page rule", "a rule set"},
        {page, "a:hover", true, "@page rule", "a rule set", true},
        {page, "@page :left", true, nullptr, nullptr},
        {"h1 {color: red}", "@page :first", true, "rule set", "an @page rule"},
        {"h1 {color: red}", "@page :first", true, "rule set", "an @page rule", true},
        {"h1 {color: red}", "@media print", true, "rule set", "an @media rule"},
        {"@charset \"UTF-8\";", "@import \"x.css\";", false, "@charset rule", "an @import rule"},
        {"@import url(a.css);", "@charset \"UTF-8\";", false, "@import rule", "an @charset rule"},
        {"@import url(a.css);", "h2 {color: blue}", false, "@import rule", "a rule set"},
        {"@import url(a.css);", "@IMPORT url(b.css);", false, nullptr, nullptr},
        {fontFace, "@import url(a.css);", false, "@font-face rule", "an @import rule"},
        {fontFace, "@page {margin: 1cm}", false, "@font-face rule", "an @page rule"},
        {"h1 {color: red}", "@page {margin: 1cm}", false, "rule set", "an @page rule"},
        {"h1 {color: red}", "@page {margin: 1cm}", false, "rule set", "an @page rule", true},
        {"@page {margin: 1cm}", "h1 {margin: 1cm}", false, "@page rule", "a rule set"},
        {"@supports (display: grid) {p {float: left}}", "@media print {p {float: left}}", false, "@supports rule",
         "an @media rule"},
        // The keyword is read as CSS reads a name, escapes undone: '@page\:first' is the @rule
        // "page:first", which browsers drop, and '@\69mport' is an @import.
        {page, "@page\\:first", true, "@page rule", "an @page:first rule"},
        {page, "@page\\:first", true, "@page rule", "an @page:first rule", true},
        {page, "@page\\:first {margin: 1cm}", false, "@page rule", "an @page:first rule"},
        {"@import url(a.css);", "@import\\: url(x.css);", false, "@import rule", "an @import: rule"},
        {"@import url(a.css);", "@\\69mport url(b.css);", false, nullptr, nullptr},
        // Browsers apply an @page rule whose keyword an escape spells, which the program carries as
        // an @rule it does not edit.
        {page, "@pa\\ge :left", true, "@page rule", "an @pa\\ge rule"},
        // The blank that ends a hexadecimal escape belongs to it: '@\70 age' is the keyword "page".
        {page, "@\\70 age :first", true, "@page rule", "an @\\70 age rule"},
        {"@pa\\ge :first {margin: 1cm}", "@pa\\ge :left {margin: 1cm}", false, nullptr, nullptr},
    };
    const auto listed = [](const CssStyleSheet& document) {
        std::vector<std::string> texts;
        for (const auto& statement : document.getStatements())
            texts.push_back(std::string(statement->className()) + " " + statement->getValue());
        return texts;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nested ? "nested " : "") + c.statement + (c.name ? " named " : " given ") + c.text);
        const std::string statements = c.nested ? "@media print {\r\n" + c.statement + "\r\n}" : c.statement;
        const auto sheet = opened("kinds.css", statements + "\r\n\r\np\r\n{color: green}");
        const int row = c.nested ? 2 : 1;
        const std::vector<std::string> before = listed(*sheet);
        foundation::clearErrorHandler();
        const bool taken = c.name ? sheet->changeStatementSelector(row, c.text)
                                  : sheet->changeStatementProperties(row, c.text);
        EXPECT_EQ(taken, !c.kind);
        if (c.kind) {
            EXPECT_EQ(listed(*sheet), before);
            EXPECT_FALSE(sheet->isDirty());
            EXPECT_EQ(foundation::getLastError(),
                      foundation::substitute(reason("Can't Change Statement Kind"), {c.kind, c.wouldBe}));
        }
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(listed(*opened("kinds.css", read(path("kinds.css")))), listed(*sheet));
    }
}

// A selector typed as a rule's name that browsers would drop the rule for, though the program
// reads it, is refused with words that say what is wrong and where: a selector missing before,
// between or after its "," and combinators, a name not typed yet or beginning with a digit, a
// pseudo-class browsers do not know, what follows a pseudo-element where they take nothing, a
// namespace prefix the sheet does not declare, a bracket closed by another kind, which would take
// in the @font-face rule after it, a "\" at its end that escapes nothing, a string that the line
// end after the name would leave open and an escape before it run on over the @font-face rule. An
// @page rule's name is an optional page name and its pages. The sheet stays as it was and reopens
// whole; a selector browsers read, CSS3's and hacks among them, is taken as typed.
TEST_F(StyleSheetDocument, ASelectorBrowsersWouldDropTheRuleForIsRefusedSayingWhatItLacks)
{
    struct Case {
        int row; // 1 for the rule, 4 for the @page rule
        const char* name;
        std::string refusal; // "" when the name is taken
    };
    const Case cases[] = {
        {1, "h1,", test::selectorAlert("Selector Missing After", {","})},
        {1, "a ~ /* b */", test::selectorAlert("Selector Missing After", {"~"})},
        {1, ", h1", test::selectorAlert("Selector Missing Before", {","})},
        {1, "h1 > , h2", test::selectorAlert("Selector Missing Between", {">", ","})},
        {1, "h1\\", test::selectorAlert("Selector Ends With Backslash", {})},
        {1, ".2col", test::selectorAlert("Selector Name Not Identifier", {".2col", ".\\32 col"})},
        {1, "ul#", test::selectorAlert("Selector Name Missing", {"#", "ul#"})},
        {1, "a:lang(fr]", test::selectorAlert("Selector Bracket Closed By Other Kind", {"(", ":lang(fr]", "]", ")"})},
        {1, "a[title=x)", test::selectorAlert("Selector Bracket Closed By Other Kind", {"[", "[title=x)", ")", "]"})},
        {1, "a:hovr", test::selectorAlert("Selector Pseudo Class Unknown", {":hovr", "a:hovr", ":hover"})},
        {1, "p::before span", test::selectorAlert("Selector After Pseudo Element", {"span", "::before"})},
        {1, "a::before:hover",
         test::selectorAlert("Selector Pseudo Class After Pseudo Element", {":hover", "::before"})},
        {1, "ns|a", test::selectorAlert("Selector Namespace Not Declared", {"ns", "ns|a"})},
        {1, "h1 }", reason("Can't Take Statement Text")},
        {1, ".\"x\\7B ", reason("Can't Take Statement Text")},
        {1, "a[title=\"x\"] \"y", reason("Can't Take Statement Text")},
        {1, ".\"x\\", reason("Can't Take Statement Text")},
        {4, "@page :frist", test::selectorAlert("Page Selector Part Unexpected", {":frist"})},
        {4, "@page :first(]",
         test::selectorAlert("Selector Bracket Closed By Other Kind", {"(", ":first(]", "]", ")"})},
        {1, "h1, h2 > p + em ~ b", ""},
        {1, "a:not(.b), li:nth-child(2n+1)", ""},
        {1, "a:has(> img)", ""},
        {1, "a[title~=\"x,\"], a[rel|=\">\"]", ""},
        {1, ".a\\, .b\\>", ""},
        {1, "h1\\ ", ""},
        {1, "*+html .x, html>/**/body", ""},
        {1, "*html", ""},
        {1, "li:nth-child(2n/**/of .a), *|a, ::-webkit-scrollbar-thumb:hover", ""},
        {4, "@page cover:left, :blank", ""},
    };
    const std::string statements =
        ".a\r\n{color: red}\r\n\r\n@font-face\r\n{font-family: f;\r\nsrc: url(f.woff)}\r\n\r\n"
        ".b\r\n{color: blue}\r\n\r\n@page :first\r\n{margin: 1cm}";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sheet = opened("names.css", statements);
        foundation::clearErrorHandler();
        const bool taken = sheet->changeStatementSelector(c.row, c.name);
        EXPECT_EQ(taken, c.refusal.empty());
        if (!taken) {
            EXPECT_EQ(foundation::getLastError(), c.refusal);
            EXPECT_FALSE(sheet->isDirty());
            EXPECT_EQ(printed(*sheet), printed(*opened("before.css", statements)));
        }
        sheet->makeDirty();
        ASSERT_TRUE(sheet->save());
        const auto reopened = opened("names.css", read(path("names.css")));
        EXPECT_EQ(printed(*reopened), printed(*sheet));
        ASSERT_EQ(reopened->getMainStatements().size(), 4u);
        EXPECT_EQ(printed(*reopened)[1], "@font-face\r\n{font-family: f;\r\nsrc: url(f.woff)}");
    }
}

// A sheet read from a file keeps every selector it holds, those browsers drop among them, and an
// edit of anything else in such a rule, or of another selector of an @media rule that holds one, is
// taken: only what the user types is asked about.
TEST_F(StyleSheetDocument, ASelectorReadFromTheFileIsNeverRefused)
{
    const std::string statements = "a..b, .2col\r\n{color: red}\r\n\r\n@media print{\r\n"
                                   "a:lang(fr])\r\n{color: red}\r\n\r\np\r\n{color: blue}\r\n}\r\n\r\n"
                                   "@page :frist\r\n{margin: 1cm}";
    const auto sheet = opened("read.css", statements);
    ASSERT_EQ(sheet->getStatements().size(), 5u);
    EXPECT_EQ(sheet->getStatementName(1), "a..b, .2col");
    EXPECT_TRUE(sheet->changeStatementProperties(1, "{color: green}"));
    EXPECT_TRUE(sheet->changeStatementProperties(3, "{color: green}"));
    EXPECT_TRUE(sheet->changeStatementSelector(4, "p, q"));
    EXPECT_TRUE(sheet->changeStatementProperties(5, "{margin: 2cm}"));
    ASSERT_TRUE(sheet->save());
    EXPECT_PRED2([](const std::string& saved, const std::string& end) { return saved.ends_with(end); },
                 read(path("read.css")),
                 "\r\n\r\na..b, .2col\r\n{color: green}\r\n\r\n@media print{\r\n"
                 "a:lang(fr])\r\n{color: green}\r\n\r\np, q\r\n{color: blue}\r\n}\r\n\r\n"
                 "@page :frist\r\n{margin: 2cm}");
}

// Every selector of a real style sheet that browsers keep, typed as it stands, is taken: those of
// the test fixtures' sheets and pages, and of the .css files under the folders
// VELLICOR_SELECTOR_SHEETS names (separated by ":"), such as the npm packages' sheets that
// scripts/callgrind_round_trip.sh fetches. Each is opened as the program opens it, and its
// selectors asked as the Selector field asks, with the namespaces the sheet declares.
TEST_F(StyleSheetDocument, EverySelectorOfARealSheetIsTakenWhenTyped)
{
    struct Root {
        fs::path folder;
        bool pages; // whether its .html files are pages with style sheets
    };
    std::vector<Root> roots{{fs::path(VELLICOR_FIXTURES), true}};
    if (const char* named = std::getenv("VELLICOR_SELECTOR_SHEETS")) {
        std::stringstream folders(named);
        for (std::string folder; std::getline(folders, folder, ':');)
            if (!folder.empty())
                roots.push_back({folder, false});
    }
    // Semantic UI's popup and label hold two selectors that browsers drop themselves, for a
    // compound after a pseudo-element and a pseudo-class no browser knows: refused when typed.
    const std::set<std::string> dropped{
        "[data-tooltip][data-inverted]:after .header",
        ".ui.labels a.active.label:ActiveHover:before, a.ui.active.label:ActiveHover:before",
        ".ui.labels a.active.label:ActiveHover:before,a.ui.active.label:ActiveHover:before",
    };
    std::size_t sheets = 0;
    std::size_t selectors = 0;
    for (const Root& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root.folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".css" && (extension != ".html" || !root.pages)))
                continue;
            SCOPED_TRACE(entry.path().string());
            CssStyleSheet sheet;
            sheet.setFile(entry.path().string());
            ASSERT_TRUE(sheet.open());
            ++sheets;
            const statements::NamespacePrefixes declared = statements::declaredNamespacePrefixes(
                sheet.getMainStatements());
            for (const auto& statement : sheet.getStatements()) {
                const auto* rule = dynamic_cast<const statements::CssRuleSet*>(statement.get());
                if (!rule || !rule->getSelector())
                    continue;
                ++selectors;
                const std::string selector = rule->getSelector()->getValue();
                const bool page = dynamic_cast<const statements::CssAtPageRule*>(rule) != nullptr;
                const auto fault = statements::findTypedSelectorFault(selector, page, declared);
                EXPECT_EQ(fault.has_value(), dropped.contains(selector))
                    << selector << ": " << (fault ? statements::selectorFaultText(*fault, "") : "taken");
            }
        }
    }
    EXPECT_GT(sheets, 2u);
    EXPECT_GT(selectors, 10u);
}

// Descriptors typed over an @font-face rule's text without the braces around them are the rule's
// block, as a rule's declarations are, with or without the keyword before them; none is dropped.
TEST_F(StyleSheetDocument, DescriptorsTypedWithoutTheirBlockAreTheFontFaceRulesBlock)
{
    for (const char* text : {"font-family: \"Y\"; src: url(y.ttf)", "@font-face font-family: \"Y\"; src: url(y.ttf)"}) {
        SCOPED_TRACE(text);
        const auto sheet = opened("faces.css", "@font-face {font-family: \"X\"}\r\n\r\np\r\n{color: green}");
        ASSERT_TRUE(sheet->changeStatementProperties(1, text));
        EXPECT_EQ(sheet->getStatements()[0]->getValue(), "@font-face\r\n{font-family: \"Y\";\r\nsrc: url(y.ttf)}");
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(printed(*opened("faces.css", read(path("faces.css")))), printed(*sheet));
    }
}

} // namespace
