#include "ui/art/Art.h"

namespace poker::ui {

void registerChipPainters() {}

}  // namespace poker::ui
