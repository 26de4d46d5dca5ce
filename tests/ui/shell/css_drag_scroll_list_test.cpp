#include <QApplication>

#include "document/css_style_sheet.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/widgets/kel_drag_scroll_list.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

// The program with a style sheet in its front window, the focus in the window's statement list,
// where the user puts it by a click or by Tab.
class StatementListTest : public test::ShellTest {
protected:
    void openSheet(const std::optional<std::string>& text)
    {
        start(text ? std::optional(writeFile("site.css", *text)) : std::nullopt);
        ASSERT_TRUE(dynamic_cast<CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow()));
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        window().setTarget(window().findWindowItem("The Selectors"));
        ASSERT_TRUE(test::spinUntil([&] { return list().hasFocus(); }, 2000));
    }
    CssStyleSheetWindow& window()
    {
        return *dynamic_cast<CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow());
    }
    widgets::KelDragScrollList& list()
    {
        return *static_cast<widgets::KelDragScrollList*>(window().findWindowItem("The Selectors").widget());
    }
    std::vector<std::string> lines() { return window().findWindowItem("The Selectors").getItemList(); }
};

// The list keeps no copy of the statements' names: it asks the document for a line as it draws it,
// so a sheet of a million statements costs only the lines on the screen.
TEST_F(StatementListTest, TheListAsksTheDocumentForALineWhenItDrawsIt)
{
    openSheet("p {color: red}\r\n\r\n@media print {\r\nh1 {margin: 0}\r\n}");
    EXPECT_EQ(lines(), (std::vector<std::string>{"p", "@media print", "     h1"}));
    document::CssStyleSheet& document = *window().getStyleSheet();
    document.getStatements()[0]->changeSelector("em");
    document.getStatements()[2]->changeSelector("h2");
    list().viewport()->update();
    EXPECT_EQ(lines(), (std::vector<std::string>{"em", "@media print", "     h2"}));
    test::snapshot(window().widget(), "lines drawn from the document");
}

} // namespace
