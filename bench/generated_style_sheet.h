#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace vellicor::bench {

// A style sheet of about `target` bytes (a megabyte unless asked) in the manner of current
// frameworks: rule sets with custom properties, strings and data URIs, comments, media queries
// holding nested blocks, keyframes and font faces.
inline std::string generatedStyleSheet(std::size_t target = std::size_t(1) << 20)
{
    std::string text = "@charset \"UTF-8\";\n/*! generated | MIT License */\n:root {\n  --brand: #0d6efd;\n}\n";
    for (std::size_t i = 0; text.size() < target; ++i) {
        const std::string n = std::to_string(i);
        text += "/* component " + n + " */\n";
        text += ".btn-" + n + ", .btn-" + n +
                ":hover > .icon::before {\n"
                "  display: inline-block;\n  padding: calc(.375rem + 1px) .75rem;\n"
                "  font-family: \"Segoe UI\", system-ui, sans-serif;\n"
                "  background: url(data:image/svg+xml;base64,PHN2ZyB4bWxucz0i) no-repeat center / 1rem;\n"
                "  color: var(--brand) !important;\n}\n";
        text += ".quote-" + n + "::after { content: \"}\\201D  {\"; *zoom: 1 }\n";
        if (i % 8 == 0) {
            text += "@media (min-width: 768px) {\n  .col-" + n +
                    " { flex: 0 0 auto; width: 50%; }\n"
                    "  @supports (display: grid) { .grid-" +
                    n + " { display: grid; } }\n}\n";
            text += "@keyframes fade-" + n + " { from { opacity: 0; } to { opacity: 1; } }\n";
            text += "@font-face { font-family: \"F" + n + "\"; src: url(f.woff2) format(\"woff2\"), url('f.woff'); }\n";
        }
    }
    return text;
}

// The `i`th group of the short statements below, added to `text`; answers the rows it adds to the
// statement list (an @media rule and each rule it holds have one).
inline std::size_t appendShortStatements(std::string& text, std::size_t i)
{
    const std::string n = std::to_string(i);
    std::size_t rows = 4;
    if (i % 4 == 0) {
        text += "/* section " + n + " */\n";
        ++rows;
    }
    text += ".col-md-offset-" + n + "{margin-left:8.33333333%;padding:0 15px}\n";
    text += ".btn-" + n + ":hover,.btn-" + n + ":focus{color:#fff;background-color:#286090;border-color:#204d74}\n";
    text += "#nav-" + n + ">li>a{position:relative;display:block;padding:10px 15px}\n";
    text += ".table-" + n + ">thead>tr>th{vertical-align:bottom;border-bottom:2px solid #ddd}\n";
    if (i % 3 == 0) {
        text += "@media (min-width:768px){.col-sm-" + n + "{float:left;width:50%}.col-sm-push-" + n + "{left:50%}}\n";
        rows += 3;
    }
    return rows;
}

// A style sheet of about `target` bytes made of many short statements, as a framework's built file
// is: some 60 bytes a statement, an @media rule after every third group of rules with two rules
// of its own, and a comment now and then.
inline std::string shortStatementsStyleSheet(std::size_t target)
{
    std::string text = "@charset \"UTF-8\";\n";
    text.reserve(target + 512);
    for (std::size_t i = 0; text.size() < target; ++i)
        (void)appendShortStatements(text, i);
    return text;
}

// The same statements, as many groups of them as make at least `rows` rows of the statement list.
inline std::string shortStatementsStyleSheetOfRows(std::size_t rows)
{
    std::string text = "@charset \"UTF-8\";\n";
    for (std::size_t i = 0, listed = 1; listed < rows; ++i)
        listed += appendShortStatements(text, i);
    return text;
}

// A style sheet of about `target` bytes that is one rule set whose block repeats `piece`: text
// that reading keeps beside a declaration as it stands (a declaration without a colon, a comment,
// a nested rule), or declarations that a later one of their class overrides.
inline std::string oneBlockStyleSheet(std::size_t target, std::string_view piece)
{
    std::string text = ".one-block {\n";
    text.reserve(target + piece.size() + 8);
    while (text.size() + piece.size() + 3 <= target) {
        text += "  ";
        text += piece;
        text += '\n';
    }
    text += "}\n";
    return text;
}

// A style sheet of about `target` bytes that is one rule set of numbered declarations of one
// length, 'x-0000001-aaaaaaaaaaaa: 1 !important;', which differ only near their start, as a theme's
// numbered custom properties do.
inline std::string numberedBlockStyleSheet(std::size_t target)
{
    std::string text = ".one-block {\n";
    text.reserve(target + 64);
    char line[64];
    for (unsigned i = 0; text.size() + 40 <= target; ++i) {
        std::snprintf(line, sizeof line, "  x-%07u-aaaaaaaaaaaa: 1 !important;\n", i % 10000000);
        text += line;
    }
    text += "}\n";
    return text;
}

// A style sheet of about `target` bytes that is one font-family list of one-letter names,
// 'a,a,a': half a million names for each megabyte.
inline std::string longFontListStyleSheet(std::size_t target)
{
    std::string text = "p { font-family: a";
    text.reserve(target + 8);
    while (text.size() + 4 <= target)
        text += ",a";
    text += " }\n";
    return text;
}

} // namespace vellicor::bench
