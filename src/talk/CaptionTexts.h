#pragma once
// The situation keys of the speech captions and their texts.
#include <string_view>
#include <vector>

namespace poker {

struct CaptionText {
  std::string_view line1;
  std::string_view line2;
  // Line 2 ends in "as" that drops its "s" before an amount of one chip.
  bool singular = false;
};

struct CaptionKey {
  std::string_view key;
  std::vector<CaptionText> texts;  // one text, or the variants drawn among
};

// The key's texts, or null for a key outside the list ("Clean" included).
// "PEDECARTAS" is not in the list: its lines depend on the side and amount.
const CaptionKey* findCaptionKey(std::string_view key);

}  // namespace poker
