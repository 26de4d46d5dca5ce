#pragma once

#include <QRect>
#include <QWidget>

#include "platform/window_builder.h"

namespace vellicor::widgets {

// An item of the library that draws beyond its frame: its widget covers the area it draws, and it
// keeps its frame, in its view's coordinates, for its drawing and its mouse.
class DrawnFrame : public platform::DrawnItem {
public:
    QRect getFrame() const { return frame_; }
    QRect placeFrame(const QRect& frame) override
    {
        frame_ = frame;
        return drawnArea(frame);
    }

protected:
    // The area the item draws in for that frame; the frame itself by default.
    virtual QRect drawnArea(const QRect& frame) const { return frame; }

private:
    QRect frame_;
};

// An item's frame in its view: a drawn item's own, else (and for an item a layout placed) its
// widget's geometry.
inline QRect itemFrame(const QWidget* item)
{
    if (const auto* drawn = dynamic_cast<const DrawnFrame*>(item); drawn && drawn->getFrame().isValid())
        return drawn->getFrame();
    return item->geometry();
}

} // namespace vellicor::widgets
