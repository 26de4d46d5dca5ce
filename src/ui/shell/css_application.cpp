#include "ui/shell/css_application.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "document/browser_preview.h"
#include "document/css_file.h"
#include "document/css_style_sheet.h"
#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/css_preferences.h"
#include "foundation/kel_memory_manager.h"
#include "foundation/kel_preferences.h"
#include "foundation/message_catalogue.h"
#include "platform/busy_cursor.h"
#include "platform/desktop.h"
#include "platform/menus.h"
#include "platform/preview_services.h"
#include "platform/text_conversion.h"
#include "platform/window_builder.h"
#include "ui/editors/selectors/selector_editors.h"
#include "ui/editors/statements/statement_editors.h"
#include "ui/palettes/css_assistant_window.h"
#include "ui/palettes/palettes.h"
#include "ui/preview/css_list_editor.h"
#include "ui/shell/css_about_window.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_menus.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/views/css1/css1_views.h"
#include "ui/views/css2/css2_views.h"
#include "ui/widgets/widgets.h"

namespace vellicor::shell {

namespace {

std::chrono::milliseconds splashDuration{3500};

// How often a document waiting for a modal window to close looks again.
constexpr std::chrono::milliseconds modalPoll{100};

bool isTextField(QObject* object) { return qobject_cast<QLineEdit*>(object) || qobject_cast<QPlainTextEdit*>(object); }

bool anyModalUp() { return platform::getDesktop().isModal() || QApplication::activeModalWidget(); }

std::shared_ptr<foundation::CssPreferences> preferences()
{
    return std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
}

// Where the main window stood when the preferences were last saved: maximised when they say none.
MainWindowPlace savedMainWindowPlace()
{
    const auto settings = preferences();
    if (!settings || !settings->getMainWindowSize())
        return {};
    const foundation::WindowPlace& place = *settings->getMainWindowSize();
    return {false, QPoint(place.location.h, place.location.v), QSize(place.size.h, place.size.v)};
}

// The shell's operations that other windows send without a receiver.
void registerUniversals()
{
    foundation::OperationTarget& universals = foundation::getUniversals();
    universals.addOperation("Bring Vellicor to Front", [](const foundation::OperationInputs&) {
        if (CssApplication* application = CssApplication::current(); application && application->getMainWindow())
            application->getMainWindow()->bringApplicationToFront();
        return true;
    });
    universals.addOperation("Update Toolbar", [](const foundation::OperationInputs&) {
        if (CssApplication* application = CssApplication::current(); application && application->getMenuBar())
            application->getMenuBar()->updateMenus();
        return true;
    });
    universals.addOperation("Editor Application?",
                            [](const foundation::OperationInputs&) { return isEditorApplication(); });
}

} // namespace

bool isEditorApplication() { return CssApplication::current() != nullptr; }

bool sameFile(const std::string& first, const std::string& second)
{
    if (first == second)
        return true;
    std::error_code error;
    const std::filesystem::path one = std::filesystem::weakly_canonical(std::filesystem::absolute(first, error), error);
    if (error)
        return false;
    const std::filesystem::path other = std::filesystem::weakly_canonical(std::filesystem::absolute(second, error),
                                                                          error);
    return !error && one == other;
}

bool openHtmlDocument(const std::string& path)
{
    const QString file = platform::toQString(path);
    const QFileInfo info(file);
    if (path.empty() || !info.isFile())
        return false;
    // The desktop's opener is watched: one that finds no program to open the page with ends at
    // once with an error, which the user is told.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    const std::string shown = platform::pathFromQString(info.absoluteFilePath());
    const std::string openerPath = platform::pathFromQString(opener);
    // Watched while the program's window lasts.
    QObject* watcher = QCoreApplication::instance();
    if (const CssApplication* application = CssApplication::current();
        application && application->getMainWindow() && application->getMainWindow()->widget())
        watcher = application->getMainWindow()->widget();
    return platform::startWatchedProgram(
               opener, {info.absoluteFilePath()}, *watcher,
               [shown, openerPath](const std::string& how, const std::string& said) {
                   foundation::showError(platform::withWhatItSaid(
                       foundation::substitute(foundation::getMessage("Help Viewer Ended At Once"),
                                              {shown, openerPath, how}),
                       said));
               })
        .empty();
}

class CssApplication::WindowFactory : public document::StyleSheetWindowFactory {
public:
    explicit WindowFactory(CssApplication& application) : application_(application) { }

