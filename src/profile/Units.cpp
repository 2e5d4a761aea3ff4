#include "profile/Units.h"
