#include "ui/editors/selectors/css_selector_editor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "foundation/alerts.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/selector_check.h"
#include "model/statements/statement_parser.h"
#include "model/values/compatibility_tables.h"
#include "model/values/vocabulary.h"
#include "platform/desktop.h"
#include "platform/dispatch.h"
#include "platform/prototypes.h"
#include "platform/text_conversion.h"
#include "ui/editors/selectors/css_selector_type_chooser.h"
#include "ui/editors/selectors/selector_fields.h"
#include "ui/widgets/drawn_item.h"

namespace vellicor::editors {

namespace {

AssistantHook& assistantHook()
{
    static AssistantHook hook;
    return hook;
}

const std::vector<std::string>& htmlSet(std::string_view name)
{
    if (name == "HTML 4.0")
        return values::getHtml40Set();
    if (name == "HTML 3.2")
        return values::getHtml32Set();
    if (name == "Simple Set")
        return values::getHtmlSimpleSet();
    if (name == "Form Set")
        return values::getHtmlFormSet();
    if (name == "Table Set")
        return values::getHtmlTableSet();
    return values::getHtmlTextSet();
}

std::vector<const platform::Window*>& modalStack()
{
    static std::vector<const platform::Window*> stack;
    return stack;
}

// A drawn item draws at its frame: laid out by a layout, its frame follows where the layout puts it.
class FrameFollowsLayout : public QObject {
public:
    static FrameFollowsLayout& instance()
    {
        static auto* follower = new FrameFollowsLayout;
        return *follower;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            auto* item = static_cast<QWidget*>(watched);
            if (auto* drawn = dynamic_cast<widgets::DrawnFrame*>(item))
                (void)drawn->placeFrame(item->geometry());
        }
        return false;
    }
};

} // namespace

void fitEditorLayout(platform::Window& window)
{
    // Lists and scrolling texts take the room a window has beyond its items' own sizes.
    // Lists take more of it than texts; the rows and columns inside the window add no margins.
    const auto stretchOf = [](QWidget* item) {
        if (!item)
            return 0;
        if (qobject_cast<QAbstractItemView*>(item) || item->findChild<QAbstractItemView*>())
            return 3;
        return qobject_cast<QAbstractScrollArea*>(item) || item->findChild<QAbstractScrollArea*>() ? 1 : 0;
    };
    // Every named item is known to assistive technology by its name.
    for (auto* item : window.widget()->findChildren<QWidget*>())
        if (item->property("vellicorItem").toBool() && !item->objectName().isEmpty() &&
            item->accessibleName().isEmpty())
            item->setAccessibleName(item->objectName());
    // A drawn button (the warning button) has no size of its own: it is as high as a line of text.
    for (auto* button : window.widget()->findChildren<QAbstractButton*>()) {
        if (dynamic_cast<widgets::DrawnFrame*>(button)) {
            const int side = button->fontMetrics().height() + 6;
            button->setFixedSize(side, side);
            button->installEventFilter(&FrameFollowsLayout::instance());
        }
    }
    // Captions stay on one line, beside the item they name and no wider than their text.
    for (auto* caption : window.widget()->findChildren<QLabel*>()) {
        if (caption->objectName() == "Explanation" || caption->objectName() == "Reason")
            continue;
        caption->setWordWrap(false);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }
    QWidget* mainView = window.getView().widget();
    for (auto* box : window.widget()->findChildren<QBoxLayout*>()) {
        if (box->parentWidget() != mainView)
            box->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < box->count(); ++i)
            box->setStretch(i, stretchOf(box->itemAt(i)->widget()));
    }
    window.setSize(window.getSize().expandedTo(window.widget()->minimumSizeHint()));
}

ModalNesting::ModalNesting(platform::Window& window) : window_(window) { modalStack().push_back(&window); }

ModalNesting::~ModalNesting() { std::erase(modalStack(), &window_); }

bool ModalNesting::mayClose(const platform::Window& window)
{
    const auto& stack = modalStack();
    const auto found = std::find(stack.begin(), stack.end(), &window);
    return found == stack.end() || found + 1 == stack.end();
}

void ModalNesting::run(platform::Window& window)
{
    const ModalNesting nesting(window);
    placeOverMainWindow(window);
    window.modalWindow();
}

