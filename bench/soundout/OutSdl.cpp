// SDL2's audio: one device opened with a callback on SDL's own thread.
#include <SDL.h>

#include <cstdio>

#include "Output.h"

namespace {

class SdlOutput : public soundout::Output {
 public:
  explicit SdlOutput(const soundout::Request& r) : request_(r) {}
  ~SdlOutput() override {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      *error = SDL_GetError();
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = request_.rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // SDL's pulse driver asks the server to hold one such buffer ahead and no
    // more, so it takes the whole buffer asked for: the power of two nearest
    // to it. 0 lets SDL choose.
    int samples = 0;
    if (request_.bufferFrames > 0)
      for (samples = 64; samples * 3 / 2 < request_.bufferFrames && samples < 16384;) samples *= 2;
    want.samples = static_cast<Uint16>(samples);
    want.callback = &SdlOutput::callback;
    want.userdata = this;
    // No changes allowed: SDL converts if the device differs.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &granted_, 0);
    if (!device_) {
      *error = SDL_GetError();
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  std::string describe() const override {
    char text[200];
    std::snprintf(text, sizeof text, "driver=%s samples=%d buffer_bytes=%u", SDL_GetCurrentAudioDriver(),
                  granted_.samples, granted_.size);
    return text;
  }

 private:
  static void callback(void* self, Uint8* stream, int bytes) {
    auto* s = static_cast<SdlOutput*>(self);
    s->request_.fill(s->request_.context, reinterpret_cast<float*>(stream), bytes / 8);
  }

  soundout::Request request_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec granted_{};
};

}  // namespace

extern "C" __attribute__((visibility("default"))) soundout::Output* soundout_open(const soundout::Request& r,
                                                                                  std::string* error) {
  auto* out = new SdlOutput(r);
  if (out->open(error)) return out;
  delete out;
  return nullptr;
}
