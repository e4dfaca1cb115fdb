/*
 * Implements the two number helpers: reading a number from the front of a text, and rounding
 * halves to the even neighbour using floor alone, so the floating-point rounding mode plays no
 * part.
 */
#include "state/Types.h"

#include <cmath>

namespace poker {

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipBlanks();
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  double value = 0;
  double scale = 0;  // 0 while before the decimal point
  for (; i < text.size(); ++i) {
    char c = text[i];
    // Blanks are skipped even between digits, so " 1 2.5" reads as 12.5.
    if (c == ' ' || c == '\t') continue;
    // Only the first point counts; a second one ends the number, so "1.2.3" reads as 1.2.
    if (c == '.' && scale == 0) {
      scale = 1;
      continue;
    }
    if (c < '0' || c > '9') break;
    if (scale == 0) {
      value = value * 10 + (c - '0');
    } else {
      scale /= 10;
      value += (c - '0') * scale;
    }
  }
  return sign * value;
}

long long roundHalfEven(double x) {
  const double floor = std::floor(x);
  const double rest = x - floor;
  auto r = static_cast<long long>(floor);
  // For -2.5 the floor is -3 with rest 0.5, and -3 is odd, so the result is -2.
  if (rest > 0.5 || (rest == 0.5 && r % 2 != 0)) ++r;
  return r;
}

}  // namespace poker
