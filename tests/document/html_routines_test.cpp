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
        // A page commented out and never closed is a page a browser shows empty.
        {"<!--\n<html><head><title>T</title></head>", true},
        {"<!-- old page\n<html><head><style>p {color: red}</style></head>", true},
        {"<?xml version=\"1.0\"?>\n<!-- <style type=\"text/css\">p {a: b}</style>", true},
        {"<!-- P {a: b} /* paste into <style> */", false},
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
        // What no style sheet begins with: a processing instruction, which ends at its first ">",
        // or an end tag; comments end where a browser ends them.
        {"<?php if ($count > 1) { ?>\n<p>Many</p>\n<?php } ?>\n<style>p {color: red}</style>\n", true},
        {"<?= $header ?>", true},
        {"</div>\n<p>x</p>", true},
        {"<!-->\n<title>T</title>", true},
        {"<!--->\n<p>x", true},
        {"<!-- a --!><!x y><p>x", true},
        {"<!-->p {a: b}", false},
        // A page may begin with its SVG or MathML (an icon first), and an XML declaration ends where
        // its quoted values end.
        {"<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">", true},
        {"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\">\n<svg>", true},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"><style>P {a: b}</style>", true},
        {"<SVG/><p>x", true},
        {"<math><mi>x</mi></math>", true},
        {"<?xml version=\"1.0\" note='a>b'?>\n<html>", true},
        {"<?xml version=\"1.0\" note='a>b?>\n<html>", false},
        {"svg {fill: red}", false},
        {"math, svg {display: block}", false},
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
        {"<head><style>P {a: b}</style\n></head>", "P {a: b}"},
        // "style" inside the style sheet is no closing tag.
        {"<style>.style > p {font-style: italic}</style>", ".style > p {font-style: italic}"},
        {"<link rel=stylesheet href=style.css><style>P {a: b}</style>", "P {a: b}"},
        {"<style></style>", ""},
        {"<html><head></head></html>", ""},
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
        // A STYLE element without its end tag holds the rest of the page, which stays: the new one
        // goes into the head before it.
        {"<head><style>open</stlye></head><p>x", "<head>\n" + lfStyleElement + "\n<style>open</stlye></head><p>x"},
        {"<!DOCTYPE html><style>open", "<!DOCTYPE html>\n" + lfStyleElement + "\n<style>open"},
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

// A style sheet that names the tags in a comment takes no element there.
TEST_F(HtmlRoutines, FailsWithAReasonInATextThatIsNoPage)
{
    for (const std::string html : {"", "P {a: b}", "<!-- <p> --> P {a: b}"}) {
        foundation::clearErrorHandler();
        EXPECT_FALSE(putStyleIntoHtmlDocument(html, styleElement)) << html;
        EXPECT_EQ(foundation::getLastError(), foundation::getMessage("HTML Document Has No Head"));
    }
    for (const std::string html :
         {"", "P {a: b}", "<!-- <p> --> P {a: b}", "/* into <head> */ P {a: b}", "/* <style>x</style> */ P {a: b}"}) {
        foundation::clearErrorHandler();
        EXPECT_FALSE(embedStyleSheetInHtmlDocument(html, "P {a: b}", false));
        EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Not an HTML Document"));
    }
}

