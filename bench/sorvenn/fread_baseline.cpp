// Reading baseline: reads standard input with fread in 64 KiB blocks and parses every
// integer token (optional '-', decimal digits), summing them so that nothing is optimised
// away. The floor that a validator's strict reading is measured against.
// Time: O(size of the input).
#include <cstdio>

int main() {
  static char buffer[1 << 16];
  long long sum = 0, count = 0, value = 0;
  bool in_number = false, negative = false;
  for (;;) {
    const size_t got = std::fread(buffer, 1, sizeof buffer, stdin);
    if (got == 0) break;
    for (size_t i = 0; i < got; i++) {
      const char ch = buffer[i];
      if (ch >= '0' && ch <= '9') {
        value = value * 10 + (ch - '0');
        in_number = true;
      } else {
        if (in_number) sum += negative ? -value : value, count++;
        value = 0;
        in_number = false;
        negative = ch == '-';
      }
    }
  }
  if (in_number) sum += negative ? -value : value, count++;
  std::printf("%lld numbers, sum %lld\n", count, sum);
  return 0;
}
