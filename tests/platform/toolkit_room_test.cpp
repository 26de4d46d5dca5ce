#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/application.h"
#include "support/core/limited_memory.h"

using namespace vellicor;

namespace {

// Translucent and antialiased, so that Qt's raster engine fills it span by span, handing parts of
// it to the threads of its pool and waiting for each.
void paintLargeArea(QImage& image)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1), QColor(10, 20, 30, 128));
}

// In a program of its own (this test program started again), whose pool lets an idle thread go
// after a moment as Qt's does after 30 seconds: paints as a window's first paint does, opens the
// application, limits the address space so that no thread can be made, and paints again once the
// threads have been idle for longer than that.
TEST(PaintingThreads, DISABLED_LimitedPainting)
{
    const QString report = qEnvironmentVariable("VELLICOR_PAINTING_REPORT");
    if (report.isEmpty())
        GTEST_SKIP() << "started only by the test below";
    QThreadPool::globalInstance()->setExpiryTimeout(50);
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    paintLargeArea(image);
    platform::Application application;
    application.open();
    struct rlimit space { };
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &space), 0);
    space.rlim_cur = test::addressSpaceInUse() + (std::size_t(4) << 20);
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &space), 0);
    QThread::msleep(300);
    paintLargeArea(image);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("painted");
    file.close();
    application.close();
}

// Painting never waits for a thread that memory too short could not make: the threads Qt paints
// in are made as the application opens and kept.
TEST(PaintingThreads, APaintAfterThePoolsIdleTimeNeedsNoNewThread)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer maps terabytes of shadow memory: the address space cannot be limited";
#endif
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString report = folder.filePath("report.txt");
    QProcess limited;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("VELLICOR_PAINTING_REPORT", report);
    limited.setProcessEnvironment(environment);
    limited.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    limited.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=PaintingThreads.DISABLED_LimitedPainting", "--gtest_also_run_disabled_tests"});
    // A painting that waits for a thread never ends.
    const bool finished = limited.waitForFinished(60'000);
    if (!finished)
        limited.kill();
    EXPECT_TRUE(finished) << "the painting waited for a thread that could not be made";
    EXPECT_EQ(limited.exitCode(), 0);
    QFile file(report);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "painted");
}

} // namespace
