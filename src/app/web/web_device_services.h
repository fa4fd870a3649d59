#pragma once
// The page's device services: an address opens in a new tab, through the same filter as the
// desktop's opener; a quit request ends the page's frames and says so on the page.
#include "platform/engine/application.h"

namespace app {

class WebDeviceServices : public engine::DeviceServices {
public:
    void OpenURL(const std::string& url) override;
    engine::OpenResult Open(const std::string& url) override;
    void Quit() override;
};

}  // namespace app
