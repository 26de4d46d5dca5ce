/*
 * Drives the property pages through real style sheets and judges them against the oracle's reading
 * of the same rules. A sheet's text is written out under its file name, opened and saved once; its
 * statements become plain records, and on a tab with a property page the page's controls become
 * probes. Statement by statement, the row is clicked, the probes are read, and the readings are
 * compared with the declarations; some rule sets then get one change, which is saved, undone and
 * saved again. The text last saved and a refresh flag link these steps, so a change must end with
 * its rule put back before the next statement is selected. Results gather in tallies per page and
 * sheet, which are printed at the end, and their findings decide the test.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/file_form.h"
#include "foundation/kel_object.h"
#include "foundation/text_routines.h"
#include "platform/item.h"
#include "platform/modal_answers.h"
#include "ui/views/base/css_property_editing_view.h"
#include "ui/views/property_pages_fixture.h"
#include "ui/views/sheet_walk_oracle.h"
#include "ui/widgets/kel_drag_scroll_list.h"

// A walk over real style sheets, as a user would make it: every statement selected on every
// property page, each control read against what the rule's declarations say, and on a sample of
// rules one change per page, saved and undone. It runs only on the style sheets that
// VELLICOR_WALK_SHEETS names (paths separated by ":"), and writes its report to standard output and
// to the file VELLICOR_WALK_REPORT names; VELLICOR_WALK_SAMPLE sets the sample (every 25th rule set
// by default, besides every rule with "!important", a font, background or border shorthand, or a
// property of the list pages: text-shadow, content, quotes or a counter).
namespace vellicor::test {
namespace {

using walk::Declaration;
using walk::Words;

// A count the environment sets, or the default.
int countFromEnvironment(const char* name, int fallback)
{
    const char* count = std::getenv(name);
    const int n = count ? std::atoi(count) : fallback;
    // Zero, a negative number and text that atoi reads as 0 give the fallback too. walkSheet
    // divides by the sample count, so with a positive fallback the result must stay above zero.
    return n > 0 ? n : fallback;
}

// How many examples of each kind of finding the report gives, one for each control first.
std::size_t examplesShown() { return static_cast<std::size_t>(countFromEnvironment("VELLICOR_WALK_EXAMPLES", 4)); }

// What fails the walk: a page that shows what its rule does not apply, or writes what the user
// did not choose.
const char* const kLacking = "shows a value its rule lacks";
// These texts are the keys of the tally maps as well as the printed headings. The report therefore
// lists them in alphabetical order, and two constants with the same text would run together into
// one tally.
const char* const kNothing = "shows nothing for a value the rule holds";
const char* const kOverridden = "shows a value that a later or !important declaration overrides";
const char* const kTouched = "a change altered a declaration the user did not touch";
const char* const kPriority = "a change dropped !important";
const char* const kNoEffect = "a change is not what a browser applies";
const char* const kNotWritten = "a change wrote nothing and said nothing";
const char* const kFile = "the saved file changed outside the rule";
const char* const kUndoWrong = "Undo did not bring the declaration back";
// What is only told.
const char* const kUndoDisabled = "Undo did not offer to take a change back";
const char* const kTakenOut = "a change took out what the page's rule says it rules out";
const char* const kAlert = "a change brought up an alert";

std::string trim(std::string_view text) { return foundation::stripWhitespace(text); }

std::string lowerCase(std::string_view text) { return foundation::asciiLower(text); }

std::string shortened(const std::string& text, std::size_t length = 160)
{
    // Puts the text on one report line: a CR is dropped and an LF becomes a blank, so CR LF leaves
    // one blank and not two. The length is measured after that, and the dots come on top of it:
    // with 160, a longer text gives 163 characters.
    std::string flat;
    for (const char c : text)
        if (c != '\r')
            flat += c == '\n' ? ' ' : c;
    return flat.size() <= length ? flat : flat.substr(0, length) + "...";
}

std::vector<std::string> sheetsToWalk()
{
    std::vector<std::string> sheets;
    const char* named = std::getenv("VELLICOR_WALK_SHEETS");
    std::stringstream list(named ? named : "");
    // Blank pieces are passed over, so "a.css::b.css:" names two sheets. A path cannot hold a
    // colon of its own. With the variable unset the list is empty, and the test skips itself.
    for (std::string path; std::getline(list, path, ':');)
        if (!trim(path).empty())
            sheets.push_back(trim(path));
    return sheets;
}

std::string readFile(const std::string& path)
{
    // Binary mode keeps CR LF as it stands in the file; the comparisons of saved files work on
    // exact text and on its length. A file that cannot be opened reads as empty text, which
    // walkSheet refuses for a source sheet.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// --- The report.

struct Tally {
    int count = 0;
    // Counts each finding of a control, also those whose example is not kept, so the numbers in
    // the report stay complete while the examples are capped.
    std::map<std::string, int> byControl;
    // The first examples of each control, in the order they came.
    std::vector<std::pair<std::string, std::string>> examples;

    void add(const std::string& control, const std::string& example)
    {
        ++count;
        // The count is raised before it is compared, so with a limit of 4 the first to the fourth
        // example of a control are kept. More may be kept in all than are shown, since which
        // controls turn up is known only at the end.
        if (++byControl[control] <= static_cast<int>(examplesShown()))
            examples.emplace_back(control, example);
    }
    // As many as the report shows, taking each control's first before any control's second, so
    // that the few shown tell the faults apart.
    std::vector<std::string> shownExamples() const
    {
        std::vector<std::string> shown;
        // Round 0 takes the first example of each control, round 1 the second, and so on. With a
        // limit of 4 and the examples A1 A2 A3 B1 this gives A1 B1 A2 A3. The bound on the rounds
        // ends the loop when there are fewer examples than the limit; no control keeps more
        // examples than that.
        for (std::size_t round = 0; shown.size() < examplesShown() && round < examplesShown(); ++round) {
            // Counted afresh in each round: an example is taken when its position among its own
            // control's examples equals the round.
            std::map<std::string, std::size_t> seen;
            for (const auto& [control, example] : examples)
                if (seen[control]++ == round && shown.size() < examplesShown())
                    shown.push_back(example);
        }
        return shown;
    }
};

// What one page did over one sheet. Findings make the test fail, notes are printed and change
// nothing else.
struct PageReport {
    std::string title;
    int ruleSets = 0;
    int statements = 0;
    // Raised once for each control at each statement, so 10 controls over 300 statements count as
    // 3000.
    int controls = 0;
    int changes = 0;
    // Changes after which Undo gave back the rule's block character for character. It can be lower
    // than the changes without a finding, as when Undo was not on offer or the change wrote
    // nothing.
    int undone = 0;
    std::map<std::string, Tally> findings{};
    std::map<std::string, Tally> notes{};
};

struct SheetReport {
    std::string path;
    int statements = 0;
    // @page rules are not among these; they count in the statements only.
    int ruleSets = 0;
    double seconds = 0;
    std::vector<PageReport> pages;
};

int failuresOf(const std::vector<SheetReport>& sheets)
{
    int failures = 0;
    for (const SheetReport& sheet : sheets)
        for (const PageReport& page : sheet.pages)
            for (const auto& [kind, tally] : page.findings)
                failures += tally.count;
    // Sums the findings alone. The test expects this to be zero, so a new kind of result fails the
    // walk or not according to the map it is added to.
    return failures;
}

void printTallies(std::ostream& out, const std::map<std::string, Tally>& tallies)
{
    for (const auto& [kind, tally] : tallies) {
        out << "    " << kind << ": " << tally.count;
        // The counts are stored negated, so that one ascending sort puts the most frequent control
        // first and orders equal counts by name. Counts of A 2, B 5 and C 2 print as "B 5, A 2, C
        // 2".
        std::vector<std::pair<int, std::string>> controls;
        for (const auto& [control, count] : tally.byControl)
            controls.emplace_back(-count, control);
        std::ranges::sort(controls);
        out << " (";
        for (std::size_t i = 0; i < controls.size(); ++i)
            out << (i ? ", " : "") << controls[i].second << " " << -controls[i].first;
        out << ")\n";
        for (const std::string& example : tally.shownExamples())
            out << "      - " << example << "\n";
    }
}

void printReport(std::ostream& out, const std::vector<SheetReport>& sheets)
{
    for (const SheetReport& sheet : sheets) {
        out << "Style sheet " << sheet.path << ": " << sheet.statements << " statements, " << sheet.ruleSets
            << " rule sets, walked in " << static_cast<int>(sheet.seconds) << " s\n";
        for (const PageReport& page : sheet.pages) {
            int found = 0;
            for (const auto& [kind, tally] : page.findings)
                found += tally.count;
            out << "  " << page.title << ": " << page.ruleSets << " rule sets (" << page.statements
                << " statements) walked, " << page.controls << " controls checked, " << page.changes
                << " changes made (" << page.undone << " undone exactly), " << found << " findings\n";
            printTallies(out, page.findings);
            printTallies(out, page.notes);
        }
    }
    out << "Sheet walk summary: " << failuresOf(sheets) << " findings\n";
    for (const SheetReport& sheet : sheets) {
        // Adds up each kind over all pages of the sheet, without the notes, so these lines sum to
        // the sheet's share of the total printed above them.
        std::map<std::string, int> kinds;
        for (const PageReport& page : sheet.pages)
            for (const auto& [kind, tally] : page.findings)
                kinds[kind] += tally.count;
        out << "  " << sheet.path << "\n";
        for (const auto& [kind, count] : kinds)
            out << "    " << kind << ": " << count << "\n";
    }
}

// --- The statements of the sheet and what their declarations say.

struct Statement {
    // Counted from 1, as the list of selectors counts; the report calls it the line.
    int row = 0;
    // For a statement of kind `other` the block and the declarations stay empty, so any value a
    // control shows while it is selected is a finding.
    enum class Kind { ruleSet, pageRule, other } kind = Kind::other;
    std::string selector{};
    std::string block{};
    std::vector<Declaration> declarations{};
    // This flag and the two after it put a rule set among those that are changed, whatever its
    // place in the sample.
    bool important = false;
    bool shorthand = false;
    // A property of the pages of lists: text-shadow, content, quotes, a counter.
    bool listed = false;
};

// A selector whose every member is a :before or :after pseudo-element, in either spelling: the
// rules that content applies to.
bool generatesContent(const std::string& selector)
{
    // Lower case and a test of the ending cover both spellings, as "::before" ends with ":before"
    // too. "a:before, p:after" passes; "a:before, p" does not, because its second member is an
    // ordinary element.
    std::stringstream members(lowerCase(selector));
    bool any = false;
    for (std::string member; std::getline(members, member, ',');) {
        member = trim(member);
        if (!member.ends_with(":before") && !member.ends_with(":after"))
            return false;
        // Without this an empty selector, which has no member to fail the test, would pass.
        any = true;
    }
    return any;
}

// --- The controls of a page.

enum class Kind { popup, field, value, colour, url, boxes, list };
// The role decides how checkControls judges a control. In any role a value must stand in the rule
// or be an initial value that a shorthand sets; only `property` is compared with the applied value
// and asked why it shows nothing, and `group` is compared through its longhands. changeOnePage
// leaves a `part` alone.
enum class Role {
    property, // edits its property: it must show what the rule applies
    group, // edits a shorthand (All margins, every edge of a border): it may stand for its sides
    part, // shows a part of an entry being edited: it must show nothing the rule lacks
};

// Ties a control to the property whose declarations it is judged by. The pointers turn null when
// the page deletes its widgets; walkSheet sees that and collects the probes again.
struct Probe {
    std::string name;
    Kind kind = Kind::field;
    std::string property;
    Role role = Role::property;
    QPointer<QWidget> widget;
    QPointer<QComboBox> chooser; // a list's pop-up of keywords
};

// Several values come from a list or from ticked boxes; no value means that the control shows
// nothing. `hidden` only adds a word to the report: a value in a hidden control is checked like
// any other.
struct Reading {
    std::vector<std::string> values;
    bool hidden = false;
};

const std::vector<std::string> kDecorationBoxes{"none", "underline", "overline", "line-through", "blink"};

bool isNumberUnit(const std::string& unit)
{
    // A blank unit counts as a number's unit, since a bare number is a value too. Any other text,
    // such as "auto", is a keyword that stands in the unit pop-up as the whole value, and
    // readProbe then takes it without the number.
    static const std::set<std::string> units{"em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"};
    return trim(unit).empty() || units.contains(unit);
}

QWidget* findIn(QWidget* root, const std::string& name)
{
    QWidget* found = platform::findWindowItem(root, name).widget();
    // A search that ends at the root itself counts as nothing found, so that no probe is tied to
    // the whole page.
    return found == root ? nullptr : found;
}

QComboBox* typeChooserOf(QWidget* colourEditor)
{
    // The chooser is known by the end of its name, and the first match is taken. Without one the
    // result is null, which both readProbe and changeOnePage test for.
    for (auto* combo : colourEditor->findChildren<QComboBox*>())
        if (combo->objectName().endsWith("Type Chooser"))
            return combo;
    return nullptr;
}

std::optional<Kind> kindOf(QWidget* widget)
{
    // The composite editors are told by their class property before the plain Qt types are tried.
    // A widget of any other type has no kind, and probesOf then makes no probe of it.
    const QString itemClass = widget->property("vellicorClass").toString();
    if (itemClass == "CSS Value Editing View")
        return Kind::value;
    if (itemClass == "CSS Color Editing View")
        return Kind::colour;
    if (itemClass == "CSS URL Editing View")
        return Kind::url;
    if (qobject_cast<QComboBox*>(widget))
        return Kind::popup;
    if (qobject_cast<QLineEdit*>(widget))
        return Kind::field;
    if (qobject_cast<QAbstractItemView*>(widget))
        return Kind::list;
    return std::nullopt;
}

std::vector<Probe> probesOf(QWidget* page, const std::string& pageClass)
{
    // The order of the probes matters: changeOnePage tries them from the front, so an earlier
    // control is the likelier one to be changed.
    std::vector<Probe> probes;
    const auto add = [&](const std::string& name, const std::string& property, Role role) {
        // The first entry of a name wins. The border controls, added before the rows of the page's
        // table, thus keep the property and role given to them here even when a row has the same
        // item name.
        if (std::ranges::any_of(probes, [&](const Probe& probe) { return probe.name == name; }))
            return;
        QWidget* widget = findIn(page, name);
        const std::optional<Kind> kind = widget ? kindOf(widget) : std::nullopt;
        if (!kind)
            return;
        Probe probe{name, *kind, property, role, widget, nullptr};
        if (*kind == Kind::list) {
            // Cuts the nine characters of " Property" off, so that a list called "X Property"
            // finds its pop-up under "X Value Chooser". A list without such a pop-up keeps a null
            // chooser.
            const std::string stem = name.ends_with(" Property") ? name.substr(0, name.size() - 9) : name;
            probe.chooser = qobject_cast<QComboBox*>(findIn(page, stem + " Value Chooser"));
        }
        probes.push_back(std::move(probe));
    };
    // Builds fifteen names with their properties: "Top" and "Color" give "Border Top Color
    // Property" for border-top-color, while "All" and "Style" give border-style. The All controls
    // are groups, since they stand for four edges at once.
    if (pageClass == "CSS Border Editing View")
        for (const std::string edge : {"All", "Top", "Left", "Bottom", "Right"})
            for (const std::string part : {"Style", "Color", "Width"})
                add("Border " + edge + " " + part + " Property",
                    "border-" + (edge == "All" ? "" : lowerCase(edge) + "-") + lowerCase(part),
                    edge == "All" ? Role::group : Role::property);
    for (const views::PageTable::Row& row : views::PageTable::of(pageClass).rows())
        add(row.itemName, row.cssName, walk::isShorthand(row.cssName) ? Role::group : Role::property);
    // Both controls share one property. Each shows a half of the position, which passes because a
    // reading need only stand in the declared value as consecutive words.
    if (pageClass == "CSS Background Editing View")
        for (const char* name : {"Background Horizontal Position Property", "Background Vertical Position Property"})
            add(name, "background-position", Role::property);
    if (pageClass == "CSS Font Editing View") {
        add("Font Family List", "font-family", Role::property);
        // The role is `property` although font is a shorthand. checkControls computes no applied
        // value for shorthands, so this control is only checked for showing something that the
        // rule lacks; when it is changed, the font shorthand itself is looked up.
        add("System Font", "font", Role::property);
    }
    if (pageClass == "CSS Printing Properties Editing View")
        for (const char* name : {"Height Property", "Width Property"})
            add(name, "size", Role::part);
    if (pageClass == "CSS Text Shadow Editing View") {
        add("All Text Shdow Effects", "text-shadow", Role::property);
        // This pop-up is not named after its list, so the lookup in `add` cannot find it and it is
        // set by hand.
        if (!probes.empty())
            probes.back().chooser = qobject_cast<QComboBox*>(findIn(page, "Text Shadow Value Type"));
        for (const char* name : {"Text Shadow Top Property", "Text Shadow Left Property", "Text Shadow Blur Property",
                                 "Text Shadow Color Property"})
            add(name, "text-shadow", Role::part);
    }
    if (pageClass == "CSS Quotes Property Editing View")
        for (const char* name : {"Opening Quote", "Closing Quote"})
            add(name, "quotes", Role::part);
    // The property is made from the counter's name: "Counter Reset" splits after seven characters
    // into "counter" and "reset", which gives counter-reset.
    if (pageClass == "CSS Counters Properties Editing View")
        for (const std::string counter : {"Counter Reset", "Counter Increment"})
            for (const char* field : {" Identifier", " Set To"})
                add(counter + field, lowerCase(counter.substr(0, 7)) + "-" + lowerCase(counter.substr(8)), Role::part);
    // Entered directly and not through `add`, because kindOf has no case for a container of check
    // boxes.
    if (pageClass == "CSS Text Style Editing View")
        if (QWidget* boxes = findIn(page, "Decoration Boxes"))
            probes.push_back({"Decoration Boxes", Kind::boxes, "text-decoration", Role::property, boxes, nullptr});
    return probes;
}

// What the control shows, read from its parts as the user sees them; nothing for its cleared state.
Reading readProbe(const Probe& probe, QWidget* page)
{
    Reading reading;
    QWidget* widget = probe.widget;
    // A widget that is gone reads as showing nothing.
    if (!widget)
        return reading;
    // Visibility is asked relative to the page, so the answer does not depend on whether the page
    // itself is on screen.
    reading.hidden = !widget->isVisibleTo(page);
    const auto shown = [&](std::string text) {
        if (!trim(text).empty())
            reading.values.push_back(trim(text));
    };
    switch (probe.kind) {
    case Kind::popup: {
        const std::string entry = qobject_cast<QComboBox*>(widget)->currentText().toStdString();
        // The Printing page's entries that stand for a value: "crop and cross" for both marks, and
        // "absolute" for a size whose two lengths its width and height fields show.
        if (probe.name == "Crop Property" && entry == "crop and cross")
            shown("crop cross");
        else if (probe.name != "Size Property" || entry != "absolute")
            shown(entry);
        break;
    }
    case Kind::field:
        shown(qobject_cast<QLineEdit*>(widget)->text().toStdString());
        break;
    case Kind::value: {
        auto* unit = widget->findChild<QComboBox*>("Unit");
        auto* number = widget->findChild<QLineEdit*>("Value");
        auto* sign = widget->findChild<QComboBox*>("Sign");
        const std::string unitText = unit ? unit->currentText().toStdString() : "";
        // Puts the parts together as a value: sign "-", number "7" and unit "px" read as "-7px".
        // An empty number shows nothing, even with a unit still chosen, and a keyword in the unit
        // pop-up is the value by itself.
        if (number && number->isVisibleTo(widget) && isNumberUnit(unitText)) {
            if (!number->text().isEmpty())
                shown((sign && sign->isVisibleTo(widget) ? trim(sign->currentText().toStdString()) : "") +
                      number->text().toStdString() + trim(unitText));
        } else if (!isNumberUnit(unitText)) {
            shown(unitText);
        }
        break;
    }
    case Kind::colour: {
        const QComboBox* chooser = typeChooserOf(widget);
        const std::string chosen = chooser ? trim(chooser->currentText().toStdString()) : "";
        // The entries "rgb" and "#" say how the colour is written and leave the colour to the
        // fields below; any other entry is a colour name and the whole value.
        if (!chosen.empty() && chosen != "rgb" && chosen != "#") {
            shown(chosen);
            break;
        }
        const platform::Item fields = platform::findWindowItem(widget, "Multiple View");
        if (!fields.widget() || !fields.widget()->isVisibleTo(widget))
            break;
        const std::string view = fields.getCurrentView();
        const platform::Item field = platform::findWindowItem(widget, view == "# View"     ? "# Color Value"
                                                                      : view == "rgb View" ? "RGB Color Value"
                                                                                           : "Keyword Color Value");
        // With the fields hidden only the "#" before them shows: no value.
        if (!field.widget() || !field.widget()->isVisibleTo(widget))
            break;
        const std::string text = field.getValue();
        // The field holds the digits without their "#", so it is put back. Otherwise "fff" would
        // be compared as a plain word and not as a colour.
        if (view == "# View") {
            if (!text.empty())
                shown("#" + text);
        } else if (view == "rgb View") {
            if (!text.empty())
                shown("rgb(" + text + ")");
        } else {
            shown(text);
        }
        break;
    }
    case Kind::url: {
        // Three cases: a visible address is the value, wrapped in url() when "url" is chosen;
        // "url" or "locate" without an address shows nothing; any other entry, such as "none", is
        // itself the value.
        const std::string chosen = trim(platform::findWindowItem(widget, "URL Value Chooser").getValue());
        const platform::Item field = platform::findWindowItem(widget, "URL Value");
        const std::string address = field.getValue();
        if (field.widget() && field.widget()->isVisibleTo(widget) && !address.empty())
            shown(chosen == "url" ? "url(" + address + ")" : address);
        else if (chosen != "url" && chosen != "locate")
            shown(chosen);
        break;
    }
    case Kind::boxes:
        for (const std::string& box : kDecorationBoxes)
            if (auto* check = qobject_cast<QCheckBox*>(findIn(widget, box)); check && check->isChecked())
                shown(box);
        break;
    case Kind::list:
        // The entry "list" only says that the value stands in the list below. A keyword goes in
        // ahead of the entries, so it becomes the first value, the one changeOnePage names as
        // shown.
        if (probe.chooser) {
            const std::string chosen = trim(probe.chooser->currentText().toStdString());
            if (chosen != "list")
                shown(chosen);
        }
        for (const std::string& entry : platform::Item(widget).getItemList())
            shown(entry);
        break;
    }
    return reading;
}

// Every declaration that may decide what a control of the property shows.
std::vector<const Declaration*> relatedDeclarations(const Statement& statement, const std::string& property)
{
    // The result keeps the order of the block and points into the statement's own declarations. It
    // must not outlive them: the statements are replaced whenever the sheet is read afresh.
    const std::vector<std::string> names = walk::relatedNames(property);
    std::vector<const Declaration*> related;
    for (const Declaration& declaration : statement.declarations)
        if (std::ranges::find(names, declaration.name) != names.end())
            related.push_back(&declaration);
    return related;
}

std::string declarationsText(const std::vector<const Declaration*>& declarations)
{
    std::string text;
    for (const Declaration* declaration : declarations)
        text += (text.empty() ? "" : "; ") + declaration->text;
    return text.empty() ? "(none of its property)" : text;
}

// What a display or a position type takes out of the rule, as the pages say they do: the
// properties that do not apply to it.
std::vector<std::string> takenOutBy(const std::string& property)
{
    // Names listed here may vanish with a change of the property without a finding; changeOnePage
    // notes the loss instead. A name left off the list would be reported as a declaration the user
    // did not touch.
    if (property == "display")
        return {"list-style",      "list-style-type", "list-style-image", "list-style-position", "white-space",
                "border-collapse", "table-layout",    "row-span",         "column-span",         "marker-offset"};
    if (property == "position")
        return {"top", "right", "bottom", "left"};
    return {};
}

// The declarations that went ("-") and came ("+"), each as written.
std::string changedDeclarations(const std::vector<Declaration>& before, const std::vector<Declaration>& after)
{
    // A multiset keeps duplicates apart: if "color: red" stood twice and now stands once, one
    // removal is told. From "a: 1; b: 2" to "a: 1; b: 3" the text is -"b: 2", +"b: 3".
    std::multiset<std::string> left;
    for (const Declaration& declaration : after)
        left.insert(declaration.text);
    std::string text;
    for (const Declaration& declaration : before) {
        if (const auto kept = left.find(declaration.text); kept != left.end())
            left.erase(kept);
        else
            text += (text.empty() ? "" : ", ") + std::string("-\"") + declaration.text + "\"";
    }
    std::multiset<std::string> gone;
    for (const Declaration& declaration : before)
        gone.insert(declaration.text);
    for (const Declaration& declaration : after) {
        if (const auto kept = gone.find(declaration.text); kept != gone.end())
            gone.erase(kept);
        else
            text += (text.empty() ? "" : ", ") + std::string("+\"") + declaration.text + "\"";
    }
    return text.empty() ? "the same declarations in another order" : text;
}

// The block as the file holds it: the window shows it in CR LF, a file keeps its own line ends.
std::string inLineEndsOf(const std::string& file, const std::string& block)
{
    // The first line end decides for the whole file. With CR LF, or with no line end at all, the
    // block is left as it is; otherwise that single character, LF or CR, takes the place of the
    // block's line ends.
    const std::size_t end = file.find_first_of("\r\n");
    if (end == std::string::npos || file.compare(end, 2, "\r\n") == 0)
        return block;
    return document::withLineEnds(block, file.substr(end, 1));
}

// Whether `after` is `before` with the block at one place replaced, and nothing else.
bool onlyTheBlockChanged(const std::string& before, const std::string& after, const std::string& oldBlockShown,
                         const std::string& newBlockShown)
{
    const std::string oldBlock = inLineEndsOf(before, oldBlockShown);
    const std::string newBlock = inLineEndsOf(before, newBlockShown);
    // The file must grow or shrink by just what the block did. Written as sums, the test cannot
    // drop below zero in unsigned numbers: with blocks of 20 and 25 characters a file of 100 must
    // become 105, and 105 + 20 equals 100 + 25.
    if (after.size() + oldBlock.size() != before.size() + newBlock.size())
        return false;
    const std::size_t common = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
    // The replaced block starts at or before the first difference, as old and new block may begin
    // alike. When "p{color:red}" becomes "p{color:blue}" the texts part at index 8, and the search
    // backwards finds "{color:red}" at index 1.
    std::size_t at = before.rfind(oldBlock, common);
    for (int tries = 0; at != std::string::npos && tries < 8; ++tries) {
        // A candidate counts when it reaches the first difference and the text before it, the new
        // block and the text after it all match. The same block may stand in several rules, so up
        // to eight places are tried, going backwards.
        if (at + oldBlock.size() >= common && after.compare(0, at, before, 0, at) == 0 &&
            after.compare(at, newBlock.size(), newBlock) == 0 &&
            after.compare(at + newBlock.size(), std::string::npos, before, at + oldBlock.size()) == 0)
            return true;
        // Going on from 0 would wrap the unsigned position round to the end of the text.
        if (at == 0)
            break;
        at = before.rfind(oldBlock, at - 1);
    }
    return false;
}

// Where two texts first differ, with a little of each around it.
std::string firstDifference(const std::string& before, const std::string& after)
{
    const std::size_t at = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
    // Begins up to 60 characters before the difference, so that the report shows what leads up to
    // it. The first difference lies no further than the end of the shorter text, so this start is
    // within both and substr does not throw.
    const std::size_t from = at > 60 ? at - 60 : 0;
    const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.begin() + at, '\n')) + 1;
    return "at line " + std::to_string(line) + ": \"" + shortened(before.substr(from, 140)) + "\" became \"" +
           shortened(after.substr(from, 140)) + "\"";
}

class SheetWalk : public PropertyPages {
protected:
    void SetUp() override
    {
        PropertyPages::SetUp();
        // The interval belongs to the whole application, so it is kept here and put back in
        // TearDown; otherwise tests that run later in the same process would get the short one.
        doubleClick_ = QApplication::doubleClickInterval();
        // A pop-up's list takes a click once it has stood a double click's time: the walk chooses
        // thousands of entries, so that time is made short.
        QApplication::setDoubleClickInterval(1);
    }
    void TearDown() override
    {
        QApplication::setDoubleClickInterval(doubleClick_);
        PropertyPages::TearDown();
    }

    void walkSheet(const std::string& source, SheetReport& report);

private:
    static void selectRow(int row)
    {
        // Clicks the row as a user would, so that the pages load the statement in the usual way.
        // The scrolling must come first, because the click needs the row inside the viewport. The
        // model counts rows from 0, the list's own getItemRect from 1.
        auto* list = static_cast<widgets::KelDragScrollList*>(item("The Selectors").widget());
        list->scrollTo(list->model()->index(row - 1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->getItemRect(row).center());
    }
    // Types over the field and commits the typing with Return, as the rule takes nothing before.
    static void typeKeys(QLineEdit& field, const QString& keys)
    {
        field.setFocus();
        // Selects the old text so that the keys replace it; without this, typing "7" into "12"
        // would leave both in the field.
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, keys);
        QTest::keyClick(&field, Qt::Key_Return);
    }
    static void clickWidget(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    std::string savedFile() const
    {
        // A failed save is recorded and the walk goes on with whatever the file holds. `path` must
        // already name the opened file, which walkSheet sees to.
        EXPECT_TRUE(window().perform("Save"));
        return readFile(path);
    }

    std::vector<Statement> statementsOfSheet() const;
    // Each control shows only what the rule holds and, when the page edits the statement, what a
    // browser applies.
    void checkControls(const Statement& statement, const std::vector<Probe>& probes,
                       const std::vector<Reading>& readings, bool edited, PageReport& report) const;
    void changeOnePage(Statement& statement, const std::string& pageClass, const std::vector<Probe>& probes,
                       std::vector<Reading> readings, bool addIfEmpty, PageReport& report);

    int doubleClick_ = 400;
    // The file as the walk expects it, and whether a statement other than the one changed may have
    // changed with it, so that they are read afresh.
    std::string baseline_;
    // Set by changeOnePage when the file did not come back as it was, and cleared by walkSheet
    // once the statements have been read again.
    bool refresh_ = false;
};

std::vector<Statement> SheetWalk::statementsOfSheet() const
{
    // Makes one record for each row, including statements that are no rule set, so that the record
    // at index i belongs to row i + 1.
    std::vector<Statement> statements;
    const int rows = static_cast<int>(sheet().getStatements().size());
    for (int row = 1; row <= rows; ++row) {
        Statement statement{.row = row, .selector = sheet().getStatementName(row)};
        const statements::StatementPtr held = sheet().getStatementAt(row);
        // An @page rule is a kind of rule set: it is told first.
        if (foundation::isOrIsADescendent(held.get(), "CSS At Page Rule"))
            statement.kind = Statement::Kind::pageRule;
        else if (foundation::isOrIsADescendent(held.get(), "CSS Rule Set"))
            statement.kind = Statement::Kind::ruleSet;
        if (statement.kind != Statement::Kind::other) {
            statement.block = declaration(row);
            // The block may have its selector in front. Reading starts at the first brace, since
            // the colon of a selector such as "a:hover" would otherwise pass for the one in a
            // declaration.
            const std::size_t open = statement.block.find('{');
            statement.declarations = walk::declarationsOf(open == std::string::npos ? statement.block
                                                                                    : statement.block.substr(open));
            for (const Declaration& declaration : statement.declarations) {
                statement.important = statement.important || declaration.important;
                // The test for "border" goes by the beginning of the name, so longhands such as
                // border-top-color and also border-collapse set the flag.
                statement.shorthand = statement.shorthand || declaration.name == "font" ||
                                      declaration.name == "background" || declaration.name.starts_with("border");
                statement.listed = statement.listed || declaration.name == "text-shadow" ||
                                   declaration.name == "content" || declaration.name == "quotes" ||
                                   declaration.name.starts_with("counter-");
            }
        }
        statements.push_back(std::move(statement));
    }
    return statements;
}

// Probes and readings go together by index. A shown value is first looked for in the related
// declarations, then compared with what a browser applies; a control that shows nothing is
// questioned only on a page that edits the statement. A value the rule lacks is reported once,
// without also being called overridden.
void SheetWalk::checkControls(const Statement& statement, const std::vector<Probe>& probes,
                              const std::vector<Reading>& readings, bool edited, PageReport& report) const
{
    const auto where = [&](const Probe& probe, const Reading& reading) {
        return shortened(statement.selector, 70) + " (line " + std::to_string(statement.row) + "): " + probe.name +
               (reading.hidden ? " (hidden)" : "");
    };
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const Probe& probe = probes[i];
        const Reading& reading = readings[i];
        ++report.controls;
        const std::vector<const Declaration*> related = relatedDeclarations(statement, probe.property);
        const std::optional<walk::Applied> applied = walk::isShorthand(probe.property)
                                                         ? std::optional<walk::Applied>()
                                                         : walk::appliedValue(statement.declarations, probe.property);
        for (const std::string& value : reading.values) {
            const Words words = walk::wordsOf(value);
            // A control may show a piece of a value: with "margin: 1px 2px" a field that shows
            // "2px" is held by the declaration.
            const bool held = std::ranges::any_of(related, [&](const Declaration* declaration) {
                return walk::holds(walk::wordsOf(declaration->value), words);
            });
            // A browser applies the initial value of a part that a shorthand leaves out; a page
            // may show it.
            // A field of every side or edge may show the initial value all of them take, and a
            // field of a part of a value (a position's half) a part of it.
            const auto isInitial = [&](const std::optional<walk::Applied>& part, const std::string& property) {
                return part && part->kind == walk::Applied::Kind::reset &&
                       walk::holds(walk::initialValueOf(property), words);
            };
            const std::vector<std::string>& sides = walk::longhandsOf(probe.property);
            // For a shorthand's field all its longhands must have been reset and each initial
            // value must hold the words shown; one side with a value of its own is enough to
            // refuse it.
            const bool initial = isInitial(applied, probe.property) ||
                                 (!applied && !sides.empty() &&
                                  std::ranges::all_of(sides, [&](const std::string& longhand) {
                                      return isInitial(walk::appliedValue(statement.declarations, longhand), longhand);
                                  }));
            if (!held && !initial) {
                // This changes only the message: a value that belongs to a different property
                // points to a control tied to the wrong one, and the whole block is then shown.
                const bool elsewhere = std::ranges::any_of(statement.declarations, [&](const Declaration& declaration) {
                    return walk::holds(walk::wordsOf(declaration.value), words);
                });
                report.findings[kLacking].add(
                    probe.name, where(probe, reading) + " shows \"" + value + "\"; the rule " +
                                    (statement.kind == Statement::Kind::other ? "is no rule set"
                                     : elsewhere ? "has it only in another property: " + shortened(statement.block)
                                                 : "has: " + declarationsText(related)));
                continue;
            }
            if (probe.role == Role::group) {
                // A shorthand's field may show what its sides differ in, but what it shows applies to
                // one of them at least.
                std::string appliedText;
                bool somewhere = false;
                // With "margin: 1px; margin-left: 2px" the field for all sides may show "1px",
                // which still applies to three of them. Had all four sides later values, it would
                // be a finding. A side that the oracle cannot read counts in the field's favour.
                for (const std::string& longhand : walk::longhandsOf(probe.property)) {
                    const std::optional<walk::Applied> side = walk::appliedValue(statement.declarations, longhand);
                    somewhere = somewhere || (side && (side->kind == walk::Applied::Kind::unread ||
                                                       walk::holds(walk::wordsOf(side->from->value), words)));
                    if (side && appliedText.find(side->from->text) == std::string::npos)
                        appliedText += (appliedText.empty() ? "" : "; ") + side->from->text;
                }
                if (!somewhere && !initial)
                    report.findings[kOverridden].add(probe.name, where(probe, reading) + " shows \"" + value +
                                                                     "\", but a browser applies " + appliedText +
                                                                     " of: " + declarationsText(related));
                continue;
            }
            // What is left are controls of one property. In "color: red; color: blue" a control
            // showing "red" is held by the rule, yet blue applies, so it ends as overridden.
            // Parts, initial values and unreadable shorthands are let through.
            if (probe.role != Role::property || initial || !applied || applied->kind == walk::Applied::Kind::unread ||
                walk::holds(applied->words, words))
                continue;
            report.findings[kOverridden].add(probe.name, where(probe, reading) + " shows \"" + value +
                                                             "\", but a browser applies " + applied->from->text +
                                                             " of: " + declarationsText(related));
        }
        // An empty control needs explaining only when a declaration names a value for its
        // property. One that a shorthand merely reset, or that the oracle could not read, may stay
        // empty.
        if (!reading.values.empty() || probe.role != Role::property || !applied ||
            applied->kind != walk::Applied::Kind::named || applied->words.empty())
            continue;
        // Content applies only to a :before or :after; the decoration boxes say only their words.
        if (!edited || (probe.property == "content" && !generatesContent(statement.selector)) ||
            (probe.kind == Kind::boxes && std::ranges::none_of(applied->words, [](const std::string& word) {
                 return std::ranges::find(kDecorationBoxes, word) != kDecorationBoxes.end();
             })))
            continue;
        // Shown elsewhere on the page: the sides in the All field, an edge in the All editors, the
        // page size in its fields.
        const std::vector<std::string> names = walk::relatedNames(probe.property);
        // Either direction will do: another related control may show more than the applied value
        // or a piece of it. For "size: 10cm 20cm" the size pop-up reads as nothing, but a length
        // field that shows "10cm" accounts for it.
        const bool shownElsewhere = std::ranges::any_of(
            std::views::iota(std::size_t{0}, probes.size()), [&](std::size_t j) {
                if (j == i || std::ranges::find(names, probes[j].property) == names.end())
                    return false;
                return std::ranges::any_of(readings[j].values, [&](const std::string& value) {
                    const Words words = walk::wordsOf(value);
                    return walk::holds(words, applied->words) || walk::holds(applied->words, words);
                });
            });
        if (!shownElsewhere)
            report.findings[kNothing].add(probe.name, where(probe, reading) + " shows nothing; the rule has " +
                                                          declarationsText(related));
    }
}

// The next entry of a pop-up that is a plain keyword and not the one shown.
std::optional<QString> anotherEntry(const QComboBox& combo)
{
    const QString current = combo.currentText().trimmed().toLower();
    // Goes round from the entry after the current one and stops short of returning to it: with
    // four entries and index 2 current, it tries 3, 0 and 1.
    for (int step = 1; step < combo.count(); ++step) {
        const QString entry = combo.itemText((combo.currentIndex() + step) % combo.count());
        // Labels with blanks or capitals are not taken, because the entry's text is afterwards
        // compared with the declared value word for word, and a label such as "crop and cross"
        // stands for something else.
        const bool keyword = !entry.isEmpty() && std::ranges::all_of(entry, [](QChar c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        });
        if (keyword && entry != current && entry != "inherit" && entry != "list" && entry != "url" && entry != "locate")
            return entry;
    }
    return std::nullopt;
}

// Plans one change, carries it out, then checks the block, the saved file and Undo in turn.
// `statement` keeps the state before the change throughout and is what the new block is compared
// with. The readings come as a copy because the changed control is read again. Without a usable
// control nothing happens.
void SheetWalk::changeOnePage(Statement& statement, const std::string& pageClass, const std::vector<Probe>& probes,
                              std::vector<Reading> readings, bool addIfEmpty, PageReport& report)
{
    QWidget* shownPage = page().widget();
    // Stricter than the visibility in a reading: the widget must really be on screen and enabled,
    // as a user could not work it otherwise.
    const auto usable = [](QWidget* widget) { return widget && widget->isVisible() && widget->isEnabled(); };
    // An edge of the border is edited in its own view: the first that shows a value is brought up,
    // else the view of every edge.
    if (pageClass == "CSS Border Editing View") {
        std::string shownEdge = "All";
        for (const std::string edge : {"All", "Top", "Left", "Bottom", "Right"}) {
            if (std::ranges::any_of(std::views::iota(std::size_t{0}, probes.size()), [&](std::size_t i) {
                    return probes[i].name.starts_with("Border " + edge + " ") && !readings[i].values.empty();
                })) {
                shownEdge = edge;
                break;
            }
        }
        if (QWidget* selector = findIn(shownPage, shownEdge + " Border Selector"))
            clickWidget(selector);
    }

    // The change: the control, what the user does to it, and the value it then stands for.
    const Probe* changed = nullptr;
    std::string chosen;
    std::string action;
    std::function<void()> act;
    const auto plan = [&](const Probe& probe, const Reading& reading) {
        const std::string shown = reading.values.empty() ? "" : reading.values.front();
        const std::string instead = shown.empty() ? " where it showed nothing" : " in place of \"" + shown + "\"";
        if (probe.kind == Kind::popup) {
            auto* combo = qobject_cast<QComboBox*>(probe.widget.data());
            if (const std::optional<QString> entry = anotherEntry(*combo)) {
                chosen = entry->toStdString();
                action = "chose \"" + chosen + "\"" + instead;
                act = [combo, entry] { choose(*combo, *entry); };
            }
        } else if (probe.kind == Kind::value) {
            auto* number = probe.widget->findChild<QLineEdit*>("Value");
            if (usable(number) && (shown.empty() || !number->text().isEmpty())) {
                // Picks a number other than the one shown, so that a working control must alter
                // the block. What it then stands for depends on the unit, so `chosen` stays empty
                // here and is read back after the change.
                const QString keys = number->text() == "7" ? "8" : "7";
                action = "typed \"" + keys.toStdString() + "\"" + instead;
                act = [number, keys] { typeKeys(*number, keys); };
            }
        } else if (probe.kind == Kind::colour) {
            QComboBox* chooser = typeChooserOf(probe.widget);
            if (usable(chooser) && chooser->findText("red") >= 0 && chooser->findText("blue") >= 0) {
                // Compared as words, so a red written as "#f00" or "#ff0000" also leads to blue;
                // choosing the same colour again would write nothing and look like a fault.
                chosen = walk::wordsOf(shown) == walk::wordsOf("red") ? "blue" : "red";
                action = "chose the colour \"" + chosen + "\"" + instead;
                act = [chooser, chosen] { choose(*chooser, QString::fromStdString(chosen)); };
            }
        } else if (probe.kind == Kind::list && probe.name == "Font Family List" && !shown.empty()) {
            auto* families = qobject_cast<QAbstractItemView*>(findIn(shownPage, "Font Families List"));
            QWidget* add = findIn(shownPage, "Add Font");
            if (usable(families) && add && families->model()->rowCount() > 0) {
                const QModelIndex first = families->model()->index(0, 0);
                chosen = first.data().toString().toStdString();
                action = "added the family \"" + chosen + "\"";
                // The position of the entry is worked out when the change is made, after the
                // scrolling, since scrolling moves it.
                act = [families, first, add] {
                    families->scrollTo(first);
                    QTest::mouseClick(families->viewport(), Qt::LeftButton, {}, families->visualRect(first).center());
                    clickWidget(add);
                };
            }
        } else if (probe.kind == Kind::list && !shown.empty() && usable(probe.chooser) &&
                   probe.chooser->findText("none") >= 0 && probe.chooser->currentText() != "none") {
            QComboBox* chooser = probe.chooser;
            chosen = "none";
            action = "chose \"none\"" + instead;
            act = [chooser] { choose(*chooser, "none"); };
        }
        // Plain fields, URL editors and check boxes have no case above, and a pop-up may have no
        // other entry to offer. `act` then stays empty and the search moves on to the next probe.
        if (act)
            changed = &probe;
    };
    // The first control that shows a value; else one that shows nothing of what the rule declares
    // for it; else, for a rule of the sample, the page's first control.
    for (int pass = 0; pass < 3 && !changed; ++pass) {
        for (std::size_t i = 0; i < probes.size() && !changed; ++i) {
            const Probe& probe = probes[i];
            // The last test makes pass 0 take controls that show a value and passes 1 and 2 those
            // that show none.
            if (probe.role == Role::part || !usable(probe.widget) || (pass > 0) != readings[i].values.empty())
                continue;
            // A group is looked up through its longhands, a plain property through itself, so a
            // shorthand's control counts as declared when at least one of its sides is named.
            std::vector<std::string> set = walk::longhandsOf(probe.property);
            if (set.empty())
                set.push_back(probe.property);
            const bool declared = std::ranges::any_of(set, [&](const std::string& longhand) {
                const std::optional<walk::Applied> applied = walk::appliedValue(statement.declarations, longhand);
                return applied && applied->kind == walk::Applied::Kind::named;
            });
            if (pass == 1 && (!declared || probe.property == "content"))
                continue;
            // Adding a declaration where the rule has none is left to the rules of the regular
            // sample; those picked for their content alone get no such change.
            if (pass == 2 && (!addIfEmpty || probe.role != Role::property))
                continue;
            plan(probe, readings[i]);
        }
    }
    if (!changed)
        return;

    const std::string before = statement.block;
    const std::string place = shortened(statement.selector, 70) + " (line " + std::to_string(statement.row) +
                              "): " + changed->name + " " + action;
    std::string alert;
    platform::modal_answers::clear();
    // Must be in place before the change is made, as an alert comes up while `act` is still
    // running. Its labels and fields are collected into one text for the report.
    platform::modal_answers::expect([&alert](QWidget& shown) {
        for (const QLabel* label : shown.findChildren<QLabel*>())
            alert += (alert.empty() ? "" : " ") + label->text().toStdString();
        for (const QLineEdit* field : shown.findChildren<QLineEdit*>())
            alert += (alert.empty() ? "" : " ") + field->text().toStdString();
        if (alert.empty())
            alert = "(an alert without text)";
    });
    act();
    // Lets queued work finish before the block is read; a change still waiting in the event queue
    // would look like one that wrote nothing.
    QCoreApplication::processEvents();
    platform::modal_answers::clear();
    (void)platform::modal_answers::takeUnanswered();
    ++report.changes;
    if (!alert.empty())
        report.notes[kAlert].add(changed->name, place + ": \"" + shortened(alert) + "\"");

    const std::string after = declaration(statement.row);
    // An alert accounts for an unchanged rule, so only silence is a finding. There is nothing to
    // save or undo in either case, and the block is already as the next step needs it.
    if (after == before) {
        if (alert.empty())
            report.findings[kNotWritten].add(changed->name, place + "; the rule stays " + shortened(before));
        return;
    }
    const std::vector<Declaration> written = walk::declarationsOf(after);
    const std::string change = place + ": " + changedDeclarations(statement.declarations, written);

    // Every declaration of another property stays as it was, in its place.
    std::vector<std::string> allowed = walk::relatedNames(changed->property);
    const std::vector<std::string> ruledOut = takenOutBy(changed->property);
    allowed.insert(allowed.end(), ruledOut.begin(), ruledOut.end());
    // Keeps the texts as written and in order, so a neighbour that was respelled, moved or dropped
    // shows up as a difference. Names related to the changed property, and those it rules out, are
    // left aside.
    const auto untouched = [&](const std::vector<Declaration>& declarations) {
        std::vector<std::string> texts;
        for (const Declaration& declaration : declarations)
            if (std::ranges::find(allowed, declaration.name) == allowed.end())
                texts.push_back(declaration.text);
        return texts;
    };
    if (untouched(statement.declarations) != untouched(written))
        report.findings[kTouched].add(changed->name, change);
    for (const std::string& name : ruledOut) {
        const auto holdsName = [&](const std::vector<Declaration>& declarations) {
            return std::ranges::any_of(declarations, [&](const Declaration& d) { return d.name == name; });
        };
        if (holdsName(statement.declarations) && !holdsName(written))
            report.notes[kTakenOut].add(changed->name, change);
    }

    // What a browser applies now is what the user chose, with the priority of the declaration it
    // applied before.
    if (chosen.empty()) {
        // `changed` points into `probes`, so the distance from the first element is its index, and
        // its reading stands at the same place.
        const std::size_t i = static_cast<std::size_t>(changed - probes.data());
        readings[i] = readProbe(*changed, page().widget());
        chosen = readings[i].values.empty() ? "" : readings[i].values.front();
    }
    const Words wanted = walk::wordsOf(chosen);
    // A system font sets the font shorthand itself, so font is looked up as a whole. For other
    // shorthands each longhand must take the choice: a 7 typed for all margins has to apply on
    // four sides.
    std::vector<std::string> longhands = changed->property == "font" ? std::vector<std::string>{}
                                                                     : walk::longhandsOf(changed->property);
    if (longhands.empty())
        longhands.push_back(changed->property);
    bool priorityKept = true;
    bool applies = true;
    std::string applied;
    for (const std::string& longhand : longhands) {
        const std::optional<walk::Applied> was = walk::appliedValue(statement.declarations, longhand);
        const std::optional<walk::Applied> now = walk::appliedValue(written, longhand);
        // The priority is lost when the declaration that applied was !important and the one that
        // applies now is not, as from "color: red !important" to "color: blue". If nothing applies
        // any more, that is reported as a change without effect instead.
        priorityKept = priorityKept && !(was && was->from->important && now && !now->from->important);
        // Only the first longhand that fails is named in the report. When the control shows
        // nothing after the change there is no value to look for, and the test is left out.
        if (applies && !wanted.empty() &&
            (!now || now->kind != walk::Applied::Kind::named || !walk::holds(now->words, wanted))) {
            applies = false;
            applied = (now ? now->from->text : std::string("nothing")) + " for " + longhand;
        }
    }
    if (!priorityKept)
        report.findings[kPriority].add(changed->name, change);
    if (!applies)
        report.findings[kNoEffect].add(changed->name, change + "; a browser applies " + applied);

    // The saved file differs from the one before in this rule only.
    const std::string file = savedFile();
    // `baseline_` is the file as saved before this change. Replacing the old block by the new one
    // in it must give exactly the file just saved.
    if (!onlyTheBlockChanged(baseline_, file, before, after))
        report.findings[kFile].add(changed->name, change + "; " + firstDifference(baseline_, file));

    // Undo brings the declaration back exactly, when it offers to undo it; one that offers to
    // redo what was undone before is left alone.
    bool undone = false;
    const bool offered = isEnabled("Undo");
    const std::string title = ShellTest::item("Undo").getTitle();
    // The title is tested as well as the enabled state, because the same menu item can offer to
    // redo, and choosing that would bring back an older change.
    if (offered && title.starts_with("Undo")) {
        ShellTest::choose("Undo");
        QCoreApplication::processEvents();
        const std::string back = declaration(statement.row);
        // Compares the exact text, so a block that means the same but is spaced otherwise does not
        // count as undone.
        undone = back == before;
        if (undone)
            ++report.undone;
        else
            report.findings[kUndoWrong].add(changed->name,
                                            change + "; after \"" + title + "\" " + shortened(back, 200));
    } else {
        report.notes[kUndoDisabled].add(changed->name, change + (offered ? "; the menu offers \"" + title + "\"" : ""));
    }
    // The walk goes on from the rule as it was.
    if (!undone && declaration(statement.row) != before && !sheet().changeStatementProperties(statement.row, before))
        ADD_FAILURE() << "could not put back " << before;
    // Saved a second time to see whether the whole file came back, not just this block. After
    // putting the rule back by hand a difference is no finding; after a successful Undo it is.
    const std::string back = savedFile();
    if (back != baseline_) {
        if (undone)
            report.findings[kFile].add(changed->name, change + "; after Undo the file differs from before " +
                                                          firstDifference(baseline_, back));
        // The file as it now stands becomes the new measure. Keeping the old one would blame this
        // difference on each later change.
        baseline_ = back;
        refresh_ = true;
    }
}

// Returns nothing because the ASSERT macros leave the function on failure. A sheet that cannot be
// read or opened thus ends here with its report partly filled, and the caller goes on to the next
// sheet.
void SheetWalk::walkSheet(const std::string& source, SheetReport& report)
{
    QElapsedTimer timer;
    timer.start();
    report.path = source;
    const std::string text = readFile(source);
    ASSERT_FALSE(text.empty()) << source;
    // Takes the name after the last slash; without a slash rfind gives npos, and adding 1 wraps to
    // 0, so the whole name is used. `path` has to be set before the first call of savedFile.
    path = writeFile(source.substr(source.rfind('/') + 1), text);
    start(path);
    ASSERT_TRUE(frontStyleSheetWindow()) << source;
    // Taken from a save and not from the source text, so that anything saving alone may alter is
    // not laid to the first change.
    baseline_ = savedFile();
    std::vector<Statement> statements = statementsOfSheet();
    report.statements = static_cast<int>(statements.size());
    report.ruleSets = static_cast<int>(std::ranges::count(statements, Statement::Kind::ruleSet, &Statement::kind));
    const int every = countFromEnvironment("VELLICOR_WALK_SAMPLE", 25);

    auto* tabs = qobject_cast<QTabWidget*>(item("Statement Values").widget());
    ASSERT_TRUE(tabs);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QString title = tabs->tabText(tab);
        clickTab(title);
        auto* shown = dynamic_cast<views::CssPropertyEditingView*>(page().widget());
        if (!shown)
            continue; // the Value and Preview pages
        const std::string pageClass = page().getClassName();
        PageReport pageReport{.title = title.toStdString()};
        std::vector<Probe> probes = probesOf(page().widget(), pageClass);
        const bool editsPageRules = pageClass == "CSS Printing Properties Editing View";
        // Starts again on each page, so that the sample is drawn from the beginning of the sheet
        // there too.
        int ruleSets = 0;
        for (std::size_t index = 0; index < statements.size(); ++index) {
            // Has to come before the reference below is taken: the assignment replaces the
            // records, and a reference into the old ones would dangle.
            if (refresh_) {
                statements = statementsOfSheet();
                refresh_ = false;
            }
            Statement& statement = statements[index];
            selectRow(statement.row);
            // If the click did not take, the controls would still show another rule and be judged
            // against the wrong declarations, so the statement is left out.
            if (sheet().getCurrentStatementNumber() != statement.row) {
                ADD_FAILURE() << "line " << statement.row << " could not be selected";
                continue;
            }
            // A page takes its items afresh when it comes back; an Undo may bring it back.
            if (std::ranges::any_of(probes, [](const Probe& probe) { return !probe.widget; }))
                probes = probesOf(page().widget(), pageClass);
            std::vector<Reading> readings;
            for (const Probe& probe : probes)
                readings.push_back(readProbe(probe, page().widget()));
            ++pageReport.statements;
            // The Printing page edits @page rules, every other page rule sets: only there must a
            // control show what the rule holds.
            const bool edited = statement.kind ==
                                (editsPageRules ? Statement::Kind::pageRule : Statement::Kind::ruleSet);
            checkControls(statement, probes, readings, edited, pageReport);
            // @page rules and other statements are checked but not changed, even on the page that
            // edits @page rules.
            if (statement.kind != Statement::Kind::ruleSet)
                continue;
            ++pageReport.ruleSets;
            // With 25 the first, the 26th and the 51st rule set are taken. The count goes up for
            // each rule set that gets here, so the rules picked for their content do not shift the
            // sample.
            const bool sampled = ruleSets++ % every == 0;
            if (sampled || statement.important || statement.shorthand || statement.listed)
                changeOnePage(statement, pageClass, probes, readings, sampled, pageReport);
        }
        // Progress goes to standard error, which keeps it out of the report on standard output.
        std::cerr << "[walk] " << source << " " << pageReport.title << ": " << pageReport.statements << " statements, "
                  << pageReport.changes << " changes, " << timer.elapsed() / 1000 << " s" << std::endl;
        report.pages.push_back(std::move(pageReport));
    }
    // Nothing is left for the closing to ask about.
    (void)savedFile();
    report.seconds = static_cast<double>(timer.elapsed()) / 1000.0;
}

TEST_F(SheetWalk, EveryRuleOnEveryPageShowsWhatItAppliesAndAChangeWritesOnlyTheUsersChoice)
{
    const std::vector<std::string> sheets = sheetsToWalk();
    if (sheets.empty())
        GTEST_SKIP() << "VELLICOR_WALK_SHEETS names no style sheet to walk";
    std::vector<SheetReport> reports;
    for (const std::string& source : sheets) {
        // The report is added before the walk, so a sheet whose walk breaks off still appears with
        // what was gathered until then.
        reports.emplace_back();
        walkSheet(source, reports.back());
    }
    std::ostringstream text;
    printReport(text, reports);
    std::cout << text.str();
    // Unset or empty, the variable asks for no file. The text is built once, so the file and
    // standard output get the same report.
    if (const char* file = std::getenv("VELLICOR_WALK_REPORT"); file && *file) {
        std::ofstream out(file, std::ios::binary);
        out << text.str();
    }
    EXPECT_EQ(failuresOf(reports), 0) << "the report above lists them";
}

} // namespace
} // namespace vellicor::test
