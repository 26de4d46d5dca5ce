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

} // namespace
