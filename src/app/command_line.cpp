/*
 * Turns the argument list into Options in one pass from left to right, stopping at the first
 * argument it cannot take. An option either sets a flag or takes the next argument through the
 * value lambda, which moves the loop past it. A repeated option overwrites the earlier one. After
 * a failure the options read so far stay set, so Options is complete only when the result is true.
 */
#include "app/command_line.h"

#include <charconv>

namespace app {
namespace {
template <class T>
bool number(const std::string& s, T& out) {
    // from_chars takes no leading space or plus sign, and no minus for an unsigned type.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up: "12x" stops at the x and fails, as do an empty text and a
    // number too large for T.
    return ec == std::errc() && ptr == s.data() + s.size();
}
}  // namespace

const char* Usage() {
    return "usage: dressup [--headless] [--data-dir DIR] [--seed N] [--scene NAME] [--script FILE]\n"
           "               [--ads fill|nofill|flaky] [--fps N] [--screenshot-on-exit FILE]\n"
           "       dressup --list-sprites   (every picture name the build uses, one a line)\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // An option in the place of the value means the value was left out; taking the
            // option as the value would lose it silently.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                if (i + 1 < args.size()) error += ", not the option '" + args[i + 1] + "'";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--list-sprites") {
            o.listSprites = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--screenshot-on-exit") {
            if (!value(o.screenshotOnExit)) return false;
        } else if (a == "--seed") {
            // Parsed apart from o.seed, which stays unset without the option, so that a seed of 0
            // still counts as given.
            std::uint32_t seed = 0;
            if (!value(v)) return false;
            if (!number(v, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                return false;
            }
            o.seed = seed;
        } else if (a == "--fps") {
            if (!value(v)) return false;
            if (!number(v, o.fps) || o.fps < 1 || o.fps > 1000) {
                error = "--fps needs a whole number from 1 to 1000, not '" + v + "'";
                return false;
            }
        } else if (a == "--ads") {
            if (!value(v)) return false;
            if (v == "fill") o.ads = engine::AdFill::Fill;
            else if (v == "nofill") o.ads = engine::AdFill::NoFill;
            else if (v == "flaky") o.ads = engine::AdFill::Flaky;
            else {
                error = "--ads takes fill, nofill or flaky, not '" + v + "'";
                return false;
            }
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

}  // namespace app
