#include "ui/editors/statements/at_rule_editors.h"

#include <algorithm>

#include "foundation/alerts.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_name_routines.h"
#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_at_page_selector.h"
#include "model/statements/css_at_rule.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/vocabulary.h"
#include "ui/editors/selectors/basic_selector_editors.h"

namespace vellicor::editors {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string addressOfInstruction(std::string_view instruction)
{
    std::string_view address = trimmed(instruction);
    if (foundation::asciiLower(address.substr(0, 4)) == "url(") {
        address.remove_prefix(4);
        if (address.ends_with(')'))
            address.remove_suffix(1);
        address = trimmed(address);
    }
    return foundation::readCssString(address);
}

MediaListEditor::MediaListEditor(std::string_view className, bool allStaysWithOthers)
    : CssSelectorEditor(className), allStaysWithOthers_(allStaysWithOthers)
{
    const auto run = [this](auto action) {
        return [this, action](const foundation::OperationInputs&) {
            action();
            return true;
        };
    };
    addOperation("Add Media", run([this] { addMedia(); }));
    addOperation("Remove Media", run([this] { removeMedia(); }));
    addOperation("Click Choose Media", run([this] { refresh(); }));
    addOperation("Click Current Media", run([this] { refresh(); }));
}

void MediaListEditor::showMedia(const std::vector<std::string>& media)
{
    findWindowItem("Current Media").setItemList(media);
    findWindowItem("Media").setValue(foundation::listToString(media, ", "));
}

void MediaListEditor::updateMediaControls()
{
    const std::vector<std::string> chosen = chosenMedia();
    findWindowItem("Media").setValue(foundation::listToString(chosen, ", "));
    findWindowItem("Remove").setActive(!findWindowItem("Current Media").getSelectList().empty());
    const std::vector<std::string> selected = findWindowItem("Choose Media").getSelectedEntries();
    const bool fresh = std::none_of(selected.begin(), selected.end(), [&](const std::string& medium) {
        return std::find(chosen.begin(), chosen.end(), medium) != chosen.end();
    });
    findWindowItem("Add").setActive(!selected.empty() && fresh);
}

void MediaListEditor::addMedia()
{
    const std::vector<std::string> selected = findWindowItem("Choose Media").getSelectedEntries();
    if (selected.empty())
        return;
    std::vector<std::string> media = chosenMedia();
    if (std::find(selected.begin(), selected.end(), "all") != selected.end()) {
        media = selected;
    } else {
        for (const std::string& medium : selected)
            if (std::find(media.begin(), media.end(), medium) == media.end())
                media.push_back(medium);
        if (!allStaysWithOthers_)
            std::erase(media, "all");
    }
    showMedia(media);
    refresh();
}

void MediaListEditor::removeMedia()
{
    platform::Item current = findWindowItem("Current Media");
    std::vector<int> positions = current.getSelectList();
    std::sort(positions.rbegin(), positions.rend());
    for (const int position : positions)
        current.detachNth(position);
    refresh();
}

CssAtImportRuleEditor::CssAtImportRuleEditor() : MediaListEditor("CSS At Import Rule Editor", false)
{
    addOperation("Locate File", [this](const foundation::OperationInputs&) {
        locateFile();
        return true;
    });
}

void CssAtImportRuleEditor::fillIn(statements::EditedObject& object)
{
    const auto& rule = dynamic_cast<const statements::CssAtRule&>(*object.statement);
    showMedia(rule.getMediaList());
    findWindowItem("@rule Instruction").setValue(addressOfInstruction(rule.getInstruction()));
}

std::string CssAtImportRuleEditor::typedAddress() const { return addressOfInstruction(text("@rule Instruction")); }

void CssAtImportRuleEditor::writeBack(statements::EditedObject& object)
{
    auto& rule = dynamic_cast<statements::CssAtRule&>(*object.statement);
    rule.setInstruction(foundation::cssStringOf(typedAddress()));
    rule.setMediaList(chosenMedia());
}

void CssAtImportRuleEditor::setUpControls()
{
    updateMediaControls();
    findWindowItem("OK").setActive(!text("@rule Instruction").empty());
    if (!getContext().styleSheetPath)
        findWindowItem("Choose URL").setActive(false);
    MediaListEditor::setUpControls();
}

std::string CssAtImportRuleEditor::makeSelectorExplanation() const
{
    return foundation::getMessage("Long @rule Explanation");
}

bool CssAtImportRuleEditor::checkFields()
{
    const std::string address = typedAddress();
    if (address.empty() || address.find_first_of("\r\n") != std::string::npos) {
        reportFieldFault(findWindowItem("@rule Instruction"), "Field Not An Address");
        return false;
    }
    // An address typed as CSS, quoted or in url(), is taken as it was typed: one left open would be
    // closed where the text ends. Any other text is the address itself, quotes and all.
    const std::string instruction = text("@rule Instruction");
    const std::string_view typed = trimmed(instruction);
    const bool asCss = typed.starts_with('"') || typed.starts_with('\'') ||
                       foundation::asciiLower(typed.substr(0, 4)) == "url(";
    if (asCss && syntax::leavesOpen(typed)) {
        reportFieldFault(findWindowItem("@rule Instruction"), "Field Leaves Open");
        return false;
    }
    return MediaListEditor::checkFields();
}

void CssAtImportRuleEditor::locateFile()
{
    const auto& sheet = getContext().styleSheetPath;
    if (!sheet)
        return;
    const auto chosen = foundation::chooseFileBesideStyleSheet(
        sheet, {{"Style Sheets", "*.CSS"}, {"Text Files", "*.TXT;*.DOC;*.BAK"}, {"All Files", "*.*"}});
    if (!chosen)
        return;
    findWindowItem("@rule Instruction").setValue(foundation::getRelativePath(*sheet, *chosen));
    refresh();
}

CssAtMediaRuleEditor::CssAtMediaRuleEditor() : MediaListEditor("CSS At Media Rule Editor", true)
{
    explanation_ = text("Explanation");
    findWindowItem("Choose Media").setItemList(values::getMediaTypes());
}

void CssAtMediaRuleEditor::fillIn(statements::EditedObject& object)
{
    showMedia(dynamic_cast<const statements::CssAtMediaRule&>(*object.statement).getMediaList());
}

void CssAtMediaRuleEditor::writeBack(statements::EditedObject& object)
{
    dynamic_cast<statements::CssAtMediaRule&>(*object.statement).setMediaList(chosenMedia());
}

void CssAtMediaRuleEditor::setUpControls()
{
    updateMediaControls();
    findWindowItem("OK").setActive(!chosenMedia().empty());
    MediaListEditor::setUpControls();
}

bool CssAtMediaRuleEditor::checkFields()
{
    // An @media without media would apply to every medium.
    if (chosenMedia().empty()) {
        reportFieldFault(findWindowItem("Current Media"), "Field No Medium");
        return false;
    }
    return MediaListEditor::checkFields();
}

CssAtPageRuleEditor::CssAtPageRuleEditor() : CssSelectorEditor("CSS At Page Rule Editor") { }

void CssAtPageRuleEditor::fillIn(statements::EditedObject& object)
{
    const auto& selector = dynamic_cast<const statements::CssAtPageSelector&>(*object.selector);
    findWindowItem("Page Name").setValue(selector.getPageName());
    readSide_ = selector.getPage();
    platform::Item side = findWindowItem("Which Page?");
    if (!readSide_.empty() && readSide_ != "left" && readSide_ != "right") {
        std::vector<std::string> entries = side.getItemList();
        entries.push_back(readSide_);
        side.setItemList(entries);
    }
    side.setValue(readSide_.empty() ? "all" : readSide_);
}

void CssAtPageRuleEditor::fillInSelector(statements::CssSelector& selector) const
{
    auto& page = dynamic_cast<statements::CssAtPageSelector&>(selector);
    const std::string side = text("Which Page?");
    if (side == "all" || side == "left" || side == "right")
        page.setPage(side);
    else
        page.setValue(foundation::substitute("@page:^0", {side}));
    page.setPageName(text("Page Name"));
}

void CssAtPageRuleEditor::writeBack(statements::EditedObject& object) { fillInSelector(*object.selector); }

std::string CssAtPageRuleEditor::makeSelectorExplanation() const
{
    statements::CssAtPageSelector scratch;
    fillInSelector(scratch);
    return scratch.makeExplanation();
}

statements::EditorOpener atRuleOpener()
{
    return [](statements::EditedObject object,
              const statements::EditingContext& context) -> std::optional<statements::EditedObject> {
        const auto* rule = dynamic_cast<const statements::CssAtRule*>(object.statement.get());
        const std::string written = rule ? rule->getValue() : "";
        if (rule && rule->isValid() && syntax::findOutsideOpaque(written, 0, "{") == std::string::npos) {
            CssAtImportRuleEditor editor;
            return editor.editSelector(std::move(object), context);
        }
        // An @rule without a form of its own is edited as its whole text, read anew on OK.
        statements::EditingContext asText = context;
        asText.freeTextIsStatement = true;
        statements::EditedObject typed;
        typed.selector = std::make_unique<statements::CssGenericSelector>();
        typed.selector->setValue(written);
        typed.existing = object.existing;
        CssAnySelectorEditor editor(foundation::getMessage("Free Text @rule"));
        auto result = editor.editSelector(std::move(typed), asText);
        if (!result || !result->selector)
            return std::nullopt;
        if (object.existing && result->selector->getTextualRepresentation() == written)
            return object;
        statements::EditedObject read;
        read.statement = statements::parseOneStatementText(result->selector->getTextualRepresentation());
        if (!read.statement) {
            foundation::showError(foundation::getMessage("Not One Statement"));
            return std::nullopt;
        }
        return read;
    };
}

} // namespace vellicor::editors
