#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "model/statements/css_declaration.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/statement_parser.h"
#include "model/values/css_property.h"
#include "support/core/limited_memory.h"

using namespace vellicor;

namespace {

// Properties read by declaration blocks share large blocks of room. One kept from each of many
// blocks read (the rest gone with their declarations, a block's room handed out many times over)
// still holds what it read, and reading on after most of them are gone reuses no room still in use.
TEST(PropertyPool, PropertiesKeptFromBlocksGoneOutliveTheirNeighbours)
{
    std::vector<std::shared_ptr<values::CssProperty>> kept;
    std::vector<std::string> expected;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3000; ++i) {
            const std::string width = std::to_string(i) + "px";
            const std::string name = "--custom-property-" + std::to_string(i);
            auto declaration = statements::declarationFromText("{margin: " + width + " 2px; color: red; " + name +
                                                               ": var(--x); border-top-width: thin}");
            if (i % 97 == 0) {
                for (const auto& property : declaration->getProperties()) {
                    kept.push_back(property);
                    expected.push_back(property->getValue());
                }
            }
        }
        // Half of what was kept goes, freeing most of the room of the blocks it stood in.
        for (std::size_t i = 0; i < kept.size(); i += 2)
            kept[i].reset();
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]) {
            EXPECT_EQ(kept[i]->getValue(), expected[i]);
        }
    }
    const auto copy = kept.back()->clone();
    kept.clear();
    EXPECT_EQ(copy->getValue(), expected.back());
}

// Statements, selectors and their property lists take their room from the same blocks. A statement
// kept from a style sheet that is gone (on the clipboard, in an undo step) still prints what it
// read, as does a selector copied from one, while more style sheets are read and let go.
TEST(PropertyPool, StatementsAndSelectorsOutliveTheStyleSheetTheyWereReadFrom)
{
    std::vector<statements::StatementPtr> kept;
    std::vector<std::string> expected;
    std::vector<std::unique_ptr<statements::CssSelector>> selectors;
    std::vector<std::string> expectedSelectors;
    for (int sheet = 0; sheet < 30; ++sheet) {
        std::string text;
        for (int i = 0; i < 150; ++i) {
            const std::string n = std::to_string(sheet) + "-" + std::to_string(i);
            text += ".c" + n + " > a:hover {padding: " + std::to_string(i) + "px; color: red}\n@media print {#i" + n +
                    " {margin: 1px 2px}}\n";
        }
        const auto statements = statements::extractStatements(text);
        ASSERT_EQ(statements.size(), 300u);
        for (std::size_t i = static_cast<std::size_t>(sheet) % 7; i < statements.size(); i += 37) {
            kept.push_back(statements[i]);
            expected.push_back(statements[i]->getValue());
            if (const auto* rule = dynamic_cast<const statements::CssRuleSet*>(statements[i].get())) {
                selectors.push_back(rule->getSelector()->clone());
                expectedSelectors.push_back(selectors.back()->getValue());
            }
        }
        // Half of what was kept goes, freeing room in blocks that still hold the rest.
        for (std::size_t i = 0; i < kept.size(); i += 2)
            kept[i].reset();
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]) {
            EXPECT_EQ(kept[i]->getValue(), expected[i]);
        }
    }
    for (std::size_t i = 0; i < selectors.size(); ++i)
        EXPECT_EQ(selectors[i]->getValue(), expectedSelectors[i]);
}

// The program reads a style sheet that does not fit in memory until an allocation fails, and goes
// on. Reading on afterwards hands out no room that went back to the heap when the failed reading
// let go of what it had read: what is read then keeps its text while the heap reuses its room.
// Run in a copy of the process whose address space is limited, which answers by its exit status.
TEST(PropertyPool, ReadingOnAfterMemoryRanOutUsesNoRoomGivenBack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer maps terabytes of shadow memory: the address space cannot be limited";
#endif
    // Rules whose properties take far more room than the lists that hold them: the allocation that
    // fails is then nearly always a block of the pool's, while the rules read so far fill it.
    std::string rules;
    for (int i = 0; i < 300'000; ++i)
        rules += ".a{margin:1px 2px;padding:3px;color:red;border-top:thin solid red;font:12px serif}";
    const pid_t child = ::fork();
    if (child == 0) {
        const std::size_t inUse = test::addressSpaceInUse();
        struct rlimit space { };
        ::getrlimit(RLIMIT_AS, &space);
        const rlim_t unlimited = space.rlim_cur;
        space.rlim_cur = inUse + (rlim_t(192) << 20);
        if (::setrlimit(RLIMIT_AS, &space) != 0)
            ::_exit(2);
        try {
            (void)statements::extractStatements(rules);
            ::_exit(3); // it fitted: the test shows nothing
        } catch (const std::bad_alloc&) { }
        space.rlim_cur = unlimited;
        ::setrlimit(RLIMIT_AS, &space);
        const auto read = statements::extractStatements(".a {margin: 1px} .b {color: red}");
        std::vector<void*> blocks;
        for (int i = 0; i < 8192; ++i) {
            blocks.push_back(::operator new (32 * 1024, std::align_val_t{32 * 1024}));
            std::memset(blocks.back(), 0xAB, 32 * 1024);
        }
        const bool kept = read.size() == 2 && read[0]->getValue() == ".a\r\n{margin: 1px}" &&
                          read[1]->getValue() == ".b\r\n{color: red}";
        ::_exit(kept ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the reading on ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: what was read lost its text, 2: no limit, 3: no shortage";
}

} // namespace
