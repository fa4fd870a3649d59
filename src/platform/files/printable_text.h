#pragma once
// Text from outside (a script line, a path, an option) made safe to show on a terminal:
// control bytes, bytes that are not UTF-8, C1 controls, line separators and the marks that
// reorder text are written as escapes (\x1b, \u{202E}), so that nothing in a message can
// move the cursor, change colours or disguise what it says.
#include <string>
#include <string_view>

namespace engine {

std::string PrintableText(std::string_view text);

}  // namespace engine
