/*
 * Checks the way of a text from the catalogue to an alert: a key is reduced to a name, the name is
 * looked up, and the placeholders ^0 to ^9 in its text are filled with arguments. Catalogues are
 * also parsed directly, from short samples and from the bytes held in the program. The fault
 * handler and the line end of generated CSS outlive a single call, so a test that changes one puts
 * the earlier value back.
 */
#include <cerrno>
#include <cstddef>
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/alerts.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"

using namespace vellicor::foundation;

// The catalogues as the program holds them.
extern const unsigned char vellicor_resource_messages_txt[];
// The array is declared without its length, so the size has to come as a constant of its own.
// Without extern, a const at namespace scope would be private to this source.
extern const std::size_t vellicor_resource_messages_txt_size;
extern const unsigned char vellicor_resource_assistant_messages_txt[];
extern const std::size_t vellicor_resource_assistant_messages_txt_size;

namespace {

TEST(MessageCatalogue, KeysReduceToNamesOfTheTable)
{
    struct Case {
        std::string key, expected;
    };
    // Blanks, apostrophes, brackets and the @ sign drop out of a key before the look-up, which is
    // why "Cant Locate" and "Can't Locate" reach the same text. When the name is not in the table,
    // the reduced name is the result, not the key as it was given.
    const Case cases[] = {
        {"Style Sheet Not Saved", "the style sheet has not been saved"},
        {"Not an HTML Document", "it is not an HTML document"},
        {"Cant Locate Image File", "Vellicor can't locate an image file until you save the style sheet. Save the "
                                   "style sheet then try again."},
        {"Can't Locate Image File", "Vellicor can't locate an image file until you save the style sheet. Save the "
                                    "style sheet then try again."},
        {"Can't Preview (No Preview Browsers)", "Vellicor can't preview because there are no preview browsers "
                                                "specified. Would you like to set up your preview browsers now?"},
        {"@rule Explanation", "@rules enable you to \"import\" styles from another cascading style sheet. The only "
                              "@rule valid in Cascading Style Sheets Level 1 is the @import rule. @import rules "
                              "specify the url of the style sheet file to import from."},
        {"Other Point Size String", "Other Point Size (\\)"},
        {"Style Sheet Assistant Message",
         "A style sheet is simply a series of Statements. Creating a style sheet is as easy as creating a series of "
         "these statements.\r\n\r\nCreating a statement is a simple procedure.\r\n\r\nFirst, choose New Statement... "
         "from the Statement menu."},
        {"not yet visited", " not yet visited"},
        {"adjacent to", " immediately following "},
        // Missing names come back as the name itself; case matters.
        {"OK", "OK"},
        {"Not HTML Document", "NotHTMLDocument"},
        {"Service Did Not Open", "ServiceDidNotOpen"},
        {"file not found", "filenotfound"},
        // A name with no text behind it gives the empty text; an icon's name gives the name.
        {"Basic Element Selector Assistant Message", ""},
        {"Stop", "Stop"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getMessage(c.key), c.expected) << c.key;
    EXPECT_EQ(reduceMessageKey("Long @rule Explanation"), "LongruleExplanation");
    // Leading digits go, so this name is reached only by its own spelling.
    EXPECT_EQ(getMessage("1 of 0"), "of0");
    // getNamedString() looks the name up as it stands, so it finds an entry that getMessage()
    // cannot reach with "1 of 0".
    EXPECT_EQ(getNamedString("_1of0"), "^1 of ^0");
    // The leading digits, the blank and both bytes above 127 go, while the hyphen stays.
    EXPECT_EQ(reduceMessageKey("12 \xE9t\xE9-x"), "t-x");
}

TEST(MessageCatalogue, SubstitutesInOnePass)
{
    EXPECT_EQ(substitute(getMessage("Can't Open Style Sheet"), {getMessage("File Not Found")}),
              "Vellicor can't open the selected style sheet because the file does not exist.");
    // A placeholder picks its argument by number, counted from zero, so their order in the pattern
    // is free.
    EXPECT_EQ(substitute("^1 of ^0", {"a", "b"}), "b of a");
    EXPECT_EQ(substitute("untitled ^0.css", {}), "untitled ^0.css");
    // There is no fourth argument here, so ^3 stays in the text for a later check to find. A caret
    // without a digit after it is plain text.
    EXPECT_EQ(substitute("^0 ^3 ^1", {"x", "y"}), "x ^3 y");
    EXPECT_EQ(substitute("^a ^", {"x"}), "^a ^");
    // Text that came from an argument is not searched again; if it were, an argument holding "^0"
    // would be filled with itself over and over.
    EXPECT_EQ(substitute("^0^0", {"^0"}), "^0^0");
    EXPECT_EQ(substitute("^9", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "nine"}), "nine");
}

// A text the user reads puts an argument that holds a double quote, where the pattern quotes it,
// between curly quotes; substitute() leaves every argument as it is, for CSS made from a pattern.
TEST(MessageCatalogue, AQuotedArgumentThatHoldsQuotesIsQuotedCurly)
{
    struct Case {
        std::string_view pattern;
        std::vector<std::string> arguments;
        std::string shown;
    };
    // Both straight quotes around a placeholder turn curly, and only when the argument itself
    // holds a double quote: "a" keeps the straight ones. In the last case the two placeholders
    // stand side by side, and each gets a pair of its own.
    const Case cases[] = {
        {"no \"^0\" in \"^1\".", {"\"x\"", "a \"x\""}, "no \u201C\"x\"\u201D in \u201Ca \"x\"\u201D."},
        {"take \"^0\" here", {"\""}, "take \u201C\"\u201D here"},
        {"take \"^0\" here", {"a"}, "take \"a\" here"},
        // Not quoted by the pattern, or quoted on one side only: as it is.
        {"the browser ^0 and \"^1", {"my \"odd\" one", "b\""}, "the browser my \"odd\" one and \"b\""},
        {"\"^0\"\"^1\"", {"\"", "\""}, "\u201C\"\u201D\u201C\"\u201D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(substituteQuoted(c.pattern, c.arguments), c.shown) << c.pattern;
        EXPECT_EQ(substituteQuoted(c.pattern, c.arguments),
                  substituteQuoted(c.pattern, {c.arguments.begin(), c.arguments.end()}));
    }
    // The argument arrives already escaped for CSS, and the straight quotes around ^2 delimit the
    // CSS string. Curly quotes here would leave the selector without a string.
    EXPECT_EQ(substitute("^0[^1=\"^2\"]", {"a", "title", "x\\\"y"}), "a[title=\"x\\\"y\"]");
}

TEST(MessageCatalogue, ANameGivenTwiceIsRefused)
{
    // The shipped catalogue is read at the first look-up.
    EXPECT_NO_THROW((void)getNamedString("CantOpenStyleSheet"));

    // Each entry is a name, a tab and a text, in which \r\n is written out as escapes; a line that
    // starts with # is skipped. An @icon line enters its name with no text (nullopt), which
    // differs from the empty text of "Empty".
    const MessageTable read = readMessageCatalogue("# texts\nOne\tFirst\\r\\n\n@icon\tStop\nEmpty\t\n");
    EXPECT_EQ(read.at("One"), "First\r\n");
    EXPECT_EQ(read.at("Stop"), std::nullopt);
    EXPECT_EQ(read.at("Empty"), "");
    // Icons and texts share one set of names, so "Stop" as an icon and again as a text is refused
    // as well. Both samples repeat the name on their third line, which the exception has to tell.
    for (const char* twice : {"One\tFirst\nTwo\tSecond\nOne\tThird\n", "@icon\tStop\nOther\tText\nStop\tA text\n"}) {
        try {
            (void)readMessageCatalogue(twice);
            // Reached only when the catalogue was read without an exception.
            ADD_FAILURE() << "read: " << twice;
        } catch (const std::invalid_argument& refused) {
            EXPECT_NE(std::string(refused.what()).find(" again on line 3"), std::string::npos) << refused.what();
        }
    }
}

TEST(MessageCatalogue, AlertsReportAPlaceholderLeftUnfilled)
{
    std::vector<std::string> faults;
    // Setting a handler returns the one before it. That one has to be put back before the test
    // ends, because the lambda refers to the local faults.
    const MessageFaultHandler failing = setMessageFaultHandler(
        [&faults](std::string_view fault) { faults.emplace_back(fault); });
    const std::string reason = getMessage("File Not Found");
    showError(substitute(getMessage("Can't Open Style Sheet"), {reason}));
    // A caret and a digit that came with an argument are the user's.
    showError(substitute(getMessage("Not One Selector"), {"a^0 { b"}));
    (void)verify(getMessage("Save Changes"));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(faults.empty()) << faults.front();

    // These three alerts each get a text with a placeholder still open: one not substituted at
    // all, one given too few arguments, one given an empty list. The fault names the entry by its
    // reduced key.
    showError(getMessage("Can't Open Style Sheet"));
    (void)showGenericAlert(substitute(getMessage("inevery01startingwiththe2"), {"row", "2"}), 2);
    (void)verify(substitute(getMessage("Preview In"), {}));
    (void)setMessageFaultHandler(failing);
    // An ASSERT leaves the test at once, so it comes after the earlier handler is back, and it
    // guards the three indexes below.
    ASSERT_EQ(faults.size(), 3U);
    EXPECT_NE(faults[0].find("CantOpenStyleSheet"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("inevery01startingwiththe2"), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("PreviewIn"), std::string::npos) << faults[2];
}

TEST(MessageCatalogue, SeparatorsOfGeneratedCss)
{
    EXPECT_EQ(getReturnCharacter(), "\r\n");
    EXPECT_EQ(getPropertySeperator(), std::string(";\r\n"));
    EXPECT_EQ(getStatementSeparator(), "\r\n\r\n");
    // A file's own line end, while a scope asks for it, and CR LF again after.
    {
        // The separators are made from the line end in force at the moment of the call. Scopes
        // nest: the inner one changes LF to CR, its end brings back LF, and the end of the outer
        // one brings back CR LF.
        const ReturnCharacterScope lf("\n");
        EXPECT_EQ(getPropertySeperator(), ";\n");
        {
            const ReturnCharacterScope cr("\r");
            EXPECT_EQ(getStatementSeparator(), "\r\r");
        }
        EXPECT_EQ(getReturnCharacter(), "\n");
    }
    EXPECT_EQ(getStatementSeparator(), "\r\n\r\n");
}

TEST(MessageCatalogue, ErrorNumbersReadAsReasons)
{
    // These reasons have no capital and no full stop, so that they can fill a placeholder inside a
    // sentence, as "File Not Found" does further up.
    EXPECT_EQ(getMessage(ENOENT), "the file does not exist");
    EXPECT_EQ(getMessage(EACCES), "you do not have permission to use the file");
    EXPECT_EQ(getMessage(ENOSPC), "the disk is full");
    EXPECT_EQ(getMessage(-34), "the disk is full");
    EXPECT_EQ(getMessage(254), "an unknown error occurred");
    EXPECT_NE(getMessage(EPROTO).find("system error"), std::string::npos);
}

TEST(MessageCatalogue, TheTextsAreSpeltRight)
{
    // Words these texts once misspelt. A name by which code finds something keeps its spelling,
    // so only the texts are read.
    const std::string_view misspelt[] = {"compatab", "coment "};
    const std::pair<const unsigned char*, std::size_t> catalogues[] = {
        {vellicor_resource_messages_txt, vellicor_resource_messages_txt_size},
        {vellicor_resource_assistant_messages_txt, vellicor_resource_assistant_messages_txt_size},
    };
    for (const auto& [data, size] : catalogues) {
        const MessageTable table = readMessageCatalogue(std::string_view(reinterpret_cast<const char*>(data), size));
        // A catalogue that was read as empty would pass the search below without a single word
        // being compared.
        ASSERT_GT(table.size(), 20u);
        // An icon has no text; value_or() makes it an empty one, in which nothing is found.
        for (const auto& [name, text] : table)
            for (std::string_view word : misspelt)
                EXPECT_EQ(asciiLower(text.value_or("")).find(word), std::string::npos) << name << ": " << word;
    }
}

} // namespace
