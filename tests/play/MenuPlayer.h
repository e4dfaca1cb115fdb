/*
 * Drives the random player away from the table. Every input goes through deliver_, and every
 * outcome is tallied in report. mouseDown checks that a popup is asked for only between hands with
 * button 2, then picks a weighted item from offeredItems. choose runs that item's handler and
 * checks saves, loads and new deals against GameFiles and the chip counts. For a dialog item it
 * first puts actOnDialog on the platform's event clock, and actOnDialog keeps rescheduling itself
 * while the dialog is up. generation_ ties each scheduled input to the choice that made it, and a
 * broken rule is thrown as PlayFailure.
 */
#pragma once
// The random player between hands and away from the table: mouse-downs of
// any button on the four surfaces that open the popup, a choice from the
// popup as the skin offers it (or none), and the dialogs its items open,
// worked with random values while they are up. The dialogs are modal: the
// item's handler waits until the dialog's closing handler hides it, so the
// dialog's inputs are put on the clock before the item is chosen, and each
// one puts the next there while the dialog stays up.
#include <QString>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Dice.h"
#include "GameFiles.h"
#include "Invariants.h"
#include "platform/test/TestPlatform.h"
#include "shell/CardBacks.h"
#include "shell/Cheat.h"
#include "shell/Credits.h"
#include "shell/Menu.h"
#include "shell/NewGame.h"
#include "shell/SavedGame.h"
#include "shell/SavedGameFormat.h"
#include "shell/SettingDialogs.h"
#include "table/Closing.h"

namespace poker::play {

// Tallies of one stretch of menu play; add sums another report field by field, merging the maps by
// key, and leaves sair as it is.
struct MenuReport {
  int mouseDowns = 0;
  int popups = 0;           // popups shown
  int popupsDismissed = 0;  // shown and closed with no choice
  std::map<std::string, int> chosen;   // menu items chosen
  std::map<std::string, int> dialogs;  // dialogs worked while up
  int dialogInputs = 0;
  int cheatRight = 0, cheatWrong = 0;
  int savesGood = 0, savesBad = 0, savesCancelled = 0;
  int loadsGood = 0, loadsBad = 0, loadsCancelled = 0;
  int deals = 0;           // chips dealt again by a menu item
  int closedInDialog = 0;  // the main window closed with a dialog up
  bool sair = false;       // the game ended by "Sair"

  void add(const MenuReport& o) {
    mouseDowns += o.mouseDowns, popups += o.popups, popupsDismissed += o.popupsDismissed;
    for (const auto& [k, n] : o.chosen) chosen[k] += n;
    for (const auto& [k, n] : o.dialogs) dialogs[k] += n;
    dialogInputs += o.dialogInputs, cheatRight += o.cheatRight, cheatWrong += o.cheatWrong;
    savesGood += o.savesGood, savesBad += o.savesBad, savesCancelled += o.savesCancelled;
    loadsGood += o.loadsGood, loadsBad += o.loadsBad, loadsCancelled += o.loadsCancelled;
    deals += o.deals, closedInDialog += o.closedInDialog;
  }
};

// Runs one input as the skin does: name (a literal), argument, handler.
using Deliver = std::function<void(const char*, int, const std::function<void()>&)>;

// Holds references to the game, platform, dice and the caller's chip total, so all of these must
// outlive it; it owns only its GameFiles.
class MenuPlayer {
 public:
  // chipTotal: the chips of the table, which a new deal sets.
  MenuPlayer(Game& g, testing::TestPlatform& platform, Dice& dice, Deliver deliver, int& chipTotal)
      : g_(g), platform_(platform), dice_(dice), deliver_(std::move(deliver)),
        chipTotal_(chipTotal), files_(dice) {}

  // Public and never reset here, so counts pile up over every call.
  MenuReport report;

