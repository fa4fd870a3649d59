#pragma once
// What the page's tests and benchmarks ask the running game through the module: play a
// script (the desktop's --script commands, its frames stepped at once at the fixed rate
// without drawing), where an object is drawn, and how long a drawn frame takes.
namespace app {

class GameWindow;
void InstallPageHooks(GameWindow& window, int fps);

}  // namespace app
