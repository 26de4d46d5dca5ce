#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kel_object.h"
#include "model/syntax/shared_text.h"
#include "model/values/property_pool.h"

// The root of the statement family: a rule set, a comment, an HTML comment token or an @rule. A
// statement is made by copying its class's default instance (a default-constructed object) and
// giving it its CSS text with setValue(). The document, its undo snapshots and the clipboard share
// statements by reference (StatementPtr); clone() makes the deep copy that a paste needs.
namespace vellicor::statements {

class CssStatement;
using StatementPtr = std::shared_ptr<CssStatement>;

class CssStatement : public foundation::KelObject {
public:
    static const foundation::ClassInfo kClassInfo;

    CssStatement() = default;
    // A copy is another statement: its content has an edition of its own.
    CssStatement(const CssStatement& other) : KelObject(other), textualRepresentation_(other.textualRepresentation_) { }
    CssStatement& operator=(const CssStatement& other)
    {
        KelObject::operator=(other);
        textualRepresentation_ = other.textualRepresentation_;
        noteChange();
        return *this;
    }

    const foundation::ClassInfo& classInfo() const override { return kClassInfo; }
    // A deep copy: the same class, with copies of everything the statement owns.
    virtual std::unique_ptr<CssStatement> clone() const { return std::make_unique<CssStatement>(*this); }

    // The text last given to setValue(), exactly as given.
    std::string_view getTextualRepresentation() const { return textualRepresentation_; }

    // Reads the statement from its CSS text; the plain statement only keeps the text (see
    // setTextualRepresentation()).
    virtual void setValue(std::string_view text) { setTextualRepresentation(text); }
    // The CSS text that the style-sheet file holds for the statement.
    std::string getValue() const
    {
        std::string out;
        appendValue(out);
        return out;
    }
    // Adds that text to `out`: saving prints every statement into the one text of the file.
    virtual void appendValue(std::string& out) const { out += textualRepresentation_.view(); }
    // The statement's line in the window's statement list.
    virtual std::string getName() const { return ""; }
    // The lines the statement takes in the statement list: its own, and for an @media rule one
    // indented line per nested statement.
    virtual std::vector<std::string> getNameLines() const { return {getName()}; }
    virtual std::string getExplanation() const { return ""; }
    virtual bool isValid() const { return true; }
    // The user's edit of the statement's text; kinds that cannot take it ignore it.
    virtual void changeProperties(std::string_view /*text*/) { }
    virtual void changeSelector(std::string_view /*text*/) { }

    // The edition of the statement's content: what changeProperties() edits, a rule set's
    // declaration or the whole text of any other statement. Every change made through the
    // statement gives it a number that no statement was given before; a change of a rule set's
    // selector leaves it, and so do the changes of the statements an @media rule holds, which have
    // editions of their own. Two readings of one statement that agree tell that its content prints
    // alike, without printing it, which may take seconds for a declaration of tens of megabytes.
    std::uint64_t getEdition() const { return edition_; }
    // The content prints again as it did at `edition`, an edition the statement had: what it held
    // then was put back (Undo), or a change changed nothing it prints.
    void takeEditionBack(std::uint64_t edition) { edition_ = edition; }

protected:
    // Keeps the text: a view into the text being read when it lies there (see
    // syntax::ReadingFrom), a copy of its own otherwise.
    void setTextualRepresentation(std::string_view text)
    {
        textualRepresentation_ = syntax::SharedText::of(text);
        noteChange();
    }
    // The content was changed through the statement.
    void noteChange() { edition_ = newEdition(); }
    // While it lives, the texts of the statement's parts share the statement's text when they lie
    // in it: a statement given a text of its own reads its parts from that one copy.
    syntax::ReadingFrom readingOwnText() const { return syntax::ReadingFrom(textualRepresentation_.buffer()); }

private:
    static std::uint64_t newEdition();

    syntax::SharedText textualRepresentation_;
    std::uint64_t edition_ = newEdition();
};

// A new statement of one kind, copied from its default instance and given its text.
template <typename Kind>
std::shared_ptr<Kind> newStatement(std::string_view text)
{
    // While a style sheet is read, its statements take their room from the property blocks.
    auto statement = values::makePooled<Kind>();
    statement->setValue(text);
    return statement;
}

} // namespace vellicor::statements
