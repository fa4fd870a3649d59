#pragma once
// The camera behind engine::Photo for this program: SDL's software renderer drawing the
// requested objects alone into a picture in memory, written as a PNG (app/sdl); a build
// without SDL2 gets one that says it cannot take pictures.
namespace app {

void InstallPhotoCamera();

}  // namespace app
