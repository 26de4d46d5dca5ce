/*
 * Carries the preferences between a CssPreferences object and the settings storage. Loading reads
 * the stored values into an array and hands a setting over when its value has the expected kind;
 * otherwise the preferences keep what they had. Saving builds an array in the same order from the
 * getters and writes it key by key. Paired helpers turn path lists, editor locations and the
 * window place to and from stored values. The dialogs' folder is kept the same way, though it
 * lives outside the preferences object.
 */
#include "foundation/css_registry.h"

#include <filesystem>

#include "foundation/css_preferences.h"
#include "foundation/file_dialogs.h"
#include "foundation/kel_error_handler.h"

namespace vellicor::foundation {

namespace {

// Other kinds, the empty text and relative paths all fail, so of a stored list holding
// "/usr/bin/browse", "browse" and 5 only the first survives in pathsOf().
bool isAbsolutePath(const StoredValue& value)
{
    const auto* text = value.as<std::string>();
    return text && !text->empty() && text->front() == '/';
}

// The absolute paths among the elements of a stored list; nothing when the value is no list.
std::optional<std::vector<std::string>> pathsOf(const std::optional<StoredValue>& value)
{
    const auto* list = value ? value->as<StoredList>() : nullptr;
    // Nothing here means the caller leaves its list alone, whereas a stored empty list gives an
    // empty vector, which replaces it.
    if (!list)
        return std::nullopt;
    std::vector<std::string> paths;
    for (const StoredValue& element : *list)
        if (isAbsolutePath(element))
            paths.push_back(*element.as<std::string>());
    return paths;
}

StoredValue textList(const std::vector<std::string>& texts)
{
    StoredList list;
    for (const std::string& text : texts)
        list.emplace_back(text);
    return list;
}

// [text, point] pairs; any other element is skipped.
std::optional<std::vector<EditorLocation>> editorLocationsOf(const std::optional<StoredValue>& value)
{
    const auto* list = value ? value->as<StoredList>() : nullptr;
    if (!list)
        return std::nullopt;
    std::vector<EditorLocation> locations;
    for (const StoredValue& element : *list) {
        const auto* pair = element.as<StoredList>();
        // The size is tested before the elements are indexed, and both kinds before the pointers
        // from as() are dereferenced.
        if (pair && pair->size() == 2 && (*pair)[0].is<std::string>() && (*pair)[1].is<StoredPoint>())
            locations.push_back({*(*pair)[0].as<std::string>(), *(*pair)[1].as<StoredPoint>()});
    }
    return locations;
}

StoredValue locationList(const std::vector<EditorLocation>& locations)
{
    StoredList list;
    for (const EditorLocation& entry : locations)
        list.emplace_back(StoredList{entry.windowName, entry.location});
    return list;
}

// TRUE (maximised) or [location, size]; nothing for any other value.
std::optional<std::optional<WindowPlace>> windowPlaceOf(const std::optional<StoredValue>& value)
{
    if (!value)
        return std::nullopt;
    // The outer optional says whether the value was usable, the inner one whether there is a
    // place. TRUE gives a filled outer around an empty inner, so the caller stores "maximised";
    // FALSE gives an empty outer, and the caller changes nothing.
    if (const bool* maximised = value->as<bool>())
        return *maximised ? std::optional<std::optional<WindowPlace>>(std::optional<WindowPlace>()) : std::nullopt;
    const auto* list = value->as<StoredList>();
    if (list && list->size() == 2 && (*list)[0].is<StoredPoint>() && (*list)[1].is<StoredPoint>())
        return std::optional<WindowPlace>(WindowPlace{*(*list)[0].as<StoredPoint>(), *(*list)[1].as<StoredPoint>()});
    return std::nullopt;
}

StoredValue windowPlaceValue(const std::optional<WindowPlace>& place)
{
    // Maximised is written as a real value, so that windowPlaceOf() can tell it from a setting
    // that was not stored.
    if (!place)
        return true;
    return StoredList{place->location, place->size};
}

// Null both for a missing value and for one of another kind, so callers need a single test.
template <typename T>
const T* kindOf(const std::optional<StoredValue>& value)
{
    return value ? value->as<T>() : nullptr;
}

bool isFolder(const std::string& path)
{
    // With an error code, is_directory() answers false for a path it cannot examine instead of
    // throwing.
    std::error_code error;
    return !path.empty() && path.front() == '/' && std::filesystem::is_directory(path, error);
}

} // namespace

// A name's position is the index used by loadPreferences() and savePreferences(), so adding or
// moving a name needs the same change in both.
const std::array<std::string_view, 11>& CssRegistry::settingNames()
{
    static const std::array<std::string_view, 11> names{"Live Preview?",
                                                        "Preview Mode Name",
                                                        "Preview Browsers",
                                                        "Preview Documents",
                                                        "Current Preview Document",
                                                        "Editor Window Locations",
                                                        "Current Preview Browsers",
                                                        "Main Window Size",
                                                        "Current Directory",
                                                        "Recent Documents",
                                                        "Show Assistant?"};
    return names;
}

// Loading and saving share this path. The version is part of it, so when getVersion() gives
// another text, the settings stored under the earlier one are not found.
std::string CssRegistry::makeNamedKeyPath(std::string_view settingName) const
{
    return "Software" + getCompany() + getProduct() + getVersion() + "Toolbar" + std::string(settingName);
}

std::optional<StoredValue> CssRegistry::loadNamedKey(std::string_view settingName)
{
    openKey(makeNamedKeyPath(settingName));
    const std::optional<std::string> text = getKeyStringValue(settingName);
    // Closed before the text is examined, so that the early returns below leave no key open.
    close();
    if (!text)
        return std::nullopt;
    StoredValue value = readValueText(*text);
    if (value.isNull())
        return std::nullopt;
    return value;
}

bool CssRegistry::saveNamedKey(std::string_view settingName, const StoredValue& value)
{
    openKey(makeNamedKeyPath(settingName));
    const bool saved = setKeyStringValue(settingName, printValueText(value));
    close();
    return saved;
}

void CssRegistry::loadPreferences(CssPreferences& preferences)
{
    std::array<std::optional<StoredValue>, 11> values;
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = loadNamedKey(settingNames()[index]);
    if (const bool* live = kindOf<bool>(values[0]))
        preferences.setLivePreview(*live);
    if (const auto* mode = kindOf<std::string>(values[1]))
        preferences.setPreviewModeName(*mode);
    if (auto browsers = pathsOf(values[2]))
        preferences.setPreviewBrowsers(recordsAt<CssWindowsProcess>(*browsers));
    if (auto documents = pathsOf(values[3]))
        preferences.setPreviewDocuments(recordsAt<KelWindowsFileAlias>(*documents));
    if (const auto* current = kindOf<std::string>(values[4]))
        preferences.setCurrentPreviewDocument(*current);
    if (auto locations = editorLocationsOf(values[5]))
        preferences.setEditorWindowLocations(std::move(*locations));
    if (auto chosen = pathsOf(values[6]))
        preferences.setCurrentPreviewBrowsers(std::move(*chosen));
    // The dereferenced value is itself an optional: empty for maximised, filled for a stored
    // location and size.
    if (auto place = windowPlaceOf(values[7]))
        preferences.setMainWindowSize(*place);
    // A folder that has gone since the last run is ignored, and the dialogs keep the one they
    // have.
    if (const auto* folder = kindOf<std::string>(values[8]); folder && isFolder(*folder))
        setFileDialogsFolder(*folder);
    if (auto recent = pathsOf(values[9]))
        preferences.setRecentDocuments(recordsAt<KelWindowsFileAlias>(*recent));
    if (const bool* show = kindOf<bool>(values[10]))
        preferences.setShowAssistant(*show);
}

bool CssRegistry::savePreferences(const CssPreferences& preferences)
{
    // Must hold one value for each entry of settingNames(), in that order, because the loop below
    // takes its count and its index from the names.
    const StoredValue values[] = {
        preferences.getLivePreview(),
        preferences.getPreviewModeName(),
        textList(locationsOf(preferences.getPreviewBrowsers())),
        textList(locationsOf(preferences.getPreviewDocuments())),
        preferences.getCurrentPreviewDocumentName(),
        locationList(preferences.getEditorWindowLocations()),
        textList(locationsOf(preferences.getCurrentPreviewBrowsers())),
        windowPlaceValue(preferences.getCurrentMainWindowSize()),
        getFileDialogsFolder(),
        textList(locationsOf(preferences.getRecentDocuments())),
        preferences.getShowAssistant(),
    };
    std::optional<std::string> firstFailure;
    // The save stands first in the condition, so it runs even after a failure; with the two tests
    // swapped, && would skip the remaining settings. The reason is copied at once because a later
    // failure can replace it in the error holder.
    for (std::size_t index = 0; index < settingNames().size(); ++index)
        if (!saveNamedKey(settingNames()[index], values[index]) && !firstFailure)
            firstFailure = getLastError();
    // If settings 2 and 5 fail, the reason kept is that of 2, and it is put back here for the
    // caller to show.
    if (firstFailure)
        setLastErrorMessage(*firstFailure);
    return !firstFailure;
}

std::string CssRegistry::getRootDirectory() const
{
    // On Linux this link leads to the running executable: "/opt/vl/bin/app" gives "/opt/vl/bin/".
    // When it cannot be read the answer is "/", which still ends as callers expect.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "/";
    return program.parent_path().string() + "/";
}

} // namespace vellicor::foundation
