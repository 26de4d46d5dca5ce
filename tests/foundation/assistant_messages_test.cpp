/*
 * Checks the lookup of the assistant's help texts by name. One test asks that each listed name has
 * a text with its escapes resolved, one compares short texts character by character, and one shows
 * that a name which differs at all finds nothing. The lookup is also held against the general
 * message catalogue, which agrees with it for one name and has an empty text for another.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/assistant_messages.h"
#include "foundation/message_catalogue.h"

using namespace vellicor::foundation;

namespace {

// A name the lookup does not know gives an empty string and not an error, so emptiness is what
// must be tested. Each failure prints the name, since the loop would otherwise not tell which text
// is missing.
TEST(AssistantMessages, EveryKindOfWindowHasAText)
{
    // The texts the assistant chooses among, one for each kind of front window.
    for (const char* name : {"Style Sheet Selected Assistant Message",
                             "Style Sheet Media Rule Selected Assistant Message",
                             "Style Sheet Assistant Message",
                             "Selector Type Chooser Assistant Message",
                             "Row and Column Assistant Message",
                             "First Child Element Selector Editor Assistant Message",
                             "Child Element Selector Editor Assistant Message",
                             "Adjacent Element Selector Editor Assistant Message",
                             "Attribute Element Selector Editor Assistant Message",
                             "Contextual Selector Editor Assistant Message",
                             "Group Selector Editor Assistant Message",
                             "Dynamic Pseudo Class Selector Editor Assistant Message",
                             "Language Pseudo Class Selector Editor Assistant Message",
                             "Pseudo Element Selector Editor Assistant Message",
                             "Class Selector Editor Assistant Message",
                             "Pseudo Class Selector Editor Assistant Message",
                             "At Page Rule Editor Assistant Message",
                             "At Media Rule Editor Assistant Message",
                             "@rule CSS2 Editor Assistant Message",
                             "Comment Editor Assistant Message",
                             "Any Selector Editor Assistant Message",
                             "HTML Comment Token Editor Assistant Message",
                             "ID Selector Editor Assistant Message",
                             "Basic Selector Editor Assistant Message",
                             "No Window Assistant Message"}) {
        const std::string text = getAssistantMessage(name);
        EXPECT_FALSE(text.empty()) << name;
        // Stored escapes are read as line ends, never shown as backslashes.
        EXPECT_EQ(text.find('\\'), std::string::npos) << name;
    }
}

TEST(AssistantMessages, ShortTextsAreExactlyTheProgramsOwn)
{
    // The text is a std::string because the last case takes its value from getMessage at run time,
    // while the others are literals.
    struct Case {
        const char* name;
        std::string text;
    };
    // Line ends count in the comparison. Most paragraphs here are parted by a bare \r, but the
    // text for no window uses \r\n twice, so making the line ends uniform would fail this test.
    const Case cases[] = {
        {"First Child Element Selector Editor Assistant Message",
         "First Child element selectors select the first child element of an element.\r\rTo create a first child "
         "selector class \r\r1) choose an element from the list. The first child of this element will be selected"},
        {"Comment Editor Assistant Message",
         "Comments make style sheets easier to develop and debug, especially where they are shared between a number "
         "of developers.\r\rTo create a comment\r\r1) enter the text of the comment in the field above\r2) click "
         "Create"},
        {"Any Selector Editor Assistant Message",
         "If you are comfortable with the syntax of selectors, you can enter the value for a selector directly in "
         "this editor.\rYou can also edit the value directly in the Selector field of the style sheet window."},
        {"HTML Comment Token Editor Assistant Message",
         "HTML comments around embedded style sheets hide the style sheet from browsers which do not recognise them. "
         "They aren't needed for linked style sheets."},
        {"No Window Assistant Message",
         "To create a new style sheet, choose New from the File menu.\r\n\r\nTo open an existing style sheet, choose "
         "Open... from the File menu."},
        // The same text the catalogue holds under that name.
        {"Style Sheet Assistant Message", getMessage("Style Sheet Assistant Message")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getAssistantMessage(c.name), c.text) << c.name;
}

// The first test finds a text for the selected window through getAssistantMessage, while
// getMessage gives an empty one for the same name. The one therefore can't simply hand every name
// on to the other.
TEST(AssistantMessages, NamesMatchExactly)
{
    // The catalogue keeps its own, empty, text under the reduced name of the selected-window text.
    EXPECT_EQ(getMessage("Style Sheet Selected Assistant Message"), "");
    // One name has lost its spaces, one its capitals, one words its title differently from "Basic
    // Selector Editor Assistant Message", and one is empty.
    for (const char* other : {"StyleSheetSelectedAssistantMessage", "style sheet assistant message",
                              "Basic Element Selector Assistant Message", ""})
        EXPECT_EQ(getAssistantMessage(other), "") << other;
}

} // namespace
