#include "motion/motion_types.h"
