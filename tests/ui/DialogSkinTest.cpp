// The dialogs through the real widgets: each a window of its own over the
// table, which takes no input while it is up, that its menu item opens and
// its close box closes; buttons, text boxes and the
// card-back chooser reach their handlers.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

#include "HangLimit.h"
#include "SkinFixture.h"
#include "platform/qt/QtDialogs.h"
#include "shell/CardBacks.h"
#include "shell/Cheat.h"
#include "shell/Credits.h"
#include "shell/SavedGameFormat.h"
#include "shell/SettingDialogs.h"

namespace poker::testing {
namespace {

// A dialog not active by then never will be.
const int kActivated = static_cast<int>(hangLimit(std::chrono::seconds(20)).count());

class DialogSkin : public SkinFixture {
 public:
  // Runs a menu handler; while its window is up, does `inside` and closes
  // the window by its close box.
  void openAndClose(void (*menuHandler)(Game&), const Form& form,
                    const std::function<void(ui::DialogView&)>& inside = {}) {
    ui::DialogView& v = window(form);
    TableInputSeen seen(view());
    at(now() + 100, [&] {
      shown = v.isVisible();
      clickAndType(view());
      tableTakesNoInput = !seen.click && !seen.key;
      title = v.windowTitle().toStdString();
      if (inside) inside(v);
      v.close();
    });
    game.handle([&] { menuHandler(game); });
  }
  // Runs a menu handler; while its window is up, does `keys` as a keyboard
  // player would, to whatever has the focus once the window is active. The
  // keys must close the window: a window they leave open is closed by its
  // close box, and `leftOpen` tells.
  void openAndType(void (*menuHandler)(Game&), const Form& form,
                   const std::function<void(QWidget* focus)>& keys) {
    ui::DialogView& v = window(form);
    at(now() + 100, [&] {
      v.activateWindow();
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &v; }, kActivated))
          << "the dialog never became the active window";
      QWidget* focus = QApplication::focusWidget();
      keys(focus ? focus : &v);
      leftOpen = form.Visible;
      if (leftOpen) v.close();
    });
    game.handle([&] { menuHandler(game); });
  }
  template <typename W>
  W* widget(ui::DialogView& v, const Control& c) {
    auto* found = qobject_cast<W*>(v.widgetOf(c));
    EXPECT_NE(found, nullptr);
    return found;
  }

  bool shown = false;
  bool tableTakesNoInput = false;
  bool leftOpen = false;
  std::string title;
};

struct DialogCase {
  const char* name;
  void (*menuHandler)(Game&);
  Form& (*form)(Dialogs&);
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

const DialogCase kDialogs[] = {
    {"NumerodeCartas", MnuNroCartas_Click, [](Dialogs& d) -> Form& { return d.FrmNumerodeCartas.form; }},
    {"NumerodeFichas", MnuNroFichas_Click, [](Dialogs& d) -> Form& { return d.FrmNumerodeFichas.form; }},
    {"QuantasCartas", MnuTroca_Click, [](Dialogs& d) -> Form& { return d.FrmQuantasCartas.form; }},
    {"ValordaFicha", MnuVFicha_Click, [](Dialogs& d) -> Form& { return d.FrmValordaFicha.form; }},
    {"MeuNome", MnuNome_Click, [](Dialogs& d) -> Form& { return d.frmMeuNome.form; }},
    {"Trapassa", MnuTrapassa_Click, [](Dialogs& d) -> Form& { return d.FrmTrapassa.form; }},
    {"SelFundos", MnuFundos_Click, [](Dialogs& d) -> Form& { return d.FrmSelFundos.form; }},
    {"About", MnuAbout_Click, [](Dialogs& d) -> Form& { return d.frmAbout.form; }},
};

class EveryDialog : public DialogSkin, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(EveryDialog, KeepsTheTablesInputAwayAndItsCloseBoxClosesIt) {
  const Form& form = GetParam().form(dialogs());
  ui::DialogView& v = window(form);
  openAndClose(GetParam().menuHandler, form);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(tableTakesNoInput);
  EXPECT_EQ(title, form.Caption);
  EXPECT_EQ(v.size(), QSize(ui::px(form.Width - kFrameWidth), ui::px(form.Height - kFrameHeight)));
  // The closing handler ran and the modal wait returned.
  EXPECT_FALSE(form.Visible);
  EXPECT_FALSE(v.isVisible());
  EXPECT_FALSE(game.closed());
}

// A window manager writes the caption in the title bar beside its own icon
// and buttons, and cuts it short when the window is too narrow. A dialog
// whose width is ours (the chooser's is fixed by its design) leaves room for
// its caption in a bold title font a size above openbox's default (sans 8
// bold), beside the 116 pixels that openbox's default theme takes for the
// icon, the three buttons and their padding.
TEST_P(EveryDialog, TheTitleBarHasRoomForTheCaption) {
  const Form& form = GetParam().form(dialogs());
  if (&form == &dialogs().FrmSelFundos.form) {
    EXPECT_EQ(form.Width - kFrameWidth, 6630) << "the chooser keeps its designed width";
    return;
  }
  constexpr int kTitleBarChrome = 116;
  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(12);  // 9 points at 96 dots an inch
  title.setBold(true);
  const int room = ui::px(form.Width - kFrameWidth) - kTitleBarChrome;
  EXPECT_LE(QFontMetrics(title).horizontalAdvance(QString::fromStdString(form.Caption)), room)
      << form.Caption;
}

// The main window closing while the dialog is up: the wait ends, the dialog
// goes, and no widget is touched after it is gone.
TEST_P(EveryDialog, ClosingTheMainWindowUnderIt) {
  const Form& form = GetParam().form(dialogs());
  at(now() + 100, [this] { view().close(); });
  game.handle([this] { GetParam().menuHandler(game); });
  EXPECT_TRUE(game.closed());
  EXPECT_FALSE(window(form).isVisible());
  windows.reset();
  QCoreApplication::processEvents();
}

// Escape closes every dialog, and Enter, from either the main keyboard or
// the keypad, every dialog but the card-back chooser (there it previews), as
// the close box does.
TEST_P(EveryDialog, EscapeAndEnterCloseItAsItsCloseBoxDoes) {
  const Form& form = GetParam().form(dialogs());
  const bool chooser = &form == &dialogs().FrmSelFundos.form;
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Escape, Qt::NoModifier},
      {Qt::Key_Return, Qt::NoModifier},
      {Qt::Key_Enter, Qt::KeypadModifier},
  };
  for (const auto& [key, mods] : keys) {
    SCOPED_TRACE(QKeySequence(key | mods).toString().toStdString());
    openAndType(GetParam().menuHandler, form,
                [key, mods](QWidget* focus) { QTest::keyClick(focus, key, mods); });
    EXPECT_EQ(leftOpen, chooser && key != Qt::Key_Escape);
    EXPECT_FALSE(form.Visible);
    EXPECT_FALSE(window(form).isVisible());
    EXPECT_FALSE(game.closed());
  }
}

