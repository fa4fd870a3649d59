#pragma once
// Pictures of part of the game: the game names some objects (a model and her backdrop,
// without the controls around them) and a file, and the drawing back-end draws those
// objects alone, as they are on screen now, into a PNG of the given size. The program sets
// the real camera; tests and builds without drawing get the recording one, which keeps each
// request and writes nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/files/file_ops.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace engine {

struct PhotoRequest {
    // Drawn with everything under them, in drawing order; absent ones are left out.
    std::vector<Ref<GameObject>> subjects;
    std::string path;
    int width = 1080;
    int height = 1920;
    // Whether the picture may take the place of a file already at `path` (a thumbnail of
    // its slot); when not, the take fails with EEXIST and changes nothing.
    bool replaces = true;
};

class PhotoService {
public:
    virtual ~PhotoService() = default;
    // Writes the picture durably (the old file stays whole when anything fails).
    virtual FileResult Take(const PhotoRequest& request) = 0;
};

class Photo {
public:
    static FileResult Take(const PhotoRequest& request);
    static void SetService(std::unique_ptr<PhotoService> service);
    // Every request the recording camera received, in order.
    static const std::vector<PhotoRequest>& recorded();
    // Back to the recording camera, with nothing recorded.
    static void Reset();
};

}  // namespace engine
