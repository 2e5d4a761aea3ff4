#include "diet/DietEntry.h"
