#pragma once
// What the page's tests and benchmarks ask the running game through the module: play a
// script (the desktop's --script commands, its frames stepped at once at the fixed rate
// without drawing), where an object is drawn, and how long a drawn frame takes; and what the
// page's own text box hands to the game's text fields.
#include <string>

namespace engine {
class InputField;
}

namespace app {

class GameWindow;
void InstallPageHooks(GameWindow& window, int fps);
// A text field as the page's own text box follows it (JSON: its path, centre and size in
// canvas units, its text and limit), or "" for none.
std::string DescribeTextField(const engine::InputField* field);
// Whether the screen in front has nothing over its backdrop: no picture but the backdrop spans
// the canvas (no loading screen, no dialog's dimmed cover) and no advert shows; the page's own
// controls show only then.
bool NothingOverBackdrop();
// The page changed the game between frames (a script, an imported save): frames again, and
// the next one looks at what changed.
void WakePage();

}  // namespace app
