/*
 * Feeds argument lists to the command line parser and checks the exact wording of its refusals,
 * with Parse gathering the result flag, the options and the error into one value.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

struct Parsed {
    bool ok;
    app::Options options;
    std::string error;
};

Parsed Parse(const std::vector<std::string>& args) {
    Parsed p;
    p.ok = app::ParseCommandLine(args, p.options, p.error);
    return p;
}

}  // namespace

TEST(CommandLineTest, AnOptionWithoutItsValueIsRefusedAndNeverSwallowsTheNext) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--data-dir", "--headless"}, "--data-dir needs a value, not the option '--headless'"},
        {{"--script", "--seed", "3"}, "--script needs a value, not the option '--seed'"},
        {{"--headless", "--scene"}, "--scene needs a value"},
        {{"--fps", "--fps", "30"}, "--fps needs a value, not the option '--fps'"},
    };
    for (const auto& [args, error] : cases) {
        const Parsed p = Parse(args);
        EXPECT_FALSE(p.ok) << error;
        EXPECT_EQ(p.error, error);
    }
    // The leading ./ keeps this value from being taken for an option, so the folder is accepted
    // and the later --headless still sets its flag.
    const Parsed named = Parse({"--data-dir", "./--headless", "--headless"});
    ASSERT_TRUE(named.ok) << named.error;
    EXPECT_EQ(named.options.dataDir, "./--headless");
    EXPECT_TRUE(named.options.headless);
    // A single dash does not make -1 an option here: it reaches the number check and is refused
    // for its range.
    EXPECT_EQ(Parse({"--seed", "-1"}).error, "--seed needs a whole number from 0 to 4294967295, not '-1'");
}
