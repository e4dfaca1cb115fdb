#include "ui/MainWindowView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegion>

#include "chips/ChipInput.h"
#include "hand/BettingButtons.h"
#include "hand/Call.h"
#include "hand/EndButtons.h"
#include "shell/Menu.h"
#include "state/Focus.h"
#include "table/Exchange.h"
#include "table/Closing.h"

namespace poker::ui {

namespace {

// Text colours and weights of the labels, by what they show.
void styleLabel(QLabel* l, const char* role) {
  const std::string r = role;
  QColor colour(0xf4, 0xf1, 0xe4);
  bool bold = true;
  if (r == "money") colour = QColor(0xff, 0xd7, 0x5e);
  else if (r == "name") colour = QColor(0xff, 0xe9, 0xa8);
  else if (r == "speech") colour = Qt::white, bold = false;
  else if (r == "message") colour = QColor(0x1b, 0x1b, 0x1b);
  if (r == "stack") l->setAlignment(Qt::AlignCenter);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, colour.darker(130));
  l->setPalette(pal);
  QFont font = l->font();
  font.setBold(bold);
  l->setFont(font);
}

// A plain fill: the felt, or the gold of a focus bar.
void fill(QWidget* w, const QColor& colour) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  w->setPalette(pal);
}

// The letter after the "&" of a caption, upper case; a null char for none.
QChar accessLetter(const std::string& caption) {
  const QString t = text(caption);
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != u'&') continue;
    if (t[i + 1] != u'&') return t[i + 1].toUpper();
    ++i;  // "&&" is a plain ampersand
  }
  return {};
}


// Whether a widget cannot be seen: hidden, or wholly covered by siblings
// above it that paint all of themselves. Its text need not follow the model then.
bool coveredOrHidden(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  if (!parent || !w->isVisibleTo(parent)) return true;
  QRegion seen(w->geometry());
  const QObjectList& siblings = parent->children();
  for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size() && !seen.isEmpty(); ++i) {
    const auto* s = qobject_cast<const QWidget*>(siblings[i]);
    if (!s || s->isWindow() || !s->isVisibleTo(parent)) continue;
    const bool opaque = s->testAttribute(Qt::WA_OpaquePaintEvent) ||
                        (s->autoFillBackground() && s->palette().window().isOpaque());
    if (opaque) seen -= s->geometry();
  }
  return seen.isEmpty();
}

}  // namespace

