#include "ui/widgets/kel_type_ahead_scroll_list.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/item.h"
#include "platform/text_conversion.h"

namespace vellicor::widgets {

bool typesCharacter(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

KelTypeAheadScrollList::KelTypeAheadScrollList(QWidget* parent) : QListWidget(parent)
{
    addOperation("Idle", [this](const foundation::OperationInputs&) {
        idle();
        return true;
    });
}

void KelTypeAheadScrollList::finishItem(const QJsonObject& data)
{
    if (!data.contains("multiple"))
        setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void KelTypeAheadScrollList::keyPressEvent(QKeyEvent* event)
{
    if (!typesCharacter(*event))
        return QListWidget::keyPressEvent(event);
    event->accept();
    addToTypeAheadBuffer(platform::fromQString(event->text()));
    (void)selectTypedAhead();
}

void KelTypeAheadScrollList::keyboardSearch(const QString&) { }

void KelTypeAheadScrollList::addToTypeAheadBuffer(const std::string& typed) { typeAheadBuffer_ += typed; }

bool KelTypeAheadScrollList::selectTypedAhead()
{
    const QString buffer = platform::toQString(typeAheadBuffer_);
    for (int row = 0; row < count(); ++row) {
        if (item(row)->text().startsWith(buffer, Qt::CaseInsensitive)) {
            platform::Item(this).setSelectList({row + 1});
            return true;
        }
    }
    return false;
}

} // namespace vellicor::widgets
