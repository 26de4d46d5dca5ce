#pragma once

#include <QWidget>
#include <string_view>

#include "platform/item.h"

// What the editors nested in pages and editor windows (the value, colour and URL editors) share.
namespace vellicor::views {

// The editor's item of that name (the editor itself included), depth first.
platform::Item itemWithin(const QWidget* editor, std::string_view name);

// Lays the editor out as one line among a page's: its rows add no margins and captions stay on one
// line beside their field. A page holds several editors with the same items: each named item is
// known to assistive technology by the editor's name and its own ("Color Property # Color Value"),
// unless its name is its own already (`ownNamed`, a chooser named after the property).
void fitNestedEditor(QWidget& editor, const QWidget* ownNamed = nullptr);

} // namespace vellicor::views
