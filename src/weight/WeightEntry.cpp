#include "weight/WeightEntry.h"
