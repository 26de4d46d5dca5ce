#pragma once

#include <QJsonObject>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/operations.h"
#include "platform/item.h"
#include "platform/views.h"
#include "platform/window_builder.h"

// The editor of a value that is an address in url() form or one of a few words: a chooser ("URL
// Value Chooser": "url", "locate", and words such as "none") and the address field ("URL Value"),
// shown only for the url form. "locate" finds the file in the open dialog and writes its path
// relative to the style sheet.
namespace vellicor::views {

// The address of a url() text as the user reads it: without "url(", ")" and quotes, escapes read.
std::string addressOfUrl(std::string_view text);
// The address as a well-formed url(): quoted, with '"' and '\' escaped, when it holds a blank, a
// quote, a bracket or a backslash.
std::string urlOfAddress(std::string_view address);

class CssUrlEditingView : public platform::View, public platform::ValueItem, public foundation::OperationTarget {
public:
    CssUrlEditingView(const QJsonObject& data, QWidget* parent);

    // " " clears; a text beginning "url" shows its address; any other text goes to the chooser.
    void setItemValue(std::string_view text) override;
    // "url(...)", " " for the url form without an address, "" for the blank choice, else the word.
    std::string getItemValue() const override;

    // The full path of the style sheet that addresses are relative to; nothing while it has no file.
    void setStyleSheetPath(std::optional<std::string> path) { styleSheetPath_ = std::move(path); }
    // The chooser changed to `entry`.
    void changeUrlValue(const std::string& entry);

private:
    platform::Item item(std::string_view name) const;
    void showUrl(bool shown);
    void locate();

    std::optional<std::string> styleSheetPath_;
};

} // namespace vellicor::views