  // A mouse-down on one of the four surfaces; when it asks for the popup,
  // the skin shows it and the player picks from it.
  void mouseDown() {
    // Indexed by surface, in the same order as the switch inside the delivered handler.
    static const char* const kSurfaces[] = {"Form_MouseDown", "FrameToFiler_MouseDown",
                                            "ToolbarPlayerCoins_MouseDown",
                                            "ToolbarPlayer_MouseDown"};
    // Three of six entries are 2, so the popup button comes up half the time; button 1 comes up a
    // third of the time and button 4 a sixth.
    static const int kButtons[] = {2, 2, 2, 1, 1, 4};
    const int surface = dice_.below(4);
    const int button = dice_.oneOf(kButtons);
    // Shift is 0 four times in five; otherwise it is 1 to 7.
    const int shift = dice_.chance(0.8) ? 0 : 1 + dice_.below(7);
    const auto x = static_cast<float>(dice_.below(10000));
    const auto y = static_cast<float>(dice_.below(7600));
    const int frame = dice_.below(19);
    // Read before the handler runs, since the handler may change the phase; phase 50 is the only
    // one in which the popup may be asked for.
    const bool between = g_.s.Jogosessao.number() == 50;
    ++report.mouseDowns;
    deliver_(kSurfaces[surface], button, [=, this] {
      switch (surface) {
        case 0: Form_MouseDown(g_, button, shift, x, y); break;
        case 1: FrameToFiler_MouseDown(g_, frame, button, shift, x, y); break;
        case 2: ToolbarPlayerCoins_MouseDown(g_, button, shift, x, y); break;
        default: ToolbarPlayer_MouseDown(g_, button, shift, x, y); break;
      }
    });
    // The handler may have closed the main window, and then there is nothing left to check.
    if (g_.closed()) return;
    PopupMenu& menu = g_.ui.main.Menu;
    // The popup must be pending exactly when between && button == 2: button 1 in phase 50 must not
    // ask, and button 2 in phase 40 must not either.
    if (menu.PopupPending != (between && button == 2))
      fail(std::string("a mouse-down of button ") + std::to_string(button) + " in phase \"" +
           g_.s.Jogosessao.trimmed() + "\" " + (menu.PopupPending ? "asks" : "does not ask") +
           " for the popup");
    if (!menu.PopupPending) return;
    // The skin clears PopupPending as it shows the popup, before any choice is made.
    deliver_("popup shown", -1, [&menu] { menu.PopupPending = false; });
    ++report.popups;
    if (g_.closed()) return;
    if (dice_.chance(0.003)) {  // closed from outside while the popup is up
      deliver_("close box (popup up)", -1, [this] { closeMainWindow(g_); });
      return;
    }
    const std::vector<const Item*> offered = offeredItems();
    if (offered.empty()) fail("the popup offers nothing");
    double total = 0;
    for (const Item* i : offered) total += i->weight;
    // r is uniform in [0, total + 0.6), and each item's weight is subtracted in turn. With only
    // MnuNova (0.3) and MnuSair (0.25) offered, r below 0.3 picks Nova, below 0.55 picks Sair, and
    // otherwise the popup closes unchosen, about 52% of the time.
    double r = static_cast<double>(dice_.next() >> 11) * 0x1.0p-53 * (total + 0.6);
    for (const Item* i : offered) {
      if ((r -= i->weight) < 0) return choose(*i);
    }
    ++report.popupsDismissed;
  }

