#pragma once

#include <QJsonObject>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_dialogs.h"
#include "platform/item.h"
#include "platform/window_builder.h"
#include "ui/views/base/css_editing_view.h"

// The editor of a value that is an address in url() form or one of a few words: a chooser ("URL
// Value Chooser": "url", "locate", and words such as "none") and the address field ("URL Value"),
// shown only for the url form. "locate" finds the file in the open dialog and writes its address
// relative to the style sheet; the dialog offers the image files, or the kinds the editor's data
// names ("locate": [[description, patterns], ...]). Each change the user makes is reported to the
// page at once; a cancelled dialog changes nothing, and neither does "locate" for a style sheet
// not saved yet, which the user is told to save first.
namespace vellicor::views {

// The address of a text that is one url() and nothing more, as the user reads it: without
// "url(", ")" and quotes, escapes read; nothing for any other text.
std::optional<std::string> addressOfUrl(std::string_view text);
// The address as a well-formed url(): quoted, with '"' and '\' escaped, when it holds a blank, a
// quote, a bracket or a backslash.
std::string urlOfAddress(std::string_view address);
// How the style sheet saved at `sheet` refers to the file at `file`: by a path relative to the
// sheet's folder; by the file's own "file:" URL when the path would climb to the root of the file
// system.
std::string addressOfFile(std::string_view sheet, std::string_view file);

class CssUrlEditingView : public CssEditingView, public platform::ValueItem, public platform::FinishingItem {
public:
    CssUrlEditingView(const QJsonObject& data, QWidget* parent);

    // A chooser whose data sends its choice nowhere is heard directly.
    void finishItem(const QJsonObject& data) override;
    // " " and the empty text clear; a url() shows its address; a word of the chooser is chosen.
    // Any other text (two urls, a url and a word, a gradient) is shown as written in the field,
    // and given back unchanged until the user changes the editor.
    void setItemValue(std::string_view text) override;
    // "url(...)" (the text as it was set while the address is unchanged), " " for the url form
    // without an address, "" for the blank choice, else the word.
    std::string getItemValue() const override;

    // The style sheet that addresses are relative to, for an editor in a window that holds no
    // style sheet of its own (an editor window); nothing while it has no file.
    void setStyleSheetPath(std::optional<std::string> path) { styleSheetPath_ = std::move(path); }
    // The user chose `entry` in the chooser. The entry shown chosen again changes nothing; the url
    // form without an address is no value yet, and the rule keeps its value until one is given.
    void changeUrlValue(const std::string& entry);

private:
    platform::Item item(std::string_view name) const;
    void showUrl(bool shown);
    void choose(const std::string& entry);
    // The address of the file the user chose, relative to the style sheet; nothing when cancelled
    // or when the style sheet has no file to be relative to.
    std::optional<std::string> locate() const;
    std::optional<std::string> styleSheetPath() const;

    std::optional<std::string> styleSheetPath_;
    std::vector<foundation::FileFilter> locateFilters_;
    // The url() text last set and the address it showed: given back while the field still shows it.
    std::string setText_;
    std::string setAddress_;
    // The field shows a value that is no single url() as written.
    bool asWritten_ = false;
    // The chooser's entry as last set or chosen: the entry the user saw before choosing.
    std::string chosen_;
};

} // namespace vellicor::views
