#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/css_registry.h"
#include "foundation/css_windows_process.h"
#include "foundation/kel_preferences.h"
#include "foundation/kel_windows_file_alias.h"
#include "foundation/operations.h"
#include "foundation/value_text_form.h"

namespace vellicor::foundation {

// Where a palette was last: its window name and its place (v, h).
struct EditorLocation {
    std::string windowName;
    StoredPoint location;
    bool operator==(const EditorLocation&) const = default;
};

// The main window's place when it is not maximised.
struct WindowPlace {
    StoredPoint location;
    StoredPoint size;
    bool operator==(const WindowPlace&) const = default;
};

// The paths of records that answer getLocation() (browsers, documents), and records made from paths.
template <typename T>
std::vector<std::string> locationsOf(const std::vector<T>& items)
{
    std::vector<std::string> paths;
    for (const T& item : items)
        paths.push_back(item.getLocation());
    return paths;
}

template <typename T>
std::vector<T> recordsAt(const std::vector<std::string>& paths)
{
    std::vector<T> items;
    for (const std::string& path : paths)
        items.emplace_back(path);
    return items;
}

// The two list editors, as the preferences run them. The window layer installs the port; without
// one every editing counts as cancelled.
class PreviewListEditorPort {
public:
    enum class List { Browsers, Documents };
    virtual ~PreviewListEditorPort() = default;
    // Runs the editor of that list on the paths, modally; the edited paths after OK, nothing after
    // Cancel or any other way of closing it.
    virtual std::optional<std::vector<std::string>> editList(List list, const std::vector<std::string>& paths) = 0;
};
void setPreviewListEditorPort(PreviewListEditorPort* port);
PreviewListEditorPort* getPreviewListEditorPort();

// Whether the HTML document at a path can serve as the preview document; false with the reason in
// the error holder. The document layer installs it; without one every listed document serves.
using PreviewDocumentCheck = std::function<bool(const std::string& path)>;
void setPreviewDocumentCheck(PreviewDocumentCheck check);

// Every setting of the program, kept per user through its registry object. A browser and a
// document are known by their paths: the chosen browsers and the current preview document are
// paths too, so two files of the same name in two folders are two choices.
//
// As a receiver of operations it takes "Select Preview Browser" (a browser's path),
// "Select Preview Document" (a document's path), "Change Preview Mode" (the mode name), "Edit
// Browser List" and "Edit Preview Document List".
// Its own calls out go by name: "Set Up Preview Menu" to the application and "Preview in Browser"
// to the front window; neither does anything until those receivers take it.
class CssPreferences : public KelPreferences, public OperationTarget {
public:
    CssPreferences();

    std::string getName() const override; // "Vellicor Preferences"
    bool load() override;
    // Writes every setting; false when any failed, with the reason in the error holder.
    bool savePreferences() override;
    // Resets what a run changes, after the last save: mode, live preview and the lists.
    bool close() override;
    std::string getRootDirectory() const;

    bool getLivePreview() const { return livePreview_; }
    void setLivePreview(bool live) { livePreview_ = live; }
    const std::string& getPreviewModeName() const { return previewModeName_; }
    void setPreviewModeName(std::string name) { previewModeName_ = std::move(name); }
    // 1 when the name holds "All", else 2 when it holds "Current", else 3.
    int getPreviewMode() const;

    const std::vector<CssWindowsProcess>& getPreviewBrowsers() const { return previewBrowsers_; }
    // A path listed twice is kept once, at its first place.
    void setPreviewBrowsers(std::vector<CssWindowsProcess> browsers);
    const std::vector<KelWindowsFileAlias>& getPreviewDocuments() const { return previewDocuments_; }
    void setPreviewDocuments(std::vector<KelWindowsFileAlias> documents);

    // The chosen browsers' paths, each once, in the order they were chosen.
    const std::vector<std::string>& getCurrentPreviewBrowserNames() const { return currentPreviewBrowsers_; }
    void setCurrentPreviewBrowsers(std::vector<std::string> paths);
    // The listed browsers that are chosen, in list order.
    std::vector<CssWindowsProcess> getCurrentPreviewBrowsers() const;

    // The current preview document's path; the empty text for none.
    const std::string& getCurrentPreviewDocumentName() const { return currentPreviewDocument_; }
    void setCurrentPreviewDocument(std::string path) { currentPreviewDocument_ = std::move(path); }
    // The listed document at that path; nothing when it is not listed.
    std::optional<KelWindowsFileAlias> getCurrentPreviewDocument() const;

    const std::vector<EditorLocation>& getEditorWindowLocations() const { return editorWindowLocations_; }
    void setEditorWindowLocations(std::vector<EditorLocation> locations);
    std::optional<StoredPoint> getEditorLocation(std::string_view windowName) const;
    void setEditorLocation(std::string_view windowName, StoredPoint location);

    // The recent documents whose files still exist; the stored list keeps the others.
    std::vector<KelWindowsFileAlias> getRecentDocuments() const;
    const std::vector<KelWindowsFileAlias>& getStoredRecentDocuments() const { return recentDocuments_; }
    void setRecentDocuments(std::vector<KelWindowsFileAlias> documents);
    // Appends the path unless it is listed (then nothing moves); beyond 11 the oldest goes.
    void addOneRecentDocument(std::string path);

    // Nothing means maximised.
    const std::optional<WindowPlace>& getMainWindowSize() const { return mainWindowSize_; }
    void setMainWindowSize(std::optional<WindowPlace> place) { mainWindowSize_ = std::move(place); }
    // The main window's place as it stands now; the stored one when there is no main window.
    std::optional<WindowPlace> getCurrentMainWindowSize() const;

    bool getShowAssistant() const { return showAssistant_; }
    void setShowAssistant(bool show) { showAssistant_ = show; }

    // Switches the browser at that path on or off, rebuilds the Preview menu and asks the front
    // window to preview.
    void selectPreviewBrowser(const std::string& path);
    void changePreviewMode(std::string modeName);
    // Makes the listed document at that path the preview document, once it passed the check, and
    // the mode "Show Document"; the front window then previews. A document that fails is named to
    // the user with the reason, and the mode and the current document stay as they were.
    void selectPreviewDocument(const std::string& path);
    // Run the list editors; after OK the lists change and the preferences are saved (a failed save
    // is shown to the user). False only when that save failed.
    bool editBrowserList();
    bool editPreviewDocumentList();

    CssRegistry& getRegistry() { return registry_; }

private:
    // Stores the browsers, and forgets the current document when it is not listed.
    void storePreviewBrowsers(std::vector<CssWindowsProcess> browsers);
    bool saveAfterEditing();
    void setUpPreviewMenu();
    void previewFrontWindow();

    bool livePreview_ = false;
    std::string previewModeName_ = "All Properties";
    std::vector<CssWindowsProcess> previewBrowsers_;
    std::vector<KelWindowsFileAlias> previewDocuments_;
    std::string currentPreviewDocument_;
    std::vector<EditorLocation> editorWindowLocations_{{"Assistant", {198, 237}}};
    CssRegistry registry_;
    std::vector<std::string> currentPreviewBrowsers_;
    std::vector<KelWindowsFileAlias> recentDocuments_;
    std::optional<WindowPlace> mainWindowSize_;
    bool showAssistant_ = true;
};

} // namespace vellicor::foundation
