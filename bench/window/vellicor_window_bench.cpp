// Opens a large style sheet in the style-sheet window, as the program opens a document, beside
// opening it in the core alone, pastes its text into a new sheet's window as the Edit menu's Paste
// does, and selects rows of its statement list, also with the text palette or the Margin page open
// beside a sheet of some 3,000 statements, and with the text palette and a property page (Margin,
// Font, Background, Border) both open beside the sheet itself. On generated sheets of 10,000 and
// 40,000 rows it takes every row out, as the work of a cut and of a removal in the core alone, and as
// Select All then Cut or Clear in the window, each followed by Undo, timed apart. Then it starts the
// program itself on generated sheets and works as the user does, through the menus: on a rule
// whose font-family list is 37 MB, a change on the Text Style page, a key let go (the menus brought
// up to date), Undo, Redo and Save, and the Value page; on a rule whose selector is a million
// classes ('.a.a.a'), selecting it, opening its selector editor and leaving it with OK, and resting
// the pointer on its line until the tooltip shows; the same with Escape on a chain of a million
// classes ('div .s0 .s1 … .s999999'); resting the pointer on a class name of a megabyte; on a sheet
// of 20 MB, opening the Windows menu's Style Sheet Text, and with it open Duplicate and Undo of a row;
// on sheets of up to a million and two million rows, Select All then Duplicate, or Clear, and Undo.
// Each of these is told against opening the same sheet in the program
// (VELLICOR_LONG_VALUE_SCALE=0.1 makes the long values a tenth as long):
//
//   vellicor_window_bench [benchmark options] [style-sheet | megabytes]
//
// Without a style sheet it works on a generated one of many short statements, 60 MB unless the
// number says otherwise. It runs on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
// An opening is timed in two parts: reading and parsing the file, all that opening in the core does,
// then making, filling and drawing the window. At the end it says how many times as long opening in
// the window takes as its reading and parsing, and how many heap bytes the window adds for each
// listed statement (the heap in use, as the C library counts it, after opening in the window less
// that after opening in the core), how many heap bytes a paste holds for each byte of the text
// against opening in the window, and, for each page open beside the text palette, the CPU time in
// all threads of one change of selection, to the drawing of the window, and what each command of
// the program took against opening its sheet.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "../bench_support.h"
#include "../generated_style_sheet.h"
#include "document/css_clipboard.h"
#include "document/css_statement_task.h"
#include "document/css_style_sheet.h"
#include "document/palette_port.h"
#include "foundation/commander.h"
#include "foundation/kel_clipboard.h"
#include "foundation/kel_text_file.h"
#include "model/statements/css_rule_set.h"
#include "platform/desktop.h"
#include "platform/item.h"
#include "platform/menus.h"
#include "platform/modal_answers.h"
#include "platform/window.h"
#include "ui/palettes/palettes.h"
#include "ui/shell/css_application.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/widgets/widgets.h"

using namespace vellicor;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* openInCore = "open in the core";
constexpr const char* openInWindow = "open in the window";
constexpr const char* changeOfALongRule = "long font-family rule: change, key, undo, redo, save";
constexpr const char* valueOfALongRule = "long font-family rule: value tab";
constexpr const char* editOfALongSelector = "million-class selector: select, edit, leave, tooltip";
constexpr const char* editOfAClassChain = "million-class chain: select, edit, escape, tooltip";
constexpr const char* tooltipOfALongName = "megabyte class name: select, tooltip";
constexpr const char* textOfALargeSheet = "20 MB sheet: style sheet text, duplicate, undo";

class Windows : public document::StyleSheetWindowFactory {
public:
    std::shared_ptr<document::StyleSheetWindowPort> makeStyleSheetWindow() override
    {
        return std::make_shared<shell::CssStyleSheetWindow>();
    }
};

Windows windows;

std::size_t heapInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::string sheetPath;
std::size_t sheetSize = 0;

// One opening of the style sheet, as the document's open() goes, in its two parts: reading the file
// and parsing it, all that opening in the core does, then making, filling and drawing the window.
struct Opening {
    std::unique_ptr<document::CssStyleSheet> sheet;
    double reading = 0;
    double showing = 0;
};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The CPU time of the process, all its threads (Qt draws with a pool of them), in seconds.
double processCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Opening openSheet(bool inWindow)
{
    document::setStyleSheetWindowFactory(inWindow ? &windows : nullptr);
    Opening opening;
    opening.sheet = std::make_unique<document::CssStyleSheet>();
    document::CssStyleSheet& sheet = *opening.sheet;
    sheet.setFile(sheetPath);
    const auto start = Clock::now();
    if (!sheet.readData() || !sheet.parse()) {
        std::fprintf(stderr, "cannot open %s\n", sheetPath.c_str());
        std::exit(1);
    }
    opening.reading = secondsSince(start);
    const auto read = Clock::now();
    sheet.openWindow();
    sheet.statementSelected();
    if (auto* window = dynamic_cast<shell::CssStyleSheetWindow*>(sheet.getWindow().get())) {
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->widget()->grab());
    }
    opening.showing = secondsSince(read);
    return opening;
}

