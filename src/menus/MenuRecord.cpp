#include "menus/MenuRecord.h"
