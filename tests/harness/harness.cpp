/*
 * Carries out the harness's steps on a game run over the headless platform. Boot and Pass catch
 * GameUnloaded, so a test goes on checking state after the game unloads. Click, Key and MenuClick
 * queue their input and then run passes. The three readers of played media filter the platform's
 * recorded calls by kind, keeping their order.
 */
#include "tests/harness/harness.h"

#include <cstdlib>

#include "app/main_loop.h"
#include "shell/startup.h"

namespace qv::test {

namespace {
constexpr int IdleFlipsBeforeClose = 100000;  // about half an hour of game time
}

Harness::Harness(std::string gameDir, uint64_t seed) : platform(std::move(gameDir), seed), game(platform) {
    platform.SetIdleQuitAfter(IdleFlipsBeforeClose);
}

void Harness::Boot() {
    try {
        Form_Load(game);
    } catch (const GameUnloaded&) {
    }
}

void Harness::Pass(int n) {
    try {
        // n is only an upper bound: the loop also stops as soon as the game sets quit.
        for (int i = 0; i < n && !game.quit; ++i) RunPass(game);
    } catch (const GameUnloaded&) {
    }
}

void Harness::Click(int x, int y, int button, int passes) {
    platform.QueueClick(x, y, button);
    Pass(passes);
}

void Harness::Key(int key, int passes) {
    platform.QueueKey(key);
    Pass(passes);
}

// Bands are 60 pixels tall from y 120, so button 1 is clicked at (320, 150) and button 6 at (320,
// 450).
void Harness::MenuClick(int i, int passes) { Click(320, 120 + 60 * (i - 1) + 30, 1, passes); }

std::vector<int> Harness::TracksPlayed() const {
    std::vector<int> tracks;
    for (const RecordedCall& c : platform.calls)
        if (c.kind == RecordedCall::Kind::MusicPlay) tracks.push_back(c.value);
    return tracks;
}

std::vector<std::pair<int, int>> Harness::SoundsPlayed() const {
    std::vector<std::pair<int, int>> sounds;
    for (const RecordedCall& c : platform.calls) {
        if (c.kind != RecordedCall::Kind::SoundLoad) continue;
        const size_t slash = c.name.find_last_of('/');
        // The sound number is read with atoi from the name after the last slash: "sounds/12.wav"
        // gives 12, since atoi stops at the dot.
        sounds.emplace_back(std::atoi(c.name.c_str() + (slash == std::string::npos ? 0 : slash + 1)), c.value);
    }
    return sounds;
}

std::vector<std::string> Harness::ClipsPlayed() const {
    std::vector<std::string> clips;
    for (const RecordedCall& c : platform.calls)
        if (c.kind == RecordedCall::Kind::Clip) clips.push_back(c.name);
    return clips;
}

}  // namespace qv::test
