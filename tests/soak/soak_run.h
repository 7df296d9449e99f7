#pragma once
// A soak run: the real game played through the headless platform from a
// seed, with random clicks (left and right), Escape, arrows and other keys,
// and runs of passes, across every screen the game reaches. After each
// input it checks what must always hold; it reports the seed of a crash
// (the sanitizers), a hang (a pass that never returns) or a broken rule,
// and what the run reached.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "platform/headless/headless_platform.h"
#include "state/game.h"

namespace qv::soak {

// The headless platform with a player who answers a wait: when the game
// waits for input inside a pass (a full-screen picture until a click) and
// nothing is queued, it gets a random click. It also counts the flips of a
// step and calls a pass that keeps flipping past a limit a hang.
class SoakPlatform : public HeadlessPlatform {
public:
    SoakPlatform(std::string gameDir, uint64_t seed, std::mt19937_64& player);

    bool PollEvent(InputEvent& ev) override;
    bool Flip(bool paced) override;

    // A pass of the game begins (its polls before any flip are the pass's
    // own message step, which is not a wait).
    void PassStarts() { flipsThisPass_ = 0; }
    void StepStarts() { flipsThisStep_ = 0; }
    long WaitsAnswered() const { return waitsAnswered_; }

private:
    std::mt19937_64& player_;
    long flipsThisPass_ = 0, flipsThisStep_ = 0;
    long waitsAnswered_ = 0;
};

// Thrown from a flip when one step of the run has flipped past any
// legitimate length: the game is stuck in a loop that never returns.
struct SoakHang {
    long flips;
};

// Where a run starts.
enum class Start {
    NewGame,         // New game from the main menu, the story picture clicked away
    SavedInFlight,   // the menu's Load, with no game running, of a save made in flight
    StationSection,  // docked at the start station, in one section (StartParam) reached by its clicks
    // Missions: a guild hall (StartParam) entered by a member of every guild
    // with experience and cash to take what the boards and the equipment
    // pages offer; and flight with two missions held, the mission panel open.
    GuildMemberHall,
    MissionsInFlight,
    Encounter,       // in flight with a fitted ship and a full crew, in encounter StartParam at its stage 1
    Fight,           // in flight with an armed ship, fighting a ship of the type StartParam
};

struct Figures {
    long inputs = 0;
    long passes = 0;
    long restarts = 0;       // the game quit (Quit in the menu) and started again
    long waitsAnswered = 0;  // clicks given to a picture waiting for one
    long saves = 0;          // saves made in flight that loaded back
    std::map<std::string, long> passesBy;  // screen (and station section) -> passes run there
    void Add(const Figures& f);
    std::string Text() const;
};

struct Options {
    uint64_t seed = 1;
    long inputs = 1000;
    Start start = Start::NewGame;
    int startParam = 0;       // the station section, the event for Start::Encounter, the opponent's type for Start::Fight
    long saveEvery = 100;     // inputs between saves made in flight (0: none)
    double hangSeconds = 60;  // wall time of one step past which the run is called hung
    long traceFrom = -1;      // from this input on, each input and where it left the game go to stderr
};

// Plays one run; returns what broke, each with the seed and the input that
// broke it (nothing when every rule held). After a broken rule the run goes
// on from a new game. `figures` gets what the run reached.
std::vector<std::string> Play(const Options& o, const std::string& gameDir, Figures& figures);

// The rules checked after every input; the first broken one, or empty.
std::string BrokenRule(const Game& g);

}  // namespace qv::soak
