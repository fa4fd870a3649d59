/*
 * Passes the action on to MainThread::Post, moving it instead of copying it.
 */
#include "platform/services/ad_network_a.h"

#include "platform/engine/main_thread.h"

namespace engine {

void NetworkAClient::RunOnMainThread(std::function<void()> action) { MainThread::Post(std::move(action)); }

}  // namespace engine
