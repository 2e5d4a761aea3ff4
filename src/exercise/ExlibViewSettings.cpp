#include "exercise/ExlibViewSettings.h"