MainWindowView::MainWindowView(Game& game)
    : QWidget(nullptr), game_(game), art_(devicePixelRatioF()), popup_(game, this), binder_(this) {
  MainWindow& w = game_.ui.main;
  setObjectName(QStringLiteral("Frm_Principal"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kTableColour);
  setPalette(pal);

  for (Frame& f : w.FrameFromLeft) makeFrame(this, f, true);
  for (Frame& f : w.FrameFromRight) makeFrame(this, f, true);

  QFrame* principal = makeFrame(this, w.FraPrincipal, true);
  // The fillers lie beneath the bands, in the table frame or in a margin.
  for (int i = 0; i < static_cast<int>(w.FrameToFiler.size()); ++i) {
    const Frame& model = w.FrameToFiler[static_cast<std::size_t>(i)];
    QWidget* holder = model.Container ? widgetOf(*model.Container) : nullptr;
    FrameView* filler = makeFrame(holder ? holder : principal, model, true);
    filler->onMouseDown = [this, i](const QMouseEvent& e) {
      mouseDown(e, [this, i](const MouseDown& m) {
        FrameToFiler_MouseDown(game_, i, m.button, m.shift, m.x, m.y);
      });
    };
  }
  buildRackBand(principal, true);
  buildCardBand(principal, true);
  buildTableBand(principal);
  buildCardBand(principal, false);
  buildRackBand(principal, false);
  buildButtonFrames(principal);

  QFrame* message = makeFrame(principal, w.FraPokerMensagem, false);
  makePicture(message, w.PicturePokerMensagem);
  QLabel* messageText = makeLabel(message, w.LabelPokerMensagem, "message");
  messageText->setWordWrap(true);
  messageText->setAlignment(Qt::AlignCenter);

  makeToolbar(this, w.ToolbarBaraja);
  // The diagnostic line keeps the window's plain label look: default text
  // colour and font on the felt.
  QLabel* diag = makeLabel(this, w.LblMusicTime, nullptr, true);
  diag->setWordWrap(true);
  // A label lies beneath the window's frames: the diagnostic line shows only
  // where the table frame leaves the corner free (the deck view).
  diag->lower();

  render();
}

MainWindowView::~MainWindowView() = default;

void MainWindowView::bindGeometry(QWidget* widget, const Control& model) {
  // The access keys are looked at before the widget with the focus sees them.
  binder_.bind(widget, model);
  // A press that a control leaves alone stops there: only the window's own
  // surface is the window's.
  widget->setAttribute(Qt::WA_NoMousePropagation);
}

FrameView* MainWindowView::makeFrame(QWidget* parent, const Frame& model, bool felt) {
  auto* f = new FrameView(art_, parent);
  if (felt) fill(f, kTableColour);
  bindGeometry(f, model);
  return f;
}

LabelView* MainWindowView::makeLabel(QWidget* parent, const Label& model, const char* role,
                                     bool onlyWhenSeen) {
  auto* l = new LabelView(parent);
  if (role) styleLabel(l, role);
  l->setTextFormat(Qt::PlainText);
  bindGeometry(l, model);
  // The caption as last shown: a tick of the music clock changes one label,
  // and the others are not worth a conversion each time. That one label
  // mostly lies under the table: while it cannot be seen its text waits, as
  // setting it costs a layout and a repaint through the widgets above.
  // Whether it is covered changes only with the window's layout, which a
  // quiet redraw leaves as it is.
  binder_.draw(model, [this, l, &model, onlyWhenSeen, shown = std::string(), covered = false]() mutable {
    if (onlyWhenSeen && !quietRedraw_) covered = coveredOrHidden(l);
    if (covered || model.Caption == shown) return;
    shown = model.Caption;
    const QString t = text(shown);
    if (l->text() != t) l->setText(t);
  });
  return l;
}

QPushButton* MainWindowView::makeButton(QWidget* parent, CommandButton& model,
                                        std::function<void()> onClick) {
  auto* b = new ButtonView(parent);
  bindGeometry(b, model);
  binder_.draw(model, [b, &model, shown = std::string()]() mutable {
    if (model.Caption == shown) return;
    shown = model.Caption;
    const QString t = text(shown);
    if (b->text() == t) return;
    b->setText(t);
    // The window works the access keys itself (keyPressEvent), as the game
    // sees them: Qt's own mnemonic would click without moving the focus.
    b->setShortcut(QKeySequence());
  });
  commands_.push_back({&model, b, onClick});
  // The mouse gives a button the focus as it goes down.
  connect(b, &QPushButton::pressed, this, [this, &model] {
    game_.handle([this, &model] { SetFocus(game_, model); });
  });
  if (onClick) {
    connect(b, &QPushButton::clicked, this, [this, onClick = std::move(onClick)] {
      game_.handle(onClick);
    });
  }
  return b;
}

PictureView* MainWindowView::makePicture(QWidget* parent, const PictureBox& model) {
  auto* p = new PictureView(art_, parent);
  bindGeometry(p, model);
  binder_.draw(model, [p, &model] { p->setKey(model.Picture); });
  return p;
}

ToolbarView* MainWindowView::makeToolbar(QWidget* parent, const Toolbar& model) {
  auto* t = new ToolbarView(art_, model, parent);
  // The card backs are the design in use.
  const MainWindow& w = game_.ui.main;
  t->mapKey = [&w](const std::string& key) -> std::string {
    if (key == "FRENTE") return w.BarajasFrente;
    if (key == "DORSO") return w.BarajasDorso;
    return key;
  };
  bindGeometry(t, model);
  binder_.draw(model, [t] { t->sync(); });
  return t;
}

void MainWindowView::buildRackBand(QWidget* parent, bool poker) {
  MainWindow& w = game_.ui.main;
  ToolbarView* rack = makeToolbar(parent, poker ? w.ToolbarPokerCoins : w.ToolbarPlayerCoins);
  auto& pics = poker ? w.PicFichasPoker : w.PicFichasPlayer;
  auto& labels = poker ? w.LabelPokerFichasPOT : w.LabelPlayerFichasPOT;
  std::vector<PictureView*> picViews;
  std::vector<LabelView*> labelViews;
  for (int i = 0; i < 4; ++i) {
    picViews.push_back(makePicture(rack, pics[static_cast<std::size_t>(i)]));
    labelViews.push_back(makeLabel(picViews.back(), labels[static_cast<std::size_t>(i)], "stack"));
  }
  if (!poker) {
    for (Frame& bar : w.FraFichasFocus) fill(makeFrame(rack, bar, false), kFocusColour);
    wirePlayerStacks(rack, picViews, labelViews);
    rack->onMouseDown = [this](const QMouseEvent& e) {
      mouseDown(e, [this](const MouseDown& m) {
        ToolbarPlayerCoins_MouseDown(game_, m.button, m.shift, m.x, m.y);
      });
    };
  }
  QFrame* money = makeFrame(rack, poker ? w.FraPokerMoney : w.FraPlayerMoney, true);
  makeLabel(money, poker ? w.LabelPokerFichas : w.LabelPlayerFichas, "count");
  makeLabel(money, poker ? w.LabelPokerMoney : w.LabelPlayerMoney, "money");
}

// The player bets from his stacks: a click on a rack button, a stack's
// picture or its label; Space or Enter on the focused stack; the arrow keys
// move the focus between the stacks.
void MainWindowView::wirePlayerStacks(ToolbarView* rack, const std::vector<PictureView*>& pics,
                                      const std::vector<LabelView*>& labels) {
  Game& g = game_;
  rack->onButtonClick = [&g](int index) {
    g.handle([&g, index] { ToolbarPlayerCoins_ButtonClick(g, index); });
  };
  for (int i = 0; i < static_cast<int>(pics.size()); ++i) {
    PictureBox& model = g.ui.main.PicFichasPlayer[static_cast<std::size_t>(i)];
    PictureView* pic = pics[static_cast<std::size_t>(i)];
    pic->onPress = [&g, &model](Qt::MouseButton button) {
      if (button == Qt::LeftButton) g.handle([&g, &model] { SetFocus(g, model); });
    };
    pic->onClick = [&g, i] { g.handle([&g, i] { PicFichasPlayer_Click(g, i); }); };
    pic->onKeyDown = [&g, i](int keyCode, int shift) {
      g.handle([&g, i, keyCode, shift] { PicFichasPlayer_KeyDown(g, i, keyCode, shift); });
    };
    pic->onKeyPress = [&g, i](int key) {
      g.handle([&g, i, key] { PicFichasPlayer_KeyPress(g, i, key); });
    };
    labels[static_cast<std::size_t>(i)]->onClick = [&g, i] {
      g.handle([&g, i] { LabelPlayerFichasPOT_Click(g, i); });
    };
  }
}

// The player marks his cards for the exchange: a click on a card, or on the
// small picture beside it; Space or Enter on the focused picture; the arrow
// keys move the focus between the cards.
void MainWindowView::wirePlayerCards(ToolbarView* row, const std::vector<PictureView*>& pics) {
  Game& g = game_;
  row->onButtonClick = [&g](int index) {
    g.handle([&g, index] { ToolbarPlayer_ButtonClick(g, index); });
  };
  for (int i = 0; i < static_cast<int>(pics.size()); ++i) {
    PictureBox& model = g.ui.main.PicCartasPlayer[static_cast<std::size_t>(i)];
    PictureView* pic = pics[static_cast<std::size_t>(i)];
    pic->onPress = [&g, &model](Qt::MouseButton button) {
      if (button == Qt::LeftButton) g.handle([&g, &model] { SetFocus(g, model); });
    };
    pic->onClick = [&g, i] { g.handle([&g, i] { PicCartasPlayer_Click(g, i); }); };
    pic->onKeyDown = [&g, i](int keyCode, int shift) {
      g.handle([&g, i, keyCode, shift] { PicCartasPlayer_KeyDown(g, i, keyCode, shift); });
    };
    pic->onKeyPress = [&g, i](int key) {
      g.handle([&g, i, key] { PicCartasPlayer_KeyPress(g, i, key); });
    };
    // The game lights the focused card's picture (any colour but that of a
    // button's face): the skin draws that as a pointer toward the card.
    binder_.draw(model, [pic, &model] { pic->setPointer(model.BackColor >= 0); });
  }
}

void MainWindowView::buildCardBand(QWidget* parent, bool poker) {
  MainWindow& w = game_.ui.main;
  ToolbarView* row = makeToolbar(parent, poker ? w.ToolbarPoker : w.ToolbarPlayer);
  if (!poker) {
    row->showMarks = true;
    for (Frame& bar : w.FraCartasFocus) fill(makeFrame(row, bar, false), kFocusColour);
    std::vector<PictureView*> pics;
    for (PictureBox& pic : w.PicCartasPlayer) pics.push_back(makePicture(row, pic));
    wirePlayerCards(row, pics);
    row->onMouseDown = [this](const QMouseEvent& e) {
      mouseDown(e, [this](const MouseDown& m) {
        ToolbarPlayer_MouseDown(game_, m.button, m.shift, m.x, m.y);
      });
    };
  }
  QFrame* face = makeFrame(row, poker ? w.FraPokerFace : w.FraPlayerFace, true);
  makePicture(face, poker ? w.PicturePokerFace : w.PicturePlayerFace);
  auto& captions = poker ? w.LabelPokerCaption : w.LabelPlayerCaption;
  makeLabel(face, captions[0], "name");
  makeLabel(face, captions[1], "speech");
  makeLabel(face, captions[2], "speech")->setWordWrap(true);
}

void MainWindowView::buildTableBand(QWidget* parent) {
  MainWindow& w = game_.ui.main;
  ToolbarView* band = makeToolbar(parent, w.ToolbarMesa);
  QFrame* mesa = makeFrame(band, w.FraMesa, true);
  QFrame* pokerPile = makeFrame(mesa, w.FraPokerCoins, true);
  QFrame* centrePile = makeFrame(mesa, w.FraCoins, true);
  QFrame* playerPile = makeFrame(mesa, w.FraPlayerCoins, true);
  for (PictureBox& chip : w.PicturePokerCoin) makePicture(pokerPile, chip);
  for (PictureBox& chip : w.PictureCoin) makePicture(centrePile, chip);
  for (PictureBox& chip : w.PicturePlayerCoin) makePicture(playerPile, chip);
  makePicture(mesa, w.PictureMão);
  makeLabel(mesa, w.LabelManoMesa, "name");
  makeLabel(mesa, w.LabelMesa, "count");
  makeLabel(mesa, w.LabelMesaFichas, "count");
  makeLabel(mesa, w.LabelMesaMoney, "money");
  makeLabel(mesa, w.LabelPokerMesaTotalCoims, "count");
  makeLabel(mesa, w.LabelPlayerMesaTotalCoims, "count");
}

void MainWindowView::buildButtonFrames(QWidget* parent) {
  MainWindow& w = game_.ui.main;
  Game& g = game_;
  QFrame* bet = makeFrame(parent, w.FraApostaPlayer, true);
  makeButton(bet, w.CmdPago, [&g] { CmdPago_Click(g); });
  makeButton(bet, w.CmdTudo, [&g] { CmdTudo_Click(g); });
  makeButton(bet, w.CmdDesfazer[0], [&g] { CmdDesfazer_Click(g, 0); });
  makeButton(bet, w.CmdSair[0], [&g] { CmdSair_Click(g, 0); });
  makeButton(bet, w.CmdAcabei[0], [&g] { CmdAcabei_Click(g, 0); });
  QFrame* exchange = makeFrame(parent, w.FraPedeCartasPlayer, true);
  makeButton(exchange, w.CmdDesfazer[1], [&g] { CmdDesfazer_Click(g, 1); });
  makeButton(exchange, w.CmdSair[1], [&g] { CmdSair_Click(g, 1); });
  makeButton(exchange, w.CmdAcabei[1], [&g] { CmdAcabei_Click(g, 1); });
  QFrame* next = makeFrame(parent, w.FraMaisUma, true);
  makeButton(next, w.CmdMaisUma, [&g] { CmdMaisUma_Click(g); });
  makeButton(next, w.CmdSair[2], [&g] { CmdSair_Click(g, 2); });
  QFrame* showdown = makeFrame(parent, w.FraConfrontarJogos, true);
  makeButton(showdown, w.CmdConfrontar, [&g] { CmdConfrontar_Click(g); });
}

void MainWindowView::render() {
  const Form& form = game_.ui.main.Frm_Principal;
  if (form.Caption != shownCaption_) {
    shownCaption_ = form.Caption;
    setWindowTitle(text(shownCaption_));
  }
  const QSize client(px(form.Width - kFrameWidth), px(form.Height - kFrameHeight));
  if (size() != client) setFixedSize(client);
  // Hiding or disabling the widget with the focus makes Qt pass the focus
  // on by itself (focusNextPrevChild): that is no Tab of the player's, and
  // the game has already moved its focus where it belongs.
  rendering_ = true;
  binder_.render();
  rendering_ = false;
  if (game_.closed()) {
    popup_.dismiss();
    if (isVisible()) hide();
    QCoreApplication::quit();
    return;
  }
  if (isVisible() != form.Visible) {
    setVisible(form.Visible);
    // The table takes the keys as it comes up, as the game's focus expects.
    if (form.Visible) activateWindow();
  }
  mirrorFocus();
}

void MainWindowView::redraw(const Control& model) {
  rendering_ = quietRedraw_ = true;
  binder_.redraw(model);
  rendering_ = quietRedraw_ = false;
}

QWidget* MainWindowView::widgetOf(const Control& model) const { return binder_.widgetOf(model); }

// Qt's focus follows the game's: the widget of the active control has it,
// or no widget of this window does.
void MainWindowView::mirrorFocus() {
  const Control* active = game_.ui.main.ActiveControl;
  QWidget* want = active ? widgetOf(*active) : nullptr;
  if (want) {
    if (focusWidget() != want || !want->hasFocus()) want->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* had = focusWidget()) {
    had->clearFocus();
  }
}

// Alt+letter works the button of that letter that can be pressed now; so
// does the bare letter while a button holds the focus, as a dialog's buttons
// take no typing of their own. The button takes the focus, then is clicked.
bool MainWindowView::accessKey(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
  const bool alt = mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier);
  const bool bare = mods == Qt::NoModifier || mods == Qt::ShiftModifier;
  if (!alt && !bare) return false;
  if (bare && !qobject_cast<QPushButton*>(focusWidget())) return false;
  const int key = e.key();
  if (key <= Qt::Key_Space || key > 0xff) return false;
  const QChar letter = QChar(key).toUpper();
  for (const Command& c : commands_) {
    if (!c.onClick || !canTakeFocus(*c.model) || accessLetter(c.model->Caption) != letter) continue;
    CommandButton& model = *c.model;
    game_.handle([this, &model] { SetFocus(game_, model); });
    // Taking the focus may have run a handler that put the button away.
    if (canTakeFocus(model)) game_.handle(c.onClick);
    return true;
  }
  return false;
}

