// Any bytes, opened as the program opens a style-sheet file, printed as saving prints it, opened
// again and printed again: the two prints must be equal, and nothing may crash on the way. A save
// that changes what it saved would change a user's file a little more every time it is saved.
// The same bytes are also typed as a rule's edited text (the text palette's "Change Properties"):
// the rule must print the same when its file is opened again, and when its own text is given back
// as the edit. And they are typed, as the window's Value or name field gives them, into a statement
// of some kind with another after it: an edit the document takes must save a file that opens with
// that statement and the one after it, each whole.
//
// Built with clang's libFuzzer when VELLICOR_FUZZ is on; scripts/fuzz.sh builds and runs it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

#include "document/css_style_sheet.h"
#include "document/file_form.h"
#include "foundation/alerts.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_rule_set.h"

using namespace vellicor;

namespace {

// Answers the HTML question "Yes", so that the style sheet inside an HTML document is read as well,
// and keeps the messages of files the program refuses (binary, UTF-16) quiet.
class QuietAlerts : public foundation::AlertsPort {
public:
    std::string showAnAlert(std::string_view, std::string_view, int kind) override { return kind == 2 ? "Yes" : "OK"; }
    std::string verify(std::string_view) override { return "No"; }
};

QuietAlerts alerts;
std::string scratchPath;

// The document reads from a file, so each text is written to this process's own scratch file
// first; a folder in memory keeps that cheap where there is one.
void makeScratchFile()
{
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    const auto folder = std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    scratchPath = (folder / "vellicor-fuzz-XXXXXX").string();
    const int fd = ::mkstemp(scratchPath.data());
    if (fd < 0) {
        std::perror("vellicor fuzz: scratch file");
        std::abort();
    }
    ::close(fd);
    std::atexit([] { std::filesystem::remove(scratchPath); });
}

void writeScratchFile(std::string_view text)
{
    std::FILE* file = std::fopen(scratchPath.c_str(), "wb");
    if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
        std::perror("vellicor fuzz: writing the scratch file");
        std::abort();
    }
}

[[noreturn]] void differ(const char* what, const std::string& first, const std::optional<std::string>& second);

// Prints the document as saving prints it: the header and the statements into one text, which
// must be the statements' text with the header put in front. Answers what saving writes of it
// into the file, in the file's line ends and encoding.
std::string print(const document::CssStyleSheet& sheet)
{
    std::string saved = sheet.getSavedText();
    const std::string joined = sheet.addVellicorComments(sheet.getValue());
    if (saved != joined)
        differ("the saved text is not the statements' text with its header", joined, saved);
    // What a file's encoding gave, it holds again.
    char32_t unwritable = 0;
    const std::optional<std::string> written = sheet.getSavedFileText(unwritable);
    if (!written)
        differ("the saved text cannot be written in the encoding it was read in", saved, written);
    // Printed in the file's own line ends, it is the print in CR LF with every line end turned.
    const document::FileForm& form = sheet.getFileForm();
    const std::string turned = form.lineEnd == "\r\n" ? saved : document::withLineEnds(saved, form.lineEnd);
    auto expected = document::encodeStyleSheetText(turned, form.encoding, unwritable, {}, form.multibyte.get());
    if (expected)
        expected = document::asReadWhereUnchanged(std::move(*expected), form);
    if (written != expected)
        differ("the text written is not the print with its line ends turned", expected.value_or(turned), written);
    return *written;
}

// Opens the text as a style-sheet file and prints it as saving does; nothing when the program
// refuses the file.
std::optional<std::string> openAndPrint(std::string_view text)
{
    writeScratchFile(text);
    document::CssStyleSheet sheet;
    sheet.setFile(scratchPath);
    if (!sheet.open())
        return std::nullopt;
    return print(sheet);
}

[[noreturn]] void differ(const char* what, const std::string& first, const std::optional<std::string>& second)
{
    // Written whole: a text may hold any byte.
    const std::string report = std::string(what) + "\n--- first:\n" + first + "\n--- second:\n" +
                               (second ? *second : std::string("(not opened)")) + "\n";
    std::fwrite(report.data(), 1, report.size(), stderr);
    std::abort();
}

