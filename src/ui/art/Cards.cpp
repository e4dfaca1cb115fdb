#include "ui/art/Art.h"

namespace poker::ui {

void registerCardPainters() {}

}  // namespace poker::ui
