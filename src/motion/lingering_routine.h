#pragma once
// Starting a routine that ends before its first wait makes the engine read the routine's
// record after dropping it. Motion components start such routines (a motion without pauses,
// an empty list, a payment of nothing) through this wrapper, which runs the routine as a
// step and then keeps its record one frame longer.
#include "platform/engine/routine.h"

engine::Routine Lingering(engine::Routine inner);