// Tab goes round every control that takes the focus, and each lies wholly
// inside the window, where the player sees the focus land.
TEST_P(EveryDialog, EveryStopOfTabIsInsideTheWindow) {
  const Form& form = GetParam().form(dialogs());
  std::vector<std::string> outside;
  int stops = 0;
  openAndType(GetParam().menuHandler, form, [&](QWidget* first) {
    QWidget* focus = first;
    ui::DialogView& v = window(form);
    for (int i = 0; i < 8; ++i) {
      if (focus != &v) {
        ++stops;
        const QRect at(focus->mapTo(&v, QPoint(0, 0)), focus->size());
        if (!v.rect().contains(at)) outside.push_back(focus->metaObject()->className());
      }
      QTest::keyClick(focus, Qt::Key_Tab);
      focus = QApplication::focusWidget() ? QApplication::focusWidget() : &v;
    }
  });
  EXPECT_EQ(outside, std::vector<std::string>{});
  const bool credits = &form == &dialogs().frmAbout.form;
  EXPECT_EQ(stops > 0, !credits) << "every dialog with a control the player works has a stop";
}

// A window of one size has a close box and neither a minimise nor a
// maximise button.
TEST_P(EveryDialog, TheTitleBarHasTheCloseBoxAlone) {
  const Qt::WindowFlags flags = window(GetParam().form(dialogs())).windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
}

