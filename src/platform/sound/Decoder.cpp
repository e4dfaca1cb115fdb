#include "platform/sound/Decoder.h"

#include <algorithm>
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

struct Decoder::Impl {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  bool draining = false;  // the file is read to its end; the decoder empties
  bool ended = false;
  std::vector<std::int16_t> ready;  // decoded frames not yet read
  std::size_t readAt = 0;           // in samples

  ~Impl() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&resampler);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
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

std::unique_ptr<Decoder> Decoder::open(const std::string& path) {
  quietLibrary();
  auto d = std::make_unique<Impl>();
  // Only the local file itself: a playlist inside a sound file must not make
  // the library open other addresses.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const int opened = avformat_open_input(&d->format, ("file:" + path).c_str(), nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) return nullptr;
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
  if (d->codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || d->codec->ch_layout.nb_channels <= 0) {
    const int n = std::max(1, d->codec->ch_layout.nb_channels);
    av_channel_layout_uninit(&d->codec->ch_layout);
    av_channel_layout_default(&d->codec->ch_layout, n);
  }
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  if (swr_alloc_set_opts2(&d->resampler, &stereo, AV_SAMPLE_FMT_S16, kRate, &d->codec->ch_layout,
                          d->codec->sample_fmt, d->codec->sample_rate, 0, nullptr) < 0 ||
      swr_init(d->resampler) < 0)
    return nullptr;
  d->packet = av_packet_alloc();
  d->frame = av_frame_alloc();
  if (!d->packet || !d->frame) return nullptr;
  // Other streams (a cover picture) are not read at all.
  for (unsigned i = 0; i < d->format->nb_streams; ++i)
    if (static_cast<int>(i) != d->stream) d->format->streams[i]->discard = AVDISCARD_ALL;

  double seconds = -1;
  if (d->format->duration > 0) seconds = d->format->duration / static_cast<double>(AV_TIME_BASE);
  std::unique_ptr<Decoder> decoder(new Decoder(std::move(d), seconds));
  // A file with nothing that decodes is not a sound.
  if (!decoder->refill()) return nullptr;
  return decoder;
}

Decoder::Decoder(std::unique_ptr<Impl> impl, double seconds) : impl_(std::move(impl)), seconds_(seconds) {}
Decoder::~Decoder() = default;

// Decodes until some frames are ready or the file is done; false at its end.
bool Decoder::refill() {
  Impl& d = *impl_;
  d.ready.clear();
  d.readAt = 0;
  // A damaged file can make the decoder refuse every packet: give up on it
  // after a while rather than read a long file of noise to its end.
  int refused = 0;
  while (!d.ended && d.ready.empty()) {
    int got = avcodec_receive_frame(d.codec, d.frame);
    if (got == 0) {
      const int most = swr_get_out_samples(d.resampler, d.frame->nb_samples);
      if (most > 0) {
        d.ready.resize(static_cast<std::size_t>(most) * kChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(d.ready.data());
        const int made = swr_convert(d.resampler, &out, most,
                                     const_cast<const std::uint8_t**>(d.frame->extended_data),
                                     d.frame->nb_samples);
        d.ready.resize(static_cast<std::size_t>(std::max(made, 0)) * kChannels);
      }
      av_frame_unref(d.frame);
      continue;
    }
    if (got == AVERROR_EOF) {
      // What the resampler still holds.
      const int most = swr_get_out_samples(d.resampler, 0);
      if (most > 0) {
        d.ready.resize(static_cast<std::size_t>(most) * kChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(d.ready.data());
        const int made = swr_convert(d.resampler, &out, most, nullptr, 0);
        d.ready.resize(static_cast<std::size_t>(std::max(made, 0)) * kChannels);
      }
      d.ended = true;
      break;
    }
    if (got != AVERROR(EAGAIN)) {  // the decoder is in a state it cannot leave
      d.ended = true;
      break;
    }
    if (d.draining) {
      d.ended = true;
      break;
    }
    const int read = av_read_frame(d.format, d.packet);
    if (read < 0) {
      d.draining = true;
      avcodec_send_packet(d.codec, nullptr);
      continue;
    }
    if (d.packet->stream_index == d.stream) {
      if (avcodec_send_packet(d.codec, d.packet) < 0 && ++refused > 1000) d.ended = true;
    }
    av_packet_unref(d.packet);
  }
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
