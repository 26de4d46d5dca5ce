#include "support/ui/ui_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QPixmap>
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

bool spinUntil(const std::function<bool()>& done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace vellicor::test
