#include "ui/views/base/css_property_editing_view.h"

#include <QComboBox>
#include <QJsonArray>
#include <QScopedValueRollback>
#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

#include "document/css_style_sheet_1_2.h"
#include "foundation/commander.h"
#include "foundation/kel_object.h"
#include "foundation/text_routines.h"
#include "model/statements/applied_values.h"
#include "model/values/property_table.h"
#include "model/values/values_kept_as_written.h"
#include "platform/dispatch.h"
#include "platform/prototypes.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "ui/views/base/css_edit_texts.h"
#include "ui/views/base/css_popup_menu.h"
#include "ui/views/base/css_value_editing_view.h"
#include "ui/views/base/declaration_change_task.h"
#include "ui/views/base/property_views.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kClassPrefix = "CSS ";

// Whether a browser applies a part of the shorthand's declaration: one whose every part a later or
// important declaration decides gives nothing, and its row shows nothing, as for a rule without it.
bool givesAPart(std::string_view shorthand, const std::shared_ptr<values::CssProperty>& declaration,
                const std::vector<statements::ReadDeclaration>& rule)
{
    const std::span<const std::string_view> parts = statements::longhandsOf(shorthand);
    return parts.empty() || std::ranges::any_of(parts, [&](std::string_view part) {
               return statements::appliedValue(rule, part).declaration == declaration;
           });
}

// The name a declaration of the class begins with: its CSS name, or for a class that only others
// make (the one-value margin) the name its printed form begins with.
std::string cssNameOf(const values::PropertyClass& propertyClass)
{
    if (!propertyClass.cssName().empty())
        return std::string(propertyClass.cssName());
    const std::string_view form = propertyClass.printedForm();
    return std::string(form.substr(0, form.find(':')));
}

// The value of the item of that name in the data, depth first; undefined when it gives none.
QJsonValue initialValueOf(const QJsonObject& data, const QString& name)
{
    for (const QJsonValue& value : data.value("items").toArray()) {
        const QJsonObject item = value.toObject();
        if (item.value("name").toString() == name)
            return item.value("value");
        if (const QJsonValue inner = initialValueOf(item, name); !inner.isUndefined())
            return inner;
    }
    return QJsonValue(QJsonValue::Undefined);
}

bool endsWith(const QString& name, const char* suffix) { return name.endsWith(QLatin1String(suffix)); }

} // namespace

PageTable::PageTable(const QJsonObject& data)
{
    for (const QJsonValue& value : data.value("properties").toArray()) {
        // A class alone, or a class and the name of the control that edits it.
        const QJsonObject named = value.toObject();
        const std::string className = platform::fromQString(value.isObject() ? named.value("class").toString()
                                                                             : value.toString());
        const values::PropertyClass* propertyClass = values::findPropertyClass(className);
        if (!propertyClass || !className.starts_with(kClassPrefix))
            throw std::runtime_error("the page \"" + platform::fromQString(data.value("class").toString()) +
                                     "\" edits \"" + className + "\", which is no property class of the program");
        const std::string itemName = named.contains("item") ? platform::fromQString(named.value("item").toString())
                                                            : className.substr(kClassPrefix.size());
        rows_.push_back(
            {className, itemName, cssNameOf(*propertyClass), initialValueOf(data, platform::toQString(itemName))});
    }
    for (const QJsonValue& key : data.value("warnings").toArray())
        warningKeys_.push_back(platform::fromQString(key.toString()));
}

const PageTable::Row* PageTable::rowNamed(std::string_view itemName) const
{
    const auto found = std::ranges::find(rows_, itemName, &Row::itemName);
    return found == rows_.end() ? nullptr : &*found;
}

const PageTable::Row* PageTable::rowOf(const values::CssProperty& property) const
{
    const auto found = std::ranges::find(rows_, property.className(), &Row::className);
    if (found != rows_.end())
        return &*found;
    // CSS names are the same in any case.
    if (const auto* kept = dynamic_cast<const values::CssGenericProperty*>(&property)) {
        const std::string name = foundation::asciiLower(foundation::stripWhitespace(kept->getName()));
        const auto named = std::ranges::find(rows_, name, &Row::cssName);
        if (named != rows_.end())
            return &*named;
    }
    return nullptr;
}

