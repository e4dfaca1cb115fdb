#pragma once
// The files a random player saves to and loads from, all in one temporary
// folder: games he saved, good files made from random settings, files with
// one thing wrong, garbage, a file too big, the folder itself and a path
// that does not exist.
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "Dice.h"
#include "shell/SavedGameFormat.h"

namespace poker::play {

class GameFiles {
 public:
  // A file to load and what it should load as (nothing: it must be refused,
  // or it may go either way when `certain` is false). A file holds no cheat
  // views: a load leaves them as they were.
  struct Pick {
    std::string path;  // "": the file window cancelled
    std::optional<Settings> expected;
    bool certain = true;
  };

  explicit GameFiles(Dice& dice) : dice_(dice) {}

  std::string folder() {
    if (!dir_) dir_.emplace();
    return dir_->path().toStdString();
  }

  // Where a save goes: a new file, the folder itself, a missing folder, or
  // cancelled. `good` tells whether the save should work.
  std::string savePath(bool& good) {
    good = false;
    switch (dice_.below(7)) {
      case 0: return "";
      case 1: return folder() + "/no such folder/partida.pokervora";
      case 2: return folder();
      default: good = true; return folder() + "/salva" + std::to_string(++count_) + ".pokervora";
    }
  }
  void saved(const std::string& path, const Settings& s) { saved_[path] = s; }

  Pick loadPick() {
    switch (dice_.below(12)) {
      case 0: return {""};
      case 1: return {folder() + "/nao existe.pokervora"};
      case 2: return {folder()};
      case 3:
      case 4:
        if (!saved_.empty()) {
          auto it = saved_.begin();
          std::advance(it, dice_.below(static_cast<int>(saved_.size())));
          return {it->first, it->second};
        }
        [[fallthrough]];
      case 5: {
        const Settings s = randomSettings();
        return {write(writeSavedGame(s)), s};
      }
      case 6: return {write(garbage())};
      case 7: return {write(writeSavedGame(randomSettings()) + std::string(70000, '#'))};
      default: return {write(mutate(writeSavedGame(randomSettings()))), std::nullopt, false};
    }
  }

  // Settings within their values, as a good file holds them.
  Settings randomSettings() {
    static const float kValues[] = {5.0F, 0.01F, 2.5F, 1000.0F, -3.0F, 0.0F, 9999999.0F, 123.45F};
    static const char* const kNames[] = {"Challenger", "Zé", "Ana Maria", "123456789012345",
                                         "Çà€ ü", "x", "a b"};
    Settings s;
    s.NroCartas = static_cast<std::uint8_t>(dice_.pick(kDeckSizes));
    s.NroFichas = dice_.pick(kChipCounts);
    s.QuantasCartas = static_cast<std::uint8_t>(kExchangeCounts.lowest() +
                                                dice_.below(kExchangeCounts.count()));
    s.ValorFicha = dice_.oneOf(kValues);
    s.NomePlayer = dice_.oneOf(kNames);
    s.Fundo = static_cast<std::uint8_t>(dice_.pick(kCardBacks));
    s.FullxCor = dice_.chance(0.5);
    s.TrioXEscada = dice_.chance(0.5);
    s.Limite = dice_.chance(0.5);
    s.ValorLimite = s.Limite ? kOpeningLimit : s.NroFichas;
    s.Efeitos = dice_.chance(0.5);
    s.Musica = dice_.chance(0.5);
    return s;
  }

 private:
  std::string write(const std::string& bytes) {
    const std::string path = folder() + "/feito" + std::to_string(++count_) + ".pokervora";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string garbage() {
    std::string bytes(static_cast<std::size_t>(dice_.below(3000)), '\0');
    for (char& c : bytes) c = static_cast<char>(dice_.below(256));
    if (dice_.chance(0.3)) bytes = "PokerVORA partida 1\n" + bytes;
    return bytes;
  }

  // A good file with one thing changed; most changes spoil it, a few
  // (a value swapped for another good one) do not.
  std::string mutate(std::string text) {
    static const char* const kValues[] = {
        "",   "abc", "-1",  "999999999999", "50", "2",   "0,5", "nan",  "inf", "1e30", " 52",
        "52 ", "0x34", "20", "330", "1",    "0",  "-0",  "+5",  "1.5.5", "   ",
        "Challenger Challenger", " Zé", "Zé ", "\xC3\x28", "Nome\tcom tab", "19", "21",
        "\xC2\xA0", "\xEF\xBB\xBF"};
    std::size_t lineStart = 0;
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const int line = dice_.below(lines);
    for (int k = 0; k < line; ++k) lineStart = text.find('\n', lineStart) + 1;
    const std::size_t lineEnd = text.find('\n', lineStart);
    switch (dice_.below(10)) {
      case 0: {  // one value replaced
        const std::size_t eq = text.find('=', lineStart);
        if (eq != std::string::npos && eq < lineEnd)
          text.replace(eq + 1, lineEnd - eq - 1, dice_.oneOf(kValues));
        else
          text.replace(lineStart, lineEnd - lineStart, "PokerVORA partida 2");
        return text;
      }
      case 1: return text.erase(lineStart, lineEnd - lineStart + 1);  // a line missing
      case 2:  // a line twice
        return text.insert(lineStart, text.substr(lineStart, lineEnd - lineStart + 1));
      case 3: {  // Windows line ends
        std::string crlf;
        for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return crlf;
      }
      case 4: return "\xEF\xBB\xBF" + text;  // a byte-order mark
      case 5: return text.substr(0, static_cast<std::size_t>(dice_.below(static_cast<int>(text.size()))));
      case 6: return text + "Extra=1\n";
      case 7: return text.insert(static_cast<std::size_t>(dice_.below(static_cast<int>(text.size()))), 1, '\0');
      case 8:  // old Mac line ends
        std::replace(text.begin(), text.end(), '\n', '\r');
        return text;
      default: return text.substr(0, text.size() - 1);  // no final line end
    }
  }

  Dice& dice_;
  std::optional<QTemporaryDir> dir_;
  std::map<std::string, Settings> saved_;
  int count_ = 0;
};

}  // namespace poker::play
