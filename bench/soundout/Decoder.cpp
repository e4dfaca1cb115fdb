/*
 * Decodes the best audio stream of a file into interleaved stereo floats at a chosen rate, through
 * libavformat, libavcodec and libswresample. open sets up the demuxer, decoder and resampler; read
 * copies from pending_, a buffer of converted samples that decodeMore refills one decoded frame at
 * a time, with taken_ marking how much was copied. At end of file the decoder is flushed, then
 * what the resampler still holds is drained once, after which read returns short. rewind seeks to
 * the start and clears that state so reading can begin again. decodeAll reads a whole file into
 * one vector.
 */
#include "Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>

namespace soundout {

namespace {

std::string describeError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

Decoder::~Decoder() { close(); }

// Each free call takes the pointer's address and leaves it null, so close after close, or after a
// failed open, frees nothing twice.
void Decoder::close() {
  swr_free(&resampler_);
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
}

// Each step runs only while the previous ones succeeded; the first failing code names the error.
bool Decoder::open(const std::string& path, int rate, std::string* error) {
  rate_ = rate;
  int code = avformat_open_input(&format_, path.c_str(), nullptr, nullptr);
  if (code >= 0) code = avformat_find_stream_info(format_, nullptr);
  const AVCodec* codec = nullptr;
  // Returns the stream index, or a negative code when the file has no audio stream.
  if (code >= 0) code = stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (code >= 0) {
    codec_ = avcodec_alloc_context3(codec);
    code = avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar);
  }
  if (code >= 0) code = avcodec_open2(codec_, codec, nullptr);
  if (code >= 0) {
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    code = swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_FLT, rate, &codec_->ch_layout,
                               codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
  }
  if (code >= 0) code = swr_init(resampler_);
  if (code < 0) {
    if (error) *error = path + ": " + describeError(code);
    close();
    return false;
  }
  // Allocated only on success; decodeMore checks codec_, which close leaves null.
  packet_ = av_packet_alloc();
  frame_ = av_frame_alloc();
  return true;
}

bool Decoder::decodeMore() {
  if (drained_ || !codec_) return false;
  // Feeds packets until a frame comes out: EAGAIN asks for another packet, packets of other
  // streams are dropped, and a failed read sends the flush packet so that AVERROR_EOF comes next.
  for (;;) {
    const int got = avcodec_receive_frame(codec_, frame_);
    if (got == 0) break;
    if (got == AVERROR_EOF) {
      // What the resampler still holds, then nothing more.
      drained_ = true;
      // With no new input, the count of samples the resampler still holds.
      const int room = swr_get_out_samples(resampler_, 0);
      if (room <= 0) return false;
      // Two floats per stereo frame.
      pending_.resize(room * 2);
      uint8_t* out = reinterpret_cast<uint8_t*>(pending_.data());
      const int last = swr_convert(resampler_, &out, room, nullptr, 0);
      pending_.resize(std::max(last, 0) * 2);
      taken_ = 0;
      // drained_ makes every later call return false at once.
      return last > 0;
    }
    if (got != AVERROR(EAGAIN)) return false;  // a broken stream ends here
    const int read = av_read_frame(format_, packet_);
    if (read < 0) {
      avcodec_send_packet(codec_, nullptr);  // end of file: flush the decoder
      continue;
    }
    if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
  }
  // An upper bound for one frame's output; resized down to what was made.
  const int room = swr_get_out_samples(resampler_, frame_->nb_samples);
  pending_.resize(static_cast<size_t>(room) * 2);
  uint8_t* out = reinterpret_cast<uint8_t*>(pending_.data());
  const int made = swr_convert(resampler_, &out, room, const_cast<const uint8_t**>(frame_->extended_data),
                               frame_->nb_samples);
  av_frame_unref(frame_);
  pending_.resize(static_cast<size_t>(std::max(made, 0)) * 2);
  taken_ = 0;
  // May return true with nothing made; read then sees pending_ used up and calls again.
  return true;
}

// frames counts stereo frames, so out must hold frames * 2 floats. Example: frames 4096 with 1000
// floats pending copies 500 frames, then decodes more. Fewer than frames come back only at the end
// or on a broken stream.
int Decoder::read(float* out, int frames) {
  int done = 0;
  while (done < frames) {
    if (taken_ == pending_.size() && !decodeMore()) break;
    const size_t n = std::min(pending_.size() - taken_, static_cast<size_t>(frames - done) * 2);
    std::memcpy(out + done * 2, pending_.data() + taken_, n * sizeof(float));
    taken_ += n;
    done += static_cast<int>(n / 2);
  }
  return done;
}

bool Decoder::rewind() {
  if (!format_ || av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  avcodec_flush_buffers(codec_);
  // Drop what the resampler buffered from the end of the file.
  swr_close(resampler_);
  if (swr_init(resampler_) < 0) return false;
  drained_ = false;
  pending_.clear();
  taken_ = 0;
  return true;
}

// Gives an empty vector on failure, with error set when given.
std::vector<float> decodeAll(const std::string& path, int rate, std::string* error) {
  Decoder decoder;
  std::vector<float> all;
  if (!decoder.open(path, rate, error)) return all;
  float piece[4096 * 2];
  while (const int got = decoder.read(piece, 4096)) all.insert(all.end(), piece, piece + got * 2);
  if (all.empty() && error) *error = path + ": no sound in it";
  return all;
}

}  // namespace soundout
