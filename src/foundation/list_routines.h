#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

// Splitting texts into lists and combining lists. The combining routines work on any dynamic value
// type that can hold a list of its own kind (the value model's, for one).
namespace vellicor::foundation {

// The pieces of `text` between occurrences of `separator`, in order; pieces are not trimmed and
// empty pieces stay. The empty text gives one empty piece. The separator must not be empty.
std::vector<std::string> stringToList(std::string_view text, std::string_view separator);

// The texts of a list joined with a separator.
std::string listToString(const std::vector<std::string>& items, std::string_view separator);

template <typename V>
concept ListValue = requires(const V& v, std::vector<V> items)
{
    {
        v.isList()
        } -> std::convertible_to<bool>;
    {
        v.asList()
        } -> std::convertible_to<const std::vector<V>&>;
    V(std::move(items));
};

template <ListValue V>
std::vector<V> joinItems(const V& a, const V& b)
{
    std::vector<V> out;
    if (a.isList())
        out = a.asList();
    else
        out.push_back(a);
    if (b.isList())
        out.insert(out.end(), b.asList().begin(), b.asList().end());
    else
        out.push_back(b);
    return out;
}

namespace detail {
template <ListValue V>
void flattenInto(const V& value, std::vector<V>& out)
{
    if (!value.isList()) {
        out.push_back(value);
        return;
    }
    for (const V& item : value.asList())
        flattenInto(item, out);
}
} // namespace detail

// A value that is not a list, or the empty list, comes back as it is; otherwise every non-list
// value inside it, at any depth, from left to right.
template <ListValue V>
V flattenList(const V& value)
{
    if (!value.isList() || value.asList().empty())
        return value;
    std::vector<V> out;
    detail::flattenInto(value, out);
    return V(std::move(out));
}

template <ListValue V>
bool isNonEmptyList(const V& value)
{
    return value.isList() && !value.asList().empty();
}

} // namespace vellicor::foundation
