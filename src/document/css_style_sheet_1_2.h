#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/css_clipboard.h"
#include "document/css_file.h"
#include "document/file_form.h"
#include "document/style_sheet_header.h"
#include "document/style_sheet_window_port.h"
#include "foundation/kel_object.h"
#include "foundation/memory_within_reach.h"
#include "foundation/operations.h"
#include "model/statements/css_statement.h"
#include "model/statements/selector_editor_table.h"
#include "model/syntax/shared_text.h"

namespace vellicor::foundation {
class CssPreferences;
}

// The style-sheet document: an ordered list of statements, the file it is read from and saved to,
// and its window. This class holds the document's data and the operations every document shares;
// CssStyleSheet, the class of every document, adds the ones it defines in its own way.
//
// A command that fails for a reason shows the reason in the command's message ("Can't Open Style
// Sheet", "Can't Save Style Sheet", "Can't Embed Style Sheet", "Can't Link to Style Sheet") and
// answers false; a cancelled dialog or question answers false and shows nothing. A failed command
// changes neither the document nor any file.
namespace vellicor::document {

// Whether `statements` more statements, made from `bytes` more bytes of text, fit in the memory the
// process can still take: asked as statements are read, from a file or from a text given from
// elsewhere, so that a text that would run out of memory half-way is refused before it does.
bool roomToRead(std::size_t statements, std::size_t bytes);

class CssStyleSheet12 : public foundation::KelObject, public foundation::OperationTarget {
public:
    static const foundation::ClassInfo kClassInfo;

    // Registers the commands that the style-sheet window sends by name ("Save", "Save As",
    // "Revert", "Close", "Make Dirty", "Embed Style Sheet", "Link to Style Sheet").
    CssStyleSheet12();
    // Unties a window that outlives the document from it.
    ~CssStyleSheet12() override;

    const foundation::ClassInfo& classInfo() const override { return kClassInfo; }

    // --- The document's data.

    // The file's text as last read, in UTF-8 whatever the file's encoding, a style sheet's white
    // space folded (a page's is folded in its STYLE element's content as parse() takes it): what
    // parse() reads. The statements read from a style sheet keep their texts as views into this
    // one buffer.
    std::string_view getTextualRepresentation() const
    {
        return textualRepresentation_ ? std::string_view(*textualRepresentation_) : std::string_view();
    }
    const syntax::TextBuffer& getTextBuffer() const { return textualRepresentation_; }
    void setTextualRepresentation(std::string text)
    {
        textualRepresentation_ = syntax::TextBuffer::of(std::move(text));
        foldedBlocks_.reset();
    }
    // How many blocks folding found in the text, when the document folded it as it read a style
    // sheet: reading its statements asks memory for as many without counting them again.
    std::optional<std::size_t> getFoldedBlocks() const { return foldedBlocks_; }
    // Whether the style sheet was taken from an HTML document's STYLE element; it is then saved
    // back into that document, and only into one: its save dialog offers HTML documents.
    bool isEmbedded() const { return embedded_; }
    void setEmbedded(bool embedded);
    bool isDirty() const { return dirty_; }
    // The window, when there is one, shows the flag.
    void setDirty(bool dirty);
    // Whether the file began with a UTF-8 byte order mark, which saving keeps.
    bool hasByteOrderMark() const { return byteOrderMark_; }
    // The encoding and line ends the file was read in, and is saved in; UTF-8 and LF for a new
    // style sheet. A style sheet saved in UTF-8 when its encoding could not hold it is UTF-8 from
    // then on, and one saved in the encoding that its changed @charset rule names is in that one
    // (see save()).
    const FileForm& getFileForm() const { return fileForm_; }
    CssFile& getFile() { return file_; }
    const CssFile& getFile() const { return file_; }
    // Where the window opens: top and left its position, bottom and right its height and width.
    const Rectangle& getWindowLocation() const { return windowLocation_; }
    // Moves and sizes the window when there is one (the attribute then stays as it was);
    // otherwise keeps the place for the window to open at.
    void setWindowLocation(const Rectangle& location);

