/*
 * Holds the compatibility warnings for CSS1, Internet Explorer 4 and Navigator 4 as three fixed
 * tables of key and message, and answers two questions from them: the message for one key, and the
 * list of keys. A browser name is first turned into a table, which is then searched from the top
 * for an exact key. Each table is built when it is first asked for and is not changed afterwards,
 * so lookups and key lists read the same rows. A key may stand in a table twice; the row order
 * then decides which message a lookup gives.
 */
#include "model/values/compatibility_tables.h"

namespace vellicor::values {

// The rows say what goes beyond CSS1. A row does not mean that the whole property is missing from
// CSS1: the one for "display" is about its table values, marker, run-in and compact, and the one
// for "font" about the system fonts. A caller that shows a row should therefore show its message,
// not just report the key as unsupported.
const CompatabilityTable& getCss1CompatabilityWarnings()
{
    // Being local to the function, the table is built on the first call, and the language makes
    // that safe when several threads call at once. It also works for a caller that runs while
    // other static objects are still being set up, which a table at namespace scope in another
    // source file would not promise. Each row is the key, then the message. Neighbouring literals
    // are joined with nothing between them, so a message split over several lines needs its space
    // inside the quotes, at the end of the piece before the split.
    static const CompatabilityTable table{
        {"Pseudo Class Selector", "'hover' is a CSS2 selector. It is not part of the CSS1 recommendation."},
        {"Dynamic Pseudo Class Selector",
         "Dynamic pseudo class selectors are part of the CSS2 recommendation. They are not part of the CSS1 "
         "recommendation. Link pseudo class selectors may be used as part of CSS1."},
        {"Language Pseudo Class Selector",
         "Language pseudo class selectors are part of the CSS2 recommendation. They are not part of the CSS1 "
         "recommendation."},
        {"Pseudo Element Selector",
         "The values of 'before' and 'after' are CSS2 values, and are not part of CSS1. Values of 'first-line' "
         "and 'first-letter' are part of the CSS1 recommendation."},
        {"First Child Selector",
         "The first child selector is part of the CSS2 recommendation. It is not part of CSS1."},
        {"Adjacent Selector", "The adjacent selector is part of the CSS2 recommendation. It is not part of CSS1."},
        {"Child Selector", "The child selector is part of the CSS2 recommendation. It is not part of CSS1."},
        {"Row and Column Selector",
         "Row and column selectors are part of the CSS2 recommendation. They are not part of CSS1."},
        {"Attribute Selector", "The attribute selector is part of the CSS2 recommendation. It is not part of CSS1."},
        {"@media Rule", "@media rules are part of the CSS2 recommendation. They are not part of CSS1."},
        {"@import Rule CSS2",
         "CSS2 extended @import rules to allow for importing style sheets based on media. The media aspect of "
         "@import rules is not part of CSS1"},
        {"@page Rule", "@page rules are part of the CSS2 recommendation. They are not part of CSS1."},
        {"font-size-adjust", "font-size-adjust is part of the CSS2 recommendation, and is not part of CSS1."},
        {"cursor", "cursor is part of the CSS2 recommendation, and is not part of CSS1."},
        {"display",
         "Table values for display are part of the CSS2 recommendation, and are not part of CSS1. These values "
         "include:  marker, run-in, compact, as well as the table values: table, inline-table, "
         "table-column-group, table-column, table-row-group, table-header-group, table-footer-group, table-row, "
         "table-cell, and table-caption"},
        {"font", "System font values for the font-family property were added with the CSS2 recommendation. The values "
                 "of caption, icon, menu, messagebox, smallcaption, and statusbar are not supported in CSS1."},
        {"row-span", "row-span is part of the CSS2 recommendation, and is not part of CSS1."},
        {"column-span", "column-span is part of the CSS2 recommendation, and is not part of CSS1."},
        {"border-collapse", "border-collapse is part of the CSS2 recommendation, and is not part of CSS1."},
        {"table-layout", "table-layout is part of the CSS2 recommendation, and is not part of CSS1."},
        {"text-shadow", "text-shadow is a CSS2 property. It is not part of the CSS1 recommendation."},
        {"page-break-before", "page-break-before is part of the CSS2 recommendation, and is not part of CSS1."},
        {"page-break-after", "page-break-after is part of the CSS2 recommendation, and is not part of CSS1."},
        {"page-break-inside", "page-break-inside is part of the CSS2 recommendation, and is not part of CSS1."},
        {"widows", "widows is part of the CSS2 recommendation, and is not part of CSS1."},
        {"orphans", "orphans is part of the CSS2 recommendation, and is not part of CSS1."},
        {"page", "page is part of the CSS2 recommendation, and is not part of CSS1."},
        {"outline-style", "outline-style is part of the CSS2 recommendation, and is not part of CSS1."},
        {"outline-width", "outline-width is part of the CSS2 recommendation, and is not part of CSS1."},
        {"outline-color", "outline-color is part of the CSS2 recommendation, and is not part of CSS1."},
        {"content", "content is part of the CSS2 recommendation, and is not part of CSS1."},
        {"quotes", "quotes is part of the CSS2 recommendation, and is not part of CSS1."},
        {"counter-reset", "counter-reset is part of the CSS2 recommendation, and is not part of CSS1."},
        {"counter-increment", "counter-increment is part of the CSS2 recommendation, and is not part of CSS1."},
        {"font-stretch", "font-stretch is part of the CSS2 recommendation, and is not part of CSS1."},
        {"marker-left", "marker-left is part of the CSS2 recommendation, and is not part of CSS1."},
        {"min-width", "min-width is part of the CSS2 recommendation, and is not part of CSS1."},
        {"max-width", "max-width is part of the CSS2 recommendation, and is not part of CSS1."},
        {"bidi", "bidi is part of the CSS2 recommendation, and is not part of CSS1."},
        {"direction", "direction is part of the CSS2 recommendation, and is not part of CSS1."},
        {"size", "size is part of the CSS2 recommendation, and is not part of CSS1."},
        {"marks", "marks is part of the CSS2 recommendation, and is not part of CSS1."},
        {"print-margin-right", "print-margin-right is part of the CSS2 recommendation, and is not part of CSS1."},
        {"print-margin-left", "print margin-left is part of the CSS2 recommendation, and is not part of CSS1."},
        {"print-margin-bottom", "print margin-bottom is part of the CSS2 recommendation, and is not part of CSS1."},
        {"print-margin-top", "print margin-top is part of the CSS2 recommendation, and is not part of CSS1."},
        {"print-margin", "print margin is part of the CSS2 recommendation, and is not part of CSS1."},
    };
    // The reference stays good until the program ends its static objects, so callers may keep it,
    // or pointers to its rows, without owning anything.
    return table;
}

// Although it is chosen by the name "IE4.0", many messages also speak of version 5 for Windows and
// 4.5 for Macintosh, and some say that those do support the feature: "page-break-before" is
// unsupported in 4 but supported in 4.5 for Macintosh and 5 for Windows. The version is told in
// the text alone, so code cannot read from a row which versions it covers.
const CompatabilityTable& getIe40CompatabilityWarnings()
{
    // "display" has two rows here: the first says which values each version supports, the later
    // one lists the table values. A lookup stops at the first, so swapping them would change the
    // message it gives. For keys that occur once, the order of rows shows only in the key list.
    // The messages for "Pseudo Element Selector" and "font-size" hold a line break as "\r\n"; it
    // is handed out as it stands, so whatever displays or measures a message must expect more than
    // one line.
    static const CompatabilityTable table{
        {"@import",
         "IE 4.0x for Windows and Macintosh reads @import rules only at the top of a style sheet and ignores "
         "the media given with them. IE 4.0x for Macintosh does not read a style sheet that an imported style "
         "sheet imports in turn."},
        {"@page Rule",
         "IE 4.0x for Windows and Macintosh and 4.5 for Macintosh do not support @page rules. IE 5 for Windows "
         "ignores them as well."},
        {"class selectors",
         "IE 4.0x for Windows and Macintosh accepts class names that begin with a digit or hold an underscore, "
         "which CSS does not allow. It does not support two classes on one element, such as P.note.warning."},
        {"ID selectors",
         "IE 4.0x for Windows and Macintosh applies an ID selector to every element with that ID, although an ID "
         "must be unique in a document. It does not support an ID selector combined with a class selector."},
        {"Pseudo Element Selector",
         "IE 4.0x for Windows and Macintosh does not support the 'first-line', 'first-letter', 'before' and "
         "'after' selectors.\r\nIE 5 for Windows and 4.5 for Macintosh support 'first-line' and 'first-letter', "
         "but not 'before' and 'after'."},
        {"Dynamic Pseudo Class Selector",
         "IE 4.0x for Windows and Macintosh supports 'hover' on links only. It does not support 'focus', nor "
         "'active' on elements other than links."},
        {"Language Pseudo Class Selector",
         "IE 4.0x for Windows and Macintosh, 5 for Windows and 4.5 for Macintosh do not support the 'lang' "
         "pseudo class."},
        {"font-family",
         "IE 4.0x for Windows does not fall back to the next font of the list for a character that the first "
         "font lacks. IE 4.0x for Macintosh ignores the generic family 'fantasy'."},
        {"font-variant", "IE 4.0x for Windows and Macintosh draws 'small-caps' as capitals of the full size."},
        {"font-weight",
         "IE 4.0x for Windows and Macintosh draws only normal and bold text: the values 100 to 500 are drawn "
         "normal, 600 to 900 bold. 'bolder' and 'lighter' are not supported."},
        {"font-size",
         "IE 4.0x for Windows and Macintosh takes 'small' as the default size instead of 'medium', so every "
         "keyword size is drawn one step larger than in other browsers.\r\nSizes in em on an element inside an "
         "element with a percentage size are computed from the wrong size."},
        {"background-repeat",
         "IE 4.0x for Macintosh does not support 'repeat-x' and 'repeat-y'; it repeats the image in both "
         "directions."},
        {"word-spacing",
         "IE 4.0x for Windows and Macintosh, 5 for Windows and 4.5 for Macintosh do not support word-spacing."},
        {"letter-spacing", "IE 4.0x for Macintosh does not support negative values for letter-spacing."},
        {"text-decoration",
         "IE 4.0x for Windows and Macintosh does not support the value 'blink'. IE 4.0x for Macintosh does not "
         "support 'overline'."},
        {"vertical-align",
         "IE 4.0x for Windows and Macintosh supports only the values 'sub' and 'super'. All other values are "
         "ignored."},
        {"text-align", "IE 4.0x for Macintosh does not support the value 'justify'; it aligns the text left."},
        {"text-indent",
         "IE 4.0x for Windows and Macintosh computes a percentage for text-indent from the width of the window "
         "instead of the width of the element."},
        {"margin", "IE 4.0x for Windows and Macintosh ignores margins on inline elements and does not support negative "
                   "margins. The value 'auto' does not center a block."},
        {"margin-top",
         "IE 4.0x for Windows and Macintosh ignores margin-top on inline elements and does not collapse it with "
         "the bottom margin of the element above."},
        {"margin-right",
         "IE 4.0x for Windows and Macintosh ignores margin-right on inline elements and on floating elements."},
        {"margin-bottom",
         "IE 4.0x for Windows and Macintosh ignores margin-bottom on inline elements and on the last element of "
         "a table cell."},
        {"margin-left",
         "IE 4.0x for Windows and Macintosh ignores margin-left on inline elements. IE 4.0x for Macintosh does "
         "not support negative values."},
        {"padding",
         "IE 4.0x for Windows and Macintosh does not support padding on inline elements, and counts the padding "
         "of a block within its width."},
        {"padding-top", "IE 4.0x for Windows and Macintosh does not support padding-top on inline elements."},
        {"padding-right", "IE 4.0x for Windows and Macintosh does not support padding-right on inline elements."},
        {"padding-bottom", "IE 4.0x for Windows and Macintosh does not support padding-bottom on inline elements."},
        {"padding-left", "IE 4.0x for Windows and Macintosh does not support padding-left on inline elements."},
        {"border",
         "IE 4.0x for Windows and Macintosh does not support borders on inline elements, and draws the borders "
         "of a block within its width."},
        {"border-top-width",
         "IE 4.0x for Windows and Macintosh does not support border-top-width on inline elements. IE 4.0x for "
         "Macintosh draws 'thin', 'medium' and 'thick' with the same width."},
        {"border-right-width",
         "IE 4.0x for Windows and Macintosh does not support border-right-width on inline elements. IE 4.0x for "
         "Macintosh draws 'thin', 'medium' and 'thick' with the same width."},
        {"border-bottom-width",
         "IE 4.0x for Windows and Macintosh does not support border-bottom-width on inline elements. IE 4.0x for "
         "Macintosh draws 'thin', 'medium' and 'thick' with the same width."},
        {"border-left-width",
         "IE 4.0x for Windows and Macintosh does not support border-left-width on inline elements. IE 4.0x for "
         "Macintosh draws 'thin', 'medium' and 'thick' with the same width."},
        {"border-style",
         "IE 4.0x and 5 for Windows does not support the values dotted and dashed for border-style. It draws "
         "them as solid."},
        {"width", "IE 4.0x for Windows and Macintosh supports width only on block elements and images, and counts the "
                  "padding and border within the width."},
        {"float", "IE 4.0x for Windows and Macintosh supports float only on images and tables. Text beside a floating "
                  "element may overlap it."},
        {"clear", "IE 4.0x for Windows and Macintosh supports clear only on BR elements and on blocks that follow a "
                  "floating image."},
        {"display",
         "IE 4.0x for Windows and Macintosh and 4.5 for Macintosh support only the value of 'none'. All other "
         "values are ignored. IE 5 for Windows supports all values except 'list-item'."},
        {"white-space",
         "IE 4.0x for Windows and Macintosh, 5 for Windows and 4.5 for Macintosh do not support any values for "
         "whitespace."},
        {"@media Rule",
         "@media rules are part of the CSS2 recommendation. They are not supported by Internet Explorer 4."},
        {"font-size-adjust",
         "font-size-adjust is part of the CSS2 recommendation, and is not supported by Internet Explorer 4."},
        {"display",
         "Table values for display are part of the CSS2 recommendation, and are not supported by Internet "
         "Explorer 4. These values include: table, inline-table, table-column-group, table-column, "
         "table-row-group, table-header-group, table-footer-group, table-row, table-cell, and table-caption"},
        {"row-span", "row-span is part of the CSS2 recommendation, and is not supported by Internet Explorer 4."},
        {"column-span", "column-span is part of the CSS2 recommendation, and is not supported by Internet Explorer 4."},
        {"border-collapse",
         "border-collapse is part of the CSS2 recommendation, and is not supported by Internet Explorer 4."},
        {"table-layout",
         "table-layout is part of the CSS2 recommendation, and is not supported by Internet Explorer 4."},
        {"First Child Selector",
         "The first child selector is part of the CSS2 recommendation. It is not supported by Internet "
         "Explorer 4."},
        {"Adjacent Selector",
         "The adjacent selector is part of the CSS2 recommendation. It is not supported by Internet Explorer 4."},
        {"Attribute Selector",
         "The attribute selector is part of the CSS2 recommendation. It is not supported by Internet Explorer 4."},
        {"Row and Column Selector",
         "Row and column selectors are part of the CSS2 recommendation. They are not supported by Internet "
         "Explorer 4."},
        {"Child Selector",
         "The child selector is part of the CSS2 recommendation. It is not supported by Internet Explorer 4."},
        {"text-shadow",
         "text-shadow is a CSS2 property. It is not supported by Internet Explorer 4 or 4.5 for Macintosh nor 4 "
         "and 5 for Windows."},
        {"page-break-before",
         "page-break-before is not supported by Internet Explorer 4 for windows or Macintosh. It is supported by "
         "versions 4.5 for the Macintosh and 5 for Windows"},
        {"page-break-after",
         "page-break-after is not supported by Internet Explorer 4 for windows or Macintosh. It is supported by "
         "versions 4.5 for the Macintosh and 5 for Windows"},
        {"page-break-inside",
         "page-break-inside is part of the CSS2 recommendation, and is not supported by Internet Explorer 4 4.5 "
         "or 5 for windows or Macintosh."},
        {"widows",
         "widows is part of the CSS2 recommendation, and is not supported by Internet Explorer 4 4.5 or 5 for "
         "windows or Macintosh."},
        {"orphans",
         "orphans is part of the CSS2 recommendation, and is not supported by Internet Explorer 4 4.5 or 5 for "
         "windows or Macintosh."},
        {"page", "page is part of the CSS2 recommendation, and is not supported by Internet Explorer 4 4.5 or 5 for "
                 "windows or Macintosh."},
        {"outline-style", "outline-style is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"outline-width", "outline-width is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"outline-color", "outline-color is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"content", "content is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"quotes", "quotes is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"counter-reset", "counter-reset is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"counter-increment", "counter-increment is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"font-stretch", "font-stretch is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"marker-offset", "marker-offset is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"clip", "clip is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"min-width", "min-width is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"max-width", "max-width is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"bidi", "bidi is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"direction", "direction is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"size", "size is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"marks", "marks is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"print-margin-right",
         "print-margin-right is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"print-margin-left", "print margin-left is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"print-margin-bottom",
         "print margin-bottom is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"print-margin-top", "print margin-top is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
        {"print-margin", "print margin is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows."},
    };
    // As with the CSS1 table, this refers to the one shared table; calling again costs no
    // rebuilding.
    return table;
}

// Keys are not spelled alike across the tables, and the search does not bridge the difference. The
// row on ID selectors is "ID Selector" here but "ID selectors" in the Internet Explorer table, and
// @import is "@import" in both of these but "@import Rule CSS2" in the CSS1 table. Renaming a key
// in one table changes what callers must ask for with that browser, and leaves the others as they
// were.
const CompatabilityTable& getNs40CompatabilityWarnings()
{
    // Three keys have two rows: "Pseudo Element Selector", "@media Rule" and "display". Their
    // first rows stand in the upper part, among the notes on how Navigator behaves, and their
    // second rows in the part that begins after "list-style-position". Moving the lower part up
    // would change what a lookup gives for all three. The message for "inheritance" holds a "\r\n"
    // line break. A property and its parts are separate keys: "border-width" and
    // "border-bottom-width" have rows, while "border-top-width" has none and is not answered by
    // the row of "border-width".
    static const CompatabilityTable table{
        {"@import",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support the @import instruction at all."},
        {"@media Rule",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support @media rules. The rules inside them "
         "are ignored."},
        {"@page Rule", "Navigator 4.0x and 4.5 for Macintosh and Windows does not support @page rules."},
        {"inheritance",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not pass inherited properties into tables: text "
         "in a table cell does not take the font and colour of the body.\r\nGive such properties to the table "
         "cells themselves as well."},
        {"ID Selector",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support solitary ID selectors, ie, selectors "
         "of the form P#ID."},
        {"Contextual Selector",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not apply contextual selectors inside tables, "
         "and ignores a contextual selector that holds a class or ID selector after its first element."},
        {"Pseudo Class Selector",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports only the link pseudo classes 'link' and "
         "'visited'. It does not support 'active' and 'hover'."},
        {"Pseudo Element Selector",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support the 'first-line', 'first-letter', "
         "'before' and 'after' selectors."},
        {"Dynamic Pseudo Class Selector",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support dynamic pseudo class selectors."},
        {"Language Pseudo Class Selector",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support the 'lang' pseudo class."},
        {"font-family",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support the generic families 'cursive' and "
         "'fantasy'. Navigator 4.0x for Windows does not recognise a family name written in quotes."},
        {"font-style", "Navigator 4.0x and 4.5 for Macintosh and Windows draws 'oblique' as 'italic'."},
        {"font-variant", "Navigator 4.0x and 4.5 for Macintosh and Windows does not support font-variant. The value "
                         "'small-caps' is ignored."},
        {"font-weight",
         "Navigator 4.0x and 4.5 for Macintosh and Windows draws only normal and bold text. The values 'bolder' "
         "and 'lighter' are not supported."},
        {"font-size", "Navigator 4.0x and 4.5 for Macintosh and Windows computes sizes in em and percentages from the "
                      "browser's default size, not from the size of the parent element."},
        {"background-color",
         "Navigator 4.0x and 4.5 for Macintosh and Windows paints the background colour of a block only behind "
         "its text, not across the whole block, unless the block has a border."},
        {"background-image",
         "Navigator 4.0x and 4.5 for Macintosh and Windows paints the background image of a block only behind "
         "its text, and does not support background images on inline elements."},
        {"background-repeat",
         "Navigator 4.0x and 4.5 for Macintosh and Windows repeats the image in both directions for 'repeat-x' "
         "and 'repeat-y'."},
        {"background-attachment",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support the value 'fixed': the background "
         "scrolls with the document."},
        {"background-position", "Navigator 4.0 and 4.5 Windows and Macintosh does not support 'background-position'."},
        {"word-spacing", "Navigator 4.0x and 4.5 for Macintosh and Windows does not support word-spacing."},
        {"letter-spacing", "Navigator 4.0x and 4.5 for Macintosh and Windows does not support letter-spacing."},
        {"text-decoration", "Navigator 4.0x and 4.5 for Macintosh and Windows does not support the value 'overline'."},
        {"vertical-align",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support vertical-align. All values are "
         "ignored."},
        {"text-transform",
         "Navigator 4.0x and 4.5 for Macintosh and Windows also capitalizes the letter after a hyphen or an "
         "apostrophe for the value 'capitalize'."},
        {"text-indent",
         "Navigator 4.0x and 4.5 for Macintosh and Windows computes a percentage for text-indent from the width "
         "of the window. A negative value is drawn outside the element's box."},
        {"margin",
         "Navigator 4.0x and 4.5 for Macintosh and Windows ignores margins on inline elements, adds the margins "
         "of nested blocks instead of collapsing them, and does not support the value 'auto'."},
        {"margin-top",
         "Navigator 4.0x and 4.5 for Macintosh and Windows ignores margin-top on inline elements and adds it to "
         "the bottom margin of the element above instead of collapsing the two."},
        {"margin-right",
         "Navigator 4.0x and 4.5 for Macintosh and Windows ignores margin-right on inline elements and on "
         "floating elements."},
        {"margin-bottom",
         "Navigator 4.0x and 4.5 for Macintosh and Windows ignores margin-bottom on inline elements and adds it "
         "to the top margin of the element below instead of collapsing the two."},
        {"margin-left",
         "Navigator 4.0x and 4.5 for Macintosh and Windows ignores margin-left on inline elements and does not "
         "support negative values."},
        {"padding", "Navigator 4.0x and 4.5 for Macintosh and Windows supports padding only on elements that have a "
                    "border. Without a border the padding is ignored."},
        {"padding-top",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports padding-top only on elements that have a "
         "border."},
        {"padding-right",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports padding-right only on elements that have a "
         "border."},
        {"padding-bottom",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports padding-bottom only on elements that have a "
         "border."},
        {"padding-left",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports padding-left only on elements that have a "
         "border."},
        {"border", "Navigator 4.0x and 4.5 for Macintosh and Windows does not support borders on inline elements, and "
                   "leaves a gap between the border of a block and its background."},
        {"border-width",
         "Navigator 4.0x and 4.5 for Macintosh and Windows draws no border unless a border-style is given as "
         "well."},
        {"border-bottom-width",
         "Navigator 4.0x and 4.5 for Macintosh and Windows draws no bottom border unless a border-style is given "
         "as well, and ignores border-bottom-width on inline elements."},
        {"border-color",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports only one colour for all four borders. Of a "
         "list of colours it uses the first."},
        {"border-style",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support the values dotted and dashed for "
         "border-style. It draws them as solid."},
        {"width",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports width only on block elements and images, and "
         "ignores it on tables."},
        {"height",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports height only on images. On all other elements "
         "it is ignored."},
        {"float",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports float only on images and tables, and places "
         "text beside a floating block wrongly."},
        {"clear",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports clear only on elements that follow a floating "
         "image."},
        {"display", "Navigator 4.0x and 4.5 for Windows and Macintosh support only the value of 'none'."},
        {"white-space",
         "Navigator 4.0x and 4.5 for Windows and Macintosh supports the value of 'pre' but not the value of "
         "'no-wrap'."},
        {"list-style-type",
         "Navigator 4.0x and 4.5 for Macintosh and Windows supports list-style-type only on list items."},
        {"list-style-image",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support list-style-image. The marker of the "
         "list-style-type is drawn instead."},
        {"list-style-position",
         "Navigator 4.0x and 4.5 for Macintosh and Windows does not support list-style-position. The marker is "
         "always drawn outside."},
        {"Pseudo Element Selector",
         "The values of 'before' and 'after' are CSS2 values, and are not supported by Internet Explorer 4. "
         "Values of 'first-line' and 'first-letter' are supported by Netscape Navigator 4."},
        {"@media Rule",
         "@media rules are part of the CSS2 recommendation. They are not supported by Netscape Navigator 4."},
        {"font-size-adjust",
         "font-size-adjust is part of the CSS2 recommendation, and is not supported by Netscape Navigator 4."},
        {"display",
         "Table values for display are part of the CSS2 recommendation, and are not supported by Netscape "
         "Navigator 4. These values include: table, inline-table, table-column-group, table-column, "
         "table-row-group, table-header-group, table-footer-group, table-row, table-cell, and table-caption"},
        {"row-span", "row span is part of the CSS2 recommendation, and is not supported by Netscape Navigator 4."},
        {"column-span",
         "column-span is part of the CSS2 recommendation, and is not supported by Netscape Navigator 4."},
        {"border-collapse",
         "border-collapse is part of the CSS2 recommendation, and is not supported by Netscape Navigator 4."},
        {"table-layout",
         "table-layout is part of the CSS2 recommendation, and is not supported by Netscape Navigator 4."},
        {"First Child Selector",
         "The first child selector is part of the CSS2 recommendation. It is not supported by Netscape "
         "Navigator 4."},
        {"Adjacent Selector",
         "The adjacent selector is part of the CSS2 recommendation. It is not supported by Netscape Navigator 4."},
        {"Attribute Selector",
         "The attribute selector is part of the CSS2 recommendation. It is not supported by Netscape Navigator 4."},
        {"Row and Column Selector",
         "Row and column selectors are part of the CSS2 recommendation. They are not supported by Netscape "
         "Navigator 4."},
        {"Child Selector",
         "The child selector is part of the CSS2 recommendation. It is not supported by Netscape Navigator 4."},
        {"text-shadow",
         "text-shadow is a CSS2 property. It is not supported by Netscape Navigator 4 or 4.5 for Macintosh or "
         "Windows."},
        {"page-break-before",
         "page-break-before is not supported by Netscape Navigator 4 or 4.5 for Macintosh and Windows."},
        {"page-break-after",
         "page-break-after is not supported by Netscape Navigator 4 or 4.5 for Macintosh and Windows."},
        {"page-break-inside",
         "page-break-inside is not supported by Netscape Navigator 4 or 4.5 for Macintosh and Windows."},
        {"widows", "widows is not supported by Netscape Navigator 4 or 4.5 for Macintosh and Windows."},
        {"orphans", "orphans is not supported by Netscape Navigator 4 or 4.5 for Macintosh and Windows."},
        {"page", "page is not supported by Netscape Navigator 4 or 4.5 for Macintosh and Windows."},
        {"outline-style", "outline-style is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"outline-width", "outline-width is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"outline-color", "outline-color is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"cursor", "cursor is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"content", "content is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"quotes", "quotes is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"counter-reset", "counter-reset is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"counter-increment", "counter-increment is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"font-stretch", "font-stretch is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"marker-left", "marker-left is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"min-width", "min-width is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"max-width", "max-width is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"bidi", "bidi is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"direction", "direction is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"size", "size is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"marks", "marks is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"print-margin-right",
         "print-margin-right is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"print-margin-left", "print margin-left is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"print-margin-bottom",
         "print margin-bottom is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"print-margin-top", "print margin-top is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
        {"print-margin", "print margin is not supported  by Netscape 4.0 or 4.5 for Macintosh and Windows."},
    };
    // The table is const, so no caller can add a row at run time; a new warning belongs in the
    // list above, placed with care when its key is already there.
    return table;
}

namespace {

// Gives the table for a browser name, or null for a name it does not know. The names are compared
// whole and with their letter case, so "ie4.0" or "IE4" finds nothing. A new table needs a branch
// here before getCompatabilityWarning() can reach it; its own getter and key list do not depend on
// this function. The pointer refers to a table that lives as long as the program, so it is not to
// be deleted.
const CompatabilityTable* tableFor(std::string_view browser)
{
    // The three names differ, so the order of the tests has no effect on the result. Just the
    // branch that matches calls its getter: asking about "NS4.0" does not build the other two
    // tables.
    if (browser == "NS4.0")
        return &getNs40CompatabilityWarnings();
    if (browser == "IE4.0")
        return &getIe40CompatabilityWarnings();
    // "CSS1" is no browser, but is accepted in the same place, so that a style sheet can be
    // checked against the recommendation by the same call as against a browser.
    if (browser == "CSS1")
        return &getCss1CompatabilityWarnings();
    // Null stands for an unknown name, not for a table without rows; the caller has to test it
    // before reading rows.
    return nullptr;
}

// Copies the keys of a table in row order. Nothing is sorted or merged, so a key with two rows
// comes out twice: the list for Internet Explorer 4 holds "display" two times. A caller that shows
// the list or counts problems from it has to drop the repeats itself if it wants each key once.
std::vector<std::string> keysOf(const CompatabilityTable& table)
{
    std::vector<std::string> keys;
    // The number of keys is known to be the number of rows, so one allocation is enough and the
    // list does not grow while it is filled.
    keys.reserve(table.size());
    for (const CompatabilityWarning& row : table)
        keys.push_back(row.key);
    // The list belongs to the caller, who may sort or shorten it without touching the table.
    return keys;
}

} // namespace

// Finds the warning for a key in the table of one browser. The key must match to the letter:
// "display" is found, "Display" is not, and no shorter or related key is tried. The same key can
// have a different answer for each name: "cursor" has a row for "CSS1" and "NS4.0" but none for
// "IE4.0", and "clip" has one for "IE4.0" alone. An empty result covers two cases that the caller
// cannot tell apart, an unknown browser name and a key without a row, so a misspelt name looks
// like a feature without problems.
std::optional<CompatabilityWarning> getCompatabilityWarning(std::string_view browser, std::string_view key)
{
    const CompatabilityTable* table = tableFor(browser);
    // This must come before the loop, which reads through the pointer.
    if (!table)
        return std::nullopt;
    // The first row with the key wins and ends the search. For "IE4.0" and "display" that is the
    // row about the value 'none'; the later row about table values is not reached. For "NS4.0" and
    // "@media Rule" it is the row saying that the rules inside are ignored. The search goes row by
    // row, which suits tables of this size; replacing it with a map would have to keep the first
    // of two equal keys, not the last. The row is returned by value, so the result does not point
    // into the table.
    for (const CompatabilityWarning& row : *table)
        if (row.key == key)
            return row;
    // Reached when the table exists but holds no such key. An empty key ends here too, as no row
    // has one.
    return std::nullopt;
}

// Each key in this list finds a row when it is passed to getCompatabilityWarning() with "CSS1".
// With another name it may not: "font" has a row in this table alone. The list and the name must
// therefore be kept together by the caller.
std::vector<std::string> getCss1CompatabilityProblemProperties() { return keysOf(getCss1CompatabilityWarnings()); }
// Goes with the name "IE4.0". As "display" is in the list twice, looking up every item gives the
// message of its first row twice.
std::vector<std::string> getIe40CompatabilityProblemProperties() { return keysOf(getIe40CompatabilityWarnings()); }
// Goes with the name "NS4.0". The list holds "Pseudo Element Selector", "@media Rule" and
// "display" twice each, once for each of their rows.
std::vector<std::string> getNs40CompatabilityProblemProperties() { return keysOf(getNs40CompatabilityWarnings()); }
// There is no table behind this one: the list is empty on each call, and tableFor() has no name
// for this browser either. Callers can treat it like the other three and simply get nothing to go
// through. Giving it warnings takes a table, a branch in tableFor() and keysOf() here; with the
// list alone, its keys would find no message.
std::vector<std::string> getIe30CompatabilityProblemProperties() { return {}; }

} // namespace vellicor::values
