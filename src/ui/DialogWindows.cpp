/*
 * Builds each dialog's window only when it is first needed. The constructor registers one slot per
 * dialog Form, pairing the Form with a build function. render() runs a slot's build the first time
 * its Form is visible, then renders every built view. make() finds the slot by the Form's address
 * and stores the new DialogView there, so each build function calls make() for its own Form before
 * adding controls. The slots own the views until this object is destroyed.
 */
#include "ui/DialogWindows.h"

#include <QLineEdit>
#include <array>

#include "shell/CardBacks.h"
#include "shell/Cheat.h"
#include "shell/Credits.h"
#include "shell/SettingDialogs.h"
#include "ui/DesignPicker.h"

namespace poker::ui {

DialogWindows::DialogWindows(Game& game, QWidget* over)
    : game_(game), over_(over), art_(over ? over->devicePixelRatioF() : 1.0) {
  Dialogs& d = game_.ui.dialogs;
  const auto slot = [this](const Form& form, std::function<void()> build) {
    slots_.push_back({&form, std::move(build), nullptr});
  };
  // The three counter dialogs differ only in their names, their two handlers and the decoration
  // drawn in their frame.
  slot(d.FrmNumerodeCartas.form, [this, &d] {
    buildCounter(d.FrmNumerodeCartas, "FrmNumerodeCartas", FrmNumerodeCartas_Form_Unload,
                 FrmNumerodeCartas_Command1_Click, "EnfeiteCartas");
  });
  slot(d.FrmNumerodeFichas.form, [this, &d] {
    buildCounter(d.FrmNumerodeFichas, "FrmNumerodeFichas", FrmNumerodeFichas_Form_Unload,
                 FrmNumerodeFichas_Command1_Click, "EnfeiteFichas");
  });
  slot(d.FrmQuantasCartas.form, [this, &d] {
    buildCounter(d.FrmQuantasCartas, "FrmQuantasCartas", FrmQuantasCartas_Form_Unload,
                 FrmQuantasCartas_Command1_Click, "EnfeiteTroca");
  });
  slot(d.FrmValordaFicha.form, [this, &d] {
    buildText(d.FrmValordaFicha, "FrmValordaFicha", FrmValordaFicha_Form_Unload, false,
              "EnfeiteFicha");
  });
  slot(d.frmMeuNome.form, [this, &d] {
    buildText(d.frmMeuNome, "frmMeuNome", frmMeuNome_Form_Unload, false, "EnfeiteRosto");
  });
  slot(d.FrmTrapassa.form, [this, &d] {
    buildText(d.FrmTrapassa, "FrmTrapassa", FrmTrapassa_Form_Unload, true, "EnfeiteBola");
  });
  slot(d.FrmSelFundos.form, [this] { buildChooser(); });
  slot(d.frmAbout.form, [this] { buildCredits(); });
  render();
}

DialogView* DialogWindows::make(Form& form, const char* name, void (*onUnload)(Game&)) {
  Game& g = game_;
  for (Slot& s : slots_) {
    if (s.form != &form) continue;
    // The unload handler holds the Game by reference and the plain function pointer, so the view
    // can call it without this object.
    s.view = std::make_unique<DialogView>(g, art_, form, name, [&g, onUnload] { onUnload(g); }, over_);
    return s.view.get();
  }
  return nullptr;
}

void DialogWindows::buildCounter(CountDialog& d, const char* name, void (*onUnload)(Game&),
                                 void (*onCommand)(Game&), const char* decoration) {
  DialogView* v = make(d.form, name, onUnload);
  v->addFrame(d.Frame1);
  v->addFrame(d.Frame2);
  v->addLabel(d.Label2, LabelTone::Text);
  Game& g = game_;
  v->addButton(d.Command1, [&g, onCommand] { onCommand(g); });
  v->addLabel(d.Label1, LabelTone::Value);
  // The picture goes with the counter, in whichever frame holds it.
  const Control* holder = d.Command1.Container ? d.Command1.Container : &d.Frame1;
  if (auto* frame = qobject_cast<FrameView*>(v->widgetOf(*holder))) frame->decoration = decoration;
}

void DialogWindows::buildText(TextDialog& d, const char* name, void (*onUnload)(Game&),
                              bool password, const char* decoration) {
  DialogView* v = make(d.form, name, onUnload);
  FrameView* frame = v->addFrame(d.Frame1);
  frame->decoration = decoration;
  v->addLabel(d.Label2, LabelTone::Text);
  v->addLabel(d.Label1, LabelTone::Value);
  v->addTextBox(d.Text1, password);
}

void DialogWindows::buildChooser() {
  CardBackChooser& c = game_.ui.dialogs.FrmSelFundos;
  DialogView* v = make(c.form, "FrmSelFundos", FrmSelFundos_Form_Unload);
  Game& g = game_;
  // Keeps each toolbar's view by its row index for the DesignPicker below, which takes rows 1 and
  // 2.
  std::array<ToolbarView*, 4> rows{};
  for (int row = 0; row < static_cast<int>(c.ToolbarCartas.size()); ++row) {
    ToolbarView* t = v->addToolbar(c.ToolbarCartas[static_cast<std::size_t>(row)]);
    rows[static_cast<std::size_t>(row)] = t;
    // The row is captured by value, so each toolbar reports its own index along with the button.
    t->onButtonClick = [&g, row](int button) {
      g.handle([&g, row, button] { FrmSelFundos_ToolbarCartas_ButtonClick(g, row, button); });
    };
    // The preview row's two pictures are the design the chooser tries out.
    t->mapKey = [&c](const std::string& key) -> std::string {
      // The mapping reads the chooser's trial design each time it is called, so the preview
      // follows every change to TesteFrente and TesteDorso without being rebuilt.
      if (key == "FRENTE") return c.TesteFrente;
      if (key == "DORSO") return c.TesteDorso;
      return key;
    };
  }
  // The two rows of designs answer the keys; a click on a design chooses it
  // as before, and moves the focus mark there.
  new DesignPicker(
      *rows[1], *rows[2],
      [&g](int row, int button) {
        g.handle([&g, row, button] { FrmSelFundos_ToolbarCartas_ButtonClick(g, row, button); });
      },
      v);
  // "OK" lies beyond the window's edge, where no one can see it or click it:
  // it is no stop of the focus, and Enter is its key.
  v->setEnterStep([&g] { FrmSelFundos_Command1_Click(g); });
  v->addButton(c.Command2, [&g] { FrmSelFundos_Command2_Click(g); });
}

void DialogWindows::buildCredits() {
  CreditsWindow& a = game_.ui.dialogs.frmAbout;
  DialogView* v = make(a.form, "frmAbout", frmAbout_Form_Unload);
  v->addPicture(a.Picture1);
  v->addLabel(a.LblTitle, LabelTone::Title);
  v->addLabel(a.LblDescription, LabelTone::Text)->setWordWrap(true);
  v->addLabel(a.lblVersion, LabelTone::Text);
  v->addLabel(a.LblAuthor, LabelTone::Text)->setWordWrap(true);
  // Rules between the blocks: under the title, and above the credit line.
  v->addRule(a.LblTitle.Left, (a.LblTitle.Top + a.LblTitle.Height + a.LblDescription.Top) / 2,
             a.LblTitle.Width);
  // The second rule lies midway between the picture's bottom and the author line's top.
  v->addRule(a.LblAuthor.Left, (a.Picture1.Top + a.Picture1.Height + a.LblAuthor.Top) / 2,
             a.LblAuthor.Width);
}

void DialogWindows::render() {
  for (Slot& s : slots_) {
    // A Form that never becomes visible never gets a window. A build runs before the first render,
    // so that render draws the new widgets at once.
    if (!s.view && s.form->Visible) s.build();
    if (s.view) s.view->render();
  }
}

DialogView* DialogWindows::windowOf(const Form& form) {
  for (Slot& s : slots_) {
    if (s.form != &form) continue;
    // A Form that is not yet visible still gets its widgets here. DialogView::render returns at
    // once while the Form is hidden and its window is not shown.
    if (!s.view) {
      s.build();
      s.view->render();
    }
    return s.view.get();
  }
  return nullptr;
}

}  // namespace poker::ui
