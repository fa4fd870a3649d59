/*
 * Passes an action on to MainThread, whose queue the engine drains near the end of each frame it
 * runs.
 */
#include "platform/ad_network_a.h"

#include "platform/main_thread.h"

namespace engine {

void NetworkAClient::RunOnMainThread(std::function<void()> action) { MainThread::Post(std::move(action)); }

}  // namespace engine
