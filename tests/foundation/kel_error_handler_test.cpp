/*
 * Checks the process-wide holder of the last error, which keeps a number and a text. Setting a
 * number or a key looks the text up in the message catalogue, while a message given directly
 * replaces just the text.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"

using namespace vellicor::foundation;

namespace {

// Clearing on both sides of a test keeps an error set by one from being read by another.
class ErrorHolder : public ::testing::Test {
protected:
    void SetUp() override { clearErrorHandler(); }
    void TearDown() override { clearErrorHandler(); }
};

TEST_F(ErrorHolder, ClearedHolderReportsNothing)
{
    setLastError(ErrorNumber(2));
    clearErrorHandler();
    EXPECT_EQ(getLastError(), "");
    EXPECT_EQ(getLastErrorNumber(), ErrorNumber(0));
}

TEST_F(ErrorHolder, NumbersAndKeysBecomeTexts)
{
    setLastError(ErrorNumber(2));
    EXPECT_EQ(getLastError(), "the file does not exist");
    EXPECT_EQ(getLastErrorNumber(), ErrorNumber(2));

    setLastError("Style Sheet Not Saved");
    EXPECT_EQ(getLastError(), "the style sheet has not been saved");
    // The number for a key is compared with one built from the looked-up text, not from the key
    // itself.
    EXPECT_EQ(getLastErrorNumber(), ErrorNumber(std::string("the style sheet has not been saved")));

    setLastError(ErrorNumber(ENOSPC));
    EXPECT_EQ(getLastError(), "the disk is full");
}

TEST_F(ErrorHolder, AMessageWinsUntilTheNextNumber)
{
    setLastError(ErrorNumber(2));
    setLastErrorMessage("Vellicor can't locate the original");
    EXPECT_EQ(getLastError(), "Vellicor can't locate the original");
    EXPECT_EQ(getLastErrorNumber(), ErrorNumber(2));
    // Any new number drops the message, even 0, whose text is empty.
    setLastError(ErrorNumber(0));
    EXPECT_EQ(getLastError(), "");
}

TEST_F(ErrorHolder, UnknownNegativeNumbersShareOneText)
{
    setLastError(ErrorNumber(-39));
    const std::string known = getLastError();
    EXPECT_EQ(known, getMessage(-39));
    setLastError(ErrorNumber(-1));
    const std::string unknown = getLastError();
    setLastError(ErrorNumber(-100));
    EXPECT_EQ(getLastError(), unknown);
    // Numbers without an entry fall back to entry 254, so -1 and -100 read alike, while -39 has
    // its own text.
    EXPECT_EQ(unknown, getMessage(254));
    EXPECT_NE(known, unknown);
}

} // namespace
