#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/statements/css_statement.h"

// An @rule that is not @media, @page or @font-face: an @import, and every @rule the program does
// not edit (@charset, @namespace, @keyframes, @supports, vendor @rules, and an '@media print;'
// that a ";" ends before its block), which it carries through exactly as read, block and all.
namespace vellicor::statements {

class CssAtRule final : public foundation::KelKind<CssAtRule, CssStatement> {
public:
    static const foundation::ClassInfo kClassInfo;

    // '@import url(extra.css) screen, print;' gives the keyword "import", the instruction
    // 'url(extra.css)' and the media "screen" and "print".
    void setValue(std::string_view text) override;
    // An @import prints from its parts; any other @rule read from a text (and an @import with a
    // block) prints that text until its parts are set.
    void appendValue(std::string& out) const override;
    std::string getName() const override { return "@" + keyword_; }
    std::string getExplanation() const override;
    // Only an @import (in any letter case) is an @rule of CSS1.
    bool isValid() const override;
    // The edited text is read as the rule's new text.
    void changeProperties(std::string_view text) override { setValue(text); }

    const std::string& getKeyword() const { return keyword_; }
    // The keyword, without a leading "@".
    void setName(std::string_view name);
    const std::string& getInstruction() const { return instruction_; }
    // The instruction, without a final ";".
    void setInstruction(std::string_view instruction);
    // The media joined with ", ".
    std::string getMedia() const;
    const std::vector<std::string>& getMediaList() const { return media_; }
    // The media of an edited text: see checkedMediaList().
    void setMedia(std::string_view text);
    // The media as the editor lists them: kept as they stand, those read from the sheet included.
    void setMediaList(std::vector<std::string> media);

private:
    void appendText(std::string& out) const;

    std::string keyword_ = "import";
    std::string instruction_;
    std::vector<std::string> media_;
    // Whether the rule prints the text it was read from.
    bool verbatim_ = false;
};

} // namespace vellicor::statements
