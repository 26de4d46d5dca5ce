#include "ui/widgets/widgets.h"

#include <QJsonObject>
#include <QScrollBar>

#include "platform/text_conversion.h"
#include "platform/window_builder.h"
#include "ui/widgets/group_box_fake.h"
#include "ui/widgets/kel_3d_line.h"
#include "ui/widgets/kel_bevel_button_group.h"
#include "ui/widgets/kel_drag_scroll_list.h"
#include "ui/widgets/kel_gs_bevel_button.h"
#include "ui/widgets/kel_gs_borders.h"
#include "ui/widgets/kel_help_window.h"
#include "ui/widgets/kel_icons.h"
#include "ui/widgets/kel_notifying_edit_text.h"
#include "ui/widgets/kel_self_loading_items.h"
#include "ui/widgets/kel_type_ahead_scroll_list.h"

namespace vellicor::widgets {

namespace {

template <typename Item>
platform::ItemFactory withParent()
{
    return [](const QJsonObject&, QWidget* parent) { return new Item(parent); };
}

template <typename Item>
platform::ItemFactory withData()
{
    return [](const QJsonObject& data, QWidget* parent) { return new Item(data, parent); };
}

} // namespace

void registerWidgets()
{
    static const bool registered = [] {
        platform::registerItemClass("Kel Notifying Edit Text", withParent<KelNotifyingEditText>());
        platform::registerItemClass("Kel Self Loading Push Button", withParent<KelSelfLoadingPushButton>());
        platform::registerItemClass("Kel Self Loading Text", withParent<KelSelfLoadingText>());
        platform::registerItemClass("Kel Type Ahead Scroll List", withParent<KelTypeAheadScrollList>());
        platform::registerItemClass("Kel Drag & Scroll List", withParent<KelDragScrollList>());
        platform::registerItemClass("Group Box Fake", withData<GroupBoxFake>());
        platform::registerItemClass("Kel 3D Line", withData<Kel3DLine>());
        platform::registerItemClass("Kel GS Bevel Button", withData<KelGsBevelButton>());
        platform::registerItemClass("Kel GS Select Button", withData<KelGsSelectButton>());
        platform::registerItemClass("Kel Bevel Button Group", withData<KelBevelButtonGroup>());
        platform::registerItemClass("Small Icon", withParent<SmallIcon>());
        platform::registerItemClass("Kel GS Scroll Bar", [](const QJsonObject& data, QWidget* parent) {
            const QRect frame = platform::frameOf(data);
            return new QScrollBar(frame.height() > frame.width() ? Qt::Vertical : Qt::Horizontal, parent);
        });
        platform::registerItemAttribute("border", [](QWidget* item, const QJsonValue& value) {
            // The bevel buttons draw their own.
            if (!dynamic_cast<KelGsBevelButton*>(item) && value.isString())
                attachBorder(item, platform::fromQString(value.toString()));
        });
        platform::registerItemAttribute(
            "balloon", [](QWidget* item, const QJsonValue& value) { attachBalloonHelp(item, value.toObject()); });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::widgets
