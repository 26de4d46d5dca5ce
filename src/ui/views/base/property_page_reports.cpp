#include "ui/views/base/property_page_reports.h"

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "foundation/alerts.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"

namespace vellicor::views {

namespace {
const QWidget* typed = nullptr;
}

PropertyPageReceiver* pageOf(const QWidget* item)
{
    for (QWidget* owner = item ? item->parentWidget() : nullptr; owner; owner = owner->parentWidget())
        if (auto* page = dynamic_cast<PropertyPageReceiver*>(owner))
            return page;
    return nullptr;
}

namespace {

// Hands the report to the page holding the item, when there is one.
bool tellPage(QWidget* item, void (PropertyPageReceiver::*report)(QWidget*))
{
    PropertyPageReceiver* page = pageOf(item);
    if (page)
        (page->*report)(item);
    return page != nullptr;
}

} // namespace

bool reportPropertyChange(QWidget* item) { return tellPage(item, &PropertyPageReceiver::propertyChangeReported); }

bool reportValueChanged(const QWidget* item)
{
    PropertyPageReceiver* page = pageOf(item);
    if (!page)
        return false;
    const TypingInto typing(item);
    page->valueChangeReported();
    return true;
}

bool reportEditingFinished(QWidget* item) { return tellPage(item, &PropertyPageReceiver::editingFinished); }

bool reportEditingRefused(QWidget* item) { return tellPage(item, &PropertyPageReceiver::editingRefused); }

bool reportEditingBegins(QWidget* item) { return tellPage(item, &PropertyPageReceiver::editingBegins); }

bool reportEditingCancelled(QWidget* item) { return tellPage(item, &PropertyPageReceiver::editingCancelled); }

void showRefusal(std::string_view key, std::initializer_list<std::string_view> arguments)
{
    // A pasted text may be megabytes long: the alert quotes its beginning, which the user knows it
    // by, and stays one that an alert can lay out.
    constexpr std::size_t kLongestQuote = 80;
    std::vector<std::string> quoted;
    for (std::string_view argument : arguments)
        quoted.push_back(foundation::beginningOf(argument, kLongestQuote));
    foundation::setLastErrorMessage(foundation::substituteQuoted(foundation::getMessage(key), quoted));
    foundation::showError(foundation::getLastError());
}

const QWidget* fieldBeingTyped() { return typed; }

TypingInto::TypingInto(const QWidget* field) : outer_(std::exchange(typed, field)) { }

TypingInto::~TypingInto() { typed = outer_; }

} // namespace vellicor::views