bool PageTable::canEdit(const values::CssProperty& property) const
{
    return rowOf(property) || std::ranges::any_of(rows_, [&](const Row& row) {
               return foundation::isOrIsADescendent(&property, row.className);
           });
}

const PageTable& PageTable::of(std::string_view pageClass)
{
    static std::map<std::string, PageTable, std::less<>> tables;
    auto found = tables.find(pageClass);
    if (found == tables.end())
        found = tables.emplace(std::string(pageClass), PageTable(platform::findPrototype(pageClass))).first;
    return found->second;
}

CssPropertyEditingView::CssPropertyEditingView(const QJsonObject& data, QWidget* parent)
    : View(data, parent), className_(platform::fromQString(data.value("class").toString()))
{
    OperationTarget::addOperation("Update Property", [this](const foundation::OperationInputs& inputs) {
        if (const platform::Sender* sender = platform::senderOf(inputs))
            propertyChangeReported(sender->item.widget());
        return true;
    });
    OperationTarget::addOperation("Value has Changed", [this](const foundation::OperationInputs&) {
        valueChangeReported();
        return true;
    });
    // The Info and Warning buttons name the page; its document shows what they ask for.
    for (const char* operation : {"Explain Property", "Issue Compatability Warning"})
        OperationTarget::addOperation(operation, [this, operation](const foundation::OperationInputs& inputs) {
            document::CssStyleSheet12* document = getStyleSheet();
            return document ? document->perform(operation, {inputs.texts, {}}) : true;
        });
}

void CssPropertyEditingView::addOperation(std::string operation, Handler handler)
{
    OperationTarget::addOperation(
        operation, [this, operation, handler = std::move(handler)](const foundation::OperationInputs& inputs) {
            const platform::Sender* sender = platform::senderOf(inputs);
            bool done = true;
            inOneStep(changeName(sender ? sender->item.widget() : nullptr, operation), [&] { done = handler(inputs); });
            return done;
        });
}

void CssPropertyEditingView::propertyChangeReported(QWidget* item)
{
    if (holdTyping(item))
        return;
    // A change of the control made otherwise (a colour chosen in the dialog, a value pasted whole)
    // takes the place of what was typed into it.
    if (held_ && held_->control == item && !committing_)
        held_.reset();
    beginRun(item);
    inOneStep(changeName(item, {}), [&] { updateProperty(item); });
    continueRun(item);
}

void CssPropertyEditingView::valueChangeReported()
{
    if (!holdTyping(nullptr))
        writeValueOf(fieldBeingTyped());
}

void CssPropertyEditingView::writeValueOf(const QWidget* field)
{
    beginRun(field);
    inOneStep(changeName(field, {}), [&] { valueHasChanged(); });
    continueRun(field);
}

bool CssPropertyEditingView::holdTyping(QWidget* control)
{
    QWidget* field = const_cast<QWidget*>(fieldBeingTyped());
    if (!field || committing_ || !takesChanges() || !isAncestorOf(field))
        return false;
    // Only a control of a property writes the rule: an effect, a name or a quote typed to be added
    // is no change of it until its button is pressed.
    if (!changeOf(control ? control : field))
        return false;
    // The keyboard is in one field at a time: typing that another field still holds was left
    // without its leaving being seen, and is committed before this one goes on.
    if (held_ && held_->field && held_->field != field)
        commitHeldTyping();
    held_ = HeldTyping{control, field};
    // The page's rules follow the controls as they are typed (a button that adds what the fields
    // make up); the rule itself waits for the commit.
    updateControls();
    return true;
}

bool CssPropertyEditingView::holdsTypingOf(const QWidget* field) const
{
    return field && held_ && held_->field == field;
}

