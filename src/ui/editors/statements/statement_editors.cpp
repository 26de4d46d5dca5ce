#include "ui/editors/statements/statement_editors.h"

#include "model/statements/selector_editor_table.h"
#include "platform/window_builder.h"
#include "ui/editors/selectors/selector_editors.h"
#include "ui/editors/statements/at_rule_editors.h"
#include "ui/editors/statements/comment_editors.h"
#include "ui/editors/statements/font_face_editor.h"
#include "ui/views/base/css_value_editing_view.h"
#include "ui/views/base/nested_editors.h"
#include "ui/widgets/kel_notifying_edit_text.h"

namespace vellicor::editors {

void registerStatementEditors()
{
    static const bool registered = [] {
        registerSelectorEditors();
        views::registerNestedEditors();
        platform::registerItemClass("CSS Value Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new views::CssValueEditingView(data, parent);
        });
        platform::registerItemClass("CSS Integer Edit Text", [](const QJsonObject&, QWidget* parent) {
            return new views::CssIntegerEditText(parent);
        });
        platform::registerItemClass("CSS Notifying Edit Text", [](const QJsonObject&, QWidget* parent) {
            return new widgets::KelNotifyingEditText(parent);
        });
        statements::setEditorOpener("CSS At Font Face Rule Editor", openerOf<CssAtFontFaceRuleEditor>());
        statements::setEditorOpener("CSS @rule Editor", atRuleOpener());
        statements::setEditorOpener("CSS At Import Rule Editor", atRuleOpener());
        statements::setEditorOpener("CSS At Media Rule Editor", openerOf<CssAtMediaRuleEditor>());
        statements::setEditorOpener("CSS At Page Rule Editor", openerOf<CssAtPageRuleEditor>());
        statements::setEditorOpener("CSS Comment Editor", openerOf<CssCommentEditor>());
        statements::setEditorOpener("CSS HTML Comment Token Editor", openerOf<CssHtmlCommentTokenEditor>());
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::editors
