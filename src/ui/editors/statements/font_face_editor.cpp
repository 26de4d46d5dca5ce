#include "ui/editors/statements/font_face_editor.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <algorithm>
#include <array>
#include <map>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/statements/selector_editor_table.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/vocabulary.h"
#include "platform/dispatch.h"
#include "ui/views/base/css_url_editing_view.h"
#include "ui/views/base/css_value_editing_view.h"
#include "ui/views/base/property_page_reports.h"

namespace vellicor::editors {

namespace {

// The descriptors with an editor of their own, in the order their lines are written.
constexpr std::array<std::string_view, 7> kDescriptors{"font-variant", "font-weight", "font-size", "font-style",
                                                       "font-stretch", "font-family", "other"};

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The pieces of a text cut at a separator that is outside strings, comments and brackets, each
// trimmed; empty pieces are left out.
std::vector<std::string> cutOutside(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = syntax::findOutsideOpaque(text, start, separator);
        const std::string piece = trimmed(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        if (!piece.empty())
            pieces.push_back(piece);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

// White space of any kind made one blank.
std::string collapsed(std::string_view text)
{
    std::string result;
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
        if (c != ' ' || result.empty() || result.back() != ' ')
            result.push_back(c);
    }
    return result;
}

// The inside of a function text ("local(Arial)" gives "Arial"); nothing when the text is no call
// of that function (compared in any letter case).
std::optional<std::string> argumentOf(std::string_view text, std::string_view function)
{
    if (text.size() < function.size() + 2 || foundation::asciiLower(text.substr(0, function.size())) != function ||
        text[function.size()] != '(' || !text.ends_with(')'))
        return std::nullopt;
    return trimmed(text.substr(function.size() + 1, text.size() - function.size() - 2));
}

// The position of the ")" that ends the call a text begins with, outside quotes; npos without one.
std::size_t endOfCall(std::string_view text)
{
    char quote = 0;
    for (std::size_t i = text.find('('); i < text.size(); ++i) {
        if (quote) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == quote)
                quote = 0;
        } else if (text[i] == '"' || text[i] == '\'') {
            quote = text[i];
        } else if (text[i] == ')') {
            return i;
        }
    }
    return std::string_view::npos;
}

// A quoted name without its quotes; any other name as it is.
std::string dequoted(std::string_view name)
{
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
        return foundation::readCssString(name);
    return std::string(name);
}

// A font name as the font-family line writes it: a run of identifiers stays bare, anything else
// (a name with blanks included) becomes a CSS string; a name already quoted stays as it is.
std::string fontNameForCss(const std::string& name)
{
    if (name.starts_with('"') || name.starts_with('\''))
        return name;
    return statements::isCssIdentifier(name) ? name : foundation::cssStringOf(name);
}

// Why a line typed as a descriptor is none: "name: value" needs a name and a value, and no ";", "{"
// or "}" outside strings and brackets; taken as it was typed, it closes every string, comment
// and bracket it opens. Null for a descriptor.
const char* descriptorFault(std::string_view text)
{
    const std::size_t colon = syntax::findOutsideOpaque(text, 0, ":");
    if (colon == std::string_view::npos || syntax::findOutsideOpaque(text, 0, ";{}") != std::string_view::npos ||
        !statements::isCssIdentifier(trimmed(text.substr(0, colon))) || trimmed(text.substr(colon + 1)).empty())
        return "Field Not One Descriptor";
    return syntax::leavesOpen(text) ? "Field Leaves Open" : nullptr;
}

bool isOneDescriptor(std::string_view text) { return descriptorFault(text) == nullptr; }

const std::map<std::string, std::string, std::less<>>& fontViews()
{
    static const std::map<std::string, std::string, std::less<>> views{
        {"Macintosh Fonts", "Mac Fonts View"},   {"Windows Fonts", "Windows Fonts View"},
        {"Current Fonts", "Current Fonts View"}, {"Other Font", "Other Font View"},
        {"Font Families", "Font Family View"},   {"Web Fonts", "Web Fonts View"}};
    return views;
}

const std::map<std::string, std::string, std::less<>>& fontViewItems()
{
    static const std::map<std::string, std::string, std::less<>> items{
        {"Mac Fonts View", "Mac Fonts List"},         {"Windows Fonts View", "Windows Fonts List"},
        {"Current Fonts View", "Current Fonts List"}, {"Other Font View", "New Font Name"},
        {"Font Family View", "Font Families List"},   {"Web Fonts View", "Web Fonts List"}};
    return items;
}

} // namespace

