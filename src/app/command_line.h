#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/launch_options.h"

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string scene;
    std::string script;
    engine::AdFill ads = engine::AdFill::Fill;
    int fps = 60;
    std::string screenshotOnExit;
    bool help = false;
    bool listSprites = false;
};

// False with a message for a bad command line. An option's value never starts with "--"
// ("./--name" names such a file). The message quotes the arguments as they are: escape it
// with engine::PrintableText before showing it.
bool ParseCommandLine(const std::vector<std::string>& args, Options& options, std::string& error);
const char* Usage();

}  // namespace app
