#pragma once
// The full-screen test advert as the player meets it in the window: what it shows and where
// its close control is. While an advert shows, every press goes to it: the close control
// closes it (a rewarded advert closed before its countdown ends pays nothing) and anything
// else is swallowed, as on a phone.
#include <string>

#include <glm/glm.hpp>

#include "platform/widgets/graphic.h"

namespace app {

struct AdvertCoverText {
    std::string title;      // "Test advert"
    std::string source;     // network and format
    std::string countdown;  // the whole seconds left, or empty once it has ended
    std::string note;       // what closing now means
};

bool AdvertShowing();
AdvertCoverText DescribeAdvert();
engine::CanvasRect AdvertCloseControl();
// True when the press went to the advert.
bool PressAdvertCover(glm::vec2 canvasPoint);
// The back key closes the advert as the close control does; true when one was showing.
bool BackOnAdvertCover();
// Scripted play in a window has no one to press the close control: the advert closes when its
// countdown ends, as it does headless.
void CloseAdvertWhenDone();

}  // namespace app
