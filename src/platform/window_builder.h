#pragma once

#include <QIcon>
#include <QJsonObject>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

// Window items made from their data. An item's data holds its "name" (the Qt objectName, exactly
// as the window's description gives it), its "class", its "frame" [top, left, bottom, right], the
// edges that "follow" the window, its "title" or "titleKey" (a message-catalogue key), "entries",
// "value", "active", "visible", "font", its "tooltip" and its behaviours ("click", "exit", "change", "key"). The
// format is described in resources/prototypes/README.md.
namespace vellicor::platform {

// Makes the widget of a program's own item class; the builder then applies the common data (name,
// frame, state, entries, behaviours) as for the built-in class the widget derives from.
using ItemFactory = std::function<QWidget*(const QJsonObject& data, QWidget* parent)>;
void registerItemClass(std::string className, ItemFactory factory);

// Data that the program adds to items of any class (a border drawn around the item, its balloon
// help): once the common data is applied, `apply` runs for every item whose data holds the key.
using ItemAttribute = std::function<void(QWidget* item, const QJsonValue& value)>;
void registerItemAttribute(std::string key, ItemAttribute apply);

// An item class of the program that finishes its own making once the common data and the
// attributes are applied (a caption looked up, a first choice made among its items).
class FinishingItem {
public:
    virtual ~FinishingItem() = default;
    virtual void finishItem(const QJsonObject& data) = 0;
};

// An item class of the program whose drawing reaches beyond its frame (an edge drawn around it, a
// line drawn between its end points). It is told its frame each time it is placed and answers the
// geometry its widget takes; the frame stays what its data says.
class DrawnItem {
public:
    virtual ~DrawnItem() = default;
    virtual QRect placeFrame(const QRect& frame) = 0;
};

// Puts the item's widget at its frame, or where a drawn item asks to be for that frame.
void placeItem(QWidget* item, const QRect& frame);

// Makes the item and everything in it. Throws std::runtime_error for a class that is neither
// built in nor registered: the window data and the program disagree.
QWidget* buildItem(const QJsonObject& data, QWidget* parent);
// Makes a view without filling it: a tab control's page, which fills itself when it is entered.
QWidget* buildPage(const QJsonObject& data, QWidget* parent);

// The frame of an item's data as a Qt rectangle; an invalid one when the data gives no frame.
QRect frameOf(const QJsonObject& data);
// A size of the data ({"width": w, "height": h}) as a Qt size; an invalid one when it gives none.
QSize sizeOf(const QJsonValue& size);

// The icon of that name: the program's own (":/icons/NAME.png") or the system's stop, question,
// exclamation and note icons.
QIcon iconNamed(std::string_view name);

} // namespace vellicor::platform
