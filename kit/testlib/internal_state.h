// State the kit's parts share; not for programs.
#pragma once

namespace testlib_internal {

// The current test case (from setTestCase), 0 before the first; failures name it.
extern int g_test_case;

// g_record_values and recordValue (the test overview log's record of every integer read)
// are declared in instream.h, whose inline reads use them.

}  // namespace testlib_internal
