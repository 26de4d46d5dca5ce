#pragma once

#include <span>
#include <string_view>

// The item classes of the property pages and of the editors nested in them.
namespace vellicor::views {

// A page class of the tab control "Statement Values", with the name its page bears in the window.
struct PropertyPageClass {
    std::string_view className;
    std::string_view viewName;
    // Loaded with the properties of an @page rule; every other page is cleared for one.
    bool editsPageRules = false;
};

// The sixteen page classes, in tab order.
std::span<const PropertyPageClass> propertyPageClasses();
const PropertyPageClass* findPropertyPageClass(std::string_view className);

// Registers the page classes and the nested editors' classes: value, URL, number field,
// notifying field and the "inherit" pop-up. The application and the style-sheet window call it.
void registerPropertyViews();

} // namespace vellicor::views