void closeSheet(std::unique_ptr<document::CssStyleSheet>& sheet)
{
    if (sheet && sheet->getWindow())
        (void)sheet->dismiss();
    sheet.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The time of an opening is both its parts. How long the whole takes against its reading part is
// told run by run: the heap that the openings before left behind makes runs of one sheet differ by
// more than the window takes.
void openOneSheet(benchmark::State& state, bool inWindow)
{
    // The heap that one opened document holds, counted outside the timed runs.
    const std::size_t before = heapInUse();
    Opening counted = openSheet(inWindow);
    const double held = static_cast<double>(heapInUse()) - static_cast<double>(before);
    const double listed = static_cast<double>(std::max<std::size_t>(counted.sheet->getStatements().size(), 1));
    closeSheet(counted.sheet);

    double reading = 0;
    double showing = 0;
    double asLongAs = 0;
    for (auto _ : state) {
        Opening opening = openSheet(inWindow);
        state.SetIterationTime(opening.reading + opening.showing);
        reading += opening.reading;
        showing += opening.showing;
        asLongAs += (opening.reading + opening.showing) / opening.reading;
        closeSheet(opening.sheet);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sheetSize));
    state.counters["statements"] = listed;
    state.counters["heap B/statement"] = held / listed;
    state.counters["heap B/byte"] = held / static_cast<double>(std::max<std::size_t>(sheetSize, 1));
    state.counters["reading ms"] = benchmark::Counter(reading * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["showing ms"] = benchmark::Counter(showing * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["x reading"] = benchmark::Counter(asLongAs, benchmark::Counter::kAvgIterations);
}

// Pasting the sheet's text, as the clipboard holds it, into a new document in its window, as the
// Edit menu's Paste does with the statement list in front: each run pastes into a fresh document.
// Counted as opening is: the heap the pasted document holds for each byte of the text.
void pasteInWindow(benchmark::State& state)
{
    const std::optional<std::string> text = foundation::KelTextFile(sheetPath).readAll();
    if (!text) {
        state.SkipWithError("cannot read the style sheet");
        return;
    }
    foundation::getClipboard().putText(*text);
    document::setStyleSheetWindowFactory(&windows);
    double held = 0;
    double listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto sheet = std::make_unique<document::CssStyleSheet>();
        sheet->newStyleSheet();
        auto& window = dynamic_cast<shell::CssStyleSheetWindow&>(*sheet->getWindow());
        QApplication::processEvents();
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        (void)window.perform("Paste Statement");
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.widget()->grab());
        state.PauseTiming();
        held = static_cast<double>(heapInUse()) - static_cast<double>(before);
        listed = static_cast<double>(sheet->getStatements().size());
        closeSheet(sheet);
        state.ResumeTiming();
    }
    foundation::getClipboard().putText("");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
    state.counters["statements"] = listed;
    state.counters["heap B/byte"] = held / static_cast<double>(std::max<std::size_t>(text->size(), 1));
}

// A click on a row: the selection changes, the document hears of it and the fields show the row's
// statement. Each run selects another row, spread over the whole list.
void selectARow(benchmark::State& state)
{
    std::unique_ptr<document::CssStyleSheet> sheet = openSheet(true).sheet;
    auto& window = dynamic_cast<shell::CssStyleSheetWindow&>(*sheet->getWindow());
    const int rows = static_cast<int>(sheet->getStatements().size());
    int row = 1;
    for (auto _ : state) {
        row = (row + 7919) % rows + 1;
        window.setSelectedStatements({row});
        window.selectionChanged();
        QApplication::processEvents();
    }
    state.counters["statements"] = rows;
    closeSheet(sheet);
}

// The generated sheet `text`, opened as the program opens a document, in its window or in the core
// alone; none (the run skipped) when it cannot be written.
std::unique_ptr<document::CssStyleSheet> openGeneratedSheet(benchmark::State& state, const std::string& text,
                                                            bool inWindow)
{
    const std::optional<std::string> written = bench::writeTemporaryFile("vellicor-generated-bench", text);
    if (!written) {
        state.SkipWithError("cannot write the style sheet");
        return nullptr;
    }
    const std::string saved = std::exchange(sheetPath, *written);
    std::unique_ptr<document::CssStyleSheet> sheet = openSheet(inWindow).sheet;
    sheetPath = saved;
    std::filesystem::remove(*written);
    return sheet;
}

// A generated sheet of some 3,000 statements, as large as a framework's, opened in its window; none
// (the run skipped) when it cannot be written.
std::unique_ptr<document::CssStyleSheet> openFrameworkSizedSheet(benchmark::State& state)
{
    return openGeneratedSheet(state, bench::shortStatementsStyleSheet(195 * 1000), true);
}

std::vector<int> everyRow(const document::CssStyleSheet& sheet)
{
    std::vector<int> rows(sheet.getStatements().size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i) + 1;
    return rows;
}

