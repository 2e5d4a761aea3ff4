#include "storage/SettingsStore.h"

#include "storage/DietDb.h"
