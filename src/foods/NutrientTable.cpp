#include "foods/NutrientTable.h"
