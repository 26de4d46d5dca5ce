/*
 * Keeps the preview and window settings in memory and answers the menu operations that change
 * them. The constructor ties each operation name to a method; a choice that is accepted updates
 * the members, then has the preview menu set up again and, for selections and mode changes, the
 * front window previewed. Lists of browsers, documents and recent files hold one entry per
 * location. What is selected is kept apart, as paths, and matched against the lists when it is
 * read, so a selected path may name an entry that is not listed. Loading and saving go through the
 * registry member.
 */
#include "foundation/css_preferences.h"

#include <algorithm>

#include "foundation/alerts.h"
#include "foundation/application.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"

namespace vellicor::foundation {

namespace {

// Not owned here. While it is null, both list editing operations do nothing and answer true.
PreviewListEditorPort* listEditorPort = nullptr;
// May be empty: a document then needs only to be listed to be selected.
PreviewDocumentCheck previewDocumentCheck;

// Keeps the first of every repeated key, in order.
template <typename T, typename Key>
std::vector<T> withoutRepeats(std::vector<T> items, Key key)
{
    // Each item is compared with those already kept, not with the rest of the input, whose
    // moved-from strings no longer hold their keys. The cost grows with the square of the length,
    // which suits short lists.
    std::vector<T> kept;
    for (T& item : items)
        if (std::none_of(kept.begin(), kept.end(), [&](const T& other) { return key(other) == key(item); }))
            kept.push_back(std::move(item));
    return kept;
}

// The return type is spelled out because a plain lambda would return a copy of the string for
// every comparison.
const auto locationOf = [](const auto& item) -> const std::string& { return item.getLocation(); };

} // namespace

void setPreviewListEditorPort(PreviewListEditorPort* port) { listEditorPort = port; }
PreviewListEditorPort* getPreviewListEditorPort() { return listEditorPort; }
void setPreviewDocumentCheck(PreviewDocumentCheck check) { previewDocumentCheck = std::move(check); }

CssPreferences::CssPreferences()
{
    // These operations take their value from the first text and ignore a call without one. They
    // answer true even when the selection is refused; the two list editors below pass on their own
    // result.
    addOperation("Select Preview Browser", [this](const OperationInputs& inputs) {
        if (!inputs.texts.empty())
            selectPreviewBrowser(inputs.texts.front());
        return true;
    });
    addOperation("Select Preview Document", [this](const OperationInputs& inputs) {
        if (!inputs.texts.empty())
            selectPreviewDocument(inputs.texts.front());
        return true;
    });
    addOperation("Change Preview Mode", [this](const OperationInputs& inputs) {
        if (!inputs.texts.empty())
            changePreviewMode(inputs.texts.front());
        return true;
    });
    addOperation("Edit Browser List", [this](const OperationInputs&) { return editBrowserList(); });
    addOperation("Edit Preview Document List", [this](const OperationInputs&) { return editPreviewDocumentList(); });
}

std::string CssPreferences::getName() const { return "Vellicor Preferences"; }

bool CssPreferences::load()
{
    registry_.loadPreferences(*this);
    return true;
}

bool CssPreferences::savePreferences() { return registry_.savePreferences(*this); }

bool CssPreferences::close()
{
    previewModeName_ = "All Properties";
    livePreview_ = false;
    storePreviewBrowsers({});
    previewDocuments_.clear();
    editorWindowLocations_.clear();
    recentDocuments_.clear();
    return true;
}

std::string CssPreferences::getRootDirectory() const { return registry_.getRootDirectory(); }

int CssPreferences::getPreviewMode() const
{
    // The mode is told by a word inside its name, case included, and "All" is tried first: "All
    // Properties" gives 1, while "Show Document", or an empty name, gives 3.
    if (previewModeName_.find("All") != std::string::npos)
        return 1;
    if (previewModeName_.find("Current") != std::string::npos)
        return 2;
    return 3;
}

void CssPreferences::setPreviewBrowsers(std::vector<CssWindowsProcess> browsers)
{
    storePreviewBrowsers(withoutRepeats(std::move(browsers), locationOf));
}

void CssPreferences::storePreviewBrowsers(std::vector<CssWindowsProcess> browsers)
{
    previewBrowsers_ = std::move(browsers);
    // A current document missing from the document list is forgotten here, so the documents must
    // be in place before the browsers are stored.
    if (!getCurrentPreviewDocument())
        currentPreviewDocument_.clear();
}

void CssPreferences::setPreviewDocuments(std::vector<KelWindowsFileAlias> documents)
{
    previewDocuments_ = withoutRepeats(std::move(documents), locationOf);
}

void CssPreferences::setCurrentPreviewBrowsers(std::vector<std::string> paths)
{
    currentPreviewBrowsers_ = withoutRepeats(std::move(paths), [](const std::string& path) { return path; });
}

std::vector<CssWindowsProcess> CssPreferences::getCurrentPreviewBrowsers() const
{
    // The result follows the order of the browser list, not the order of choosing: with a, b, c
    // listed and c, x, a chosen, it is a, c.
    std::vector<CssWindowsProcess> chosen;
    for (const CssWindowsProcess& browser : previewBrowsers_)
        if (std::find(currentPreviewBrowsers_.begin(), currentPreviewBrowsers_.end(), browser.getLocation()) !=
            currentPreviewBrowsers_.end())
            chosen.push_back(browser);
    return chosen;
}

std::optional<KelWindowsFileAlias> CssPreferences::getCurrentPreviewDocument() const
{
    if (currentPreviewDocument_.empty())
        return std::nullopt;
    for (const KelWindowsFileAlias& document : previewDocuments_)
        if (document.getLocation() == currentPreviewDocument_)
            return document;
    return std::nullopt;
}

void CssPreferences::setEditorWindowLocations(std::vector<EditorLocation> locations)
{
    editorWindowLocations_ = std::move(locations);
}

std::optional<StoredPoint> CssPreferences::getEditorLocation(std::string_view windowName) const
{
    for (const EditorLocation& entry : editorWindowLocations_)
        if (entry.windowName == windowName)
            return entry.location;
    return std::nullopt;
}

void CssPreferences::setEditorLocation(std::string_view windowName, StoredPoint location)
{
    // An existing entry is changed in place, so moving a window again adds no second entry for its
    // name.
    for (EditorLocation& entry : editorWindowLocations_) {
        if (entry.windowName == windowName) {
            entry.location = location;
            return;
        }
    }
    editorWindowLocations_.push_back({std::string(windowName), location});
}

std::vector<KelWindowsFileAlias> CssPreferences::getRecentDocuments() const
{
    // Files that are missing now are left out of the answer only; the member keeps them, and they
    // show again once the file is back.
    std::vector<KelWindowsFileAlias> existing;
    for (const KelWindowsFileAlias& document : recentDocuments_)
        if (KelTextFile(document.getLocation()).fileExists())
            existing.push_back(document);
    return existing;
}

void CssPreferences::setRecentDocuments(std::vector<KelWindowsFileAlias> documents)
{
    recentDocuments_ = withoutRepeats(std::move(documents), locationOf);
}

void CssPreferences::addOneRecentDocument(std::string path)
{
    // A path already present keeps its place and does not become the newest.
    if (std::any_of(recentDocuments_.begin(), recentDocuments_.end(),
                    [&](const KelWindowsFileAlias& document) { return document.getLocation() == path; }))
        return;
    // The size is tested before adding: ten entries grow to eleven, and from eleven the oldest
    // goes first, so the list stays at eleven.
    if (recentDocuments_.size() > 10)
        recentDocuments_.erase(recentDocuments_.begin());
    recentDocuments_.emplace_back(std::move(path));
}

std::optional<WindowPlace> CssPreferences::getCurrentMainWindowSize() const
{
    const std::optional<MainWindowState> main = getApplication().getMainWindowState();
    if (!main)
        return mainWindowSize_;
    // A maximized window gives no place at all, not even the stored one, which serves only when
    // there is no main window. Both pairs below put the vertical value first.
    if (main->maximized)
        return std::nullopt;
    return WindowPlace{{main->top, main->left}, {main->height, main->width}};
}

void CssPreferences::selectPreviewBrowser(const std::string& path)
{
    // Choosing works as a switch: with a and b chosen, choosing a leaves b, and choosing it again
    // gives b, a.
    std::vector<std::string> chosen = currentPreviewBrowsers_;
    if (auto found = std::find(chosen.begin(), chosen.end(), path); found != chosen.end())
        chosen.erase(found);
    else
        chosen.push_back(path);
    setCurrentPreviewBrowsers(std::move(chosen));
    setUpPreviewMenu();
    previewFrontWindow();
}

void CssPreferences::changePreviewMode(std::string modeName)
{
    previewModeName_ = std::move(modeName);
    previewFrontWindow();
    setUpPreviewMenu();
}

void CssPreferences::selectPreviewDocument(const std::string& path)
{
    // Choosing the current document again only brings back the document mode; it is neither
    // checked nor previewed again.
    if (path == currentPreviewDocument_) {
        previewModeName_ = "Show Document";
        setUpPreviewMenu();
        return;
    }
    // Cleared first, so that the reason read below cannot be left over from an earlier failure.
    clearErrorHandler();
    const bool listed = std::any_of(
        previewDocuments_.begin(), previewDocuments_.end(),
        [&](const KelWindowsFileAlias& document) { return document.getLocation() == path; });
    if (!listed)
        setLastError("Document Not Listed");
    // The check is not run for an unlisted path. A refusal returns before the mode or the current
    // document is touched.
    if (!listed || (previewDocumentCheck && !previewDocumentCheck(path))) {
        // The check may refuse without setting an error; a general message then stands in.
        std::string reason = getLastError();
        if (reason.empty())
            reason = getMessage("Preview Failed");
        showError(substitute(getMessage("Bad Preview Document"), {reason}));
        return;
    }
    previewModeName_ = "Show Document";
    currentPreviewDocument_ = path;
    setUpPreviewMenu();
    previewFrontWindow();
}

bool CssPreferences::editBrowserList()
{
    if (!listEditorPort)
        return true;
    const auto edited = listEditorPort->editList(PreviewListEditorPort::List::Browsers, locationsOf(previewBrowsers_));
    if (!edited)
        return true;
    storePreviewBrowsers(withoutRepeats(recordsAt<CssWindowsProcess>(*edited), locationOf));
    // With nothing chosen before, every listed browser becomes chosen. Otherwise the last one
    // listed joins the choice: a chosen and a, b listed gives a, b. If it was chosen already, the
    // setter drops the repeat.
    std::vector<std::string> chosen;
    if (currentPreviewBrowsers_.empty())
        chosen = locationsOf(previewBrowsers_);
    else if (!previewBrowsers_.empty()) {
        chosen = currentPreviewBrowsers_;
        chosen.push_back(previewBrowsers_.back().getLocation());
    }
    setCurrentPreviewBrowsers(std::move(chosen));
    return saveAfterEditing();
}

bool CssPreferences::editPreviewDocumentList()
{
    if (!listEditorPort)
        return true;
    const auto edited = listEditorPort->editList(PreviewListEditorPort::List::Documents,
                                                 locationsOf(previewDocuments_));
    if (!edited)
        return true;
    setPreviewDocuments(recordsAt<KelWindowsFileAlias>(*edited));
    // The last document listed becomes the current one; an emptied list goes back to a mode that
    // needs no document.
    previewModeName_ = previewDocuments_.empty() ? "All Properties" : "Show Document";
    currentPreviewDocument_ = previewDocuments_.empty() ? std::string() : previewDocuments_.back().getLocation();
    return saveAfterEditing();
}

bool CssPreferences::saveAfterEditing()
{
    // The menu is set up before saving, so it matches the edited lists even when saving fails; the
    // edit then stays in memory and the operation answers false.
    setUpPreviewMenu();
    if (savePreferences())
        return true;
    showError(substitute(getMessage("SavePreferencesFailed"), {getLastError()}));
    return false;
}

void CssPreferences::setUpPreviewMenu()
{
    // An application that takes no operations is passed over.
    if (auto* application = dynamic_cast<OperationTarget*>(&getApplication()))
        (void)application->perform("Set Up Preview Menu");
}

void CssPreferences::previewFrontWindow()
{
    if (OperationTarget* front = getApplication().getFrontWindow())
        (void)front->perform("Preview in Browser");
}

} // namespace vellicor::foundation
