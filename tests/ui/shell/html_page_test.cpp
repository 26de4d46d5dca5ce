#include <QComboBox>
#include <fstream>
#include <sstream>

#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;

namespace {

// The style sheet of an HTML page, opened from the real application as the user opens it: the
// question answered, a target picked, the page saved; then the page on disk, byte for byte.
class HtmlPageTest : public test::ShellTest {
protected:
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The sheet as the program writes it after "CSS2" is picked, in the page's line ends `nl`: the
// STYLE element and its header comment, then the rule kept from the page.
std::string savedStyle(const std::string& nl, const std::string& rule)
{
    return " <STYLE TYPE=\"text/css\">" + nl +
           "     /* Created using Vellicor from Tindermoor CSS2 { 2 2 512 620 } */" + nl + nl + rule + nl +
           "    </STYLE>";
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
         "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>Notes</title>\n\n" + savedStyle(lf, "p\n{color: red}") +
             "\n<p>Hello\n"},
        {"a page with <html> and <head>, LF",
         "<html>\n<head>\n<title>Notes</title>\n<style>\np { color: red }\n</style>\n</head>\n<body><p>Hello</body>\n"
         "</html>\n",
         "<html>\n<head>\n<title>Notes</title>\n\n" + savedStyle(lf, "p\n{color: red}") +
             "\n</head>\n<body><p>Hello</body>\n</html>\n"},
        {"an HTML5 page without <html>, <head> or <style>, LF",
         "<!doctype html>\n<title>Notes</title>\n<link rel=icon href=i.png>\n<p>Hello\n",
         "<!doctype html>\n<title>Notes</title>\n<link rel=icon href=i.png>\n" + savedStyle(lf, "") + "\n\n<p>Hello\n"},
        {"an HTML5 page without <html>, CR LF",
         "<!DOCTYPE html>\r\n<title>Notes</title>\r\n<style>\r\np { color: red }\r\n</style>\r\n<p>Hello\r\n",
         "<!DOCTYPE html>\r\n<title>Notes</title>\r\n\r\n" + savedStyle(crlf, "p\r\n{color: red}") +
             "\r\n<p>Hello\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = writeFile("page.html", c.page);
        std::string question;
        test::answerAlert(question);
        start(path);
        EXPECT_EQ(question, "This is an HTML Document. Do you want to edit the style sheet in its HEAD?");
        auto* window = test::frontStyleSheetWindow();
        ASSERT_TRUE(window);

        auto* targets = qobject_cast<QComboBox*>(window->findWindowItem("Targetted Browsers").widget());
        targets->setCurrentIndex(1);
        emit targets->activated(1);
        choose("Save");
        EXPECT_EQ(read(path), c.saved);
        closeApplication();
    }
}

} // namespace
