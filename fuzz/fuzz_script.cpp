// Any text given to the script reader is either a list of commands or a bad line with its
// number; parsing and matching never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ParsedScript parsed = engine::ParseScript(text);
    for (const auto& cmd : parsed.commands) {
        if (cmd.line <= 0) __builtin_trap();
        // Paths from a script are matched against names; the matcher must stay linear.
        engine::PathMatches("Canvas/dressScroller/Item3/coinSlot", cmd.path);
        engine::PathMatches(cmd.path, cmd.path);
    }
    if (!parsed.commands.empty() && parsed.errorLine != 0 && parsed.errorLine <= parsed.commands.back().line)
        __builtin_trap();
    return 0;
}
