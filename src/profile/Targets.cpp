#include "profile/Targets.h"
