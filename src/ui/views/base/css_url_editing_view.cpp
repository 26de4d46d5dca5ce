/*
 * Edits a CSS value that is either one url() or a word from a chooser, and converts between the
 * text in the rule and the address in the field. setItemValue() sorts an incoming text into empty,
 * url, chooser word or kept as written, and getItemValue() builds the text back from the same
 * items. A user's choice goes through changeUrlValue(), which may ask locate() for a file and then
 * reports through updateOwner(). The paths share chosen_, which mirrors the chooser's entry, and
 * asWritten_, which makes the field's raw text the value.
 */
#include "ui/views/base/css_url_editing_view.h"

#include <QComboBox>
#include <QJsonArray>
#include <QUrl>

#include "document/css_file.h"
#include "document/css_style_sheet_1_2.h"
#include "foundation/alerts.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_name_routines.h"
#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "ui/views/base/nested_editors.h"

namespace vellicor::views {

namespace {

// Both entries lead to the url form, and neither is a value by itself.
bool isUrlWord(std::string_view entry) { return entry == "url" || entry == "locate"; }

// Characters of a file's name that would end or change its path inside a URL, escaped.
std::string escapedForUrl(std::string_view path)
{
    // The percent sign is escaped too, or a file really named "a%20b.gif" would be read as "a
    // b.gif". "a#b.gif" becomes "a%23b.gif".
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '#' || c == '?') {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[static_cast<unsigned char>(c) >> 4];
            out += hex[static_cast<unsigned char>(c) & 15];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::optional<std::string> addressOfUrl(std::string_view text)
{
    // Five characters is the shortest form, "url()". The check also keeps the size() - 5 below
    // from wrapping round: "url(a.gif)" has 10 characters, so 5 are taken from index 4.
    if (text.size() < 5 || !foundation::equalsIgnoringAsciiCase(text.substr(0, 4), "url(") || text.back() != ')')
        return std::nullopt;
    const std::string_view inner = syntax::trimCssWhitespace(text.substr(4, text.size() - 5));
    if (const syntax::Extent url = syntax::unquotedUrlExtent(text, 0); url.closed) {
        if (url.end != text.size())
            return std::nullopt; // more follows the first url
        if (inner.find('\\') == std::string_view::npos)
            return std::string(inner);
        // Escapes are read by putting the address in double quotes and reading it as a string. A
        // double quote of its own would end that string early, so such a text is given up.
        if (inner.find('"') != std::string_view::npos)
            return std::nullopt;
        return foundation::readCssString("\"" + std::string(inner) + "\"");
    }
    // A quoted address: one string between the brackets, and nothing else.
    if (inner.empty() || (inner.front() != '"' && inner.front() != '\''))
        return std::nullopt;
    // The string must fill the brackets: in url("a") url("b") the first string closes long before
    // the last bracket, so the text is no single url.
    const syntax::Extent string = syntax::stringExtent(inner, 0);
    if (!string.closed || string.end != inner.size())
        return std::nullopt;
    return foundation::readCssString(inner);
}

std::string urlOfAddress(std::string_view address)
{
    // An empty address would give "url()"; getItemValue() answers " " before it comes to that.
    if (address.find_first_of(" \t\"'()\\") == std::string_view::npos)
        return "url(" + std::string(address) + ")";
    return "url(" + foundation::cssStringOf(address) + ")";
}

std::string addressOfFile(std::string_view sheet, std::string_view file)
{
    const std::vector<std::string> from = foundation::stringToList(sheet, "/");
    const std::vector<std::string> to = foundation::stringToList(file, "/");
    // Both begin with the root's empty part; a shared folder below it keeps the path relative.
    const bool sheetAtRoot = from.size() <= 2;
    // Part 1 is the first folder only when a file name follows it, hence more than two parts.
    // "/home/site/a.css" and "/home/img/b.gif" share "home" and get a relative path; "/mnt/b.gif"
    // does not.
    const bool shareFolder = from.size() > 2 && to.size() > 2 && from[1] == to[1];
    if (sheetAtRoot || shareFolder)
        return escapedForUrl(foundation::getRelativePath(sheet, file));
    // QUrl does the escaping here. Passing the path through escapedForUrl() first would escape its
    // percent signs twice.
    return platform::fromQString(QUrl::fromLocalFile(platform::pathToQString(file)).toString(QUrl::FullyEncoded));
}

CssUrlEditingView::CssUrlEditingView(const QJsonObject& data, QWidget* parent)
    : CssEditingView(data, parent), locateFilters_{{"GIF Files", "*.GIF"},
                                                   {"JPEG Files", "*.JPG"},
                                                   {"PNG Files", "*.PNG"},
                                                   {"All Files", "*.*"}}
{
    // Kinds named in the data replace the image filters altogether; a missing or empty list leaves
    // them as they are.
    if (const QJsonArray kinds = data.value("locate").toArray(); !kinds.isEmpty()) {
        locateFilters_.clear();
        for (const QJsonValue& kind : kinds)
            locateFilters_.emplace_back(platform::fromQString(kind.toArray().at(0).toString()),
                                        platform::fromQString(kind.toArray().at(1).toString()));
    }
    addOperation("Change URL Value", [this](const foundation::OperationInputs& inputs) {
        const platform::Sender* sender = platform::senderOf(inputs);
        changeUrlValue(sender ? sender->item.getValue() : item("URL Value Chooser").getValue());
        return true;
    });
}

void CssUrlEditingView::finishItem(const QJsonObject&)
{
    auto* chooser = qobject_cast<QComboBox*>(item("URL Value Chooser").widget());
    const auto behaviours = chooser ? platform::itemBehaviours(chooser) : nullptr;
    // A chooser whose click already names an operation is left alone, or one choice could be
    // handled twice. The activated signal comes only from the user, so setting the entry from code
    // does not come back here.
    if (chooser && (!behaviours || behaviours->click.isEmpty()))
        connect(chooser, &QComboBox::activated, this,
                [this, chooser] { changeUrlValue(platform::fromQString(chooser->currentText())); });
    // Taken from the chooser as built, so that the first choice has an entry to be compared with
    // and a cancelled dialog one to return to.
    chosen_ = item("URL Value Chooser").getValue();
    fitNestedEditor(*this);
}

platform::Item CssUrlEditingView::item(std::string_view name) const { return itemWithin(this, name); }

void CssUrlEditingView::showUrl(bool shown)
{
    for (const char* name : {"url label", "URL Value"}) {
        item(name).setVisible(shown);
        item(name).setActive(shown);
    }
    // This also turns a chosen "locate" into "url", the entry getItemValue() looks for. When
    // hiding, the caller sets the entry.
    if (shown)
        choose("url");
}

void CssUrlEditingView::choose(const std::string& entry)
{
    item("URL Value Chooser").setValue(entry);
    chosen_ = entry;
}

void CssUrlEditingView::setItemValue(std::string_view text)
{
    asWritten_ = false;
    setText_.clear();
    setAddress_.clear();
    const std::vector<std::string> words = item("URL Value Chooser").getItemList();
    const auto offered = [&words](std::string_view word) {
        // The bare words "url" and "locate" are commands of the chooser, so a rule that says just
        // "url" is kept as written instead.
        return !isUrlWord(word) && std::find(words.begin(), words.end(), word) != words.end();
    };
    if (text.empty() || text == " ") {
        showUrl(true);
        item("URL Value").setValue("");
    } else if (const auto address = addressOfUrl(text)) {
        item("URL Value").setValue(*address);
        showUrl(true);
        setText_ = text;
        setAddress_ = *address;
    } else if (offered(text) || offered(foundation::asciiLower(text))) {
        // The exact spelling wins; otherwise "NONE" selects an entry "none", and the editor then
        // answers "none".
        showUrl(false);
        choose(offered(text) ? std::string(text) : foundation::asciiLower(text));
    } else {
        // No item shows it: the field holds it as written, without the "url:" that would misname it.
        asWritten_ = true;
        // Hides label and field together, after which the field alone is shown again; the other
        // order would leave the value invisible.
        showUrl(false);
        item("URL Value").setValue(text);
        item("URL Value").setVisible(true);
        item("URL Value").setActive(true);
        choose(" ");
    }
}

std::string CssUrlEditingView::getItemValue() const
{
    const std::string address = item("URL Value").getValue();
    if (asWritten_)
        return address.empty() ? " " : address;
    const std::string chosen = item("URL Value Chooser").getValue();
    if (chosen == "url") {
        if (address.empty())
            return " ";
        // With url('a.gif') set and the field still at a.gif, the single quotes are kept; building
        // the text anew would give url(a.gif).
        return !setText_.empty() && address == setAddress_ ? setText_ : urlOfAddress(address);
    }
    return chosen == " " ? "" : chosen;
}

void CssUrlEditingView::changeUrlValue(const std::string& entry)
{
    // What the chooser showed already, a value kept as written among them, stays.
    if (entry == chosen_) {
        if (QWidget* field = item("URL Value").widget(); field && field->isVisible())
            field->setFocus();
        return;
    }
    std::optional<std::string> located;
    if (entry == "locate" && !(located = locate())) {
        // No file chosen: the editor shows what it showed, and the page keeps its value.
        item("URL Value Chooser").setValue(chosen_);
        return;
    }
    chosen_ = entry;
    // Must come before the located address is written, which clearing the field would otherwise
    // wipe out.
    if (asWritten_) {
        // A choice replaces the value shown as written.
        asWritten_ = false;
        item("URL Value").setValue("");
    }
    if (located)
        item("URL Value").setValue(*located);
    const bool wanted = isUrlWord(entry);
    showUrl(wanted);
    if (QWidget* field = item("URL Value").widget(); wanted && field)
        field->setFocus();
    // The url form without an address is no value yet: the rule keeps its value until one is
    // typed or located.
    if (wanted && item("URL Value").getValue().empty())
        return;
    updateOwner();
}

std::optional<std::string> CssUrlEditingView::styleSheetPath() const
{
    // A style sheet in the editor's own window decides the answer, even when styleSheetPath_ is
    // set.
    if (platform::Window* window = platform::windowOf(this))
        if (auto* sheet = dynamic_cast<document::CssStyleSheet12*>(window->getDocument()))
            return document::getFullName(sheet->getFile());
    return styleSheetPath_;
}

// Changes nothing in the editor: changeUrlValue() writes the address, or on no answer puts the
// chooser back.
std::optional<std::string> CssUrlEditingView::locate() const
{
    const std::optional<std::string> sheet = styleSheetPath();
    if (!sheet) {
        // The file's own address would hold only on this machine, and stay so after the sheet is
        // saved anywhere.
        foundation::showAnAlert(foundation::getMessage("Cant Locate Image File"),
                                foundation::getMessage("Cant Locate Image File Title"), 1);
        return std::nullopt;
    }
    const std::optional<std::string> chosen = foundation::chooseFileBesideStyleSheet(sheet, locateFilters_);
    if (!chosen)
        return std::nullopt;
    return addressOfFile(*sheet, *chosen);
}

} // namespace vellicor::views
