#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/statements/css_statement.h"
#include "model/syntax/style_sheet_tokenizer.h"

// An @media block: its media list and the statements nested in its braces. The nested statements
// are the same objects that the document lists under the rule.
namespace vellicor::statements {

class CssAtMediaRule final : public foundation::KelKind<CssAtMediaRule, CssStatement> {
public:
    static const foundation::ClassInfo kClassInfo;

    CssAtMediaRule() = default;
    // A deep copy: the nested statements are copied.
    CssAtMediaRule(const CssAtMediaRule& other);
    CssAtMediaRule& operator=(const CssAtMediaRule& other);

    // '@media screen, print { P {color: red} }': the media list as written, and the inside read
    // as a style sheet is read.
    void setValue(std::string_view text) override;
    // The same for a text cut from a style sheet, where cutting found whether the "}" that matches
    // the rule's "{" ends the text, so that it need not be looked for again.
    void setValue(std::string_view text, bool blockClosed);
    // The same where cutting also found the offset of the rule's "{" in the text and cut its
    // inside into `inside` (see syntax::cutStatements()), which the text being read holds.
    void setValue(std::string_view text, std::size_t open, std::span<const syntax::CutStatement> inside);
    // '@media screen, print{\r\nP\r\n{color: red}\r\n}', a blank line between nested statements.
    void appendValue(std::string& out) const override;
    // The rule's own line, "@media " and the media.
    std::string getName() const override;
    // The rule's own line, then each nested statement's line.
    std::vector<std::string> getNameLines() const override;
    // The line of a statement that the rule holds: its name after five blanks.
    static std::string getNestedLine(const CssStatement& statement);

    // The media joined with ", ".
    std::string getMedia() const;
    const std::vector<std::string>& getMediaList() const { return media_; }
    // The media of an edited text: see checkedMediaList().
    void setMedia(std::string_view text);
    // The media as the editor lists them: kept as they stand, those read from the sheet included.
    void setMediaList(std::vector<std::string> media);

    const std::vector<StatementPtr>& getStatements() const { return statements_; }
    // Puts the statements, in their order, after the first `after` nested statements (first for 0,
    // last when `after` is larger than their number).
    void addOneStatement(const std::vector<StatementPtr>& statements, std::size_t after);
    // Replaces the nested statements, as an undo restores them.
    void setStatements(std::vector<StatementPtr> statements);
    // Removes that very object; nothing happens when it is not nested here.
    void removeOneStatement(const CssStatement* statement);
    bool isStatementInRule(const CssStatement* statement) const;

private:
    // The media of the rule's text, whose "{" stands at `open` (npos: it has none).
    void readMedia(std::string_view rule, std::size_t open);

    std::vector<std::string> media_{"all"};
    std::vector<StatementPtr> statements_;
};

} // namespace vellicor::statements
