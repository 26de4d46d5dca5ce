#include "document/css_style_sheet_1_2.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <new>
#include <system_error>

#include "document/browser_preview.h"
#include "document/css_clipboard.h"
#include "document/css_statement_task.h"
#include "document/html_routines.h"
#include "document/multibyte_text.h"
#include "document/palette_port.h"
#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/css_preferences.h"
#include "foundation/file_name_routines.h"
#include "foundation/kel_error_handler.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_at_rule.h"
#include "model/statements/css_rule_set.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/property_explanations.h"

namespace vellicor::document {

namespace {

// Shows the command's message with the reason the error holder gives; a failure without a reason
// (a cancelled dialog or question) shows nothing.
void reportFailure(std::string_view messageKey)
{
    const std::string reason = foundation::getLastError();
    if (!reason.empty())
        foundation::showError(foundation::substitute(foundation::getMessage(messageKey), {reason}));
}

// A file's text folded for reading. A byte-order mark is no part of the style sheet: what follows
// it is folded as the start of a text, so that a url there is not taken for a name going on from
// the mark's last byte. A mark typed into an edit is a character like any other. `blocks` gives
// how many blocks folding found.
std::string foldedFileText(std::string_view text, std::size_t& blocks)
{
    const std::string_view mark = byteOrderMark();
    if (text.starts_with(mark))
        return std::string(mark) + syntax::collapseStyleSheetWhitespace(text.substr(mark.size()), blocks);
    return syntax::collapseStyleSheetWhitespace(text, blocks);
}

// A file's text as the document holds it: a style sheet folded for reading, a page as it stands. A
// page is no style sheet: folded as one, a brace, quote or comment opener in its HTML would run on
// into its STYLE element, and what folding closes at the page's end would join the sheet of an
// element without its end tag. Only the element's content is folded, when it is taken. `blocks`
// gives how many blocks folding found, when it folded the text.
std::string heldText(std::string_view text, std::optional<std::size_t>& blocks)
{
    blocks.reset();
    if (stringIsHtmlFile(text))
        return std::string(text);
    return foldedFileText(text, blocks.emplace());
}

// A file's time as the user reads it: "2026-12-16 03:48:31", in the local time zone.
std::string localTime(const std::optional<std::chrono::system_clock::time_point>& time)
{
    if (!time)
        return {};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(*time);
    std::tm local{};
    char text[32] = {};
    if (!localtime_r(&seconds, &local) || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0)
        return {};
    return text;
}

// The style sheet's text in the encoding of the HTML document it goes into, whose every byte
// around it stays as it is. A page has no other encoding to offer: a comment that its encoding
// cannot hold fails, with the reason. `form` is that of the page the sheet was read from.
std::optional<std::string> encodedForPage(std::string_view text, std::string_view html, const FileForm* form)
{
    const TextEncoding encoding = pageEncoding(html);
    char32_t unwritable = 0;
    const auto style = findStyleElement(html);
    const MultibyteForm* multibyte = form && form->encoding == encoding ? form->multibyte.get() : nullptr;
    auto encoded = encodeStyleSheetText(text, encoding, unwritable, html.substr(0, style ? style->contentStart : 0),
                                        multibyte, true);
    if (!encoded)
        foundation::setLastErrorMessage(foundation::substitute(foundation::getMessage("Comment Character Not In Page"),
                                                               {characterName(unwritable), encodingName(encoding)}));
    return encoded;
}

// The page with the style sheet in it, in the page's encoding. A sheet not `takenFromPage` goes
// beside a STYLE element without its end tag, which holds the rest of the page, and the user is told
// of that element as opening tells of it. `form` is that of the page the sheet was read from, when
// it goes back into it.
std::optional<std::string> pageWithSheet(std::string_view html, std::string_view text, bool takenFromPage,
                                         const FileForm* form = nullptr)
{
    const auto sheet = encodedForPage(text, html, form);
    auto page = sheet ? embedStyleSheetInHtmlDocument(html, *sheet, takenFromPage) : std::nullopt;
    if (const auto style = page && !takenFromPage ? findStyleElement(html) : std::nullopt; style && !style->hasEndTag)
        foundation::showGenericAlert(foundation::getMessage("Style Element Not Closed Beside"), foundation::noteAlert);
    return page;
}

// Asks before what goes into the page replaces the rules or comments of its STYLE element's own
// (an element without its end tag holds the rest of the page, and is never replaced). The question
// of `messageKey` says what replaces them; its form "(Comments)" speaks of comments. False when the
// user does not want them replaced.
bool mayReplaceStyle(std::string_view html, const foundation::KelTextFile& page, std::string_view messageKey)
{
    const auto style = findStyleElement(html);
    const StyleContent held = style && style->hasEndTag ? whatStyleHolds(style->content(html)) : StyleContent::Nothing;
    if (held == StyleContent::Nothing)
        return true;
    const std::string key = std::string(messageKey) + (held == StyleContent::Comments ? " (Comments)?" : "?");
    const std::string question = foundation::substitute(foundation::getMessage(key), {page.getName()});
    if (foundation::showGenericAlert(question, 2) == "Yes")
        return true;
    foundation::clearErrorHandler();
    return false;
}

// Whether a page's style sheet may be saved into the file at `path`: only a page, which a new file
// is not. The reason when it may not.
bool isPageFile(const std::string& path)
{
    foundation::KelTextFile file(path);
    if (file.fileExists()) {
        const auto text = readTextData(file);
        if (!text)
            return false;
        if (stringIsHtmlFile(*text))
            return true;
    }
    foundation::setLastError("Page Style Sheet Into Page");
    return false;
}

// Lets go of what an open that ran out of memory made: its window, its statements and its text.
void forgetOpening(CssStyleSheet12& document)
{
    if (const auto window = document.getWindow()) {
        document.setWindow(nullptr);
        window->setStyleSheet(nullptr);
    }
    document.setMainStatements({});
    document.setTextualRepresentation({});
}

// Records that a save, an embedding or a link has not the memory it takes, saying how to make room:
// beside other windows and programs, the statements last cut or copied, when they are many, which
// the program holds until something else is cut or copied.
void recordNotEnoughMemoryToSave()
{
    constexpr std::size_t kManyStatements = 1000;
    foundation::setLastError(getCssClipboard().getStatements().size() >= kManyStatements
                                 ? "Not Enough Memory to Save (Copies Kept)"
                                 : "Not Enough Memory to Save");
}

// Asks for a file with the open dialog that offers HTML documents first: the HTML document that
// embedding and linking write into, or a style sheet to open. False when the user cancelled.
bool chooseFile(foundation::KelTextFile& file)
{
    return file.getFile(htmlFileFilters()) && !file.getFileSpecification().empty();
}

// Asks for a file (the HTML document to embed into or link), then writes into it what `make`
// makes of it; a failure shows the message of `messageKey` with its reason.
template <typename Make>
bool writeIntoChosenFile(std::string_view messageKey, Make make)
{
    foundation::clearErrorHandler();
    foundation::KelTextFile file;
    if (!chooseFile(file))
        return false;
    std::optional<std::string> text;
    try {
        text = make(file);
    } catch (const std::bad_alloc&) {
        // The page with the style sheet in it went as the making unwound; the page stays as it is.
        recordNotEnoughMemoryToSave();
    }
    if (!text || !writeTextData(file, *text)) {
        reportFailure(messageKey);
        return false;
    }
    return true;
}

// Whether `copies` texts of the style sheet's size, as `bytesRead` gives it, fit in the memory left.
// Printing gives about as many bytes as were read: counted at the lower end, as reading is, so that
// nothing is refused that fits; what takes more runs out of memory as it prints, which refuses it
// as well.
bool roomToPrint(std::size_t bytesRead, std::size_t copies) { return foundation::fitsInMemoryLeft(copies * bytesRead); }

// Saving prints the whole text, then its copy in the file's line ends and encoding.
constexpr std::size_t kCopiesToSave = 2;
// A preview of the whole sheet prints it, keeps a copy to tell whether the next live preview shows
// anything new, and writes a copy with its addresses made absolute for the browsers.
constexpr std::size_t kCopiesToPreview = 3;
// The text palette is given the printed text and keeps a copy of it.
constexpr std::size_t kCopiesToShow = 2;

// What a save takes at most, in the file's own encoding or another: the printed text, whose room
// doubles, beside the room it outgrew, where printing gives more than was reserved for it, and its
// copy in the file's line ends and encoding.
std::size_t roomToSave(std::size_t bytesRead)
{
    constexpr std::size_t kCopies = 4;
    constexpr std::size_t kMore = std::size_t(1) << 20;
    return kCopies * bytesRead + kMore;
}

// A change of a sheet's statements, however small, lists them again and keeps them as they stood
// before and after it for Undo: some 60 bytes for each listed statement, measured on a Duplicate or
// a Remove of one row of a large sheet, with the heap's room around them.
std::size_t roomToChange(std::size_t rows)
{
    constexpr std::size_t kBytesPerRow = 96;
    return rows * kBytesPerRow;
}

// An empty rule set takes some 300 bytes of address space, about half of them its objects and the
// rest the heap's room around them and the record that cutting the text made; declarations take
// some 4 bytes for each byte of their text in a framework's sheet, up to 20 in a sheet of tiny
// rules. Counted at the lower end, so that no sheet is refused that fits: one that takes more shows
// it in the memory it has taken when it is asked about again.
std::size_t leastBytesToRead(std::size_t statements, std::size_t bytes)
{
    constexpr std::size_t kBytesPerStatement = 250;
    constexpr std::size_t kBytesPerByteOfText = 3;
    return statements * kBytesPerStatement + bytes * kBytesPerByteOfText;
}

// Taking a file reads its bytes and makes a copy of them, folded as a style sheet's text or kept as
// a page's; a style sheet's statements are then read from the copy. Asked of the file's size before
// it is read, and of its text before the copy is made, so that a file that would not fit is refused
// while the memory left still holds its bytes: the program's other work, and the threads of Qt's
// own (a file dialog's), never meet a process that reading has run out of memory.
// Each records the reason when the file or text does not fit.
bool roomToReadFile(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error || roomToPrint(static_cast<std::size_t>(bytes), 2))
        return true;
    foundation::setLastError("Not Enough Memory");
    return false;
}

// The text is asked of by its size alone: the room for its statements is asked for as they are
// read (roomToRead), first with the blocks that folding the text counts, so that a sheet of
// millions of tiny rules is still refused before they are made, without a pass over every byte
// here.
bool roomToTakeText(std::string_view text)
{
    if (stringIsHtmlFile(text))
        return true;
    if (foundation::fitsInMemoryLeft(text.size() + leastBytesToRead(0, text.size())))
        return true;
    foundation::setLastError("Not Enough Memory");
    return false;
}

} // namespace