 private:
  // member finds this item's MenuItem inside the popup by address; weight is relative to the other
  // offered items.
  struct Item {
    MenuItem PopupMenu::*member;
    void (*handler)(Game&);
    const char* name;
    double weight;
  };
  static constexpr Item kItems[] = {
      {&PopupMenu::MnuNova, MnuNova_Click, "MnuNova", 0.3},
      {&PopupMenu::MnuCarregar, MnuCarregar_Click, "MnuCarregar", 2.5},
      {&PopupMenu::MnuSalvar, MnuSalvar_Click, "MnuSalvar", 1.2},
      {&PopupMenu::MnuNroCartas, MnuNroCartas_Click, "MnuNroCartas", 1},
      {&PopupMenu::MnuNroFichas, MnuNroFichas_Click, "MnuNroFichas", 1},
      {&PopupMenu::MnuTroca, MnuTroca_Click, "MnuTroca", 1},
      {&PopupMenu::MnuVFicha, MnuVFicha_Click, "MnuVFicha", 1.5},
      {&PopupMenu::MnuNome, MnuNome_Click, "MnuNome", 1.5},
      {&PopupMenu::MnuFundos, MnuFundos_Click, "MnuFundos", 1},
      {&PopupMenu::MnuLimite, MnuLimite_Click, "MnuLimite", 1},
      {&PopupMenu::MnuFullxCor, MnuFullxCor_Click, "MnuFullxCor", 0.7},
      {&PopupMenu::MnuTrioXEscada, MnuTrioXEscada_Click, "MnuTrioXEscada", 0.7},
      {&PopupMenu::MnuMusica, MnuMusica_Click, "MnuMusica", 1},
      {&PopupMenu::MnuEfeitos, MnuEfeitos_Click, "MnuEfeitos", 1},
      {&PopupMenu::MnuTrapassa, MnuTrapassa_Click, "MnuTrapassa", 1.5},
      {&PopupMenu::MnuVerBaralho, MnuVerBaralho_Click, "MnuVerBaralho", 1},
      {&PopupMenu::MnuVerCartas, MnuVerCartas_Click, "MnuVerCartas", 1},
      {&PopupMenu::MnuAbout, MnuAbout_Click, "MnuAbout", 0.4},
      {&PopupMenu::MnuSair, MnuSair_Click, "MnuSair", 0.25},
  };

  [[noreturn]] void fail(const std::string& what) { throw PlayFailure{what}; }

  // What the skin puts in the popup: visible, enabled items, and only those
  // of a submenu that is itself visible and enabled.
  std::vector<const Item*> offeredItems() {
    PopupMenu& menu = g_.ui.main.Menu;
    const std::vector<PopupMenu::Entry> entries = menu.Tree();
    std::vector<const Item*> out;
    bool submenuOpen = false;
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const MenuItem& item = *entries[k].item;
      // An entry followed by a deeper one is a submenu header, never a choice; it only records
      // whether the items under it may show.
      if (k + 1 < entries.size() && entries[k + 1].depth > entries[k].depth) {
        submenuOpen = item.Visible && item.Enabled;
        continue;
      }
      if (entries[k].depth > 1 && !submenuOpen) continue;
      if (!item.Visible || !item.Enabled || item.Separator()) continue;
      for (const Item& i : kItems)
        if (&(menu.*i.member) == &item) out.push_back(&i);
    }
    return out;
  }

