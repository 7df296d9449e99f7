#pragma once
// The real machine: an SDL2 window (full-screen desktop, letterboxed), SDL2
// mixer channels and music files, and clips decoded with FFmpeg. The SDL and
// FFmpeg types stay inside this folder; whoever builds the platform sees
// only this class.
#include <memory>
#include <string>

#include "platform/platform.h"

namespace qv {

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(std::string gameDir);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Folder of the running executable, without a trailing separator.
    static std::string ExecutableDir();

    // Why the display or the sound device could not be opened (SDL's text).
    const std::string& LastError() const;

    std::string GameDir() const override;

    bool OpenDisplay() override;
    void CloseDisplay() override;
    bool Flip(bool paced) override;
    // Frames the flips have sent to the window; an unchanged frame is not
    // sent again unless the window needs it.
    long FramesShown() const;

    double Now() const override;
    uint64_t ClockSeed() const override;

    bool PollEvent(InputEvent& ev) override;
    Point CursorPos() const override;
    void SetCursorPos(int x, int y) override;
    void ShowSystemCursor(bool show) override;

    bool OpenSound() override;
    void CloseSound() override;
    bool SoundLoad(int channel, const SoundData& sound) override;
    void SoundPlay(int channel) override;
    void SoundStop(int channel) override;
    void SoundRelease(int channel) override;
    bool SoundIsPlaying(int channel) const override;

    void MusicPlay(int track) override;
    void MusicStop() override;
    // The track playing now, 0 when no music plays.
    int MusicTrack() const;

    bool PlayClip(const std::string& path) override;

    struct State;

private:
    // Starts the next track once the mixer reports the end of one.
    void ContinueMusic();

    std::unique_ptr<State> s_;
};

}  // namespace qv
