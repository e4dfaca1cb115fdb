#include "shell/Defaults.h"

#include "state/Game.h"

namespace poker {

void IniciaPadroes(Game& g) {
  GameState& s = g.s;
  PopupMenu& menu = g.ui.main.Menu;
  s.Carregando = false;
  s.NroCartas = 52;
  s.NroFichas = 990;
  s.NomePlayer = "Challenger";
  s.QuantasCartas = 4;
  s.Fundo = 1;
  s.ValorFicha = 5.0F;
  s.FullxCor = false;
  menu.MnuFullxCor.Checked = s.FullxCor;
  s.TrioXEscada = true;
  menu.MnuTrioXEscada.Checked = s.TrioXEscada;
  s.Limite = true;
  s.ValorLimite = 150;
  menu.MnuLimite.Checked = s.Limite;
  menu.MnuTrapassa.Visible = true;
  menu.MnuTrapassa.Checked = false;
  s.VerBaralho = false;
  menu.MnuVerBaralho.Checked = s.VerBaralho;
  s.VerCartas = false;
  menu.MnuVerCartas.Checked = s.VerCartas;
  s.Musica = false;
  s.Trilha = 0;
  menu.MnuMusica.Checked = s.Musica;
  s.Efeitos = false;
  menu.MnuEfeitos.Checked = s.Efeitos;
  s.SomBarajando = 0;
}

}  // namespace poker
