#include "profile/UserProfile.h"
