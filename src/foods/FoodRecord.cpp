#include "foods/FoodRecord.h"
