/*
 * Awaits the given routine to its end, then one frame more.
 */
#include "motion/lingering_routine.h"

engine::Routine Lingering(engine::Routine inner) {
    co_await inner;
    co_await engine::NextFrame();
}
