/*
 * Checks that paths are split and related as text; the tests create none of the files they name. A
 * name is what follows the last slash, and an extension starts at the last dot, so page.old.htm
 * loses just .htm.
 */
#include <gtest/gtest.h>

#include "foundation/file_name_routines.h"

using namespace vellicor::foundation;

namespace {

TEST(FileNameRoutines, FileNameAndExtension)
{
    EXPECT_EQ(extractFileName("/web/site.css"), "site.css");
    EXPECT_EQ(extractFileName("site.css"), "site.css");
    EXPECT_EQ(extractFileName("/web/"), "");
    EXPECT_EQ(extractFileName(""), "");
    EXPECT_EQ(removeFileExtension("page.old.htm"), "page.old");
    EXPECT_EQ(removeFileExtension("README"), "README");
    EXPECT_EQ(removeFileExtension(".profile"), "");
    EXPECT_EQ(removeFileExtension("/my.dir/file"), "/my");
}

TEST(FileNameRoutines, RelativePaths)
{
    struct Case {
        std::string from, to, expected;
    };
    // Folders of `from` that `to` does not share each cost one `../`: /a/b/c/p.htm leaves b and c
    // beyond /a, giving ../../s.css. Folders match by exact case, so /Web and /web differ.
    const Case cases[] = {
        {"/web/docs/page.htm", "/web/css/site.css", "../css/site.css"},
        {"/web/page.htm", "/web/site.css", "site.css"},
        {"/web/page.htm", "/web/css/img/a.gif", "css/img/a.gif"},
        {"/a/b/c/p.htm", "/a/s.css", "../../s.css"},
        {"/Web/p.htm", "/web/s.css", "../web/s.css"},
        {"docs/p.htm", "css/s.css", "../css/s.css"},
        // `from` names a folder that `to` lies in: no climbing at all.
        {"/web/css", "/web/css/site.css", "site.css"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getRelativePath(c.from, c.to), c.expected) << c.from << " -> " << c.to;
}

} // namespace