// Taking every row of a sheet of state.range(0) rows out in the core alone, as the work of a cut
// (`cut`) or a removal does; each run puts them back untimed, as Undo does, and how long that
// takes is counted apart.
void takeEveryRowOutInTheCore(benchmark::State& state, bool cut)
{
    std::unique_ptr<document::CssStyleSheet> sheet = openGeneratedSheet(
        state, bench::shortStatementsStyleSheetOfRows(static_cast<std::size_t>(state.range(0))), false);
    if (!sheet)
        return;
    const std::vector<int> rows = everyRow(*sheet);
    double undo = 0;
    for (auto _ : state) {
        const document::StatementListSnapshot before = document::StatementListSnapshot::of(*sheet);
        if (cut)
            sheet->cutStatements(rows);
        else
            sheet->removeStatements(rows);
        state.PauseTiming();
        const auto start = Clock::now();
        before.restore(*sheet);
        undo += secondsSince(start);
        if (sheet->getStatements().size() != rows.size())
            state.SkipWithError("the statements did not all come back");
        state.ResumeTiming();
    }
    document::getCssClipboard().putStatements({});
    state.counters["statements"] = static_cast<double>(rows.size());
    state.counters["undo ms"] = benchmark::Counter(undo * 1e3, benchmark::Counter::kAvgIterations);
    closeSheet(sheet);
}

// Select All, then the Edit menu's `command` ("Cut" or "Clear") with the statement list in front,
// on a sheet of state.range(0) rows in its window, to the drawing of the window; each run then
// chooses Undo, whose time, to the drawing of the window, is counted apart.
void takeEveryRowOutInTheWindow(benchmark::State& state, const char* command)
{
    std::unique_ptr<document::CssStyleSheet> sheet = openGeneratedSheet(
        state, bench::shortStatementsStyleSheetOfRows(static_cast<std::size_t>(state.range(0))), true);
    if (!sheet)
        return;
    auto& window = dynamic_cast<shell::CssStyleSheetWindow&>(*sheet->getWindow());
    auto* list = dynamic_cast<foundation::OperationTarget*>(window.findWindowItem("The Selectors").widget());
    const std::size_t rows = sheet->getStatements().size();
    double undo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        (void)list->perform("Select All");
        QApplication::processEvents();
        state.ResumeTiming();
        (void)list->perform(command);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.widget()->grab());
        state.PauseTiming();
        const auto start = Clock::now();
        (void)foundation::getCommander().undo();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.widget()->grab());
        undo += secondsSince(start);
        if (sheet->getStatements().size() != rows)
            state.SkipWithError("Undo did not bring every statement back");
        state.ResumeTiming();
    }
    document::getCssClipboard().putStatements({});
    state.counters["statements"] = static_cast<double>(rows);
    state.counters["undo ms"] = benchmark::Counter(undo * 1e3, benchmark::Counter::kAvgIterations);
    closeSheet(sheet);
}

// Beside a sheet of some 3,000 statements, as large as a framework's, with `setUp` done: each run
// selects another row, and what `part` of that change of selection takes is counted apart, under
// `counter`.
void selectRowsCounting(benchmark::State& state, const std::function<void(document::CssStyleSheet&)>& setUp,
                        const std::function<void(document::CssStyleSheet&)>& part, const char* counter)
{
    std::unique_ptr<document::CssStyleSheet> sheet = openFrameworkSizedSheet(state);
    if (!sheet)
        return;
    auto& window = dynamic_cast<shell::CssStyleSheetWindow&>(*sheet->getWindow());
    setUp(*sheet);
    QApplication::processEvents();
    const int rows = static_cast<int>(sheet->getStatements().size());
    int row = 1;
    double counted = 0;
    for (auto _ : state) {
        row = (row + 7919) % rows + 1;
        window.setSelectedStatements({row});
        const auto start = Clock::now();
        part(*sheet);
        counted += secondsSince(start);
        window.selectionChanged();
        QApplication::processEvents();
    }
    state.counters["statements"] = rows;
    state.counters[counter] = benchmark::Counter(counted * 1e3, benchmark::Counter::kAvgIterations);
    closeSheet(sheet);
}

