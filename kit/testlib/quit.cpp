#include "quit.h"
