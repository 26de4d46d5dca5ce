#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/kel_object.h"
#include "model/syntax/shared_text.h"
#include "model/values/property_pool.h"

// The root of the selector family. A selector is made by copying its class's default instance (a
// default-constructed object holds the class's defaults) and giving it a text with setValue(); it
// prints itself from its parts, never from the text it was given, so reading and printing
// normalise. A plain CssSelector is the classifier's receiver: classify() answers the selector of
// the kind that fits a text.
namespace vellicor::statements {

class CssSelector : public foundation::KelObject {
    static constexpr std::size_t kRoomAlignment = alignof(std::max_align_t);

public:
    static const foundation::ClassInfo kClassInfo;

    CssSelector() = default;
    CssSelector(const CssSelector&) = default;
    CssSelector& operator=(const CssSelector&) = default;

    const foundation::ClassInfo& classInfo() const override { return kClassInfo; }
    // A copy of the same class and parts.
    virtual std::unique_ptr<CssSelector> clone() const { return std::make_unique<CssSelector>(*this); }

    // A style sheet holds a selector for every rule, each small: their room comes from the
    // property blocks.
    static void* operator new(std::size_t size) { return values::pool_detail::allocate(size, kRoomAlignment); }
    static void operator delete(void* at, std::size_t size) noexcept
    {
        values::pool_detail::deallocate(at, size, kRoomAlignment);
    }

    // The text last given to setValue() or classify(), exactly as given. It is kept as a view into
    // the text being read when it lies there (see syntax::ReadingFrom), a copy of its own
    // otherwise; only editing asks for it, so it is answered as a copy.
    std::string getTextualRepresentation() const { return std::string(textualRepresentation_.view()); }
    // Keeps another text; the selector's parts stay as they are.
    void setTextualRepresentation(std::string_view text);

    // The selector's CSS text, rebuilt from its parts. Both give the same text.
    std::string getValue() const { return convertToText(); }
    std::string getName() const { return convertToText(); }
    // Adds that text to `out`: saving prints every rule's selector into the one text of the file.
    virtual void appendValue(std::string& out) const { out += convertToText(); }

    // Takes a text apart into the receiver's parts and keeps it as the textual representation. A
    // plain CssSelector has no parts and only keeps the text.
    virtual void setValue(std::string_view text) { keepText(text); }

    // The classifier: the receiver keeps the text as given; the answer is a new selector of the
    // kind that fits it, already filled, which callers use in place of the receiver.
    std::unique_ptr<CssSelector> classify(std::string_view text);

    // The HTML element the selector is about; no value for a kind that names none.
    virtual std::optional<std::string> getBasicSelector() const { return std::nullopt; }
    // The kind's name, as the kind chooser and the compatibility tables know it; no value for the
    // kinds that have none.
    virtual std::optional<std::string> getSelectorType() const { return std::nullopt; }

    // The selector in words ("elements marked up as <P> not yet visited"); "" where no explanation
    // can be formed. Compound selectors explain their members by reading them anew, so this is
    // guarded: a selector never explains itself again from inside its own explanation.
    std::string makeExplanation() const;

    // Lets the user edit a copy of the selector in the editor window for its exact class (see
    // selector_editor_table.h): the confirmed selector, which may be of another kind, or null when
    // the user cancelled. The receiver never changes.
    std::unique_ptr<CssSelector> edit() const;

protected:
    // Where a part of the selector's text (an element name, a class) lies in the kept text's
    // buffer. A style sheet holds a selector for every rule: parts cut from the kept text take no
    // buffer of their own, and a part given a text of its own joins the kept text in a new buffer.
    struct Part {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };

    // The kept text itself, for the kinds whose parts are that text.
    const syntax::SharedText& keptText() const { return textualRepresentation_; }
    // Keeps the text as given, as setValue() does before it takes the text apart.
    void keepText(std::string_view text) { textualRepresentation_ = syntax::SharedText::of(text); }
    // The kinds that take their text apart answer their parts; the parts of the other kinds are
    // their kept text.
    virtual std::span<Part> parts() { return {}; }
    std::string_view partText(Part part) const
    {
        return part.size == 0 ? std::string_view()
                              : std::string_view(textualRepresentation_.buffer()->data() + part.offset, part.size);
    }
    // The whole kept text as a part.
    Part keptPart() const
    {
        return {textualRepresentation_.offset(), static_cast<std::uint32_t>(textualRepresentation_.size())};
    }
    // The kept text split at its first `sign` that stands as syntax: the parts before and after
    // it; without the sign, the whole text and "".
    void splitKeptText(char sign, Part& before, Part& after) const;
    // Gives the part at `which` of parts() a text of its own.
    void setPart(std::size_t which, std::string_view text);

    virtual std::string convertToText() const { return ""; }
    // The text appendValue() adds, for the kinds that print by appending their parts.
    std::string appendedText() const
    {
        std::string out;
        appendValue(out);
        return out;
    }
    virtual std::string explain() const { return ""; }

private:
    // Puts the kept text and every part's text, the one at `which` replaced by `text`, side by side
    // in a buffer of their own.
    void placeApart(std::string_view keptText, std::size_t which, std::string_view text);

    syntax::SharedText textualRepresentation_;
};

// A new selector of one kind, copied from its default instance and given a text.
template <typename Kind>
std::unique_ptr<Kind> newSelector(std::string_view text)
{
    auto selector = std::make_unique<Kind>();
    selector->setValue(text);
    return selector;
}

// A plain CssSelector's classify(): the selector that a text stands for.
std::unique_ptr<CssSelector> selectorFromText(std::string_view text);

} // namespace vellicor::statements