// The text palette open: each run refreshes it as after a change of the sheet, which makes the
// whole text again (a change of selection alone leaves the text the palette shows as it is).
void refreshTheTextPalette(benchmark::State& state)
{
    selectRowsCounting(
        state, [](document::CssStyleSheet& sheet) { sheet.showTextPalette(); },
        [](document::CssStyleSheet& sheet) {
            sheet.updateTextVersion();
            // The palette takes the text once the change is over: the refresh it posted runs now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        },
        "refresh ms");
    palettes::closeAllPalettes();
}

// The Margin page open: each change of selection loads it with the row's rule (or clears it).
void selectARowWithAPageOpen(benchmark::State& state)
{
    selectRowsCounting(
        state,
        [](document::CssStyleSheet& sheet) {
            (void)dynamic_cast<shell::CssStyleSheetWindow&>(*sheet.getWindow()).perform("Edit Margin Properties");
        },
        [](document::CssStyleSheet& sheet) { sheet.updateEditors(); }, "page ms");
}

// The pages opened beside the text palette: the light Margin page and heavier ones.
struct PageCase {
    const char* benchmark;
    const char* page;
    const char* command;
};
constexpr std::array<PageCase, 4> pageCases{{
    {"text palette and Margin page: select a row", "Margin", "Edit Margin Properties"},
    {"text palette and Font page: select a row", "Font", "Edit Font Properties"},
    {"text palette and Background page: select a row", "Background", "Edit Background Properties"},
    {"text palette and Border page: select a row", "Border", "Edit Border Properties"},
}};

// The text palette and the page of `command` open beside the style sheet named (without one, the
// framework-sized sheet): each run scrolls another row into view, untimed, then selects it in the
// statement list as a click does and lets the window draw, and the CPU time that change of
// selection takes, in every thread, is counted. (The runs of "select a row" above select rows out of
// view, so that their time holds drawing the list scrolled.)
void selectWithPaletteAndPage(benchmark::State& state, const char* command, bool sheetNamed)
{
    std::unique_ptr<document::CssStyleSheet> sheet = sheetNamed ? openSheet(true).sheet
                                                                : openFrameworkSizedSheet(state);
    if (!sheet)
        return;
    auto& window = dynamic_cast<shell::CssStyleSheetWindow&>(*sheet->getWindow());
    sheet->showTextPalette();
    (void)window.perform(command);
    QApplication::processEvents();
    platform::Item list = window.findWindowItem("The Selectors");
    auto* view = qobject_cast<QAbstractItemView*>(list.widget());
    const int rows = static_cast<int>(sheet->getStatements().size());
    int row = 1;
    double cpu = 0;
    for (auto _ : state) {
        row = (row + 7919) % rows + 1;
        state.PauseTiming();
        view->scrollTo(view->model()->index(row - 1, 0));
        QApplication::processEvents();
        state.ResumeTiming();
        const double start = processCpuSeconds();
        list.setSelectList({row});
        QApplication::processEvents();
        cpu += processCpuSeconds() - start;
    }
    state.counters["statements"] = rows;
    state.counters["CPU ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    palettes::closeAllPalettes();
    closeSheet(sheet);
}

// What the benchmark installs for itself, given back once a program it started has closed.
foundation::AlertsPort* benchAlerts = nullptr;
foundation::Commander* benchCommander = nullptr;

// The program itself, started as it starts, with its settings in a folder of the run's own, then
// opening a style sheet as File > Open does; an alert that comes up is dismissed as if its close
// box were clicked. How long that opening took, to the drawing of the sheet's window, is what
// opening the sheet costs.
class Program {
public:
    explicit Program(const std::string& path)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
        shell::CssApplication::setSplashDuration(std::chrono::milliseconds(1));
        platform::modal_answers::setEnabled(true);
        application_ = std::make_unique<shell::CssApplication>();
        application_->open();
        application_->postInitial();
        QApplication::processEvents();
        const auto start = Clock::now();
        if (application_->openOneDocument(path)) {
            QApplication::processEvents();
            benchmark::DoNotOptimize(window()->widget()->grab());
        }
        opening = secondsSince(start);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program()
    {
        application_->close();
        application_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        platform::modal_answers::clear();
        platform::modal_answers::setEnabled(false);
        qunsetenv("XDG_CONFIG_HOME");
        foundation::setAlertsPort(benchAlerts);
        foundation::setCommander(benchCommander);
    }

    static shell::CssStyleSheetWindow* window()
    {
        return dynamic_cast<shell::CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow());
    }
    // Selects the row as a click does, and lets the window draw.
    static void selectRow(int row)
    {
        window()->findWindowItem("The Selectors").setSelectList({row});
        QApplication::processEvents();
        benchmark::DoNotOptimize(window()->widget()->grab());
    }
    // Ctrl pressed and let go in the statement list: each key let go brings the menus up to date.
    static void pressControl()
    {
        QWidget* list = window()->findWindowItem("The Selectors").widget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QApplication::sendEvent(list, &press);
        QApplication::sendEvent(list, &release);
        QApplication::processEvents();
    }
    // Chooses the menu item as the user does, once opening its menu brought the menus up to date;
    // false when it is not enabled.
    bool choose(std::string_view name)
    {
        platform::MenuBar& menus = *application_->getMenuBar();
        menus.updateMenus();
        platform::MenuItem* item = menus.findMenuItem(name);
        if (!item || !item->isEnabled())
            return false;
        item->action()->trigger();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window()->widget()->grab());
        return true;
    }

    // Brings the window's frame to the front with the statement list's focus, as a click on its list
    // does, and lets the events that follow that come.
    void clickInto(shell::CssStyleSheetWindow& window)
    {
        application_->getMainWindow()->widget()->activateWindow();
        window.setTarget(window.findWindowItem("The Selectors"));
        spin();
    }
    // Lets what the window system sends come in, for a while, untimed.
    static void spin()
    {
        const auto start = Clock::now();
        while (secondsSince(start) < 0.3)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    double opening = 0;

private:
    QTemporaryDir settings_;
    std::unique_ptr<shell::CssApplication> application_;
};

// The sizes of the long values: a font-family list of 37 MB, a selector of a million classes,
// unless VELLICOR_LONG_VALUE_SCALE makes them that many times as long (0.1: a tenth).
double longValueScale()
{
    const char* scale = std::getenv("VELLICOR_LONG_VALUE_SCALE");
    return scale ? std::max(std::atof(scale), 1e-6) : 1.0;
}

// A rule whose font-family list is 37 MB of one-letter names, then a short rule.
std::string longFontRuleSheet()
{
    return bench::longFontListStyleSheet(static_cast<std::size_t>(37e6 * longValueScale())) + "\nem {color: red}\n";
}

// The number of properties of the first row's rule.
std::size_t firstRuleProperties()
{
    const auto* sheet = dynamic_cast<const document::CssStyleSheet*>(Program::window()->getDocument());
    const auto* rule = dynamic_cast<const statements::CssRuleSet*>(sheet->getStatements().front().get());
    return rule ? rule->getDeclaration().getProperties().size() : 0;
}

// The time of each step of the runs, by name.
using StepTimes = std::map<std::string, double>;

void timed(StepTimes& seconds, const std::string& step, const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    seconds[step] += secondsSince(start);
}

// Starts the program on a style sheet of `text`, lets `runs` time the steps of each run, and
// reports each step in milliseconds and against what opening the sheet in the program took. Skips
// the runs when the sheet cannot be written or does not open.
void inTheProgram(benchmark::State& state, const std::string& text,
                  const std::function<void(Program&, StepTimes&)>& runs)
{
    const std::optional<std::string> path = bench::writeTemporaryFile("vellicor-program-bench", text);
    if (!path) {
        state.SkipWithError("cannot write the style sheet");
        return;
    }
    {
        Program program(*path);
        StepTimes seconds;
        const auto* sheet = Program::window()
                                ? dynamic_cast<const document::CssStyleSheet*>(Program::window()->getDocument())
                                : nullptr;
        if (sheet && !sheet->getStatements().empty())
            runs(program, seconds);
        else
            state.SkipWithError("the style sheet did not open");
        state.counters["open ms"] = program.opening * 1e3;
        for (const auto& [step, total] : seconds) {
            state.counters[step + " ms"] = benchmark::Counter(total * 1e3, benchmark::Counter::kAvgIterations);
            state.counters[step + " x open"] = benchmark::Counter(total / std::max(program.opening, 1e-9),
                                                                  benchmark::Counter::kAvgIterations);
        }
    }
    std::filesystem::remove(*path);
}

// The rule with a 37 MB font-family list selected on the Text Style page: each run ticks a
// decoration box, lets Ctrl go (the menus brought up to date), chooses Undo, Redo and Save.
void changeALongRule(benchmark::State& state)
{
    inTheProgram(state, longFontRuleSheet(), [&state](Program& program, StepTimes& seconds) {
        Program::selectRow(1);
        (void)Program::window()->perform("Edit Text Style Properties");
        QApplication::processEvents();
        auto* box = qobject_cast<QAbstractButton*>(Program::window()->findWindowItem("underline").widget());
        const std::size_t before = firstRuleProperties();
        for (auto _ : state) {
            timed(seconds, "change", [box] {
                box->click();
                QApplication::processEvents();
                benchmark::DoNotOptimize(Program::window()->widget()->grab());
            });
            const std::size_t changed = firstRuleProperties();
            timed(seconds, "key", Program::pressControl);
            bool offered = true;
            timed(seconds, "undo", [&] { offered = program.choose("Undo") && offered; });
            const std::size_t undone = firstRuleProperties();
            timed(seconds, "redo", [&] { offered = program.choose("Undo") && offered; });
            timed(seconds, "save", [&] { offered = program.choose("Save") && offered; });
            if (!offered || changed == before || undone != before || firstRuleProperties() != changed) {
                state.SkipWithError("Undo and Redo did not take the change back and make it again");
                break;
            }
            // The next run ticks the box again.
            state.PauseTiming();
            (void)program.choose("Undo");
            state.ResumeTiming();
        }
    });
}

// The same rule: each run shows the Text Style page, untimed, then the Value page with the rule's
// text, or with why it shows none.
void showALongRuleAsText(benchmark::State& state)
{
    inTheProgram(state, longFontRuleSheet(), [&state](Program&, StepTimes& seconds) {
        Program::selectRow(1);
        auto* tabs = qobject_cast<QTabWidget*>(Program::window()->findWindowItem("Statement Values").widget());
        int value = -1;
        int other = -1;
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->tabText(index) == "Value")
                value = index;
            if (tabs->tabText(index) == "Text Style")
                other = index;
        }
        for (auto _ : state) {
            state.PauseTiming();
            tabs->setCurrentIndex(other);
            QApplication::processEvents();
            state.ResumeTiming();
            timed(seconds, "value tab", [&] {
                tabs->setCurrentIndex(value);
                QApplication::processEvents();
                benchmark::DoNotOptimize(Program::window()->widget()->grab());
            });
            const auto* field = qobject_cast<QPlainTextEdit*>(
                Program::window()->findWindowItem("Statement Value").widget());
            // A rule with a line too long to lay out is not shown: the field says why.
            if (!field || (field->document()->isEmpty() && field->placeholderText().isEmpty())) {
                state.SkipWithError("the Value page shows neither the rule's text nor why it shows none");
                break;
            }
        }
    });
}

