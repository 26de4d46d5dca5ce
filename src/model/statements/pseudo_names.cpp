#include "model/statements/pseudo_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace vellicor::statements {

namespace {

struct Pseudo {
    std::string_view name;
    bool element;
    PseudoForms forms;
};

constexpr PseudoForms kPlain{true, false};
constexpr PseudoForms kFunctional{false, true};
constexpr PseudoForms kEither{true, true};

// Those of today's Selectors and pseudo-element specifications, of HTML, and those browsers ship
// beyond them: the scroll bar's pseudo-classes of WebKit and Blink (':vertical', ':decrement'...),
// which style sheets write after '::-webkit-scrollbar-button', and ':matches()', Safari's name for
// ':is()'.
constexpr std::array kKnown = std::to_array<Pseudo>({
    // Pseudo-classes.
    {"active", false, kPlain},
    {"active-view-transition", false, kPlain},
    {"active-view-transition-type", false, kFunctional},
    {"any-link", false, kPlain},
    {"autofill", false, kPlain},
    {"blank", false, kPlain},
    {"buffering", false, kPlain},
    {"checked", false, kPlain},
    {"closed", false, kPlain},
    {"corner-present", false, kPlain},
    {"current", false, kEither},
    {"decrement", false, kPlain},
    {"default", false, kPlain},
    {"defined", false, kPlain},
    {"dir", false, kFunctional},
    {"disabled", false, kPlain},
    {"double-button", false, kPlain},
    {"empty", false, kPlain},
    {"enabled", false, kPlain},
    {"end", false, kPlain},
    {"first-child", false, kPlain},
    {"first-of-type", false, kPlain},
    {"focus", false, kPlain},
    {"focus-visible", false, kPlain},
    {"focus-within", false, kPlain},
    {"fullscreen", false, kPlain},
    {"future", false, kPlain},
    {"has", false, kFunctional},
    {"has-slotted", false, kPlain},
    {"heading", false, kEither},
    {"horizontal", false, kPlain},
    {"host", false, kEither},
    {"host-context", false, kFunctional},
    {"hover", false, kPlain},
    {"in-range", false, kPlain},
    {"increment", false, kPlain},
    {"indeterminate", false, kPlain},
    {"interest-source", false, kPlain},
    {"interest-target", false, kPlain},
    {"invalid", false, kPlain},
    {"is", false, kFunctional},
    {"lang", false, kFunctional},
    {"last-child", false, kPlain},
    {"last-of-type", false, kPlain},
    {"link", false, kPlain},
    {"local-link", false, kPlain},
    {"matches", false, kFunctional},
    {"modal", false, kPlain},
    {"muted", false, kPlain},
    {"no-button", false, kPlain},
    {"not", false, kFunctional},
    {"nth-child", false, kFunctional},
    {"nth-col", false, kFunctional},
    {"nth-last-child", false, kFunctional},
    {"nth-last-col", false, kFunctional},
    {"nth-last-of-type", false, kFunctional},
    {"nth-of-type", false, kFunctional},
    {"only-child", false, kPlain},
    {"only-of-type", false, kPlain},
    {"open", false, kPlain},
    {"optional", false, kPlain},
    {"out-of-range", false, kPlain},
    {"past", false, kPlain},
    {"paused", false, kPlain},
    {"picture-in-picture", false, kPlain},
    {"placeholder-shown", false, kPlain},
    {"playing", false, kPlain},
    {"popover-open", false, kPlain},
    {"read-only", false, kPlain},
    {"read-write", false, kPlain},
    {"required", false, kPlain},
    {"root", false, kPlain},
    {"scope", false, kPlain},
    {"seeking", false, kPlain},
    {"single-button", false, kPlain},
    {"stalled", false, kPlain},
    {"start", false, kPlain},
    {"state", false, kFunctional},
    {"target", false, kPlain},
    {"target-after", false, kPlain},
    {"target-before", false, kPlain},
    {"target-current", false, kPlain},
    {"target-within", false, kPlain},
    {"user-invalid", false, kPlain},
    {"user-valid", false, kPlain},
    {"valid", false, kPlain},
    {"vertical", false, kPlain},
    {"visited", false, kPlain},
    {"volume-locked", false, kPlain},
    {"where", false, kFunctional},
    {"window-inactive", false, kPlain},
    {"xr-overlay", false, kPlain},
    // Pseudo-elements.
    {"after", true, kPlain},
    {"backdrop", true, kPlain},
    {"before", true, kPlain},
    {"checkmark", true, kPlain},
    {"column", true, kPlain},
    {"cue", true, kEither},
    {"cue-region", true, kEither},
    {"details-content", true, kPlain},
    {"file-selector-button", true, kPlain},
    {"first-letter", true, kPlain},
    {"first-line", true, kPlain},
    {"grammar-error", true, kPlain},
    {"highlight", true, kFunctional},
    {"marker", true, kPlain},
    {"nth-fragment", true, kFunctional},
    {"part", true, kFunctional},
    {"picker", true, kFunctional},
    {"picker-icon", true, kPlain},
    {"placeholder", true, kPlain},
    {"scroll-button", true, kFunctional},
    {"scroll-marker", true, kPlain},
    {"scroll-marker-group", true, kPlain},
    {"search-text", true, kPlain},
    {"selection", true, kPlain},
    {"slotted", true, kFunctional},
    {"spelling-error", true, kPlain},
    {"target-text", true, kPlain},
    {"view-transition", true, kPlain},
    {"view-transition-group", true, kFunctional},
    {"view-transition-image-pair", true, kFunctional},
    {"view-transition-new", true, kFunctional},
    {"view-transition-old", true, kFunctional},
});

// The pseudo-elements that CSS1 and CSS2 write with one colon, as browsers still read them.
constexpr std::array<std::string_view, 4> kOneColonElements{"before", "after", "first-line", "first-letter"};

// The longest known name with its colons.
constexpr std::size_t kLongestKnown = [] {
    std::size_t longest = 0;
    for (const Pseudo& known : kKnown)
        longest = std::max(longest, known.name.size() + (known.element ? 2 : 1));
    return longest;
}();

// How much longer than every known name a written one may be and still be a slip of typing one.
constexpr std::size_t kMostSlips = 8;

// How many characters typed in, left out, changed or two swapped side by side make one text the
// other (the optimal string alignment distance). A distance above `limit` may be answered by any
// number above it: the count stops as soon as it is sure to pass it.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit)
{
    if (std::max(a.size(), b.size()) - std::min(a.size(), b.size()) > limit)
        return limit + 1;
    // The rows of the table for a's first i - 2, i - 1 and i characters: a swap looks two back.
    std::vector<std::size_t> twoBack(b.size() + 1), oneBack(b.size() + 1), row(b.size() + 1);
    std::iota(oneBack.begin(), oneBack.end(), std::size_t{0});
    std::size_t leastBefore = 0;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        std::size_t least = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({oneBack[j] + 1, row[j - 1] + 1, oneBack[j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], twoBack[j - 2] + 1);
            least = std::min(least, row[j]);
        }
        // A cell comes from the row before it, or by a swap from the one before that: once two rows
        // running are all above the limit, so is every later one.
        if (least > limit && leastBefore > limit)
            return limit + 1;
        leastBefore = least;
        std::swap(twoBack, oneBack);
        std::swap(oneBack, row);
    }
    return oneBack[b.size()];
}

} // namespace

