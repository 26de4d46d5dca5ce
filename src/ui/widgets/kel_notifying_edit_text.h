#pragma once

#include "platform/text_field.h"

namespace vellicor::widgets {

// A one-line edit text that tells its window of every change of its text, typed, pasted, cut,
// deleted or set by the program: it sends "Field Has Changed" to the window by name, with itself
// as the sending item. The editors that hold one re-evaluate their controls there; a window
// without the operation ignores it, and the document is not made dirty by the change.
class KelNotifyingEditText : public platform::LineField {
public:
    explicit KelNotifyingEditText(QWidget* parent);

private:
    void notifyWindow();
};

} // namespace vellicor::widgets
