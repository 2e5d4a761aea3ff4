#include "storage/ExlibStore.h"

#include "storage/DietDb.h"
