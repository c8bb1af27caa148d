// Kit failures end the process; these helpers check them in a forked child.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "exact_pattern.h"

// The statement must end the run with status 3 and exactly this line on standard error.
#define EXPECT_KIT_FAIL(statement, message)            \
  EXPECT_EXIT(statement, ::testing::ExitedWithCode(3), \
              ::contest::testing::exactly(std::string("FAIL ") + (message) + "\n"))
