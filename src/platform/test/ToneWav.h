#pragma once
// Sound files for the tests and benchmarks of the real sound device.
#include <QByteArray>

namespace poker::testing {

// A mono 16-bit PCM WAV file holding a 440 Hz tone.
QByteArray toneWav(int milliseconds);

}  // namespace poker::testing
