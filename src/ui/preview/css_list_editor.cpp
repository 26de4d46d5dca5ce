#include "ui/preview/css_list_editor.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>

#include "foundation/alerts.h"
#include "foundation/browser_program.h"
#include "foundation/css_windows_process.h"
#include "foundation/file_dialogs.h"
#include "foundation/kel_error_handler.h"
#include "foundation/kel_windows_file_alias.h"
#include "platform/desktop.h"
#include "platform/item.h"
#include "platform/text_conversion.h"

namespace vellicor::preview {

namespace {

const char* classFor(CssListEditor::List list)
{
    return list == CssListEditor::List::Browsers ? "CSS Browser List Editor" : "CSS Document List Editor";
}

// Where the system's desktop entries live, for the browser dialog to open in.
std::string applicationsFolder()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    std::reverse(folders.begin(), folders.end()); // the system's own come last
    for (const QString& folder : folders)
        if (QFileInfo(folder).isDir())
            return platform::pathFromQString(folder);
    return {};
}

class PreviewListEditors : public foundation::PreviewListEditorPort {
public:
    std::optional<std::vector<std::string>> editList(List list, const std::vector<std::string>& paths) override
    {
        CssListEditor editor(list);
        editor.initialise(paths);
        editor.runModal();
        if (editor.isCanceled())
            return std::nullopt;
        return editor.getList();
    }
};

} // namespace

CssListEditor::CssListEditor(List list)
    : Window(classFor(list)), list_(list), noun_(list == List::Browsers ? "Browser" : "Document")
{
    for (QWidget* item : widget()->findChildren<QWidget*>())
        if (!item->objectName().isEmpty() && item->accessibleName().isEmpty())
            item->setAccessibleName(item->objectName());
    addOperation("Add " + noun_, [this](const foundation::OperationInputs&) {
        add();
        return true;
    });
    addOperation("Remove " + noun_, [this](const foundation::OperationInputs&) {
        removeSelected();
        return true;
    });
    addOperation("Click in " + noun_ + " List", [this](const foundation::OperationInputs&) {
        updateControls();
        return true;
    });
    addOperation("OK", [this](const foundation::OperationInputs&) {
        accepted_ = true;
        return close();
    });
    addOperation("Cancel", [this](const foundation::OperationInputs&) {
        accepted_ = false;
        return close();
    });
}

platform::Item CssListEditor::listItem() const { return findWindowItem(noun_ + " List"); }

std::string CssListEditor::lineText(const std::string& path) const
{
    if (list_ == List::Browsers)
        return foundation::CssWindowsProcess(path).getLongName();
    return foundation::KelWindowsFileAlias(path).getUserName();
}

void CssListEditor::initialise(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        addToList(path);
    updateControls();
}

void CssListEditor::addToList(std::string path)
{
    platform::Item list = listItem();
    list.attachR(lineText(path));
    const int line = static_cast<int>(list.getItemList().size());
    // Two files of one name in two folders show the same line; the path tells them apart.
    if (auto* lines = qobject_cast<QListWidget*>(list.widget()))
        lines->item(line - 1)->setToolTip(platform::toolTipShowing(platform::pathToQString(path)));
    list.setSelectList({line});
    entries_.push_back(std::move(path));
}

void CssListEditor::add()
{
    foundation::FileDialogsPort* dialogs = foundation::getFileDialogsPort();
    if (!dialogs)
        return;
    std::optional<std::string> chosen;
    if (list_ == List::Browsers) {
        // Programs are looked for among the system's applications; the folder of the user's own
        // files stays where the user left it.
        const std::string usersFolder = foundation::getFileDialogsFolder();
        foundation::setFileDialogsFolder(applicationsFolder());
        chosen = dialogs->chooseFileToOpen({{"Applications", "*.desktop"}, {"All Files", "*.*"}});
        foundation::setFileDialogsFolder(usersFolder);
        if (chosen && !(chosen = foundation::browserProgramFor(*chosen)))
            foundation::showError(foundation::getLastError());
    } else {
        chosen = dialogs->chooseFileToOpen({{"HTML  Files", "*.HTML;*.HTM;*.ASP"}, {"All Files", "*.*"}});
    }
    if (!chosen)
        return;
    if (auto listed = std::find(entries_.begin(), entries_.end(), *chosen); listed != entries_.end())
        listItem().setSelectList({static_cast<int>(listed - entries_.begin()) + 1});
    else
        addToList(std::move(*chosen));
    updateControls();
}

void CssListEditor::removeSelected()
{
    platform::Item list = listItem();
    const std::vector<int> selected = list.getSelectList();
    if (!selected.empty()) {
        const int line = selected.front();
        entries_.erase(entries_.begin() + (line - 1));
        list.detachNth(line);
    }
    updateControls();
}

void CssListEditor::updateControls()
{
    findWindowItem("Remove " + noun_).setActive(!listItem().getSelectList().empty());
}

void CssListEditor::runModal()
{
    const platform::FloatingWindowsHidden palettes;
    accepted_ = false;
    modalWindow();
}

bool CssListEditor::keyDown(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape) {
        perform("Cancel");
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(getTarget().widget());
        (focused && focused->isEnabled() ? platform::Item(focused) : findWindowItem("OK")).click();
        return true;
    }
    return false;
}

void registerPreviewWindows()
{
    static PreviewListEditors editors;
    foundation::setPreviewListEditorPort(&editors);
}

} // namespace vellicor::preview
