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

// A developer's trace is kept for the dump and the tests under its own level, and never
// reaches the console a player sees; the other levels do.
TEST(LogTest, ADebugLineIsKeptButNotEchoed) {
    engine::Log::Clear();
    engine::Log::SetEcho(true);
    testing::internal::CaptureStderr();
    engine::Log::Debug("trace");
    engine::Log::Info("told");
    const std::string echoed = testing::internal::GetCapturedStderr();
    engine::Log::SetEcho(false);
    EXPECT_EQ(echoed, "[info] told\n");
    ASSERT_EQ(engine::Log::Entries().size(), 2u);
    EXPECT_EQ(engine::Log::Entries()[0].level, engine::LogLevel::Debug);
    EXPECT_STREQ(engine::Log::LevelName(engine::LogLevel::Debug), "debug");
    EXPECT_TRUE(engine::Log::Contains("trace", engine::LogLevel::Debug));
    engine::Log::Clear();
}
