// The page runs on one thread (a build without shared memory, so that it needs no special
// headers from the server). A thread the game starts runs to its end at once, on the
// calling thread, and joining it returns at once: the work it hands back through the
// main-thread queue arrives at the next frame as it would from a real thread. The same
// holds for the pictures a screen draws in parallel on the desktop.
#include <pthread.h>

#include <cerrno>
#include <new>

namespace {
struct Finished {
    void* result = nullptr;
};
}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t*, void* (*start)(void*), void* arg) {
    auto* finished = new (std::nothrow) Finished;
    if (finished == nullptr) return EAGAIN;
    finished->result = start(arg);
    *thread = reinterpret_cast<pthread_t>(finished);
    return 0;
}

extern "C" int pthread_join(pthread_t thread, void** result) {
    auto* finished = reinterpret_cast<Finished*>(thread);
    if (result != nullptr) *result = finished->result;
    delete finished;
    return 0;
}

extern "C" int pthread_detach(pthread_t thread) {
    delete reinterpret_cast<Finished*>(thread);
    return 0;
}
