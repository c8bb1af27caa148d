// State the kit's parts share; not for programs.
#pragma once

#include <string>

namespace testlib_internal {

// Escapes control bytes and quotes so that a value shows on one line of a message.
std::string printable(const std::string& text);

// Called by the strict reader for every integer it accepts, so that the test overview log
// can tell which bounds were hit. Cheap when no log was asked for.
void recordValue(const std::string& name, long long value, long long min, long long max);

}  // namespace testlib_internal
