#include "state/Dialogs.h"

namespace poker {

Dialogs::Dialogs() {
  for (Form* f : {&FrmNumerodeCartas.form, &FrmNumerodeFichas.form, &FrmQuantasCartas.form,
                  &FrmValordaFicha.form, &frmMeuNome.form, &FrmTrapassa.form, &FrmSelFundos.form,
                  &frmAbout.form}) {
    f->Modal = true;
  }
}

}  // namespace poker
