#pragma once

#include <string>

#include "model/statements/css_selector.h"

// The CSS1 selector kinds: an element name, a class, an ID, a pseudo-class, a pseudo-element, a
// contextual selector and a group, and the generic selector that carries any other text as it was
// read. Element names, classes and words are kept as typed, without their signs.
namespace vellicor::statements {

// An element name ("P", "h1", "*").
class CssBasicSelector : public foundation::KelKind<CssBasicSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::optional<std::string> getBasicSelector() const override { return std::string(element_.view()); }
    void setBasicSelector(std::string element) { element_ = syntax::SharedText::owning(std::move(element)); }
    std::optional<std::string> getSelectorType() const override { return "HTML Element Selector"; }
    void appendValue(std::string& out) const override { out += element_.view(); }

protected:
    std::string convertToText() const override { return appendedText(); }
    std::string explain() const override;

    // The parts of a selector read from text view the text it keeps.
    syntax::SharedText element_;
};

// 'P.note', '.note'.
class CssClassSelector final : public foundation::KelKind<CssClassSelector, CssBasicSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::string getClass() const { return std::string(className_.view()); }
    void setClass(std::string className) { className_ = syntax::SharedText::owning(std::move(className)); }
    std::optional<std::string> getSelectorType() const override { return "Class Selector"; }
    void appendValue(std::string& out) const override
    {
        // Most such selectors name no element ('.note'): an empty append costs a call.
        if (!element_.empty())
            out += element_.view();
        out += '.';
        out += className_.view();
    }

protected:
    std::string convertToText() const override { return appendedText(); }
    std::string explain() const override;

private:
    syntax::SharedText className_;
};

// 'P#main', '#main'.
class CssIdSelector final : public foundation::KelKind<CssIdSelector, CssBasicSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::string getId() const { return std::string(id_.view()); }
    void setId(std::string id) { id_ = syntax::SharedText::owning(std::move(id)); }
    std::optional<std::string> getSelectorType() const override { return "ID Selector"; }
    void appendValue(std::string& out) const override
    {
        // Most such selectors name no element ('.note'): an empty append costs a call.
        if (!element_.empty())
            out += element_.view();
        out += '#';
        out += id_.view();
    }

protected:
    std::string convertToText() const override { return appendedText(); }
    std::string explain() const override;

private:
    syntax::SharedText id_;
};

// Any selector text that no other kind holds exactly; it prints the whole text as it was given.
class CssGenericSelector final : public foundation::KelKind<CssGenericSelector, CssBasicSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

protected:
    std::string explain() const override;
};

// 'A:link', ':hover'.
class CssPseudoClassSelector final : public foundation::KelKind<CssPseudoClassSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    // Without an element, a pseudo-class is about anchors.
    std::optional<std::string> getBasicSelector() const override
    {
        return element_.empty() ? "A" : std::string(element_.view());
    }
    std::string getElement() const { return std::string(element_.view()); }
    void setElement(std::string element) { element_ = syntax::SharedText::owning(std::move(element)); }
    std::string getPseudoClass() const { return std::string(class_.view()); }
    void setPseudoClass(std::string pseudoClass) { class_ = syntax::SharedText::owning(std::move(pseudoClass)); }
    std::optional<std::string> getSelectorType() const override { return "Pseudo Class Selector"; }
    void appendValue(std::string& out) const override
    {
        if (!element_.empty())
            out += element_.view();
        out += ':';
        out += class_.view();
    }

protected:
    std::string convertToText() const override { return appendedText(); }
    std::string explain() const override;

private:
    syntax::SharedText element_;
    syntax::SharedText class_;
};

// 'P:first-line', or in the later spelling 'P::first-line'; base of the first-child and language
// selectors.
class CssPseudoElementSelector : public foundation::KelKind<CssPseudoElementSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::optional<std::string> getBasicSelector() const override { return std::string(element_.view()); }
    std::string getElement() const { return std::string(element_.view()); }
    void setElement(std::string element) { element_ = syntax::SharedText::owning(std::move(element)); }
    // The name after the colon, or after both colons of the later spelling: "before" for
    // 'A:before' and 'A::before' alike.
    std::string getPseudoElement() const;
    // Another name in the spelling the selector was written in.
    void setPseudoElement(std::string pseudoElement);
    std::optional<std::string> getSelectorType() const override { return "Pseudo Element Selector"; }

protected:
    std::string convertToText() const override;
    std::string explain() const override;

    // The parts of a selector read from text view the text it keeps. The pseudo-element is what
    // follows the first colon, so it keeps the second colon of the later spelling: the selector
    // prints back as it was written.
    syntax::SharedText element_;
    syntax::SharedText pseudoElement_;
};

// Whether the rule of the selector is about the :before or :after pseudo-elements only, whose
// content it may give: each of its comma-separated members ends in one of them, in either spelling
// and any letter case ('q:before', 'a::after', '.nav > li + li:before'), whatever kind the
// selector was read as.
bool selectsBeforeOrAfterOnly(const CssSelector& selector);

// 'UL LI': the whole text is held as one text; base of the child and adjacent selectors.
class CssContextualSelector : public foundation::KelKind<CssContextualSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::optional<std::string> getBasicSelector() const override;
    std::optional<std::string> getSelectorType() const override { return "Contextual Selector"; }
    void appendValue(std::string& out) const override { out += selectors_.view(); }

protected:
    std::string convertToText() const override { return std::string(selectors_.view()); }
    std::string explain() const override;

    // The text as given; it shares the kept text's buffer.
    syntax::SharedText selectors_;
};

// 'H1, H2': the whole text is held as one text.
class CssGroupSelector final : public foundation::KelKind<CssGroupSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::optional<std::string> getBasicSelector() const override;
    std::optional<std::string> getSelectorType() const override { return "Group Selector"; }
    void appendValue(std::string& out) const override { out += selectors_.view(); }

protected:
    std::string convertToText() const override { return std::string(selectors_.view()); }
    std::string explain() const override;

private:
    // The text as given; it shares the kept text's buffer.
    syntax::SharedText selectors_;
};

} // namespace vellicor::statements