std::optional<PseudoForms> knownPseudoForms(std::string_view name, bool element)
{
    const auto found = std::find_if(kKnown.begin(), kKnown.end(),
                                    [&](const Pseudo& p) { return p.name == name && p.element == element; });
    if (found != kKnown.end())
        return found->forms;
    if (!element && isCss2PseudoElement(name))
        return kPlain;
    return std::nullopt;
}

bool isCss2PseudoElement(std::string_view name)
{
    return std::find(kOneColonElements.begin(), kOneColonElements.end(), name) != kOneColonElements.end();
}

bool hasVendorPrefix(std::string_view name)
{
    if (name.size() < 3 || name[0] != '-' || name[1] == '-')
        return false;
    const std::size_t dash = name.find('-', 1);
    return dash != std::string_view::npos && dash + 1 < name.size();
}

bool isTreeStructuralPseudoClass(std::string_view name)
{
    static constexpr std::array<std::string_view, 15> structural{
        "root",         "empty",         "first-child", "last-child",      "only-child",   "first-of-type",
        "last-of-type", "only-of-type",  "nth-child(",  "nth-last-child(", "nth-of-type(", "nth-last-of-type(",
        "nth-col(",     "nth-last-col(", "has("};
    return std::find(structural.begin(), structural.end(), name) != structural.end();
}

std::optional<std::string> nearestKnownPseudo(std::string_view colons, std::string_view name)
{
    if (colons.size() + name.size() > kLongestKnown + kMostSlips)
        return std::nullopt;
    const std::string written = std::string(colons) + std::string(name);
    std::optional<std::string> nearest;
    std::size_t best = 0;
    const auto consider = [&](std::string candidate) {
        // A name cut short is as near as one slip: ':first' means ':first-child' sooner than ':past'.
        std::size_t distance = 0;
        if (name.size() >= 2 && candidate.starts_with(written))
            distance = candidate == written ? 0 : 1;
        else
            distance = editDistance(written, candidate, nearest ? best - 1 : SIZE_MAX);
        if (!nearest || distance < best) {
            nearest = std::move(candidate);
            best = distance;
        }
    };
    for (const Pseudo& known : kKnown)
        consider((known.element ? "::" : ":") + std::string(known.name));
    for (const std::string_view oneColon : kOneColonElements)
        consider(":" + std::string(oneColon));
    return nearest;
}

} // namespace vellicor::statements
