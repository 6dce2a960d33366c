#include "accounted_test.h"
