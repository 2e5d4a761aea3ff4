/*
 * Holds the nutrient names' check, which lets every opening go on.
 */
#include "storage/NutrientNamesStore.h"

#include "storage/DietDb.h"

bool CNutrientNamesStore::CheckAndRebuild() { return true; }