std::optional<std::string> CssPropertyEditingView::heldTypingName() const
{
    if (!held_ || !held_->field)
        return std::nullopt;
    // A cut or a paste in the field is undone by the Edit menu as the field's own step.
    if (const foundation::Task* last = foundation::getCommander().getHeldTask(getStyleSheet());
        last && last->isAbout(held_->field))
        return std::nullopt;
    return changeName(held_->control ? held_->control.data() : held_->field.data(), {});
}

void CssPropertyEditingView::commitHeldTyping()
{
    if (!held_)
        return;
    // Committed through its field, which then starts its next typing from what it shows.
    if (QWidget* field = held_->field)
        commitTypingIn(field);
    held_.reset();
}

void CssPropertyEditingView::beginRun(const QWidget* control)
{
    if (!control || !takesChanges() || (run_ && run_->control == control))
        return;
    document::CssStyleSheet12* document = getStyleSheet();
    run_ = EditingRun{control, DeclarationChangeTask::before(document, currentRule(document), {}),
                      document && document->isDirty()};
}

void CssPropertyEditingView::continueRun(const QWidget* control)
{
    if (run_ && run_->control == control && run_->rule)
        run_->rule->takeAfter();
}

bool CssPropertyEditingView::undoRun(const QWidget* control)
{
    if (!run_ || run_->control != control)
        return false;
    // Putting the rule back loads the page afresh, which ends the run.
    EditingRun run = std::exchange(run_, std::nullopt).value();
    if (!run.rule || !run.rule->changedSomething() || !run.rule->undo())
        return false;
    // The sheet is as it was before the typing: as clean as it was then, with the step before it
    // to undo.
    document::CssStyleSheet12* document = getStyleSheet();
    withdrawChangeTakenBack(document);
    if (document && !run.wasDirty)
        document->makeClean();
    return true;
}

std::string CssPropertyEditingView::changeName(const QWidget* control, const std::string& operation) const
{
    static constexpr std::string_view kProperty = " Property";
    const PageTable::Row* row = control ? table().rowNamed(platform::fromQString(control->objectName())) : nullptr;
    if (row && row->className.ends_with(kProperty)) {
        const std::string_view name = std::string_view(row->className).substr(kClassPrefix.size());
        return "Change " + std::string(name.substr(0, name.size() - kProperty.size()));
    }
    // A button says what it does ("Add Quotes"); a click in a list only where it is.
    if (!operation.empty() && !operation.starts_with("Click"))
        return operation;
    std::string page = platform::fromQString(objectName());
    for (const std::string_view suffix : {std::string_view(" Properties"), kProperty})
        if (page.ends_with(suffix))
            page.resize(page.size() - suffix.size());
    return "Change " + page;
}

void CssPropertyEditingView::inOneStep(std::string name, const std::function<void()>& change)
{
    changeInOneStep(getStyleSheet(), std::move(name), change);
}

bool CssPropertyEditingView::hasLayout() const { return platform::hasPrototype(className_); }

void CssPropertyEditingView::leaveView() { commitHeldTyping(); }

void CssPropertyEditingView::openView()
{
    // Fresh items show nothing of a rule until the document loads the page.
    editing_ = false;
    run_.reset();
    held_.reset();
    warnedFor_.reset();
    View::openView();
    // A warning button keeps its place while hidden, so that nothing moves when the targeted
    // browsers change.
    for (const std::string& key : table().warningKeys()) {
        if (QWidget* button = item(key + " Warning").widget()) {
            QSizePolicy policy = button->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            button->setSizePolicy(policy);
        }
    }
}

platform::Item CssPropertyEditingView::item(std::string_view name) const
{
    return platform::findWindowItem(const_cast<CssPropertyEditingView*>(this), name);
}

platform::Item CssPropertyEditingView::control(const PageTable::Row& row) const
{
    platform::Item found = item(row.itemName);
    return found.widget() == this ? platform::Item() : found;
}

document::CssStyleSheet12* CssPropertyEditingView::getStyleSheet() const
{
    // Asked many times for each rule shown: the window is found again only when the items changed.
    std::optional<platform::Window*>& window = window_.current();
    if (!window)
        window = platform::windowOf(this);
    return *window ? dynamic_cast<document::CssStyleSheet12*>((*window)->getDocument()) : nullptr;
}

