#include "storage/FoodsStore.h"

#include "storage/DietDb.h"