bool roomToRead(std::size_t statements, std::size_t bytes)
{
    return foundation::fitsInMemoryLeft(leastBytesToRead(statements, bytes));
}

const foundation::ClassInfo CssStyleSheet12::kClassInfo{"CSS Style Sheet 1.2", nullptr};

CssStyleSheet12::CssStyleSheet12()
{
    addOperation("Save", [this](const foundation::OperationInputs&) { return save(); });
    addOperation("Save As", [this](const foundation::OperationInputs&) { return saveAs(); });
    addOperation("Revert", [this](const foundation::OperationInputs&) { return revert(); });
    addOperation("Close", [this](const foundation::OperationInputs&) {
        close();
        return true;
    });
    addOperation("Make Dirty", [this](const foundation::OperationInputs&) {
        makeDirty();
        return true;
    });
    addOperation("Embed Style Sheet", [this](const foundation::OperationInputs&) { return embedStyleSheet(); });
    addOperation("Link to Style Sheet", [this](const foundation::OperationInputs&) { return linkToStyleSheet(); });
    for (std::string_view command : statementTaskCommands())
        addOperation(std::string(command),
                     [this, command](const foundation::OperationInputs&) { return postStatementTask(command, *this); });
    addOperation("New Statement", [this](const foundation::OperationInputs&) { return newStatement(); });
    addOperation("New Named Statement", [this](const foundation::OperationInputs& inputs) {
        return !inputs.texts.empty() && newNamedStatement(inputs.texts.front());
    });
    addOperation("Change Statement", [this](const foundation::OperationInputs&) { return changeStatement(); });
    addOperation("Edit Statement", [this](const foundation::OperationInputs&) { return editStatement(); });
    addOperation("Edit Generic Statement",
                 [this](const foundation::OperationInputs&) { return editGenericStatement(); });
    addOperation("Show Text Palette", [this](const foundation::OperationInputs&) {
        showTextPalette();
        return true;
    });
    addOperation("Explain Property", [this](const foundation::OperationInputs& inputs) {
        if (!inputs.texts.empty())
            explainProperty(inputs.texts.front());
        return true;
    });
    addOperation("Preview Now", [this](const foundation::OperationInputs&) {
        (void)previewNow();
        return true;
    });
    addOperation("Preview in Browser", [this](const foundation::OperationInputs&) {
        (void)previewInBrowser();
        return true;
    });
    addOperation("Issue Compatability Warning", [this](const foundation::OperationInputs& inputs) {
        if (!inputs.texts.empty())
            issueCompatabilityWarning(inputs.texts.front());
        return true;
    });
}

