#pragma once

#include <QJsonObject>
#include <QPointer>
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
    // The message that says why a pasted text is not taken.
    std::string_view refusalOf(std::string_view text) const;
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
    // sign, letters type a unit ahead, in either case ("p" then "x" chooses "px", "c" alone "cm",
    // the one unit it begins, "%" at once). What can be no part of the value (a second point, a
    // number after letters, a unit the list lacks, a minus where the value has no sign) is not
    // taken, and the user told why: the editor stays as it was before the key.
    void keyDown(QChar character);
    // The user begins a new number (types into an empty or wholly selected field): a sign typed
    // for an earlier number goes.
    void numberBegins();
    // Backspace at the end of the number: the letters typed towards a unit go first, and the unit
    // shown before them comes back. False when there were none.
    bool takeBackLetters();

    // A field of the editor (the number) was changed by the user.
    void valueHasChanged() override;
    // What the user typed that is no value yet, as typed: a number whose point is its last
    // character ("1."), a fraction where the value is a whole number ("1.5" of a z-index), a 0
    // where it is a whole number above zero (widows), or a number followed by letters that begin
    // more than one unit ("2p", "1.4e"). The editor tells its owner nothing of it, and leaving the
    // editor refuses it. Nothing while the editor shows a value whole.
    std::optional<std::string> typedHalfWay() const;
    // The message that refuses what was typed half way, to be filled with it and the property's
    // CSS name.
    std::string_view refusalOfTypedHalfWay() const;
    // The letters typed towards a unit begin more than one unit of the list: the unit list shows
    // them, and the number takes no digit until the unit is whole.
    bool holdsUnitHalfTyped() const { return unitHalfTyped_; }
    const std::string& getTypeAheadBuffer() const { return typeAheadBuffer_; }

    // A number, its sign and the unit list beside it make one value.
    bool makesValueWith(const QWidget* widget) const override { return holdsItem(widget); }
    // The user came into the number, left it, or pressed Escape in it.
    void editingBegins(QWidget* item) override;
    void editingFinished(QWidget* item) override;
    void editingCancelled(QWidget* item) override;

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
    // A letter typed towards a unit.
    void typeAhead(char letter);
    // The unit list shows the letters typed, which begin several of its units.
    void showUnitHalfTyped();
    // The letters typed towards a unit are done with: the list shows a unit again, the one shown
    // before them unless `keepUnit`.
    void forgetLetters(bool keepUnit);
    // Whether the number field takes only whole numbers (a z-index, orphans).
    bool takesWholeNumbersOnly() const;
    // Whether the number is a 0 where the value is a whole number above zero (widows).
    bool zeroRefused(std::string_view number) const;
    // Whether the number is none a browser reads here: a point with no digit after it ("1."), any
    // point in a whole number ("1.5" of a z-index), or a 0 above zero.
    bool numberRefused(std::string_view number) const;
    void refuse(const std::string& typed);
    bool waitsForNumber();
    // Tells the owner of a choice the user made in a pop-up: part of the typing in the number when
    // the user is still making the value there.
    void reportChoice();

    // The value last shown to or told to the owner: a choice that leaves it as it was tells nothing.
    std::string told_;
    // The letters typed towards a unit since the number or the last unit made whole, in lower case.
    std::string typeAheadBuffer_;
    bool unitHalfTyped_ = false;
    // The unit the list showed before the letters.
    std::string unitBeforeLetters_;
    // The unit shown was typed as letters, not chosen in the list: what was typed names it.
    bool unitTyped_ = false;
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
    // What the editor showed when the user came into its number, which Escape puts back: the sign
    // and the unit that keys chose are no text of the field's own. An editor whose owner writes
    // nothing until a button is pressed (an effect of text-shadow) has nothing else to put it back.
    std::optional<std::string> atEntry_;
};

} // namespace vellicor::views
