#include "support/ui/ui_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QHelpEvent>
#include <QPixmap>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/prototypes.h"
#include "platform/text_conversion.h"
#include "platform/window.h"

namespace vellicor::test {

void loadFixturePrototypes()
{
    static const bool loaded = [] {
        for (const char* path : {VELLICOR_FIXTURES "/platform", VELLICOR_FIXTURES "/ui"}) {
            QDirIterator files(path, {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext())
                platform::addPrototypeFile(files.next());
        }
        return true;
    }();
    (void)loaded;
}

void snapshot(QWidget* window, std::string_view what)
{
    const QString folder = qEnvironmentVariable("VELLICOR_UI_SNAPSHOTS");
    if (folder.isEmpty() || !window)
        return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QStringLiteral("%1.%2-%3.png")
                       .arg(test ? test->test_suite_name() : "", test ? test->name() : "", platform::toQString(what));
    name.replace('/', '_').replace(' ', '_');
    window->grab().save(folder + "/" + name);
}

platform::modal_answers::Answer snapshotThen(std::string what, platform::modal_answers::Answer answer)
{
    return [what = std::move(what), answer = std::move(answer)](QWidget& window) {
        snapshot(&window, what);
        answer(window);
    };
}

void answerAlert(std::string& text)
{
    platform::modal_answers::expect(snapshotThen("alert", [&text](QWidget& shown) {
        platform::Window* alert = platform::windowOf(&shown);
        ASSERT_TRUE(alert);
        text = alert->findWindowItem("Verify Text").getValue();
        alert->findWindowItem("Yes").click();
    }));
}

QLabel* restPointerOn(QWidget& widget, QPoint where, std::string_view what)
{
    QToolTip::hideText();
    QHelpEvent rest(QEvent::ToolTip, where, widget.mapToGlobal(where));
    QApplication::sendEvent(&widget, &rest);
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<QLabel*>(shown);
        if (tip && shown->inherits("QTipLabel") && shown->isVisible()) {
            snapshot(tip, what);
            return tip;
        }
    }
    return nullptr;
}

std::string shownText(const QLabel& label)
{
    const QString text = label.text();
    if (label.textFormat() == Qt::PlainText || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text)))
        return platform::fromQString(text);
    QTextDocument document;
    document.setHtml(text);
    return platform::fromQString(document.toPlainText());
}

bool spinUntil(const std::function<bool()>& done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

QMenu* openMenuByKey(QWidget& field, char letter)
{
    QTest::keyClick(&field, static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void escapeBackTo(QWidget& field)
{
    for (int i = 0; i < 4 && !field.hasFocus() && QApplication::focusWidget(); ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : QApplication::focusWidget(), Qt::Key_Escape);
    }
}

void chooseByKeys(QWidget& field, char letter, const QString& item)
{
    QMenu* menu = openMenuByKey(field, letter);
    ASSERT_TRUE(menu) << letter;
    const QList<QAction*> items = menu->actions();
    const auto chosen = std::ranges::find_if(items, [&](const QAction* a) { return a->text().remove('&') == item; });
    ASSERT_NE(chosen, items.end()) << item.toStdString();
    menu->setActiveAction(*chosen);
    QTest::keyClick(menu, Qt::Key_Return);
}

} // namespace vellicor::test
