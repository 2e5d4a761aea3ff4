#include "storage/CategoriesStore.h"

#include "storage/DietDb.h"
