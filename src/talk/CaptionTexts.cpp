/*
 * Holds the speech-caption texts for each situation key and finds a key's entry by its name.
 * MostraLeyenda looks up a key here. It shows a key's only text directly, or draws one of several
 * variants, each equally likely. A text's first line may be empty, which leaves the caption's
 * first label blank. The "PEDECARTAS" key is handled by the caller and never reaches this table.
 */
#include "talk/CaptionTexts.h"

#include <array>

namespace poker {

namespace {

// Texts are written as spoken by the opponent to the player; the same texts
// serve whichever side shows them.
const std::array<CaptionKey, 27>& captionKeys() {
  // Built once, on the first call, and kept for the whole run, so a returned pointer and its
  // string_views stay valid. The views point at string literals. The array's size must match the
  // number of entries listed. The singular flag is set only on texts whose second line ends in
  // "as". For example, "pago as" with an amount of 1 loses its "s" and becomes "pago a Ficha". A
  // flagless text such as "Cubro a sua aposta de" gets " Uma Ficha" instead. Adjacent literals, as
  // in TROCARCARTAS, join into one second line.
  static const std::array<CaptionKey, 27> keys{{
    {"ELECUBRIUABRE", {{"", "Cubro sua aposta da abertura de"}}},
    {"ELEAUMENTOUABRE", {{"", "Aumento, Aposta da abertura mais"}}},
    {"ELEAUMENTOU", {{"", "Aumento, Aposta com mais"}}},
    {"ELECUBRIUAPOSTA", {{"Pago,", "Cubro a sua aposta de"}}},
    {"ELEAPOSTOU", {{"Aposto,", "faço Aposta final de"}}},
    {"ELEAPOSTATUDO", {{"", "Aposto tudo"}}},
    {"ELEPERDEU", {{"", "Peninha, Ammor!, Você perdeu dessa vez"}}},
    {"ELEGANHOU", {{"", "Ganhou!, então vai levar as"}}},
    {"EUGANHEI", {{"", "Obrigada! Eu amo você, GANHEIII, "}}},
    {"EUPERDI", {{"", "Parabéns! Você GANHOU de min, "}}},
    {"ABRIRJOGO",
     {
         {"Vai!,", "Abre o jogo"},
         {"", "Desta vez, e você"},
         {"", "Esta Pronto?, Você começa..."},
         {"Fofo!", "se você quiser... abre"},
     }},
    {"FAZERAPOSTA",
     {
         {"Vai!,", "Aposta, se quiser"},
         {"", "Desta vez, e você"},
         {"", "Esta Pronto?, Você faz aposta..."},
         {"Fofo!", "se você quiser... faz aposta"},
     }},
    {"CUBRIRAPOSTA",
     {
         {"Vai!,", "Cubra aposta"},
         {"", "Desta vez, e você que tem que cobrir!"},
         {"", "Esta Pronto?, então cubra!"},
         {"Fofo!", "se você quiser... cubra"},
     }},
    {"ELEABRIU",
     {
         {"Vou,", "Abrir as Apostas com"},
         {"", "Este jogo vai valer,"},
     }},
    {"ELEPASSOU",
     {
         {"Eh! ", "Perdeu a vez..."},
         {"Amor, ", "Agora, Eu sei, você não está com nada"},
         {"Entendi! ", "eu vou falar por você"},
     }},
    {"ELEDESISTIU",
     {
         {"Que pena ", "eu não tinha nada..."},
         {"Amor, ", "Melhor sorte na próxima"},
         {"Gatão, ", "Você me deixa sozinha!"},
         {"Ahhh de novo ", "foi embora..."},
     }},
    {"EUABRI",
     {
         {"Simm!,", "Abro o jogo, com"},
         {"", "Desta vez, abro com"},
         {"de mansinho,", "Eu vou começar, com"},
         {"Fofo!", "vou iniciar mansinha, de"},
         {"Amor!", " se quiser jogar... vai valer"},
         {"", "Esse jogo vale"},
     }},
    {"EUCUBRIABRE",
     {
         {"Eu pago, ", "se for verdade as", true},
         {"", "Vou Arriscar, pago as", true},
         {"", "Mumm!... que bom, estou dentro com"},
         {"Gostoso,", "Esse meu jogo ta ótimo!, vou pagar as", true},
         {"Estou aprendendo ", "a querele bem, vou pagar as", true},
         {"Vou devagar, ", "eu sou uma moça, pago as", true},
         {"", "Vou pagar essa!, amor, de"},
     }},
    {"EUPASSEI",
     {
         {"", "Amoor, Passo..."},
         {"passo,", "Cedo a vez ao Cavalheiro"},
         {"Nem acredito", ""},
         {"", "Desculpa doce, não dá!"},
     }},
    {"EUAUMENTEIABRE",
     {
         {"", "Vou Aumentar essa Abertura, amor mais"},
         {"Em qual jogo ", "estamos... Agora ?, Ta na hora de aumentar abertura, mais"},
         {"", "Aumento Abertura mais um pouquinho com"},
         {"Vamos Arriscar", "aumento essa abertura mais"},
         {"Surpresa!... ", "Estou muita bem servida... então mais"},
     }},
    {"EUCUBRI",
     {
         {"Vou Pagar ", "essa, amor de "},
         {"Em qual jogo ", "estamos... Agora ? então pago as", true},
         {"", "Estou pagando para ver... as", true},
         {"Vou Arriscar ", "essa, amor, pago as", true},
         {"", "Agora, Te Peguei, segura... vou"},
         {"Eu quero ", "Ver você todinho..., Pago as", true},
         {"Amor, ", "Cubro a sua aposta de"},
     }},
    {"EUAPOSTEITUDO",
     {
         {"Vou Dar ", "Todinhas minhas"},
         {"", "Aposto TUDO as"},
         {"", "Estou botando tudas minhas fichas... as"},
     }},
    {"EUAPOSTEI",
     {
         {"Bem, amor ", "eu vou apostar... mais"},
         {"Em qual jogo ", "estamos... Agora ? Ta na Hora de Apostar! mais"},
         {"", "Uma Aposta pequenina mais"},
         {"Vou Arriscar ", "Essa, amor, aposto mais um pouquinho!"},
         {"Surpresa!... ", "Estou muita bem servida... Então Aposto mais"},
         {"", "Agora, Te Peguei, segura... vou Apostar mais"},
         {"Eu quero ", "Ver você todinho..., Aposto mais"},
         {"Vou pagar ", "essa amor, Apostando mais"},
         {"", "Segura Essa, Aposto mais"},
     }},
    {"EUAUMENTEI",
     {
         {"Vou AAAumentar ", "essa, amor mais"},
         {"Em qual jogo ", "estamos... Agora ? Ta na Hora de Aumentar! com"},
         {"", "Aumento mais um pouquinho mais"},
         {"Vou Arriscar ", "Essa, amor, aumento mais um pouquinho mais"},
         {"Surpresa!... ", "Estou muita bem servida... Então Aumento com"},
     }},
    {"EUDESISTI",
     {
         {"Nossa!, ", "Você e louco"},
         {"Eueee! ", "Muito grosso para min"},
         {"Devagar, ", "Eu sou uma moça"},
         {"", "Melhor não, OBRIGADA!..."},
         {"Vou, Embora...", ""},
     }},
    {"TROCARCARTAS",
     {{"Sua Vez", "Indica Quais Cartas desejas " "Trocar, clicando-as com o mouse!"}}},
    {"JOGOEMPATADO",
     {{"", "Incrível...!!! Temos o mesmo jogo " "Então, o Pote fica na mesa...!"}}},
  }};
  // Returned by reference. Callers share the one table and never copy it.
  return keys;
}

}  // namespace

// The search is linear and the match is exact, so it is case-sensitive: "eupassei" finds nothing.
// If a key were listed twice, only its first entry could ever be found.
const CaptionKey* findCaptionKey(std::string_view key) {
  for (const CaptionKey& k : captionKeys())
    if (k.key == key) return &k;
  // A null result leaves both lines empty in MostraLeyenda. Only an amount, if any, is then shown.
  return nullptr;
}

}  // namespace poker
