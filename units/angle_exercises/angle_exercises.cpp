#include "units/angle_exercises/angle_exercises.h"
