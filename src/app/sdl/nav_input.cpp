/*
 * Turns key presses and controller events into the engine's navigation key presses. Keys and
 * buttons map one to one, while a stick axis is first reduced to a direction and presses only when
 * that direction changes. Both handlers report whether the event was theirs, which can be true
 * even when nothing was pressed. Controller handles are kept by instance id from the added event
 * until the removed event or the destructor.
 */
#include "app/sdl/nav_input.h"

#include <optional>

#include "platform/input/nav_keys.h"

namespace app {
namespace {
// How far the stick must lean to count as a push, and back within to count as let go.
constexpr Sint16 kStickPush = 20000;
constexpr Sint16 kStickRest = 8000;

std::optional<engine::NavKey> keyOf(const SDL_Keysym& k) {
    using engine::NavKey;
    switch (k.sym) {
        case SDLK_UP: return NavKey::Up;
        case SDLK_DOWN: return NavKey::Down;
        case SDLK_LEFT: return NavKey::Left;
        case SDLK_RIGHT: return NavKey::Right;
        case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? NavKey::ShiftTab : NavKey::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return NavKey::Enter;
        case SDLK_SPACE: return NavKey::Space;
        case SDLK_ESCAPE: return NavKey::Escape;
        case SDLK_AC_BACK: return NavKey::Back;
        default: return std::nullopt;
    }
}

std::optional<engine::NavKey> buttonOf(Uint8 button) {
    using engine::NavKey;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return NavKey::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return NavKey::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return NavKey::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return NavKey::Right;
        case SDL_CONTROLLER_BUTTON_A: return NavKey::Enter;
        case SDL_CONTROLLER_BUTTON_B: return NavKey::Back;
        default: return std::nullopt;
    }
}

bool isMove(engine::NavKey k) {
    using engine::NavKey;
    return k == NavKey::Up || k == NavKey::Down || k == NavKey::Left || k == NavKey::Right || k == NavKey::Tab ||
           k == NavKey::ShiftTab;
}

// -1, 0 or 1 for a stick axis, keeping the last direction while the stick is between rest and push.
int stickDirection(Sint16 value, int last) {
    // The gap between the two limits stops a trembling stick from pressing repeatedly: after 21000
    // gives 1, 15000 keeps 1 and 7000 gives 0. A stick thrown straight across to -21000 gives -1
    // without passing through 0.
    if (value >= kStickPush) return 1;
    if (value <= -kStickPush) return -1;
    if (value > -kStickRest && value < kStickRest) return 0;
    return last;
}
}  // namespace

void NavInput::Start() {
    // Marked before the attempt, so a failed start is not repeated; started_ separately records
    // success, so that the destructor quits only a subsystem that was started.
    if (tried_) return;
    tried_ = true;
    // Without a controller subsystem the keyboard still works.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

NavInput::~NavInput() {
    // The handles belong to the subsystem, so they are closed before it is quit.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool NavInput::HandleKey(const SDL_KeyboardEvent& key) {
    const auto nav = keyOf(key.keysym);
    // An unmapped key is left for the caller to use, unlike a swallowed repeat, which still counts
    // as handled.
    if (!nav) return false;
    // Held arrows move on; a held Enter or Escape does not press again.
    if (key.repeat && !isMove(*nav)) return true;
    engine::PressNavKey(*nav);
    return true;
}

bool NavInput::HandleController(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, good only for opening; in the removed, button and
            // axis events it is the instance id, hence the map's key.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // SDL counts the opens of a controller, so closing a repeated one gives back only
                // the extra reference and the stored handle stays valid.
                if (controllers_.count(id)) SDL_GameControllerClose(c);
                else controllers_[id] = c;
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (const auto nav = buttonOf(e.cbutton.button)) engine::PressNavKey(*nav);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            using engine::NavKey;
            const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
            if (!x && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
            // A controller seen for the first time gets 0, the centre, so its first full push
            // counts as a change.
            int& last = (x ? stickX_ : stickY_)[e.caxis.which];
            const int now = stickDirection(e.caxis.value, last);
            if (now != last && now != 0) {
                // The stick's y grows downwards.
                if (x) engine::PressNavKey(now > 0 ? NavKey::Right : NavKey::Left);
                else engine::PressNavKey(now > 0 ? NavKey::Down : NavKey::Up);
            }
            // Stored even when nothing was pressed: the return to 0 is what lets a second push the
            // same way press again.
            last = now;
            return true;
        }
        default: return false;
    }
}

}  // namespace app