bool CssPropertyEditingView::editsPageRules() const
{
    const PropertyPageClass* page = findPropertyPageClass(className_);
    return page && page->editsPageRules;
}

void CssPropertyEditingView::editProperties(statements::CssDeclaration::PropertyList* properties)
{
    if (!hasLayout() || !isOpen())
        return;
    const QScopedValueRollback quiet(settingUp_, true);
    // Set-up makes every item active and then the page's rules some inactive: only the items
    // whose state then differs from the last rule's change.
    const platform::ActiveStatesInOneStep oneStep;
    bool clear = properties == nullptr;
    if (!clear && !editsPageRules()) {
        const document::CssStyleSheet12* document = getStyleSheet();
        const statements::StatementPtr current = document ? document->getCurrentStatement() : nullptr;
        clear = foundation::isOrIsADescendent(current.get(), "CSS At Page Rule");
    }
    if (clear) {
        editing_ = false;
        held_.reset();
        properties_.clear();
        shownList_ = nullptr;
        updateCompatability();
        clearView();
        // The page's rules follow the emptied controls, as they do on items taken afresh: the
        // system font of the rule shown before would leave the family list greyed, its display
        // type the controls of that type in view.
        updateControls();
        disableView();
        return;
    }
    // Shown again for the rule it shows (its window back in front after another program or a
    // dialog), a page whose field holds typing keeps it: the user commits it, or takes it back.
    if (held_ && editing_ && properties == shownList_) {
        updateCompatability();
        return;
    }
    std::vector<PropertyPtr> kept;
    const PageTable& rows = table();
    for (const PropertyPtr& property : *properties)
        if (property && rows.canEdit(*property))
            kept.push_back(property);
    properties_ = std::move(kept);
    shownList_ = properties;
    editing_ = true;
    run_.reset();
    // The fields show the rule afresh: typing they held went with the rule shown before.
    held_.reset();
    setUpView();
    updateCompatability();
}

void CssPropertyEditingView::clearView()
{
    for (const PageTable::Row& row : table().rows()) {
        platform::Item shown = control(row);
        if (row.initialValue.isBool())
            shown.setChecked(row.initialValue.toBool());
        else
            setControlValue(shown, platform::fromQString(row.initialValue.toString()));
    }
}

void CssPropertyEditingView::setControlValue(platform::Item shown, const std::string& value)
{
    // Any pop-up of a page shows a value its list lacks as written, the plain ones too.
    if (auto* popup = qobject_cast<QComboBox*>(shown.widget()))
        showInPopup(*popup, value);
    else
        shown.setValue(value);
}

void CssPropertyEditingView::setItemsActive(QWidget* view, bool active)
{
    // The items are the same on every change of selection: they are found once.
    auto& switched = switched_.current();
    auto found = switched.find(view);
    if (found == switched.end()) {
        found = switched.emplace(view, std::vector<QPointer<QWidget>>()).first;
        findSwitchedItems(view, found->second);
    }
    for (const QPointer<QWidget>& item : found->second)
        platform::Item(item).setActive(active);
}

void CssPropertyEditingView::findSwitchedItems(QWidget* view, std::vector<QPointer<QWidget>>& items)
{
    for (QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->property("vellicorItem").toBool())
            continue;
        const QString name = child->objectName();
        if (endsWith(name, " Info") || endsWith(name, " Warning"))
            continue;
        // A button that explains its property explains it with or without a rule, whatever its name.
        if (const auto behaviours = platform::itemBehaviours(child);
            behaviours && behaviours->click.operation == "Explain Property")
            continue;
        // A plain view or a group frame only groups items, which may hold the buttons left alone.
        if (const QString itemClass = child->property("vellicorClass").toString();
            itemClass == "View" || itemClass == "Group Box" || itemClass == "Multiple View")
            findSwitchedItems(child, items);
        else
            items.emplace_back(child);
    }
}

void CssPropertyEditingView::enableView() { setItemsActive(this, true); }

void CssPropertyEditingView::disableView() { setItemsActive(this, false); }

