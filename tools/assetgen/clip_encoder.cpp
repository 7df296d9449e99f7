/*
 * Encodes a clip by painting each frame on an RGB canvas, converting it to YUV 4:2:0 and feeding
 * it to an MPEG-1 video encoder whose packets go into an MPEG program stream file. EncodeClip sets
 * things up in this order: muxer, encoder, file, header, then frame, packet and scaler. It holds
 * them all in one Encoding, so a failure at any step frees what was made. Drain runs after each
 * sent frame and once more after the flush, and the trailer is written last.
 */
#include "tools/assetgen/clip_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <vector>

namespace qv::assetgen {

namespace {

// Owns every FFmpeg object of one encoding, so each early return frees them.
struct Encoding {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    // Set only after avio_open succeeds, so the destructor closes the file only when it was
    // opened.
    bool fileOpen = false;

    // The format context goes last, after its file handle `pb` (which lives inside it) is closed.
    ~Encoding() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (fileOpen) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

// Moves every packet the encoder has ready into the file.
bool Drain(Encoding& e, AVStream* stream) {
    for (;;) {
        const int r = avcodec_receive_packet(e.codec, e.packet);
        // EAGAIN means the encoder needs more input and EOF that the flush has finished; both end
        // draining without error.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return false;
        // Packets carry times in the encoder's 1/25 s ticks; the muxer may have set its own stream
        // time base in avformat_write_header, so each packet is converted to it.
        av_packet_rescale_ts(e.packet, e.codec->time_base, stream->time_base);
        e.packet->stream_index = stream->index;
        if (av_interleaved_write_frame(e.format, e.packet) < 0) return false;
    }
}

}  // namespace

bool EncodeClip(const std::string& path, int count, const FramePainter& paint, std::string& error) {
    av_log_set_level(AV_LOG_ERROR);
    Encoding e;
    if (avformat_alloc_output_context2(&e.format, nullptr, "mpeg", path.c_str()) < 0 || !e.format) {
        error = "no MPEG program stream muxer";
        return false;
    }
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
    if (!codec) {
        error = "no MPEG-1 video encoder";
        return false;
    }
    AVStream* stream = avformat_new_stream(e.format, nullptr);
    e.codec = avcodec_alloc_context3(codec);
    if (!stream || !e.codec) {
        error = "out of memory";
        return false;
    }
    e.codec->width = kClipWidth;
    e.codec->height = kClipHeight;
    e.codec->time_base = AVRational{1, kClipFps};
    e.codec->framerate = AVRational{kClipFps, 1};
    e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.codec->bit_rate = 1'000'000;
    // 40 × 16384 = 655360 bits.
    e.codec->rc_buffer_size = 40 * 16384;  // the largest VBV buffer MPEG-1 can signal
    e.codec->rc_max_rate = 1'500'000;
    e.codec->gop_size = 12;
    // Without B-frames, packets leave the encoder in the same order as the frames were sent.
    e.codec->max_b_frames = 0;
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(e.codec, codec, nullptr) < 0 ||
        avcodec_parameters_from_context(stream->codecpar, e.codec) < 0) {
        error = "cannot open the MPEG-1 encoder";
        return false;
    }
    // Only a request: the muxer may replace it when the header is written, which is why Drain
    // rescales.
    stream->time_base = e.codec->time_base;

    if (avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) {
        error = "cannot create " + path;
        return false;
    }
    e.fileOpen = true;
    if (avformat_write_header(e.format, nullptr) < 0) {
        error = "cannot write the stream header";
        return false;
    }

    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    e.scaler = sws_getContext(kClipWidth, kClipHeight, AV_PIX_FMT_RGB24, kClipWidth, kClipHeight,
                              AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!e.frame || !e.packet || !e.scaler) {
        error = "out of memory";
        return false;
    }
    e.frame->format = AV_PIX_FMT_YUV420P;
    e.frame->width = kClipWidth;
    e.frame->height = kClipHeight;
    if (av_frame_get_buffer(e.frame, 0) < 0) {
        error = "out of memory";
        return false;
    }

    Canvas canvas(kClipWidth, kClipHeight);
    // One packed buffer of 320 × 240 × 3 = 230400 bytes, reused for every frame, holding r, g, b
    // per pixel row after row as RGB24 expects.
    std::vector<uint8_t> rgb(static_cast<size_t>(kClipWidth) * kClipHeight * 3);
    for (int i = 0; i < count; ++i) {
        paint(canvas, i, count);
        size_t k = 0;
        for (const Rgb& c : canvas.Pixels()) {
            rgb[k++] = c.r;
            rgb[k++] = c.g;
            rgb[k++] = c.b;
        }
        // The encoder may still hold a reference to the last frame's buffers; this gives the frame
        // fresh buffers in that case rather than overwriting data still in use.
        if (av_frame_make_writable(e.frame) < 0) {
            error = "frame not writable";
            return false;
        }
        const uint8_t* src[1] = {rgb.data()};
        const int srcStride[1] = {kClipWidth * 3};
        sws_scale(e.scaler, src, srcStride, 0, kClipHeight, e.frame->data, e.frame->linesize);
        // The timestamp counts frames in the 1/25 s time base: frame 50 is shown at 2 s.
        e.frame->pts = i;
        if (avcodec_send_frame(e.codec, e.frame) < 0 || !Drain(e, stream)) {
            error = "encoding failed";
            return false;
        }
    }
    // A null frame puts the encoder into flush mode; this last Drain collects the packets it still
    // holds until EOF, before the trailer closes the stream.
    if (avcodec_send_frame(e.codec, nullptr) < 0 || !Drain(e, stream) || av_write_trailer(e.format) < 0) {
        error = "cannot finish the clip";
        return false;
    }
    return true;
}

}  // namespace qv::assetgen
