/*
 * Checks the template that gives a kind its class information and, where the family's root
 * declares clone(), a copy of the right type. Three small families cover the variants: one that
 * copies, one that does not, and one whose instances are handed their class at construction. The
 * test works through root references and pointers, so the overrides must be reached virtually.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <typeinfo>

#include "foundation/kel_object.h"

using namespace vellicor::foundation;

namespace {

// A family that copies: its root declares clone().
class Shape : public KelObject {
public:
    static const ClassInfo kClassInfo;
    const ClassInfo& classInfo() const override { return kClassInfo; }
    // This copies a plain Shape. A derived kind that did not override it would be cut down to a
    // Shape, which the typeid checks below would catch.
    virtual std::unique_ptr<Shape> clone() const { return std::make_unique<Shape>(*this); }
    int corners = 0;
};
// No parent is given, so a class chain ends here: Square, Polygon, Shape.
const ClassInfo Shape::kClassInfo{"Shape"};

class Polygon : public KelKind<Polygon, Shape> {
public:
    static const ClassInfo kClassInfo;
};
const ClassInfo Polygon::kClassInfo{"Polygon", &Shape::kClassInfo};

class Square final : public KelKind<Square, Polygon> {
public:
    static const ClassInfo kClassInfo;
};
const ClassInfo Square::kClassInfo{"Square", &Polygon::kClassInfo};

// A family that does not copy: its kinds only tell their class.
class Mark : public KelKind<Mark, KelObject> {
public:
    static const ClassInfo kClassInfo;
};
const ClassInfo Mark::kClassInfo{"Mark"};

// A family whose instances take their class from a row.
class Row : public KelObject {
public:
    // Tells KelKind to leave classInfo() alone; since Row makes it final, an override in
    // SpecialRow's base would not compile.
    static constexpr bool kClassFromRow = true;
    explicit Row(const ClassInfo& info) : info_(&info) { }
    const ClassInfo& classInfo() const final { return *info_; }
    virtual std::unique_ptr<Row> clone() const { return std::make_unique<Row>(*this); }

private:
    // Not owned, and copies share the pointer, so the ClassInfo must outlive the row and its
    // clones.
    const ClassInfo* info_;
};

class SpecialRow final : public KelKind<SpecialRow, Row> {
public:
    using KelKind::KelKind;
};

TEST(KelKind, GivesEachKindItsClassAndCopiesOfItself)
{
    Square square;
    square.corners = 4;
    const Shape& shape = square;
    const std::unique_ptr<Shape> copy = shape.clone();
    EXPECT_EQ(typeid(*copy), typeid(Square));
    EXPECT_EQ(copy->corners, 4);
    EXPECT_EQ(copy->classChain(), (std::vector<std::string_view>{"Square", "Polygon", "Shape"}));
    EXPECT_TRUE(isOrIsADescendent(copy.get(), "Polygon"));
    EXPECT_EQ(typeid(*Polygon().clone()), typeid(Polygon));

    EXPECT_EQ(Mark().className(), "Mark");

    const ClassInfo rowClass{"Row Class"};
    const SpecialRow special(rowClass);
    const std::unique_ptr<Row> rowCopy = special.clone();
    EXPECT_EQ(typeid(*rowCopy), typeid(SpecialRow));
    EXPECT_EQ(rowCopy->className(), "Row Class");
}

} // namespace
