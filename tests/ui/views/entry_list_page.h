#pragma once

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "ui/views/property_pages_fixture.h"
#include "ui/widgets/kel_drag_scroll_list.h"

// The pages whose properties are lists that the user fills from two fields (Quotes, Counters):
// their lists clicked, their fields typed into and their buttons pressed as a user does.
namespace vellicor::test {

class EntryListPage : public PropertyPages {
protected:
    static std::vector<std::string> entries(std::string_view list) { return item(list).getItemList(); }
    static void clickEntry(std::string_view list, int position)
    {
        auto* shown = static_cast<widgets::KelDragScrollList*>(item(list).widget());
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->getItemRect(position).center());
    }
    static QLineEdit& field(std::string_view name) { return *qobject_cast<QLineEdit*>(item(name).widget()); }
    static std::string text(std::string_view name) { return field(name).text().toStdString(); }
    // Selects the field's text and types over it, each character a key of its own, whatever its
    // script; an empty text rubs the field out.
    static void typeInto(std::string_view name, const QString& keys)
    {
        QLineEdit& edit = field(name);
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        for (const QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static void press(std::string_view button)
    {
        QWidget* widget = item(button).widget();
        ASSERT_TRUE(widget->isEnabled()) << button;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

} // namespace vellicor::test