    // --- Text.

    // The style sheet's text without its header comment: every main statement's text, a blank
    // line between two.
    std::string getValue() const { return convertToText(); }
    virtual std::string convertToText() const = 0;
    // Adds that text to `out`.
    virtual void appendConvertedText(std::string& out) const = 0;
    // The text of the file: the header comment (targets and window place), a blank line, `text`.
    std::string addVellicorComments(std::string_view text) const;
    // What saving writes, addVellicorComments(getValue()), printed into one text.
    std::string getSavedText() const;
    // That text as saving writes it into a style-sheet file: in the file's line ends and
    // encoding. std::nullopt when a comment holds a character that the encoding lacks, its code
    // then in `unwritable`: saving asks whether to save the whole file in UTF-8 instead, or, in an
    // encoding whose characters the program does not read, refuses.
    std::optional<std::string> getSavedFileText(char32_t& unwritable) const;
    // Replaces the statements (and, from a header comment, the targets and the window's place)
    // with what the textual representation holds. For an HTML document, asks whether to edit the
    // style sheet in its head and takes its STYLE element; false, changing nothing, when the user
    // does not want to.
    virtual bool parse() = 0;

    // --- Lifecycle.

    // A new, untitled style sheet: opens its window.
    void newStyleSheet();
    void setFile(std::string path) { file_.setFileSpecification(std::move(path)); }
    // Reads the file, parses it and opens the window; with a window already open, brings it to
    // the front and reads nothing.
    bool open();
    // Reads the file (asking for one first when there is none) into the textual representation,
    // its white space folded. When an earlier save was cut off while writing the file in place
    // and kept its whole text beside it, asks whether to open that text instead: the document
    // then holds it changed, under the file's own name, and saving the file removes the copy.
    // A copy that holds what the file holds is removed without asking.
    bool readData();
    // Writes the file: the header comment and the statements, or, for an embedded style sheet,
    // the HTML document with its STYLE element holding them, in the encoding of the file written
    // (see getSavedFileText()). A document without a file is saved as saveAs() saves it. On success
    // the document is clean; on failure it stays dirty and the file as it was.
    //
    // A style-sheet file whose @charset rule the user changed since it was read or saved is written
    // as browsers will read it: in the encoding that the rule leading the statements now names,
    // the rule at its first byte; where no rule names the encoding that one named before, in the
    // same bytes when they are ASCII, else in UTF-8 with a byte order mark if the user agrees.
    // Whatever put the rule as it stands (an edit, a removal, a drag, an undo) saves alike.
    bool save();
    // Asks for a file to save into, then saves there and retitles the window. When the save
    // fails the document keeps its former file.
    bool saveAs();
    // Reads the file again as it is on disk now and parses it: the statements, targets and window
    // place that it holds replace the document's, which is then clean. A document that has no
    // file is emptied. When the file cannot be read the document stays as it was.
    bool revert();
    // The room kept back for the sheet (foundation::RoomKeptBack): to save it, four times its text
    // and a megabyte, and to change it a little, the room its list and the step that Undo takes
    // need for each listed statement. Both follow the sheet as it stands, so that a sheet that
    // could be saved before a command that ran out of memory, or was refused, can be saved after
    // it, and a small change made after a Copy of every row.
    //
    // What statements take of the rooms: their texts as they were given, with the line ends that
    // printing puts between statements, and the rows they list; an @media rule is reckoned by what
    // it holds.
    struct StatementsSize {
        std::size_t bytes = 0;
        std::size_t rows = 0;
        void add(const statements::CssStatement& statement);
        static StatementsSize of(const std::vector<statements::StatementPtr>& statements);
    };
    // Keeps the rooms for the sheet with statements of `added` size more (a duplicate's or a
    // paste's): false when the growth does not fit in the memory left, the rooms then as they were.
    bool keepRoomsWith(const StatementsSize& added);
    // The rooms for the sheet as it stands, after whatever changed its statements: a room that
    // shrinks always does; one whose growth does not fit stays as it was.
    void keepRoomsAsTheyStand();
    // The bytes that saving prints of the statements as they stand, reckoned from the texts they
    // were given, without printing them: the text read as long as the statements read stand.
    std::size_t bytesToSave() const;
    // Forgets the window; saves nothing.
    void close();
    // Closes the window, asking first to save a dirty document; false when the window stays open.
    bool dismiss();
    // The file's full path; without a file, fails with "Style Sheet Not Saved".
    std::optional<std::string> getFullName() const;
    // The window's title: the file's name, else the window's title, else "untitled".
    std::string getName() const;
    void makeDirty() { setDirty(true); }
    void makeClean() { setDirty(false); }