TEST_F(HtmlRoutines, MakesTheStyleElementAndRefusesAStyleSheetThatWouldCloseIt)
{
    EXPECT_EQ(makeStyleHeader("P {a: b}"), styleElement);
    EXPECT_EQ(embedStyleSheetInHtmlDocument("<head></head>", "P {a: b}", false),
              "<head>\n" + lfStyleElement + "\n</head>");

    // Only "</style" before white space, "/" or ">" ends the element, and the end of the sheet is
    // followed by a line end.
    for (const std::string sheet :
         {"P {content: \"</style>\"}", "/* </STYLE */", "/* </style/ */", "/* </style\t*/", "P {} /* </Style"}) {
        foundation::clearErrorHandler();
        EXPECT_FALSE(makeStyleHeader(sheet)) << sheet;
        EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Style Sheet Holds Style End Tag"));
        EXPECT_FALSE(embedStyleSheetInHtmlDocument("<head></head>", sheet, false));
    }
    for (const std::string sheet : {"P {content: \"</styles>\"}", "/* </style-x */", "/* </STYLE1 </stylesheet> */"}) {
        EXPECT_TRUE(makeStyleHeader(sheet)) << sheet;
        const auto page = embedStyleSheetInHtmlDocument("<head></head>", sheet, false);
        ASSERT_TRUE(page) << sheet;
        EXPECT_EQ(getStyleFromHtmlDocument(*page), "\n     " + sheet + "\n    ");
    }
}

// The text of an SVG STYLE element is markup to a browser: a "<" that begins a tag, a comment or an
// end tag there ends the style sheet or drops text from it ("<b>" even ends the SVG, and the rules
// after it show on the page as text). A sheet that holds one is not written into such an element;
// a "<" that begins none, and a CDATA section, which is text there, are written.
TEST_F(HtmlRoutines, AStyleSheetIsWrittenIntoAnSvgStyleElementOnlyWhereItReadsAsText)
{
    const std::string page = "<p><svg><style>circle {}</style></svg><p>x</p>";
    for (const std::string sheet :
         {"P {content: \"<b>x</b>\"}\nh2 {a: b}", "/* <g> */ P {a: b}", "P {content: \"</>\"}",
          "P {a: b} <!-- Q {c: d} -->", "/* <?x ?> */", "/* <![CDATA[ */ P {a: b}"}) {
        foundation::clearErrorHandler();
        EXPECT_FALSE(embedStyleSheetInHtmlDocument(page, sheet, true)) << sheet;
        EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Style Sheet Holds Markup")) << sheet;
    }
    for (const std::string sheet : {"P {content: \"a < b, <3\"}", "<![CDATA[ P {content: \"<b>\"} ]]>"}) {
        const auto written = embedStyleSheetInHtmlDocument(page, sheet, true);
        ASSERT_TRUE(written) << sheet;
        EXPECT_EQ(getStyleFromHtmlDocument(*written), "\n     " + sheet + "\n    ");
    }
    // Into an HTML STYLE element, as in SVG's foreignObject, a "<" is text.
    const std::string html = "<svg><foreignObject><style>circle {}</style></foreignObject></svg>";
    EXPECT_TRUE(embedStyleSheetInHtmlDocument(html, "P {content: \"<b>x</b>\"}", true));
    // An element that held such markup as it was read is read so by the browser already: its sheet
    // is written back, so that the page can still be saved.
    const std::string marked = "<svg><style>/* <g> */ circle {}</style></svg>";
    EXPECT_TRUE(embedStyleSheetInHtmlDocument(marked, "/* <g> */ circle {a: b}", true));
}

// The style sheet as saving prints it (its line ends CR LF), and what a page's STYLE element holds
// once it is saved there, in the page's line ends `nl`.
const std::string printedSheet = "/* h */\r\n\r\nP\r\n{a: b}";
std::string savedContent(const std::string& nl)
{
    return nl + "     /* h */" + nl + nl + "P" + nl + "{a: b}" + nl + "    ";
}
std::string savedElement(const std::string& nl) { return " <STYLE TYPE=\"text/css\">" + savedContent(nl) + "</STYLE>"; }

