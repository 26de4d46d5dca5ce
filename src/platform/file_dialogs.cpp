#include "platform/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>

#include "foundation/alerts.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"
#include "platform/desktop.h"
#include "platform/modal_answers.h"
#include "platform/text_conversion.h"
#include "platform/window.h"

namespace vellicor::platform {

namespace {

// What a file dialog takes while it is up: its windows and the list of a folder, and the thread
// that reads the folder, with its stack and the heap of its own that the allocator reserves for a
// new thread (64 MB on a 64-bit system), some 75 MB in all. Qt's threads do not recover from
// running out of memory.
constexpr std::size_t kBytesForADialog = std::size_t(96) << 20;

// Runs the dialog in `folder`, or where the dialogs opened last when it is no folder, with `name`
// in its file name field. With less memory left than the dialog takes, the user is told why
// instead, and nothing is chosen.
std::optional<std::string> run(QFileDialog& dialog, const QString& folder = {}, const QString& name = {})
{
    if (!foundation::fitsInMemoryLeft(kBytesForADialog)) {
        foundation::showError(foundation::getMessage("Can't Show File Dialog (Not Enough Memory)"));
        return std::nullopt;
    }
    const FloatingWindowsHidden palettes;
    const ModalScope modal;
    if (modal_answers::isEnabled())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    else if (const QString last = pathToQString(foundation::getFileDialogsFolder()); QFileInfo(last).isDir())
        dialog.setDirectory(last);
    if (!name.isEmpty())
        dialog.selectFile(name);
    modal_answers::arm(
        dialog, [&dialog] { return dialog.isVisible(); }, [&dialog] { dialog.reject(); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    // The next dialog, in this run or the next, opens where this one ended.
    foundation::setFileDialogsFolder(pathFromQString(QFileInfo(chosen).absolutePath()));
    return pathFromQString(chosen);
}

QWidget* owner()
{
    Window* main = getDesktop().getMainWindow();
    return main ? main->widget() : nullptr;
}

// The first pattern's extension, in lower case as names are written here: "CSS" for "*.CSS".
QString defaultSuffix(const std::vector<foundation::FileFilter>& filters)
{
    if (filters.empty())
        return {};
    const QString pattern = toQString(filters.front().second).section(';', 0, 0).trimmed();
    const QString suffix = pattern.section('.', -1);
    return pattern.startsWith("*.") && suffix != "*" ? suffix.toLower() : QString();
}

// The save dialog that hands the file chosen to a check before it asks whether to replace it.
class CheckedSaveDialog final : public QFileDialog {
public:
    CheckedSaveDialog(QWidget* owner, const foundation::SaveCheck& check) : QFileDialog(owner), check_(check) { }

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (check_ && chosen.size() == 1 && !QFileInfo(chosen.constFirst()).isDir() &&
            !check_(pathFromQString(chosen.constFirst()))) {
            reject();
            return;
        }
        QFileDialog::accept();
    }

private:
    const foundation::SaveCheck& check_;
};

} // namespace

QString qtNameFilter(const foundation::FileFilter& filter)
{
    QStringList patterns;
    auto add = [&patterns](const QString& pattern) {
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    };
    for (const QString& pattern : toQString(filter.second).split(';', Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (trimmed == "*.*" || trimmed == "*") {
            add("*"); // every file, with an extension or without
        } else {
            add(trimmed.toUpper());
            add(trimmed.toLower());
        }
    }
    return toQString(filter.first) + " (" + patterns.join(' ') + ")";
}

QStringList qtNameFilters(const std::vector<foundation::FileFilter>& filters)
{
    QStringList names;
    for (const auto& filter : filters)
        names.append(qtNameFilter(filter));
    return names;
}

std::optional<std::string> QtFileDialogs::chooseFileToOpen(const std::vector<foundation::FileFilter>& filters)
{
    QFileDialog dialog(owner());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(qtNameFilters(filters));
    return run(dialog);
}

std::optional<std::string> QtFileDialogs::chooseFileToSave(const std::vector<foundation::FileFilter>& filters,
                                                           std::string_view defaultName,
                                                           const foundation::SaveCheck& check)
{
    CheckedSaveDialog dialog(owner(), check);
    // The system's own dialog asks whether to replace a file before the program sees the choice.
    if (check)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(qtNameFilters(filters));
    dialog.setDefaultSuffix(defaultSuffix(filters));
    const QFileInfo proposal(pathToQString(defaultName));
    const QString folder = defaultName.find('/') == std::string_view::npos ? QString() : proposal.absolutePath();
    return run(dialog, folder, proposal.fileName());
}

} // namespace vellicor::platform