    // --- HTML documents.

    // Asks for an HTML document and writes the style sheet (without its header comment) into it
    // as its STYLE element, in the document's own encoding. The document itself does not change.
    bool embedStyleSheet();
    // Asks for an HTML document and links it to this style sheet's file with a LINK element.
    bool linkToStyleSheet();
    // The text of the HTML document `page`, linked to this style sheet's file; writes nothing.
    std::optional<std::string> linkPageToStyleSheet(foundation::KelTextFile& page) const;

    // --- Statements.

    // The statements of text pasted from the system's clipboard, read as a file's text is read:
    // its white space folded, then cut and parsed as the file's statements are.
    static std::vector<statements::StatementPtr> extractStatements(std::string_view text);
    // The same, asking roomToRead() as it reads: nothing when the statements would not fit. Memory
    // that runs out all the same throws std::bad_alloc, and what was read is let go of.
    static std::optional<std::vector<statements::StatementPtr>> readStatements(std::string_view text);
    // The main statements, in file order; an @media rule holds its own nested statements.
    virtual const std::vector<statements::StatementPtr>& getMainStatements() const = 0;
    // Stores a listed-statements list as the main statements: the statements that an @media rule
    // of the list holds are left to it. Refreshes nothing and leaves the dirty flag alone.
    virtual void setMainStatements(std::vector<statements::StatementPtr> statements) = 0;

    // setMainStatements(), then the window and the current page are refreshed.
    void setStatements(std::vector<statements::StatementPtr> statements);
    // All selected rows, ascending; none without a window.
    std::vector<int> getCurrentStatementNumbers() const;

