#pragma once
// The full-screen test advert's place in key and controller play: while it shows, its close
// control is the only one the focus ring can rest on, and the back key closes it.
namespace app {

void InstallAdvertFocus();

}  // namespace app
