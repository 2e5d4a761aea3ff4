#include "weight/WeightViewSettings.h"
