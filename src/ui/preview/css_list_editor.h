#pragma once

#include <string>
#include <vector>

#include "foundation/css_preferences.h"
#include "platform/window.h"

namespace vellicor::preview {

// The two modal editors of the lists behind the browser preview, "CSS Browser List Editor" and
// "CSS Document List Editor": one class, the prototype chosen by the list. The editor works on its
// own copy of the list; the preferences take it only after OK. Every other way of closing the
// window (Cancel, Escape, the window manager) is Cancel.
class CssListEditor : public platform::Window {
public:
    using List = foundation::PreviewListEditorPort::List;

    explicit CssListEditor(List list);

    // Shows the paths, one line each, the last one selected.
    void initialise(const std::vector<std::string>& paths);
    // Runs the editor modally, with the visible palettes hidden until it has closed.
    void runModal();
    bool isCanceled() const { return !accepted_; }
    // The paths as edited, in the order of the lines.
    const std::vector<std::string>& getList() const { return entries_; }

    bool keyDown(QKeyEvent& event) override;

private:
    // Appends the path and its line, and selects that line.
    void addToList(std::string path);
    // Asks for a file; a browser must be a program. A listed path only selects its line.
    void add();
    void removeSelected();
    void updateControls();
    std::string lineText(const std::string& path) const;
    platform::Item listItem() const;

    List list_;
    std::string noun_; // "Browser" or "Document", as the items are named
    std::vector<std::string> entries_;
    bool accepted_ = false;
};

// Installs the list editors as the preferences' port for the run.
void registerPreviewWindows();

} // namespace vellicor::preview