    std::shared_ptr<document::StyleSheetWindowPort> makeStyleSheetWindow() override
    {
        return std::make_shared<CssStyleSheetWindow>(
            [this](document::CssStyleSheet* document) { application_.releaseDocument(document); });
    }

private:
    CssApplication& application_;
};

// The typing each style sheet's window holds and has not committed, which Edit > Undo commits and
// takes back before the sheet's last step.
class CssApplication::TypingInWindows : public foundation::TypingPort {
public:
    std::optional<std::string> typingIn(const foundation::OperationTarget* scope) const override
    {
        const CssStyleSheetWindow* window = windowOf(scope);
        return window ? window->heldTypingName() : std::nullopt;
    }
    void commitTyping(const foundation::OperationTarget* scope) override
    {
        if (CssStyleSheetWindow* window = windowOf(scope))
            window->commitTyping();
    }

private:
    static CssStyleSheetWindow* windowOf(const foundation::OperationTarget* scope)
    {
        if (!scope)
            return nullptr;
        for (platform::Window* window : platform::getDesktop().getAllWindows())
            if (auto* sheet = dynamic_cast<CssStyleSheetWindow*>(window); sheet && sheet->getDocument() == scope)
                return sheet;
        return nullptr;
    }
};

// Keeps the menus and toolbar current between commands, and keeps the text fields' own undo out of
// the way of the program's one undo slot.
class CssApplication::EventWatch : public QObject {
public:
    explicit EventWatch(CssApplication& application) : application_(application)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { application_.scheduleMenuUpdate(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            application_.scheduleMenuUpdate();
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return isTextField(watched) && undoKey(*static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

private:
    // Undo and redo keys in a text field go to the Edit menu's "Undo": the field's own history
    // would disagree with what the menu offers.
    bool undoKey(QKeyEvent& key)
    {
        const bool undo = key.matches(QKeySequence::Undo);
        const bool redo = key.matches(QKeySequence::Redo);
        if (!undo && !redo)
            return false;
        platform::MenuBar* menubar = application_.getMenuBar();
        if (key.type() == QEvent::ShortcutOverride) {
            // Left unaccepted, the key goes on to the Undo item's shortcut, enabled as it should be.
            if (menubar)
                menubar->updateMenus();
            key.ignore();
            return true;
        }
        if (redo && menubar && foundation::getCommander().isRedo()) {
            menubar->updateMenus();
            if (platform::MenuItem* item = menubar->findMenuItem("Undo"); item && item->isEnabled())
                item->choose();
        }
        return true;
    }

    CssApplication& application_;
};

CssApplication::CssApplication(std::optional<std::string> documentToOpen)
    : documentToOpen_(std::move(documentToOpen)), windowFactory_(std::make_unique<WindowFactory>(*this)),
      openAssistant_([] { palettes::openAssistant(); })
{
    addOperation("New Document", [this](const foundation::OperationInputs&) {
        newDocument();
        return true;
    });
    addOperation("Open Style Sheet", [this](const foundation::OperationInputs&) {
        openOneDocument(std::nullopt);
        return true;
    });
    addOperation("Open This Document", [this](const foundation::OperationInputs& inputs) {
        if (!inputs.texts.empty())
            openOneDocument(inputs.texts.front());
        return true;
    });
    addOperation("Open One Document", [this](const foundation::OperationInputs& inputs) {
        return inputs.texts.empty() || openWhenNotModal(inputs.texts.front());
    });
    addOperation("Quit", [this](const foundation::OperationInputs&) {
        quitApplication();
        return true;
    });
    addOperation("About", [this](const foundation::OperationInputs&) {
        about();
        return true;
    });
    // A dynamic entry may be the item that asks for its menu to be rebuilt: the rebuilding waits
    // until its command has finished.
    addOperation("Set Up File Menu", [this](const foundation::OperationInputs&) {
        later([this] { setUpFileMenu(); });
        return true;
    });
    addOperation("Set Up Preview Menu", [this](const foundation::OperationInputs&) {
        later([this] { setUpPreviewMenu(); });
        return true;
    });
}

CssApplication::~CssApplication()
{
    if (current() == this)
        close();
}

CssApplication* CssApplication::current() { return dynamic_cast<CssApplication*>(platform::Application::current()); }

void CssApplication::open()
{
    platform::Application::open();
    widgets::registerWidgets();
    editors::registerSelectorEditors();
    editors::registerStatementEditors();
    views::registerCss1Views();
    views::registerCss2Views();
    preview::registerPreviewWindows();
    palettes::registerPalettes();
    registerShellMenus();
    document::setStyleSheetWindowFactory(windowFactory_.get());
    events_ = std::make_unique<EventWatch>(*this);
    typing_ = std::make_unique<TypingInWindows>();
    getCommander().setTypingPort(typing_.get());
    pendingTimer_ = std::make_unique<QTimer>();
    pendingTimer_->setInterval(modalPoll);
    QObject::connect(pendingTimer_.get(), &QTimer::timeout, pendingTimer_.get(), [this] { openPending(); });

    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, events_.get(),
                     [this](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             resume();
                     });
    registerUniversals();
    previewServices_ = std::make_unique<platform::PreviewServices>();
    document::setPreviewPort(previewServices_.get());
    foundation::setPreviewDocumentCheck(document::checkPreviewDocument);

    // Every window that has no icon of its own shows the program's.
    QApplication::setWindowIcon(platform::iconNamed("Vellicor"));
    // The preferences first: the main window opens where they say.
    foundation::loadPreferences();
    menubar_ = std::make_unique<platform::MenuBar>("CSS Menubar");
    setMenubar(menubar_.get());
    mainWindow_ = std::make_unique<CssMainWindow>(*menubar_, name, [this] { quitApplication(); });
    QObject::connect(menubar_->widget(), &QMenuBar::triggered, events_.get(), [this] { scheduleMenuUpdate(); });
    QObject::connect(mainWindow_->getToolbar().widget(), &QToolBar::actionTriggered, events_.get(),
                     [this] { scheduleMenuUpdate(); });
    QObject::connect(mainWindow_->getDocumentArea(), &QMdiArea::subWindowActivated, events_.get(),
                     [this] { scheduleMenuUpdate(); });
    mainWindow_->openAt(savedMainWindowPlace());

    if (documentToOpen_)
        openOneDocument(documentToOpen_);
    else
        newDocument();
    menubar_->updateMenus();

    CssAboutWindow splash;
    splash.splash(splashDuration);
    if (const auto settings = preferences(); openAssistant_ && settings && settings->getShowAssistant())
        openAssistant_();
}

void CssApplication::postInitial()
{
    if (previewServices_)
        previewServices_->removeStaleFolders();
    getCommander().postPeriodic(std::make_unique<document::CssDeletePreviewFilesTask>(),
                                document::CssDeletePreviewFilesTask::period);
    (void)foundation::getMemoryManager().open();
    setUpPreviewMenu();
    setUpFileMenu();
}

void CssApplication::close()
{
    if (pendingTimer_)
        pendingTimer_->stop();
    pending_.clear();
    palettes::closeAllPalettes();
    // Each document takes its window along.
    documents_.clear();
    mainWindow_.reset();
    setMenubar(nullptr);
    menubar_.reset();
    events_.reset();
    if (typing_)
        getCommander().setTypingPort(nullptr);
    typing_.reset();
    if (document::getStyleSheetWindowFactory() == windowFactory_.get())
        document::setStyleSheetWindowFactory(nullptr);
    if (previewServices_ && document::getPreviewPort() == previewServices_.get()) {
        document::getPreviewFiles().deleteAllPreviewFiles();
        document::setPreviewPort(nullptr);
        foundation::setPreviewDocumentCheck({});
    }
    previewServices_.reset();
    platform::Application::close();
}

void CssApplication::updateMenus(platform::MenuBar& menubar, bool modal)
{
    if (modal)
        return;
    for (const char* item :
         {"New", "Open", "Quit", "About", "Open Assistant", "Tutorial Contents", "Contents", "Overview",
          "Creating Style Sheets", "Editing Selectors", "Editing Properties", "Previewing", "Linking",
          "Edit Preview Browser List", "Current Properties", "All Properties", "Edit Preview Document List",
          "Preview in Browser", "Preview Using Document"})
        menubar.setItemEnabled(item, true);
}

void CssApplication::scheduleMenuUpdate()
{
    if (menuUpdateScheduled_ || !events_)
        return;
    menuUpdateScheduled_ = true;
    QTimer::singleShot(0, events_.get(), [this] {
        menuUpdateScheduled_ = false;
        if (menubar_)
            menubar_->updateMenus();
    });
}

document::CssStyleSheet* CssApplication::keep(std::unique_ptr<document::CssStyleSheet> document)
{
    documents_.push_back(std::move(document));
    return documents_.back().get();
}

document::CssStyleSheet* CssApplication::newDocument()
{
    document::CssStyleSheet* document = keep(std::make_unique<document::CssStyleSheet>());
    document->newStyleSheet();
    scheduleMenuUpdate();
    return document;
}

document::CssStyleSheet* CssApplication::openOneDocument(const std::optional<std::string>& path)
{
    std::string chosen;
    if (path) {
        chosen = *path;
    } else {
        document::CssFile file;
        const std::vector<foundation::FileFilter> filters{{"Style Sheets", "*.CSS"},
                                                          {"HTML  Files", "*.HTML;*.HTM"},
                                                          {"Text Files", "*.TXT;*.DOC;*.BAK"},
                                                          {"All Files", "*.*"}};
        if (!file.getFile({filters}) || file.getFileSpecification().empty())
            return nullptr;
        chosen = file.getFileSpecification();
    }
    // Opened at the start or from the list of those handed over as well as from a click.
    const platform::BusyCursor busy;
    document::CssStyleSheet* document = nullptr;
    for (document::CssStyleSheet* open : getAllStyleSheets()) {
        const std::string& spelling = open->getFile().getFileSpecification();
        if (!spelling.empty() && sameFile(spelling, chosen)) {
            document = open;
            break;
        }
    }
    if (!document) {
        auto made = std::make_unique<document::CssStyleSheet>();
        made->setFile(chosen);
        document = keep(std::move(made));
        addOneRecentDocument(chosen);
    }
    if (!document->open() && !document->getWindow()) {
        // It said why it could not open; without a window it has nothing more to show.
        std::erase_if(documents_, [document](const auto& kept) { return kept.get() == document; });
        document = nullptr;
    }
    scheduleMenuUpdate();
    return document;
}

bool CssApplication::openWhenNotModal(const std::string& path)
{
    pending_.push_back(path);
    if (anyModalUp())
        pendingTimer_->start();
    else
        openPending();
    return true;
}

void CssApplication::openPending()
{
    if (anyModalUp())
        return;
    pendingTimer_->stop();
    while (!pending_.empty() && !anyModalUp()) {
        const std::string path = std::move(pending_.front());
        pending_.pop_front();
        openOneDocument(path);
    }
    if (!pending_.empty())
        pendingTimer_->start();
}

void CssApplication::later(std::function<void()> work)
{
    if (events_)
        QTimer::singleShot(0, events_.get(), std::move(work));
}

void CssApplication::releaseDocument(document::CssStyleSheet* document)
{
    // Released from the event loop: the document may be in the middle of the call that closed it.
    later([this, document] {
        std::erase_if(documents_,
                      [document](const auto& kept) { return kept.get() == document && !kept->getWindow(); });
        scheduleMenuUpdate();
    });
}

void CssApplication::addOneRecentDocument(const std::string& path)
{
    if (const auto settings = preferences())
        settings->addOneRecentDocument(path);
    (void)perform("Set Up File Menu");
}

void CssApplication::setUpFileMenu()
{
    auto* menu = menubar_ ? dynamic_cast<CssFileMenu*>(menubar_->findMenu("File")) : nullptr;
    const auto settings = preferences();
    if (!menu || !settings)
        return;
    menu->clearMenu();
    for (const foundation::KelWindowsFileAlias& document : settings->getRecentDocuments())
        menu->addFile(document);
}

void CssApplication::setUpPreviewMenu()
{
    const auto settings = preferences();
    if (!menubar_ || !settings)
        return;
    platform::MenuItem* current = menubar_->findMenuItem("Current Properties");
    platform::MenuItem* all = menubar_->findMenuItem("All Properties");
    if (current && all) {
        current->setChecked(false);
        all->setChecked(false);
        menubar_->setItemChecked(settings->getPreviewModeName(), true);
    }
    if (auto* documents = dynamic_cast<CssPreviewMenu*>(menubar_->findMenu("Preview Documents"))) {
        documents->clearMenu();
        for (const foundation::KelWindowsFileAlias& document : settings->getPreviewDocuments())
            documents->addDocument(document.getLocation(), document.getUserName());
        if (settings->getPreviewMode() == 3)
            documents->setItemChecked(settings->getCurrentPreviewDocumentName(), true);
    }
    if (auto* browsers = dynamic_cast<CssPreviewMenu*>(menubar_->findMenu("Preview Browsers"))) {
        browsers->clearMenu();
        for (const foundation::CssWindowsProcess& browser : settings->getPreviewBrowsers())
            browsers->addBrowser(browser.getLocation(), browser.getLongName());
        for (const foundation::CssWindowsProcess& browser : settings->getPreviewBrowsers())
            browsers->setItemChecked(browser.getLocation(), false);
        for (const std::string& chosen : settings->getCurrentPreviewBrowserNames())
            browsers->setItemChecked(chosen, true);
    }
}

std::vector<document::CssStyleSheet*> CssApplication::getAllStyleSheets() const
{
    std::vector<document::CssStyleSheet*> documents;
    for (platform::Window* window : platform::getDesktop().getAllWindows())
        if (auto* sheet = dynamic_cast<CssStyleSheetWindow*>(window); sheet && sheet->getStyleSheet())
            documents.push_back(sheet->getStyleSheet());
    return documents;
}

bool CssApplication::quitApplication()
{
    for (document::CssStyleSheet* document : getAllStyleSheets())
        if (!document->dismiss())
            return false;
    document::getPreviewFiles().deleteAllPreviewFiles();
    if (quitCleanUp_)
        quitCleanUp_();
    const auto preferences = foundation::kelGetPreferences();
    (void)preferences->savePreferences();
    (void)preferences->close();
    if (mainWindow_)
        mainWindow_->closeForGood();
    quit();
    return true;
}

void CssApplication::resume()
{
    platform::Desktop& desktop = platform::getDesktop();
    if (platform::Window* front = desktop.getFrontWindow())
        (void)front->perform("Resume");
    for (platform::Window* palette : desktop.getAllFloating())
        if (!palette->perform("Resume"))
            break;
}

void CssApplication::about()
{
    CssAboutWindow box;
    box.showModal();
}

void CssApplication::setSplashDuration(std::chrono::milliseconds duration) { splashDuration = duration; }

} // namespace vellicor::shell