    // The work of the statement tasks, on the rows selected when they run. All but copy make the
    // document dirty and refill the window. A copy, a cut, a duplicate and a paste take the
    // statements made for them before their task runs (readCopyBatch(), readPasteBatch()): the copy
    // puts them on the statement clipboard, the cut takes the selected statements out and puts their
    // copies there, the others insert them after the selected rows. The clipboard never holds a
    // statement of a sheet: an Undo of the cut puts the taken ones back, and a later change to them
    // must not change what Paste pastes.
    void copyBatch(std::vector<statements::StatementPtr> batch);
    void cutBatch(std::vector<statements::StatementPtr> copies);
    void pasteBatch(std::vector<statements::StatementPtr> batch);
    void duplicateBatch(std::vector<statements::StatementPtr> batch);
    void removeSelectedStatements();
    // Copies of the statements at the selected rows, in document order, made within the memory the
    // process can still take: nothing when they would not fit. A statement selected with the
    // @media rule that holds it is copied inside the rule's copy only. Memory that runs out all the
    // same throws std::bad_alloc, and the copies made are let go of. Copies that go into the sheet
    // (`intoTheSheet`, a duplicate's) grow the rooms kept for it first (keepRoomsWith()), and none
    // are made when the rooms cannot grow; the rooms are not put back.
    std::optional<std::vector<statements::StatementPtr>> readCopyBatch(bool intoTheSheet = false);
    // Takes the statements at the rows out: an @media rule with all it holds, a nested statement
    // whose rule stays out of its rule. A cut puts copies of them on the statement clipboard, in
    // document order.
    void cutStatements(const std::vector<int>& rows);
    void removeStatements(const std::vector<int>& rows);
    // Inserts copies of the statement clipboard's statements (or, while it holds none, the
    // statements of the system clipboard's text) after the last of the rows, row 1 without any.
    void pasteStatements(const std::vector<int>& rows);
    // What a paste inserts: copies of the statement clipboard's statements or, while it holds none,
    // the statements of the system clipboard's text, read within the memory the process can still
    // take (readStatements()); nothing when they would not fit, or when the rooms kept for the sheet
    // cannot grow with them (keepRoomsWith()), the rooms then not put back.
    std::optional<std::vector<statements::StatementPtr>> readPasteBatch();
    // The sheet as the statement clipboard tells where its statements come from.
    CssClipboard::Source clipboardSource() const;
    // Inserts copies of the statements at the rows after the last of them.
    void duplicateStatements(const std::vector<int>& rows);
    // The statement list moved the line of row `from` to row `to`: the statement follows it.
    void reorderStatement(int to, int from);
    // The lines of rows `from` (ascending), dragged together, now stand from row `to` on: the
    // statements follow them in their order, placed as one statement would be. A move that leaves
    // every line where it was changes nothing.
    void reorderStatements(int to, const std::vector<int>& from);
    // The row's line without indentation and its whole text ("" for an @media rule); "" for row 0
    // or a row past the end.
    std::string getStatementName(int row) const;
    std::string getStatementValue(int row) const;
    // What the field "Statement Value" shows for the row: exactly the text an edit of the field
    // replaces. For a rule set its declaration block; for the kinds that read an edit as their
    // whole new text (a comment, an @rule, @font-face), the whole text; "" for an @media rule.
    std::string getStatementFieldValue(int row) const;
    // The text the row's statement was last given, as it was given, without printing the statement:
    // what its print is reckoned by when it is too large to print. "" for a row without one.
    std::string_view getStatementText(int row) const;
    // Whether the field "Statement Value" can change the row's statement: an @media rule shows no
    // text there (its statements have rows of their own) and an HTML comment token is only its
    // token, so neither takes an edit. False for a row without a statement.
    bool takesStatementText(int row) const;
    // Whether the field "Statement Name" can change the row's statement: only a rule's name is its
    // selector, which the user may edit; any other statement's name is its kind. False for a row
    // without a statement.
    bool takesStatementName(int row) const;

    // --- Keeping the window and the property pages in step.

    // Refills the statement list, rewrites the fields from the current statement.
    void updateWindow();
    // Loads the current property page with the current rule's properties.
    void updateEditors();
    // The properties of the current rule (a rule set, an @page rule); nullptr without one.
    statements::CssDeclaration::PropertyList* getSelectedProperties() const;
    bool isRuleSelected() const;
    // A property view changed one of the current rule's properties: the rule takes it (an empty
    // value drops it), the fields show it and the document is dirty. Nothing without a rule.
    void propertyHasChanged(const std::shared_ptr<values::CssProperty>& property);
    // The user's edit of the field "Statement Value", and of "Statement Name", for the current
    // statement: the document is dirty, the statement takes the text as its kind can. A text the
    // statement would print so that the file reads back otherwise (an unclosed comment or string,
    // a brace or ";" in a selector) is refused: false, with the reason in the error holder, and
    // the statement and the dirty flag stay as they were. So is a rule's declaration text that a
    // file would not read as that one rule's block (a "}" ending it early, a second block, another
    // selector before it), which the rule could only merge or drop, and a name or text that would
    // make the statement another kind ('a:hover' naming an @page rule, an @import typed over the
    // @charset rule), and a name that browsers would drop the rule for (selectorRefusal()). A
    // statement that takes no text (takesStatementText()) is left as it is, and the document clean.
    bool changeSelectedProperties(std::string_view text);
    bool changeSelectedSelector(std::string_view text);
    // The same for the statement at the row, whatever is selected now: the window hands an edit
    // to the statement its fields show. A row without a statement takes nothing and answers true.
    bool changeStatementProperties(int row, std::string_view text);
    bool changeStatementSelector(int row, std::string_view text);

