#include "platform/sound/Decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace poker::sound {

namespace {

// The most channels the resampler takes.
constexpr int kMostChannels = 64;

}  // namespace

struct Decoder::Impl {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwrContext* resampler = nullptr;  // set up for the frames of the moment
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  // What the resampler takes in: a frame of another kind sets it up afresh.
  int inRate = 0;
  int inFormat = -1;
  AVChannelLayout inLayout{};
  int changes = 0;
  bool pending = false;   // the resampler may hold more output
  bool flushing = false;  // the decoder is empty: the resampler gives its last
  bool draining = false;  // the file is read to its end; the decoder empties
  bool ended = false;
  std::int64_t readLimit = 0;  // bytes the file may be read up to before more sound
  std::vector<std::int16_t> ready;  // decoded frames not yet read
  std::size_t readAt = 0;           // in samples

  ~Impl() {
    av_channel_layout_uninit(&inLayout);
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&resampler);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
  std::int64_t bytesRead() const { return format && format->pb ? format->pb->bytes_read : 0; }
  // Reading stops (as at the end of the file) past the limit.
  static int interrupt(void* self) {
    const auto* d = static_cast<const Impl*>(self);
    return d->bytesRead() > d->readLimit;
  }
  bool follow(const AVFrame& f);
  void convert(const std::uint8_t* const* in, int count);
};

namespace {

// The library's own complaints about a damaged file would reach the
// player's terminal once a frame; a bad file is silent, as the game wants.
void quietLibrary() {
  static const bool once = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
  }();
  (void)once;
}

}  // namespace

// Sets the resampler up for a frame unlike the ones before; false when the
// frame cannot be resampled, and the file ends there. What the old
// resampler still held (a fraction of a millisecond) is dropped.
bool Decoder::Impl::follow(const AVFrame& f) {
  const int channels = f.ch_layout.nb_channels;
  if (f.sample_rate <= 0 || f.sample_rate > kMostRate || channels <= 0 || channels > kMostChannels ||
      f.format < 0 || f.format >= AV_SAMPLE_FMT_NB || !f.extended_data)
    return false;
  AVChannelLayout layout{};
  if (f.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&layout, channels);
  else if (av_channel_layout_copy(&layout, &f.ch_layout) < 0)
    return false;
  if (resampler && f.sample_rate == inRate && f.format == inFormat &&
      av_channel_layout_compare(&layout, &inLayout) == 0) {
    av_channel_layout_uninit(&layout);
    return true;
  }
  if (resampler && ++changes > kMostChanges) {
    av_channel_layout_uninit(&layout);
    return false;
  }
  swr_free(&resampler);
  pending = false;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  const bool made = swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kRate, &layout,
                                        static_cast<AVSampleFormat>(f.format), f.sample_rate, 0, nullptr) >= 0 &&
                    swr_init(resampler) >= 0;
  av_channel_layout_uninit(&inLayout);
  inLayout = layout;
  inRate = f.sample_rate;
  inFormat = f.format;
  if (!made) swr_free(&resampler);
  return made;
}

// At most a chunk of output into ready; the rest stays in the resampler
// (pending) for the next refills: a frame at 1 Hz makes 44,100 frames a
// sample, which must never be made at once.
void Decoder::Impl::convert(const std::uint8_t* const* in, int count) {
  ready.resize(static_cast<std::size_t>(kChunkFrames) * kChannels);
  auto* out = reinterpret_cast<std::uint8_t*>(ready.data());
  const int made = resampler ? swr_convert(resampler, &out, kChunkFrames, const_cast<const std::uint8_t**>(in), count)
                             : 0;
  ready.resize(static_cast<std::size_t>(std::max(made, 0)) * kChannels);
  pending = made == kChunkFrames;
}

