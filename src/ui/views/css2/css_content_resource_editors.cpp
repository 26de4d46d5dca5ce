/*
 * Turns the fields of a small modal window into the text of one CSS item. editContentResource()
 * drives each run: it fills the fields through fillIn(), sets the controls, notes what result()
 * makes of the untouched fields, runs the window and compares again afterwards. Only ok() sets
 * confirmed_, so a run that ends in any other way answers the empty text. The subclasses supply
 * the conversion in both directions and, where buttons depend on the fields, setUpControls().
 */
#include "ui/views/css2/css_content_resource_editors.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "foundation/alerts.h"
#include "foundation/file_dialogs.h"
#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "platform/prototypes.h"
#include "ui/editors/selectors/css_selector_editor.h"
#include "ui/editors/selectors/selector_fields.h"
#include "ui/views/base/css_url_editing_view.h"
#include "ui/views/css2/css_string_edit_text.h"

namespace vellicor::views {

namespace {

// The cast gives null when the item is another kind of widget, so callers test the result before
// they read plainText().
CssStringEditText* stringField(const platform::Window& window)
{
    return dynamic_cast<CssStringEditText*>(window.findWindowItem("String").widget());
}

} // namespace

CssContentResourceEditor::CssContentResourceEditor(std::string_view className)
    : KelWindowsContextualMenuWindow(className)
{
    addOperation("OK", [this](const foundation::OperationInputs&) {
        ok();
        return true;
    });
    addOperation("Cancel", [this](const foundation::OperationInputs&) { return close(); });
    // The call is virtual and happens when a field reports, long after construction, so it reaches
    // the subclass's setUpControls().
    addOperation("Field Has Changed", [this](const foundation::OperationInputs&) {
        setUpControls();
        return true;
    });
    editors::fitEditorLayout(*this);
    // A note under the buttons wraps at the window's width rather than widening the window.
    bool notes = false;
    for (auto* note : widget()->findChildren<QLabel*>()) {
        if (note->objectName().startsWith("Graphic Item #") || note->objectName() == "Static Control") {
            note->setWordWrap(true);
            note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            notes = true;
        }
    }
    // Wrapped text needs a height that depends on the width, so the width is settled first. A
    // prototype without a size gives 0 here, and the view's minimum width then decides; a
    // prototype width of 300 against a minimum of 340 gives 340.
    if (notes) {
        QWidget* view = getView().widget();
        const int width = std::max(platform::findPrototype(className).value("size").toObject().value("width").toInt(),
                                   view->minimumSizeHint().width());
        const int height = view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
        setSize(QSize(width, std::max(height, view->minimumSizeHint().height())));
    }
}

std::string CssContentResourceEditor::editContentResource(std::string_view text)
{
    // An OK from an earlier run must not count for this one.
    confirmed_ = false;
    fillIn(text);
    setUpControls();
    // The fields may write an item differently from the starting text: counter(a,disc) comes back
    // as counter(a, disc), and an attribute name comes back inside attr(). Comparing the end
    // result with this text instead of the starting text keeps such a difference from passing for
    // a change.
    const std::string shown = text.empty() ? std::string() : result();
    editors::ModalNesting::run(*this);
    if (!confirmed_)
        return {};
    std::string made = result();
    // A new item skips this test, so confirming what the window offered at the start still adds
    // it.
    if (!text.empty() && made == shown)
        return {};
    return made;
}

void CssContentResourceEditor::ok()
{
    // Return comes here from keyDown() without passing through the button, so the button's state
    // has to be tested as well.
    if (!editors::ModalNesting::mayClose(*this) || !findWindowItem("OK").isActive())
        return;
    // A name pasted with characters a name cannot hold would make an item that no browser reads.
    for (auto* edit : widget()->findChildren<QLineEdit*>()) {
        auto* field = dynamic_cast<editors::CssSelectorEditText*>(edit);
        if (!field || field->text().isEmpty())
            continue;
        // The first faulty field ends the attempt: the window stays open with confirmed_ still
        // false, and the field becomes the target.
        if (const auto fault = field->getFault()) {
            foundation::showError(
                foundation::substitute(foundation::getMessage(*fault), {editors::shownNameOf(platform::Item(field))}));
            setTarget(platform::Item(field));
            return;
        }
    }
    // Set before the window closes, because editContentResource() reads it as soon as the modal
    // run is over.
    confirmed_ = true;
    (void)KelWindowsContextualMenuWindow::close();
}

bool CssContentResourceEditor::close()
{
    if (!editors::ModalNesting::mayClose(*this))
        return false;
    return KelWindowsContextualMenuWindow::close();
}

// Escape passes on the answer of close(), so a refused close gives false; Return gives true even
// when ok() leaves the window open.
bool CssContentResourceEditor::keyDown(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape)
        return close();
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        ok();
        return true;
    }
    return KelWindowsContextualMenuWindow::keyDown(event);
}

CssAttributeEditor::CssAttributeEditor() : CssContentResourceEditor("CSS Attribute Editor") { }

void CssAttributeEditor::fillIn(std::string_view name) { findWindowItem("Attribute Name").setValue(name); }

// The editor starts from the bare name and answers the whole function: href becomes attr(href).
std::string CssAttributeEditor::result() const
{
    const std::string name = text("Attribute Name");
    return name.empty() ? std::string() : "attr(" + name + ")";
}

CssCounterEditor::CssCounterEditor() : CssContentResourceEditor("CSS Counter Editor") { }