void ModalNesting::placeOverMainWindow(platform::Window& window)
{
    QWidget* frame = window.widget();
    platform::Window* main = platform::getDesktop().getMainWindow();
    QWidget* over = main && main != &window ? main->widget() : nullptr;
    // A window of the main window's: it stays above it and goes with it.
    if (over && frame->parentWidget() != over)
        frame->setParent(over, frame->windowFlags());
    const QRect area = over ? over->frameGeometry() : frame->screen() ? frame->screen()->availableGeometry() : QRect();
    if (area.isValid()) {
        QRect placed(QPoint(), frame->frameGeometry().size());
        placed.moveCenter(area.center());
        if (const QScreen* screen = over ? over->screen() : frame->screen()) {
            const QRect free = screen->availableGeometry();
            placed.moveLeft(std::max(free.left(), std::min(placed.left(), free.right() - placed.width() + 1)));
            placed.moveTop(std::max(free.top(), std::min(placed.top(), free.bottom() - placed.height() + 1)));
        }
        frame->move(placed.topLeft());
    }
    // The focus starts in the first field the user can reach: the first of the window's tab order,
    // else the first of its focus chain.
    QWidget* first = nullptr;
    const auto reachable = [frame](QWidget* item) {
        return item && (item->focusPolicy() & Qt::TabFocus) && item->isEnabled() && item->isVisibleTo(frame);
    };
    for (const QJsonValue& name : platform::findPrototype(window.getClassName()).value("tabOrder").toArray()) {
        QWidget* item = window.findWindowItem(platform::fromQString(name.toString())).widget();
        if (reachable(item)) {
            first = item;
            break;
        }
    }
    for (QWidget* item = frame->nextInFocusChain(); !first && item && item != frame; item = item->nextInFocusChain())
        if (reachable(item) && frame->isAncestorOf(item))
            first = item;
    if (first)
        first->setFocus(Qt::TabFocusReason);
}

std::string shownNameOf(const platform::Item& item)
{
    const QString shown = item.widget() ? item.widget()->accessibleName() : QString();
    return shown.isEmpty() ? item.getName() : platform::fromQString(shown);
}

void setAssistantHook(AssistantHook hook) { assistantHook() = std::move(hook); }

void showAssistantMessage(platform::Window& window)
{
    if (assistantHook())
        assistantHook()(window);
}

CssSelectorEditor::CssSelectorEditor(std::string_view className) : KelWindowsContextualMenuWindow(className)
{
    const auto run = [this](auto action) {
        return [this, action](const foundation::OperationInputs&) {
            action();
            return true;
        };
    };
    addOperation("New", run([this] { ok(); }));
    addOperation("Cancel", run([this] { close(); }));
    addOperation("Field Has Changed", run([this] { refresh(); }));
    addOperation("Issue Compatability Warning", run([this] { issueCompatabilityWarning(); }));
    addOperation("Click Selector List", [this](const foundation::OperationInputs& inputs) {
        const platform::Sender* sender = platform::senderOf(inputs);
        clickSelectorList(sender && sender->event && sender->event->doubleClick);
        return true;
    });
    addOperation("Change HTML Set", [this](const foundation::OperationInputs& inputs) {
        const platform::Sender* sender = platform::senderOf(inputs);
        changeHtmlSet(sender ? sender->item.getValue() : text("Use HTML Set"));
        return true;
    });
    fitEditorLayout(*this);
}

std::optional<statements::EditedObject> CssSelectorEditor::editSelector(statements::EditedObject object,
                                                                        const statements::EditingContext& context)
{
    context_ = context;
    fillIn(object);
    refresh();
    // An editor shows what it was given in its own form, which may print otherwise than the text
    // as written: what OK would write untouched tells whether the user changed anything.
    untouched_.reset();
    if (object.existing)
        untouched_ = writtenText(object);
    canceled_ = true;
    edited_ = &object;
    ModalNesting::run(*this);
    edited_ = nullptr;
    if (canceled_)
        return std::nullopt;
    if (untouched_ && writtenText(object) == *untouched_)
        return object;
    writeBack(object);
    return object;
}

std::string CssSelectorEditor::writtenText(const statements::EditedObject& object)
{
    statements::EditedObject written;
    written.selector = object.selector ? object.selector->clone() : nullptr;
    written.statement = object.statement ? object.statement->clone() : nullptr;
    writeBack(written);
    if (written.selector)
        return written.selector->getValue();
    return written.statement ? written.statement->getValue() : "";
}

bool CssSelectorEditor::open()
{
    if (!KelWindowsContextualMenuWindow::open())
        return false;
    showAssistantMessage(*this);
    return true;
}

