#include "diet/DietViewSettings.h"
