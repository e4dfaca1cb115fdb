#include "ui/art/Art.h"

namespace poker::ui {

void registerTablePainters() {}

}  // namespace poker::ui
