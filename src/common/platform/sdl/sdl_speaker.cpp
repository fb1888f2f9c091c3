// The speaker of the window back end: square-wave tones through SDL2 audio, played in the
// background from a queue, as the PC speaker did in background music mode.
#include <SDL.h>

#include <deque>
#include <memory>

#include "common/platform/display.hpp"

namespace zorv::platform {

namespace {

class SdlSpeaker : public Speaker {
 public:
  // Opens the audio device; `ok()` tells whether there is one.
  SdlSpeaker(const Clock& clock, const std::string& log_path) : log_(clock, log_path) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlSpeaker::callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
  }
  ~SdlSpeaker() override {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  bool ok() const { return device_ != 0; }

  void sound(double frequency, double ticks) override {
    log_.sound(frequency, ticks);
    if (device_ == 0) return;
    long samples = static_cast<long>(ticks / kTicksPerSecond * rate_);
    if (samples <= 0) return;
    SDL_LockAudioDevice(device_);
    tones_.push_back({frequency, samples});
    SDL_UnlockAudioDevice(device_);
  }

  void stop() override {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    tones_.clear();
    SDL_UnlockAudioDevice(device_);
  }

  static void callback(void* self, Uint8* stream, int len) {
    static_cast<SdlSpeaker*>(self)->fill(reinterpret_cast<Sint16*>(stream), len / 2);
  }

 private:
  struct Tone {
    double frequency;
    long samples;
  };

  void fill(Sint16* out, int n) {
    for (int i = 0; i < n; ++i) {
      while (!tones_.empty() && tones_.front().samples <= 0) tones_.pop_front();
      if (tones_.empty()) {
        out[i] = 0;
        continue;
      }
      Tone& t = tones_.front();
      --t.samples;
      if (t.frequency >= kSilence || t.frequency < 20) {
        out[i] = 0;
        continue;
      }
      phase_ += t.frequency / rate_;
      if (phase_ >= 1) phase_ -= 1;
      out[i] = phase_ < 0.5 ? 2500 : -2500;
    }
  }

  LogSpeaker log_;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 22050;
  double phase_ = 0;
  std::deque<Tone> tones_;
};

}  // namespace

std::unique_ptr<Speaker> make_sdl_speaker(const Clock& clock, const std::string& log_path) {
  auto speaker = std::make_unique<SdlSpeaker>(clock, log_path);
  if (speaker->ok()) return speaker;
  speaker.reset();  // closes the log before the silent speaker opens it again
  return std::make_unique<LogSpeaker>(clock, log_path);
}

}  // namespace zorv::platform