CssStyleSheet12::~CssStyleSheet12()
{
    dropStatementTasks();
    if (window_)
        window_->setStyleSheet(nullptr);
}

void CssStyleSheet12::setEmbedded(bool embedded)
{
    embedded_ = embedded;
    file_.setFilters(embedded ? htmlFileFilters().front() : CssFile().getFilters());
}

void CssStyleSheet12::setWindowLocation(const Rectangle& location)
{
    if (window_) {
        window_->setLocation(location.top, location.left);
        window_->setSize(location.bottom, location.right);
    } else {
        windowLocation_ = location;
    }
}

std::string CssStyleSheet12::addVellicorComments(std::string_view text) const
{
    std::optional<Rectangle> window;
    if (window_)
        window = window_->getLocationAndSize();
    return document::addVellicorComments(text, getTargettedBrowsers(), window, byteOrderMark_, ruleEncoding());
}

std::string CssStyleSheet12::getSavedText() const { return printedFile(byteOrderMark_, ruleEncoding()); }

std::string CssStyleSheet12::printedFile(bool withByteOrderMark, std::optional<TextEncoding> encoding) const
{
    std::optional<Rectangle> window;
    if (window_)
        window = window_->getLocationAndSize();
    // Printing gives about as many bytes as the statements' texts; room for them, and for the line
    // ends that printing adds to a packed file, spares most of the copies of a growing text.
    const std::size_t read = bytesToSave();
    return printWithVellicorComments([this](std::string& out) { appendConvertedText(out); }, read + read / 4 + 64,
                                     getTargettedBrowsers(), window, withByteOrderMark, encoding);
}

std::optional<std::string> CssStyleSheet12::getSavedFileText(char32_t& unwritable) const
{
    return fileText([this] { return getSavedText(); }, fileForm_, unwritable);
}

void CssStyleSheet12::newStyleSheet()
{
    openWindow();
    statementSelected();
}

bool CssStyleSheet12::open()
{
    if (window_) {
        window_->bringToFront();
    } else {
        bool opened = false;
        try {
            opened = readData() && parse();
            if (opened)
                openWindow();
        } catch (const std::bad_alloc&) {
            // The statements read so far went as the reading unwound; what it finished goes too,
            // before the alert is made, and the other documents are left as they were.
            forgetOpening(*this);
            foundation::setLastError("Not Enough Memory");
            opened = false;
        }
        if (!opened) {
            (void)roomToSave_.keep(0);
            (void)roomToChange_.keep(0);
            reportFailure("Can't Open Style Sheet");
            return false;
        }
    }
    statementSelected();
    return true;
}

