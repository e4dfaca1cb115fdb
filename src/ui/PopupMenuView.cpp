/*
 * Each time a mouse-down handler has asked for the popup, the Screen's menu tree is turned into a
 * new QMenu, shown modally at a point, and the chosen item's handler is run through Game::handle.
 * kItems ties a menu item, by member pointer, to its click handler and to whether it toggles.
 * While exec runs, open_ points at the menu so that dismiss can close it from outside.
 */
#include "ui/PopupMenuView.h"

#include <QMenu>
#include <QTimer>
#include <iterator>
#include <utility>

#include "shell/CardBacks.h"
#include "shell/Cheat.h"
#include "shell/Credits.h"
#include "shell/Menu.h"
#include "shell/NewGame.h"
#include "shell/SavedGame.h"
#include "shell/SettingDialogs.h"

namespace poker::ui {

namespace {

using Handler = void (*)(Game&);

// One row per item: a member pointer, so the row matches the item on whichever PopupMenu instance
// is open, plus the item's click handler and a toggle flag that makes its action checkable even
// while unchecked.
struct ItemHandler {
  MenuItem PopupMenu::*item;
  Handler handler;
  bool toggle;
};

const ItemHandler kItems[] = {
    {&PopupMenu::MnuNova, MnuNova_Click, false},
    {&PopupMenu::MnuCarregar, MnuCarregar_Click, false},
    {&PopupMenu::MnuSalvar, MnuSalvar_Click, false},
    {&PopupMenu::MnuNroCartas, MnuNroCartas_Click, false},
    {&PopupMenu::MnuNroFichas, MnuNroFichas_Click, false},
    {&PopupMenu::MnuTroca, MnuTroca_Click, false},
    {&PopupMenu::MnuVFicha, MnuVFicha_Click, false},
    {&PopupMenu::MnuNome, MnuNome_Click, false},
    {&PopupMenu::MnuFundos, MnuFundos_Click, false},
    {&PopupMenu::MnuLimite, MnuLimite_Click, true},
    {&PopupMenu::MnuFullxCor, MnuFullxCor_Click, true},
    {&PopupMenu::MnuTrioXEscada, MnuTrioXEscada_Click, true},
    {&PopupMenu::MnuMusica, MnuMusica_Click, true},
    {&PopupMenu::MnuEfeitos, MnuEfeitos_Click, true},
    {&PopupMenu::MnuTrapassa, MnuTrapassa_Click, false},
    {&PopupMenu::MnuVerBaralho, MnuVerBaralho_Click, true},
    {&PopupMenu::MnuVerCartas, MnuVerCartas_Click, true},
    {&PopupMenu::MnuAbout, MnuAbout_Click, false},
    {&PopupMenu::MnuSair, MnuSair_Click, false},
};

// Linear search by address; an item with no row in kItems gets nullptr, and its action then runs
// nothing when chosen.
const ItemHandler* itemHandler(PopupMenu& menu, const MenuItem* item) {
  for (const ItemHandler& h : kItems)
    if (&(menu.*h.item) == item) return &h;
  return nullptr;
}

// Cream paper with a brass rim; the felt marks the item under the pointer.
const char* const kMenuStyle =
    "QMenu { background: #fbf3d8; color: #2b1d05; border: 1px solid #8a661a; padding: 4px 0; }"
    "QMenu::item { padding: 4px 22px 4px 24px; background: transparent; }"
    "QMenu::item:selected { background: #1a6802; color: #fff6dc; }"
    "QMenu::item:disabled { color: #a89c7c; }"
    "QMenu::separator { height: 1px; background: #d8b04c; margin: 4px 10px; }"
    "QMenu::right-arrow { width: 8px; height: 8px; }";

}  // namespace

void PopupMenuView::openIfPending(QPoint at) {
  PopupMenu& tree = game_.ui.main.Menu;
  if (!tree.PopupPending) return;
  // The request is cleared through game_.handle before the menu shows, so a mouse-down during exec
  // finds nothing pending; that call may close the game, which the next line checks.
  game_.handle([&tree] { tree.PopupPending = false; });
  if (game_.closed()) return;

  QMenu root(owner_);
  root.setObjectName(QStringLiteral("MnuPopup"));
  root.setStyleSheet(QString::fromLatin1(kMenuStyle));
  std::vector<std::pair<QAction*, const ItemHandler*>> actions;
  const std::vector<PopupMenu::Entry> entries = tree.Tree();
  QMenu* submenu = nullptr;  // the submenu that entries of depth 2 go into
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    const MenuItem& item = *it->item;
    // A depth-1 entry ends the current submenu, and deeper entries go into the last submenu
    // opened; a hidden header leaves submenu null, so its children are skipped with it.
    if (it->depth == 1) submenu = nullptr;
    if (it->depth > 1 && !submenu) continue;  // inside a hidden submenu
    QMenu* into = it->depth > 1 ? submenu : &root;
    // An entry heads a submenu when the entry after it is deeper; the last entry never does.
    const bool opensSubmenu = std::next(it) != entries.end() && std::next(it)->depth > it->depth;
    if (opensSubmenu) {
      if (!item.Visible) continue;
      submenu = into->addMenu(QString::fromStdString(item.Caption));
      submenu->setEnabled(item.Enabled);
      continue;
    }
    if (!item.Visible) continue;
    if (item.Separator()) {
      into->addSeparator();
      continue;
    }
    QAction* action = into->addAction(QString::fromStdString(item.Caption));
    const ItemHandler* handler = itemHandler(tree, &item);
    action->setCheckable(item.Checked || (handler && handler->toggle));
    action->setChecked(item.Checked);
    action->setEnabled(item.Enabled);
    actions.emplace_back(action, handler);
  }

  // With a zero delay the callback runs inside exec's own event loop, once the menu is up; the
  // timer is tied to root, so it is dropped with the menu.
  if (onShown) QTimer::singleShot(0, &root, [this, &root] { onShown(root); });
  open_ = &root;
  // Blocks until an item is chosen or the menu closes; a close, including one from dismiss(),
  // makes exec return null.
  QAction* chosen = root.exec(at);
  open_ = nullptr;
  // The main window may have closed while the menu was open.
  if (!chosen || game_.closed()) return;
  for (const auto& [action, handler] : actions) {
    // An action with no handler is ignored; the chosen handler runs through game_.handle like
    // other input, and only the first match runs.
    if (action != chosen || !handler) continue;
    Handler run = handler->handler;
    game_.handle([this, run] { run(game_); });
    return;
  }
}

void PopupMenuView::dismiss() {
  if (open_) open_->close();
}

}  // namespace poker::ui
