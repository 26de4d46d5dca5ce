#include "ui/views/css2/css_text_shadow_editing_view.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <algorithm>
#include <optional>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/values/css_property.h"
#include "model/values/css_shadow_effect.h"
#include "model/values/value_recognisers.h"
#include "model/values/value_words.h"
#include "platform/text_conversion.h"
#include "ui/views/base/css_value_editing_view.h"
#include "ui/views/base/property_page_reports.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kType = "Text Shadow Value Type";
constexpr std::string_view kList = "All Text Shdow Effects";
constexpr std::string_view kTop = "Text Shadow Top Property";
constexpr std::string_view kLeft = "Text Shadow Left Property";
constexpr std::string_view kBlur = "Text Shadow Blur Property";
constexpr std::string_view kColor = "Text Shadow Color Property";
// The fields in the order of an effect's parts: the horizontal offset is its first length.
constexpr std::array<std::string_view, 4> kFields{kLeft, kTop, kBlur, kColor};

// The keyword of a value, as the type pop-up lists it; empty for a list of effects.
std::string keywordOf(std::string_view value)
{
    for (const char* keyword : {"none", "inherit"})
        if (foundation::equalsIgnoringAsciiCase(value, keyword))
            return keyword;
    return {};
}

// An effect's parts as written: its three lengths (the last may be missing) and its colour, and
// whether the colour stands first.
struct WrittenEffect {
    std::array<std::string, 4> parts;
    bool colorFirst = false;

    std::string text() const
    {
        std::vector<std::string> words;
        if (colorFirst && !parts[3].empty())
            words.push_back(parts[3]);
        for (std::size_t i = 0; i < 3; ++i)
            if (!parts[i].empty())
                words.push_back(parts[i]);
        if (!colorFirst && !parts[3].empty())
            words.push_back(parts[3]);
        return foundation::listToString(words, " ");
    }
};

// Nothing when the words are not two or three lengths with at most one other word, the colour,
// before or after them: the fields cannot tell which part such a word is.
std::optional<WrittenEffect> writtenEffect(std::string_view text)
{
    const std::vector<std::string> words = values::valueWords(text);
    const auto isLength = [](const std::string& word) {
        const values::Value unit = values::stringToUnit(word);
        return values::stringIsNumber(word) ||
               (unit.isObject() && foundation::isOrIsADescendent(&unit.asObject(), "CSS Length"));
    };
    const auto lengths = static_cast<std::size_t>(std::count_if(words.begin(), words.end(), isLength));
    if (lengths < 2 || lengths > 3 || words.size() > lengths + 1)
        return std::nullopt;
    WrittenEffect effect;
    std::size_t first = 0;
    if (words.size() > lengths) {
        if (!isLength(words.front())) {
            effect.colorFirst = true;
            effect.parts[3] = words.front();
            first = 1;
        } else if (!isLength(words.back())) {
            effect.parts[3] = words.back();
        } else {
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; i < lengths; ++i)
        effect.parts[i] = words[first + i];
    return effect;
}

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
    loaded_ = {};
    item(kType).setValue("list");
    item(kList).setItemList({});
    for (std::string_view editor : {kColor, kBlur, kLeft, kTop})
        item(editor).setValue("");
}

void CssTextShadowEditingView::showValue(const PageTable::Row&, const std::string& value)
{
    if (const std::string keyword = keywordOf(value); !keyword.empty()) {
        item(kType).setValue(keyword);
        item(kList).setItemList({});
        return;
    }
    item(kType).setValue("list");
    item(kList).setItemList(value.empty() ? std::vector<std::string>{} : values::splitValueAtCommas(value));
}

void CssTextShadowEditingView::updateControls()
{
    const bool list = keywordOf(item(kType).getValue()).empty();
    for (std::string_view control : {kTop, kLeft, kBlur, kColor, kList})
        item(control).setActive(list);
    const bool effect = hasValue(item(kTop).getValue()) && hasValue(item(kLeft).getValue()) && !lengthTypedHalfWay() &&
                        !currentEffect().empty();
    const bool selected = selectedLine() > 0;
    item("Add").setActive(list && effect);
    item("Remove").setActive(list && selected);
    item("Change").setActive(list && effect && selected);
}

std::string CssTextShadowEditingView::heldValue() const
{
    const PageTable::Row* shadow = row();
    return shadow ? appliedValue(*shadow).value : std::string();
}

