#pragma once

#include <QPlainTextEdit>

// The program's multi-line text field, on which its own fields build.
namespace vellicor::platform {

// A plain text field that takes from the clipboard, a drop or the mouse's middle button only data
// that holds something: Qt's own field reads the first format of the data without asking whether
// there is one, and a paste from a desktop clipboard that holds nothing (after a login, or once
// another program emptied it) would end the program.
class TextField : public QPlainTextEdit {
public:
    explicit TextField(QWidget* parent = nullptr) : QPlainTextEdit(parent) { }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace vellicor::platform