void CssPropertyEditingView::setUpView()
{
    enableView();
    clearView();
    const PageTable& rows = table();
    const std::vector<statements::ReadDeclaration> rule = readRule();
    // A shorthand's row shows its declarations in order, so the later one; a single property's
    // row shows what a browser applies, whichever declaration gives it.
    for (const PropertyPtr& property : properties_)
        if (const PageTable::Row* row = rows.rowOf(*property);
            row && !isSingle(*row) && givesAPart(row->cssName, property, rule))
            showProperty(*row, *property);
    showAppliedValues();
    updateControls();
}

void CssPropertyEditingView::showProperty(const PageTable::Row& row, const values::CssProperty& property)
{
    showValue(row, statements::declaredValue(property).value);
}

void CssPropertyEditingView::showValue(const PageTable::Row& row, const std::string& value)
{
    setControlValue(control(row), value);
}

bool CssPropertyEditingView::isSingle(const PageTable::Row& row) { return !statements::isShorthandName(row.cssName); }

std::vector<statements::ReadDeclaration> CssPropertyEditingView::readRule() const
{
    return shownList_ ? statements::readDeclarations(*shownList_) : std::vector<statements::ReadDeclaration>{};
}

statements::AppliedValue CssPropertyEditingView::appliedValue(const PageTable::Row& row) const
{
    return appliedValue(row, readRule());
}

statements::AppliedValue
CssPropertyEditingView::appliedValue(const PageTable::Row& row,
                                     const std::vector<statements::ReadDeclaration>& rule) const
{
    if (isSingle(row))
        return statements::appliedValue(rule, row.cssName);
    statements::AppliedValue applied;
    applied.declaration = propertyOfRow(row);
    applied.own = true;
    if (applied.declaration && !givesAPart(row.cssName, applied.declaration, rule))
        return {};
    if (applied.declaration) {
        statements::DeclaredValue value = statements::declaredValue(*applied.declaration);
        applied.value = std::move(value.value);
        applied.priority = std::move(value.priority);
    }
    return applied;
}

void CssPropertyEditingView::showAppliedValues()
{
    for (const auto& [row, applied] : appliedValues())
        if (applied.declaration)
            showValue(*row, applied.value);
}

CssPropertyEditingView::AppliedValues CssPropertyEditingView::appliedValues() const
{
    const std::vector<statements::ReadDeclaration> rule = readRule();
    AppliedValues values;
    for (const PageTable::Row& row : table().rows())
        if (isSingle(row))
            values.emplace_back(&row, appliedValue(row, rule));
    return values;
}

void CssPropertyEditingView::showValuesBroughtIntoForce(const AppliedValues& before, const PageTable::Row* except)
{
    const std::vector<statements::ReadDeclaration> rule = readRule();
    for (const auto& [row, was] : before) {
        if (row == except)
            continue;
        // A value no declaration gives any more stays in view: a page rule that took it out (a
        // new display type) may write it back.
        const statements::AppliedValue now = appliedValue(*row, rule);
        if (now.declaration && (now.declaration != was.declaration || now.value != was.value))
            showValue(*row, now.value);
    }
}

std::optional<CssPropertyEditingView::Change> CssPropertyEditingView::changeOf(QWidget* changed) const
{
    const PageTable::Row* row = table().rowNamed(platform::fromQString(changed->objectName()));
    if (!row)
        return std::nullopt;
    return Change{row, platform::Item(changed).getValue()};
}

void CssPropertyEditingView::updateCompatability()
{
    const document::CssStyleSheet12* document = getStyleSheet();
    if (!document)
        return;
    // The buttons follow the targeted browsers alone, which a change of selection leaves as they
    // were.
    std::vector<std::string> browsers = document->getTargettedBrowsers();
    if (warnedFor_ == browsers)
        return;
    warnedFor_ = std::move(browsers);
    for (const std::string& key : table().warningKeys()) {
        const bool problem = document->isBrowserCompatabilityProblem(key);
        platform::Item button = item(key + " Warning");
        button.setVisible(problem);
        button.setActive(problem);
    }
}

