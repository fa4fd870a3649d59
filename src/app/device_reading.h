#pragma once
// Reads what the device says about reading into the reading settings, before the first
// scene: its preferred languages (the system's, or the browser's on the page) and, on the
// page, whether the browser asks for less motion.
namespace app {

void ReadDeviceReadingHints();

}  // namespace app
