// What the pictures of the first window cost to draw: the shuffle pile at
// the size it shows, and each card back at its designed size and at the
// pile's size, at both screen densities. Each picture is drawn afresh (a new
// cache) N times; prints the median in ms.
// Usage: bench_startup_pictures [N]   (QT_QPA_PLATFORM=offscreen is enough)
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/art/Art.h"

namespace {

double medianMs(const std::string& key, QSize size, double dpr, int runs) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    poker::ui::Art art(dpr);
    QElapsedTimer t;
    t.start();
    art.picture(key, size);
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const QSize pile(76, 100), card(68, 102);
  std::printf("| picture | size | ms at 1x | ms at 2x |\n|---|---|---|---|\n");
  const auto row = [&](const std::string& key, QSize size) {
    std::printf("| %s | %dx%d | %.3f | %.3f |\n", key.c_str(), size.width(), size.height(),
                medianMs(key, size, 1, runs), medianMs(key, size, 2, runs));
  };
  row("Maxo", pile);
  for (int d = 1; d <= 20; d += 2) {
    char key[8];
    std::snprintf(key, sizeof key, "Fundo%02d", d);
    row(key, card);
    row(key, pile);
  }
  return 0;
}
