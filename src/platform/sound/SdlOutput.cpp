#include <SDL.h>
#include <dlfcn.h>

#include "platform/sound/AudioOutput.h"
#include "platform/sound/Decoder.h"

namespace poker::sound {

namespace {

// About 12 ms of samples ahead of the server: a play is heard within a
// couple of periods.
constexpr int kPeriodFrames = 512;

// SDL falls back to ALSA where no sound server answers, and ALSA's library
// reports a machine without a card in eight lines of its own on stderr. The
// game says it once in its own words: the library's reports go nowhere. It
// is the library SDL loads, so its handler is set before SDL loads it.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
void silenceAlsaReports() {
  static const bool once = [] {
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
      using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
      using SetHandler = int (*)(Handler);
      if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(quietAlsa);
    }
    return true;
  }();
  (void)once;
}

class SdlOutput final : public AudioOutput {
 public:
  ~SdlOutput() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    // The program uses SDL for nothing else: its hints go with it.
    if (started_) SDL_Quit();
  }

  bool open(Fill fill) override {
    fill_ = std::move(fill);
    silenceAlsaReports();
    SDL_SetHint(SDL_HINT_APP_NAME, "PokerVORA");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "PokerVORA");
    // SDL would take SIGINT and SIGTERM for a quit event that nobody reads:
    // the program answers the signals itself, sound or not.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kPeriodFrames;
    want.callback = &SdlOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

 private:
  static void callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlOutput*>(self)->fill_(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(sizeof(float) * kChannels));
  }

  Fill fill_;
  SDL_AudioDeviceID device_ = 0;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> makeSdlOutput() { return std::make_unique<SdlOutput>(); }

}  // namespace poker::sound