bool CssStyleSheet12::readData()
{
    foundation::clearErrorHandler();
    if (file_.getFileSpecification().empty() && !chooseFile(file_))
        return false;
    if (!roomToReadFile(file_.getFileSpecification()))
        return false;
    auto text = readTextData(file_);
    if (const auto copy = file_.findKeptCopy())
        text = chooseKeptText(*copy, text);
    if (!text)
        return false;
    if (!roomToTake(*text))
        return false;
    takeFileText(*text);
    return true;
}

bool CssStyleSheet12::roomToTake(std::string_view text)
{
    const std::size_t kept = roomToSave_.kept();
    if (roomToSave_.keep(roomToSave(text.size())) && roomToTakeText(text))
        return true;
    (void)roomToSave_.keep(kept);
    // The statements alone would fit: it is the room to save them that is not there.
    if (roomToTakeText(text))
        foundation::setLastError("Not Enough Memory to Keep Room to Save");
    return false;
}

std::size_t CssStyleSheet12::bytesToSave() const
{
    return StatementsSize::of(getMainStatements()).bytes + bytesBesideStatements_;
}

void CssStyleSheet12::noteStatementsRead()
{
    // Sized once for both rooms: each walk over a framework's thousands of statements costs
    // opening a fifth of an instruction for every byte read.
    const StatementsSize size = StatementsSize::of(getMainStatements());
    const std::size_t read = getTextualRepresentation().size();
    bytesBesideStatements_ = read > size.bytes ? read - size.bytes : 0;
    keepRoomsFor(size);
}

void CssStyleSheet12::keepRoomsAsTheyStand() { keepRoomsFor(StatementsSize::of(getMainStatements())); }

void CssStyleSheet12::keepRoomsFor(const StatementsSize& size)
{
    (void)roomToSave_.keep(roomToSave(size.bytes + bytesBesideStatements_));
    (void)roomToChange_.keep(roomToChange(size.rows));
}

void CssStyleSheet12::StatementsSize::add(const statements::CssStatement& statement)
{
    constexpr std::size_t kBytesBetweenStatements = 4;
    ++rows;
    bytes += kBytesBetweenStatements;
    // The class information tells an @media rule (a final class) far more cheaply than a cast.
    if (&statement.classInfo() == &statements::CssAtMediaRule::kClassInfo) {
        for (const auto& nested : static_cast<const statements::CssAtMediaRule&>(statement).getStatements())
            add(*nested);
        return;
    }
    bytes += statement.getTextualRepresentation().size();
}

CssStyleSheet12::StatementsSize
CssStyleSheet12::StatementsSize::of(const std::vector<statements::StatementPtr>& statements)
{
    StatementsSize size;
    for (const auto& statement : statements)
        size.add(*statement);
    return size;
}

bool CssStyleSheet12::keepRoomsWith(const StatementsSize& added)
{
    StatementsSize size = StatementsSize::of(getMainStatements());
    size.bytes += added.bytes;
    size.rows += added.rows;
    const std::size_t formerSave = roomToSave_.kept();
    const std::size_t formerChange = roomToChange_.kept();
    if (roomToSave_.keep(std::max(formerSave, roomToSave(size.bytes + bytesBesideStatements_))) &&
        roomToChange_.keep(std::max(formerChange, roomToChange(size.rows))))
        return true;
    (void)roomToSave_.keep(formerSave);
    (void)roomToChange_.keep(formerChange);
    return false;
}

void CssStyleSheet12::takeFileText(std::string_view bytes)
{
    readFile_ = file_.getFileSpecification();
    fileForm_ = readFileForm(bytes);
    std::optional<std::size_t> blocks;
    setTextualRepresentation(fileForm_.encoding == TextEncoding::utf8 ? heldText(bytes, blocks)
                                                                      : heldText(decodeText(bytes, fileForm_), blocks));
    foldedBlocks_ = blocks;
}

std::optional<std::string> CssStyleSheet12::chooseKeptText(const std::string& copyPath,
                                                           const std::optional<std::string>& fileText)
{
    // The program's own text, which it wrote, read without a word: the error holder keeps why the
    // file could not be read. A copy that cannot be read offers nothing; one that the file holds
    // whole is not needed.
    foundation::KelTextFile copy(copyPath);
    const auto kept = copy.readAll();
    if (!kept)
        return fileText;
    if (fileText && *fileText == *kept) {
        (void)copy.deleteFile();
        return fileText;
    }
    // A copy older than the file's text is offered as such, and one the user does not open goes
    // where they can find it, rather than being offered at every opening.
    const bool changedSince = file_.changedSinceKept(copyPath);
    const std::string question = foundation::substitute(
        foundation::getMessage(changedSince ? "Earlier Save Interrupted (File Changed Since)"
                                            : "Earlier Save Interrupted"),
        {getName(), copy.getName(), localTime(copy.getModificationTime()),
         foundation::extractFileName(foundation::KelTextFile::getKeptCopyAside(copyPath)),
         localTime(file_.getModificationTime())});
    const std::string answer = foundation::showGenericAlert(question, 2);
    if (answer == "No") {
        (void)foundation::KelTextFile::setKeptCopyAside(copyPath);
        return fileText;
    }
    foundation::clearErrorHandler();
    if (answer != "Yes")
        return std::nullopt;
    // Changed, so that saving gives the file the text it was meant to get.
    keptCopy_ = KeptCopy{file_.getFileSpecification(), copyPath};
    setDirty(true);
    return kept;
}