bool CssSelectorEditor::close() { return ModalNesting::mayClose(*this) && KelWindowsContextualMenuWindow::close(); }

bool CssSelectorEditor::keyDown(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        for (QPushButton* button : widget()->findChildren<QPushButton*>())
            if (button->isDefault() && button->isEnabled() && button->isVisible())
                button->click();
        return true;
    }
    return KelWindowsContextualMenuWindow::keyDown(event);
}

void CssSelectorEditor::ok()
{
    if (platform::Item create = findWindowItem("Create"); create && !create.isActive())
        return;
    if (!ModalNesting::mayClose(*this) || !checkFields())
        return;
    canceled_ = false;
    close();
}

std::optional<std::pair<platform::Item, std::string>> CssSelectorEditor::findFieldFault() const
{
    // The field class has no meta-object of its own: findChildren would answer every line edit.
    // A field in a sub-view that is not shown is none of the user's business.
    for (auto* edit : widget()->findChildren<QLineEdit*>()) {
        auto* field = dynamic_cast<CssSelectorEditText*>(edit);
        if (!field || !field->isEnabled() || !field->isVisibleTo(widget()))
            continue;
        if (auto fault = field->getFault())
            return std::pair{platform::Item(field), std::move(*fault)};
    }
    return std::nullopt;
}

bool CssSelectorEditor::checkFields()
{
    if (const auto fault = findFieldFault()) {
        reportFieldFault(fault->first, fault->second);
        return false;
    }
    return checkTypedSelectors();
}

bool CssSelectorEditor::checkTypedSelectors()
{
    // Only what the user typed or pasted: a field the editor filled (from the selector it edits,
    // or from another editor's) holds what it was given, and another editor's notation, such as a
    // row selector's, is the program's own.
    const statements::NamespacePrefixes declared = statements::declaredNamespacePrefixes(getContext().statements);
    for (auto* edit : widget()->findChildren<QLineEdit*>()) {
        auto* field = dynamic_cast<CssSelectorEditText*>(edit);
        if (!field || field->getHolds() != statements::FieldHolds::Selector || !field->isModified() ||
            !field->isEnabled() || !field->isVisibleTo(widget()))
            continue;
        const platform::Item item(field);
        if (const auto fault = statements::findTypedSelectorFault(item.getValue(), false, declared))
            return refuseSelector(item, *fault);
    }
    return checkBuiltSelector();
}

bool CssSelectorEditor::checkBuiltSelector()
{
    const platform::Item field = builtSelectorField();
    if (!field || !edited_)
        return true;
    const std::string written = writtenText(*edited_);
    if (written == untouched_)
        return true;
    const statements::NamespacePrefixes declared = statements::declaredNamespacePrefixes(getContext().statements);
    const auto fault = statements::findTypedSelectorFault(written, false, declared);
    if (!fault)
        return true;
    // The same words about the same piece: the change left the fault as the sheet had it ('UL..LI'
    // of 'UL..LI:hover' made ':focus').
    if (untouched_) {
        const auto held = statements::findTypedSelectorFault(*untouched_, false, declared);
        const auto piece = [](const statements::SelectorFault& f) {
            return f.parts.empty() ? std::string() : f.parts.front();
        };
        if (held && held->message == fault->message && piece(*held) == piece(*fault))
            return true;
    }
    return refuseSelector(field, *fault);
}

bool CssSelectorEditor::refuseSelector(const platform::Item& field, const statements::SelectorFault& fault)
{
    const bool list = qobject_cast<QLineEdit*>(field.widget()) == nullptr;
    const std::string mend = foundation::substitute(
        foundation::getMessage(list ? "Selector Mended In List" : "Selector Mended In Field"), {shownNameOf(field)});
    foundation::showError(statements::selectorFaultText(fault, mend));
    setTarget(field);
    if (auto* edit = qobject_cast<QLineEdit*>(field.widget()))
        edit->selectAll();
    return false;
}

void CssSelectorEditor::reportFieldFault(const platform::Item& field, std::string_view messageKey)
{
    foundation::showError(foundation::substitute(foundation::getMessage(messageKey), {shownNameOf(field)}));
    setTarget(field);
    if (auto* edit = qobject_cast<QLineEdit*>(field.widget()))
        edit->selectAll();
}

void CssSelectorEditor::refresh()
{
    if (settingUp_)
        return;
    settingUp_ = true;
    setUpControls();
    settingUp_ = false;
}

