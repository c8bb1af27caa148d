/*
 * Parses the command line into one process-wide store and answers lookups from it, failing through
 * the kit with "Opts:" messages. parseOptions keeps every argument by position. It also records
 * "-key value", "-key=value" and "--key" forms by key, the last occurrence winning, and marks a
 * final key without a value as dangling. parseIntegerOption accepts plain integers and exponent
 * forms that denote whole numbers, computed exactly in 128 bits. parseDoubleOption checks the form
 * before converting.
 */
#include "options.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "quit.h"

namespace testlib_internal {
namespace {

struct Options {
  std::vector<std::string> args;                       // argv[0 .. argc-1]
  std::unordered_map<std::string, std::string> named;  // key -> last value
  std::unordered_map<std::string, bool> dangling;      // keys written last, without a value
};

Options& options() {
  static Options instance;
  return instance;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-key" or "--key" (possibly "=value"), but not "-5", "-.5" or a lone "-"/"--".
bool isKey(const std::string& arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  const std::size_t start = arg[1] == '-' ? 2 : 1;
  return start < arg.size() && !isDigit(arg[start]) && arg[start] != '.' && arg[start] != '=';
}

std::size_t digitsAt(const std::string& s, std::size_t& i) {
  const std::size_t from = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  return i - from;
}

[[noreturn]] void failValue(const char* expected, const std::string& value) {
  fail(std::string("Opts: ") + expected + " but '" + value + "' found");
}

}  // namespace

void parseOptions(int argc, char* argv[]) {
  Options& o = options();
  // Storing argv again and clearing both maps makes a second call replace the earlier options
  // rather than add to them.
  o.args.assign(argv, argv + argc);
  o.named.clear();
  o.dangling.clear();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!isKey(arg)) continue;
    const std::size_t start = arg[1] == '-' ? 2 : 1;
    // The first "=" splits the argument, so "--a=b=c" gives key a the value "b=c".
    const std::size_t eq = arg.find('=');
    if (eq != std::string::npos) {
      o.named[arg.substr(start, eq - start)] = arg.substr(eq + 1);
      o.dangling.erase(arg.substr(start, eq - start));
    } else if (i + 1 < argc) {
      // The next argument is taken as the value whatever it looks like, so "-a -b" gives a the
      // value "-b".
      o.named[arg.substr(start)] = argv[++i];
      o.dangling.erase(arg.substr(start));
    } else {
      // A value from an earlier occurrence stays in named, but optionByKey reports the dangling
      // key first.
      o.dangling[arg.substr(start)] = true;
    }
  }
}

const std::string& optionByIndex(int index) {
  const Options& o = options();
  if (index < 0 || static_cast<std::size_t>(index) >= o.args.size())
    fail("Opts: index '" + std::to_string(index) + "' is out of range: the command line has " +
         std::to_string(o.args.empty() ? 0 : o.args.size() - 1) + " argument(s)");
  return o.args[static_cast<std::size_t>(index)];
}

const std::string& optionByKey(const std::string& key) {
  const Options& o = options();
  if (o.dangling.count(key) != 0) fail("Opts: key '" + key + "' is given without a value");
  const auto it = o.named.find(key);
  if (it == o.named.end()) fail("Opts: unknown key '" + key + "'");
  return it->second;
}

long long parseIntegerOption(const std::string& value, long long min, long long max) {
  std::size_t i = 0;
  const bool negative = i < value.size() && value[i] == '-';
  if (negative) ++i;
  const std::size_t mantissa_start = i;
  const std::size_t int_digits = digitsAt(value, i);
  std::size_t frac_digits = 0;
  bool point = false;
  if (i < value.size() && value[i] == '.') {
    point = true;
    ++i;
    frac_digits = digitsAt(value, i);
  }
  const std::size_t mantissa_end = i;
  const bool exponent = i < value.size() && (value[i] == 'e' || value[i] == 'E');
  if (!exponent) {
    // Plain form: an optional '-' and decimal digits, nothing else.
    if (point || int_digits == 0 || i != value.size()) failValue("expected integer", value);
  } else {
    ++i;
    if (int_digits + frac_digits == 0) failValue("expected typical exponential notation", value);
  }
  long long exp = 0;
  if (exponent) {
    // A sign is consumed through value[i++] only when one is present: "+" advances i and gives
    // false, "-" advances i and gives true.
    const bool exp_negative = i < value.size() && (value[i] == '-' || value[i] == '+') && value[i++] == '-';
    const std::size_t exp_start = i;
    if (digitsAt(value, i) == 0 || i != value.size()) failValue("expected typical exponential notation", value);
    for (std::size_t k = exp_start; k < value.size(); ++k) {
      exp = exp * 10 + (value[k] - '0');
      if (exp > 1000000) break;  // far beyond any 64-bit value; stop before it overflows
    }
    if (exp_negative) exp = -exp;
  }

  // The mantissa's digits without the point, leading zeros dropped; the value is
  // digits * 10^shift.
  std::string digits;
  for (std::size_t k = mantissa_start; k < mantissa_end; ++k)
    if (isDigit(value[k]) && !(digits.empty() && value[k] == '0')) digits += value[k];
  // Worked example: "1.5e3" gives digits "15" and shift 3 - 1 = 2, so the value is 1500.
  long long shift = exp - static_cast<long long>(frac_digits);
  if (digits.empty()) return 0;
  // A negative shift is paid for with trailing zeros. "100e-2" drops two zeros to give 1, while
  // "25e-1" stops on the 5 as not a whole number.
  while (shift < 0) {
    if (digits.back() != '0') failValue("expected integer", value);  // not a whole number
    digits.pop_back();
    ++shift;
    if (digits.empty()) return 0;
  }
  // Twenty digits already exceed any 64-bit value, so longer results fail here before a huge shift
  // could append a million zeros.
  if (static_cast<long long>(digits.size()) + shift > 20) failValue("integer overflow: expected integer", value);
  digits.append(static_cast<std::size_t>(shift), '0');
  unsigned __int128 magnitude = 0;
  for (char c : digits) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
  const __int128 result = negative ? -static_cast<__int128>(magnitude) : static_cast<__int128>(magnitude);
  // The comparison is made in 128 bits, so "1e19" fails against the largest long long as max
  // instead of wrapping.
  if (result < min || result > max) failValue("integer overflow: expected integer", value);
  return static_cast<long long>(result);
}

double parseDoubleOption(const std::string& value) {
  // An ordinary decimal or exponent form: [+-] digits [. digits] [e [+-] digits], or [+-] . digits ...
  std::size_t i = 0;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) ++i;
  std::size_t mantissa = digitsAt(value, i);
  if (i < value.size() && value[i] == '.') {
    ++i;
    mantissa += digitsAt(value, i);
  }
  // At least one mantissa digit is required, on either side of the point: "+.5" passes, "." fails.
  bool ok = mantissa > 0;
  if (ok && i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
    ++i;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) ++i;
    ok = digitsAt(value, i) > 0;
  }
  // strtod alone would also take forms such as leading blanks, "inf" or hexadecimal, so the whole
  // string is checked first. isfinite then rejects overflow such as "1e999".
  ok = ok && i == value.size();
  double result = 0;
  if (ok) {
    result = std::strtod(value.c_str(), nullptr);
    ok = std::isfinite(result);
  }
  if (!ok) failValue("expected float number", value);
  return result;
}

}  // namespace testlib_internal
