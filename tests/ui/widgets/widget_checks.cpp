#include "widget_checks.h"

#include <QApplication>
#include <QPainter>

#include "platform/text_conversion.h"
#include "ui/widgets/widgets.h"

namespace vellicor::test {

std::unique_ptr<platform::Window> openWindowWith(const QJsonArray& items, int width, int height)
{
    widgets::registerWidgets();
    const QJsonObject prototype{{"class", "Test Widget Window"},
                                {"title", "Widgets"},
                                {"size", QJsonObject{{"width", width}, {"height", height}}},
                                {"view", QJsonObject{{"items", items}}}};
    auto window = std::make_unique<platform::Window>(prototype);
    window->open();
    QApplication::processEvents();
    return window;
}

QPalette distinctPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(200, 120, 200));
    palette.setColor(QPalette::Button, QColor(180, 180, 120));
    palette.setColor(QPalette::Light, QColor(250, 250, 250));
    palette.setColor(QPalette::Dark, QColor(120, 120, 120));
    palette.setColor(QPalette::Shadow, QColor(30, 30, 30));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 160));
    return palette;
}

QImage grabView(const platform::Window& window)
{
    QApplication::processEvents();
    return window.getView().widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

ExpectedPixels::ExpectedPixels(QSize size, QColor background)
    : expected_(size, QImage::Format_RGB32), ignored_(size, QImage::Format_Mono)
{
    expected_.fill(background);
    ignored_.fill(0);
}

ExpectedPixels& ExpectedPixels::row(int row, int firstColumn, int lastColumn, QColor colour)
{
    return area(row, firstColumn, row, lastColumn, colour);
}

ExpectedPixels& ExpectedPixels::column(int column, int firstRow, int lastRow, QColor colour)
{
    return area(firstRow, column, lastRow, column, colour);
}

ExpectedPixels& ExpectedPixels::area(int firstRow, int firstColumn, int lastRow, int lastColumn, QColor colour)
{
    QPainter(&expected_).fillRect(QRect(QPoint(firstColumn, firstRow), QPoint(lastColumn, lastRow)), colour);
    return *this;
}

ExpectedPixels& ExpectedPixels::ignore(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    for (int v = firstRow; v <= lastRow; ++v)
        for (int h = firstColumn; h <= lastColumn; ++h)
            if (ignored_.valid(h, v))
                ignored_.setPixel(h, v, 1);
    return *this;
}

std::vector<std::string> ExpectedPixels::differences(const QImage& actual) const
{
    std::vector<std::string> found;
    int count = 0;
    for (int v = 0; v < expected_.height(); ++v) {
        for (int h = 0; h < expected_.width(); ++h) {
            if (ignored_.pixelIndex(h, v) == 1)
                continue;
            const QColor want = expected_.pixelColor(h, v);
            const QColor is = actual.valid(h, v) ? actual.pixelColor(h, v) : QColor();
            if (is == want)
                continue;
            if (++count <= 8)
                found.push_back("(" + std::to_string(v) + ", " + std::to_string(h) + "): is " +
                                platform::fromQString(is.name()) + ", expected " + platform::fromQString(want.name()));
        }
    }
    if (count > 8)
        found.push_back(std::to_string(count) + " pixels differ in all");
    return found;
}

} // namespace vellicor::test