std::unique_ptr<Decoder> Decoder::open(const std::string& path) {
  quietLibrary();
  auto d = std::make_unique<Impl>();
  d->format = avformat_alloc_context();
  if (!d->format) return nullptr;
  d->format->interrupt_callback = {&Impl::interrupt, d.get()};
  // Enough for the probing, the header and the first frames of any sound.
  d->readLimit = 4 * kIdleBytes;
  // Only the local file itself: a playlist inside a sound file must not make
  // the library open other addresses.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const int opened = avformat_open_input(&d->format, ("file:" + path).c_str(), nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) return nullptr;  // the context is freed on failure
  if (avformat_find_stream_info(d->format, nullptr) < 0) return nullptr;
  const AVCodec* codec = nullptr;
  d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (d->stream < 0 || !codec) return nullptr;
  const AVStream* stream = d->format->streams[d->stream];
  d->codec = avcodec_alloc_context3(codec);
  if (!d->codec || avcodec_parameters_to_context(d->codec, stream->codecpar) < 0) return nullptr;
  d->codec->thread_count = 1;
  if (avcodec_open2(d->codec, codec, nullptr) < 0) return nullptr;
  if (d->codec->sample_rate <= 0) return nullptr;
  d->packet = av_packet_alloc();
  d->frame = av_frame_alloc();
  if (!d->packet || !d->frame) return nullptr;
  // Other streams (a cover picture) are not read at all.
  for (unsigned i = 0; i < d->format->nb_streams; ++i)
    if (static_cast<int>(i) != d->stream) d->format->streams[i]->discard = AVDISCARD_ALL;

  double seconds = -1;
  if (d->format->duration > 0) seconds = d->format->duration / static_cast<double>(AV_TIME_BASE);
  d->readLimit = d->bytesRead() + kIdleBytes;
  std::unique_ptr<Decoder> decoder(new Decoder(std::move(d), seconds));
  // A file with nothing that decodes is not a sound.
  if (!decoder->refill()) return nullptr;
  return decoder;
}

Decoder::Decoder(std::unique_ptr<Impl> impl, double seconds) : impl_(std::move(impl)), seconds_(seconds) {}
Decoder::~Decoder() = default;

std::int64_t Decoder::bytesRead() const { return impl_->bytesRead(); }

// Decodes until some frames are ready or the file is done; false at its end.
bool Decoder::refill() {
  Impl& d = *impl_;
  d.ready.clear();
  d.readAt = 0;
  // Input for a call that only empties what the resampler holds.
  static const std::uint8_t nothing[8] = {};
  static const auto none = [] {
    std::array<const std::uint8_t*, kMostChannels> planes;
    planes.fill(nothing);
    return planes;
  }();
  // A damaged file can make the decoder refuse every packet: give up on it
  // after a while rather than read a long file of noise to its end.
  int refused = 0;
  while (!d.ended && d.ready.empty()) {
    if (d.pending || d.flushing) {
      d.convert(d.flushing ? nullptr : none.data(), 0);
      if (d.flushing && d.ready.empty()) d.ended = true;
      continue;
    }
    int got = avcodec_receive_frame(d.codec, d.frame);
    if (got == 0) {
      if (!d.follow(*d.frame)) {
        d.ended = true;
      } else if (d.frame->nb_samples > 0) {
        d.convert(d.frame->extended_data, d.frame->nb_samples);
      }
      av_frame_unref(d.frame);
      continue;
    }
    if (got == AVERROR_EOF) {  // what the resampler still holds
      d.flushing = true;
      continue;
    }
    if (got != AVERROR(EAGAIN) || d.draining) {  // done, or in a state it cannot leave
      d.flushing = true;
      continue;
    }
    const int read = av_read_frame(d.format, d.packet);
    if (read < 0) {
      d.draining = true;
      avcodec_send_packet(d.codec, nullptr);
      continue;
    }
    if (d.packet->stream_index == d.stream) {
      if (avcodec_send_packet(d.codec, d.packet) < 0 && ++refused > 1000) d.draining = true;
    }
    av_packet_unref(d.packet);
  }
  if (!d.ready.empty()) d.readLimit = d.bytesRead() + kIdleBytes;
  return !d.ready.empty();
}

int Decoder::read(std::int16_t* out, int frames) {
  Impl& d = *impl_;
  int done = 0;
  while (done < frames) {
    if (d.readAt >= d.ready.size() && !refill()) break;
    const std::size_t have = (d.ready.size() - d.readAt) / kChannels;
    const std::size_t take = std::min<std::size_t>(have, static_cast<std::size_t>(frames - done));
    std::memcpy(out + static_cast<std::size_t>(done) * kChannels, d.ready.data() + d.readAt,
                take * kChannels * sizeof(std::int16_t));
    d.readAt += take * kChannels;
    done += static_cast<int>(take);
  }
  return done;
}

}  // namespace poker::sound
