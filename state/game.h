#pragma once
// The running game: its state, the machine it runs on and the random
// generator. Procedures are free functions over it.
#include <memory>
#include <random>
#include <string>

#include "platform/platform.h"
#include "state/game_state.h"

namespace qv {

// Thrown to unwind a screen to the top-level loop when the window unloads.
struct GameUnloaded {};

struct Game;

// The window's handlers of what its message step delivers: a mouse press,
// and the ticks of its two timers. The top-level loop installs them; the
// message step only calls what it finds here.
struct WindowHandlers {
    void (*MouseDown)(Game&, int button) = nullptr;
    void (*Timer1)(Game&) = nullptr;
    void (*Timer2)(Game&) = nullptr;
};

struct Game {
    explicit Game(Platform& p) : platform(p), state(std::make_unique<GameState>()), gs(*state) {}

    Platform& platform;
    std::unique_ptr<GameState> state;
    GameState& gs;

    // The one generator of uniform values in [0, 1).
    std::mt19937_64 rng{0};

    bool quit = false;  // the window has been unloaded: the top-level loop ends

    WindowHandlers handlers;

    // When the window's timers are next due (platform clock, seconds).
    double timer1Due = 0;
    double timer2Due = 0;

    // Full path of a file given as the game writes it ("\gfx\cursor.bmp").
    std::string Path(const std::string& gamePath) const;
};

// A uniform value in [0, 1).
double Rnd(Game& g);
// Reseeds the generator from the clock.
void Randomize(Game& g);
// Reseeds the generator with a known seed (tests, benchmarks).
void Randomize(Game& g, uint64_t seed);

}  // namespace qv