    // --- The window.

    // The target codes: while the window lives, its combo box's; otherwise those read last.
    std::vector<std::string> getTargettedBrowsers() const;
    void setTargettedBrowsers(std::vector<std::string> codes) { targettedBrowsers_ = std::move(codes); }
    const std::shared_ptr<StyleSheetWindowPort>& getWindow() const { return window_; }
    void setWindow(std::shared_ptr<StyleSheetWindowPort> window) { window_ = std::move(window); }
    // Makes the window (when the shell provides windows), places it, fills it and shows it.
    void openWindow();
    // Ties the window to the document and fills its statement list.
    virtual void initialiseWindow() = 0;
    // --- New, change and edit statements. Each confirmed change is one task on the commander,
    // which the user can undo and redo; an editor works on a copy, so a cancelled one leaves the
    // document as it was.

    // The listed statements: each main statement and, after an @media rule, the statements it
    // holds; one per row of the window's statement list.
    std::vector<statements::StatementPtr> getStatements() const;
    // Whether the statement has a row of the statement list, found without listing the others.
    bool isListed(const statements::CssStatement* statement) const;
    // The listed statement of the row (from 1), found without listing the others; null for row 0
    // or a row past the end.
    statements::StatementPtr getStatementAt(int row) const;
    // The window's first selected row (0 for none or no window), and the listed statement there.
    int getCurrentStatementNumber() const;
    statements::StatementPtr getCurrentStatement() const;
    // Puts a new statement among the main statements and answers its row. A plain @rule goes
    // first (after a leading @charset; anything but an @import after the leading @imports); any
    // other statement after the current row, or last with none; nothing new but an @import or
    // @charset goes before an @import, which browsers would then ignore.
    int addOneStatement(statements::StatementPtr statement);
    // Asks for a kind in the type chooser, then makes a statement of it in its editor.
    bool newStatement();
    // Makes a statement of the named kind (one of statements::getSelectorTypes()) in its editor.
    bool newNamedStatement(std::string_view kind);
    // Asks for a selector kind and re-makes the current rule's selector as one; the declaration
    // stays. A kind that cannot hold the statement is refused with a message.
    bool changeStatement();
    bool changeStatementTo(std::string_view kind);
    // Edits the current statement in its editor, or as free text.
    bool editStatement();
    bool editGenericStatement();
    // Lets the commander go of this document's held statement task: it must not outlive the
    // document, nor undo across a revert.
    void dropStatementTasks() const;

    // Sent after the document opens and whenever the current statement may have changed: the
    // text palette shows this document, the current property page is loaded with the current
    // rule, and a live preview follows.
    virtual void statementSelected();
    // What statementSelected() refreshes, without the live preview: for a window that only comes
    // to the front, which changes nothing that a browser shows.
    void showSelectedStatement();

    // --- The browser preview.

    // Previews at once in the chosen browsers, as the preview mode says: the whole style sheet
    // (mode 1) or the current statement (mode 2) on a sample page for the current rule, or the
    // whole style sheet on the preview document (mode 3). Without a selected statement in modes 1
    // and 2 the user is told; a statement that is no rule set previews nothing. False when
    // nothing was shown.
    bool previewNow();
    // Previews as previewNow() does while live preview is on and what the preview would show
    // differs from what the last preview of this document showed; otherwise, and in modes 1 and 2
    // while no statement is selected, does nothing.
    bool previewInBrowser();

    // --- The palettes.