CssAtFontFaceRuleEditor::CssAtFontFaceRuleEditor() : CssSelectorEditor("CSS At Font Face Rule Editor")
{
    const auto run = [this](auto action) {
        return [this, action](const foundation::OperationInputs&) {
            action();
            return true;
        };
    };
    const auto onDoubleClick = [this](auto action) {
        return [this, action](const foundation::OperationInputs& inputs) {
            const platform::Sender* sender = platform::senderOf(inputs);
            if (sender && sender->event && sender->event->doubleClick)
                action();
            return true;
        };
    };
    addOperation("Add Descriptor", run([this] { addDescriptor(); }));
    addOperation("Remove Descriptor", run([this] { removeDescriptor(); }));
    addOperation("Add Font", run([this] { addFont(); }));
    addOperation("Remove Font", run([this] { removeFont(); }));
    addOperation("Remove Selected Descriptor", run([this] { removeSelectedDescriptor(); }));
    addOperation("Click in Font List", onDoubleClick([this] { addFont(); }));
    addOperation("Click in Current Font List", onDoubleClick([this] { removeFont(); }));
    addOperation("Change Font Chooser", run([this] { changeFontChooser(text("Font Choice Chooser")); }));
    addOperation("Change Descriptor Chooser",
                 run([this] { findWindowItem("Multiple View").setCurrentView(text("Descriptor Chooser")); }));
    // A font dragged to another place in the list changes the order of preference.
    if (auto* family = qobject_cast<QAbstractItemView*>(findWindowItem("font-family Descriptor List").widget()))
        QObject::connect(family->model(), &QAbstractItemModel::layoutChanged, family, [this] {
            if (!loading_)
                updateDescriptors();
        });
}

CssAtFontFaceRuleEditor::Line CssAtFontFaceRuleEditor::readLine(std::string_view text)
{
    Line line;
    line.text = trimmed(text);
    const std::size_t colon = syntax::findOutsideOpaque(line.text, 0, ":");
    if (colon == std::string::npos)
        return line;
    line.name = foundation::asciiLower(trimmed(std::string_view(line.text).substr(0, colon)));
    line.values = cutOutside(std::string_view(line.text).substr(colon + 1), ",");
    return line;
}

void CssAtFontFaceRuleEditor::fillIn(statements::EditedObject& object)
{
    const std::string text = object.statement->getValue();
    std::string_view inside;
    if (const auto open = syntax::findOutsideOpaque(text, 0, "{"); open != std::string::npos) {
        inside = std::string_view(text).substr(open + 1);
        while (!inside.empty() && std::string_view(" \t\r\n").find(inside.back()) != std::string_view::npos)
            inside.remove_suffix(1);
        if (inside.ends_with('}'))
            inside.remove_suffix(1);
    }
    std::vector<std::string> lines;
    for (const std::string& piece : cutOutside(inside, ";"))
        if (const std::string line = trimmed(collapsed(piece)); !line.empty())
            lines.push_back(line);
    if (auto* source = dynamic_cast<views::CssUrlEditingView*>(findWindowItem("Source URL View").widget()))
        source->setStyleSheetPath(getContext().styleSheetPath);
    findWindowItem("Source URL View").setValue(" ");
    // The source row shows the first src; every other line, a later src included (a rule may give
    // one for old browsers and then one for the others), is a line of the list, kept in its order.
    std::vector<std::string> shown;
    bool sourceSeen = false;
    for (const std::string& line : lines) {
        if (!sourceSeen && readLine(line).name == "src") {
            setUpSource(readLine(line));
            sourceSeen = true;
        } else {
            shown.push_back(line);
        }
    }
    setUpDescriptorEditors(shown);
    findWindowItem("Descriptor List").setItemList(shown);
    updateFontList();
}

void CssAtFontFaceRuleEditor::setUpDescriptorEditors(const std::vector<std::string>& lines)
{
    loading_ = true;
    keptLines_.clear();
    for (const std::string& text : lines) {
        const Line line = readLine(text);
        platform::Item list = findWindowItem(line.name + " Descriptor List");
        if (!list) {
            keptLines_.push_back(line.text);
            continue;
        }
        for (const std::string& value : line.values)
            list.attachR(value);
    }
    loading_ = false;
}

