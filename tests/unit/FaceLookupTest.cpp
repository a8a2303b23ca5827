/*
 * Tests the font-file lookup against the fonts installed on the system: the design face must
 * resolve to an IPAPGothic file, and a family list gives a file only when some family really
 * matches.
 */
#include "platform/FaceLookup.h"

#include <gtest/gtest.h>

TEST(FaceLookup, DesignFaceIsSubstitutedByIpaPGothic)
{
    const std::optional<std::string> file = designFaceFile();
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->find("ipagp"), std::string::npos) << *file;
}

TEST(FaceLookup, OnlyARealMatchCounts)
{
    // An unknown family must not fall back to a default font's file, and an empty list gives
    // nothing.
    EXPECT_FALSE(fontFileOfFirstFamily({"No Such Family 12345"}).has_value());
    EXPECT_TRUE(fontFileOfFirstFamily({"No Such Family 12345", "IPAPGothic"}).has_value());
    EXPECT_FALSE(fontFileOfFirstFamily({}).has_value());
}
