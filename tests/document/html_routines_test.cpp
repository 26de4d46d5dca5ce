#include <gtest/gtest.h>

#include "document/html_routines.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"

using namespace vellicor::document;
namespace foundation = vellicor::foundation;

namespace {

const std::string styleElement = " <STYLE TYPE=\"text/css\">\r     P {a: b}\r    </STYLE>";
// The element as it stands in a page of LF line ends, or of one line.
const std::string lfStyleElement = " <STYLE TYPE=\"text/css\">\n     P {a: b}\n    </STYLE>";

class HtmlRoutines : public ::testing::Test {
protected:
    void SetUp() override { foundation::clearErrorHandler(); }
};

TEST_F(HtmlRoutines, RecognisesHtmlByItsFirstTagOrItsDoctype)
{
    struct Case {
        std::string text;
        bool html;
    };
    const Case cases[] = {
        {"<html><body></body></html>", true},
        {"<!DOCTYPE html>\n<html lang=\"en\">", true},
        {"<HTML>", true},
        {"<Html\n  dir=\"rtl\">", true},
        {"P {a: b}", false},
        {"<htmlx>", false},
        {"/* html */ P {a: b}", false},
        // What may stand before the first tag of an HTML document.
        {"\xEF\xBB\xBF <!-- a <head> --> <!doctype html> <!----><html>", true},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">\n<html xmlns=\"x\">",
         true},
        // A style sheet may name the tag anywhere but before its first statement.
        {"/* paste into <html><head> */ P {a: b}", false},
        {"P {a: b} <html>", false},
        {"a<html> b {c: d}", false},
        {"<!-- P {a: b} --> Q {content: \"<html>\"}", false},
        {"<!-- never closed <html>", false},
        // A page need not begin with <html>: any element of HTML may begin it, or its doctype.
        {"<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>T</title>\n<p>x", true},
        {"<!doctype HTML>", true},
        {"<!DOCTYPE html\n PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<p>", true},
        {"<HEAD><title>T</title></HEAD>", true},
        {"<META charset=utf-8>", true},
        {"<title>T</title>", true},
        {"<link rel=stylesheet href=a.css>", true},
        {"<style>P {a: b}</style>", true},
        {"<Body\tclass=x>", true},
        {"<br/>", true},
        {"\xEF\xBB\xBF<!-- saved from url=(0014)about:internet -->\r\n<h1>x</h1>", true},
        {"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\">\n<svg>", false},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"><style>P {a: b}</style>", false},
        {"<headline>", false},
        {"< p>", false},
        {"<p", false},
        // A style sheet's selectors name the same elements without a "<"; one may begin with the
        // CSS token "<!--", and what follows its "-->" is CSS again.
        {"head {display: none}", false},
        {"body {color: red}", false},
        {"title, h1 {a: b}", false},
        {"<!-- body {color: red} -->", false},
        {"<!--\nhead {a: b}\n-->\n<!--\nbody {c: d}\n-->\n", false},
        {"<!-- P {a: b} -->\ntitle {c: d} <p>", false},
        {"<!-- P {a: b}\n/* <body> */", false},
        {"/* <head> */ P {a: b}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stringIsHtmlFile(c.text), c.html) << c.text;
}

TEST_F(HtmlRoutines, AnHtmlDocumentNeedsItsEndTagOrAWholeHead)
{
    EXPECT_TRUE(isHtmlDocument("<html lang=\"en\"><body></body></HTML>"));
    EXPECT_TRUE(isHtmlDocument("<HTML><Head profile=\"x\"><title>t</title></head >"));
    EXPECT_EQ(foundation::getLastError(), "");
    EXPECT_FALSE(isHtmlDocument("<html><head>"));
    EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Not an HTML Document"));
    EXPECT_FALSE(isHtmlDocument("P {a: b}"));

    // Without an <html> tag, a page is one by what it begins with.
    foundation::clearErrorHandler();
    EXPECT_TRUE(isHtmlDocument("<!DOCTYPE html>\n<title>T</title>\n<p>x"));
    EXPECT_TRUE(isHtmlDocument("<head><title>T</title>"));
    EXPECT_EQ(foundation::getLastError(), "");
    EXPECT_FALSE(isHtmlDocument("/* <head></head> */ P {a: b}"));
    EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Not an HTML Document"));
}

TEST_F(HtmlRoutines, TakesTheStyleBetweenTheTagsInItsOwnCase)
{
    struct Case {
        std::string html, style;
    };
    const Case cases[] = {
        {"<html><head><style type=\"text/css\" media=\"screen\">\n P {Color: Red}\n</STYLE></head>",
         "\n P {Color: Red}\n"},
        {"<style>P {a: b}</style>", "P {a: b}"},
        {"<head>< \n style>P {a: b}</style\n></head>", "P {a: b}"},
        // "style" inside the style sheet is no closing tag.
        {"<style>.style > p {font-style: italic}</style>", ".style > p {font-style: italic}"},
        {"<link rel=stylesheet href=style.css><style>P {a: b}</style>", "P {a: b}"},
        {"<style></style>", ""},
        {"<html><head></head></html>", ""},
        {"<style>P {a: b}", ""},
        {"", ""},
        // A tag whose name only begins with "style" is no STYLE tag.
        {"<html><head><style-sheet>a</style-sheet><style<x><style>P {a: b}</style>", "P {a: b}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getStyleFromHtmlDocument(c.html), c.style) << c.html;
}

TEST_F(HtmlRoutines, ReplacesTheFirstStyleElementOrPutsOneIntoTheHead)
{
    struct Case {
        std::string html, expected;
    };
    const Case cases[] = {
        {"<html><head><style type=\"text/css\">old { a: style }</Style ></head><body>x</body></html>",
         "<html><head>\n" + lfStyleElement + "\n</head><body>x</body></html>"},
        {"<style>old</style><p>", "\n" + lfStyleElement + "\n<p>"},
        {"<html><head><title>t</title></head>", "<html><head>\n" + lfStyleElement + "\n<title>t</title></head>"},
        {"<HTML><HEAD profile=\"p\"><TITLE>t</TITLE>",
         "<HTML><HEAD profile=\"p\">\n" + lfStyleElement + "\n<TITLE>t</TITLE>"},
        // An unclosed STYLE element is not replaced; the head gets the new one.
        {"<head><style>open", "<head>\n" + lfStyleElement + "\n<style>open"},
        {"<head><style-sheet>a</style-sheet><style>old</style>",
         "<head><style-sheet>a</style-sheet>\n" + lfStyleElement + "\n"},
        // Without a <head> tag, the element goes where a browser's head ends: after the title,
        // meta, link and base elements the page begins with, before its first content.
        {"<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>T</title>\n<p>x</p>\n",
         "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>T</title>\n" + lfStyleElement + "\n\n<p>x</p>\n"},
        {"\xEF\xBB\xBF<!-- c --><HTML lang=en><Title>a <b> c</TITLE><meta content=\"a>b\">"
         "<link rel=icon href='i>.png'><base href=x><script>s</script>",
         "\xEF\xBB\xBF<!-- c --><HTML lang=en><Title>a <b> c</TITLE><meta content=\"a>b\">"
         "<link rel=icon href='i>.png'><base href=x>\n" +
             lfStyleElement + "\n<script>s</script>"},
        {"<html><body><header>h</header></body></html>",
         "<html>\n" + lfStyleElement + "\n<body><header>h</header></body></html>"},
        {"<!doctype html>", "<!doctype html>\n" + lfStyleElement + "\n"},
        {"<p>x", "\n" + lfStyleElement + "\n<p>x"},
    };
    for (const auto& c : cases) {
        const auto result = putStyleIntoHtmlDocument(c.html, styleElement);
        ASSERT_TRUE(result) << c.html;
        EXPECT_EQ(*result, c.expected);
        // Putting the element in again, as every save does, changes nothing more.
        EXPECT_EQ(putStyleIntoHtmlDocument(*result, styleElement), *result) << c.html;
    }
}

TEST_F(HtmlRoutines, FailsWithAReasonInATextThatIsNoPageAndHasNeitherStyleNorHead)
{
    for (const std::string html : {"", "P {a: b}", "<!-- <p> --> P {a: b}"}) {
        foundation::clearErrorHandler();
        EXPECT_FALSE(putStyleIntoHtmlDocument(html, styleElement)) << html;
        EXPECT_EQ(foundation::getLastError(), foundation::getMessage("HTML Document Has No Head"));
        EXPECT_FALSE(embedStyleSheetInHtmlDocument(html, "P {a: b}"));
    }
}

TEST_F(HtmlRoutines, MakesTheStyleElementAndRefusesAStyleSheetThatWouldCloseIt)
{
    EXPECT_EQ(makeStyleHeader("P {a: b}"), styleElement);
    EXPECT_EQ(embedStyleSheetInHtmlDocument("<head></head>", "P {a: b}"), "<head>\n" + lfStyleElement + "\n</head>");

    for (const std::string sheet : {"P {content: \"</style>\"}", "/* </STYLE */"}) {
        foundation::clearErrorHandler();
        EXPECT_FALSE(makeStyleHeader(sheet)) << sheet;
        EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Style Sheet Holds Style End Tag"));
        EXPECT_FALSE(embedStyleSheetInHtmlDocument("<head></head>", sheet));
    }
}

TEST_F(HtmlRoutines, TheStyleSheetAndTheLinesAddedTakeThePagesLineEnds)
{
    // The printed sheet's line ends are CR LF; in the page they are the page's first line end's.
    const std::string sheet = "/* h */\r\n\r\nP\r\n{a: b}";
    struct Case {
        std::string html, expected;
    };
    const Case cases[] = {
        {"<head>\r\n<title>T</title>\r\n</head>\r\n",
         "<head>\r\n <STYLE TYPE=\"text/css\">\r\n     /* h */\r\n\r\nP\r\n{a: b}\r\n    </STYLE>\r\n\r\n"
         "<title>T</title>\r\n</head>\r\n"},
        {"<head>\n<style>\nold\n</style>\n</head>\n",
         "<head>\n\n <STYLE TYPE=\"text/css\">\n     /* h */\n\nP\n{a: b}\n    </STYLE>\n</head>\n"},
        {"<!DOCTYPE html>\n<title>T</title>\n<p>x\n",
         "<!DOCTYPE html>\n<title>T</title>\n <STYLE TYPE=\"text/css\">\n     /* h */\n\nP\n{a: b}\n    </STYLE>\n\n"
         "<p>x\n"},
        // A page of mixed line ends follows its first; its own line ends stay as they are.
        {"<head>\n</head>\r\n<p>x\r\n",
         "<head>\n <STYLE TYPE=\"text/css\">\n     /* h */\n\nP\n{a: b}\n    </STYLE>\n\n</head>\r\n<p>x\r\n"},
        // The lone carriage returns that framed the element in an LF page before go with it.
        {"<head>\r <STYLE TYPE=\"text/css\">\r     old\r    </STYLE>\r\n</head>\n",
         "<head>\n <STYLE TYPE=\"text/css\">\n     /* h */\n\nP\n{a: b}\n    </STYLE>\n\n</head>\n"},
    };
    for (const auto& c : cases) {
        const auto result = embedStyleSheetInHtmlDocument(c.html, sheet);
        ASSERT_TRUE(result) << c.html;
        EXPECT_EQ(*result, c.expected);
        EXPECT_EQ(embedStyleSheetInHtmlDocument(*result, sheet), *result) << c.html;
    }

    EXPECT_EQ(deleteStyleLinkFromHtmlDocument("<head>\n<link rel=stylesheet href=a.css></head>\n"),
              "<head>\n\n</head>\n");
    EXPECT_EQ(linkPageToStyleSheet("<head>\r\n</head>", "/w/p.htm", "/w/a.css"),
              "<head>\r\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"a.css\">\r\n\r\n\r\n</head>");
}

TEST_F(HtmlRoutines, DeletesOnlyALinkToAStyleSheet)
{
    struct Case {
        std::string html, expected;
    };
    const Case cases[] = {
        {"<head><link rel=\"icon\" href=\"i.png\"><LINK REL=STYLESHEET HREF=\"a.css\"></head>",
         "<head><link rel=\"icon\" href=\"i.png\">\n</head>"},
        {"<link rel='alternate stylesheet' href=b.css><p>", "\n<p>"},
        {"<link href=\"a.css\" rel=\"preload\"><link rel=\"stylesheets\">",
         "<link href=\"a.css\" rel=\"preload\"><link rel=\"stylesheets\">"},
        {"<p>no links</p>", "<p>no links</p>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deleteStyleLinkFromHtmlDocument(c.html), c.expected) << c.html;

    // An element of 300 characters is removed; one of 301 is left alone.
    const std::string prefix = "<link rel=stylesheet href=\"";
    const std::string of300 = prefix + std::string(300 - prefix.size() - 2, 'a') + "\">";
    const std::string of301 = prefix + std::string(301 - prefix.size() - 2, 'a') + "\">";
    ASSERT_EQ(of300.size(), 300u);
    EXPECT_EQ(deleteStyleLinkFromHtmlDocument(of300 + "<p>"), "\n<p>");
    EXPECT_EQ(deleteStyleLinkFromHtmlDocument(of301 + "<p>"), of301 + "<p>");
}

TEST_F(HtmlRoutines, LinksAPageWithARelativePath)
{
    const std::string link = "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"../css/site.css\">\r";
    EXPECT_EQ(makeStyleLinkElement("/web/docs/page.htm", "/web/css/site.css"), link);
    EXPECT_EQ(makeStyleLinkElement("/web/docs/page.htm", "/web/site.css"),
              "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"../site.css\">\r");
    EXPECT_EQ(makeStyleLinkElement("/w/page.htm", "/w/a \"b\" #1 50%.css"),
              "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"a%20%22b%22%20%231%2050%25.css\">\r");

    // The old style-sheet link goes; the new one takes the first STYLE element's place.
    const auto linked = linkPageToStyleSheet(
        "<html><head><link rel=stylesheet href=old.css><link rel=icon href=i.png><style>P {a: b}</style></head>",
        "/web/docs/page.htm", "/web/css/site.css");
    ASSERT_TRUE(linked);
    const std::string lfLink = link.substr(0, link.size() - 1) + "\n";
    EXPECT_EQ(*linked, "<html><head>\n<link rel=icon href=i.png>\n" + lfLink + "\n</head>");

    const auto intoHead = linkPageToStyleSheet("<html><head></head>", "/web/docs/page.htm", "/web/css/site.css");
    EXPECT_EQ(intoHead, "<html><head>\n" + lfLink + "\n</head>");
    const auto intoImpliedHead = linkPageToStyleSheet("<html><body></body></html>", "/web/docs/page.htm",
                                                      "/web/css/site.css");
    EXPECT_EQ(intoImpliedHead, "<html>\n" + lfLink + "\n<body></body></html>");
}

TEST_F(HtmlRoutines, LinkingFailsWithAReason)
{
    EXPECT_FALSE(linkPageToStyleSheet("P {a: b}", "/w/p.htm", "/w/a.css"));
    EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Not an HTML Document"));
}

} // namespace
