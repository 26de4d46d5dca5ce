#pragma once

#include <QJsonObject>
#include <QRect>
#include <QIcon>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

// Window items made from their data. An item's data holds its "name" (the Qt objectName, exactly
// as the window's description gives it), its "class", its "frame" [top, left, bottom, right], the
// edges that "follow" the window, its "title" or "titleKey" (a message-catalogue key), "entries",
// "value", "active", "visible", "font" and its behaviours ("click", "exit", "change", "key"). The
// format is described in resources/prototypes/README.md.
namespace vellicor::platform {

// Makes the widget of a program's own item class; the builder then applies the common data (name,
// frame, state, entries, behaviours) as for the built-in class the widget derives from.
using ItemFactory = std::function<QWidget*(const QJsonObject& data, QWidget* parent)>;
void registerItemClass(std::string className, ItemFactory factory);

// Makes the item and everything in it. Throws std::runtime_error for a class that is neither
// built in nor registered: the window data and the program disagree.
QWidget* buildItem(const QJsonObject& data, QWidget* parent);
// Makes a view without filling it: a tab control's page, which fills itself when it is entered.
QWidget* buildPage(const QJsonObject& data, QWidget* parent);

// The frame of an item's data as a Qt rectangle; an invalid one when the data gives no frame.
QRect frameOf(const QJsonObject& data);

// The icon of that name: the program's own (":/icons/NAME.png") or the system's stop, question,
// exclamation and note icons.
QIcon iconNamed(std::string_view name);

} // namespace vellicor::platform
