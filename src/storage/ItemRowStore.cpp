#include "storage/ItemRowStore.h"

#include "storage/DietDb.h"
