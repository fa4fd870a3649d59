/*
 * Binds the calling thread as the engine's main thread before GoogleTest runs.
 */
#include <gtest/gtest.h>

#include "platform/engine/main_thread.h"

int main(int argc, char** argv) {
    engine::MainThread::BindToCurrentThread();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
