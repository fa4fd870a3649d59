#pragma once
// The page's device services: an address opens in a new tab, through the same filter as the
// desktop's opener; a quit request ends the page's frames and says so on the page; a buzz is
// the browser's vibration; a file for the player (a photo) goes to the share sheet or is
// downloaded, since the page's storage is out of the player's reach, and leaves that storage.
#include "platform/engine/application.h"

namespace app {

class WebDeviceServices : public engine::DeviceServices {
public:
    void OpenURL(const std::string& url) override;
    engine::OpenResult Open(const std::string& url) override;
    void Quit() override;
    void Vibrate(int milliseconds) override;
    engine::FileOffer Offer(const std::string& path, const std::string& type) override;
};

}  // namespace app
