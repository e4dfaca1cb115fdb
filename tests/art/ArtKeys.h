/*
 * Lists every picture key the skin asks for, grouped by the size it is drawn at. allArt builds the
 * groups afresh on each call. It generates the keys for chip stacks (four chip values, 31 counts
 * each), cards (13 ranks by four suits), 20 backs and 27 faces, and adds the fixed keys by hand.
 * Each group's distinct flag tells the tests whether every key in it must give a different
 * picture.
 */
#pragma once
// Every picture the skin asks for, with the size it asks for it at.
#include <QSize>
#include <QString>
#include <vector>

namespace poker::testing {

struct ArtGroup {
  QString name;
  QSize size;
  std::vector<QString> keys;
  bool distinct;  // every key of the group must look different
};

inline std::vector<ArtGroup> allArt() {
  std::vector<ArtGroup> groups;
  ArtGroup stacks{"stacks", QSize(83, 43), {}, true};
  for (int v : {1, 5, 10, 50})
    for (int n = 0; n <= 30; ++n)
      stacks.keys.push_back(QString("F%1_%2").arg(v, 2, 10, QChar('0')).arg(n, 2, 10, QChar('0')));
  groups.push_back(stacks);
  groups.push_back({"table chips", QSize(16, 6), {"Ficha1", "Ficha5", "Ficha10", "Ficha50"}, true});

  ArtGroup cards{"cards", QSize(68, 102), {}, true};
  // Each rank letter is joined with each suit letter, giving 52 keys such as "AC".
  for (QChar r : QString("AKQJD98765432"))
    for (QChar s : QString("CDPT")) cards.keys.push_back(QString(r) + s);
  groups.push_back(cards);
  ArtGroup backs{"backs", QSize(68, 102), {}, true};
  for (int i = 1; i <= 20; ++i) backs.keys.push_back(QString("Fundo%1").arg(i, 2, 10, QChar('0')));
  groups.push_back(backs);
  groups.push_back({"front and marked back", QSize(68, 102), {"FRENTE", "DORSO"}, true});
  // Groups with a single key set distinct to false, since they have nothing to compare.
  groups.push_back({"shuffle pile", QSize(76, 100), {"Maxo"}, false});

  ArtGroup faces{"faces", QSize(37, 37), {}, true};
  for (int i = 1; i <= 27; ++i) faces.keys.push_back(QString("Cara%1").arg(i, 2, 10, QChar('0')));
  groups.push_back(faces);
  groups.push_back({"player", QSize(36, 36), {"Challenger"}, false});
  groups.push_back({"arrows", QSize(13, 10), {"SetaAcima", "SetaAbaixo"}, true});
  groups.push_back({"focus pointer", QSize(9, 17), {"FocusPointer"}, false});
  groups.push_back({"message", QSize(190, 142), {"Mensagem"}, false});
  return groups;
}

}  // namespace poker::testing
