#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "document/browser_preview.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"
#include "support/core/temporary_folder.h"

namespace vellicor::document {

// A failed comparison shows the markup rather than its bytes.
void PrintTo(const SampleMarkup& markup, std::ostream* out)
{
    *out << markup.opening << " ... " << (markup.closing ? *markup.closing : "(no closing)");
}

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SelectorToMarkup, EachKindOfCompoundSelectorGivesAnElementItSelects)
{
    struct Case {
        std::string selector;
        std::optional<SampleMarkup> markup;
    };
    const Case cases[] = {
        {"H1", SampleMarkup{"<H1>", "</H1>"}},
        {"*", SampleMarkup{"<DIV>", "</DIV>"}},
        {"*.note", SampleMarkup{"<DIV class=\"note\">", "</DIV>"}},
        {"P.note", SampleMarkup{"<P class=\"note\">", "</P>"}},
        {".note", SampleMarkup{"<P class=\"note\">", "</P>"}},
        {"P.a.b", SampleMarkup{"<P class=\"a b\">", "</P>"}},
        {"#main", SampleMarkup{"<P ID=\"main\">", "</P>"}},
        {"DIV#main.x", SampleMarkup{"<DIV ID=\"main\" class=\"x\">", "</DIV>"}},
        // Attribute selectors: the value given satisfies every operator.
        {"a[href]", SampleMarkup{"<a href=\"\">", "</a>"}},
        {"A[ title = \"x y\" ]", SampleMarkup{"<A title=\"x y\">", "</A>"}},
        {"P[rel~=a][rel~='b']", SampleMarkup{"<P rel=\"a b\">", "</P>"}},
        {"[lang|=en]", SampleMarkup{"<P lang=\"en\">", "</P>"}},
        {"A[href^=http]", SampleMarkup{"<A href=\"http\">", "</A>"}},
        // Pseudo-classes and pseudo-elements.
        {"A:hover", SampleMarkup{"<A HREF=\"\">", "</A>"}},
        {"A.nav:LINK", SampleMarkup{"<A class=\"nav\" HREF=\"\">", "</A>"}},
        {":visited", SampleMarkup{"<A HREF=\"\">", "</A>"}},
        {":focus", SampleMarkup{"<A HREF=\"\">", "</A>"}},
        {"A[href=\"#top\"]:active", SampleMarkup{"<A href=\"#top\">", "</A>"}},
        {"DIV:hover", SampleMarkup{"<DIV>", "</DIV>"}},
        {"LI:first-child", SampleMarkup{"<LI>", "</LI>"}},
        {"P:lang(fr)", SampleMarkup{"<P lang=\"fr\">", "</P>"}},
        {"P:first-line", SampleMarkup{"<P>", "</P>"}},
        {":first-letter", SampleMarkup{"<P>", "</P>"}},
        {"P::before", SampleMarkup{"<P>", "</P>"}},
        {"IMG", SampleMarkup{"<IMG>", std::nullopt}},
        // Names and values as CSS reads them, escaped for HTML.
        {".a\\:b", SampleMarkup{"<P class=\"a:b\">", "</P>"}},
        {".\\3C b", SampleMarkup{"<P class=\"&lt;b\">", "</P>"}},
        {"P[title='<\"&\\'>']", SampleMarkup{"<P title=\"&lt;&quot;&amp;&#39;&gt;\">", "</P>"}},
        // What no element of the sample can match, or is no selector, gives no markup at all.
        {"P.", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"<B>", std::nullopt},
        {"#a&b", std::nullopt},
        {"P.a\"><script>x</script>", std::nullopt},
        {"P:link", std::nullopt},
        {"LI:nth-child(2)", std::nullopt},
        {"TD:row[2%+1]", std::nullopt},
        {"P::hover", std::nullopt},
        {"A[href", std::nullopt},
        {"svg|a", std::nullopt},
        {"\\31 23", std::nullopt},
        {".a\\ b", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selectorToMarkup(c.selector), c.markup) << c.selector;
}

// The body of the sample page: what stands between the page's empty line after </HEAD> and the
// empty line before </HTML>.
std::string bodyOf(const std::string& page)
{
    const auto start = page.find("</HEAD>\r\r") + 9;
    return page.substr(start, page.rfind("\r\r</HTML>") - start);
}

TEST(SamplePage, TheRuleShowsAsItsElementsAroundTheExplanation)
{
    const std::string text = getBrowserPreviewString();
    ASSERT_NE(text.find("Various browsers display the same properties"), std::string::npos);
    struct Case {
        std::string selector;
        std::string body;
    };
    const Case cases[] = {
        {"H1", "<BODY> <H1>" + text + "</H1> </BODY>"},
        // A group shows its first selector; a contextual one nests, closed in reverse order.
        {"H1, H2", "<BODY> <H1>" + text + "</H1> </BODY>"},
        {"UL LI", "<BODY> <UL> <LI>" + text + "</LI> </UL> </BODY>"},
        {"DIV  P.note", "<BODY> <DIV> <P class=\"note\">" + text + "</P> </DIV> </BODY>"},
        {"BODY", "<BODY>" + text + "</BODY>"},
        {"TBODY", "<TBODY>" + text + "</TBODY>"},
        // The paragraph stands in the element selected: a child inside its parent, an adjacent or
        // later sibling after an element of its own, which shows what it stands for.
        {"UL > LI", "<BODY> <UL> <LI>" + text + "</LI> </UL> </BODY>"},
        {"UL>LI.x", "<BODY> <UL> <LI class=\"x\">" + text + "</LI> </UL> </BODY>"},
        {"H1+P", "<BODY> <H1>H1</H1> <P>" + text + "</P> </BODY>"},
        {"DIV > H1 ~ .a+.b",
         "<BODY> <DIV> <H1>H1</H1> <P class=\"a\">.a</P> <P class=\"b\">" + text + "</P> </DIV> </BODY>"},
        {"IMG + P", "<BODY> <IMG> <P>" + text + "</P> </BODY>"},
        {"A[href]", "<BODY> <A href=\"\">" + text + "</A> </BODY>"},
        {"*", "<BODY> <DIV>" + text + "</DIV> </BODY>"},
        // An element that holds another is a DIV when the selector names none: a P would end
        // before a block inside it.
        {".menu LI", "<BODY> <DIV class=\"menu\"> <LI>" + text + "</LI> </DIV> </BODY>"},
        {"BODY > P", "<BODY> <P>" + text + "</P> </BODY>"},
        // A group shows the first of its selectors that the sample can show.
        {"LI:nth-child(2), LI.x", "<BODY> <LI class=\"x\">" + text + "</LI> </BODY>"},
        {"A[title=\"a,b\"], P", "<BODY> <A title=\"a,b\">" + text + "</A> </BODY>"},
        // What it cannot show leaves the paragraph plain, and says so.
        {"LI:nth-child(2)",
         "<BODY> <P>This sample page has no element that LI:nth-child(2) selects.</P> " + text + " </BODY>"},
        {"IMG B, UL > <B>", "<BODY> <P>This sample page has no element that IMG B selects.</P> " + text + " </BODY>"},
        {"UL > <B>",
         "<BODY> <P>This sample page has no element that UL &gt; &lt;B&gt; selects.</P> " + text + " </BODY>"},
        {"UL >", "<BODY> <P>This sample page has no element that UL &gt; selects.</P> " + text + " </BODY>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bodyOf(makeSamplePage(c.selector, "site.css", "vl-preview1.css")), c.body) << c.selector;

    const std::string page = makeSamplePage("P.a<b", "my \"site\".css", "vl-preview12.css");
    EXPECT_TRUE(page.starts_with("<HTML>\r<HEAD>\r   <TITLE>Preview of P.a&lt;b Selector of Style Sheet my "
                                 "&quot;site&quot;.css</TITLE>\r   <LINK REL=STYLESHEET TYPE=\"text/css\" "
                                 "HREF=\"vl-preview12.css\">\r\r</HEAD>\r\r"))
        << page;
}

TEST(PreviewAddresses, RelativeUrlsOfTheStyleSheetPointToItsFolder)
{
    const std::string base = fileUrl("/home/me/my site/");
    EXPECT_EQ(base, "file:///home/me/my%20site/");
    EXPECT_EQ(fileUrl("/tmp/a\"b'c(d)-e.html"), "file:///tmp/a%22b%27c%28d%29-e.html");
    struct Case {
        std::string css;
        std::string expected;
    };
    const Case cases[] = {
        {"A { background: url(img/a.png) }", "A { background: url(" + base + "img/a.png) }"},
        {"A { background: URL( \"b c.png\" ) }", "A { background: URL( \"" + base + "b c.png\" ) }"},
        {"A { background: url('x.gif') }", "A { background: url('" + base + "x.gif') }"},
        {"@import \"other.css\";", "@import \"" + base + "other.css\";"},
        {"@import url(other.css) screen;", "@import url(" + base + "other.css) screen;"},
        // Absolute addresses, comments and other strings stay as they are.
        {"A { background: url(http://example.org/a.png) }", "A { background: url(http://example.org/a.png) }"},
        {"A { background: url(/srv/a.png) }", "A { background: url(/srv/a.png) }"},
        {"A { background: url(data:image/png;base64,AAAA) }", "A { background: url(data:image/png;base64,AAAA) }"},
        {"/* url(a.png) @import \"b.css\"; */ P { content: \"url(c)\" }",
         "/* url(a.png) @import \"b.css\"; */ P { content: \"url(c)\" }"},
        {"P { font-family: \"x\" } .xurl(a) {}", "P { font-family: \"x\" } .xurl(a) {}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withAbsoluteUrls(c.css, base), c.expected) << c.css;
}

TEST(PreviewAddresses, ThePageLinksTheTemporaryStyleSheetAndKeepsItsOwnLinksResolving)
{
    const std::string css = "file:///tmp/vellicor-preview-x/vl-preview12.css";
    const std::string base = "file:///home/me/docs/";
    const auto linked = linkPreviewPage("<html><head><title>T</title>\n<link rel=\"stylesheet\" href=\"site.css\">"
                                        "<style>p {}</style></head><body><img src=\"a.png\"></body></html>",
                                        css, base);
    ASSERT_TRUE(linked);
    EXPECT_EQ(*linked, "<html><head>\n<BASE HREF=\"file:///home/me/docs/\">\n<title>T</title>\n\n"
                       "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"" +
                           css + "\">\n\n</head><body><img src=\"a.png\"></body></html>");

    // A page without a <head> tag has both in the head a browser gives it: the BASE element
    // before any address in it, the LINK element after its own.
    const auto headless = linkPreviewPage(
        "<!DOCTYPE html>\r\n<title>T</title>\r\n<link rel=icon href=i.png>\r\n<img src=\"a.png\">\r\n", css, base);
    ASSERT_TRUE(headless);
    EXPECT_EQ(*headless, "<!DOCTYPE html>\r\n<BASE HREF=\"file:///home/me/docs/\">\r\n\r\n<title>T</title>\r\n"
                         "<link rel=icon href=i.png>\r\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"" +
                             css + "\">\r\n\r\n\r\n<img src=\"a.png\">\r\n");

    // Only the elements a browser finds count: none in a comment or a script.
    const auto hidden = linkPreviewPage("<!-- <head><base href=\"http://old/\"><link rel=stylesheet href=old.css>"
                                        "<style>p {}</style> -->\n<html><head><script>document.write('<base "
                                        "href=\"http://x/\">')</script></head></html>",
                                        css, base);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(*hidden, "<!-- <head><base href=\"http://old/\"><link rel=stylesheet href=old.css><style>p {}</style> "
                       "-->\n<html><head>\n<BASE HREF=\"file:///home/me/docs/\">\n\n<LINK REL=STYLESHEET "
                       "TYPE=\"text/css\" HREF=\"" +
                           css + "\">\n\n<script>document.write('<base href=\"http://x/\">')</script></head></html>");

    // A page with a base of its own keeps it.
    const auto own = linkPreviewPage("<HTML><HEAD><BASE HREF=\"http://x/\"></HEAD></HTML>", css, base);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->find("file:///home/me/docs/"), std::string::npos);

    foundation::clearErrorHandler();
    EXPECT_FALSE(linkPreviewPage("P { color: red }", css, base));
    EXPECT_EQ(foundation::getLastError(), "it is not an HTML document");
}

TEST(PreviewCharacters, TheStyleSheetSaysItIsUtf8WhenItHoldsMoreThanAscii)
{
    const std::pair<std::string, std::string> cases[] = {
        {"P:before { content: \"\xC3\xA9 \xE2\x86\x92 \" }",
         "@charset \"utf-8\";\r\n\r\nP:before { content: \"\xC3\xA9 \xE2\x86\x92 \" }"},
        {"P { color: red }", "P { color: red }"},
        {"", ""},
        // A rule of the user's saying so already stays first; one naming another encoding would
        // no longer be first, where a browser ignores it.
        {"@CHARSET \"UTF-8\";\r\n\r\nP:before { content: \"\xC3\xA9\" }",
         "@CHARSET \"UTF-8\";\r\n\r\nP:before { content: \"\xC3\xA9\" }"},
        {"@charset \"iso-8859-1\";\r\n\r\nP:before { content: \"\xC3\xA9\" }",
         "@charset \"utf-8\";\r\n\r\n@charset \"iso-8859-1\";\r\n\r\nP:before { content: \"\xC3\xA9\" }"},
    };
    for (const auto& [css, written] : cases)
        EXPECT_EQ(declareUtf8InStyleSheet(css), written) << css;
}

TEST(PreviewCharacters, APageDeclaresUtf8UnlessItNamesItsOwnEncodingOrIsNoUtf8)
{
    const std::string meta = "<meta charset=\"utf-8\">";
    struct Case {
        std::string page;
        std::optional<std::string> declared; // nothing: the page stays as it is
    };
    const Case cases[] = {
        {"<HTML>\r<HEAD>\r   <TITLE>Preview of caf\xC3\xA9.css</TITLE>\r</HEAD>\r</HTML>",
         "<HTML>\r<HEAD>\r" + meta + "\r\r   <TITLE>Preview of caf\xC3\xA9.css</TITLE>\r</HEAD>\r</HTML>"},
        {"<html><head><title>T</title></head><body>plain</body></html>",
         "<html><head>\n" + meta + "\n<title>T</title></head><body>plain</body></html>"},
        // A META element a browser does not read declares nothing.
        {"<html><head><!-- <meta charset=\"iso-8859-1\"> --></head></html>",
         "<html><head>\n" + meta + "\n<!-- <meta charset=\"iso-8859-1\"> --></head></html>"},
        {"<!DOCTYPE html>\r\n<title>\xE2\x86\x92</title>\r\n<p>x\r\n",
         "<!DOCTYPE html>\r\n" + meta + "\r\n\r\n<title>\xE2\x86\x92</title>\r\n<p>x\r\n"},
        // Its own declaration, in any of its forms, or bytes that are no UTF-8: a browser reads it
        // as it reads the user's page.
        {"<html><head><meta charset=windows-1252><title>caf\xE9</title></head></html>", std::nullopt},
        {"<html><head><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\"></head></html>",
         std::nullopt},
        {"<html><head><meta name=\"x\" content=\"a>b\" charset=\"koi8-r\"></head></html>", std::nullopt},
        {"\xEF\xBB\xBF<html><head><title>\xC3\xA9</title></head></html>", std::nullopt},
        {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<html><head></head></html>", std::nullopt},
        {"<html><head><title>caf\xE9</title></head></html>", std::nullopt},
        {"<html><head><title>\xC3</title></head></html>", std::nullopt},
        {"<html><head><title>\xE0\x80\xAF \xED\xA0\x80</title></head></html>", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto written = declareUtf8InPage(c.page);
        ASSERT_TRUE(written) << c.page;
        EXPECT_EQ(*written, c.declared.value_or(c.page)) << c.page;
    }
}

TEST(PreviewFileNames, TheStampIsTheSecondsThenTheMilliseconds)
{
    const std::string name = getTemporaryCssFileName();
    ASSERT_TRUE(name.starts_with("vl-preview") && name.ends_with(".css")) << name;
    const std::string stamp = name.substr(10, name.size() - 14);
    EXPECT_GE(stamp.size(), 2u);
    EXPECT_LE(stamp.size(), 5u);
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos);
}

class PreviewFilesTest : public ::testing::Test {
protected:
    test::TemporaryFolder folder;
    PreviewFiles files;
    PreviewFiles::Clock::time_point start = PreviewFiles::Clock::now();
};

TEST_F(PreviewFilesTest, ANewFileNeverReplacesOneThatWasThere)
{
    const std::string folderPath = folder.path().string();
    std::ofstream(folder.file("vl-preview5.css")) << "the user's";
    const auto first = files.writeNewFile(folderPath, "vl-preview5", ".css", "A {}");
    const auto second = files.writeNewFile(folderPath, "vl-preview5", ".css", "B {}");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, folder.file("vl-preview5-1.css"));
    EXPECT_EQ(*second, folder.file("vl-preview5-2.css"));
    EXPECT_EQ(readFile(folder.file("vl-preview5.css")), "the user's");
    EXPECT_EQ(readFile(*second), "B {}");
    EXPECT_EQ(files.getPreviewFiles(), (std::vector<std::string>{*first, *second}));

    foundation::clearErrorHandler();
    EXPECT_FALSE(files.writeNewFile(folder.file("missing"), "a", ".css", "A {}"));
    EXPECT_EQ(foundation::getLastError(), foundation::getMessage("File Not Found"));
    EXPECT_EQ(files.getPreviewFiles().size(), 2u);
}

TEST_F(PreviewFilesTest, FilesGoOnceBrowsersHadTheirTimeButTheLatestPreviewStaysUntilQuit)
{
    const std::string folderPath = folder.path().string();
    const auto make = [&](const std::string& name, PreviewFiles::Clock::time_point when) {
        std::ofstream(folder.file(name)) << name;
        files.addPreviewFile(folder.file(name), when);
    };
    files.beginPreview();
    make("one.css", start);
    make("one.html", start);
    files.beginPreview();
    make("two.css", start + std::chrono::seconds(30));
    files.beginPreview();
    make("three.html", start + std::chrono::seconds(40));

    // Within the grace period nothing goes.
    files.deletePreviewFiles(start + std::chrono::seconds(59));
    EXPECT_EQ(files.getPreviewFiles().size(), 4u);
    // The first preview's time is up; the second's not yet.
    files.deletePreviewFiles(start + std::chrono::seconds(60));
    EXPECT_EQ(files.getPreviewFiles(), (std::vector<std::string>{folder.file("two.css"), folder.file("three.html")}));
    EXPECT_FALSE(fs::exists(folder.file("one.css")));
    EXPECT_FALSE(fs::exists(folder.file("one.html")));
    // A file the user removed is forgotten; the latest preview stays however old it is.
    fs::remove(folder.file("two.css"));
    files.deletePreviewFiles(start + std::chrono::hours(5));
    EXPECT_EQ(files.getPreviewFiles(), (std::vector<std::string>{folder.file("three.html")}));
    EXPECT_TRUE(fs::exists(folder.file("three.html")));

    files.deleteAllPreviewFiles();
    EXPECT_TRUE(files.getPreviewFiles().empty());
    EXPECT_FALSE(fs::exists(folder.file("three.html")));
}

} // namespace
} // namespace vellicor::document
