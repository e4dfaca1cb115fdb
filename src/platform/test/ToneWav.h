#pragma once
// Sound files for the tests and benchmarks of the real sound device.
#include <QByteArray>

namespace poker::testing {

// A mono 16-bit PCM WAV file holding a 440 Hz tone.
QByteArray toneWav(int milliseconds);

// A 16-bit PCM WAV file around the given samples (little-endian, interleaved
// when more than one channel), its header saying the rate given, whatever
// it is.
QByteArray pcmWav(const QByteArray& samples, quint32 rate, int channels);

}  // namespace poker::testing
