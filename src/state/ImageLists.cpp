/*
 * Turns card keys into deck-order tags and builds zero-padded stack and card-back picture keys.
 */
#include "state/ImageLists.h"

#include <cstdio>

namespace poker {

int CardTag(std::string_view card) {
  // Only the first 52 entries are searched, so "FRENTE" and "DORSO" give 0.
  for (int i = 0; i < 52; ++i)
    if (kImageListBarajas[static_cast<std::size_t>(i)] == card) return i + 1;
  return 0;
}

std::string StackKey(int value, int count) {
  char key[16];
  // Value 5, count 3 gives "F05_03".
  std::snprintf(key, sizeof key, "F%02d_%02d", value, count);
  return key;
}

std::string BackKey(int picture) {
  char key[16];
  std::snprintf(key, sizeof key, "Fundo%02d", picture);
  return key;
}

}  // namespace poker
