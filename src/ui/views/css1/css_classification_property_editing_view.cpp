#include "ui/views/css1/css_classification_property_editing_view.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "document/css_style_sheet_1_2.h"
#include "foundation/commander.h"
#include "foundation/kel_object.h"
#include "foundation/text_routines.h"
#include "model/statements/css_rule_set.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kDisplay = "Display Property";

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> values)
{
    return std::ranges::find(values, value) != values.end();
}

// The empty text, the blank entry and an empty value editor alike hold no value.
bool holdsValue(const std::string& value) { return value.find_first_not_of(' ') != std::string::npos; }

std::string subViewOf(const std::string& type)
{
    if (isOneOf(type, {"table-cell", "table-caption", "table", "inline-table", "table-column-group", "table-column"}))
        return "table View";
    if (isOneOf(type, {"none", "block", "list-item", "marker"}))
        return type + " View";
    return "none View";
}

// The property classes a display type rules out, in the order they leave the rule.
std::vector<std::string_view> classesRuledOut(const std::string& type)
{
    std::vector<std::string_view> out;
    if (type != "list-item")
        out.insert(out.end(), {"CSS List Style Type Property", "CSS List Style Image Property",
                               "CSS List Style Position Property"});
    if (type != "block")
        out.push_back("CSS Whitespace Property");
    if (isOneOf(type, {"table", "inline-table"}))
        out.insert(out.end(), {"CSS Column Span Property", "CSS Row Span Property"});
    else if (isOneOf(type, {"table-caption", "table-cell"}))
        out.insert(out.end(), {"CSS Border Collapse Property", "CSS Table Layout Property"});
    else if (isOneOf(type, {"table-column-group", "table-column"}))
        out.insert(out.end(), {"CSS Row Span Property", "CSS Border Collapse Property", "CSS Table Layout Property"});
    else
        out.insert(out.end(), {"CSS Border Collapse Property", "CSS Table Layout Property", "CSS Row Span Property",
                               "CSS Column Span Property"});
    if (type != "marker")
        out.push_back("CSS Marker Offset Property");
    return out;
}

// The controls of the type's sub-view, whose values go back into the rule when it comes back.
std::vector<std::string_view> controlsOf(const std::string& type)
{
    if (type == "list-item")
        return {"List Style Type Property", "List Style Position Property", "List Style Image Property"};
    if (type == "block")
        return {"Whitespace Property"};
    if (type == "marker")
        return {"Marker Offset Property"};
    if (isOneOf(type, {"inline-table", "table"}))
        return {"Border Collapse Property", "Table Layout Property"};
    if (isOneOf(type, {"table-caption", "table-cell"}))
        return {"Row Span Property", "Column Span Property"};
    if (isOneOf(type, {"table-column-group", "table-column"}))
        return {"Column Span Property"};
    return {};
}

// A change of display type, which may take several properties out of the rule: undoing puts the
// rule's declaration back as it stood, redoing as the change left it. The declaration is kept
// whole, so the comments beside the removed properties go back where they were.
class DisplayChangeTask : public foundation::Task {
public:
    DisplayChangeTask(document::CssStyleSheet12& document, std::shared_ptr<statements::CssRuleSet> rule,
                      std::function<void()> change)
        : document_(&document), rule_(std::move(rule)), change_(std::move(change))
    {
        setName("Change Display");
    }

    bool doIt() override
    {
        before_ = rule_->getDeclaration();
        change_();
        // The page that made the change may go; the task keeps only the declarations.
        change_ = nullptr;
        after_ = rule_->getDeclaration();
        return true;
    }
    bool undo() override
    {
        // Something else changed the rule since, or it left the sheet: putting it back would
        // undo more than this change.
        const auto listed = document_->getStatements();
        if (std::ranges::none_of(listed, [&](const auto& statement) { return statement.get() == rule_.get(); }) ||
            rule_->getDeclaration().getValue() != after_.getValue())
            return false;
        rule_->setDeclaration(before_);
        std::swap(before_, after_);
        document_->makeDirty();
        document_->updateWindow();
        document_->updateEditors();
        return true;
    }
    bool redo() override { return undo(); }
    bool isAbout(const void* subject) const override { return subject == document_ || subject == rule_.get(); }

private:
    document::CssStyleSheet12* document_;
    std::shared_ptr<statements::CssRuleSet> rule_;
    std::function<void()> change_;
    statements::CssDeclaration before_;
    statements::CssDeclaration after_;
};

} // namespace

CssClassificationPropertyEditingView::CssClassificationPropertyEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{ }

void CssClassificationPropertyEditingView::updateControls()
{
    const std::string type = item(kDisplay).getValue();
    platform::Item subViews = item("Display Type View");
    if (const std::string shown = subViewOf(type); subViews.getCurrentView() != shown)
        subViews.setCurrentView(shown);
    const bool table = isOneOf(type, {"inline-table", "table"});
    item("Border Collapse Property").setActive(table);
    item("Table Layout Property").setActive(table);
    item("Row Span Property").setActive(isOneOf(type, {"table-cell", "table-caption"}));
    item("Column Span Property")
        .setActive(isOneOf(type, {"table-column", "table-column-group", "table-cell", "table-caption"}));
}

void CssClassificationPropertyEditingView::updateProperty(QWidget* control)
{
    if (!control || platform::fromQString(control->objectName()) != kDisplay) {
        CssPropertyEditingView::updateProperty(control);
        return;
    }
    const PageTable::Row* row = table().rowNamed(kDisplay);
    if (!row || !takesChanges())
        return;
    std::string type = item(kDisplay).getValue();
    if (type == " ")
        type.clear();
    // The entry already shown: the rule stays as it is and the sheet unchanged.
    const PropertyPtr display = propertyOfRow(*row);
    if ((display ? foundation::propertyToValue(display->getValue()) : std::string()) == type) {
        updateControls();
        return;
    }
    document::CssStyleSheet12* document = getStyleSheet();
    auto rule = document ? std::dynamic_pointer_cast<statements::CssRuleSet>(document->getCurrentStatement()) : nullptr;
    if (rule)
        foundation::postTask(
            std::make_unique<DisplayChangeTask>(*document, std::move(rule), [this, type] { changeDisplay(type); }));
    else
        changeDisplay(type);
    updateControls();
}

void CssClassificationPropertyEditingView::changeDisplay(const std::string& type)
{
    std::vector<PropertyPtr> ruledOut;
    for (const std::string_view className : classesRuledOut(type))
        for (const PropertyPtr& property : getProperties())
            if (foundation::isOrIsADescendent(property.get(), className))
                ruledOut.push_back(property);
    for (const PropertyPtr& property : ruledOut)
        removeProperty(property);
    // What the sub-view still shows from before for this rule goes back; a control whose property
    // the rule holds already shows it and is not written again.
    for (const std::string_view name : controlsOf(type))
        if (const PageTable::Row* row = table().rowNamed(name); row && !propertyOfRow(*row))
            if (const std::string value = item(name).getValue(); holdsValue(value))
                writeProperty(*row, value);
    if (const PageTable::Row* row = table().rowNamed(kDisplay); row && (propertyOfRow(*row) || !type.empty()))
        writeProperty(*row, type);
}

} // namespace vellicor::views
