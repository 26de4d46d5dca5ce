#include <gtest/gtest.h>

#include "document/css_clipboard.h"
#include "model/statements/statement_parser.h"

using namespace vellicor;

namespace {

TEST(CssClipboard, HoldsTheVeryStatementsPutUntilOthersReplaceThem)
{
    document::CssClipboard clipboard;
    EXPECT_TRUE(clipboard.getStatements().empty());
    const std::vector<statements::StatementPtr> cut{statements::parseStatement("p { color: red }"),
                                                    statements::parseStatement("/* note */")};
    clipboard.putStatements(cut);
    EXPECT_EQ(clipboard.getStatements(), cut); // the same objects, not copies
    const std::vector<statements::StatementPtr> copied{statements::parseStatement("h1 { margin: 0 }")};
    clipboard.putStatements(copied);
    EXPECT_EQ(clipboard.getStatements(), copied);

    // Its text is the system clipboard's, which the statements never reach.
    clipboard.putText("em { color: blue }");
    EXPECT_EQ(clipboard.getText(), "em { color: blue }");
    EXPECT_EQ(clipboard.getStatements(), copied);
}

// A cut or copy takes the system's clipboard, as on every desktop: its statements are pasted until
// something else is put there (another program's copy), and again after the next cut or copy.
TEST(CssClipboard, PastesTheStatementsUntilSomethingElseIsPutOnTheSystemsClipboard)
{
    document::CssClipboard clipboard;
    clipboard.putText("em { color: blue }");
    clipboard.putStatements({});
    EXPECT_FALSE(clipboard.pastesStatements());
    EXPECT_EQ(clipboard.getText(), "em { color: blue }");

    const std::vector<statements::StatementPtr> cut{statements::parseStatement("p { color: red }")};
    clipboard.putStatements(cut);
    EXPECT_TRUE(clipboard.pastesStatements());
    EXPECT_EQ(clipboard.getText(), std::nullopt);

    clipboard.putText("h1 { margin: 0 }");
    EXPECT_FALSE(clipboard.pastesStatements());
    EXPECT_EQ(clipboard.getStatements(), cut);
    EXPECT_EQ(clipboard.getText(), "h1 { margin: 0 }");

    clipboard.putStatements(cut);
    EXPECT_TRUE(clipboard.pastesStatements());
}

} // namespace
