#pragma once

#include <string>

#include "model/statements/css_selector.h"

// The selector of an @page rule: '@page', '@page:left', '@page cover:left'.
namespace vellicor::statements {

class CssAtPageSelector final : public foundation::KelKind<CssAtPageSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    CssAtPageSelector() { setTextualRepresentation("@page"); }

    // The first blank-separated word gives the side (what follows its ":"), the second the name.
    void setValue(std::string_view text) override;

    // The page side: "left", "right", or "" for every page. Text read from a file may leave
    // another word here ('@page:first').
    const std::string& getPage() const { return page_; }
    // Only "left" and "right" are sides; anything else means every page.
    void setPage(const std::string& side);
    const std::string& getPageName() const { return name_; }
    void setPageName(std::string name) { name_ = std::move(name); }

protected:
    std::string convertToText() const override;
    std::string explain() const override;

private:
    std::string page_;
    std::string name_;
};

} // namespace vellicor::statements