// Rests the pointer on the line of the statement list, as the user does until its tooltip comes,
// and lets the tooltip draw; false when none came. The tooltip is put away again.
bool restPointerOn(int row)
{
    auto* list = qobject_cast<QAbstractItemView*>(Program::window()->findWindowItem("The Selectors").widget());
    const QPoint where = list->visualRect(list->model()->index(row - 1, 0)).center();
    QHelpEvent rest(QEvent::ToolTip, where, list->viewport()->mapToGlobal(where));
    QApplication::sendEvent(list->viewport(), &rest);
    QApplication::processEvents();
    bool shown = false;
    for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->inherits("QTipLabel") && tip->isVisible()) {
            benchmark::DoNotOptimize(tip->grab());
            shown = true;
        }
    QToolTip::hideText();
    QApplication::processEvents();
    return shown;
}

// How a run leaves the selector editor, when it opens one.
enum class Leaving { Ok, Escape, NoEditor };

// A rule whose selector is `selector`, then a short rule: each run selects the short rule, untimed,
// then the long one; opens its selector editor and leaves it with OK, changing nothing, or with
// Escape, unless `leaving` says it opens none; and rests the pointer on its line until the tooltip
// shows.
void editALongSelector(benchmark::State& state, const std::string& selector, Leaving leaving)
{
    inTheProgram(state, selector + " {color: blue}\n\nem {color: blue}\n", [&](Program&, StepTimes& seconds) {
        for (auto _ : state) {
            state.PauseTiming();
            Program::selectRow(2);
            state.ResumeTiming();
            timed(seconds, "select", [] { Program::selectRow(1); });
            bool answered = leaving == Leaving::NoEditor;
            if (!answered) {
                auto start = Clock::now();
                platform::modal_answers::expect([&](QWidget& shown) {
                    QApplication::processEvents();
                    benchmark::DoNotOptimize(shown.grab());
                    seconds["edit"] += secondsSince(start);
                    answered = true;
                    start = Clock::now();
                    if (leaving == Leaving::Escape) {
                        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                        QApplication::sendEvent(shown.focusWidget() ? shown.focusWidget() : &shown, &escape);
                    } else if (platform::Window* editor = platform::windowOf(&shown)) {
                        editor->findWindowItem("Create").click();
                    }
                });
                (void)Program::window()->perform("Edit Statement");
                QApplication::processEvents();
                benchmark::DoNotOptimize(Program::window()->widget()->grab());
                seconds[leaving == Leaving::Escape ? "escape" : "leave"] += secondsSince(start);
                // The main window takes the focus back, which puts away a tooltip.
                state.PauseTiming();
                Program::spin();
                state.ResumeTiming();
            }
            bool tooltip = false;
            timed(seconds, "tooltip", [&] { tooltip = restPointerOn(1); });
            const auto* sheet = dynamic_cast<const document::CssStyleSheet*>(Program::window()->getDocument());
            if (!answered || !tooltip || sheet->getStatements().size() != 2) {
                state.SkipWithError("the selector editor or the tooltip did not show");
                break;
            }
        }
    });
}