    // Closes the open text palette, or opens one showing this document; one that would not fit in
    // the memory left is not opened, and the user is told why.
    void showTextPalette();
    // The style sheet's text, as getValue() gives it, for a palette that shows it, each byte held as
    // it came as browsers read it: nothing when it would not fit in the memory left, or runs out of
    // it as it is printed.
    std::optional<std::string> getTextIfItFits() const;
    // Said after whatever may have changed the text: the text gets a new version, and the open
    // text palette shows the sheet it follows as it stands once the change is complete, the text
    // made once however many steps the change took.
    void updateTextVersion() const;
    // The open text palette, whichever document it showed, now shows this one's name and text; a
    // palette that shows this document's text as it stands keeps it, without the whole text being
    // made again.
    void showTextVersion() const;
    // Shows the key's explanation in the explanation palette (two empty texts for a key without one).
    void explainProperty(std::string_view key) const;
    // Whether one of the targeted browsers has a problem with the key (a property name, a selector
    // or statement kind): whether it stands in that browser's problem list.
    bool isBrowserCompatabilityProblem(std::string_view key) const;
    // Shows each targeted browser's warning for the key in the compatibility palette.
    void issueCompatabilityWarning(std::string_view key) const;

protected:
    void setByteOrderMark(bool byteOrderMark) { byteOrderMark_ = byteOrderMark; }
    // Said once the statements of the file are read: the @charset rule that leads them is the
    // file's as it stands.
    void noteLeadingRule() { savedRule_ = leadingRuleEncoding(); }
    // Said once the statements of the document's text are read: what the text holds beside them
    // counts towards saving from now on, and the rooms are kept for the sheet as read.
    void noteStatementsRead();
    // Said whenever the main statements change, or what an @media rule among them holds: the row
    // of each listed statement is then found again.
    void forgetListedRows()
    {
        listedRows_.forget();
        updateTextVersion();
    }

    std::vector<statements::StatementPtr> statements_;

private:
    // Inserts a batch of statements after the anchor row, inside the anchor's @media rule when the
    // batch holds none.
    void insertAfter(std::vector<statements::StatementPtr> batch, int anchor);
    // The work of reorderStatements(): the lines of the rows (valid, ascending), out of `rest`, the
    // listed statements, go to row `to`.
    void moveStatements(int to, const std::vector<int>& rows, std::vector<statements::StatementPtr> rest);
    // Inserts pasted statements after the last of the rows, row 1 without any.
    void insertPasted(std::vector<statements::StatementPtr> batch, const std::vector<int>& rows);
    // Deep copies of the statements at the rows, each once, in document order; rows out of range, and those of
    // statements that an @media rule at one of the rows holds, are skipped.
    std::vector<statements::StatementPtr> copiesAt(const std::vector<int>& rows) const;
    // The statements at the rows whose copies those are, in document order.
    std::vector<statements::StatementPtr> statementsToCopy(const std::vector<int>& rows) const;
    // Takes the rows out; the taken statements in document order.
    std::vector<statements::StatementPtr> takeOut(const std::vector<int>& rows);
    // After a statement operation: the list refilled, the current page loaded.
    void refillAfterChange();
    // Gives the statement at the row the user's text through `change` when the statement then
    // reads back from the file as it prints, as the kind of statement it is, and the text fits in
    // memory. `refusal` is asked first with the statement and its changed copy: the text of the
    // message that refuses it, or nothing.
    template <typename Change, typename Refusal>
    bool changeStatementAt(int row, std::string_view text, Change change, Refusal refusal);
    // The same for a rule's selector, which `change` gives the text.
    template <typename Change>
    bool changeSelectorAt(int row, std::string_view text, Change change);
    // The text of the alert that refuses to put `edited` in the place of `statement` because the
    // file would read it back as another kind of statement; nothing when it reads back as the kind
    // `statement` is, or as no one statement at all.
    std::optional<std::string> readsAsOtherKind(const statements::CssStatement& statement,
                                                const statements::CssStatement& edited) const;
    // The text of the alert that refuses a selector the user gave as text, a rule's or (`page`) an
    // @page rule's, that browsers would drop the rule for though the program reads it
    // (statements::findTypedSelectorFault(), with the namespace prefixes the sheet declares), its
    // words ended by the message `ending` names; nothing for one that browsers read.
    std::optional<std::string> selectorRefusal(std::string_view selector, bool page, std::string_view ending) const;
    // The same for the first selector of the statement (a rule's, an @page rule's, those of the
    // rules an @media rule holds) that `before`, the statement it takes the place of, does not
    // hold as it stands.
    std::optional<std::string> newSelectorsRefusal(const statements::CssStatement& statement,
                                                   const statements::CssStatement* before,
                                                   std::string_view ending) const;
    bool newStatementOfKind(std::string_view kind);
    bool editCurrentStatement(bool asText);
    // What an editor opened for this document is told of it.
    statements::EditingContext editingContext() const;
    // Whether the statement is an @import that browsers ignore where it stands.
    bool isImportBrowsersIgnore(const statements::CssStatement& statement) const;
    // Why an edit that makes the statement an @charset rule of a style-sheet file is refused: a
    // rule that browsers would pass over, or that names an encoding the program does not write
    // (UTF-16, or replacement or x-user-defined where the file is in another). The name of the
    // message, or nullptr. In a page the rule says nothing, and nothing is refused.
    const char* charsetRuleRefusal(const statements::CssStatement& statement) const;
    // Replaces a listed statement by another in its place, in the main statements or in the
    // @media rule that holds it.
    void replaceStatement(const statements::CssStatement* old, statements::StatementPtr replacement);
    // Makes the change that `change` makes into one undoable task named `name`, selecting the
    // listed statement `selected` (null: the row where `before` stood) after each step.
    void commitStatementTask(std::string name, const std::function<void()>& change,
                             const statements::CssStatement* selectedBefore, statements::StatementPtr selectedAfter);

