#include "platform/files/printable_text.h"

#include <gtest/gtest.h>

TEST(PrintableTextTest, OnlyTextThatShowsAsItselfIsKept) {
    // A hex escape takes in every hex digit after it, so \x9b and 2J have to stay separate
    // literals.
    const std::pair<std::string, std::string> cases[] = {
        {"plain words 123 ~!", "plain words 123 ~!"},
        {"Zo\xc3\xab \xe6\x97\xa5", "Zo\xc3\xab \xe6\x97\xa5"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b" "2J", "\\u{009B}2J"},               // a C1 control sequence introducer
        {"\xe2\x80\xae" "txt.exe", "\\u{202E}txt.exe"},  // text shown right to left
        {"line\xe2\x80\xa8two", "line\\u{2028}two"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc3", "\\xc3"},                // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},       // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(engine::PrintableText(text), shown) << shown;
}
