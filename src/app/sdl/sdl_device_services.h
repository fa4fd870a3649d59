#pragma once
// The desktop's device services: addresses open in the system's browser through SDL, and a
// quit request ends the window's loop.
#include "platform/engine/application.h"

namespace app {

class SdlDeviceServices : public engine::DeviceServices {
public:
    void OpenURL(const std::string& url) override;
    engine::OpenResult Open(const std::string& url) override;
    void Quit() override;
};

}  // namespace app
