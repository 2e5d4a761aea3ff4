#include "storage/ProfileStore.h"

#include "storage/DietDb.h"
