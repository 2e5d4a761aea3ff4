#include "exercise/ExlibRecord.h"
