// State the kit's parts share; not for programs.
#pragma once

#include <string>

namespace testlib_internal {

// Escapes control bytes and quotes so that a value shows on one line of a message.
std::string printable(const std::string& text);

// g_record_values and recordValue (the test overview log's record of every integer read)
// are declared in instream.h, whose inline reads use them.

}  // namespace testlib_internal
