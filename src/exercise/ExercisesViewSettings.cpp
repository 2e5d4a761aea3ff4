#include "exercise/ExercisesViewSettings.h"
