#include "model/statements/css_selector.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/statements/selector_classifier.h"
#include "model/statements/selector_editor_table.h"
#include "model/statements/selector_text.h"

namespace vellicor::statements {

const foundation::ClassInfo CssSelector::kClassInfo{"CSS Selector", nullptr};

namespace {

// The selectors whose explanations are being made, outermost first, each by its class and text.
// A member read anew that is one of them would explain itself again without end; a chain of
// members this deep comes only from a hostile text.
thread_local std::vector<std::pair<std::string_view, std::string>> explanationsInProgress;
constexpr std::size_t kDeepestExplanation = 64;

class ExplanationGuard {
public:
    ExplanationGuard(std::string_view className, std::string text)
    {
        auto& open = explanationsInProgress;
        const bool again = std::find_if(open.begin(), open.end(), [&](const auto& entry) {
                               return entry.first == className && entry.second == text;
                           }) != open.end();
        admitted_ = !again && open.size() < kDeepestExplanation;
        if (admitted_)
            open.emplace_back(className, std::move(text));
    }
    ~ExplanationGuard()
    {
        if (admitted_)
            explanationsInProgress.pop_back();
    }
    ExplanationGuard(const ExplanationGuard&) = delete;
    ExplanationGuard& operator=(const ExplanationGuard&) = delete;

    bool admitted() const { return admitted_; }

private:
    bool admitted_ = false;
};

} // namespace

std::unique_ptr<CssSelector> CssSelector::classify(std::string_view text)
{
    setTextualRepresentation(text);
    return classifySelectorText(text);
}

void CssSelector::setTextualRepresentation(std::string_view text)
{
    if (parts().empty())
        keepText(text);
    else
        placeApart(text, parts().size(), {});
}

void CssSelector::splitKeptText(char sign, Part& before, Part& after) const
{
    const std::string_view text = textualRepresentation_.view();
    // Up to the first backslash or quote every byte is syntax, so most signs are found in one look
    // at the bytes before them.
    std::size_t at = 0;
    while (at < text.size() && text[at] != sign && text[at] != '\\' && !syntax::opensString(text[at]))
        ++at;
    if (at < text.size() && text[at] != sign)
        at = findSign(text, std::string_view(&sign, 1));
    const Part whole = keptPart();
    if (at >= text.size()) {
        before = whole;
        after = {};
        return;
    }
    const auto offset = static_cast<std::uint32_t>(at);
    before = {whole.offset, offset};
    after = {whole.offset + offset + 1, whole.size - offset - 1};
}

void CssSelector::setPart(std::size_t which, std::string_view text) { placeApart(keptText().view(), which, text); }

void CssSelector::placeApart(std::string_view keptText, std::size_t which, std::string_view text)
{
    const std::span<Part> all = parts();
    std::string joined(keptText);
    std::vector<Part> placed(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string_view partText = i == which ? text : this->partText(all[i]);
        placed[i] = {static_cast<std::uint32_t>(joined.size()), static_cast<std::uint32_t>(partText.size())};
        joined += partText;
    }
    // The texts joined may lie in the buffer let go of here, which they no longer need.
    const syntax::SharedText buffer = syntax::SharedText::owning(std::move(joined));
    textualRepresentation_ = buffer.within(0, static_cast<std::uint32_t>(keptText.size()));
    std::copy(placed.begin(), placed.end(), all.begin());
}

std::string CssSelector::makeExplanation() const
{
    ExplanationGuard guard(className(), getValue());
    return guard.admitted() ? explain() : std::string();
}

std::unique_ptr<CssSelector> CssSelector::edit() const { return editSelectorCopy(*this, {}); }

// The receiver of classify() only keeps the text, which nobody asks of a receiver made for one
// call, so the classifier answers alone.
std::unique_ptr<CssSelector> selectorFromText(std::string_view text) { return classifySelectorText(text); }

} // namespace vellicor::statements
