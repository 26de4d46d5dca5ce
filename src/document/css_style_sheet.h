#pragma once

#include "document/css_style_sheet_1_2.h"

// The class of every style-sheet document.
namespace vellicor::document {

class CssStyleSheet final : public foundation::KelKind<CssStyleSheet, CssStyleSheet12> {
public:
    static const foundation::ClassInfo kClassInfo;

    std::string convertToText() const override;
    void appendConvertedText(std::string& out) const override;
    bool parse() override;
    const std::vector<statements::StatementPtr>& getMainStatements() const override { return statements_; }
    void setMainStatements(std::vector<statements::StatementPtr> statements) override;
    // Ties the window to the document and gives its statement list one line per listed
    // statement: each main statement's, and after an @media rule one indented line per statement
    // it holds.
    void initialiseWindow() override;
};

} // namespace vellicor::document
