#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/commander.h"

// The browser preview: the style sheet is written to a temporary style-sheet file, a temporary
// page is linked to it, and every chosen browser is started on the page. The program renders
// nothing itself and learns nothing back from a browser.
//
// The temporary files of a run live in one private folder that the platform makes for the run;
// each is created there under a name that no file had, so nothing of the user's is ever written
// over. A page carries a BASE element for the folder its links were written for (the style
// sheet's, or the preview document's), and the temporary style sheet carries its relative URLs
// made absolute, so that images and imports still load from where the user keeps them.
namespace vellicor::document {

class CssStyleSheet12;

// --- The sample page for one rule.

// Text made safe to stand in HTML content or in an attribute value.
std::string escapeHtml(std::string_view text);

// The sample markup for one compound selector ('P.note', 'A[href]:hover', '*'): an opening tag
// and, for an element that holds content, a closing tag. Names and values come from the selector
// as CSS reads them (its escapes and quotes undone) and are HTML-escaped. Nothing for a selector
// that no element of the sample can match: an unknown pseudo-class, a name no tag can carry, a
// text that is no selector.
struct SampleMarkup {
    std::string opening;
    std::optional<std::string> closing;
    bool operator==(const SampleMarkup&) const = default;
};
std::optional<SampleMarkup> selectorToMarkup(std::string_view selector);

// The page template: ^0 the title, ^1 the style sheet's address, ^2 the body; lines end in a lone
// carriage return.
const std::string& getPreviewHtmlDefinition();
// The paragraph shown on the sample page.
std::string getBrowserPreviewString();

// The sample page for a rule whose selector text is `selector`, in the document named
// `documentName`, linked to `styleSheetName`. A group shows its first selector that the sample
// can show; descendants and children stand one element inside the other, an adjacent or later
// sibling after an element of its own, and the paragraph stands in the element the selector
// selects. A selector that the sample cannot show leaves the paragraph plain, under a line that
// says so.
std::string makeSamplePage(std::string_view selector, std::string_view documentName, std::string_view styleSheetName);

// --- Addresses.

// The file:// URL of an absolute path, percent-encoded so that it can stand in an attribute, in
// a CSS string or in an unquoted url().
std::string fileUrl(std::string_view absolutePath);

// The style sheet's text with every relative URL (in url(...) and in an @import string) made
// absolute against `baseUrl`, which ends with "/". Comments, other strings and absolute URLs stay
// as they are.
std::string withAbsoluteUrls(std::string_view css, std::string_view baseUrl);

// The page's text linked to the style sheet at `styleSheetUrl`: its first style-sheet LINK element
// removed and a LINK element to that address put in place of its first STYLE element (or into
// its head), and a BASE element for `baseUrl` where its head begins unless it has one of its own;
// a page without a <head> tag has them in the head a browser gives it. Fails with "Not an HTML
// Document".
std::optional<std::string> linkPreviewPage(std::string_view html, std::string_view styleSheetUrl,
                                           std::string_view baseUrl);

// --- Characters.

// The preview's texts are UTF-8, and a browser that is not told so reads them in an encoding of its
// own guess. The style sheet's copy holding more than ASCII begins with '@charset "utf-8";' (unless
// it already does), so that it reads right whatever the page that links it is written in.
std::string declareUtf8InStyleSheet(std::string_view css);
// A page that is UTF-8 and names no encoding of its own (a byte-order mark, an XML declaration, a
// META element with a charset) declares UTF-8 first in its head; any other page, a user's page in
// another encoding among them, stays as it is. Fails as putIntoHtmlHead fails.
std::optional<std::string> declareUtf8InPage(std::string_view html);

// --- The files of the previews.

// What the platform gives the preview. The window layer installs it; without one (the core on its
// own) a preview fails with a reason.
class PreviewPort {
public:
    virtual ~PreviewPort() = default;
    // The run's private folder, made on first use; nothing, with the reason in the error holder,
    // when it cannot be made.
    virtual std::optional<std::string> getPreviewFolder() = 0;
    // Starts the program on the address as its one argument, without a shell and without waiting
    // for it: the empty text when it started, otherwise why it did not (to follow "because"). A
    // program that ends with an error soon after its start is reported to the user then.
    virtual std::string startBrowser(const std::string& program, const std::string& url) = 0;
    // The browsers just started will show their windows in a moment, in front of the editor: the
    // editor comes back to the front once, when one of them has taken it.
    virtual void bringEditorBackWhenShown() = 0;
};
void setPreviewPort(PreviewPort* port);
PreviewPort* getPreviewPort();

// The files this run wrote for its previews, and their deletion. A file is deleted only once a
// browser has had time to read it (the grace period after it was written), and never while it
// belongs to the latest preview, which a browser may still be loading or reloading; at quit
// every file goes.
class PreviewFiles {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds gracePeriod{60};

    // A new preview begins: the files recorded from now on are its own.
    void beginPreview() { ++preview_; }
    void addPreviewFile(std::string path, Clock::time_point written = Clock::now());
    std::vector<std::string> getPreviewFiles() const;
    // Deletes the files of earlier previews written at least the grace period before `now`. A file
    // already gone is forgotten; one that cannot be deleted stays listed for the next pass.
    void deletePreviewFiles(Clock::time_point now = Clock::now());
    // Deletes every listed file and forgets them all, deleted or not.
    void deleteAllPreviewFiles();

    // Creates a file that did not exist in `folder`, named `stem` + `extension` (or, when that is
    // taken, `stem` + "-" + a number + `extension`), writes `text` into it and records it. Its
    // path; nothing, with the reason in the error holder, when it cannot be written (a file left
    // half-written is deleted).
    std::optional<std::string> writeNewFile(const std::string& folder, std::string_view stem,
                                            std::string_view extension, std::string_view text);

private:
    struct Entry {
        std::string path;
        unsigned preview;
        Clock::time_point written;
    };
    std::vector<Entry> files_;
    unsigned preview_ = 0;
};
PreviewFiles& getPreviewFiles();

// The periodic pass over the preview files: it deletes those whose time has come.
class CssDeletePreviewFilesTask : public foundation::Task {
public:
    static constexpr std::chrono::milliseconds period{60000};
    CssDeletePreviewFilesTask() { setName("Delete Preview Files"); }
    bool doIt() override;
};

// The time stamp of a preview file's name: the seconds of the current minute, then the
// milliseconds, each without leading zeros.
std::string getTimeStamp();
// "vl-preview" + a fresh time stamp + ".css".
std::string getTemporaryCssFileName();

// --- The previews.

// Mode 1 and 2: the sample `page`, linked to a temporary style sheet holding `css`, shown in the
// chosen browsers. False when nothing could be shown; the user has been told why (a file that
// could not be written, no browser chosen, a browser that could not start).
bool previewDocumentInBrowser(std::string_view page, const CssStyleSheet12& document, std::string_view css);
// Mode 3: the whole style sheet applied to the current preview document, shown in the chosen
// browsers. False as above, also when no preview document is chosen.
bool previewInBrowser(const CssStyleSheet12& document);

// Whether the HTML document at `path` can serve as the preview document: it is read, must be an
// HTML document, and its tested copy (its first STYLE element replaced by the empty style
// declaration) is written into the preview folder. False, with the reason in the error holder.
bool checkPreviewDocument(const std::string& path);

} // namespace vellicor::document