  // Snapshots the messages, settings, chips and Carregando first, so that a refused load can be
  // shown to have changed nothing.
  void choose(const Item& item) {
    ++report.chosen[item.name];
    GameState& s = g_.s;
    auto& messages = platform_.dialogs_.messages;
    const std::size_t messagesBefore = messages.size();
    const Settings settingsBefore = s.settings();
    const std::string chipsBefore = chipState(s);
    const bool carregandoBefore = s.Carregando;
    // A new deal is predicted for MnuNova, and for MnuNroFichas only when NroMao is 2; a
    // successful load adds one later.
    bool dealt = item.handler == MnuNova_Click ||
                 (item.handler == MnuNroFichas_Click && s.NroMao == 2);
    bool saveGood = false;
    std::string savePath;
    GameFiles::Pick load;
    if (item.handler == MnuSalvar_Click) {
      savePath = files_.savePath(saveGood);
      // An empty path pushes no answer, which the file window takes as a cancel.
      if (!savePath.empty()) platform_.dialogs_.answers.push_back(savePath);
    } else if (item.handler == MnuCarregar_Click) {
      load = files_.loadPick();
      if (!load.path.empty()) platform_.dialogs_.answers.push_back(load.path);
    } else if (item.handler == MnuSair_Click) {
      report.sair = true;  // it ends the program: nothing comes back
    }
    // Bumping the generation makes any input still scheduled for an earlier dialog stale. actLater
    // must come before deliver_, because a modal item's handler does not return until its dialog
    // is hidden.
    ++generation_;
    if (opensDialog(item)) actLater(generation_);

    deliver_(item.name, -1, [&, this] {
      item.handler(g_);
      if (g_.closed()) return;
      const bool message = messages.size() != messagesBefore;
      if (item.handler == MnuSalvar_Click) {
        afterSave(savePath, saveGood, message);
      } else if (item.handler == MnuCarregar_Click) {
        // Refused means cancelled or a message shown; cancels and bad files are counted apart.
        const bool refused = load.path.empty() || message;
        if (refused) {
          load.path.empty() ? ++report.loadsCancelled : ++report.loadsBad;
          if (!message) fail("a load that did nothing says nothing");
          // Only a certain pick with expected settings must load; mutated files may go either way.
          if (load.certain && load.expected) fail("a good file is refused: " + messages.back());
          if (!(s.settings() == settingsBefore) || chipState(s) != chipsBefore ||
              s.Carregando != carregandoBefore)
            fail("a refused load changed the game: " + messages.back());
        } else {
          ++report.loadsGood;
          if (load.certain && !load.expected) fail("a bad file is loaded: " + load.path);
          // The cheat views are taken from before the load, since a file does not hold them.
          if (load.expected && !(s.settings() == withViewsOf(*load.expected, settingsBefore)))
            fail("a load gives other settings than its file's: " + load.path);
          dealt = true;
        }
      }
      if (!dealt) return;
      ++report.deals;
      // After any deal, each side holds NroFichas and all three piles are empty; with NroFichas
      // 100 the new chip total is 200.
      if (s.FichasPlayer != s.NroFichas || s.FichasPoker != s.NroFichas ||
          s.FichasMesaPlayer != 0 || s.FichasMesaPoker != 0 || s.FichasCentro != 0)
        fail("a new deal of " + std::to_string(s.NroFichas) + " chips a side leaves " +
             chipState(s));
      chipTotal_ = 2 * s.NroFichas;
    });
  }

  // The answers are cleared first, so an answer the handler did not use cannot reach the next file
  // window.
  void afterSave(const std::string& path, bool good, bool message) {
    platform_.dialogs_.answers.clear();
    if (!good) {
      // A non-empty bad path must produce a message; an empty one is a cancel and may pass
      // silently.
      if (!path.empty() && !message) fail("a save to a bad path says nothing: " + path);
      message ? ++report.savesBad : ++report.savesCancelled;
      return;
    }
    ++report.savesGood;
    if (message) fail("a save to a good path fails: " + platform_.dialogs_.messages.back());
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // The written file is parsed against the current settings and must give them back exactly.
    // Only then is it recorded for loadPick to reload later.
    const std::optional<Settings> back = readSavedGame(text, g_.s.settings(), error);
    if (!back || !(*back == g_.s.settings()))
      fail("a saved file does not read back as the game's settings: " + path + " " + error);
    files_.saved(path, *back);
  }

  // A file's settings with the cheat views of `views`, which a load leaves alone.
  static Settings withViewsOf(Settings file, const Settings& views) {
    file.VerBaralho = views.VerBaralho;
    file.VerCartas = views.VerCartas;
    return file;
  }

  // The items whose modal dialog needs inputs scheduled ahead; the others return by themselves.
  static bool opensDialog(const Item& item) {
    return item.handler == MnuNroCartas_Click || item.handler == MnuNroFichas_Click ||
           item.handler == MnuTroca_Click || item.handler == MnuVFicha_Click ||
           item.handler == MnuNome_Click || item.handler == MnuFundos_Click ||
           item.handler == MnuTrapassa_Click || item.handler == MnuAbout_Click;
  }

  // ---- the dialog that is up

