#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "foundation/commander.h"
#include "model/values/css_property.h"
#include "support/core/sheet_running_out.h"
#include "ui/views/base/declaration_change_task.h"

using namespace vellicor;
using document::CssStyleSheet;

namespace {

// The changes that a property page, or typing into the field of a statement's text, makes to the
// current rule, and their Undo and Redo, with memory running out at each allocation of their work
// in turn: the sheet, its window and the step that Undo takes are either as they were before or as
// the change leaves them with room to spare, never in between.
class PageChangesRunningOut : public test::SheetRunningOut {
protected:
    // A rule, a comment and a rule.
    static constexpr std::string_view text = "A {color: red; margin: 0} /* note */ B {color: red}";

    // A page's change of the colour, written into the rule's own property as a page writes it.
    static void changeColour(CssStyleSheet& document, std::string_view value)
    {
        views::postDeclarationChange(&document, "Change Color", [&document, value] {
            const auto& property = document.getSelectedProperties()->front();
            property->setValue(value);
            document.propertyHasChanged(property);
        });
    }
    // A text committed in the field of the statement at the row.
    static void type(CssStyleSheet& document, int row, std::string_view text)
    {
        views::changeStatementInOneStep(&document, document.getStatementAt(row), "Typing",
                                        [&] { (void)document.changeStatementProperties(row, text); });
    }
};

TEST_F(PageChangesRunningOut, ChangesAndTheirUndo)
{
    const auto undo = [this](CssStyleSheet&) { (void)commander.undo(); };
    const auto blue = [](CssStyleSheet& document) { changeColour(document, "blue"); };
    // With the first rule selected.
    const Case cases[] = {
        {"a page's change", {1}, blue},
        {"a page's new property",
         {1},
         [](CssStyleSheet& document) {
             views::postDeclarationChange(&document, "Change Width", [&document] {
                 std::shared_ptr<values::CssProperty> width = values::CssProperty::parse("width: 5px");
                 document.propertyHasChanged(width);
             });
         }},
        {"a text committed", {1}, [](CssStyleSheet& document) { type(document, 1, "{color: blue}"); }},
        {"another text committed",
         {1},
         [](CssStyleSheet& document) { type(document, 1, "{color: green}"); },
         [](CssStyleSheet& document) { type(document, 1, "{color: blue}"); }},
        {"a text committed into a comment", {1}, [](CssStyleSheet& document) { type(document, 2, "/* other */"); }},
        {"Undo", {1}, undo, blue},
        {"Redo", {1}, undo, [&](CssStyleSheet& document) { blue(document), undo(document); }},
    };
    for (const Case& c : cases)
        expectBeforeOrAfter(text, c);
}

} // namespace
