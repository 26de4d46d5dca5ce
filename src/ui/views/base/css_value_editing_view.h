#pragma once

#include <QJsonObject>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/item.h"
#include "platform/window_builder.h"
#include "ui/views/base/css_editing_view.h"

// The value editor nested in a page or an editor: a sign pop-up ("Sign": " ", " +", " -"), a number
// field ("Value", a CssIntegerEditText) and a pop-up of units and keywords ("Unit"), standing left
// to right; any of them may be missing. Its value text is a signed number with its unit ("-12px",
// "50%"), a bare number (the unit entry "  "), a keyword standing alone ("auto"), or " " (the blank
// entry) for no value. Its pop-ups' click behaviours may send "Change Sign" and "Change Value Type"
// to the editor by naming it; a pop-up without a click behaviour is heard by the editor directly.
//
// A value the items cannot show exactly (a unit the list lacks, a sign without a sign pop-up, a
// calc(), two values) is shown as written, as an entry of its own at the end of the unit list, and
// is answered as written until the user changes the editor: setting up a page never rewrites what
// the user's file says.
namespace vellicor::views {

class CssValueEditingView : public CssEditingView, public platform::ValueItem, public platform::FinishingItem {
public:
    CssValueEditingView(const QJsonObject& data, QWidget* parent);

    void finishItem(const QJsonObject& data) override;

    // Shows the value text of the rule its page now shows; the owner is not told. An undo of an
    // edit made in the editor before would reach this rule: it goes.
    void setItemValue(std::string_view text) override;
    // Shows a value text, the owner not told, the undo kept (an undo's own putting back). The
    // empty text clears the editor.
    void showValueText(std::string_view text);
    std::string getItemValue() const override;
    // Whether a pasted text would be taken: one the editor shows exactly, the empty text (which
    // clears it), or a bare number where the list has no bare-number entry (it takes the unit shown).
    bool accepts(std::string_view text) const;
    // Takes a pasted text as a whole value ("12px" fills the number and the unit, a keyword of the
    // list chooses it) and tells the owner; a text it does not accept changes nothing and answers
    // false.
    bool paste(std::string_view text);
    // Tells the owner of the value shown, changed or not: an undo put it back.
    void reportChange();

    // The user chose in the Unit pop-up: the number is shown (and takes the keyboard) for a unit,
    // hidden for a keyword or the blank entry.
    void changeValueType();
    // The user chose in the Sign pop-up.
    void changeSign();
    // A character typed in the number field that the field does not take: "+" and "-" choose the
    // sign, letters type a unit ahead ("p" then "x" chooses "px", "%" at once). What can be no part
    // of the value (a second point, a number after letters, a unit the list lacks, a minus where
    // the value has no sign) is refused, and the user told why.
    void keyDown(QChar character);
    // The user begins a new number (types into an empty or wholly selected field): a sign typed
    // for an earlier number goes.
    void numberBegins();
    // Idle moments forget a unit half typed once more than 60 ticks have passed since its key.
    void idle();

    // A field of the editor (the number) was changed by the user.
    void valueHasChanged() override;
    // The number shown ends in its point ("1."): no number yet, which the editor tells its owner
    // nothing of.
    bool numberEndsInPoint() const;

    // Ticks of 1/50 s, as the type-ahead counts time.
    static std::int64_t tickCount();
    const std::string& getTypeAheadBuffer() const { return typeAheadBuffer_; }
    std::int64_t getLastKeyDown() const { return lastKeyDown_; }
    void setLastKeyDown(std::int64_t ticks) { lastKeyDown_ = ticks; }

private:
    struct Parts;

    // No sign, no number, and the unit "px" where the list has it.
    void clearView();
    platform::Item item(std::string_view name) const;
    bool showsExactly(const Parts& parts, std::string_view text) const;
    void show(const Parts& parts);
    void showAsWritten(std::string_view text);
    void forgetAsWritten();
    void showNumber(bool shown);
    bool showsAsWritten() const;
    void userChanged();
    void setUnitsValue();
    void refuse(std::string typed);
    bool waitsForNumber();

    // The value last shown to or told to the owner: a choice that leaves it as it was tells nothing.
    std::string told_;
    std::string typeAheadBuffer_;
    std::int64_t lastKeyDown_ = 0;
    // The text the editor was given and cannot show exactly, answered until the user changes it.
    std::optional<std::string> asWritten_;
    // The entry added to the unit list to show that text; empty when there is none.
    std::string asWrittenEntry_;
    std::string unitBeforeAsWritten_;
    // The unit of the editor's data, shown when it clears where its list has no "px".
    std::string initialUnit_;
    // The parts found by name, for that version of the items.
    mutable platform::KeptForItems<std::vector<std::pair<std::string, QPointer<QWidget>>>> parts_;
    // The sign shown was typed as a key, and no digit has been typed since.
    bool signTyped_ = false;
    bool signJustTyped_ = false;
};

} // namespace vellicor::views
