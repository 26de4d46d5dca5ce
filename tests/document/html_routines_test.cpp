#include <gtest/gtest.h>

#include "document/html_routines.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"

using namespace vellicor::document;
namespace foundation = vellicor::foundation;

namespace {

const std::string styleElement = " <STYLE TYPE=\"text/css\">\r     P {a: b}\r    </STYLE>";

class HtmlRoutines : public ::testing::Test {
protected:
    void SetUp() override { foundation::clearErrorHandler(); }
};

TEST_F(HtmlRoutines, RecognisesHtmlByItsHtmlTagInAnyCase)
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
         "<html><head>\r" + styleElement + "\r</head><body>x</body></html>"},
        {"<style>old</style><p>", "\r" + styleElement + "\r<p>"},
        {"<html><head><title>t</title></head>", "<html><head>\r" + styleElement + "\r<title>t</title></head>"},
        {"<HTML><HEAD profile=\"p\"><TITLE>t</TITLE>",
         "<HTML><HEAD profile=\"p\">\r" + styleElement + "\r<TITLE>t</TITLE>"},
        // An unclosed STYLE element is not replaced; the head gets the new one.
        {"<head><style>open", "<head>\r" + styleElement + "\r<style>open"},
        {"<head><style-sheet>a</style-sheet><style>old</style>",
         "<head><style-sheet>a</style-sheet>\r" + styleElement + "\r"},
    };
    for (const auto& c : cases) {
        const auto result = putStyleIntoHtmlDocument(c.html, styleElement);
        ASSERT_TRUE(result) << c.html;
        EXPECT_EQ(*result, c.expected);
        // Putting the element in again, as every save does, changes nothing more.
        EXPECT_EQ(putStyleIntoHtmlDocument(*result, styleElement), *result) << c.html;
    }
}

TEST_F(HtmlRoutines, FailsWithAReasonWhenThereIsNeitherStyleNorHead)
{
    for (const std::string html : {"<html><body><header>h</header></body></html>", "", "P {a: b}"}) {
        foundation::clearErrorHandler();
        EXPECT_FALSE(putStyleIntoHtmlDocument(html, styleElement)) << html;
        EXPECT_EQ(foundation::getLastError(), foundation::getMessage("HTML Document Has No Head"));
        EXPECT_FALSE(embedStyleSheetInHtmlDocument(html, "P {a: b}"));
    }
}

TEST_F(HtmlRoutines, MakesTheStyleElementAndRefusesAStyleSheetThatWouldCloseIt)
{
    EXPECT_EQ(makeStyleHeader("P {a: b}"), styleElement);
    EXPECT_EQ(embedStyleSheetInHtmlDocument("<head></head>", "P {a: b}"), "<head>\r" + styleElement + "\r</head>");

    for (const std::string sheet : {"P {content: \"</style>\"}", "/* </STYLE */"}) {
        foundation::clearErrorHandler();
        EXPECT_FALSE(makeStyleHeader(sheet)) << sheet;
        EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Style Sheet Holds Style End Tag"));
        EXPECT_FALSE(embedStyleSheetInHtmlDocument("<head></head>", sheet));
    }
}

TEST_F(HtmlRoutines, DeletesOnlyALinkToAStyleSheet)
{
    struct Case {
        std::string html, expected;
    };
    const Case cases[] = {
        {"<head><link rel=\"icon\" href=\"i.png\"><LINK REL=STYLESHEET HREF=\"a.css\"></head>",
         "<head><link rel=\"icon\" href=\"i.png\">\r</head>"},
        {"<link rel='alternate stylesheet' href=b.css><p>", "\r<p>"},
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
    EXPECT_EQ(deleteStyleLinkFromHtmlDocument(of300 + "<p>"), "\r<p>");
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
    EXPECT_EQ(*linked, "<html><head>\r<link rel=icon href=i.png>\r" + link + "\r</head>");

    const auto intoHead = linkPageToStyleSheet("<html><head></head>", "/web/docs/page.htm", "/web/css/site.css");
    EXPECT_EQ(intoHead, "<html><head>\r" + link + "\r</head>");
}

TEST_F(HtmlRoutines, LinkingFailsWithAReason)
{
    EXPECT_FALSE(linkPageToStyleSheet("P {a: b}", "/w/p.htm", "/w/a.css"));
    EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Not an HTML Document"));
    foundation::clearErrorHandler();
    EXPECT_FALSE(linkPageToStyleSheet("<html><body></body></html>", "/w/p.htm", "/w/a.css"));
    EXPECT_EQ(foundation::getLastError(), foundation::getMessage("HTML Document Has No Head"));
}

} // namespace
