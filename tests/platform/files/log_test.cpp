#include "platform/files/log.h"

#include <gtest/gtest.h>

// Log lines quote outfit names, item keys, paths and typed text: whatever they hold, the
// line that is kept (and echoed to the terminal) shows control bytes as escapes.
TEST(LogTest, ControlBytesInALineAreKeptAsEscapes) {
    engine::Log::Clear();
    engine::Log::Info("Outfit '\x1b]0;PWNED\x07\x1b[31mRED'");
    engine::Log::Warning(std::string("key \"a\0b\"\r\n", 11));
    ASSERT_EQ(engine::Log::Entries().size(), 2u);
    EXPECT_EQ(engine::Log::Entries()[0].text, "Outfit '\\x1b]0;PWNED\\x07\\x1b[31mRED'");
    EXPECT_EQ(engine::Log::Entries()[1].text, "key \"a\\x00b\"\\x0d\\x0a");
    engine::Log::Clear();
}
