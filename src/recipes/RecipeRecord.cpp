#include "recipes/RecipeRecord.h"