// The page's own STYLE element is the one a browser applies: none inside a comment, an attribute
// value, or the text of an element that holds text only. Saving writes only its content, and the
// rest of the page comes back byte for byte.
TEST_F(HtmlRoutines, APageKeepsAllButTheContentOfTheStyleElementABrowserFinds)
{
    const std::string lf = savedContent("\n");
    struct Case {
        std::string page, style, saved;
    };
    const Case cases[] = {
        // What only looks like a STYLE element.
        {"<!-- <style>old {color: green}</style> -->\n<html><head><style>p {}</style></head></html>", "p {}",
         "<!-- <style>old {color: green}</style> -->\n<html><head><style>" + lf + "</style></head></html>"},
        {"<head><script>var s = \"<style>p{}</style>\";</script><style>q {}</style></head>", "q {}",
         "<head><script>var s = \"<style>p{}</style>\";</script><style>" + lf + "</style></head>"},
        {"<title data-x=\"<style>x {}</style>\">T</title><p title=<style>>p<style>q {}</style>", "q {}",
         "<title data-x=\"<style>x {}</style>\">T</title><p title=<style>>p<style>" + lf + "</style>"},
        {"<textarea><style>x {}</style></textarea><TITLE><style>x</Title><xmp><style></xmp><noscript><style></noscript>"
         "<iframe><style></iframe><noembed><style></noembed><noframes><style></noframes><style>q {}</style>",
         "q {}",
         "<textarea><style>x {}</style></textarea><TITLE><style>x</Title><xmp><style></xmp><noscript><style></noscript>"
         "<iframe><style></iframe><noembed><style></noembed><noframes><style></noframes><style>" +
             lf + "</style>"},
        // A script hidden in a comment holds a SCRIPT element of its own, whose end tag ends nothing.
        {"<script><!--\ndocument.write(\"<script>f()</script>\");\n<style>x {}</style>\n//--></script>"
         "<style>q {}</style>",
         "q {}",
         "<script><!--\ndocument.write(\"<script>f()</script>\");\n<style>x {}</style>\n//--></script>"
         "<style>" +
             lf + "</style>"},
        // A template's contents, MathML and a SELECT element are no part of the page a browser
        // styles: a STYLE element there applies to nothing. An SVG one applies to the page.
        {"<html><template id=t><style>:host {color: red}</style><template></template><style>x {}</style></TEMPLATE>"
         "<head><style>q {}</style></head>",
         "q {}",
         "<html><template id=t><style>:host {color: red}</style><template></template><style>x {}</style></TEMPLATE>"
         "<head><style>" +
             lf + "</style></head>"},
        {"<p><math><style></math><select><style>x {}</select><style>q {}</style>", "q {}",
         "<p><math><style></math><select><style>x {}</select><style>" + lf + "</style>"},
        {"<head></head><template><style>x {}</style>", "",
         "<head>\n" + savedElement("\n") + "\n</head><template><style>x {}</style>"},
        {"<p><svg><style>circle {}</style></svg>", "circle {}", "<p><svg><style>" + lf + "</style></svg>"},
        // A FRAMESET in the body's place keeps frames only.
        {"<html><head></head><frameset cols=\"50%,50%\"><frame src=a.html><style>x {}</style></frameset></html>", "",
         "<html><head>\n" + savedElement("\n") +
             "\n</head><frameset cols=\"50%,50%\"><frame src=a.html><style>x {}</style></frameset></html>"},
        // Comments end where a browser ends them.
        {"<html><!--><!---><!-- --!><!x <style>x {}</style>><?php <style> ?><style>q {}</style>", "q {}",
         "<html><!--><!---><!-- --!><!x <style>x {}</style>><?php <style> ?><style>" + lf + "</style>"},
        {"<head>< style>x {}</style></head>", "", "<head>\n" + savedElement("\n") + "\n< style>x {}</style></head>"},
        // The start and end tags stay as written: what the start tag says still holds.
        {"<head><style media=\"print\" title=\"a>b\" nonce=x>q {}</STYLE foo=\">\">\n</head>", "q {}",
         "<head><style media=\"print\" title=\"a>b\" nonce=x>" + lf + "</STYLE foo=\">\">\n</head>"},
        {"<style>a::after {content: \"</styles>\"}</style\n>", "a::after {content: \"</styles>\"}",
         "<style>" + lf + "</style\n>"},
        // Without a STYLE element, one goes into the head a browser finds, and nowhere else.
        {"<!-- <style>x {}</style> <head> -->\n<html><body>x</body></html>", "",
         "<!-- <style>x {}</style> <head> -->\n<html>\n" + savedElement("\n") + "\n<body>x</body></html>"},
        {"<html><meta content=\"<head>\"><head></head>", "",
         "<html><meta content=\"<head>\"><head>\n" + savedElement("\n") + "\n</head>"},
        // Without its end tag, the element holds the rest of the page, which the style sheet takes.
        {"<html><head><style>p {}\n</head><body>x</body></html>", "p {}\n</head><body>x</body></html>",
         "<html><head><style>" + lf},
        {"<style <head>p {}", "p {}", "<style <head>" + lf},
        // The page's line ends: its first one, or a lone carriage return in a page that has only
        // those. The lone carriage returns an older save framed the element with stay outside it.
        {"<html>\r<head>\r<style>\rp {}\r</style>\r</head>\r</html>\r", "\rp {}\r",
         "<html>\r<head>\r<style>" + savedContent("\r") + "</style>\r</head>\r</html>\r"},
        {"<head>\r\n<style>\np {}\n</style>\n", "\np {}\n", "<head>\r\n<style>" + savedContent("\r\n") + "</style>\n"},
        {"<head>\r <STYLE TYPE=\"text/css\">\r     old\r    </STYLE>\r\n</head>\n", "\r     old\r    ",
         "<head>\r <STYLE TYPE=\"text/css\">" + lf + "</STYLE>\r\n</head>\n"},
        {"<head>\r</head>", "", "<head>\r" + savedElement("\r") + "\r\r</head>"},
        {"<head>\r\n<title>T</title>\r\n</head>\r\n", "",
         "<head>\r\n" + savedElement("\r\n") + "\r\n\r\n<title>T</title>\r\n</head>\r\n"},
        {"<!DOCTYPE html>\n<title>T</title>\n<p>x\n", "",
         "<!DOCTYPE html>\n<title>T</title>\n" + savedElement("\n") + "\n\n<p>x\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(getStyleFromHtmlDocument(c.page), c.style);
        const auto saved = embedStyleSheetInHtmlDocument(c.page, printedSheet, true);
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, c.saved);
        // Saved again, as every save does, the page changes no more.
        EXPECT_EQ(embedStyleSheetInHtmlDocument(*saved, printedSheet, true), *saved);
    }

    // A style sheet taken from elsewhere goes beside an element without its end tag.
    EXPECT_EQ(
        embedStyleSheetInHtmlDocument("<html><head><style>p {}\n</head><body>x</body></html>", printedSheet, false),
        "<html><head>\n" + savedElement("\n") + "\n<style>p {}\n</head><body>x</body></html>");

    // An end tag that the page's end cuts off still ends the content; "</style" and nothing after
    // it is text.
    for (const std::string page : {"<style>p {}", "<style>p {}</style"}) {
        const auto open = findStyleElement(page);
        ASSERT_TRUE(open);
        EXPECT_FALSE(open->hasEndTag);
        EXPECT_EQ(open->contentEnd, page.size());
    }
    const auto cutOff = findStyleElement("<style>p {}</style title=\"a");
    ASSERT_TRUE(cutOff);
    EXPECT_TRUE(cutOff->hasEndTag);
    EXPECT_EQ(cutOff->contentEnd, 11u);
    EXPECT_FALSE(findStyleElement("<!-- <style>p {}</style> -->"));

    EXPECT_EQ(deleteStyleLinkFromHtmlDocument("<head>\n<link rel=stylesheet href=a.css></head>\n"),
              "<head>\n\n</head>\n");
    EXPECT_EQ(linkPageToStyleSheet("<head>\r\n</head>", "/w/p.htm", "/w/a.css"),
              "<head>\r\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"a.css\">\r\n\r\n\r\n</head>");
}