CssPropertyEditingView::PropertyPtr CssPropertyEditingView::propertyOfRow(const PageTable::Row& row) const
{
    const PageTable& rows = table();
    PropertyPtr later;
    for (const PropertyPtr& property : properties_) {
        if (rows.rowOf(*property) != &row)
            continue;
        const bool important = statements::declaredValue(*property).important();
        if (important || !later || !statements::declaredValue(*later).important())
            later = property;
    }
    return later;
}

bool CssPropertyEditingView::sameValue(const PageTable::Row& row, std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    const values::PropertyClass& rowClass = *values::findPropertyClass(row.className);
    const std::unique_ptr<values::CssProperty> first = rowClass.make();
    const std::unique_ptr<values::CssProperty> second = rowClass.make();
    if (first->setValue(a).refusedSomething() || second->setValue(b).refusedSomething())
        return false;
    return first->getValue() == second->getValue();
}

bool CssPropertyEditingView::takesChanges() const
{
    if (!editing_ || settingUp_)
        return false;
    // The page may still show a rule that is no longer the current one: it must not be changed.
    const document::CssStyleSheet12* document = getStyleSheet();
    return !document || document->getSelectedProperties() == shownList_;
}

void CssPropertyEditingView::updateProperty(QWidget* control)
{
    if (!control || !takesChanges())
        return;
    const std::optional<Change> change = changeOf(control);
    if (!change)
        return;
    if (writeProperty(*change->row, change->text, change->asWritten))
        updateControls();
}

bool CssPropertyEditingView::writeProperty(const PageTable::Row& row, std::string text, bool asWritten)
{
    const values::PropertyClass& rowClass = *values::findPropertyClass(row.className);
    if (text == " ")
        text.clear();
    // A text the class does not admit would become its default, which the user never chose (a "."
    // typed on the way to ".5"): the property keeps what it says until the text is one it takes,
    // or one the program keeps as written (a modern value), or the page made of words the rule
    // holds already.
    const bool refused = rowClass.make()->setValue(text).refusedSomething();
    if (refused && !asWritten && !values::isValueKeptAsWritten(rowClass, text))
        return false;
    const statements::AppliedValue applied = appliedValue(row);
    if (text.empty()) {
        // A part of a shorthand cannot be taken out alone: the shorthand stays. (A value editor
        // gives no value either while the user has chosen a unit and is yet to type the number.)
        if (!applied.declaration || !applied.own)
            return false;
        removeProperty(applied.declaration);
        return true;
    }
    // The entry shown chosen again: the rule stays as it is, and so does the dirty flag.
    if (applied.declaration && applied.readable && sameValue(row, applied.value, text))
        return false;
    const AppliedValues before = appliedValues();
    if (!applied.declaration || !applied.own) {
        appendProperty(row, text, applied.important());
    } else if (refused && !dynamic_cast<const values::CssGenericProperty*>(applied.declaration.get())) {
        // Only a declaration kept as written holds what the class cannot.
        removeProperty(applied.declaration);
        appendProperty(row, text, applied.important());
    } else {
        applied.declaration->setValue(statements::withPriority(text, applied.priority));
        if (document::CssStyleSheet12* document = getStyleSheet())
            document->propertyHasChanged(applied.declaration);
    }
    showValuesBroughtIntoForce(before, &row);
    return true;
}

void CssPropertyEditingView::appendProperty(const PageTable::Row& row, std::string_view text, bool important)
{
    PropertyPtr property;
    const values::PropertyClass& rowClass = *values::findPropertyClass(row.className);
    if (important || rowClass.make()->setValue(text).refusedSomething()) {
        // Only a declaration kept as written holds a priority, or a value its class cannot hold.
        auto kept = std::make_shared<values::CssGenericProperty>();
        kept->setName(row.cssName);
        kept->setValue(statements::withPriority(text, important ? statements::kImportant : ""));
        property = std::move(kept);
    } else {
        property = rowClass.makeShared();
        property->setValue(text);
    }
    properties_.push_back(property);
    if (document::CssStyleSheet12* document = getStyleSheet())
        document->propertyHasChanged(property);
}

