#pragma once

#include <QWidget>
#include <string_view>

#include "platform/item.h"

// What the editors nested in pages and editor windows (the value, colour and URL editors) share.
namespace vellicor::views {

// Registers the item classes of the nested editors and their fields.
void registerNestedEditors();

// The editor's item of that name (the editor itself included), depth first.
platform::Item itemWithin(const QWidget* editor, std::string_view name);

// Lays the editor out as one line among a page's: its rows add no margins, captions stay on one
// line beside their field, and every named item is known to assistive technology by its name.
void fitNestedEditor(QWidget& editor);

} // namespace vellicor::views
