#pragma once

#include <QKeyEvent>
#include <optional>
#include <string>
#include <string_view>

#include "ui/widgets/kel_windows_contextual_menu_window.h"

// The five small modal windows of the Content page, each of which makes or changes one item of a
// content value: a string, an attr(), a counter() or counters(), a quote keyword and a url(). The
// page makes a fresh editor for every add or edit, hands it the item's starting text and takes
// back the item's CSS text.
namespace vellicor::views {

class CssContentResourceEditor : public widgets::KelWindowsContextualMenuWindow {
public:
    explicit CssContentResourceEditor(std::string_view className);

    // Runs the editor on the starting text (empty for a new item): answers the item's CSS text, or
    // the empty text when nothing is to change: the user cancelled, left the editor empty, or
    // confirmed an item as it was, which then keeps its written form.
    std::string editContentResource(std::string_view text);

    // The path of the style sheet the item is for; nothing while it has never been saved.
    void setStyleSheetPath(std::optional<std::string> path) { styleSheetPath_ = std::move(path); }
    const std::optional<std::string>& getStyleSheetPath() const { return styleSheetPath_; }

    // Every way of closing but OK cancels.
    bool close() override;
    // Esc cancels; Return presses OK (a line break in a multi-line field).
    bool keyDown(QKeyEvent& event) override;

protected:
    // The items from the starting text.
    virtual void fillIn(std::string_view text) = 0;
    // The item the items make; the empty text while the main field is empty.
    virtual std::string result() const = 0;
    // The controls that follow the fields, on opening and after every change.
    virtual void setUpControls() { }
    std::string text(std::string_view itemName) const { return findWindowItem(itemName).getValue(); }

private:
    void ok();

    std::optional<std::string> styleSheetPath_;
    bool confirmed_ = false;
};

// "Edit Attribute...": attr() of the name typed.
class CssAttributeEditor : public CssContentResourceEditor {
public:
    CssAttributeEditor();

protected:
    void fillIn(std::string_view name) override;
    std::string result() const override;
};

// "Edit Counter...": counter(name, style) or counters(name, "separator", style).
class CssCounterEditor : public CssContentResourceEditor {
public:
    CssCounterEditor();

protected:
    void fillIn(std::string_view item) override;
    std::string result() const override;
    // The separator only for counters; OK once there is a name.
    void setUpControls() override;
};

// "Edit Keyword...": one of the four quote keywords.
class CssKeywordsEditor : public CssContentResourceEditor {
public:
    CssKeywordsEditor();

protected:
    void fillIn(std::string_view keyword) override;
    std::string result() const override;
};

// "Edit Resource...": url() of the address typed or located, quoted and escaped.
class CssResourceEditor : public CssContentResourceEditor {
public:
    CssResourceEditor();

protected:
    void fillIn(std::string_view address) override;
    std::string result() const override;
    // OK once there is an address; Locate File only for a style sheet that has a file.
    void setUpControls() override;

private:
    void locateFile();
};

// "Edit String...": the string typed, as a double-quoted CSS string.
class CssStringEditor : public CssContentResourceEditor {
public:
    CssStringEditor();

protected:
    // Takes the inside of the string, escapes as written.
    void fillIn(std::string_view inside) override;
    std::string result() const override;
};

} // namespace vellicor::views
