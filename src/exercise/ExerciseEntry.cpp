#include "exercise/ExerciseEntry.h"