    // Previews as previewNow() says; with `onlyWhenChanged`, only when what it would show differs
    // from what the last preview of this document showed.
    bool preview(bool onlyWhenChanged);
    // Its work in the mode of the settings: whether it showed something, or nothing when the whole
    // sheet would not fit in the memory left.
    std::optional<bool> previewIfItFits(bool onlyWhenChanged, int mode, const foundation::CssPreferences* settings);

    // Takes a file's bytes as the document's text: in UTF-8, whatever the file's encoding, and a
    // style sheet's white space folded. The file's form is kept for saving.
    void takeFileText(std::string_view bytes);
    // The encoding that an @charset rule must name to stand first in the saved file (see
    // addVellicorComments()); none for a style sheet saved into a page, where the rule says nothing.
    std::optional<TextEncoding> ruleEncoding() const
    {
        return embedded_ ? std::nullopt : std::optional<TextEncoding>(fileForm_.encoding);
    }
    // Writes the document to its file, recording why when it cannot.
    bool writeDocument();
    bool writeStyleSheetFile();
    // The encoding that the @charset rule leading the main statements names as browsers obey it.
    std::optional<TextEncoding> leadingRuleEncoding() const;
    // The form a save writes the style-sheet file in (see save()). `ruleTakenOut`: the rule that
    // named the bytes' encoding is out, and the text is written in UTF-8, with the mark if the
    // user agrees to it when the text is not ASCII.
    struct SavedForm {
        TextEncoding encoding;
        bool byteOrderMark;
        bool ruleTakenOut;
    };
    // Nothing, recording why, when the file's bytes cannot be written in the form its rule asks.
    std::optional<SavedForm> formToSave() const;
    // The file's text in that form; std::nullopt when a comment holds a character that the
    // encoding lacks, its code in `unwritable`. A text written in another encoding than the file's
    // shows each byte that the file's encoding gave no character as browsers showed it.
    std::optional<std::string> savedTextIn(const SavedForm& form, char32_t& unwritable) const;
    // The style-sheet file's text when the encoding `form` names cannot hold the text: after the
    // user agreed, the whole text in UTF-8. Nothing, recording no reason, when the user does not
    // want that.
    std::optional<std::string> savedTextInUtf8(const SavedForm& form, char32_t unwritable) const;
    // After the file was written in that form: the document is in it, and its statements hold what
    // the file holds, the leading @charset rule renamed UTF-8 when savedTextInUtf8() wrote it so.
    void takeForm(const SavedForm& form, bool ruleNamesUtf8);
    // The text of the file as saving prints it, with the mark or not, an @charset rule leading it
    // as addVellicorComments() places it for the encoding.
    std::string printedFile(bool withByteOrderMark, std::optional<TextEncoding> encoding) const;
    // The text to open in place of the file's (nothing when it could not be read): the text that
    // an interrupted save kept in `copyPath`, when the user chooses it. Nothing, recording no
    // reason, when the user cancels.
    std::optional<std::string> chooseKeptText(const std::string& copyPath, const std::optional<std::string>& fileText);
    // A save refused because no new file can be made in the file's folder: names the folder and
    // offers Save As.
    bool offerSaveAs();
    // Reads the file again and parses it, for revert(); one that cannot be read or parsed, or
    // that runs out of memory ("Not Enough Memory"), leaves the document as it was.
    bool reread();
    // Whether the document can take the file's text: its statements fit in the memory left, and so
    // does the room that saving them will take, which is kept back from then on (see
    // foundation::RoomKeptBack). A text whose statements would fit but leave no room to save them
    // records why ("Not Enough Memory to Keep Room to Save"); the room kept back before stays.
    bool roomToTake(std::string_view text);
    // keepRoomsAsTheyStand() for the statements, sized by whoever sized them.
    void keepRoomsFor(const StatementsSize& size);

