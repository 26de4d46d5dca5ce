#include "ui/editors/statements/statement_editors.h"

#include "model/statements/selector_editor_table.h"
#include "ui/editors/selectors/selector_editors.h"
#include "ui/editors/statements/at_rule_editors.h"
#include "ui/editors/statements/comment_editors.h"
#include "ui/editors/statements/font_face_editor.h"
#include "ui/views/base/base_views.h"

namespace vellicor::editors {

void registerStatementEditors()
{
    static const bool registered = [] {
        registerSelectorEditors();
        // The @font-face editor holds a value editor, a URL editor and notifying fields.
        views::registerBaseViews();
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