void CssTextShadowEditingView::updateProperty(QWidget* changed)
{
    if (!changed || !takesChanges())
        return;
    if (changed->objectName() != platform::toQString(kType))
        return updateControls();
    const std::string type = item(kType).getValue();
    const PageTable::Row* shadow = row();
    // "list" without effects is no value yet: the rule keeps its keyword until an effect is added,
    // which then takes its place. The keyword shown, chosen again, changes nothing.
    const std::vector<std::string> effects = lines();
    const bool unchanged = type == "list" ? effects.empty() : foundation::equalsIgnoringAsciiCase(heldValue(), type);
    if (shadow && !unchanged)
        (void)writeProperty(*shadow,
                            type == "list" ? foundation::listToString(effects, ", ")
                            : type == " "  ? ""
                                           : type,
                            true);
    updateControls();
}

CssTextShadowEditingView::Fields CssTextShadowEditingView::fields() const
{
    Fields values;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        values[i] = item(kFields[i]).getValue();
    return values;
}

std::string CssTextShadowEditingView::currentEffect() const
{
    std::vector<std::string> parts;
    for (const std::string& part : fields())
        if (hasValue(part))
            parts.push_back(part);
    values::CssShadowEffect effect;
    effect.setValue(foundation::listToString(parts, " "));
    // A colour typed half way is no colour yet: no effect until it is one.
    return effect.isValid() && effect.isExact() ? effect.getValue() : std::string();
}

std::optional<CssTextShadowEditingView::HalfTyped> CssTextShadowEditingView::lengthTypedHalfWay() const
{
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const auto* editor = dynamic_cast<const CssValueEditingView*>(item(kFields[i]).widget());
        if (std::optional<std::string> typed = editor ? editor->typedHalfWay() : std::nullopt)
            return HalfTyped{i, std::move(*typed), editor->refusalOfTypedHalfWay()};
    }
    return std::nullopt;
}

bool CssTextShadowEditingView::refusesLengthTypedHalfWay()
{
    const std::optional<HalfTyped> half = lengthTypedHalfWay();
    if (!half)
        return false;
    const PageTable::Row* shadow = row();
    showRefusal(half->refusal, {half->typed, shadow ? shadow->cssName : std::string()});
    // As a field of another page shows the rule's value again, the field shows the effect's part as
    // it was before the typing.
    item(kFields[half->field]).setValue(loaded_.fields[half->field]);
    updateControls();
    return true;
}

std::string CssTextShadowEditingView::editedEffect() const
{
    const Fields now = fields();
    if (now == loaded_.fields)
        return loaded_.effect;
    std::optional<WrittenEffect> effect = writtenEffect(loaded_.effect);
    if (!effect)
        return currentEffect();
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != loaded_.fields[i])
            effect->parts[i] = hasValue(now[i]) ? now[i] : std::string();
    return effect->text();
}

void CssTextShadowEditingView::loadFields(const std::string& line)
{
    values::CssShadowEffect effect;
    effect.setValue(line);
    item(kColor).setValue(effect.getColor());
    item(kBlur).setValue(effect.getBlur());
    // The effect names its lengths in the order they are written: its "top" is the first length.
    item(kLeft).setValue(effect.getTop());
    item(kTop).setValue(effect.getLeft());
    loaded_ = {line, fields()};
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
    // Unchanged, or refused: either way the list shows what the rule says.
    return writeProperty(*shadow, text, true) || heldValue() == text;
}

void CssTextShadowEditingView::addShadowEffect()
{
    if (refusesLengthTypedHalfWay())
        return;
    const std::string effect = currentEffect();
    if (effect.empty())
        return updateControls();
    std::vector<std::string> effects = lines();
    effects.push_back(effect);
    if (writeLines(effects)) {
        item(kList).setItemList(effects);
        item(kList).setSelectList({static_cast<int>(effects.size())});
        loaded_ = {effect, fields()};
    }
    updateControls();
}

void CssTextShadowEditingView::editShadowEffect()
{
    const int selected = selectedLine();
    std::vector<std::string> effects = lines();
    if (selected < 1 || selected > static_cast<int>(effects.size()))
        return;
    if (refusesLengthTypedHalfWay())
        return;
    std::string& line = effects[static_cast<std::size_t>(selected - 1)];
    // The fields filled from the line and left as they were are the line as it stands.
    const std::string effect = line == loaded_.effect ? editedEffect() : currentEffect();
    if (effect.empty() || effect == line)
        return updateControls();
    // The effect keeps its place in the list and in the rule.
    line = effect;
    if (writeLines(effects)) {
        item(kList).setItemList(effects);
        item(kList).setSelectList({selected});
        loaded_ = {effect, fields()};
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
    if (selected >= 1 && selected <= static_cast<int>(effects.size()))
        loadFields(effects[static_cast<std::size_t>(selected - 1)]);
    updateControls();
}

void CssTextShadowEditingView::linesReordered()
{
    if (!writeLines(lines())) {
        // The rule refused the order: the list shows the rule again.
        if (const PageTable::Row* shadow = row())
            showValue(*shadow, heldValue());
    }
    updateControls();
}

} // namespace vellicor::views
