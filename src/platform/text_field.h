#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

// The program's text fields, on which its own fields build.
namespace vellicor::platform {

// A plain text field that takes from the clipboard, a drop or the mouse's middle button only data
// that holds something: Qt's own field reads the first format of the data without asking whether
// there is one, and a paste from a desktop clipboard that holds nothing (after a login, or once
// another program emptied it) would end the program. A text that would make a line too long to
// show, or not fit in the memory left, is refused with a message.
class TextField : public QPlainTextEdit {
public:
    explicit TextField(QWidget* parent = nullptr) : QPlainTextEdit(parent) { }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A one-line field that holds every character of the text it is given, where Qt's own field
// holds 32,767 and drops the rest without a word: a selector or a value of the user's sheet is
// shown, and written back, whole. A text pasted, dropped or put in by the mouse's middle button
// that would make its line too long to show, or not fit in the memory left, is refused with a
// message.
class LineField : public QLineEdit {
public:
    explicit LineField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace vellicor::platform
