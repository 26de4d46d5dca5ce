#include "platform/verify_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

#include "platform/desktop.h"
#include "platform/dispatch.h"
#include "platform/views.h"

namespace vellicor::platform {

namespace {

// The size of an item placed by its frame in a view grown by `grown` since its data.
QSize shownSize(const QWidget& item, QSize grown)
{
    const QRect frame = item.property("vellicorFrame").toRect();
    const int follows = item.property("vellicorFollows").toInt();
    auto along = [follows](int size, int growth, int start, int end) {
        return size + (follows & end ? growth : 0) - (follows & start ? growth : 0);
    };
    return {along(frame.width(), grown.width(), FollowsLeft, FollowsRight),
            along(frame.height(), grown.height(), FollowsTop, FollowsBottom)};
}

// The longest start of `word` that ends a line of `width`: through its last "/" that fits (a
// path broken where its folders part), else as many characters as fit, at least one.
qsizetype fittingStart(const QString& word, const QFontMetrics& metrics, int width)
{
    qsizetype characters = 1;
    while (characters < word.size() && metrics.horizontalAdvance(word.left(characters + 1)) <= width)
        ++characters;
    const qsizetype slash = word.lastIndexOf('/', characters - 1);
    return slash > 0 ? slash + 1 : characters;
}

} // namespace

QString wrapMessage(const QString& text, const QFontMetrics& metrics, int width)
{
    // The lines break at blanks only: left to itself, the text layout also breaks after any "/",
    // and a path that no longer fits at the end of a line would leave its first "/" there.
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        for (QString word : paragraph.split(' ')) {
            const QString joined = line.isEmpty() ? word : line + ' ' + word;
            if (metrics.horizontalAdvance(joined) <= width) {
                line = joined;
                continue;
            }
            if (!line.isEmpty())
                lines.push_back(line);
            while (word.size() > 1 && metrics.horizontalAdvance(word) > width) {
                const qsizetype start = fittingStart(word, metrics, width);
                lines.push_back(word.left(start));
                word = word.mid(start);
            }
            line = word;
        }
        lines.push_back(line);
    }
    return lines.join('\n');
}

VerifyWindow::VerifyWindow(std::string_view className) : Window(className)
{
    addOperation("Make Choice", [this](const foundation::OperationInputs& inputs) {
        if (const Sender* sender = senderOf(inputs))
            choice_ = sender->item.getName();
        return close();
    });
}

std::string VerifyWindow::verify(std::string_view prompt)
{
    choice_ = "Cancel";
    findWindowItem("Verify Text").setValue(prompt);
    fitContent();
    centreOnMainWindow();
    modalWindow();
    return choice_;
}

bool VerifyWindow::keyDown(QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}

void VerifyWindow::fitContent()
{
    // The items take their frames, moved by the window's growth, only once the window shows: what
    // they need is measured against the sizes they will have then.
    const QSize grown = getSize() - getView().widget()->sizeHint();
    int wider = 0;
    if (QWidget* buttons = findWindowItem("Buttons").widget())
        wider = std::max(0, buttons->sizeHint().width() - shownSize(*buttons, grown).width());
    int taller = 0;
    if (auto* text = qobject_cast<QLabel*>(findWindowItem("Verify Text").widget())) {
        const QSize shown = shownSize(*text, grown + QSize(wider, 0));
        // A pixel to spare, so that the label's own wrapping never breaks a line again.
        const int width = shown.width() - 2 * text->margin() - 1;
        if (width > 0)
            setShownText(*text, wrapMessage(text->text(), text->fontMetrics(), width));
        taller = std::max(0, text->heightForWidth(shown.width()) - shown.height());
    }
    if (wider > 0 || taller > 0)
        setSize(getSize() + QSize(wider, taller));
}

void VerifyWindow::centreOnMainWindow()
{
    QRect area;
    if (Window* main = getDesktop().getMainWindow(); main && main != this)
        area = main->widget()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        setLocation(area.center() - QPoint(getSize().width() / 2, getSize().height() / 2));
}

} // namespace vellicor::platform
