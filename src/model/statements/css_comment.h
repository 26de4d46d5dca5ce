#pragma once

#include <string>
#include <string_view>

#include "model/statements/css_statement.h"

// The two statements that hold no CSS: a comment, and the "<!--" or "-->" that hides a style
// element's content from old browsers.
namespace vellicor::statements {

class CssComment final : public foundation::KelKind<CssComment, CssStatement> {
public:
    static const foundation::ClassInfo kClassInfo;

    // Keeps the text and takes its body: the text without "/*" and "*/" and one blank inside each.
    void setValue(std::string_view text) override;
    // The comment as it was written ('/*! keep */' stays so); a text that was no whole comment
    // prints as one: "/* " + the body + " */".
    void appendValue(std::string& out) const override;
    std::string getName() const override { return "/*Comment*/"; }
    std::string getExplanation() const override;
    // The edited text is read as the comment's new text.
    void changeProperties(std::string_view text) override { setValue(text); }

    const std::string& getComment() const { return comment_; }

private:
    std::string comment_;
};

class CssHtmlCommentToken final : public foundation::KelKind<CssHtmlCommentToken, CssStatement> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::string getName() const override { return token_; }
    std::string getExplanation() const override;

    const std::string& getToken() const { return token_; }

private:
    std::string token_;
};

} // namespace vellicor::statements