void CssPropertyEditingView::editingFinished(QWidget* control)
{
    // The typing is committed now: whatever comes of it, it no longer waits.
    const std::optional<HeldTyping> held = std::exchange(held_, std::nullopt);
    if (!control || !takesChanges())
        return;
    const std::optional<Change> change = changeOf(control);
    // A value typed half way ("1.", "2p", a fraction of a whole number, a 0 of one above zero) is
    // none: the user is told what was typed, and the rule stays as it was.
    const auto* editor = dynamic_cast<const CssValueEditingView*>(control);
    if (const std::optional<std::string> half = editor ? editor->typedHalfWay() : std::nullopt; half && change) {
        showRefusal(editor->refusalOfTypedHalfWay(), {*half, change->row->cssName});
        editingRefused(control);
        return;
    }
    // Only a control that holds its property whole: one that holds a part of it (a position's
    // horizontal half) may wait for the other part to make a value.
    const bool whole = change && platform::toQString(change->row->itemName) == control->objectName();
    const values::PropertyClass* rowClass = whole ? values::findPropertyClass(change->row->className) : nullptr;
    if (!rowClass || !hasValue(change->text) || !rowClass->make()->setValue(change->text).refusedSomething() ||
        values::isValueKeptAsWritten(*rowClass, change->text)) {
        if (held)
            writeHeldTyping(*held);
        if (run_ && run_->control == control)
            run_.reset();
        return;
    }
    // The text typed is none the property takes: the user is told, and the rule stays as it was.
    showRefusal("Cant Write Value", {change->text, change->row->cssName});
    editingRefused(control);
}

void CssPropertyEditingView::writeHeldTyping(const HeldTyping& held)
{
    // The typing's reports, made once with what the fields show now, write the rule as one change.
    const QScopedValueRollback committing(committing_, true);
    const TypingInto none(nullptr);
    if (held.control)
        propertyChangeReported(held.control);
    else if (held.field)
        writeValueOf(held.field);
}

void CssPropertyEditingView::editingRefused(QWidget* control)
{
    held_.reset();
    if (!control || !takesChanges())
        return;
    // A value pasted whole before the typing goes back with it, and the page shows the rule afresh.
    if (undoRun(control))
        return;
    run_.reset();
    // The typing never reached the rule: the control shows the rule's value again. A control of no row
    // is its page's own business (an effect or a pair being made up), which put its text back
    // without a word to the page: the buttons follow what it shows now.
    if (!changeOf(control))
        return updateControls();
    const QScopedValueRollback quiet(settingUp_, true);
    setUpView();
}

void CssPropertyEditingView::editingBegins(QWidget* control)
{
    // What the control changed before belongs to no typing that Escape takes back.
    if (run_ && run_->control == control)
        run_.reset();
}

void CssPropertyEditingView::editingCancelled(QWidget* control) { editingRefused(control); }

std::optional<std::string> CssPropertyEditingView::changedValue(const PageTable::Row& row) const
{
    if (!takesChanges())
        return std::nullopt;
    std::string value = control(row).getValue();
    if (value == " ")
        value.clear();
    const statements::AppliedValue applied = appliedValue(row);
    if (value.empty() ? !applied.declaration || !applied.own
                      : applied.declaration && applied.readable && sameValue(row, applied.value, value))
        return std::nullopt;
    return value;
}

void CssPropertyEditingView::removeProperty(const PropertyPtr& property)
{
    const AppliedValues before = appliedValues();
    property->setValue("");
    std::erase(properties_, property);
    if (document::CssStyleSheet12* document = getStyleSheet())
        document->propertyHasChanged(property);
    // An earlier declaration, or a shorthand, may be in force now.
    showValuesBroughtIntoForce(before, nullptr);
}

void CssPropertyEditingView::propertyWasChanged(const PropertyPtr& property)
{
    if (document::CssStyleSheet12* document = getStyleSheet())
        document->propertyHasChanged(property);
    updateControls();
}

void CssPropertyEditingView::valueHasChanged() { }

} // namespace vellicor::views