// The long selectors: a class selector of a million classes, '.a.a.a'; a chain of a million classes
// after an element, 'div .s0 .s1 … .s999999', 8.9 MB; and one class name of a megabyte.
std::string longSelector(std::string_view kind)
{
    const auto classes = static_cast<std::size_t>(1e6 * longValueScale());
    if (kind == "name")
        return "." + std::string(classes, 'n');
    std::string text = kind == "chain" ? "div" : "";
    text.reserve(9 * classes + 3);
    for (std::size_t i = 0; i < classes; ++i)
        text += kind == "chain" ? " .s" + std::to_string(i) : ".a";
    return text;
}

// Lets the text palette draw, when one is open.
void drawTheTextPalette()
{
    if (platform::Window* palette = palettes::findPalette(document::textPaletteName))
        benchmark::DoNotOptimize(palette->widget()->grab());
}

// A sheet of 20 MB of short statements: each run opens the Windows menu's Style Sheet Text, and
// with it open duplicates a row in the middle of the sheet and undoes that, then closes it again
// through the menu.
void showTheTextOfALargeSheet(benchmark::State& state)
{
    const std::string text = bench::shortStatementsStyleSheet(static_cast<std::size_t>(20e6));
    inTheProgram(state, text, [&state](Program& program, StepTimes& seconds) {
        shell::CssStyleSheetWindow& window = *Program::window();
        const auto* sheet = dynamic_cast<const document::CssStyleSheet*>(window.getDocument());
        const std::size_t rows = sheet->getStatements().size();
        Program::selectRow(static_cast<int>(rows / 2));
        window.setTarget(window.findWindowItem("The Selectors"));
        for (auto _ : state) {
            bool offered = true;
            timed(seconds, "text", [&] {
                offered = program.choose("Show Text Palette");
                drawTheTextPalette();
            });
            const bool open = palettes::findPalette(document::textPaletteName) != nullptr;
            state.PauseTiming();
            program.clickInto(window);
            state.ResumeTiming();
            timed(seconds, "duplicate", [&] {
                offered = program.choose("Duplicate") && offered;
                drawTheTextPalette();
            });
            const std::size_t duplicated = sheet->getStatements().size();
            timed(seconds, "undo", [&] {
                offered = program.choose("Undo") && offered;
                drawTheTextPalette();
            });
            timed(seconds, "close text", [&] { offered = program.choose("Show Text Palette") && offered; });
            if (!offered || !open || duplicated != rows + 1 || sheet->getStatements().size() != rows) {
                state.SkipWithError("the text palette, the duplicate or its Undo did not come");
                break;
            }
        }
        state.counters["statements"] = static_cast<double>(rows);
    });
}

