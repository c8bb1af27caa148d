// opt<T>: a generator's command-line options.
//
// opt<T>(index) reads argv[index] (opt<int>(1) is the first argument). opt<T>(key) reads a
// named option, written "-key value", "--key value", "-key=value" or "--key=value"; a key
// given twice keeps its last value. A word starting with '-' and then a digit or '.' is a
// value, not a key, so negative numbers can be passed.
// T is int, long long, double or std::string. Integers accept exponent notation whose
// expansion is a whole number ("1e5" is 100000, "2.5e3" is 2500). A missing option or a
// value of the wrong form ends the run through the kit with a message starting "Opts: ".
#pragma once

#include <string>
#include <type_traits>

namespace testlib_internal {

void parseOptions(int argc, char* argv[]);

const std::string& optionByIndex(int index);
const std::string& optionByKey(const std::string& key);

long long parseIntegerOption(const std::string& value, long long min, long long max);
double parseDoubleOption(const std::string& value);

template <class T>
T convertOption(const std::string& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, double>) {
    return parseDoubleOption(value);
  } else if constexpr (std::is_same_v<T, int>) {
    return static_cast<int>(parseIntegerOption(value, -2147483648LL, 2147483647LL));
  } else {
    static_assert(std::is_same_v<T, long long>, "opt<T>: T is int, long long, double or std::string");
    return parseIntegerOption(value, static_cast<long long>(-9223372036854775807LL - 1), 9223372036854775807LL);
  }
}

}  // namespace testlib_internal

template <class T>
T opt(int index) {
  return testlib_internal::convertOption<T>(testlib_internal::optionByIndex(index));
}

template <class T>
T opt(const std::string& key) {
  return testlib_internal::convertOption<T>(testlib_internal::optionByKey(key));
}
