/*
 * Hooks the advert cover into the focus system through callbacks, so its state is read at each
 * call.
 */
#include "app/advert_focus.h"

#include "app/advert_cover.h"
#include "platform/input/focus.h"

namespace app {

void InstallAdvertFocus() {
    engine::FocusCover cover;
    cover.showing = AdvertShowing;
    cover.controls = [] { return std::vector<engine::CanvasRect>{AdvertCloseControl()}; };
    // The index is ignored because the list holds one control.
    cover.press = [](int) { PressAdvertCover(AdvertCloseControl().centre); };
    cover.back = BackOnAdvertCover;
    engine::Focus::SetCover(std::move(cover));
}

}  // namespace app