// Select All, then the Edit menu's `command` ("Duplicate" or "Clear"), with the statement list in
// front of the program started on a generated sheet of state.range(0) rows, each to the drawing of
// the window; then Undo, timed apart.
void commandOnEveryRowInTheProgram(benchmark::State& state, const char* command)
{
    const std::string text = bench::shortStatementsStyleSheetOfRows(static_cast<std::size_t>(state.range(0)));
    inTheProgram(state, text, [&state, command](Program& program, StepTimes& seconds) {
        shell::CssStyleSheetWindow& window = *Program::window();
        window.setTarget(window.findWindowItem("The Selectors"));
        const auto* sheet = dynamic_cast<const document::CssStyleSheet*>(window.getDocument());
        const std::size_t rows = sheet->getStatements().size();
        for (auto _ : state) {
            bool offered = true;
            timed(seconds, "select all", [&] { offered = program.choose("Select All"); });
            timed(seconds, command, [&] { offered = program.choose(command) && offered; });
            const std::size_t changed = sheet->getStatements().size();
            timed(seconds, "undo", [&] { offered = program.choose("Undo") && offered; });
            if (!offered || changed == rows || sheet->getStatements().size() != rows) {
                state.SkipWithError("the command or its Undo did not change the rows");
                break;
            }
        }
        document::getCssClipboard().putStatements({});
        state.counters["statements"] = static_cast<double>(rows);
    });
}