// Where SVG and MathML take HTML again, a SELECT ends, or a FRAMESET comes too late to take the
// body's place, a browser puts a STYLE element back into the page, and it is the page's own: here
// the one that holds "q {}". The others ("x {}") apply to nothing.
TEST_F(HtmlRoutines, TheStyleElementIsTheOneABrowsersTreeHoldsAsThePagesOwn)
{
    struct Case {
        std::string before, after;
    };
    const Case cases[] = {
        {"<math><mi><style>", "</style></mi></math><style>x {}</style>"},
        {"<math><mrow><mtext><style>", "</style></mtext></mrow></math>"},
        {"<math><semantics><annotation-xml encoding=\"Text/HTML\"><style>", "</style></annotation-xml>"},
        {"<math><annotation-xml><style>x {}</style></annotation-xml><mi>a</mi><style>x {}</style></math><style>",
         "</style>"},
        {"<svg viewBox=\"0 0 8 8\"><title><style>", "</style></title><path d=\"M0 0\"/></svg><style>x {}</style>"},
        {"<svg><title>Close</title><foreignObject><div><style>", "</style></div></foreignObject></svg>"},
        // An HTML element that has no place in MathML ends it.
        {"<math><mi>a</mi><p><style>", "</style>"},
        // A CDATA section in SVG holds its "<".
        {"<svg><script><![CDATA[ if (a>b) s = \"<style>x {}</style>\" ]]></script></svg><style>", "</style>"},
        // An INPUT, a TEXTAREA or another SELECT ends a SELECT.
        {"<select><option>a<input name=n><style>", "</style>"},
        {"<select><option>a<textarea><style>x {}</style></textarea><style>", "</style>"},
        {"<select><option>a<select><style>", "</style>"},
        // After the body's text or its <body> tag, a FRAMESET is dropped.
        {"<html><body><frameset><style>", "</style></frameset>"},
        {"<p>Frames</p><frameset><frame src=a.html><style>", "</style>"},
    };
    const std::string lf = savedContent("\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string page = c.before + "q {}" + c.after;
        EXPECT_EQ(getStyleFromHtmlDocument(page), "q {}");
        EXPECT_EQ(embedStyleSheetInHtmlDocument(page, printedSheet, true), c.before + lf + c.after);
    }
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
        {"<template><link rel=stylesheet href=t.css></template><link rel=stylesheet href=a.css>",
         "<template><link rel=stylesheet href=t.css></template>\n"},
        // Only a LINK element a browser finds, and all of it.
        {"<!-- <link rel=stylesheet href=old.css> --><script>'<link rel=stylesheet>'</script>"
         "<link rel=stylesheet title=\"a>b\" href=a.css><p>",
         "<!-- <link rel=stylesheet href=old.css> --><script>'<link rel=stylesheet>'</script>\n<p>"},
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

    // A link in an SVG STYLE element's place would be SVG's, which links nothing: it goes into the
    // head, and the element it replaces goes.
    for (const std::string head : {"<head></head>", ""}) {
        const auto fromSvg = linkPageToStyleSheet("<html>" + head + "<body><svg><style>.a {fill: red}</style></svg>",
                                                  "/web/docs/page.htm", "/web/css/site.css");
        EXPECT_EQ(fromSvg, head.empty() ? "<html>\n" + lfLink + "\n<body><svg></svg>"
                                        : "<html><head>\n" + lfLink + "\n</head><body><svg></svg>");
    }
}

TEST_F(HtmlRoutines, LinkingFailsWithAReason)
{
    EXPECT_FALSE(linkPageToStyleSheet("P {a: b}", "/w/p.htm", "/w/a.css"));
    EXPECT_EQ(foundation::getLastError(), foundation::getMessage("Not an HTML Document"));
}

} // namespace