void CssAtFontFaceRuleEditor::setUpSource(const Line& src)
{
    // The row shows a local name, then an address with its format, each at most once; anything
    // else is kept as written.
    std::string local;
    std::string url;
    std::string format;
    bool exact = !src.values.empty() && src.values.size() <= 2;
    for (std::size_t i = 0; exact && i < src.values.size(); ++i) {
        const std::string& value = src.values[i];
        if (const auto name = argumentOf(value, "local"); name && i == 0 && src.values.size() <= 2) {
            local = dequoted(*name);
            continue;
        }
        const std::size_t close = endOfCall(value);
        const auto address = close == std::string::npos ? std::nullopt : argumentOf(value.substr(0, close + 1), "url");
        if (!address || !url.empty()) {
            exact = false;
            break;
        }
        url = "url(" + *address + ")";
        const std::string rest = trimmed(std::string_view(value).substr(close + 1));
        if (!rest.empty()) {
            const auto named = argumentOf(rest, "format");
            const std::vector<std::string> formats = findWindowItem("Format").getItemList();
            format = named ? dequoted(*named) : "";
            exact = named && std::find(formats.begin(), formats.end(), format) != formats.end();
        }
    }
    keptSource_ = exact ? "" : src.text;
    if (!exact)
        local = url = format = "";
    findWindowItem("Local Source").setValue(local);
    findWindowItem("Source URL View").setValue(url.empty() ? " " : url);
    findWindowItem("Format").setValue(format.empty() ? " " : format);
}

void CssAtFontFaceRuleEditor::clearDescriptorEditors()
{
    loading_ = true;
    for (const std::string_view name : kDescriptors)
        findWindowItem(std::string(name) + " Descriptor List").setItemList({});
    findWindowItem("other Descriptor Chooser").setValue("");
    loading_ = false;
}

std::optional<std::string> CssAtFontFaceRuleEditor::getDescriptor(const std::string& name) const
{
    if (name == "other") {
        const std::string line = trimmed(text("other Descriptor Chooser"));
        return isOneDescriptor(line) ? std::optional<std::string>(line) : std::nullopt;
    }
    const std::vector<std::string> values = findWindowItem(name + " Descriptor List").getItemList();
    if (values.empty())
        return std::nullopt;
    return name + ": " + foundation::listToString(values, ", ");
}

void CssAtFontFaceRuleEditor::updateDescriptors()
{
    std::vector<std::string> lines;
    for (const std::string_view name : kDescriptors)
        if (auto line = getDescriptor(std::string(name)))
            lines.push_back(*line);
    lines.insert(lines.end(), keptLines_.begin(), keptLines_.end());
    findWindowItem("Descriptor List").setItemList(lines);
}

void CssAtFontFaceRuleEditor::updateFontList()
{
    std::vector<std::string> chosen;
    for (const std::string& name : findWindowItem("font-family Descriptor List").getItemList())
        chosen.push_back(dequoted(name));
    const auto offer = [&](std::string_view list, const values::KeywordList& fonts) {
        std::vector<std::string> offered;
        for (const std::string& font : fonts)
            if (std::find(chosen.begin(), chosen.end(), font) == chosen.end())
                offered.push_back(font);
        findWindowItem(list).setItemList(offered);
    };
    offer("Web Fonts List", values::getWebFonts());
    offer("Windows Fonts List", values::getWindowsFonts());
    offer("Mac Fonts List", values::getMacFonts());
    offer("Font Families List", values::getGenericFontFamilies());
    offer("Current Fonts List", values::getAllCurrentFonts());
}

void CssAtFontFaceRuleEditor::addDescriptor()
{
    const std::string name = text("Descriptor Chooser");
    if (name == "other") {
        const std::string line = trimmed(text("other Descriptor Chooser"));
        if (const char* fault = line.empty() ? nullptr : descriptorFault(line)) {
            reportFieldFault(findWindowItem("other Descriptor Chooser"), fault);
            return;
        }
    } else if (platform::Item list = findWindowItem(name + " Descriptor List")) {
        platform::Item chooser = findWindowItem(name + " Descriptor Chooser");
        // A size typed half way ("1.", "2p") is none a browser reads: it is refused, not added.
        if (const auto* size = dynamic_cast<const views::CssValueEditingView*>(chooser.widget()))
            if (const std::optional<std::string> half = size->typedHalfWay()) {
                views::showRefusal(size->refusalOf(*half), {*half});
                return;
            }
        const std::string value = chooser.getValue();
        if (!trimmed(value).empty())
            list.attachR(value);
    }
    updateDescriptors();
}

