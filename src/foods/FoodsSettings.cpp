#include "foods/FoodsSettings.h"