bool CssStyleSheet12::writeDocument()
{
    if (!embedded_)
        return writeStyleSheetFile();
    const std::string text = getSavedText();
    // Only the STYLE element changes: the rest of the HTML document is taken as it is on disk now,
    // or, when the document holds the text an interrupted save kept, from that text.
    const bool fromKeptCopy = keptCopy_ && keptCopy_->file == file_.getFileSpecification();
    foundation::KelTextFile keptPage(fromKeptCopy ? keptCopy_->copy : std::string());
    const auto html = readTextData(fromKeptCopy ? keptPage : file_);
    if (!html)
        return false;
    // A style sheet's own file, or any other, would take the element into its text, as into a
    // comment naming '<head>'.
    if (!stringIsHtmlFile(*html)) {
        foundation::setLastError("Page Style Sheet Into Page");
        return false;
    }
    const bool takenFromPage = isTakenFrom(file_);
    const auto embedded = pageWithSheet(*html, text, takenFromPage, takenFromPage ? &fileForm_ : nullptr);
    return embedded && writeTextData(file_, asReadWhereUnchanged(*embedded, fileForm_));
}

bool CssStyleSheet12::isTakenFrom(const foundation::KelTextFile& page) const
{
    return embedded_ && page.getFileSpecification() == readFile_;
}

std::optional<TextEncoding> CssStyleSheet12::leadingRuleEncoding() const
{
    const std::vector<statements::StatementPtr>& statements = getMainStatements();
    // Only an @rule is printed to be asked: the first statement may be a rule of megabytes.
    const auto* rule = statements.empty() ? nullptr : dynamic_cast<const statements::CssAtRule*>(statements[0].get());
    return rule && rule->getKeyword() == "charset" ? charsetRuleEncoding(rule->getValue()) : std::nullopt;
}

std::optional<CssStyleSheet12::SavedForm> CssStyleSheet12::formToSave() const
{
    SavedForm form{fileForm_.encoding, byteOrderMark_, false};
    const std::optional<TextEncoding> named = leadingRuleEncoding();
    if (named == savedRule_)
        return form;
    // After the mark browsers read the bytes as UTF-8, and the rule leads there whatever it names.
    const TextEncoding read = byteOrderMark_ ? TextEncoding::utf8 : fileForm_.encoding;
    if (named && *named != read) {
        form = {*named, false, false};
    } else if (!named && !byteOrderMark_ && savedRule_ == fileForm_.encoding) {
        // Browsers read a file without the rule in the encoding of the page that links it, which
        // reads ASCII as each encoding here does: only another character needs UTF-8's mark.
        form = {TextEncoding::utf8, false, true};
    }
    if (form.encoding != fileForm_.encoding && fileForm_.bytesKept) {
        foundation::setLastErrorMessage(
            foundation::substitute(foundation::getMessage("Charset Bytes Not Read"),
                                   {encodingName(fileForm_.encoding), encodingName(form.encoding)}));
        return std::nullopt;
    }
    return form;
}

std::optional<std::string> CssStyleSheet12::savedTextIn(const SavedForm& form, char32_t& unwritable) const
{
    const auto print = [this, &form] {
        std::string text = printedFile(form.byteOrderMark, form.encoding);
        // A byte that the file's encoding gave no character is the U+FFFD that browsers showed.
        if (form.encoding != fileForm_.encoding)
            text = withUndefinedBytesReplaced(text, fileForm_.encoding, fileForm_.multibyte.get());
        return text;
    };
    // In the file's own encoding, the bytes that reading it found written otherwise than the
    // program writes them come back as they were.
    if (form.encoding == fileForm_.encoding)
        return fileText(print, fileForm_, unwritable);
    return fileText(print, {form.encoding, fileForm_.lineEnd}, unwritable);
}

bool CssStyleSheet12::writeStyleSheetFile()
{
    std::optional<SavedForm> form = formToSave();
    if (!form)
        return false;
    char32_t unwritable = 0;
    std::optional<std::string> fileText = savedTextIn(*form, unwritable);
    bool inUtf8 = false;
    if (!fileText) {
        if (fileForm_.bytesKept) {
            // Some of its bytes are kept as they came, unread: there is nothing to convert them from.
            foundation::setLastErrorMessage(
                foundation::substitute(foundation::getMessage("Comment Character Not In Encoding"),
                                       {characterName(unwritable), encodingName(fileForm_.encoding)}));
            return false;
        }
        if (!(fileText = savedTextInUtf8(*form, unwritable)))
            return false;
        form = SavedForm{TextEncoding::utf8, true, false};
        inUtf8 = true;
    } else if (form->ruleTakenOut && nextNonAscii(*fileText, 0) != fileText->size()) {
        const std::string question = foundation::substitute(foundation::getMessage("Save Without Charset Rule?"),
                                                            {getName(), encodingName(fileForm_.encoding)});
        if (foundation::showGenericAlert(question, 2) != "Yes")
            return false;
        // No rule leads the text that the mark would move.
        fileText->insert(0, byteOrderMark());
        form->byteOrderMark = true;
    }
    if (!writeTextData(file_, *fileText))
        return false;
    // ASCII, which reads the same in the encoding of any page, leaves the sheet asking, as it asked
    // before the save, at the first other character that comes back or comes in.
    if (!form->ruleTakenOut || form->byteOrderMark)
        takeForm(*form, inUtf8);
    return true;
}

