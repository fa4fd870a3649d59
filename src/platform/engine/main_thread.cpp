/*
 * Carries actions from other threads to the main one. One mutex guards the queue and the wake
 * callback, but both the callback and the actions run with it released, so either may post again
 * without deadlocking.
 */
#include "platform/engine/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {
namespace {
std::mutex mutex;
std::vector<std::function<void()>> queue;
std::thread::id mainId = std::this_thread::get_id();
std::function<void()> wakeUp;
}  // namespace

void MainThread::Post(std::function<void()> action) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(action));
        wake = wakeUp;
    }
    if (wake) wake();
}

std::size_t MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Taking the whole queue fixes the batch: an action that posts itself again waits for the
        // next drain instead of keeping this one going.
        batch.swap(queue);
    }
    for (auto& action : batch) Engine::Guard("posted action", action);
    return batch.size();
}

bool MainThread::Pending() {
    std::lock_guard lock(mutex);
    return !queue.empty();
}

void MainThread::SetWake(std::function<void()> wake) {
    std::lock_guard lock(mutex);
    wakeUp = std::move(wake);
}

void MainThread::Clear() {
    std::lock_guard lock(mutex);
    queue.clear();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == mainId; }
void MainThread::BindToCurrentThread() { mainId = std::this_thread::get_id(); }

}  // namespace engine
