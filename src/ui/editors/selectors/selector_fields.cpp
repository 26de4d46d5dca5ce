#include "ui/editors/selectors/selector_fields.h"

#include <QJsonArray>
#include <QKeyEvent>

#include "platform/item.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "ui/editors/selectors/css_selector_editor.h"

namespace vellicor::editors {

CssSelectorEditText::CssSelectorEditText(QWidget* parent) : KelNotifyingEditText(parent) { }

void CssSelectorEditText::finishItem(const QJsonObject& data)
{
    holds_ = statements::fieldHoldsNamed(platform::fromQString(data.value("holds").toString("identifier")));
}

std::optional<std::string> CssSelectorEditText::getFault() const
{
    // The item's value: a text too long to show is held beside the field, which shows none of it.
    return statements::getFieldFault(holds_, platform::Item(const_cast<CssSelectorEditText*>(this)).getValue());
}

CssSimpleIntegerEditText::CssSimpleIntegerEditText(QWidget* parent) : CssSelectorEditText(parent)
{
    setHolds(statements::FieldHolds::WholeNumber);
}

void CssSimpleIntegerEditText::finishItem(const QJsonObject& data)
{
    setHolds(statements::fieldHoldsNamed(platform::fromQString(data.value("holds").toString("whole number"))));
}

CssSelectorScrollList::CssSelectorScrollList(QWidget* parent) : KelTypeAheadScrollList(parent) { }

void CssSelectorScrollList::finishItem(const QJsonObject& data)
{
    KelTypeAheadScrollList::finishItem(data);
    if (!data.value("elements").toBool())
        return;
    // The entries of the data (such as "* (Any Selector)") come first, then every element.
    for (const std::string& entry : getSelectorEditorElements())
        addItem(platform::toQString(entry));
}

void CssSelectorScrollList::keyPressEvent(QKeyEvent* event)
{
    auto* editor = dynamic_cast<CssSelectorEditor*>(platform::windowOf(this));
    if (!editor)
        return event->accept();
    KelTypeAheadScrollList::keyPressEvent(event);
    editor->clickSelectorList(false);
}

const std::vector<std::string>& getSelectorEditorElements()
{
    static const std::vector<std::string> elements{
        "A (Anchor)",
        "ABBR (Abbreviated Form)",
        "ADDRESS (Information on Author)",
        "APPLET (Embedded Applet)",
        "AREA (Client-side Image Map Area)",
        "B (Bold Text Style)",
        "BASE (Document Base URI)",
        "BASEFONT (Base Font Size)",
        "BDO (I18N BiDi Over-ride)",
        "BIG (Large Text Style)",
        "BLOCKQUOTE (Long Quotation)",
        "BODY (Document Body)",
        "BR (Forced Line Break)",
        "BUTTON (Push Button)",
        "CAPTION (Table Caption)",
        "CENTER (Shorthand for DIV align=center)",
        "CITE (Citation)",
        "CODE (Computer Code Fragment)",
        "COL (Table Column)",
        "COLGROUP (Table Column Group)",
        "DD (Definition Description)",
        "DEL (Deleted Text)",
        "DFN (Instance Definition)",
        "DIR (Directory List)",
        "DIV (Generic Language/Style Container)",
        "DL (Definition List)",
        "DT (Definition Term)",
        "EM (Emphasis)",
        "FIELDSET (Form Control Group)",
        "FONT (Local Change to Font)",
        "FORM (Interactive Form)",
        "FRAME (Subwindow)",
        "FRAMESET (Window Subdivision)",
        "H1 (Heading)",
        "H2 (Heading)",
        "H3 (Heading)",
        "H4 (Heading)",
        "H5 (Heading)",
        "H6 (Heading)",
        "HEAD (Document Head)",
        "HR (Horizontal Rule)",
        "HTML (Document Root Element)",
        "I (Italic Text Style)",
        "IFRAME (Inline Subwindow)",
        "IMG (Embedded Image)",
        "INPUT (Form Control)",
        "INS (Inserted Text)",
        "ISINDEX (Single Line Prompt)",
        "KBD (Text to be Entered by the User)",
        "LABEL (Form Field Label Text)",
        "LEGEND (Fieldset Legend)",
        "LI (List Item)",
        "LINK (A Media-independent Link)",
        "MAP (Client-side Image Map)",
        "MENU (Menu List)",
        "META (Generic Metainformation)",
        "NOFRAMES (Alternate Content Container for Non Frame-based Rendering)",
        "NOSCRIPT (Alternate Content Container for Non Script-based Rendering)",
        "OBJECT (Generic Embedded Object)",
        "OL (Ordered List)",
        "OPTGROUP (Option Group)",
        "OPTION (Selectable Choice)",
        "P (Paragraph)",
        "PARAM (Named Property Value)",
        "PRE (Preformatted Text)",
        "Q (Short Inline Quotation)",
        "S (Strike-through Text Style)",
        "SAMP (Sample Program Output, Scripts, etc.)",
        "SCRIPT (Script Statements)",
        "SELECT (Option Selector)",
        "SMALL (Small Text Style)",
        "SPAN (Generic Language/style Container)",
        "STRIKE (Strike-through Text)",
        "STRONG (Strong Emphasis)",
        "STYLE (Style Info)",
        "SUB (Subscript)",
        "SUP (Superscript)",
        "TABLE",
        "TBODY (Table Body)",
        "TD (Table Data Cell)",
        "TEXTAREA (Multi-line Text Field)",
        "TFOOT (Table Footer)",
        "TH (Table Header Cell)",
        "THEAD (Table Header)",
        "TITLE (Document Title)",
        "TR (Table Row)",
        "TT (Teletype or Monospaced Text Style)",
        "U (Underlined Text Style)",
        "UL (Unordered List)",
        "VAR (Instance of a Variable or Program Argument)"};
    return elements;
}

} // namespace vellicor::editors
