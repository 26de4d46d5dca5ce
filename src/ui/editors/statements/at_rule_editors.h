#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/editors/selectors/css_selector_editor.h"

// The editors of the @rules that have a form: @import (its address and media), @media (its media)
// and @page (its side and name).
namespace vellicor::editors {

// The address an @import instruction names, as the user reads it: without url() and quotes.
std::string addressOfInstruction(std::string_view instruction);

// The two lists of an editor that chooses media: those offered ("Choose Media") and those chosen
// ("Current Media", echoed by "Media"). Rows read from the statement stay as read; added rows come
// from the offered list.
class MediaListEditor : public CssSelectorEditor {
protected:
    // `allStaysWithOthers`: whether "all" may stay in the list beside specific media.
    MediaListEditor(std::string_view className, bool allStaysWithOthers);

    void showMedia(const std::vector<std::string>& media);
    std::vector<std::string> chosenMedia() const { return findWindowItem("Current Media").getItemList(); }
    // "Media", "Add" and "Remove" after a change of either list.
    void updateMediaControls();

private:
    void addMedia();
    void removeMedia();

    bool allStaysWithOthers_;
};

// The @import editor. Creating the "CSS @rule Editor" gives this one: the @rule editor's own
// window is never shown.
class CssAtImportRuleEditor : public MediaListEditor {
public:
    CssAtImportRuleEditor();

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    void setUpControls() override;
    std::string getSelectorType() const override { return "@import Rule CSS2"; }
    std::string makeSelectorExplanation() const override;
    bool checkFields() override;

private:
    void locateFile();
    // The address typed, without quotes the user put around it.
    std::string typedAddress() const;
};

class CssAtMediaRuleEditor : public MediaListEditor {
public:
    CssAtMediaRuleEditor();

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    void setUpControls() override;
    std::string getSelectorType() const override { return "@media Rule"; }
    std::string makeSelectorExplanation() const override { return explanation_; }
    bool checkFields() override;

private:
    std::string explanation_;
};

class CssAtPageRuleEditor : public CssSelectorEditor {
public:
    CssAtPageRuleEditor();

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    std::string getSelectorType() const override { return "@page Rule"; }
    std::string makeSelectorExplanation() const override;
    // Any side and name make an @page rule: OK is off only while the name is no name.
    void enableOk() override { findWindowItem("OK").setActive(true); }

private:
    // The side and name of the controls written into the selector; a side read from the sheet
    // that the pop-up does not offer ('first') stays unless the user chose another.
    void fillInSelector(statements::CssSelector& selector) const;

    std::string readSide_;
};

// Opens the @import editor on an @import it can show whole, and any other @rule (@charset,
// @keyframes, an @import with a block) as free text whose confirmed text replaces it.
statements::EditorOpener atRuleOpener();

} // namespace vellicor::editors