void CssSelectorEditor::setUpControls()
{
    updateExplanation();
    enableOk();
    // OK takes no text that it would refuse, and the explanation says why instead of explaining a
    // selector that OK would not make.
    if (const auto fault = findFieldFault()) {
        platform::Item ok = findWindowItem("Create");
        (ok ? ok : findWindowItem("OK")).setActive(false);
        showExplanation(foundation::substitute(foundation::getMessage(fault->second), {shownNameOf(fault->first)}));
    }
    updateCompatability();
}

void CssSelectorEditor::enableOk()
{
    platform::Item current = findWindowItem("Current Selector");
    if (current)
        findWindowItem("Create").setActive(!current.getValue().empty());
}

void CssSelectorEditor::updateExplanation() { showExplanation(makeSelectorExplanation()); }

void CssSelectorEditor::showExplanation(std::string_view explanation)
{
    findWindowItem("Explanation").setValue(foundation::beginningOf(explanation, kLongestExplanation));
}

void CssSelectorEditor::updateCompatability()
{
    const std::string type = getSelectorType();
    bool problem = false;
    for (const std::string& browser : context_.targettedBrowsers)
        problem = problem || values::getCompatabilityWarning(browser, type).has_value();
    platform::Item button = findWindowItem(type + " Warning");
    button.setVisible(problem);
    button.setActive(problem);
}

void CssSelectorEditor::issueCompatabilityWarning()
{
    std::string warnings;
    for (const std::string& browser : context_.targettedBrowsers) {
        if (const auto warning = values::getCompatabilityWarning(browser, getSelectorType())) {
            if (!warnings.empty())
                warnings += foundation::getReturnCharacter();
            warnings += warning->text;
        }
    }
    showExplanation(warnings);
}

std::optional<std::string> CssSelectorEditor::getCurrentSelector() const
{
    const std::vector<std::string> selected = findWindowItem("Selector List").getSelectedEntries();
    if (selected.empty())
        return std::nullopt;
    const std::string& entry = selected.front();
    return entry.substr(0, entry.find(' '));
}

void CssSelectorEditor::clickSelectorList(bool)
{
    if (const auto name = getCurrentSelector()) {
        findWindowItem("Current Selector").setValue(*name);
        refresh();
    }
}

void CssSelectorEditor::changeHtmlSet(std::string_view set)
{
    platform::Item list = findWindowItem("Selector List");
    const std::vector<std::string> selected = list.getSelectedEntries();
    const std::vector<std::string>& entries = htmlSet(set);
    list.setItemList(entries);
    std::vector<int> positions;
    for (const std::string& entry : selected)
        if (auto found = std::find(entries.begin(), entries.end(), entry); found != entries.end())
            positions.push_back(static_cast<int>(found - entries.begin()) + 1);
    list.setSelectList(positions);
}

std::string CssSelectorEditor::selectorStringToExplanation(std::string_view selectorText) const
{
    return statements::getStatementExplanation(selectorText);
}

std::string CssSelectorEditor::selectsOrEmpty(std::string_view selectorText, std::string_view empty) const
{
    const std::string explanation = selectorText.empty() ? "" : selectorStringToExplanation(selectorText);
    if (explanation.empty())
        return std::string(empty);
    return foundation::substitute(foundation::getMessage("Selects"), {explanation});
}

std::string CssSelectorEditor::otherSelector()
{
    CssSelectorTypeChooser chooser;
    chooser.setSelectorTypes(getOtherSelectorTypes());
    const std::string type = chooser.chooseAnotherSelector();
    auto found = statements::newObjectOfKind(type);
    if (!found)
        return "";
    auto result = statements::openEditor(found->editor, std::move(found->object), context_);
    if (!result)
        return "";
    if (type == "Any Selector") {
        const std::string typed = result->selector ? result->selector->getTextualRepresentation() : "";
        const statements::StatementPtr statement = statements::parseStatement(typed);
        return statement ? statement->getValue() : "";
    }
    return result->selector ? result->selector->getValue() : result->statement ? result->statement->getValue() : "";
}

std::string CssSelectorEditor::editOtherSelector(std::string_view memberText)
{
    const auto member = statements::selectorFromText(memberText);
    const auto edited = statements::editSelectorCopy(*member, context_);
    return edited ? edited->getValue() : member->getValue();
}

} // namespace vellicor::editors
