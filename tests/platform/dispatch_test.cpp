#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "foundation/message_catalogue.h"
#include "platform/application.h"
#include "platform/dispatch.h"
#include "platform/prototypes.h"
#include "platform/text_conversion.h"
#include "platform/views.h"
#include "platform/window.h"
#include "platform/window_builder.h"
#include "support/ui/ui_support.h"

using namespace vellicor;
using namespace vellicor::platform;

namespace {

using Log = std::vector<std::string>;

// Notes each operation it gets, with its first constant input or the name of the item that sent it.
void record(foundation::OperationTarget& target, Log& log, const std::string& who, const std::string& operation)
{
    target.addOperation(operation, [&log, who, operation](const foundation::OperationInputs& inputs) {
        std::string line = who + ": " + operation;
        if (!inputs.texts.empty())
            line += " " + inputs.texts.front();
        else if (const Sender* sender = senderOf(inputs))
            line += " from " + sender->item.getName();
        log.push_back(line);
        return true;
    });
}

class ExplainingView : public View, public foundation::OperationTarget {
public:
    ExplainingView(const QJsonObject& data, QWidget* parent, Log& log) : View(data, parent)
    {
        record(*this, log, "view", "Explain Property");
    }
};

class DispatchWindow : public Window {
public:
    DispatchWindow(Log& log, std::string who, foundation::OperationTarget* document)
        : Window("Test Dispatch Window"), document_(document)
    {
        for (const char* operation :
             {"Edit Statement", "Field Has Changed", "Change Selected Selector", "Edit One Statement"})
            record(*this, log, who, operation);
        addOperation("Click in Statement List", [this](const foundation::OperationInputs& inputs) {
            clicks.push_back(*senderOf(inputs)->event);
            return true;
        });
    }
    foundation::OperationTarget* getDocument() override { return document_; }
    std::vector<PointerEvent> clicks;

private:
    foundation::OperationTarget* document_;
};

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerItemClass("Test Explaining View", [this](const QJsonObject& data, QWidget* parent) {
            return new ExplainingView(data, parent, log);
        });
        record(application, log, "application", "New Document");
        record(document, log, "document", "Save");
        application.open();
        first = std::make_unique<DispatchWindow>(log, "first", &document);
        second = std::make_unique<DispatchWindow>(log, "second", nullptr);
        first->open();
        second->open();
    }
    void TearDown() override
    {
        second.reset();
        first.reset();
        application.close();
    }
    Item item(Window& window, std::string_view name) { return window.findWindowItem(name); }

    Log log;
    Application application;
    foundation::OperationTarget document;
    std::unique_ptr<DispatchWindow> first;
    std::unique_ptr<DispatchWindow> second;
};

TEST_F(DispatchTest, EachKindOfReceiverGetsTheOperation)
{
    test::snapshot(first->widget(), "window");
    for (const char* button : {"To Window", "To Application", "To Document", "To Front Window", "To Item"})
        item(*first, button).click();
    EXPECT_EQ(log, (Log{"first: Edit Statement from To Window", "application: New Document from To Application",
                        "document: Save from To Document", "second: Edit Statement from To Front Window",
                        "view: Explain Property margin-right"}));
}

TEST_F(DispatchTest, AnOperationWithoutAHandlerOrAReceiverDoesNothing)
{
    Behaviour unknown;
    unknown.operation = "No Such Operation";
    unknown.receiver = Receiver::Application;
    EXPECT_TRUE(dispatch(unknown, Sender{}));
    item(*first, "Unknown").click();
    item(*second, "To Document").click(); // this window has no document
    unknown.receiver = Receiver::FrontWindow;
    second->close();
    first->close();
    EXPECT_TRUE(dispatch(unknown, Sender{})); // no front window at all
    EXPECT_TRUE(log.empty());
}