void checkFile(std::string_view input)
{
    const auto first = openAndPrint(input);
    if (!first)
        return;
    const auto second = openAndPrint(*first);
    if (!second || *second != *first)
        differ("a second save differs from the first", *first, second);
}

void checkEditedRule(std::string_view input)
{
    auto rule = statements::newStatement<statements::CssRuleSet>("P {}");
    rule->changeProperties(input);
    const std::string edited = rule->getValue();

    document::CssStyleSheet sheet;
    sheet.setMainStatements({rule});
    const std::string saved = print(sheet);
    // Typed text may hold what no style-sheet file does: a NUL byte makes the file binary.
    if (saved.find('\0') == std::string::npos) {
        const auto again = openAndPrint(saved);
        if (!again || *again != saved)
            differ("an edited rule saves differently the second time", saved, again);
    }

    auto retyped = statements::newStatement<statements::CssRuleSet>("P {}");
    retyped->changeProperties(edited);
    if (retyped->getValue() != edited)
        differ("an edited rule's own text changes it", edited, retyped->getValue());
}

// One statement of each kind, with the statement after it; in the @media rule the edited
// statement is the rule it holds first, on row 2.
struct Edited {
    std::string_view sheet;
    int row;
};
constexpr Edited editedKinds[] = {
    {"h1 {color: red}\n\nZ {color: red}", 1},
    {"@import url(a.css);\n\nZ {color: red}", 1},
    {"@font-face {font-family: X; src: url(x.ttf)}\n\nZ {color: red}", 1},
    {"@page :first {margin: 1in}\n\nZ {color: red}", 1},
    {"@charset \"UTF-8\";\n\nZ {color: red}", 1},
    {"@supports (display: grid) {p {float: left}}\n\nZ {color: red}", 1},
    {"/* note */\n\nZ {color: red}", 1},
    {"@media print {h1 {color: red}\n\nZ {color: red}}", 2},
};

// The printed statements of the document, with those of each @media rule after its own.
std::vector<std::string> listed(const document::CssStyleSheet& sheet)
{
    std::vector<std::string> printed;
    for (const auto& statement : sheet.getMainStatements()) {
        printed.push_back(statement->getValue());
        if (const auto* media = dynamic_cast<const statements::CssAtMediaRule*>(statement.get()))
            for (const auto& held : media->getStatements())
                printed.push_back(held->getValue());
    }
    return printed;
}

void checkEditedStatement(std::string_view input)
{
    // The kind and the field by the input's length, so that every input tries one edit.
    const Edited& edited = editedKinds[input.size() % std::size(editedKinds)];
    const bool name = input.size() / std::size(editedKinds) % 2 == 1;
    writeScratchFile(edited.sheet);
    document::CssStyleSheet sheet;
    sheet.setFile(scratchPath);
    if (!sheet.open())
        differ("a statement of each kind does not open", std::string(edited.sheet), std::nullopt);
    const std::vector<std::string> before = listed(sheet);
    const bool taken = name ? sheet.changeStatementSelector(edited.row, input)
                            : sheet.changeStatementProperties(edited.row, input);
    if (!taken) {
        if (listed(sheet) != before || sheet.isDirty())
            differ("a refused edit changed the statement", before.front(), listed(sheet).front());
        return;
    }
    const std::vector<std::string> after = listed(sheet);
    const std::string saved = print(sheet);
    if (saved.find('\0') != std::string::npos)
        return;
    writeScratchFile(saved);
    document::CssStyleSheet again;
    again.setFile(scratchPath);
    if (!again.open())
        differ("a sheet with an edited statement does not open", saved, std::nullopt);
    const std::vector<std::string> reopened = listed(again);
    if (reopened.size() != after.size() || reopened.back() != after.back())
        differ("an edited statement takes in the statement after it", saved,
               reopened.empty() ? std::string() : reopened.back());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    foundation::setAlertsPort(&alerts);
    makeScratchFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkFile(input);
    checkEditedRule(input);
    checkEditedStatement(input);
    return 0;
}