  void actLater(unsigned generation, std::int64_t after = -1) {
    // By default, 80% of inputs come within 0 to 1499 clock units and the rest within 0 to 7999.
    if (after < 0) after = dice_.chance(0.8) ? dice_.below(1500) : dice_.below(8000);
    platform_.events_.at(platform_.events_.now() + after,
                         [this, generation] { actOnDialog(generation); });
  }

  void actOnDialog(unsigned generation) {
    // A stale generation or a closed window ends this chain of inputs.
    if (generation != generation_ || g_.closed()) return;
    Dialogs& d = g_.ui.dialogs;
    const char* open = openDialogName(g_);
    if (!open) return;
    // seen_ makes each dialog count once per choice, however many inputs it takes.
    if (seen_ != generation) {
      seen_ = generation;
      ++report.dialogs[open];
    }
    ++report.dialogInputs;
    if (dice_.chance(0.004)) {  // closed from outside with the dialog up
      ++report.closedInDialog;
      deliver_("close box (dialog up)", -1, [this] { closeMainWindow(g_); });
      return;
    }
    std::int64_t next = -1;
    if (d.FrmNumerodeCartas.form.Visible) {
      count(FrmNumerodeCartas_Command1_Click, FrmNumerodeCartas_Form_Unload);
    } else if (d.FrmNumerodeFichas.form.Visible) {
      count(FrmNumerodeFichas_Command1_Click, FrmNumerodeFichas_Form_Unload);
    } else if (d.FrmQuantasCartas.form.Visible) {
      count(FrmQuantasCartas_Command1_Click, FrmQuantasCartas_Form_Unload);
    } else if (d.FrmValordaFicha.form.Visible) {
      text(d.FrmValordaFicha, kValues, FrmValordaFicha_Form_Unload);
    } else if (d.frmMeuNome.form.Visible) {
      text(d.frmMeuNome, kNames, frmMeuNome_Form_Unload);
    } else if (d.FrmTrapassa.form.Visible) {
      password();
    } else if (d.FrmSelFundos.form.Visible) {
      chooser();
    } else if (d.frmAbout.form.Visible) {
      // The credits run a while; now and then long enough for the music to start again.
      if (d.frmAbout.ContaCreditos > 0 && dice_.chance(0.5))
        deliver_("frmAbout close", -1, [this] { frmAbout_Form_Unload(g_); });
      else
        next = dice_.chance(0.02) ? 320000 : dice_.below(5000);
    }
    // The chain goes on only while some dialog is still up; frmAbout may set a longer wait in
    // next.
    if (!g_.closed() && openDialogName(g_)) actLater(generation, next);
  }

  // Shared by the three count dialogs: a close 30% of the time, otherwise Command1.
  void count(void (*command1)(Game&), void (*unload)(Game&)) {
    if (dice_.chance(0.3))
      deliver_("dialog close", -1, [this, unload] { unload(g_); });
    else
      deliver_("dialog Command1", -1, [this, command1] { command1(g_); });
  }

  // Strings typed into FrmValordaFicha.
  static constexpr const char* kValues[] = {
      "5,00", "2,5", "2.5", " 7 ", "abc", "1.000,00", "-3", "", "0", "0,01", "9.999.999,99",
      "1e9", "99999999999999999999", "-0", "nan", "inf", "1.234,5", "   ", "3,14159265358979",
      "1000", "10000000", "-9999999", "12,", ",5", "R$ 5,00"};
  // Strings typed into frmMeuNome.
  static constexpr const char* kNames[] = {
      "", "   ", "Zé", "  Maria  ", "Jogador Número Um Dois", "a", "Challenger", "Çà€ ü",
      "123456789012345", " 1234567890123456", "\xF0\x9F\x82\xA1 Ás", "Ana\tMaria\n",
      "\r\n", "\xEF\xBB\xBF", "\xC2\xA0\xC2\xA0", "\xE2\x80\xAE" "Ana\xE2\x80\xA8Maria"};

