#pragma once

#include <optional>
#include <string>

#include "model/statements/css1_selectors.h"

// The selector kinds beyond CSS1: attribute, child, adjacent, first-child and language selectors,
// and the program's own table row and column notation ('TD:row[2%+1]', 'TR:row-even').
namespace vellicor::statements {

// 'A[href]', 'A[title="x"]', 'A[rel~="x"]'.
class CssAttributeSelector final : public foundation::KelKind<CssAttributeSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::optional<std::string> getBasicSelector() const override { return element_; }

    const std::string& getElement() const { return element_; }
    void setElement(std::string element) { element_ = std::move(element); }
    const std::string& getAttribute() const { return attribute_; }
    void setAttribute(std::string attribute) { attribute_ = std::move(attribute); }
    // No value when the selector only asks for the attribute to be present.
    const std::optional<std::string>& getAttributeValue() const { return attributeValue_; }
    // Removes one leading and one trailing double quote; an empty text means no value.
    void setAttributeValue(std::optional<std::string> value);
    // True for "=" (the value must equal), false for "~=" (one of its blank-separated words must).
    bool getExactMatch() const { return exactMatch_; }
    void setExactMatch(bool exact) { exactMatch_ = exact; }

    // Whether `text` is this selector as written with its value unquoted ('A[title=x]' for
    // 'A[title="x"]'): the same selector when the value is a CSS identifier.
    bool isUnquotedFormOf(std::string_view text) const;

protected:
    std::string convertToText() const override;
    std::string explain() const override;

private:
    std::string element_;
    std::string attribute_;
    std::optional<std::string> attributeValue_;
    bool exactMatch_ = true;
};

// 'UL>LI'.
class CssChildSelector final : public foundation::KelKind<CssChildSelector, CssContextualSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    std::optional<std::string> getBasicSelector() const override;

protected:
    std::string explain() const override;
};

// 'H1+P'.
class CssAdjacentSelector final : public foundation::KelKind<CssAdjacentSelector, CssContextualSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    std::optional<std::string> getBasicSelector() const override;

protected:
    std::string explain() const override;
};

// 'P:first-child'; whatever followed the ":" is kept as the pseudo-element but never printed.
class CssFirstChildSelector final : public foundation::KelKind<CssFirstChildSelector, CssPseudoElementSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

protected:
    std::string convertToText() const override;
    std::string explain() const override;
};

// 'P:lang(fr)'.
class CssLanguagePseudoClassSelector final
    : public foundation::KelKind<CssLanguagePseudoClassSelector, CssPseudoElementSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    const std::string& getLanguageCode() const { return language_; }
    void setLanguageCode(std::string code) { language_ = std::move(code); }

protected:
    std::string convertToText() const override;
    std::string explain() const override;

private:
    std::string language_;
};

// The program's own notation for table rows and columns: every Every-nth-th row (or column)
// starting at number Starting At ('TD:row[2%+1]'), one row ('TD:row[3]'), or the even or odd ones
// ('TR:row-even'). The counts are texts as read; a default count is the number 0.
class CssRowAndColumnSelector final : public foundation::KelKind<CssRowAndColumnSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::optional<std::string> getBasicSelector() const override { return element_; }

    const std::string& getElement() const { return element_; }
    void setElement(std::string element) { element_ = std::move(element); }
    const std::string& getPseudoClass() const { return class_; }
    void setPseudoClass(std::string pseudoClass) { class_ = std::move(pseudoClass); }
    // No value when the text read gave none ('TD:row').
    const std::optional<std::string>& getStartingAt() const { return startingAt_; }
    void setStartingAt(std::optional<std::string> start) { startingAt_ = std::move(start); }
    void setStartingAt(long long start) { startingAt_ = std::to_string(start); }
    const std::optional<std::string>& getEveryNth() const { return everyNth_; }
    void setEveryNth(std::optional<std::string> every) { everyNth_ = std::move(every); }
    void setEveryNth(long long every) { everyNth_ = std::to_string(every); }

protected:
    std::string convertToText() const override;
    std::string explain() const override;

private:
    std::string countPart() const;

    std::string element_;
    std::string class_ = "row";
    std::optional<std::string> startingAt_ = "0";
    std::optional<std::string> everyNth_;
};

// n with its English ordinal suffix: "1st", "2nd", "3rd", "4th", "11th", "21st", "111th".
std::string makeOrdinalNumber(long long n);

} // namespace vellicor::statements