// The context-menu key and Shift+F10 are the keyboard's right click: the
// window's surface takes it, and the popup opens over the control with the
// focus (over the window's middle when no control has it).
bool MainWindowView::menuKey(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
  const bool menu = e.key() == Qt::Key_Menu && (mods == Qt::NoModifier || mods == Qt::ShiftModifier);
  const bool shiftF10 = e.key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
  if (!menu && !shiftF10) return false;
  if (e.isAutoRepeat()) return true;
  const Control* active = game_.ui.main.ActiveControl;
  QWidget* focused = active ? widgetOf(*active) : nullptr;
  const QPoint at = focused && focused->isVisible() ? focused->mapTo(this, focused->rect().center())
                                                    : rect().center();
  const auto x = static_cast<float>(at.x() * kTwipsPerPixel);
  const auto y = static_cast<float>(at.y() * kTwipsPerPixel);
  game_.handle([this, x, y] { Form_MouseDown(game_, 2, 0, x, y); });
  popup_.openIfPending(mapToGlobal(at));
  return true;
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto& key = static_cast<QKeyEvent&>(*e);
    if (menuKey(key) || accessKey(key)) return true;
  }
  return QWidget::eventFilter(watched, e);
}

void MainWindowView::keyPressEvent(QKeyEvent* e) {
  if (!menuKey(*e) && !accessKey(*e)) QWidget::keyPressEvent(e);
}

bool MainWindowView::focusNextPrevChild(bool next) {
  if (rendering_) return true;
  game_.handle([this, next] { TabKey(game_, !next); });
  return true;
}

void MainWindowView::mouseDown(const QMouseEvent& e,
                               const std::function<void(const MouseDown&)>& handler) {
  const MouseDown m = mouseDownOf(e);
  const QPoint at = e.globalPosition().toPoint();
  game_.handle([&handler, &m] { handler(m); });
  popup_.openIfPending(at);
}

void MainWindowView::mousePressEvent(QMouseEvent* e) {
  mouseDown(*e, [this](const MouseDown& m) { Form_MouseDown(game_, m.button, m.shift, m.x, m.y); });
}

void MainWindowView::closeEvent(QCloseEvent* e) {
  // The window only hides here; it is destroyed after the event loop ends,
  // never while a handler (and its wait) is still on the stack.
  game_.handle([this] { closeMainWindow(game_); });
  e->accept();
}

}  // namespace poker::ui