    // Whether the page is the one whose STYLE element the document's text was taken from.
    bool isTakenFrom(const foundation::KelTextFile& page) const;

    syntax::TextBuffer textualRepresentation_;
    std::optional<std::size_t> foldedBlocks_;
    // The rooms kept back from every command for as long as the document is open (see
    // keepRoomsWith()).
    foundation::RoomKeptBack roomToSave_{foundation::RoomKeptBack::For::Saving};
    foundation::RoomKeptBack roomToChange_{foundation::RoomKeptBack::For::Changing};
    // What the text read holds beside its statements' texts (the header comment, the white space
    // between statements), which bytesToSave() counts as long as the document holds that text.
    std::size_t bytesBesideStatements_ = 0;
    CssFile file_;
    // The file the document's text was last read from.
    std::string readFile_;
    std::shared_ptr<StyleSheetWindowPort> window_;
    ListedRows listedRows_;
    bool embedded_ = false;
    bool dirty_ = false;
    // Names the document's text as it stands, among the texts of every document: a new one after
    // each change that may have altered it. A change of selection, which alters nothing, then
    // leaves a text palette that shows this text as it is, without making the whole text again.
    mutable std::uint64_t textVersion_ = 0;
    bool byteOrderMark_ = false;
    FileForm fileForm_;
    // What the @charset rule leading the statements named when the file was last read or saved
    // (leadingRuleEncoding()), whether browsers obeyed it there or not: a save tells from it
    // whether the user has changed, taken out or put in the rule since.
    std::optional<TextEncoding> savedRule_;
    std::vector<std::string> targettedBrowsers_;
    Rectangle windowLocation_ = defaultWindowLocation;
    // What the last preview of this document showed: the mode, the chosen browsers and preview
    // document, the rule and the style-sheet text.
    std::vector<std::string> lastPreview_;
    // The copy an interrupted save kept, whose text the document opened, and the file it is of.
    struct KeptCopy {
        std::string file, copy;
    };
    std::optional<KeptCopy> keptCopy_;
};

} // namespace vellicor::document
