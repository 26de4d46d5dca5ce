#pragma once

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPalette>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

// What the widget tests share: windows made from a few items, a colour scheme in which every
// colour of the greyscale look differs, and pictures of what a view should show, pixel by pixel.
namespace vellicor::test {

// A window of its own class holding `items`, its view `width` by `height`, opened.
std::unique_ptr<platform::Window> openWindowWith(const QJsonArray& items, int width, int height);

// Background, face, highlight, shadow, dark shadow and text each in a colour of their own.
QPalette distinctPalette();

// The view of the window as it is drawn now.
QImage grabView(const platform::Window& window);

// A picture of what a view should show: the background, with runs of pixels painted over it in
// order. Rows and columns are counted as the drawing rules count them; ranges include both ends.
class ExpectedPixels {
public:
    ExpectedPixels(QSize size, QColor background);

    ExpectedPixels& row(int row, int firstColumn, int lastColumn, QColor colour);
    ExpectedPixels& column(int column, int firstRow, int lastRow, QColor colour);
    ExpectedPixels& area(int firstRow, int firstColumn, int lastRow, int lastColumn, QColor colour);
    // Pixels that the check leaves alone (a title drawn in whatever font the system has).
    ExpectedPixels& ignore(int firstRow, int firstColumn, int lastRow, int lastColumn);

    // The pixels of `actual` that differ, as "(row, column): is #..., expected #...": the first
    // few of them and their number.
    std::vector<std::string> differences(const QImage& actual) const;

private:
    QImage expected_;
    QImage ignored_;
};

} // namespace vellicor::test