void CssAtFontFaceRuleEditor::removeDescriptor()
{
    findWindowItem(text("Descriptor Chooser") + " Descriptor List").detachSelection();
    updateDescriptors();
}

void CssAtFontFaceRuleEditor::addFont()
{
    std::vector<std::string> names;
    const platform::Item typed = findWindowItem("New Font Name");
    const std::string shown = findWindowItem("Selected Font").getCurrentView();
    const auto item = fontViewItems().find(shown);
    if (getTarget() == typed || (item != fontViewItems().end() && item->second == "New Font Name")) {
        names.push_back(trimmed(typed.getValue()));
        // A name typed with its quote is written as it was typed.
        if (syntax::leavesOpen(fontNameForCss(names.back()))) {
            reportFieldFault(typed, "Field Leaves Open");
            return;
        }
    } else if (item != fontViewItems().end())
        names = findWindowItem(item->second).getSelectedEntries();
    std::erase(names, "");
    if (names.empty())
        return;
    loading_ = true;
    platform::Item family = findWindowItem("font-family Descriptor List");
    for (const std::string& name : names)
        family.attachR(fontNameForCss(name));
    loading_ = false;
    updateFontList();
    updateDescriptors();
}

void CssAtFontFaceRuleEditor::removeFont()
{
    loading_ = true;
    findWindowItem("font-family Descriptor List").detachSelection();
    loading_ = false;
    updateFontList();
    updateDescriptors();
}

void CssAtFontFaceRuleEditor::removeSelectedDescriptor()
{
    platform::Item list = findWindowItem("Descriptor List");
    list.detachSelection();
    const std::vector<std::string> remaining = list.getItemList();
    clearDescriptorEditors();
    setUpDescriptorEditors(remaining);
    updateDescriptors();
}

void CssAtFontFaceRuleEditor::changeFontChooser(const std::string& chooser)
{
    if (const auto view = fontViews().find(chooser); view != fontViews().end())
        findWindowItem("Selected Font").setCurrentView(view->second);
}

std::string CssAtFontFaceRuleEditor::sourceLine() const
{
    std::vector<std::string> parts;
    if (const std::string local = trimmed(text("Local Source")); !local.empty())
        parts.push_back("local(" + foundation::cssStringOf(local) + ")");
    const std::string url = trimmed(text("Source URL View"));
    const std::string format = trimmed(text("Format"));
    if (!url.empty())
        parts.push_back(format.empty() ? url : url + " format(" + foundation::cssStringOf(format) + ")");
    if (parts.empty())
        return keptSource_;
    return "src: " + foundation::listToString(parts, ", ");
}

bool CssAtFontFaceRuleEditor::checkFields()
{
    const std::string other = trimmed(text("other Descriptor Chooser"));
    if (const char* fault = other.empty() ? nullptr : descriptorFault(other)) {
        reportFieldFault(findWindowItem("other Descriptor Chooser"), fault);
        return false;
    }
    // Each line is written as it was typed or chosen (a quoted font name, a value, the source): one
    // that leaves a string or bracket open would take in the rule's closing brace.
    std::vector<std::string> lines = findWindowItem("Descriptor List").getItemList();
    lines.push_back(sourceLine());
    if (std::ranges::any_of(lines, [](const std::string& line) { return syntax::leavesOpen(line); })) {
        reportFieldFault(findWindowItem("Descriptor List"), "Field Leaves Open");
        return false;
    }
    return CssSelectorEditor::checkFields();
}

void CssAtFontFaceRuleEditor::writeBack(statements::EditedObject& object)
{
    std::vector<std::string> lines = findWindowItem("Descriptor List").getItemList();
    if (const std::string src = sourceLine(); !src.empty())
        lines.insert(lines.begin(), src);
    object.statement->setValue("@font-face {" + foundation::listToString(lines, ";\r\n") + "}");
}

} // namespace vellicor::editors
