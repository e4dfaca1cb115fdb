/*
 * Builds in-memory WAV files for tests: toneWav synthesises a 440 Hz sine of amplitude 8000 at
 * 22050 Hz as 16-bit little-endian mono samples, then pcmWav prepends a 44-byte RIFF header.
 */
#include "platform/test/ToneWav.h"

#include <cmath>
#include <numbers>

namespace poker::testing {

QByteArray toneWav(int milliseconds) {
  constexpr int kRate = 22050;
  // Integer division truncates: 100 ms gives 2205 samples.
  const int samples = kRate * milliseconds / 1000;
  QByteArray data;
  for (int i = 0; i < samples; ++i) {
    const auto v = static_cast<qint16>(8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate));
    data.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF));
  }
  return pcmWav(data, kRate, 1);
}

QByteArray pcmWav(const QByteArray& samples, quint32 rate, int channels) {
  // Little-endian fields of the given width.
  const auto le = [](quint32 v, int bytes) {
    QByteArray b(bytes, 0);
    for (int i = 0; i < bytes; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
  };
  const auto c = static_cast<quint32>(channels);
  // The RIFF size field is the file length minus its first eight bytes: 36 header bytes plus the
  // data. Byte rate is rate × channels × 2, and block align is channels × 2.
  return "RIFF" + le(36 + samples.size(), 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(c, 2) + le(rate, 4) +
         le(rate * c * 2, 4) + le(c * 2, 2) + le(16, 2) + "data" + le(samples.size(), 4) + samples;
}

}  // namespace poker::testing
