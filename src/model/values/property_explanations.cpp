#include "model/values/property_explanations.h"

#include <stdexcept>

extern const unsigned char vellicor_resource_property_explanations_txt[];
extern const std::size_t vellicor_resource_property_explanations_txt_size;

namespace vellicor::values {

namespace {

constexpr std::string_view entryMark = "== ";

[[noreturn]] void refuse(const std::string& fault, std::size_t lineNumber)
{
    throw std::invalid_argument("the property explanations have " + fault + " on line " + std::to_string(lineNumber));
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The entry's lines joined by CR LF, without the blank lines that set it apart from its neighbours.
std::string finishText(const std::vector<std::string_view>& lines, std::size_t keyLine)
{
    std::size_t first = 0;
    std::size_t last = lines.size();
    while (first < last && isBlank(lines[first]))
        ++first;
    while (last > first && isBlank(lines[last - 1]))
        --last;
    if (first == last)
        refuse("an entry without text", keyLine);
    std::string text(lines[first]);
    for (std::size_t i = first + 1; i < last; ++i)
        (text += "\r\n") += lines[i];
    return text;
}

} // namespace

std::vector<PropertyExplanation> readPropertyExplanations(std::string_view data)
{
    std::vector<PropertyExplanation> explanations;
    std::vector<std::string_view> lines;
    std::size_t lineNumber = 0;
    std::size_t keyLine = 0;
    while (!data.empty()) {
        ++lineNumber;
        const auto end = data.find('\n');
        const std::string_view line = data.substr(0, end);
        data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
        if (line.find('\r') != std::string_view::npos)
            refuse("a carriage return", lineNumber);
        if (line.starts_with(entryMark)) {
            if (keyLine != 0)
                explanations.back().second = finishText(lines, keyLine);
            lines.clear();
            const std::string_view key = line.substr(entryMark.size());
            if (key.empty() || isBlank(key.substr(0, 1)) || isBlank(key.substr(key.size() - 1)))
                refuse("an empty or padded key", lineNumber);
            explanations.emplace_back(std::string(key), std::string());
            keyLine = lineNumber;
        } else if (keyLine != 0) {
            lines.push_back(line);
        } else if (!isBlank(line) && !line.starts_with('#')) {
            refuse("text before the first entry", lineNumber);
        }
    }
    if (keyLine != 0)
        explanations.back().second = finishText(lines, keyLine);
    return explanations;
}

const std::vector<PropertyExplanation>& getPropertyExplanations()
{
    static const std::vector<PropertyExplanation> explanations = readPropertyExplanations(
        std::string_view(reinterpret_cast<const char*>(vellicor_resource_property_explanations_txt),
                         vellicor_resource_property_explanations_txt_size));
    return explanations;
}

PropertyExplanation getPropertyExplanation(std::string_view key)
{
    for (const auto& explanation : getPropertyExplanations())
        if (explanation.first == key)
            return explanation;
    return {};
}

} // namespace vellicor::values