// The console's report, and each run's counters kept for the closing lines, under the benchmark's
// name, followed for one run with an argument by "/" and the argument.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            for (const auto& [counter, value] : run.counters) {
                counters[name][counter].push_back(value.value);
                if (!run.run_name.args.empty())
                    counters[name + "/" + run.run_name.args][counter].push_back(value.value);
            }
        }
    }

    // The median over the runs of the benchmark; 0 when it did not run.
    double median(const std::string& benchmark, const std::string& counter)
    {
        std::vector<double>& values = counters[benchmark][counter];
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    std::map<std::string, std::map<std::string, std::vector<double>>> counters;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [benchmark options] [style-sheet | megabytes]\n", argv[0]);
        return 2;
    }
    bench::ConsoleAlerts alerts;
    foundation::setAlertsPort(&alerts);
    foundation::Commander commander;
    foundation::setCommander(&commander);
    benchAlerts = &alerts;
    benchCommander = &commander;
    widgets::registerWidgets();
    palettes::registerPalettes();

    std::string generated;
    const std::string argument = argc > 1 ? argv[1] : "";
    if (!argument.empty() &&
        !std::all_of(argument.begin(), argument.end(), [](unsigned char c) { return std::isdigit(c); })) {
        sheetPath = argument;
    } else {
        const std::size_t megabytes = argument.empty() ? 60 : std::stoul(argument);
        const std::optional<std::string> written = bench::writeTemporaryFile(
            "vellicor-window-bench", bench::shortStatementsStyleSheet(megabytes * 1000 * 1000));
        if (!written)
            return 1;
        generated = sheetPath = *written;
    }
    sheetSize = std::filesystem::file_size(sheetPath);

    for (const bool inWindow : {false, true})
        benchmark::RegisterBenchmark(inWindow ? openInWindow : openInCore,
                                     [inWindow](benchmark::State& state) { openOneSheet(state, inWindow); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    benchmark::RegisterBenchmark("paste in the window", pasteInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("select a row", selectARow)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("text palette: select a row", refreshTheTextPalette)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    for (const bool cut : {true, false})
        benchmark::RegisterBenchmark(cut ? "cut every row in the core" : "remove every row in the core",
                                     [cut](benchmark::State& state) { takeEveryRowOutInTheCore(state, cut); })
            ->Arg(10'000)
            ->Arg(40'000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    for (const char* command : {"Cut", "Clear"})
        benchmark::RegisterBenchmark(std::string(command) == "Cut" ? "select all, cut in the window"
                                                                   : "select all, clear in the window",
                                     [command](benchmark::State& state) { takeEveryRowOutInTheWindow(state, command); })
            ->Arg(10'000)
            ->Arg(40'000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    // Large sheets in the program, to show that the time grows as the rows do.
    for (const char* command : {"Duplicate", "Clear"})
        benchmark::RegisterBenchmark(
            std::string(command) == "Duplicate" ? "select all, duplicate in the program"
                                                : "select all, clear in the program",
            [command](benchmark::State& state) { commandOnEveryRowInTheProgram(state, command); })
            ->Arg(std::string(command) == "Duplicate" ? 250'000 : 500'000)
            ->Arg(std::string(command) == "Duplicate" ? 500'000 : 1'000'000)
            ->Arg(std::string(command) == "Duplicate" ? 1'000'000 : 2'000'000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    using Run = void (*)(benchmark::State&);
    for (const auto& [name, run] : {std::pair<const char*, Run>{changeOfALongRule, changeALongRule},
                                    std::pair<const char*, Run>{valueOfALongRule, showALongRuleAsText},
                                    std::pair<const char*, Run>{textOfALargeSheet, showTheTextOfALargeSheet}})
        benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const auto& [name, kind, leaving] : {std::tuple{editOfALongSelector, "classes", Leaving::Ok},
                                              std::tuple{editOfAClassChain, "chain", Leaving::Escape},
                                              std::tuple{tooltipOfALongName, "name", Leaving::NoEditor}})
        benchmark::RegisterBenchmark(name,
                                     [kind = std::string_view(kind), leaving = leaving](benchmark::State& state) {
                                         editALongSelector(state, longSelector(kind), leaving);
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("margin page: select a row", selectARowWithAPageOpen)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (const PageCase& page : pageCases)
        benchmark::RegisterBenchmark(page.benchmark,
                                     [command = page.command, named = generated.empty()](benchmark::State& state) {
                                         selectWithPaletteAndPage(state, command, named);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();

    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!generated.empty())
        std::filesystem::remove(generated);

    const double asLongAs = reporter.median(openInWindow, "x reading");
    if (asLongAs > 0) {
        std::printf("\n%s: %zu bytes, %.0f listed statements\n",
                    generated.empty() ? sheetPath.c_str() : "generated style sheet", sheetSize,
                    reporter.median(openInWindow, "statements"));
        std::printf("opening in the window takes %.2f times as long as reading and parsing the sheet, all that "
                    "opening in the core does (the window %.0f ms, reading and parsing %.0f ms)\n",
                    asLongAs, reporter.median(openInWindow, "showing ms"), reporter.median(openInWindow, "reading ms"));
    }
    if (asLongAs > 0 && reporter.median(openInCore, "statements") > 0)
        std::printf("the window adds %.1f heap bytes per statement (%.1f against %.1f in the core)\n",
                    reporter.median(openInWindow, "heap B/statement") - reporter.median(openInCore, "heap B/statement"),
                    reporter.median(openInWindow, "heap B/statement"), reporter.median(openInCore, "heap B/statement"));
    if (const double pasted = reporter.median("paste in the window", "heap B/byte"); pasted > 0)
        std::printf("a paste of the sheet's text holds %.1f heap bytes per byte of it, against %.1f for opening it in "
                    "the window\n",
                    pasted, reporter.median(openInWindow, "heap B/byte"));
    if (const double refresh = reporter.median("text palette: select a row", "refresh ms"); refresh > 0)
        std::printf("refreshing the text palette after a change of the sheet takes %.2f ms on %.0f statements\n",
                    refresh, reporter.median("text palette: select a row", "statements"));
    if (const double loading = reporter.median("margin page: select a row", "page ms"); loading > 0)
        std::printf("with the Margin page open, loading it for one change of selection takes %.3f ms on %.0f "
                    "statements (the whole change: see \"margin page: select a row\")\n",
                    loading, reporter.median("margin page: select a row", "statements"));
    for (const PageCase& page : pageCases)
        if (const double cpu = reporter.median(page.benchmark, "CPU ms"); cpu > 0)
            std::printf("with the text palette and the %s page open, one change of selection takes %.3f ms CPU on %.0f "
                        "statements\n",
                        page.page, cpu, reporter.median(page.benchmark, "statements"));
    // Each command of the program on a long value or a large sheet, against opening that sheet.
    const auto tellAgainstOpening = [&reporter](const std::string& benchmark, const std::string& what,
                                                std::initializer_list<const char*> steps) {
        const double opening = reporter.median(benchmark, "open ms");
        if (opening <= 0)
            return;
        std::printf("%s, opened in %.0f ms:", what.c_str(), opening);
        for (const char* step : steps)
            std::printf(" %s %.0f ms (%.2f x opening)", step, reporter.median(benchmark, std::string(step) + " ms"),
                        reporter.median(benchmark, std::string(step) + " x open"));
        std::printf("\n");
    };
    const std::string family = std::to_string(37 * longValueScale()).substr(0, 4) + " MB";
    const std::string classes = std::to_string(static_cast<long>(1e6 * longValueScale()));
    tellAgainstOpening(changeOfALongRule, "the rule of a font-family list of " + family,
                       {"change", "key", "undo", "redo", "save"});
    tellAgainstOpening(valueOfALongRule, "its Value page", {"value tab"});
    tellAgainstOpening(editOfALongSelector, "the selector of " + classes + " classes",
                       {"select", "edit", "leave", "tooltip"});
    tellAgainstOpening(editOfAClassChain, "the chain of " + classes + " classes",
                       {"select", "edit", "escape", "tooltip"});
    tellAgainstOpening(tooltipOfALongName, "the class name of " + classes + " characters", {"select", "tooltip"});
    tellAgainstOpening(textOfALargeSheet, "the 20 MB sheet", {"text", "duplicate", "undo", "close text"});
    for (const char* benchmark :
         {"select all, duplicate in the program/1000000", "select all, clear in the program/2000000"})
        tellAgainstOpening(benchmark, benchmark,
                           {"select all",
                            std::string(benchmark).find("duplicate") != std::string::npos ? "Duplicate" : "Clear",
                            "undo"});
    palettes::closeAllPalettes();
    foundation::setCommander(nullptr);
    foundation::setAlertsPort(nullptr);
    return 0;
}
