#include "ui/palettes/palettes.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "document/css_style_sheet_1_2.h"
#include "document/palette_port.h"
#include "foundation/operations.h"
#include "platform/desktop.h"
#include "platform/text_room.h"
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

document::CssStyleSheet12* styleSheetOf(platform::Window& window)
{
    return dynamic_cast<document::CssStyleSheet12*>(window.getDocument());
}

// The window of the style sheet the user works on: the front window when it is a style sheet's,
// else the style sheet's window nearest the front (an editor or chooser in front works on it).
platform::Window* frontStyleSheetWindow()
{
    return platform::getDesktop().findFrontWindow(
        [](platform::Window& window) { return styleSheetOf(window) != nullptr; });
}

// Every palette shows what the front window shows now: the text palette the style sheet's name and
// text, the warning palette its key's warnings for that sheet's targets, the assistant the text for
// the front window. With no style sheet left they show none.
void followFrontWindow()
{
    platform::Desktop& desktop = platform::getDesktop();
    platform::Window* window = frontStyleSheetWindow();
    document::CssStyleSheet12* sheet = window ? styleSheetOf(*window) : nullptr;
    if (auto* text = dynamic_cast<CssTextPalette*>(findPalette(document::textPaletteName))) {
        if (sheet)
            text->followWindow(*window, sheet->getName(), [sheet] { return sheet->getTextIfItFits(); });
        else
            text->showNoSheet();
    }
    for (platform::Window* floater : desktop.findFloaters(document::compatabilityPaletteName)) {
        if (auto* warnings = dynamic_cast<CssCompatabilityWarningPalette*>(floater)) {
            if (sheet)
                warnings->followTargets(sheet->getTargettedBrowsers());
            else
                warnings->clear();
        }
    }
    showAssistantMessage(desktop.getFrontWindow());
}

// The text palette shows the sheet it follows, the front one's, as it stands now.
void showFrontSheetsText()
{
    platform::Window* window = frontStyleSheetWindow();
    if (document::CssStyleSheet12* sheet = window ? styleSheetOf(*window) : nullptr)
        sheet->showTextVersion();
}

class ShellPalettes final : public document::Palettes {
public:
    bool isPaletteOpen(std::string_view name) const override { return findPalette(name) != nullptr; }

    void textMayHaveChanged() override
    {
        platform::Window* palette = findPalette(document::textPaletteName);
        if (!palette || refreshPosted_ == palette->widget())
            return;
        // The change goes on to its end in the event Qt is handling now (a commit, a command, an
        // undo); the palette catches up with it right after. Posted to the palette itself, the
        // refresh goes with it when it closes first.
        refreshPosted_ = palette->widget();
        QTimer::singleShot(0, palette->widget(), [this] {
            refreshPosted_ = nullptr;
            showFrontSheetsText();
        });
    }

    void closePalette(std::string_view name) override
    {
        if (platform::Window* palette = findPalette(name))
            (void)palette->close();
    }

    bool openTextPalette(std::string_view title, std::string_view text) override
    {
        if (!CssTextPalette::roomFor(text))
            return false;
        auto palette = std::make_unique<CssTextPalette>();
        palette->setTitle(title);
        CssTextPalette::checkMenuItem(true);
        // Filled before it shows: a window that shows before it answers has the window manager's
        // frame, whose cursor is no busy one, under a pointer that chose the menu item.
        palette->setText(text);
        // The menu item that opened it is the front style sheet's: the palette follows that one.
        if (platform::Window* window = frontStyleSheetWindow())
            palette->followWindow(*window, title, [&text] { return std::optional<std::string>(text); });
        keepPalette(std::move(palette)).open();
        return true;
    }

    void setTextPaletteText(std::string_view title, std::string_view text) override
    {
        if (auto* palette = dynamic_cast<CssTextPalette*>(findPalette(document::textPaletteName))) {
            if (palette->getTitle() != title)
                palette->setTitle(title);
            palette->setText(text);
        }
    }

    void showTextPaletteVersion(std::string_view title, std::uint64_t version,
                                const std::function<std::optional<std::string>()>& text) override
    {
        if (auto* palette = dynamic_cast<CssTextPalette*>(findPalette(document::textPaletteName))) {
            if (palette->getTitle() != title)
                palette->setTitle(title);
            palette->showTextVersion(version, text);
        }
    }

    void explainProperty(const std::pair<std::string, std::string>& explanation) override
    {
        shownPalette<CssPropertyExplanationPalette>(document::explanationPaletteName).explainProperty(explanation);
    }

    void issueCompatabilityWarning(std::string_view key,
                                   const std::vector<std::optional<values::CompatabilityWarning>>& warnings) override
    {
        shownPalette<CssCompatabilityWarningPalette>(document::compatabilityPaletteName)
            .issueCompatabilityWarning(key, warnings);
    }

private:
    // The text palette a refresh is posted to, until it runs.
    QPointer<QWidget> refreshPosted_;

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
    platform::getDesktop().setFrontWatch(followFrontWindow);
    foundation::getUniversals().addOperation("Open Assistant", [](const foundation::OperationInputs&) {
        openAssistant();
        return true;
    });
    editors::setAssistantHook([](platform::Window& window) { showAssistantMessage(&window); });
}

void closeAllPalettes()
{
    platform::getDesktop().setFrontWatch({});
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
