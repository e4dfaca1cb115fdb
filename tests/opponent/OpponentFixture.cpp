/*
 * Builds a game in the middle of a hand for the opponent tests and turns what the player could see
 * and hear into a transcript. The constructor sets the table rules and hooks the sound device,
 * chip moves and refreshes to observe. observe compares the clock, captions, frames and card row
 * with what it last noted and logs only the changes; seen hands the log over and empties it. chips
 * and hands lay the table, then observe and clear the log so the set-up never shows, and chipFault
 * checks the chips against the total that chips saved.
 */
#include "OpponentFixture.h"

#include "chips/Chips.h"
#include "chips/Stacks.h"
#include "table/TableSetup.h"
#include "talk/Captions.h"

namespace poker::testing {

namespace {

// Places T in the middle of its ninth of the range 0 to 1: T = 4 gives 4.5 / 9 = 0.5, T = 0 about
// 0.056 and T = 8 about 0.944.
float moodValue(int T) { return (static_cast<float>(T) + 0.5F) / 9.0F; }

// Joins labels 1 and 2, giving "/" when both are empty, which is also the starting value of
// shownPoker_ and shownPlayer_.
std::string captionOf(const std::array<Label, 3>& labels) {
  return labels[1].Caption + "/" + labels[2].Caption;
}

}  // namespace

OpponentTable::OpponentTable() {
  attachHandlers(game);
  s.NomePlayer = "Challenger";
  s.NroCartas = 52;
  s.NroFichas = 990;
  s.QuantasCartas = 4;
  s.ValorFicha = 5.0F;
  s.Limite = true;
  s.ValorLimite = 150;
  s.TrioXEscada = true;
  s.Trilha = 1;
  MontaBaralho(game);
  w.Frm_Principal.Visible = true;
  // Only the timed wait ticks: the music clock and the key timer stay off.
  w.Timer1.SetEnabled(false);
  w.TimerKeyPot.SetEnabled(false);
  for (Frame* f : {&w.FraApostaPlayer, &w.FraPedeCartasPlayer, &w.FraConfrontarJogos, &w.FraMaisUma})
    f->Visible = false;
  s.Jogosessao = "10";
  mood(4);
  chips(990, 990, 0, 0);

  // Every command is stored in commands, but effects, whose paths contain \EFEITOS\, stay out of
  // the transcript.
  platform.sound_.heard = [this](const std::string& command) {
    observe();
    commands.push_back(command);
    if (command.find("\\EFEITOS\\") == std::string::npos) note("> " + command);
  };
  // A negative amount is still logged, and the flag makes chipFault report it.
  game.onChipMove = [this](bool poker, int n) {
    observe();
    if (n < 0) negativeAsked_ = true;
    note(std::string("chips ") + (poker ? "C " : "P ") + std::to_string(n));
  };
  game.onRefresh = [this] { observe(); };
}

void OpponentTable::mood(int T) { platform.random_.value = moodValue(T); }

void OpponentTable::chips(int P, int C, int PS, int CS, int POT) {
  // Effects are off during set-up so the moves make no sound. Each rack starts at NroFichas, and
  // AdicionaFichas gets the difference; for example, chips(490, 990, 10, 0) passes 490 + 10 − 990
  // = −490 for the player.
  const bool efeitos = s.Efeitos;
  s.Efeitos = false;
  ReparteFichas(game);
  AdicionaFichas(game, false, P + PS - s.NroFichas);
  AdicionaFichas(game, true, C + CS - s.NroFichas);
  FichasToMesa(game, false, PS, true);
  FichasToMesa(game, true, CS, true);
  if (s.FichasPlayer > 0) TrocaFichas(game, false, true);
  if (s.FichasPoker > 0) TrocaFichas(game, true, true);
  s.FichasCentro = POT;
  MostraPilhaCentro(game);
  AtualizaLabels(game);
  s.Efeitos = efeitos;
  // This is the sum that every later state must keep, and chipFault compares against it.
  total_ = P + C + PS + CS + POT;
  for (Frame* f : {&w.FraApostaPlayer, &w.FraPedeCartasPlayer, &w.FraConfrontarJogos, &w.FraMaisUma})
    f->Visible = false;
  for (auto* labels : {&w.LabelPokerCaption, &w.LabelPlayerCaption}) {
    (*labels)[1].Caption.clear();
    (*labels)[2].Caption.clear();
  }
  // Observing before clearing stores the laid-out state as the baseline, so only changes made
  // after it are logged.
  observe();
  log_.clear();
}

void OpponentTable::hands(std::string_view poker, std::string_view player) {
  // Cards sit three characters apart, so k = 5 reads offset 12, which is "2C" in "KC KD 9P 7T 2C".
  // The computer's buttons 2, 4, 6, 8 and 10 get the "FRENTE" image.
  for (std::size_t k = 1; k <= 5; ++k) {
    s.CartasPoker[k] = poker.substr(3 * (k - 1), 2);
    s.CartasPlayer[k] = player.substr(3 * (k - 1), 2);
    w.ToolbarPoker.Button(static_cast<int>(2 * k)).Image = "FRENTE";
  }
  observe();
  log_.clear();
}

void OpponentTable::sound(bool efeitos, bool musica) {
  s.Efeitos = efeitos;
  s.Musica = musica;
}

void OpponentTable::registers(int J1, int J2, int J3, int K1, int K2, int K3) {
  s.PlayerAposta1 = J1;
  s.PlayerAposta2 = J2;
  s.PlayerAposta3 = J3;
  s.PokerAposta1 = K1;
  s.PokerAposta2 = K2;
  s.PokerAposta3 = K3;
}

void OpponentTable::note(std::string line) { log_.push_back(std::move(line)); }

void OpponentTable::observe() {
  // The time since the last observation is one tick. Ticks of the same length under the same
  // arming of TimerEspera add to the last wait line, so two ticks of 750 give "wait 1x750" and
  // then "wait 2x750"; a new arming starts a new line.
  if (now() > clock_) {
    const std::string tick = std::to_string(now() - clock_);
    clock_ = now();
    const std::uint64_t armed = w.TimerEspera.Armed();
    // Ticks of one wait make one line: "wait 2x750".
    const std::string tail = "x" + tick;
    if (armed == waitArmed_ && !log_.empty() && log_.back().starts_with("wait ") &&
        log_.back().ends_with(tail)) {
      const std::string& last = log_.back();
      // The count sits between "wait " and the "x" tail.
      const int count = std::stoi(last.substr(5, last.size() - 5 - tail.size()));
      log_.back() = "wait " + std::to_string(count + 1) + tail;
    } else {
      note("wait 1" + tail);
    }
    waitArmed_ = armed;
  }
  const std::string poker = captionOf(w.LabelPokerCaption);
  if (poker != shownPoker_) {
    shownPoker_ = poker;
    note("C: " + poker);
  }
  const std::string player = captionOf(w.LabelPlayerCaption);
  if (player != shownPlayer_) {
    shownPlayer_ = player;
    note("P: " + player);
  }
  const std::array<const Frame*, 4> frames = {&w.FraApostaPlayer, &w.FraPedeCartasPlayer,
                                               &w.FraConfrontarJogos, &w.FraMaisUma};
  static constexpr std::array<const char*, 4> names = {"betting", "exchange", "showdown", "end"};
  for (std::size_t k = 0; k < frames.size(); ++k) {
    // A frame is noted only when it turns visible, not when it is hidden.
    if (frames[k]->Visible && !shownFrames_[k]) note(std::string("show ") + names[k]);
    shownFrames_[k] = frames[k]->Visible;
  }
  std::string cards = "cards";
  for (int k = 2; k <= 10; k += 2) cards += " " + w.ToolbarPoker.Button(k).Image;
  if (cards != shownCards_) {
    // The first card row only sets the baseline and is not noted.
    if (!shownCards_.empty()) note(cards);
    shownCards_ = cards;
  }
}

std::vector<std::string> OpponentTable::seen() {
  observe();
  std::vector<std::string> out;
  out.swap(log_);
  return out;
}

// Renders the caption in a scratch game with the same draw value and player name, so the text
// variant matches the one the real game chose.
std::string OpponentTable::says(bool poker, std::string_view key, int amount) {
  MoodPlatform scratch;
  scratch.random_.value = platform.random_.value;
  Game other(scratch);
  other.s.NomePlayer = s.NomePlayer;
  MostraLeyenda(other, poker, key, amount);
  const auto& labels = poker ? other.ui.main.LabelPokerCaption : other.ui.main.LabelPlayerCaption;
  return (poker ? "C: " : "P: ") + captionOf(labels);
}

std::string OpponentTable::chipFault() {
  const int P = s.FichasPlayer, C = s.FichasPoker;
  const int PS = s.FichasMesaPlayer, CS = s.FichasMesaPoker, POT = s.FichasCentro;
  // The rules are checked in this order, and the first one broken is returned.
  if (negativeAsked_) return "a move of a negative amount was asked";
  if (P < 0 || C < 0 || PS < 0 || CS < 0 || POT < 0) return "a count below 0";
  if (P + C + PS + CS + POT != total_) return "chips not conserved";
  if (readRack(w.ToolbarPlayerCoins).value() != P) return "the player's rack shows another count";
  if (readRack(w.ToolbarPokerCoins).value() != C) return "the computer's rack shows another count";
  if (pileValue(w.PicturePlayerCoin) != PS) return "the player's pile is not worth his stake";
  if (pileValue(w.PicturePokerCoin) != CS) return "the computer's pile is not worth its stake";
  if (pileValue(w.PictureCoin) != POT) return "the middle pile is not worth the pot";
  for (int K : {s.PokerAposta1, s.PokerAposta2, s.PokerAposta3, s.PokerApostaFinal, s.PokerApostaFinal2})
    if (K < 0) return "a register below 0";
  return "";
}

std::string OpponentTable::message() const { return w.LabelPokerMensagem.Caption; }

}  // namespace poker::testing
