#include "model/statements/pseudo_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

// How many characters typed in, left out, changed or two swapped side by side make one text the
// other (the optimal string alignment distance).
std::size_t editDistance(std::string_view a, std::string_view b)
{
    const std::size_t width = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * width);
    const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * width + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i)
        at(i, 0) = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        at(0, j) = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(a.size(), b.size());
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

std::string nearestKnownPseudo(std::string_view written)
{
    std::string nearest;
    std::size_t best = 0;
    // A name cut short is as near as one slip: ':first' means ':first-child' sooner than ':past'.
    const std::size_t letters = written.find_first_not_of(':') == std::string_view::npos
                                    ? 0
                                    : written.size() - written.find_first_not_of(':');
    const auto consider = [&](std::string candidate) {
        std::size_t distance = editDistance(written, candidate);
        if (letters >= 2 && candidate.starts_with(written))
            distance = std::min<std::size_t>(distance, 1);
        if (nearest.empty() || distance < best) {
            nearest = std::move(candidate);
            best = distance;
        }
    };
    for (const Pseudo& known : kKnown)
        consider((known.element ? "::" : ":") + std::string(known.name));
    for (const std::string_view name : kOneColonElements)
        consider(":" + std::string(name));
    return nearest;
}

} // namespace vellicor::statements