std::optional<std::string> CssStyleSheet12::savedTextInUtf8(const SavedForm& form, char32_t unwritable) const
{
    // The file's own encoding, or the one its changed rule names.
    const std::string question = foundation::substitute(
        foundation::getMessage(form.encoding == fileForm_.encoding ? "Save in UTF-8?" : "Charset Rule Can't Hold?"),
        {getName(), encodingName(form.encoding), characterName(unwritable)});
    if (foundation::showGenericAlert(question, 2) != "Yes")
        return std::nullopt;
    // The mark makes browsers read the file as UTF-8, whatever the pages that link it say; without
    // it, the file reads the same: its @charset rule names UTF-8, and each byte that the encoding
    // gave no character is the U+FFFD that browsers showed.
    const auto print = [this] {
        std::string text = withUndefinedBytesReplaced(printedFile(true, TextEncoding::utf8), fileForm_.encoding,
                                                      fileForm_.multibyte.get());
        nameUtf8InCharsetRule(text);
        return text;
    };
    return fileText(print, {TextEncoding::utf8, fileForm_.lineEnd}, unwritable);
}

void CssStyleSheet12::takeForm(const SavedForm& form, bool ruleNamesUtf8)
{
    const bool converted = form.encoding != fileForm_.encoding;
    if (converted || ruleNamesUtf8) {
        // The statements say what the file now says. Each is changed where it stands, so that the
        // steps that Undo and Redo take put back the changed one.
        bool changed = false;
        const std::vector<statements::StatementPtr>& statements = getMainStatements();
        for (std::size_t i = 0; i < statements.size(); ++i) {
            const std::string text = statements[i]->getValue();
            std::string now = converted
                                  ? withUndefinedBytesReplaced(text, fileForm_.encoding, fileForm_.multibyte.get())
                                  : text;
            if (i == 0 && ruleNamesUtf8)
                nameUtf8InCharsetRule(now);
            if (now != text) {
                statements[i]->setValue(now);
                changed = true;
            }
        }
        if (changed) {
            forgetListedRows();
            refillAfterChange();
        }
    }
    fileForm_.encoding = form.encoding;
    if (converted) {
        fileForm_.bytesKept = false;
        fileForm_.multibyte.reset();
    }
    byteOrderMark_ = form.byteOrderMark;
    savedRule_ = leadingRuleEncoding();
}

bool CssStyleSheet12::save()
{
    if (file_.getFileSpecification().empty())
        return saveAs();
    // The room kept back for saving is this save's.
    const foundation::RoomKeptBack::Taken roomTaken(foundation::RoomKeptBack::For::Saving);
    foundation::clearErrorHandler();
    // The whole text is printed before the file is touched: a save that runs out of memory as it
    // prints writes nothing, and the document stays changed.
    bool outOfMemory = !roomToPrint(bytesToSave(), kCopiesToSave);
    bool written = false;
    if (!outOfMemory) {
        try {
            written = writeDocument();
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        }
    }
    if (outOfMemory)
        recordNotEnoughMemoryToSave();
    if (!written) {
        // A save the user stops before anything is written (declining to save in UTF-8) gives no
        // reason, and leaves the file's reason of an earlier save.
        if (!outOfMemory && !foundation::getLastError().empty() &&
            file_.getLastErrorNumber() == foundation::ErrorNumber(std::string("Folder Is Not Writable")))
            return offerSaveAs();
        reportFailure("Can't Save Style Sheet");
        return false;
    }
    makeClean();
    // The file holds the kept text now, or what the user made of it.
    if (keptCopy_ && keptCopy_->file == file_.getFileSpecification()) {
        (void)foundation::KelTextFile(keptCopy_->copy).deleteFile();
        keptCopy_.reset();
    }
    return true;
}

