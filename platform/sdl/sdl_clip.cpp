// Clips: MPEG files decoded with FFmpeg and shown at 320 x 240 until they end.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/content_file.h"
#include "platform/sdl/sdl_state.h"

namespace qv {

namespace {

constexpr int ClipWidth = 320;
constexpr int ClipHeight = 240;
constexpr double BlackMoment = 0.3;     // seconds of black for a clip that cannot play
constexpr double DefaultFrameRate = 25;  // when the file names none

// One clip file, read frame by frame as 320 x 240 RGB565 pictures.
class ClipReader {
public:
    ~ClipReader() {
        sws_freeContext(scaler_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&format_);
        if (io_) av_freep(&io_->buffer);
        avio_context_free(&io_);
    }

    bool Open(const std::string& path) {
        // The decoder reads through us: only a regular file, and never past
        // the size it had when it was opened.
        file_ = std::make_unique<ContentFile>(path, MaxClipFileBytes);
        if (!file_->Ok()) return false;
        auto* buffer = static_cast<unsigned char*>(av_malloc(IoBufferBytes));
        if (!buffer) return false;
        io_ = avio_alloc_context(buffer, IoBufferBytes, 0, this, &ClipReader::ReadFile, nullptr, &ClipReader::SeekFile);
        if (!io_) {
            av_free(buffer);
            return false;
        }
        format_ = avformat_alloc_context();
        if (!format_) return false;
        format_->pb = io_;
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (avformat_open_input(&format_, nullptr, nullptr, nullptr) < 0) return false;
        if (avformat_find_stream_info(format_, nullptr) < 0) return false;
        const AVCodec* decoder = nullptr;
        stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream_ < 0 || !decoder) return false;
        AVStream* st = format_->streams[stream_];
        codec_ = avcodec_alloc_context3(decoder);
        if (!codec_ || avcodec_parameters_to_context(codec_, st->codecpar) < 0) return false;
        if (avcodec_open2(codec_, decoder, nullptr) < 0) return false;
        packet_ = av_packet_alloc();
        frame_ = av_frame_alloc();
        if (!packet_ || !frame_) return false;
        timeBase_ = av_q2d(st->time_base);
        const AVRational rate = av_guess_frame_rate(format_, st, nullptr);
        frameTime_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / DefaultFrameRate;
        return true;
    }

    // The next picture and the time (seconds from the clip's start) at which
    // it is due; false at the end of the clip.
    bool Next(std::vector<uint16_t>& pixels, double& due) {
        while (true) {
            const int got = avcodec_receive_frame(codec_, frame_);
            if (got == 0) {
                const bool converted = Convert(pixels);
                due = DueTime();
                av_frame_unref(frame_);
                if (converted) return true;
                continue;
            }
            if (got != AVERROR(EAGAIN) || draining_) return false;
            if (av_read_frame(format_, packet_) < 0) {
                avcodec_send_packet(codec_, nullptr);  // flush the frames still held
                draining_ = true;
                continue;
            }
            // A damaged packet is skipped: the rest of the clip still plays.
            if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
            av_packet_unref(packet_);
        }
    }

private:
    static constexpr int IoBufferBytes = 64 << 10;

    static int ReadFile(void* opaque, uint8_t* into, int size) {
        auto* r = static_cast<ClipReader*>(opaque);
        if (size <= 0) return 0;
        const size_t got = r->file_->ReadAt(r->at_, into, static_cast<size_t>(size));
        r->at_ += got;
        return got == 0 ? AVERROR_EOF : static_cast<int>(got);
    }

    static int64_t SeekFile(void* opaque, int64_t offset, int whence) {
        auto* r = static_cast<ClipReader*>(opaque);
        const int64_t size = static_cast<int64_t>(r->file_->Size());
        whence &= ~AVSEEK_FORCE;
        if (whence == AVSEEK_SIZE) return size;
        const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(r->at_) : size;
        if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return AVERROR(EINVAL);
        const int64_t to = base + offset;
        if (to < 0 || to > size) return AVERROR(EINVAL);
        r->at_ = static_cast<uint64_t>(to);
        return to;
    }

