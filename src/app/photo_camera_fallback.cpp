// The program without SDL2 takes no pictures, and says so rather than pretend.
#ifndef DRESSUP_HAS_SDL
#include <cerrno>

#include "app/photo_camera.h"
#include "platform/widgets/photo.h"

namespace app {
namespace {
class NoCamera : public engine::PhotoService {
public:
    engine::FileResult Take(const engine::PhotoRequest& request) override {
        return engine::FileResult::Fail(ENOTSUP, "no picture of " + request.path + ": this build cannot draw");
    }
};
}  // namespace

void InstallPhotoCamera() { engine::Photo::SetService(std::make_unique<NoCamera>()); }

}  // namespace app
#endif
