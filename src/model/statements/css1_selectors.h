#pragma once

#include <array>
#include <span>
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
    std::optional<std::string> getBasicSelector() const override { return std::string(element()); }
    void setBasicSelector(std::string element) { setPart(0, element); }
    std::optional<std::string> getSelectorType() const override { return "HTML Element Selector"; }
    void appendValue(std::string& out) const override { out += element(); }

protected:
    std::string convertToText() const override { return appendedText(); }
    std::string explain() const override;
    std::span<Part> parts() override { return parts_; }

    std::string_view element() const { return partText(parts_[0]); }
    // What follows the sign of a class or an ID selector.
    std::string_view name() const { return partText(parts_[1]); }

    // The element, then for a class or an ID selector what follows its sign; read from text,
    // both lie in the text kept.
    std::array<Part, 2> parts_{};
};

// 'P.note', '.note'.
class CssClassSelector final : public foundation::KelKind<CssClassSelector, CssBasicSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::string getClass() const { return std::string(name()); }
    void setClass(std::string className) { setPart(1, className); }
    std::optional<std::string> getSelectorType() const override { return "Class Selector"; }
    void appendValue(std::string& out) const override
    {
        // Most such selectors name no element ('.note'): an empty append costs a call.
        if (parts_[0].size != 0)
            out += element();
        out += '.';
        out += name();
    }

protected:
    std::string convertToText() const override { return appendedText(); }
    std::string explain() const override;
};

// 'P#main', '#main'.
class CssIdSelector final : public foundation::KelKind<CssIdSelector, CssBasicSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::string getId() const { return std::string(name()); }
    void setId(std::string id) { setPart(1, id); }
    std::optional<std::string> getSelectorType() const override { return "ID Selector"; }
    void appendValue(std::string& out) const override
    {
        // Most such selectors name no element ('.note'): an empty append costs a call.
        if (parts_[0].size != 0)
            out += element();
        out += '#';
        out += name();
    }

protected:
    std::string convertToText() const override { return appendedText(); }
    std::string explain() const override;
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
        return parts_[0].size == 0 ? "A" : std::string(partText(parts_[0]));
    }
    std::string getElement() const { return std::string(partText(parts_[0])); }
    void setElement(std::string element) { setPart(0, element); }
    std::string getPseudoClass() const { return std::string(partText(parts_[1])); }
    void setPseudoClass(std::string pseudoClass) { setPart(1, pseudoClass); }
    std::optional<std::string> getSelectorType() const override { return "Pseudo Class Selector"; }
    void appendValue(std::string& out) const override
    {
        if (parts_[0].size != 0)
            out += partText(parts_[0]);
        out += ':';
        out += partText(parts_[1]);
    }

protected:
    std::string convertToText() const override { return appendedText(); }
    std::string explain() const override;
    std::span<Part> parts() override { return parts_; }

private:
    // The element and the pseudo-class; read from text, both lie in the text kept.
    std::array<Part, 2> parts_{};
};

// 'P:first-line', or in the later spelling 'P::first-line'; base of the first-child and language
// selectors.
class CssPseudoElementSelector : public foundation::KelKind<CssPseudoElementSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
    std::optional<std::string> getBasicSelector() const override { return std::string(element()); }
    std::string getElement() const { return std::string(element()); }
    void setElement(std::string element) { setPart(0, element); }
    // The name after the colon, or after both colons of the later spelling: "before" for
    // 'A:before' and 'A::before' alike.
    std::string getPseudoElement() const;
    // Another name in the spelling the selector was written in.
    void setPseudoElement(std::string pseudoElement);
    std::optional<std::string> getSelectorType() const override { return "Pseudo Element Selector"; }

protected:
    std::string convertToText() const override;
    std::string explain() const override;
    std::span<Part> parts() override { return parts_; }

    std::string_view element() const { return partText(parts_[0]); }

    // The element and the pseudo-element; read from text, both lie in the text kept. The
    // pseudo-element is what follows the first colon, so it keeps the second colon of the later
    // spelling: the selector prints back as it was written.
    std::array<Part, 2> parts_{};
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

    std::optional<std::string> getBasicSelector() const override;
    std::optional<std::string> getSelectorType() const override { return "Contextual Selector"; }
    void appendValue(std::string& out) const override { out += keptText().view(); }

protected:
    // The whole text is the kept text, as given.
    std::string convertToText() const override { return std::string(keptText().view()); }
    std::string explain() const override;
};

// 'H1, H2': the whole text is held as one text.
class CssGroupSelector final : public foundation::KelKind<CssGroupSelector, CssSelector> {
public:
    static const foundation::ClassInfo kClassInfo;

    std::optional<std::string> getBasicSelector() const override;
    std::optional<std::string> getSelectorType() const override { return "Group Selector"; }
    void appendValue(std::string& out) const override { out += keptText().view(); }

protected:
    // The whole text is the kept text, as given.
    std::string convertToText() const override { return std::string(keptText().view()); }
    std::string explain() const override;
};

} // namespace vellicor::statements
