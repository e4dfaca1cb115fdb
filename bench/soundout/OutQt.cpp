// Qt's QAudioSink in pull mode: the sink reads a QIODevice of ours on the
// event loop of the thread that made it.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <cstdio>
#include <memory>

#include "Output.h"

namespace {

// Endless: every read is answered in full from the mixer.
class MixerDevice : public QIODevice {
 public:
  explicit MixerDevice(const soundout::Request& r) : request_(r) {}
  bool isSequential() const override { return true; }
  // A megabyte is always reported as available, so the sink never sees the device as running dry
  // and keeps pulling.
  qint64 bytesAvailable() const override { return (1 << 20) + QIODevice::bytesAvailable(); }

 protected:
  qint64 readData(char* data, qint64 max) override {
    // Only whole frames are filled: a max of 100 bytes fills 12 frames and returns 96, leaving the
    // rest for the next read.
    const int frames = static_cast<int>(max / 8);
    if (frames > 0) request_.fill(request_.context, reinterpret_cast<float*>(data), frames);
    return frames * 8;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  soundout::Request request_;
};

class QtOutput : public soundout::Output {
 public:
  // device_ is declared before sink_, so on destruction the sink goes first and never reads from a
  // destroyed device.
  explicit QtOutput(const soundout::Request& r) : device_(r), request_(r) {}
  ~QtOutput() override {
    if (sink_) sink_->stop();
  }

  bool open(std::string* error) {
    const QAudioDevice speaker = QMediaDevices::defaultAudioOutput();
    if (speaker.isNull()) {
      *error = "no default audio output";
      return false;
    }
    QAudioFormat format;
    format.setSampleRate(request_.rate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    if (!speaker.isFormatSupported(format)) {
      *error = "the default output takes no float stereo";
      return false;
    }
    sink_ = std::make_unique<QAudioSink>(speaker, format);
    // The size is in bytes, 8 per float stereo frame. With 0 the sink keeps its own size.
    if (request_.bufferFrames > 0) sink_->setBufferSize(request_.bufferFrames * 8);
    // Counts each entry into the idle state that the sink reports with an underrun error. The
    // handler runs on this thread's event loop.
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, [this](QAudio::State s) {
      if (s == QAudio::IdleState && sink_->error() == QAudio::UnderrunError) ++underruns_;
    });
    // The device must be open before start, which begins pulling on the event loop of the thread
    // that made the sink.
    device_.open(QIODevice::ReadOnly);
    sink_->start(&device_);
    if (sink_->error() != QAudio::NoError) {
      *error = "the sink did not start (error " + std::to_string(sink_->error()) + ")";
      return false;
    }
    return true;
  }

  std::string describe() const override {
    char text[200];
    // The backend name is read from the environment, not asked of the sink.
    std::snprintf(text, sizeof text, "driver=qt-%s buffer_bytes=%lld", qgetenv("QT_MEDIA_BACKEND").constData(),
                  static_cast<long long>(sink_->bufferSize()));
    return text;
  }
  long underruns() const override { return underruns_; }

 private:
  MixerDevice device_;
  soundout::Request request_;
  std::unique_ptr<QAudioSink> sink_;
  long underruns_ = 0;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) soundout::Output* soundout_open(const soundout::Request& r,
                                                                                  std::string* error) {
  auto* out = new QtOutput(r);
  if (out->open(error)) return out;
  delete out;
  return nullptr;
}