bool CssStyleSheet12::offerSaveAs()
{
    std::error_code error;
    std::string folder = std::filesystem::absolute(file_.getLastFolder(), error).lexically_normal().string();
    if (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    const std::string question = foundation::substitute(foundation::getMessage("Can't Save (Folder Not Writable)"),
                                                        {folder});
    return foundation::showGenericAlert(question, 2) == "Yes" && saveAs();
}

bool CssStyleSheet12::saveAs()
{
    // The file dialog, and the save after it, may take the room kept back for saving.
    const foundation::RoomKeptBack::Taken roomTaken(foundation::RoomKeptBack::For::Saving);
    const std::string formerFile = file_.getFileSpecification();
    const std::string defaultName = window_ ? window_->getTitle() : getName();
    foundation::clearErrorHandler();
    // A file that is no page is refused as it is chosen, before the dialog asks whether to replace
    // it.
    if (!file_.putFile(defaultName, embedded_ ? foundation::SaveCheck(isPageFile) : foundation::SaveCheck()) ||
        file_.getFileSpecification().empty()) {
        file_.setFileSpecification(formerFile);
        reportFailure("Can't Save Style Sheet");
        return false;
    }
    if (!save()) {
        file_.setFileSpecification(formerFile);
        return false;
    }
    if (window_)
        window_->setTitle(getName());
    return true;
}

bool CssStyleSheet12::reread()
{
    const syntax::TextBuffer formerText = textualRepresentation_;
    const std::optional<std::size_t> formerBlocks = foldedBlocks_;
    const FileForm formerForm = fileForm_;
    const std::size_t formerRoom = roomToSave_.kept();
    const std::size_t formerChangeRoom = roomToChange_.kept();
    const std::size_t formerBeside = bytesBesideStatements_;
    try {
        if (file_.getFileSpecification().empty()) {
            textualRepresentation_.reset();
            foldedBlocks_.reset();
        } else {
            foundation::clearErrorHandler();
            if (!roomToReadFile(file_.getFileSpecification()))
                return false;
            const auto text = readTextData(file_);
            if (!text)
                return false;
            if (!roomToTake(*text))
                return false;
            takeFileText(*text);
        }
        if (parse())
            return true;
    } catch (const std::bad_alloc&) {
        // The statements read so far went as the reading unwound, as an open that runs out of
        // memory leaves the other documents as they were.
        foundation::setLastError("Not Enough Memory");
    }
    // The document keeps its statements, the text they were read from and its encoding and line
    // ends, and the rooms kept back for them.
    textualRepresentation_ = formerText;
    foldedBlocks_ = formerBlocks;
    fileForm_ = formerForm;
    bytesBesideStatements_ = formerBeside;
    (void)roomToSave_.keep(formerRoom);
    (void)roomToChange_.keep(formerChangeRoom);
    return false;
}

bool CssStyleSheet12::revert()
{
    if (!reread()) {
        reportFailure("Can't Open Style Sheet");
        return false;
    }
    // The document holds the file's text again: the kept copy stays for the next opening.
    keptCopy_.reset();
    makeClean();
    dropStatementTasks();
    updateWindow();
    statementSelected();
    return true;
}

void CssStyleSheet12::close()
{
    dropStatementTasks();
    setWindow(nullptr);
}

bool CssStyleSheet12::dismiss()
{
    // The window's close sends close() here, which lets go of the window while it is closing.
    const auto window = window_;
    return !window || window->close();
}

std::optional<std::string> CssStyleSheet12::getFullName() const
{
    auto name = document::getFullName(file_);
    if (!name)
        foundation::setLastError("Style Sheet Not Saved");
    return name;
}

std::string CssStyleSheet12::getName() const
{
    if (const auto name = document::getFullName(file_))
        return foundation::extractFileName(*name);
    if (window_) {
        std::string title = window_->getTitle();
        if (!title.empty())
            return title;
    }
    return foundation::getMessage("untitled");
}

bool CssStyleSheet12::embedStyleSheet()
{
    return writeIntoChosenFile("Can't Embed Style Sheet", [this](foundation::KelTextFile& page) {
        const auto html = readTextData(page);
        const bool takenFromPage = isTakenFrom(page);
        auto embedded = html ? pageWithSheet(*html, getValue(), takenFromPage, takenFromPage ? &fileForm_ : nullptr)
                             : std::nullopt;
        // The page the sheet was taken from gets what saving gives it; into any other, the sheet
        // replaces what the element holds only when the user says so, and only when it changes it.
        if (embedded && !takenFromPage && *embedded != *html &&
            !mayReplaceStyle(*html, page, "Embed Over Style Element"))
            return std::optional<std::string>();
        return embedded;
    });
}

bool CssStyleSheet12::linkToStyleSheet()
{
    return writeIntoChosenFile("Can't Link to Style Sheet",
                               [this](foundation::KelTextFile& page) { return linkPageToStyleSheet(page); });
}

std::optional<std::string> CssStyleSheet12::linkPageToStyleSheet(foundation::KelTextFile& page) const
{
    const auto html = readTextData(page);
    if (!html)
        return std::nullopt;
    if (!stringIsHtmlFile(*html)) {
        foundation::setLastError("Not an HTML Document");
        return std::nullopt;
    }
    const auto styleSheetPath = getFullName();
    const auto pagePath = document::getFullName(page);
    if (!styleSheetPath || !pagePath)
        return std::nullopt;
    // The link takes the place of the page's STYLE element.
    if (!mayReplaceStyle(*html, page, "Replace Style Element"))
        return std::nullopt;
    return document::linkPageToStyleSheet(*html, *pagePath, *styleSheetPath);
}

std::vector<std::string> CssStyleSheet12::getTargettedBrowsers() const
{
    return window_ ? window_->getTargettedBrowser() : targettedBrowsers_;
}

void CssStyleSheet12::setDirty(bool dirty)
{
    // Every change of the text makes the document dirty, and an undo may make it clean again.
    updateTextVersion();
    dirty_ = dirty;
    if (window_)
        window_->setModified(dirty);
}

void CssStyleSheet12::openWindow()
{
    StyleSheetWindowFactory* factory = getStyleSheetWindowFactory();
    auto window = factory ? factory->makeStyleSheetWindow() : nullptr;
    if (!window)
        return;
    // The document has no window yet, so these are the codes its header comment gave.
    window->setTargettedBrowser(getTargettedBrowsers());
    window->setLocation(windowLocation_.top, windowLocation_.left);
    window->setSize(windowLocation_.bottom, windowLocation_.right);
    setWindow(window);
    initialiseWindow();
    window->setTitle(getName());
    window->setModified(dirty_);
    (void)window->open();
}

} // namespace vellicor::document

