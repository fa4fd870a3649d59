/*
 * Passes photo requests to one replaceable service; the default one only records each request and
 * returns a default result.
 */
#include "platform/widgets/photo.h"

namespace engine {
namespace {
std::vector<PhotoRequest> recordedRequests;

class RecordingCamera : public PhotoService {
public:
    FileResult Take(const PhotoRequest& request) override {
        recordedRequests.push_back(request);
        return {};
    }
};

std::unique_ptr<PhotoService>& service() {
    // Built on first use and never null, because SetService puts a new recorder in place of a null
    // pointer.
    static std::unique_ptr<PhotoService> current = std::make_unique<RecordingCamera>();
    return current;
}
}  // namespace

FileResult Photo::Take(const PhotoRequest& request) { return service()->Take(request); }

void Photo::SetService(std::unique_ptr<PhotoService> camera) {
    service() = camera ? std::move(camera) : std::make_unique<RecordingCamera>();
}

const std::vector<PhotoRequest>& Photo::recorded() { return recordedRequests; }

void Photo::Reset() {
    SetService(nullptr);
    // The list lives outside the recorder, so changing the service does not empty it.
    recordedRequests.clear();
}

}  // namespace engine
