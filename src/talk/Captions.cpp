#include "talk/Captions.h"

#include <string>

#include "state/Game.h"
#include "talk/CaptionTexts.h"

namespace poker {

namespace {

// One of n variants, each equally likely, drawn after mixing the shared
// random value into the generator.
std::size_t drawVariant(Game& g, std::size_t n) {
  Random& random = g.platform.random();
  random.reseed(g.s.Seed);
  return static_cast<std::size_t>(drawIndex(random, static_cast<int>(n)));
}

// The number of cards the speaker asks for; the amount is not a chip count here.
void askForCards(bool poker, int cards, std::string& line1, std::string& line2) {
  if (cards != 0) {
    line1 = "Bem dessa vez,";
    line2 = "Eu Vou ter que pedir " + std::to_string(cards) +
            (cards == 1 ? " Cartinha do Baralho" : " Cartinhas do Baralho");
  } else if (poker) {
    line1 = "Mnnn! Estou Servida...";
    line2 = "Esse Meu Jogo esta Ótimo, acredita Amor";
  } else {
    line2 = "Não Peço Cartas...";
  }
}

std::string amountText(int valor, std::string_view line2) {
  if (valor > 1) return " " + std::to_string(valor) + " Fichas";
  if (valor == 1) return line2.ends_with(" a") ? " Ficha" : " Uma Ficha";
  return {};
}

}  // namespace

void MostraLeyenda(Game& g, bool Poker, std::string_view Chave, int Valor) {
  const std::string speaker = Poker ? std::string("Poker (VORA)") : g.s.NomePlayer;
  std::string line1;
  std::string line2;

  if (Chave == "PEDECARTAS") {
    askForCards(Poker, Valor, line1, line2);
    Valor = 0;
  } else if (const CaptionKey* key = findCaptionKey(Chave)) {
    const std::size_t n = key->texts.size();
    const CaptionText& text = key->texts[n == 1 ? 0 : drawVariant(g, n)];
    line1 = text.line1;
    line2 = text.line2;
    // "pago as" before a single chip reads "pago a Ficha".
    if (text.singular && Valor == 1 && line2.ends_with("as")) line2.pop_back();
  }

  auto& labels = Poker ? g.ui.main.LabelPokerCaption : g.ui.main.LabelPlayerCaption;
  labels[0].Caption = speaker;
  labels[1].Caption = line1;
  labels[2].Caption = line2 + amountText(Valor, line2);
}

}  // namespace poker
