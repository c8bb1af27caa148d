#include "instream.h"