INSTANTIATE_TEST_SUITE_P(EightDialogs, EveryDialog, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole setting changed from the keyboard alone: the focus is in the
// window as it opens, Space presses the counting button, a text box's text
// is selected so typing replaces it, and the key that closes the window
// applies the same rule as the close box.
struct KeyboardCase {
  const char* name;
  void (*menuHandler)(Game&);
  Form& (*form)(Dialogs&);
  std::function<void(QWidget* focus)> keys;
  std::function<void(Game&)> check;
};
void PrintTo(const KeyboardCase& c, std::ostream* os) { *os << c.name; }

void type(QWidget* focus, const char* text, Qt::Key closing) {
  QTest::keyClicks(focus, QString::fromUtf8(text));
  QTest::keyClick(focus, closing);
}

const KeyboardCase kKeyboardCases[] = {
    {"DeckSteppedBySpaceThenEnter", MnuNroCartas_Click,
     [](Dialogs& d) -> Form& { return d.FrmNumerodeCartas.form; },
     [](QWidget* f) {
       QTest::keyClick(f, Qt::Key_Space);
       QTest::keyClick(f, Qt::Key_Space);
       QTest::keyClick(f, Qt::Key_Return);
     },
     [](Game& g) { EXPECT_EQ(g.s.NroCartas, 44); }},
    {"ChipsKeptByEscape", MnuNroFichas_Click, [](Dialogs& d) -> Form& { return d.FrmNumerodeFichas.form; },
     [](QWidget* f) { QTest::keyClick(f, Qt::Key_Escape); },
     [](Game& g) { EXPECT_EQ(g.s.NroFichas, 990); }},
    {"ExchangeSteppedThenEnter", MnuTroca_Click, [](Dialogs& d) -> Form& { return d.FrmQuantasCartas.form; },
     [](QWidget* f) {
       QTest::keyClick(f, Qt::Key_Space);
       QTest::keyClick(f, Qt::Key_Enter);
     },
     [](Game& g) { EXPECT_EQ(g.s.QuantasCartas, 3); }},
    {"ChipValueTyped", MnuVFicha_Click, [](Dialogs& d) -> Form& { return d.FrmValordaFicha.form; },
     [](QWidget* f) { type(f, "2,5", Qt::Key_Return); },
     [](Game& g) { EXPECT_FLOAT_EQ(g.s.ValorFicha, 2.5F); }},
    {"ChipValueNotANumber", MnuVFicha_Click, [](Dialogs& d) -> Form& { return d.FrmValordaFicha.form; },
     [](QWidget* f) { type(f, "dois", Qt::Key_Escape); },
     [](Game& g) { EXPECT_FLOAT_EQ(g.s.ValorFicha, 5.0F); }},
    {"NameTypedAndTrimmed", MnuNome_Click, [](Dialogs& d) -> Form& { return d.frmMeuNome.form; },
     [](QWidget* f) { type(f, "  Tiradentes  ", Qt::Key_Escape); },
     [](Game& g) {
       EXPECT_EQ(g.s.NomePlayer, "Tiradentes");
       EXPECT_EQ(g.ui.main.LabelPlayerCaption[0].Caption, "Tiradentes");
     }},
    {"NameOfBlanks", MnuNome_Click, [](Dialogs& d) -> Form& { return d.frmMeuNome.form; },
     [](QWidget* f) { type(f, "   ", Qt::Key_Return); },
     [](Game& g) { EXPECT_EQ(g.s.NomePlayer, "Challenger"); }},
    {"RightPassword", MnuTrapassa_Click, [](Dialogs& d) -> Form& { return d.FrmTrapassa.form; },
     [](QWidget* f) { type(f, "BolaDeCristal  ", Qt::Key_Return); },
     [](Game& g) {
       EXPECT_TRUE(g.ui.main.Menu.MnuVerBaralho.Visible);
       EXPECT_TRUE(g.ui.main.Menu.MnuVerCartas.Enabled);
     }},
    {"WrongPassword", MnuTrapassa_Click, [](Dialogs& d) -> Form& { return d.FrmTrapassa.form; },
     [](QWidget* f) { type(f, "BolaDeCristal", Qt::Key_Enter); },
     [](Game& g) { EXPECT_FALSE(g.ui.main.Menu.MnuVerBaralho.Visible); }},
};

class KeyboardOnly : public DialogSkin, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(KeyboardOnly, ChangesTheSettingAndClosesTheWindow) {
  s.NroMao = 2;  // the chip value sticks only before the second hand
  openAndType(GetParam().menuHandler, GetParam().form(dialogs()), GetParam().keys);
  EXPECT_FALSE(leftOpen);
  GetParam().check(game);
}

INSTANTIATE_TEST_SUITE_P(SettingDialogs, KeyboardOnly, ::testing::ValuesIn(kKeyboardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The text box is selected whenever it takes the focus from the keyboard,
// also coming back to it; a click places the cursor as usual.
TEST_F(DialogSkin, ThePasswordIsSelectedWhenTheBoxTakesTheFocus) {
  TextDialog& d = dialogs().FrmTrapassa;
  std::string selectedAtOpen;
  std::string selectedAfterTab;
  openAndType(MnuTrapassa_Click, d.form, [&](QWidget* focus) {
    auto* edit = qobject_cast<QLineEdit*>(focus);
    ASSERT_NE(edit, nullptr) << "the password box has no focus";
    selectedAtOpen = edit->selectedText().toStdString();
    QTest::keyClick(edit, Qt::Key_End);
    edit->clearFocus();
    edit->setFocus(Qt::TabFocusReason);
    selectedAfterTab = edit->selectedText().toStdString();
    QTest::keyClick(edit, Qt::Key_Escape);
  });
  EXPECT_EQ(selectedAtOpen, "Eu Não Sei...");
  EXPECT_EQ(selectedAfterTab, "Eu Não Sei...");
}

// The card-back chooser from the keyboard alone: the designs hold the focus
// as the window opens, the arrows move the gold mark among the ten (stopping
// at the edges), Space chooses the marked design as a click does, Tab moves
// between the designs and "D e s f a z e r", and Enter previews unless a
// button has the focus. After the keys, where the mark is on each row (the
// button, 0 for none), what the preview shows ("Fundo01" as designed), and
// the design Escape commits.
struct ChooserCase {
  const char* name;
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  int markTop;
  int markBottom;
  std::string previewed;
  int fundo;
};
void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
const ChooserCase kChooserCases[] = {
    {"MarkOnTheFirstDesignAtOpen", {}, 2, 0, "Fundo01", 1},
    {"RightRightDownSpaceChoosesDesign8",
     {{Qt::Key_Right, kNone}, {Qt::Key_Right, kNone}, {Qt::Key_Down, kNone}, {Qt::Key_Space, kNone}},
     0, 6, "Fundo01", 15},
    {"RightPassesFromTheFirstRowToTheSecond",
     {{Qt::Key_Right, kNone}, {Qt::Key_Right, kNone}, {Qt::Key_Right, kNone}, {Qt::Key_Right, kNone},
      {Qt::Key_Right, kNone}, {Qt::Key_Space, kNone}},
     0, 2, "Fundo01", 11},
    {"TheArrowsStopAtTheEdges",
     {{Qt::Key_Left, kNone}, {Qt::Key_Up, kNone}, {Qt::Key_Down, kNone}, {Qt::Key_Down, kNone},
      {Qt::Key_Right, kNone}, {Qt::Key_Right, kNone}, {Qt::Key_Right, kNone}, {Qt::Key_Right, kNone},
      {Qt::Key_Right, kNone}, {Qt::Key_Space, kNone}},
     0, 10, "Fundo01", 19},
    {"DownFromTheLastOfTheFirstRow",
     {{Qt::Key_Right, kNone}, {Qt::Key_Right, kNone}, {Qt::Key_Right, kNone}, {Qt::Key_Right, kNone},
      {Qt::Key_Down, kNone}, {Qt::Key_Space, kNone}},
     0, 10, "Fundo01", 19},
    {"UpFromTheFirstOfTheSecondRow", {{Qt::Key_Down, kNone}, {Qt::Key_Up, kNone}, {Qt::Key_Space, kNone}},
     2, 0, "Fundo01", 1},
    // With Num Lock off the keypad's arrows are arrows.
    {"KeypadArrowsMoveTheMark",
     {{Qt::Key_Right, Qt::KeypadModifier}, {Qt::Key_Down, Qt::KeypadModifier}, {Qt::Key_Left, Qt::KeypadModifier},
      {Qt::Key_Up, Qt::KeypadModifier}, {Qt::Key_Right, Qt::KeypadModifier}, {Qt::Key_Space, kNone}},
     4, 0, "Fundo01", 3},
    {"SpaceThenEnterPreviews",
     {{Qt::Key_Right, kNone}, {Qt::Key_Space, kNone}, {Qt::Key_Return, kNone}}, 4, 0, "Fundo03", 3},
    {"KeypadEnterPreviewsToo",
     {{Qt::Key_Down, kNone}, {Qt::Key_Space, kNone}, {Qt::Key_Enter, Qt::KeypadModifier}}, 0, 2, "Fundo11", 11},
    {"ASecondSpaceChangesNothing",
     {{Qt::Key_Right, kNone}, {Qt::Key_Space, kNone}, {Qt::Key_Right, kNone}, {Qt::Key_Space, kNone}},
     6, 0, "Fundo01", 3},
    {"TabToUndoAndBackKeepsTheMark",
     {{Qt::Key_Down, kNone}, {Qt::Key_Space, kNone}, {Qt::Key_Tab, kNone}, {Qt::Key_Space, kNone},
      {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Right, kNone}, {Qt::Key_Space, kNone}},
     0, 4, "Fundo01", 13},
    {"EnterOnUndoPressesIt",
     {{Qt::Key_Right, kNone}, {Qt::Key_Space, kNone}, {Qt::Key_Tab, kNone}, {Qt::Key_Return, kNone}},
     0, 0, "Fundo01", 1},
};

class ChooserKeys : public DialogSkin, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(ChooserKeys, TheDesignsAnswerTheKeys) {
  const ChooserCase& k = GetParam();
  CardBackChooser& c = dialogs().FrmSelFundos;
  s.Fundo = 5;
  int markTop = -1;
  int markBottom = -1;
  std::string previewed;
  openAndType(MnuFundos_Click, c.form, [&](QWidget*) {
    ui::DialogView& v = window(c.form);
    for (const auto& [key, mods] : k.keys) QTest::keyClick(QApplication::focusWidget(), key, mods);
    markTop = qobject_cast<ui::ToolbarView*>(v.widgetOf(c.ToolbarCartas[1]))->focusMark();
    markBottom = qobject_cast<ui::ToolbarView*>(v.widgetOf(c.ToolbarCartas[2]))->focusMark();
    previewed = c.TesteFrente;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_FALSE(leftOpen);
  EXPECT_EQ(markTop, k.markTop);
  EXPECT_EQ(markBottom, k.markBottom);
  EXPECT_EQ(previewed, k.previewed);
  EXPECT_EQ(s.Fundo, k.fundo);
}

INSTANTIATE_TEST_SUITE_P(CardBacks, ChooserKeys, ::testing::ValuesIn(kChooserCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second showing starts afresh: the mark on the first design, with the
// focus, whatever held it when the window last closed.
TEST_F(DialogSkin, TheChooserOpensAgainAtTheFirstDesign) {
  CardBackChooser& c = dialogs().FrmSelFundos;
  openAndType(MnuFundos_Click, c.form, [](QWidget* focus) {
    QTest::keyClick(focus, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  int markTop = -1;
  openAndType(MnuFundos_Click, c.form, [&](QWidget* focus) {
    EXPECT_EQ(focus, window(c.form).widgetOf(c.ToolbarCartas[1]));
    markTop = qobject_cast<ui::ToolbarView*>(window(c.form).widgetOf(c.ToolbarCartas[1]))->focusMark();
    QTest::keyClick(focus, Qt::Key_Escape);
  });
  EXPECT_EQ(markTop, 2);
}

// The password box while it holds its designed text: the first key typed
// replaces it, however the box got the focus and wherever its cursor is;
// from then on the keys edit as usual.
struct PasswordCase {
  const char* name;
  std::function<void(QLineEdit&)> before;  // what the player does first
  const char* typed;
  bool unlocks;
};
void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }

void clickInto(QLineEdit& e) { QTest::mouseClick(&e, Qt::LeftButton, {}, QPoint(e.width() - 4, e.height() / 2)); }

const PasswordCase kPasswordCases[] = {
    {"AtOpen", [](QLineEdit&) {}, "BolaDeCristal  ", true},
    {"AfterAClick", clickInto, "BolaDeCristal  ", true},
    {"AfterAClickAtTheStart",
     [](QLineEdit& e) { QTest::mouseClick(&e, Qt::LeftButton, {}, QPoint(3, e.height() / 2)); },
     "BolaDeCristal  ", true},
    {"AfterTheCursorMoved",
     [](QLineEdit& e) {
       clickInto(e);
       QTest::keyClick(&e, Qt::Key_Home);
       QTest::keyClick(&e, Qt::Key_Right);
     },
     "BolaDeCristal  ", true},
    {"AfterTabComesBack",
     [](QLineEdit& e) {
       e.clearFocus();
       e.setFocus(Qt::TabFocusReason);
       QTest::keyClick(&e, Qt::Key_End);
     },
     "BolaDeCristal  ", true},
    {"BackspaceEmptiesIt",
     [](QLineEdit& e) {
       clickInto(e);
       QTest::keyClick(&e, Qt::Key_Backspace);
     },
     "BolaDeCristal  ", true},
    // Only the first key replaces: what follows it is kept.
    {"TheSecondKeyAdds", [](QLineEdit& e) { QTest::keyClicks(&e, "Bola"); }, "DeCristal  ", true},
    {"ATypoStays", [](QLineEdit& e) { QTest::keyClicks(&e, "x"); }, "BolaDeCristal ", false},
};

class PasswordKeys : public DialogSkin, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordKeys, TheFirstKeyReplacesTheDesignedText) {
  const PasswordCase& c = GetParam();
  TextDialog& d = dialogs().FrmTrapassa;
  openAndType(MnuTrapassa_Click, d.form, [&](QWidget*) {
    auto* edit = widget<QLineEdit>(window(d.form), d.Text1);
    ASSERT_NE(edit, nullptr);
    c.before(*edit);
    QTest::keyClicks(edit, QString::fromUtf8(c.typed));
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_FALSE(leftOpen);
  EXPECT_EQ(w.Menu.MnuVerBaralho.Visible, c.unlocks) << d.Text1.Text;
}

INSTANTIATE_TEST_SUITE_P(Cheat, PasswordKeys, ::testing::ValuesIn(kPasswordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The name box counts characters as the player sees them: an emoji, a flag,
// a thumb with its skin tone, a letter with its accent are one each, as the
// saved game counts them. An insertion, typed or pasted, keeps its own first
// characters that fit, never a character split in two; the cursor stays
// after what went in.
struct LimitCase {
  const char* name;
  const char* start;  // the name as the window opens
  int selectFrom;     // the selection (or the cursor, when it is empty)
  int selectLength;
  const char* pasted;  // nullptr: the key "x" is typed
  const char* after;
  int cursor;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

#define GRIN "\xF0\x9F\x98\x80"  // U+1F600, two UTF-16 units
#define BEAM "\xF0\x9F\x98\x81"  // U+1F601, same first unit
#define GRIN5 GRIN GRIN GRIN GRIN GRIN
#define BEAM5 BEAM BEAM BEAM BEAM BEAM
#define FLAG "\xF0\x9F\x87\xA7\xF0\x9F\x87\xB7"  // two regional letters, one flag
#define FLAG2 FLAG FLAG
#define THUMB "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"  // a thumb with a skin tone
#define THUMB4 THUMB THUMB THUMB THUMB
#define ACUTE "\xCC\x81"  // a combining accent
#define ZWJ "\xE2\x80\x8D"
#define FAMILY "\xF0\x9F\x91\xA8" ZWJ "\xF0\x9F\x91\xA9" ZWJ "\xF0\x9F\x91\xA7" ZWJ "\xF0\x9F\x91\xA6"
#define FAMILY4 FAMILY FAMILY FAMILY FAMILY

std::string times(int n, const std::string& piece) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}
// One letter under more accents than any writing puts on it: it counts one
// character for each ten code points begun.
const std::string kAccentHeap = "a" + times(5000, ACUTE);
const std::string kAccentHeapCut = "a" + times(149, ACUTE);

const LimitCase kLimitCases[] = {
    {"FifteenEmojiShownWhole", GRIN5 GRIN5 GRIN5, 0, 0, "", GRIN5 GRIN5 GRIN5, 0},
    {"AKeyIntoAFullBoxIsRefused", "ABCDEFGHIJKLMNO", 3, 0, nullptr, "ABCDEFGHIJKLMNO", 3},
    {"AKeyIntoAFullBoxOfEmoji", GRIN5 GRIN5 GRIN5, 2, 0, nullptr, GRIN5 GRIN5 GRIN5, 2},
    {"AKeyFillsTheLastPlace", GRIN5 GRIN5 "ABCD", 4, 0, nullptr, GRIN GRIN "x" GRIN GRIN GRIN GRIN5 "ABCD", 5},
    {"PasteAtTheEndCut", "Ana", 3, 0, GRIN5 GRIN5 GRIN5 GRIN5, "Ana" GRIN5 GRIN5 GRIN GRIN, 27},
    {"PasteInTheMiddleKeepsTheEnd", "Ana", 1, 0, "xxxxxxxxxxxxxxxxxxxx", "Axxxxxxxxxxxxna", 13},
    {"PasteOverASelectionKeepsTheRest", GRIN "Ana", 0, 2, BEAM5 BEAM5 BEAM5 BEAM5, BEAM5 BEAM5 BEAM BEAM "Ana", 24},
    {"PasteOverTheWholeText", GRIN, 0, 2, BEAM5 BEAM5 BEAM5 BEAM5, BEAM5 BEAM5 BEAM5, 30},
    // What the paste shares with the text it replaces is no clue to where it goes.
    {"PasteOverANameItEndsLike", "Ana Z", 0, 5, "Bartholomew Zebedee Z", "Bartholomew Zeb", 15},
    {"PasteOverANameItHoldsTwice", "Maria", 0, 5, "Ana Maria Josefina Maria",
     "Ana Maria Josef", 15},
    {"PasteInTheMiddleOfItsOwnWords", "Ana Maria", 4, 0, "Maria Ana Maria ", "Ana Maria Maria", 10},
    {"FlagsStayWhole", "Ana Maria", 9, 0, FLAG2 FLAG2 FLAG2 FLAG2, "Ana Maria" FLAG2 FLAG2 FLAG2, 33},
    {"ThumbsKeepTheirSkinTone", "", 0, 0, THUMB4 THUMB4 THUMB4 THUMB4,
     THUMB4 THUMB4 THUMB4 THUMB THUMB THUMB, 60},
    {"AnAccentJoinsTheLetterBeforeIt", "ABCDEFGHIJKLMNO", 15, 0, ACUTE, "ABCDEFGHIJKLMNO" ACUTE, 16},
    {"FamiliesStayWhole", "Ana", 3, 0, FAMILY4 FAMILY4 FAMILY4 FAMILY4,
     "Ana" FAMILY4 FAMILY4 FAMILY4, 135},
    {"PlainLettersUpToTheLimit", "ABCDEFGHIJKLMN", 14, 0, "OP", "ABCDEFGHIJKLMNO", 15},
    {"AHeapOfAccentsIsCut", "", 0, 0, kAccentHeap.c_str(), kAccentHeapCut.c_str(), 150},
};

class NameLimit : public DialogSkin, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(NameLimit, CountsWhatThePlayerSees) {
  const LimitCase& c = GetParam();
  TextDialog& d = dialogs().frmMeuNome;
  s.NomePlayer = c.start;
  QString shown;
  int cursor = -1;
  openAndClose(MnuNome_Click, d.form, [&](ui::DialogView& v) {
    auto* edit = widget<QLineEdit>(v, d.Text1);
    ASSERT_NE(edit, nullptr);
    edit->setSelection(c.selectFrom, c.selectLength);
    if (c.selectLength == 0) edit->setCursorPosition(c.selectFrom);
    if (c.pasted == nullptr) {
      QTest::keyClick(edit, Qt::Key_X);
    } else if (*c.pasted != '\0') {
      QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
      edit->paste();
    }
    shown = edit->text();
    cursor = edit->cursorPosition();
  });
  EXPECT_EQ(shown.toStdString(), c.after);
  EXPECT_EQ(cursor, c.cursor);
  EXPECT_EQ(s.NomePlayer, c.after);
}

INSTANTIATE_TEST_SUITE_P(NameBox, NameLimit, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A paste cut to the limit is one step for undo and redo, like any paste;
// the keys typed before it stay a step of their own, and a key refused for
// want of room is no step at all.
TEST_F(DialogSkin, UndoTakesBackACutPasteWhole) {
  TextDialog& d = dialogs().frmMeuNome;
  s.NomePlayer = "Maria";
  std::vector<std::string> seen;
  openAndClose(MnuNome_Click, d.form, [&](ui::DialogView& v) {
    auto* edit = widget<QLineEdit>(v, d.Text1);
    ASSERT_NE(edit, nullptr);
    const auto see = [&] { seen.push_back(edit->text().toStdString()); };
    edit->setCursorPosition(5);
    QTest::keyClicks(edit, QStringLiteral(" da"));
    QApplication::clipboard()->setText(QStringLiteral(" Josefina de Souza"));
    edit->paste();
    see();
    edit->undo();
    see();
    edit->redo();
    see();
    QTest::keyClick(edit, Qt::Key_X);  // no room: leaves no step behind
    see();
    edit->undo();
    see();
    edit->undo();
    see();
    seen.push_back(d.Text1.Text);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Maria da Josefi", "Maria da", "Maria da Josefi",
                                            "Maria da Josefi", "Maria da", "Maria", "Maria"}));
}

// An input method's text is held to the limit as typed text is: what it
// commits keeps its own first characters that fit, and takes nothing out of
// what was there; what it is still composing is no part of the text yet and
// is shown whole.
struct InputMethodCase {
  const char* name;
  const char* start;
  int selectFrom;  // the selection (or the cursor, when it is empty)
  int selectLength;
  const char* composing;  // the input method's preedit text
  const char* committed;
  const char* after;
  int cursor;
};
void PrintTo(const InputMethodCase& c, std::ostream* os) { *os << c.name; }

const InputMethodCase kInputMethodCases[] = {
    {"AtTheEndOfAFullBox", "ABCDEFGHIJKLMNO", 15, 0, "", "á", "ABCDEFGHIJKLMNO", 15},
    {"InsideAFullBox", "ABCDEFGHIJKLMNO", 5, 0, "", "á", "ABCDEFGHIJKLMNO", 5},
    {"KeepsItsFirstCharacters", "Ana Maria", 3, 0, "", "0123456789", "Ana012345 Maria", 9},
    {"OverASelection", "Ana Maria", 0, 3, "", "0123456789ABCDEF", "012345678 Maria", 9},
    {"ComposingIsNotCut", "ABCDEFGHIJ", 10, 0, "klmnopq", "", "ABCDEFGHIJ", 10},
    {"CommittedWhileComposingMore", "ABCDEFGHIJ", 10, 0, "pq", "klmnoXYZ", "ABCDEFGHIJklmno", 15},
};

class InputMethod : public DialogSkin, public ::testing::WithParamInterface<InputMethodCase> {};

TEST_P(InputMethod, CommitsNoMoreThanFits) {
  const InputMethodCase& c = GetParam();
  TextDialog& d = dialogs().frmMeuNome;
  s.NomePlayer = c.start;
  QString shown;
  int cursor = -1;
  int composedWidth = -1;
  int composingWidth = -2;
  openAndClose(MnuNome_Click, d.form, [&](ui::DialogView& v) {
    auto* edit = widget<QLineEdit>(v, d.Text1);
    ASSERT_NE(edit, nullptr);
    edit->setSelection(c.selectFrom, c.selectLength);
    if (c.selectLength == 0) edit->setCursorPosition(c.selectFrom);
    const auto caretX = [edit] { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(); };
    const QString composing = QString::fromUtf8(c.composing);
    QInputMethodEvent e(composing, {{QInputMethodEvent::Cursor, static_cast<int>(composing.size()), 1}});
    e.setCommitString(QString::fromUtf8(c.committed));
    QApplication::sendEvent(edit, &e);
    shown = edit->text();
    cursor = edit->cursorPosition();
    // The caret stands after the text being composed, all of it drawn.
    const int caretAfterComposing = caretX();
    QInputMethodEvent end;
    QApplication::sendEvent(edit, &end);
    composingWidth = caretAfterComposing - caretX();
    composedWidth = QFontMetrics(edit->font()).horizontalAdvance(composing);
  });
  EXPECT_EQ(shown.toStdString(), c.after);
  EXPECT_EQ(cursor, c.cursor);
  EXPECT_EQ(s.NomePlayer, c.after);
  EXPECT_NEAR(composingWidth, composedWidth, 1);
}

INSTANTIATE_TEST_SUITE_P(NameBox, InputMethod, ::testing::ValuesIn(kInputMethodCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The password box keeps no steps to undo (an undo there empties it): a
// paste is cut to the limit all the same, and what was typed before it stays.
TEST_F(DialogSkin, APasteCutInThePasswordBoxKeepsWhatWasTyped) {
  TextDialog& d = dialogs().FrmTrapassa;
  QString shown;
  int cursor = -1;
  openAndClose(MnuTrapassa_Click, d.form, [&](ui::DialogView& v) {
    auto* edit = widget<QLineEdit>(v, d.Text1);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QApplication::clipboard()->setText(QStringLiteral("0123456789012345678"));
    edit->paste();
    shown = edit->text();
    cursor = edit->cursorPosition();
  });
  EXPECT_EQ(shown, QStringLiteral("abc012345678901"));
  EXPECT_EQ(cursor, 15);
  EXPECT_EQ(d.Text1.Text, "abc012345678901");
}

TEST_F(DialogSkin, TheCountingButtonStepsAndTheCloseCommits) {
  s.NroCartas = 52;
  CountDialog& d = dialogs().FrmNumerodeCartas;
  std::string shownCount;
  openAndClose(MnuNroCartas_Click, d.form, [&](ui::DialogView& v) {
    QTest::mouseClick(widget<QPushButton>(v, d.Command1), Qt::LeftButton);
    shownCount = widget<QLabel>(v, d.Label1)->text().toStdString();
  });
  EXPECT_EQ(shownCount, "48");
  EXPECT_EQ(s.NroCartas, 48);
}

// What is typed is the text box's text at once, cut at 15 characters; the
// name is read from it as the window closes.
TEST_F(DialogSkin, TypedTextReachesTheScreenCutAt15) {
  TextDialog& d = dialogs().frmMeuNome;
  std::string typed;
  openAndClose(MnuNome_Click, d.form, [&](ui::DialogView& v) {
    auto* edit = widget<QLineEdit>(v, d.Text1);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Joaquim da Silva Xavier"));
    typed = d.Text1.Text;
  });
  EXPECT_EQ(typed, "Joaquim da Silv");
  EXPECT_EQ(s.NomePlayer, "Joaquim da Silv");
  EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "Joaquim da Silv");
}

// The box takes a tab and line breaks by paste; the name read from it holds
// none of them, so the game can save it.
TEST_F(DialogSkin, APastedNameLosesItsControlCharacters) {
  TextDialog& d = dialogs().frmMeuNome;
  openAndClose(MnuNome_Click, d.form, [&](ui::DialogView& v) {
    auto* edit = widget<QLineEdit>(v, d.Text1);
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("\tAna\tMaria\r\n"));
    edit->paste();
  });
  EXPECT_EQ(s.NomePlayer, "AnaMaria");
  EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "AnaMaria");
}

// A refused file's own text is quoted in the message as it is, never read
// as markup.
TEST_F(DialogSkin, AMessageShowsTheTextItQuotesAsItIs) {
  std::string error;
  ASSERT_FALSE(readSavedGame("PokerVORA partida 1\nNroCartas=<b>5</b><i>2</i>\n", {}, error));
  const QString said = QString::fromStdString("Não foi possível carregar a partida: " + error);
  ASSERT_TRUE(said.contains(QStringLiteral("<b>5</b><i>2</i>")));
  QString shown;
  Qt::TextFormat format = Qt::RichText;
  QTimer::singleShot(0, [&] {
    QWidget* up = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(up)) {
      shown = box->text();
      format = box->textFormat();
    }
    if (up) up->close();
  });
  QtCommonDialogs().showMessage("Carregar a partida", said.toStdString());
  EXPECT_EQ(shown, said);
  EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(DialogSkin, ThePasswordIsNotShownAsTyped) {
  TextDialog& d = dialogs().FrmTrapassa;
  ui::DialogView& v = window(d.form);
  EXPECT_EQ(widget<QLineEdit>(v, d.Text1)->echoMode(), QLineEdit::Password);
  EXPECT_EQ(widget<QLineEdit>(window(dialogs().frmMeuNome.form), dialogs().frmMeuNome.Text1)->echoMode(),
            QLineEdit::Normal);
}

// Design 7 chosen with the mouse, which moves the focus mark there too;
// Enter, the key of "OK" beyond the window's edge, previews it; the close
// installs it in the main window's card rows.
TEST_F(DialogSkin, TheChooserTakesADesignAndTheCardRowsShowIt) {
  CardBackChooser& c = dialogs().FrmSelFundos;
  std::string previewed;
  int markAfterClick = 0;
  openAndClose(MnuFundos_Click, c.form, [&](ui::DialogView& v) {
    // The keys go to the chooser once the platform has made it the active
    // window; an activation still on its way (the table's, say) lands first
    // instead of taking the keyboard away halfway.
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &v; }, kActivated))
        << "the chooser never became the active window";
    auto* row = qobject_cast<ui::ToolbarView*>(v.widgetOf(c.ToolbarCartas[2]));
    ASSERT_NE(row, nullptr);
    int left = 0;
    for (int i = 1; i < 4; ++i) left += c.ToolbarCartas[2].Button(i).Width;
    const QPoint design7(ui::px(left + c.ToolbarCartas[2].Button(4).Width / 2), row->height() / 2);
    QTest::mouseClick(row, Qt::LeftButton, {}, design7);
    markAfterClick = row->focusMark();
    EXPECT_EQ(v.widgetOf(c.Command1), nullptr) << "no widget for a button no one can see";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    previewed = c.TesteFrente;
  });
  EXPECT_EQ(markAfterClick, 4);
  EXPECT_EQ(previewed, "Fundo13");
  EXPECT_EQ(s.Fundo, 13);
  EXPECT_EQ(w.BarajasFrente, "Fundo13");

  // The player's row draws the design where its keys say "FRENTE".
  QWidget* row = view().widgetOf(w.ToolbarPlayer);
  int left = 0;
  for (int i = 1; i < 2; ++i) left += w.ToolbarPlayer.Button(i).Width;
  const QRect card(ui::px(left) + 2, 2, ui::px(w.ToolbarPlayer.Button(2).Width) - 4, row->height() - 4);
  ASSERT_EQ(w.ToolbarPlayer.Button(2).Image, "FRENTE");
  ui::Art art(1.0);
  const QImage drawn = row->grab().toImage();
  const QImage expected = art.picture("Fundo13", card.size()).toImage();
  const QImage design1 = art.picture("Fundo01", card.size()).toImage();
  const QPoint inCard(card.width() / 2, card.height() / 3);
  EXPECT_EQ(drawn.pixel(card.topLeft() + inCard), expected.pixel(inCard));
  EXPECT_NE(expected.pixel(inCard), design1.pixel(inCard));
}

}  // namespace
}  // namespace poker::testing