namespace vellicor::document {

void CssStyleSheet12::statementSelected()
{
    showSelectedStatement();
    (void)previewInBrowser();
}

void CssStyleSheet12::showSelectedStatement()
{
    showTextVersion();
    updateEditors();
}

bool CssStyleSheet12::previewNow() { return preview(false); }

bool CssStyleSheet12::preview(bool onlyWhenChanged)
{
    const auto settings = std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
    const int mode = settings ? settings->getPreviewMode() : 1;
    try {
        if (const std::optional<bool> shown = previewIfItFits(onlyWhenChanged, mode, settings.get()))
            return *shown;
    } catch (const std::bad_alloc&) {
        // What the preview made went as it unwound; the user is told below.
    }
    // A preview that runs out of memory has shown nothing: it starts no browser, and the next live
    // preview is no repetition of it.
    lastPreview_.clear();
    foundation::setLastError("Not Enough Memory to Preview");
    foundation::showError(
        foundation::substitute(foundation::getMessage(mode == 3 ? "Can't Preview Document" : "Can't Preview Fragment"),
                               {foundation::getLastError()}));
    return false;
}

std::optional<bool> CssStyleSheet12::previewIfItFits(bool onlyWhenChanged, int mode,
                                                     const foundation::CssPreferences* settings)
{
    std::vector<std::string> shown{std::to_string(mode)};
    if (settings) {
        const std::vector<std::string>& browsers = settings->getCurrentPreviewBrowserNames();
        shown.insert(shown.end(), browsers.begin(), browsers.end());
        const auto previewDocument = settings->getCurrentPreviewDocument();
        shown.push_back(previewDocument ? previewDocument->getLocation() : std::string());
    }
    // A live preview that would show what the browsers were last given starts none: a browser
    // started again takes the focus from the editor, and one change may be reported more than once.
    auto changed = [&] {
        if (onlyWhenChanged && shown == lastPreview_)
            return false;
        lastPreview_ = shown;
        return true;
    };
    const auto wholeSheetFits = [this] { return roomToPrint(getTextualRepresentation().size(), kCopiesToPreview); };
    if (mode == 3) {
        if (!wholeSheetFits())
            return std::nullopt;
        shown.push_back(getValue());
        return !changed() || document::previewInBrowser(*this);
    }
    const statements::StatementPtr statement = getCurrentStatement();
    if (!statement) {
        foundation::showGenericAlert(foundation::getMessage("Can't Preview (No Statement Selected)"), 1);
        return false;
    }
    if (!dynamic_cast<const statements::CssRuleSet*>(statement.get()))
        return true;
    if (mode == 1 && !wholeSheetFits())
        return std::nullopt;
    const std::string css = mode == 1 ? getValue() : statement->getValue();
    shown.insert(shown.end(), {statement->getName(), getName(), css});
    if (!changed())
        return true;
    const std::string page = makeSamplePage(statement->getName(), getName(), getTemporaryCssFileName());
    return previewDocumentInBrowser(page, *this, css);
}

bool CssStyleSheet12::previewInBrowser()
{
    const auto settings = std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
    if (!settings || !settings->getLivePreview())
        return true;
    // A window that opens or comes to the front has no row selected yet: a preview that nobody
    // asked for then shows nothing rather than an alert.
    if (settings->getPreviewMode() != 3 && !getCurrentStatement())
        return true;
    return preview(true);
}

void CssStyleSheet12::showTextPalette()
{
    Palettes* palettes = getPalettes();
    if (!palettes)
        return;
    if (palettes->isPaletteOpen(textPaletteName)) {
        palettes->closePalette(textPaletteName);
        return;
    }
    const std::optional<std::string> text = getTextIfItFits();
    if (!text || !palettes->openTextPalette(getName(), *text))
        foundation::showError(foundation::getMessage("Can't Show Text (Not Enough Memory)"));
}

std::optional<std::string> CssStyleSheet12::getTextIfItFits() const
{
    if (!roomToPrint(getTextualRepresentation().size(), kCopiesToShow))
        return std::nullopt;
    try {
        std::string text = getValue();
        // Bytes held as they came show as browsers read them, as in the window's fields.
        if (mayHoldBytesAsTheyCame(text))
            text = withUndefinedBytesReplaced(text, fileForm_.encoding, fileForm_.multibyte.get());
        return text;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

namespace {

std::uint64_t newTextVersion()
{
    static std::uint64_t versions = 0;
    return ++versions;
}

} // namespace

void CssStyleSheet12::updateTextVersion() const
{
    textVersion_ = newTextVersion();
    // Shown here, the text would be made at each step of a change (the statements taken, the
    // list filled again, the sheet made dirty) and shown before the last of them: the palette
    // takes it once the whole change is made.
    if (Palettes* palettes = getPalettes())
        palettes->textMayHaveChanged();
}

void CssStyleSheet12::showTextVersion() const
{
    if (textVersion_ == 0)
        textVersion_ = newTextVersion();
    // A sheet's text is made only while a palette shows it, and not again while it shows it as it
    // stands.
    if (Palettes* palettes = getPalettes(); palettes && palettes->isPaletteOpen(textPaletteName))
        palettes->showTextPaletteVersion(getName(), textVersion_, [this] { return getTextIfItFits(); });
}

void CssStyleSheet12::explainProperty(std::string_view key) const
{
    if (Palettes* palettes = getPalettes())
        palettes->explainProperty(values::getPropertyExplanation(key));
}

bool CssStyleSheet12::isBrowserCompatabilityProblem(std::string_view key) const
{
    // A browser's problem list is the keys of its warning table.
    const std::vector<std::string> browsers = getTargettedBrowsers();
    return std::any_of(browsers.begin(), browsers.end(), [key](const std::string& browser) {
        return values::getCompatabilityWarning(browser, key).has_value();
    });
}

void CssStyleSheet12::issueCompatabilityWarning(std::string_view key) const
{
    if (Palettes* palettes = getPalettes())
        palettes->issueCompatabilityWarning(key, compatabilityWarnings(getTargettedBrowsers(), key));
}

} // namespace vellicor::document