TEST_F(DispatchTest, FieldsReportChangesLeavingAndTheirKey)
{
    Item field = item(*first, "Field");
    field.setValue("P"); // set by the program: not reported
    for (const auto& [key, text] : {std::pair(Qt::Key_E, "e"), std::pair(Qt::Key_M, "m")}) {
        QKeyEvent typed(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(field.widget(), &typed);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field.widget(), &enter);
    QFocusEvent leaving(QEvent::FocusOut);
    QApplication::sendEvent(field.widget(), &leaving);
    EXPECT_EQ(field.getValue(), "Pem");
    EXPECT_EQ(log, (Log{"first: Field Has Changed from Field", "first: Field Has Changed from Field",
                        "first: Edit One Statement from Field", "first: Change Selected Selector from Field"}));
}

TEST_F(DispatchTest, AListClickCarriesItsEventAfterTheSelection)
{
    auto* list = static_cast<QListWidget*>(item(*first, "The Selectors").widget());
    const QPoint onH1 = list->visualItemRect(list->item(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, onH1, list->viewport()->mapToGlobal(onH1), Qt::LeftButton,
                      Qt::LeftButton, Qt::AltModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QMouseEvent twice(QEvent::MouseButtonDblClick, onH1, list->viewport()->mapToGlobal(onH1), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &twice);

    ASSERT_EQ(first->clicks.size(), 2u);
    EXPECT_FALSE(first->clicks[0].doubleClick);
    EXPECT_TRUE(first->clicks[0].modifiers & Qt::AltModifier);
    EXPECT_TRUE(first->clicks[1].doubleClick);
    EXPECT_TRUE(list->viewport()->rect().contains(first->clicks[0].where - list->viewport()->pos()));
    EXPECT_EQ(item(*first, "The Selectors").getSelectList(), (std::vector<int>{2}));
}

} // namespace

namespace {

// The window data of a window whose one button has that behaviour; on a second tab page that is
// built only when it is entered, when `onHiddenPage` says so.
QJsonObject windowWithBehaviour(const char* kind, const QJsonValue& behaviour, bool onHiddenPage = false)
{
    const QJsonObject button{
        {"name", "Broken"}, {"class", "Push Button"}, {"frame", QJsonArray{0, 0, 20, 100}}, {kind, behaviour}};
    QJsonObject item = button;
    if (onHiddenPage)
        item = QJsonObject{{"name", "Pages"},
                           {"class", "Tab Control"},
                           {"frame", QJsonArray{0, 0, 100, 200}},
                           {"items", QJsonArray{QJsonObject{{"name", "Shown"}, {"class", "View"}, {"title", "Shown"}},
                                                QJsonObject{{"name", "Hidden"},
                                                            {"class", "View"},
                                                            {"title", "Hidden"},
                                                            {"items", QJsonArray{button}}}}}};
    return QJsonObject{{"class", "Test Broken Window"}, {"view", QJsonObject{{"items", QJsonArray{item}}}}};
}

TEST(BehaviourData, WhatNoBehaviourCanBeMadeOfIsRefusedWhenTheWindowIsBuilt)
{
    struct Case {
        const char* kind;
        QJsonValue behaviour;
        std::string says;
    };
    const QJsonObject misspeltReceiver{{"operation", "New Document"}, {"receiver", "aplication"}};
    const std::vector<Case> cases{
        {"click", misspeltReceiver,
         "the click behaviour of the item \"Broken\" in the window data names the "
         "receiver \"aplication\", which the program does not have"},
        {"click", QJsonObject{{"operation", "Save"}, {"reciever", "document"}}, "holds \"reciever\""},
        {"click", "Save", "is not an object"},
        {"exit", QJsonObject{{"receiver", "application"}}, "names no operation"},
        {"change", QJsonObject{{"operation", ""}}, "names no operation"},
        {"change", QJsonObject{{"operation", 3}}, "gives a value for \"operation\" that is not a text"},
        {"click", QJsonObject{{"operation", "Explain Property"}, {"receiver", "item"}},
         "sends to an item without naming it"},
        {"click", QJsonObject{{"operation", "Explain Property"}, {"receiver", "window"}, {"item", "Field"}},
         "names both the item \"Field\" and the receiver \"window\""},
        {"click", QJsonObject{{"operation", "Explain Property"}, {"inputs", "margin-right"}},
         "gives inputs that are not a list of texts"},
        {"click", QJsonObject{{"operation", "Explain Property"}, {"inputs", QJsonArray{1}}},
         "gives inputs that are not a list of texts"},
        {"key", QJsonObject{{"operation", "Edit One Statement"}}, "names the key \"\", which is no key"},
        {"key", QJsonObject{{"operation", "Edit One Statement"}, {"key", "Ctrl+Nope"}}, "which is no key"},
        {"click", QJsonObject{{"operation", "Edit Statement"}, {"key", "Return"}}, "holds \"key\""},
    };
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    for (const Case& c : cases) {
        for (const bool onHiddenPage : {false, true}) {
            std::string refusal;
            try {
                Window window{windowWithBehaviour(c.kind, c.behaviour, onHiddenPage)};
            } catch (const std::runtime_error& error) {
                refusal = error.what();
            }
            EXPECT_NE(refusal.find(c.says), std::string::npos)
                << c.says << " on a hidden page: " << onHiddenPage << "\n refused with: " << refusal;
        }
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);

    // The same behaviour with a receiver the program has is taken.
    QJsonObject spelt = misspeltReceiver;
    spelt.insert("receiver", "application");
    EXPECT_NO_THROW(Window{windowWithBehaviour("click", spelt, true)});
}

// A window does not read the prototypes of the pages it may show before it opens: the program's own
// windows are read here, every item of theirs and of the views they are filled with, for what a
// window would refuse.
TEST(BehaviourData, EveryItemOfTheProgramsOwnWindowsHasBehavioursItCanMake)
{
    ASSERT_TRUE(isCompiledPrototype("CSS Style Sheet Window"));
    std::set<QString> seenClasses;
    std::function<void(const QJsonObject&, const QString&)> readItems = [&](const QJsonObject& item,
                                                                            const QString& file) {
        try {
            (void)ItemBehaviours::fromItemData(item);
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << fromQString(file) << ": " << error.what();
        }
        for (const QJsonValue& inner : item.value("items").toArray())
            readItems(inner.toObject(), file);
        const QString className = item.value("class").toString();
        if (className != "View" && hasPrototype(fromQString(className)) && seenClasses.insert(className).second)
            for (const QJsonValue& inner : findPrototype(fromQString(className)).value("items").toArray())
                readItems(inner.toObject(), className);
    };
    int windows = 0;
    QDirIterator prototypes(":/prototypes", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (prototypes.hasNext()) {
        QFile file(prototypes.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonParseError error{};
        const QJsonObject prototype = QJsonDocument::fromJson(file.readAll(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << fromQString(file.fileName());
        if (prototype.contains("view")) {
            readItems(prototype.value("view").toObject(), file.fileName());
            ++windows;
        }
    }
    EXPECT_GT(windows, 30);
    EXPECT_TRUE(seenClasses.count("CSS Margin Property Editing View")) << "the pages were read";
}

// The memory alert names what could not be done by the operation asked, found by its name among
// the catalogue's "Asking" texts: each of those names an operation that the program's windows and
// menus send, or that the program asks itself for a document handed over, a window's close box or
// an Undo that redoes.
TEST(BehaviourData, EveryOperationTheMemoryAlertNamesIsOneTheProgramSends)
{
    std::set<std::string> sent{"OpenOneDocument", "CloseWindow", "Redo"};
    std::function<void(const QJsonValue&)> collect = [&](const QJsonValue& value) {
        if (value.isArray()) {
            for (const QJsonValue& inner : value.toArray())
                collect(inner);
            return;
        }
        const QJsonObject object = value.toObject();
        for (auto field = object.begin(); field != object.end(); ++field) {
            if (field.key() == "operation" && field.value().isString())
                sent.insert(foundation::reduceMessageKey(fromQString(field.value().toString())));
            collect(field.value());
        }
    };
    QDirIterator prototypes(":/prototypes", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (prototypes.hasNext()) {
        QFile file(prototypes.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        collect(QJsonDocument::fromJson(file.readAll()).object());
    }
    const auto named = foundation::getNamedStringsFrom("Asking");
    EXPECT_GT(named.size(), 50u);
    for (const auto& [operation, words] : named)
        EXPECT_TRUE(sent.count(operation)) << operation << " (" << words << ") is sent by nothing";
}

} // namespace