    bool Convert(std::vector<uint16_t>& pixels) {
        if (frame_->width <= 0 || frame_->height <= 0 || frame_->format < 0) return false;
        scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height,
                                       static_cast<AVPixelFormat>(frame_->format), ClipWidth, ClipHeight,
                                       AV_PIX_FMT_RGB565, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) return false;
        pixels.resize(static_cast<size_t>(ClipWidth) * ClipHeight);
        uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(pixels.data()), nullptr, nullptr, nullptr};
        int pitches[4] = {ClipWidth * 2, 0, 0, 0};
        return sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, pitches) > 0;
    }

    // Frames are shown at their time stamps; one that has none, or whose
    // stamp runs backwards or leaps ahead, follows its predecessor by one
    // frame time.
    double DueTime() {
        const double regular = shown_ == 0 ? 0 : lastDue_ + frameTime_;
        double due = regular;
        const int64_t pts = frame_->best_effort_timestamp;
        if (pts != AV_NOPTS_VALUE) {
            const double t = static_cast<double>(pts) * timeBase_;
            if (shown_ == 0) firstPts_ = t;
            const double stamped = t - firstPts_;
            if (stamped >= lastDue_ && stamped <= lastDue_ + 1.0) due = stamped;
        }
        ++shown_;
        lastDue_ = due;
        return due;
    }

    std::unique_ptr<ContentFile> file_;
    uint64_t at_ = 0;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    int stream_ = -1;
    bool draining_ = false;
    double timeBase_ = 0;
    double frameTime_ = 1.0 / DefaultFrameRate;
    double firstPts_ = 0;
    double lastDue_ = 0;
    long shown_ = 0;
};

// Takes the pending events: input during a clip is dropped; a closed window
// is kept for the game, and ends the clip.
bool DropInput(SdlPlatform::State& s) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) s.quitPending = true;
    return !s.quitPending;
}

void WaitUntil(const SdlPlatform& p, double t) {
    const double wait = t - p.Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace

bool SdlPlatform::PlayClip(const std::string& path) {
    State& s = *s_;
    av_log_set_level(AV_LOG_FATAL);
    if (!CreateDisplay(s)) return false;
    SDL_Texture* clip =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, ClipWidth, ClipHeight);
    SDL_RenderSetLogicalSize(s.renderer, ClipWidth, ClipHeight);
    SDL_RenderSetVSync(s.renderer, 1);
    s.vsyncOn = true;

    std::vector<uint16_t> pixels(static_cast<size_t>(ClipWidth) * ClipHeight, 0);
    const double start = Now();
    PresentPixels(s, clip, pixels.data(), ClipWidth);

    ClipReader reader;
    bool played = false;
    if (clip && reader.Open(path)) {
        double due = 0;
        while (DropInput(s) && reader.Next(pixels, due)) {
            WaitUntil(*this, start + due);
            PresentPixels(s, clip, pixels.data(), ClipWidth);
            played = true;
        }
    }
    if (!played) {
        std::fill(pixels.begin(), pixels.end(), 0);
        for (double t = start; DropInput(s) && t < start + BlackMoment; t += FramePeriod) {
            WaitUntil(*this, t);
            PresentPixels(s, clip, pixels.data(), ClipWidth);
        }
    }

    if (clip) SDL_DestroyTexture(clip);
    SDL_RenderSetLogicalSize(s.renderer, ScreenWidth, ScreenHeight);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderPresent(s.renderer);
    s.presentDue = true;  // the window shows black now, whatever the game's last frame was
    s.nextFrameAt = -1;   // the game's rhythm starts afresh after the clip
    return played;
}

}  // namespace qv