  // A few characters as a keyboard gives them: letters, digits, blanks,
  // separators, accents, a symbol beyond the first plane.
  std::string garbage(int most) {
    // Pieces can be several bytes each, so garbage(22) can run to more than 22 bytes.
    static const char* const kPieces[] = {"a", "Z", "0", "7", " ", " ", ",", ".", "-", "e",
                                          "é", "ç", "ã", "€", "\xF0\x9F\x82\xA1", "'", "\"", "%"};
    std::string out;
    // below(most + 1) gives 0 to most pieces, so the result may be empty.
    for (int n = dice_.below(most + 1); n > 0; --n) out += dice_.oneOf(kPieces);
    return out;
  }

  // The skin writes what is typed, cut at the box's length, into the model.
  void type(TextBox& box, std::string typed) {
    // A quarter of the time the new text is appended to what the box already holds.
    if (dice_.chance(0.25)) typed = box.Text + typed;  // typed on after what is there
    QString cut = QString::fromStdString(typed);
    // QString::left counts UTF-16 units, so a symbol beyond the first plane uses two of MaxLength.
    if (box.MaxLength > 0) cut = cut.left(box.MaxLength);
    deliver_("type", static_cast<int>(cut.size()),
             [&box, s = cut.toStdString()] { box.Text = s; });
  }

  template <std::size_t N>
  void text(TextDialog& d, const char* const (&choices)[N], void (*unload)(Game&)) {
    // 35% of inputs close the dialog instead of typing.
    if (dice_.chance(0.35)) {
      deliver_("dialog close", -1, [this, unload] { unload(g_); });
      return;
    }
    type(d.Text1, dice_.chance(0.6) ? std::string(dice_.oneOf(choices)) : garbage(22));
  }

  void password() {
    TextDialog& d = g_.ui.dialogs.FrmTrapassa;
    static const char* const kTries[] = {"BolaDeCristal  ", "BolaDeCristal  ", "BolaDeCristal",
                                         "BolaDeCristal   ", "boladecristal  ", "", "Eu Não Sei..."};
    if (dice_.chance(0.4)) {
      // A close is counted right only when the text matches the first of kTries exactly, trailing
      // blanks included.
      d.Text1.Text == "BolaDeCristal  " ? ++report.cheatRight : ++report.cheatWrong;
      deliver_("FrmTrapassa close", -1, [this] { FrmTrapassa_Form_Unload(g_); });
      return;
    }
    type(d.Text1, dice_.chance(0.75) ? std::string(dice_.oneOf(kTries)) : garbage(18));
  }

  void chooser() {
    // Command1, Command2 and close each come up one time in six; a card button comes up half the
    // time.
    switch (dice_.below(6)) {
      case 0:
        deliver_("FrmSelFundos Command1", -1, [this] { FrmSelFundos_Command1_Click(g_); });
        return;
      case 1:
        deliver_("FrmSelFundos Command2", -1, [this] { FrmSelFundos_Command2_Click(g_); });
        return;
      case 2:
        deliver_("FrmSelFundos close", -1, [this] { FrmSelFundos_Form_Unload(g_); });
        return;
      default: {
        // Row is 1 or 2 four times in five, otherwise 0 to 3. The argument is 100 × row + button,
        // so row 2, button 7 gives 207.
        const int row = dice_.chance(0.8) ? 1 + dice_.below(2) : dice_.below(4);
        const int button = 1 + dice_.below(10);
        deliver_("FrmSelFundos ButtonClick", 100 * row + button, [this, row, button] {
          FrmSelFundos_ToolbarCartas_ButtonClick(g_, row, button);
        });
      }
    }
  }

  Game& g_;
  testing::TestPlatform& platform_;
  Dice& dice_;
  Deliver deliver_;
  // Belongs to the caller and is rewritten on each deal checked in choose.
  int& chipTotal_;
  GameFiles files_;
  // Bumped on each choice; seen_ holds the last generation whose dialog was counted.
  unsigned generation_ = 0;
  unsigned seen_ = 0;
};

}  // namespace poker::play
