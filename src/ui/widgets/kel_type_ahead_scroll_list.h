#pragma once

#include <QJsonObject>
#include <QKeyEvent>
#include <QListWidget>
#include <string>

#include "foundation/operations.h"
#include "platform/window_builder.h"

namespace vellicor::widgets {

// A key that types a character: printable text without a command modifier.
bool typesCharacter(const QKeyEvent& event);

// A scroll list that jumps to an entry as the user types: each character typed while the list has
// the keyboard joins a buffer, and the first entry that begins with the buffer, without regard to
// letter case, becomes the only selected one. The buffer empties at every idle tick (the
// application sends "Idle" to the target item every 250 ms), so only a word typed quickly counts
// as one prefix. Other keys (arrows, page keys) move through the list as usual. Several lines may
// be selected unless the data says "multiple": false.
class KelTypeAheadScrollList : public QListWidget, public platform::FinishingItem, public foundation::OperationTarget {
public:
    explicit KelTypeAheadScrollList(QWidget* parent);

    const std::string& getTypeAheadBuffer() const { return typeAheadBuffer_; }
    void setTypeAheadBuffer(std::string buffer) { typeAheadBuffer_ = std::move(buffer); }
    void clearTypeAheadBuffer() { typeAheadBuffer_.clear(); }
    void idle() { clearTypeAheadBuffer(); }

    void finishItem(const QJsonObject& data) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Qt's own search by typing gives way to this one.
    void keyboardSearch(const QString& search) override;

private:
    void addToTypeAheadBuffer(const std::string& typed);
    // Selects the first entry that begins with the buffer; false when none does.
    bool selectTypedAhead();

    std::string typeAheadBuffer_;
};

} // namespace vellicor::widgets
