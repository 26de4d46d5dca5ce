#include "ui/palettes/palettes.h"

#include <algorithm>
#include <vector>

#include "document/palette_port.h"
#include "foundation/operations.h"
#include "platform/desktop.h"
#include "ui/editors/selectors/css_selector_editor.h"
#include "ui/palettes/css_assistant_window.h"
#include "ui/palettes/css_compatability_warning_palette.h"
#include "ui/palettes/css_property_explanation_palette.h"
#include "ui/palettes/css_text_palette.h"

namespace vellicor::palettes {

namespace {

std::vector<std::unique_ptr<CssPalette>>& keptPalettes()
{
    static std::vector<std::unique_ptr<CssPalette>> kept;
    return kept;
}

class ShellPalettes final : public document::Palettes {
public:
    bool isPaletteOpen(std::string_view name) const override { return findPalette(name) != nullptr; }

    void closePalette(std::string_view name) override
    {
        if (platform::Window* palette = findPalette(name))
            (void)palette->close();
    }

    void openTextPalette(std::string_view title, std::string_view text) override
    {
        auto palette = std::make_unique<CssTextPalette>();
        palette->setTitle(title);
        CssTextPalette::checkMenuItem(true);
        palette->setText(text);
        keepPalette(std::move(palette)).open();
    }

    void setTextPaletteText(std::string_view title, std::string_view text) override
    {
        if (auto* palette = dynamic_cast<CssTextPalette*>(findPalette(document::textPaletteName))) {
            if (palette->getTitle() != title)
                palette->setTitle(title);
            palette->setText(text);
        }
    }

    void explainProperty(const std::pair<std::string, std::string>& explanation) override
    {
        shownPalette<CssPropertyExplanationPalette>(document::explanationPaletteName).explainProperty(explanation);
    }

    void issueCompatabilityWarning(const std::vector<std::optional<values::CompatabilityWarning>>& warnings) override
    {
        shownPalette<CssCompatabilityWarningPalette>(document::compatabilityPaletteName)
            .issueCompatabilityWarning(warnings);
    }

private:
    // The open palette of that name brought to the front, else a new one opened.
    template <typename Palette>
    static Palette& shownPalette(std::string_view name)
    {
        if (auto* open = dynamic_cast<Palette*>(findPalette(name))) {
            open->bringToFront();
            return *open;
        }
        auto made = std::make_unique<Palette>();
        Palette& palette = *made;
        keepPalette(std::move(made)).open();
        return palette;
    }
};

ShellPalettes& shellPalettes()
{
    static ShellPalettes palettes;
    return palettes;
}

} // namespace

void registerPalettes()
{
    document::setPalettes(&shellPalettes());
    foundation::getUniversals().addOperation("Open Assistant", [](const foundation::OperationInputs&) {
        openAssistant();
        return true;
    });
    editors::setAssistantHook([](platform::Window& window) { showAssistantMessage(&window); });
}

void closeAllPalettes()
{
    // The preferences were saved as the program quit: the places stay as the user left them.
    for (const std::unique_ptr<CssPalette>& palette : keptPalettes())
        (void)palette->KelWindowsContextualMenuWindow::close();
    keptPalettes().clear();
}

platform::Window* findPalette(std::string_view name)
{
    const std::vector<platform::Window*> found = platform::getDesktop().findFloaters(name);
    return found.empty() ? nullptr : found.front();
}

CssPalette& keepPalette(std::unique_ptr<CssPalette> palette)
{
    // The palettes closed since the last one opened go now: nothing of theirs runs any more.
    std::erase_if(keptPalettes(), [](const std::unique_ptr<CssPalette>& kept) { return !kept->isOpen(); });
    return *keptPalettes().emplace_back(std::move(palette));
}

} // namespace vellicor::palettes
