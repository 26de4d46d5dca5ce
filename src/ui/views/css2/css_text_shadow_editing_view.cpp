#include "ui/views/css2/css_text_shadow_editing_view.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/values/css_shadow_effect.h"
#include "model/values/property_table.h"
#include "model/values/value_words.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kType = "Text Shadow Value Type";
constexpr std::string_view kList = "All Text Shdow Effects";
constexpr std::string_view kTop = "Text Shadow Top Property";
constexpr std::string_view kLeft = "Text Shadow Left Property";
constexpr std::string_view kBlur = "Text Shadow Blur Property";
constexpr std::string_view kColor = "Text Shadow Color Property";

bool isKeyword(const std::string& type) { return type == "none" || type == "inherit"; }

} // namespace

CssTextShadowEditingView::CssTextShadowEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{
    const auto run = [this](void (CssTextShadowEditingView::*handler)()) {
        return [this, handler](const foundation::OperationInputs&) {
            if (takesChanges())
                (this->*handler)();
            return true;
        };
    };
    addOperation("Add Shadow Effect", run(&CssTextShadowEditingView::addShadowEffect));
    addOperation("Edit Shadow Effect", run(&CssTextShadowEditingView::editShadowEffect));
    addOperation("Remove Text Shadow", run(&CssTextShadowEditingView::removeTextShadow));
    addOperation("Click Text Shadow List", run(&CssTextShadowEditingView::clickTextShadowList));
}

void CssTextShadowEditingView::openView()
{
    CssPropertyEditingView::openView();
    // A line dragged to another place puts the effects in that order.
    if (auto* list = qobject_cast<QAbstractItemView*>(item(kList).widget()))
        connect(list->model(), &QAbstractItemModel::layoutChanged, this, [this] {
            if (takesChanges())
                linesReordered();
        });
}

const PageTable::Row* CssTextShadowEditingView::row() const { return table().rowNamed("Text Shadow Property"); }

void CssTextShadowEditingView::clearView()
{
    item(kType).setValue("list");
    item(kList).setItemList({});
    for (std::string_view editor : {kColor, kBlur, kLeft, kTop})
        item(editor).setValue("");
}

void CssTextShadowEditingView::showValue(const PageTable::Row&, const std::string& value)
{
    if (isKeyword(value)) {
        item(kType).setValue(value);
        item(kList).setItemList({});
        return;
    }
    item(kType).setValue("list");
    item(kList).setItemList(value.empty() ? std::vector<std::string>{} : values::splitValueAtCommas(value));
}

void CssTextShadowEditingView::updateControls()
{
    const bool list = !isKeyword(item(kType).getValue());
    for (std::string_view control : {kTop, kLeft, kBlur, kColor, kList})
        item(control).setActive(list);
    const bool effect = hasValue(item(kTop).getValue()) && hasValue(item(kLeft).getValue()) && !currentEffect().empty();
    const bool selected = selectedLine() > 0;
    item("Add").setActive(list && effect);
    item("Remove").setActive(list && selected);
    item("Change").setActive(list && effect && selected);
}

void CssTextShadowEditingView::updateProperty(QWidget* changed)
{
    if (!changed || !takesChanges())
        return;
    if (changed->objectName() != platform::toQString(kType))
        return updateControls();
    const std::string type = item(kType).getValue();
    const PageTable::Row* shadow = row();
    if (shadow)
        (void)writeProperty(*shadow, type == "list" ? foundation::listToString(lines(), ", ") : type);
    updateControls();
}

std::string CssTextShadowEditingView::currentEffect() const
{
    std::vector<std::string> parts;
    for (std::string_view editor : {kTop, kLeft, kBlur, kColor})
        if (const std::string part = item(editor).getValue(); hasValue(part))
            parts.push_back(part);
    values::CssShadowEffect effect;
    effect.setValue(foundation::listToString(parts, " "));
    // A colour typed half way is no colour yet: no effect until it is one.
    return effect.isValid() && effect.isExact() ? effect.getValue() : std::string();
}

std::vector<std::string> CssTextShadowEditingView::lines() const { return item(kList).getItemList(); }

int CssTextShadowEditingView::selectedLine() const
{
    const std::vector<int> selected = item(kList).getSelectList();
    return selected.empty() ? 0 : selected.front();
}

bool CssTextShadowEditingView::writeLines(const std::vector<std::string>& effects)
{
    const PageTable::Row* shadow = row();
    if (!shadow)
        return false;
    const std::string text = foundation::listToString(effects, ", ");
    if (!writeProperty(*shadow, text)) {
        // Unchanged, or refused: either way the list shows what the rule says.
        const PropertyPtr held = propertyOfRow(*shadow);
        const std::string value = held ? foundation::propertyToValue(held->getValue()) : std::string();
        if (value != text)
            return false;
    }
    return true;
}

void CssTextShadowEditingView::addShadowEffect()
{
    const std::string effect = currentEffect();
    if (effect.empty())
        return;
    std::vector<std::string> effects = lines();
    effects.push_back(effect);
    if (writeLines(effects)) {
        item(kList).setItemList(effects);
        item(kList).setSelectList({static_cast<int>(effects.size())});
    }
    updateControls();
}

void CssTextShadowEditingView::editShadowEffect()
{
    const std::string effect = currentEffect();
    const int selected = selectedLine();
    std::vector<std::string> effects = lines();
    if (effect.empty() || selected < 1 || selected > static_cast<int>(effects.size()))
        return;
    // The effect keeps its place in the list and in the rule.
    effects[static_cast<std::size_t>(selected - 1)] = effect;
    if (writeLines(effects)) {
        item(kList).setItemList(effects);
        item(kList).setSelectList({selected});
    }
    updateControls();
}

void CssTextShadowEditingView::removeTextShadow()
{
    const int selected = selectedLine();
    std::vector<std::string> effects = lines();
    if (selected < 1 || selected > static_cast<int>(effects.size()))
        return;
    effects.erase(effects.begin() + (selected - 1));
    // Without effects the declaration goes.
    if (writeLines(effects))
        item(kList).setItemList(effects);
    updateControls();
}

void CssTextShadowEditingView::clickTextShadowList()
{
    // The line clicked is the effect shown, in whatever order the lines now stand.
    const int selected = selectedLine();
    const std::vector<std::string> effects = lines();
    if (selected >= 1 && selected <= static_cast<int>(effects.size())) {
        values::CssShadowEffect effect;
        effect.setValue(effects[static_cast<std::size_t>(selected - 1)]);
        item(kColor).setValue(effect.getColor());
        item(kBlur).setValue(effect.getBlur());
        item(kLeft).setValue(effect.getLeft());
        item(kTop).setValue(effect.getTop());
    }
    updateControls();
}

void CssTextShadowEditingView::linesReordered()
{
    const std::vector<std::string> effects = lines();
    if (!writeLines(effects)) {
        // The rule refused the order (an effect it keeps as written): the list shows the rule again.
        if (const PageTable::Row* shadow = row()) {
            const PropertyPtr held = propertyOfRow(*shadow);
            showValue(*shadow, held ? foundation::propertyToValue(held->getValue()) : std::string());
        }
    }
    updateControls();
}

} // namespace vellicor::views