void CssCounterEditor::fillIn(std::string_view item)
{
    // For a new item the fields keep what the window opened with.
    if (item.empty())
        return;
    // The arguments are cut at the commas outside strings, so a separator may hold a comma or a
    // bracket, and a comma needs no blank after it.
    const std::size_t open = item.find('(');
    // Without a bracket the function name stays empty, and the whole text is then read as the
    // arguments of counter().
    const std::string function = open == std::string_view::npos
                                     ? std::string()
                                     : foundation::asciiLower(syntax::trimCssWhitespace(item.substr(0, open)));
    std::string_view inside = item;
    if (open != std::string_view::npos) {
        const syntax::Extent group = syntax::groupExtent(item, open);
        // A closed group ends one past its bracket, an unclosed one at the end of the text. In
        // "counter(a)" the bracket is at 7 and the end at 10, so one character from 8 is taken;
        // "counter(a" ends at 9 and gives the same "a".
        inside = item.substr(open + 1, (group.closed ? group.end - 1 : group.end) - open - 1);
    }
    std::vector<std::string_view> parts;
    for (const std::string_view part : syntax::splitOutsideGroups(inside, ','))
        parts.push_back(syntax::trimCssWhitespace(part));
    const bool counters = function == "counters";
    // An argument that was left out reads as empty, so no index runs past the end of parts.
    const auto part = [&parts](std::size_t n) { return n < parts.size() ? parts[n] : std::string_view(); };
    findWindowItem("Identifier").setValue(part(0));
    if (counters)
        findWindowItem("String").setValue(syntax::stringInside(part(1)));
    // The separator moves the style along by one: it is argument 1 in counter(a, disc) and
    // argument 2 in counters(a, ".", disc). Without a style the field is left as it is.
    if (const std::string_view style = part(counters ? 2 : 1); !style.empty())
        findWindowItem("Style").setValue(foundation::asciiLower(style));
    findWindowItem("Counter").setValue(counters ? "counters" : "counter");
}

std::string CssCounterEditor::result() const
{
    const std::string identifier = text("Identifier");
    if (identifier.empty())
        return {};
    // The arguments are gathered in the order CSS wants them: name, separator, style. A style of
    // one blank counts as none, so the name a alone gives counter(a).
    std::vector<std::string> arguments{identifier};
    const std::string function = text("Counter");
    // counters() cannot go without its separator: an empty one is the empty string.
    if (function == "counters")
        arguments.push_back(foundation::cssStringOf(stringField(*this) ? stringField(*this)->plainText() : ""));
    if (const std::string style = text("Style"); !style.empty() && style != " ")
        arguments.push_back(style);
    return function + "(" + foundation::listToString(arguments, ", ") + ")";
}

void CssCounterEditor::setUpControls()
{
    findWindowItem("String").setActive(text("Counter") != "counter");
    findWindowItem("OK").setActive(!text("Identifier").empty());
}

CssKeywordsEditor::CssKeywordsEditor() : CssContentResourceEditor("CSS Keywords Editor") { }

void CssKeywordsEditor::fillIn(std::string_view keyword)
{
    // Lower case lets OPEN-QUOTE and open-quote show alike.
    findWindowItem("Keyword").setValue(foundation::asciiLower(keyword));
}

std::string CssKeywordsEditor::result() const { return text("Keyword"); }

CssResourceEditor::CssResourceEditor() : CssContentResourceEditor("CSS Resource Editor")
{
    addOperation("Locate File", [this](const foundation::OperationInputs&) {
        locateFile();
        return true;
    });
}

void CssResourceEditor::fillIn(std::string_view address) { findWindowItem("URL").setValue(address); }

std::string CssResourceEditor::result() const
{
    // Quoted, an address may hold blanks, brackets and quotes.
    const std::string address = text("URL");
    // The address my pic.gif becomes url("my pic.gif").
    return address.empty() ? std::string() : "url(" + foundation::cssStringOf(address) + ")";
}

void CssResourceEditor::setUpControls()
{
    findWindowItem("OK").setActive(!text("URL").empty());
    // The button is only switched off here, never on, so setStyleSheetPath() has to be called
    // before editContentResource().
    if (!getStyleSheetPath())
        findWindowItem("Choose URL").setActive(false);
}

void CssResourceEditor::locateFile()
{
    // The path is dereferenced below, so the operation checks for itself and does not rely on the
    // button's state.
    if (!getStyleSheetPath())
        return;
    const auto chosen = foundation::chooseFileBesideStyleSheet(
        getStyleSheetPath(),
        {{"GIF Files", "*.GIF"}, {"JPEG Files", "*.JPG"}, {"PNG Files", "*.PNG"}, {"All Files", "*.*"}});
    // Leaving the dialog without a choice keeps the address already typed.
    if (!chosen)
        return;
    findWindowItem("URL").setValue(addressOfFile(*getStyleSheetPath(), *chosen));
    setUpControls();
}

CssStringEditor::CssStringEditor() : CssContentResourceEditor("CSS String Editor") { }

void CssStringEditor::fillIn(std::string_view inside) { findWindowItem("String").setValue(inside); }

// An empty field answers the empty text and not a pair of quotes, so confirming it adds nothing.
std::string CssStringEditor::result() const
{
    const CssStringEditText* field = stringField(*this);
    const std::string typed = field ? field->plainText() : std::string();
    return typed.empty() ? std::string() : foundation::cssStringOf(typed);
}

} // namespace vellicor::views
