#include "tests/soak/soak_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "state/player_fields.h"
#include "game/save_check.h"
#include "game/save_files.h"
#include "combat/fight_loop.h"
#include "game/save_game.h"
#include "shell/startup.h"
#include "station/lobby.h"
#include "tests/game/play.h"
#include "tests/harness/scenes.h"

namespace qv::soak {

namespace {

// No step of play flips this often: a new game's batch is some hundreds of
// flips, the longest run of passes a hundred and twenty.
constexpr long MaxFlipsPerStep = 20000;

// A run goes on after a broken rule, from a new game; it stops after this many.
constexpr size_t MaxFailures = 20;

// Points the scripted starts click.
constexpr Point MenuNewGame{320, 150}, MenuLoad{320, 270};
constexpr Point TermContinue{620, 140};
constexpr int MenuRowX = 500, MenuRowTop = 208, MenuRowGap = 18;

const char* ScreenName(Screen s) {
    switch (s) {
        case Screen::MainMenu: return "main menu";
        case Screen::Fight: return "fight";
        case Screen::Encounter: return "encounter";
        case Screen::Station: return "station";
        case Screen::Flight: return "flight";
        case Screen::None: return "none";
    }
    return "?";
}

int Uniform(std::mt19937_64& r, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); }

// One input of the player, and the passes that follow it.
struct Input {
    enum class Kind { LeftClick, RightClick, Key, Passes } kind;
    int x = 0, y = 0, key = 0, passes = 1;
    std::string Text() const {
        std::ostringstream t;
        switch (kind) {
            case Kind::LeftClick: t << "left click at " << x << "," << y; break;
            case Kind::RightClick: t << "right click at " << x << "," << y; break;
            case Kind::Key: t << "key " << key; break;
            case Kind::Passes: t << "no input"; break;
        }
        t << ", " << passes << " pass(es)";
        return t.str();
    }
};

// What a player does next: mostly clicks anywhere on the screen, some
// keys, now and then Escape (the menu) or a while of just watching.
Input NextInput(std::mt19937_64& r) {
    static constexpr int OtherKeys[] = {8, 9, 13, 16, 17, 32, 46, 48, 65, 77, 81, 83, 112, 123};
    Input in{Input::Kind::Passes};
    const int roll = Uniform(r, 1, 1000);
    if (roll <= 700) {
        in.kind = roll <= 620 ? Input::Kind::LeftClick : Input::Kind::RightClick;
        in.x = Uniform(r, 0, ScreenWidth - 1);
        in.y = Uniform(r, 0, ScreenHeight - 1);
    } else if (roll <= 715) {
        in.kind = Input::Kind::Key, in.key = VkEscape;
    } else if (roll <= 860) {
        in.kind = Input::Kind::Key, in.key = Uniform(r, VkLeft, VkDown);
    } else if (roll <= 920) {
        in.kind = Input::Kind::Key, in.key = OtherKeys[Uniform(r, 0, static_cast<int>(std::size(OtherKeys)) - 1)];
    }
    in.passes = in.kind == Input::Kind::Passes ? Uniform(r, 10, 120) : Uniform(r, 1, 2);
    return in;
}

// Stops the run when one step has not come back within its time: a pass
// that loops without ever flipping.
class Watchdog {
public:
    Watchdog(double seconds, std::string what) : seconds_(seconds), what_(std::move(what)) {
        thread_ = std::thread([this] { Watch(); });
    }
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Beat(long input) { beat_ = input + 1; }

private:
    void Watch() {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        std::unique_lock<std::mutex> lock(m_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return done_; })) {
            const long now = beat_;
            if (now != seen) {
                seen = now, since = std::chrono::steady_clock::now();
                continue;
            }
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count() < seconds_) continue;
            std::fprintf(stderr, "soak: %s: input %ld has not come back in %.0f s: a pass that never returns\n",
                         what_.c_str(), now - 1, seconds_);
            std::abort();
        }
    }

    double seconds_;
    std::string what_;
    std::atomic<long> beat_{0};
    bool done_ = false;
    std::mutex m_;
    std::condition_variable wake_;
    std::thread thread_;
};

// A game on its platform; a run makes a new one when the player quits.
struct Session {
    Session(const std::string& dir, uint64_t seed, std::mt19937_64& player)
        : platform(dir, seed, player), game(platform) {}
    SoakPlatform platform;
    Game game;
};

bool Alive(const Session& s) { return !s.game.quit; }

void Pass(Session& s, int n, Figures& f) {
    try {
        for (int i = 0; i < n && Alive(s); ++i) {
            const Screen screen = RunningScreen(s.game.gs);
            std::string where = ScreenName(screen);
            if (screen == Screen::Station) where += " section " + std::to_string(s.game.gs.ShipEvent(EvStationVisit).Param);
            ++f.passesBy[where];
            ++f.passes;
            s.platform.PassStarts();
            RunPass(s.game);
        }
    } catch (const GameUnloaded&) {
    }
}

void Boot(Session& s, Figures& f) {
    try {
        s.platform.PassStarts();
        Form_Load(s.game);
    } catch (const GameUnloaded&) {
    }
    Pass(s, 1, f);
}

void Click(Session& s, Point at, Figures& f, int passes = 1) {
    s.platform.QueueClick(at.x, at.y);
    Pass(s, passes, f);
}

// From the main menu: New game; the platform's player clicks the story
// picture away.
void NewGame(Session& s, Figures& f) { Click(s, MenuNewGame, f); }

// A new game taken out of its first docking into flight, with a fitted ship.
void NewGameIntoFlight(Session& s, Figures& f) {
    NewGame(s, f);
    GameState& gs = s.game.gs;
    gs.ShipEvent(EvStationVisit).Active = false;
    gs.ScreenMode = 0;
    gs.TimeStep = 0.1;
    test::FitShip(s.game);
}

// A new game taken out into flight with a fitted ship, then saved.
bool MakeSaveInFlight(Session& s, Figures& f) {
    Boot(s, f);
    NewGameIntoFlight(s, f);
    Pass(s, 1, f);
    return SaveGame(s.game);
}

// Docked at the start station, through the arrival dialogue, into
// `section` by its row of the lobby menu. False when the station has no
// such section.
bool EnterSection(Session& s, int section, Figures& f) {
    GameState& gs = s.game.gs;
    for (int i = 0; i < 10 && Alive(s) && !gs.StationLoopOn; ++i) Pass(s, 1, f);
    for (int i = 0; i < 12 && Alive(s) && gs.TermPrompt != 0; ++i) Click(s, TermContinue, f);
    if (!gs.StationLoopOn || gs.TermPrompt != 0) return false;
    if (section == SectionLobby) return true;
    for (int k = 1; k <= 10; ++k) {
        const Facility* facility = FacilityNamed(gs.StationComps(k));
        if (!facility || facility->section != section) continue;
        Click(s, {MenuRowX, MenuRowTop + MenuRowGap * (k - 1) + 7}, f);
        return gs.ShipEvent(EvStationVisit).Param == section;
    }
    return false;
}

// A captain of level 8 with money, a member of the three guilds, then
// docked into `section` with the boards drawn for that level.
bool EnterHallAsMember(Session& s, int section, Figures& f) {
    GameState& gs = s.game.gs;
    gs.Experience = 16000.0;
    gs.Cash = 200000.0;
    for (int k = 1; k <= 3; ++k) gs.GuildMember(k) = true;
    return EnterSection(s, section, f);
}

// A new game in flight with a fitted ship and crew, holding a patrol and a
// mission point near the ship, the science officer's mission panel open.
bool MissionsInFlight(Session& s, Figures& f) {
    NewGameIntoFlight(s, f);
    GameState& gs = s.game.gs;
    test::HireCrew(s.game);
    const int x = static_cast<int>(gs.ShipX.value_or(2500)), y = static_cast<int>(gs.ShipY.value_or(2500));
    MissRec& patrol = gs.MissSpec(54);  // type 16
    patrol.Patrol(1) = {x + 120, y}, patrol.Patrol(2) = {x, y + 120};
    MissRec& trader = gs.MissSpec(44);  // type 6: its point starts an encounter
    trader.X = x - 120, trader.Y = y;
    gs.MissCurrent(1) = 54, gs.MissCurrent(2) = 44;
    gs.OfficerFaceOpen(5) = 1;  // the science officer's bar, its mission panel open
    gs.ButtState(5, 4) = 1;
    Pass(s, 1, f);
    return Alive(s) && RunningScreen(gs) == Screen::Flight;
}

// A new game out in flight with a fitted ship and its crew, and encounter
// `ev` pending: the flight screen enters it.
bool EnterEncounter(Session& s, int ev, Figures& f) {
    NewGameIntoFlight(s, f);
    GameState& gs = s.game.gs;
    test::HireCrew(s.game);
    gs.ShipEvent(EvEncounter).Active = true;
    gs.ShipEvent(EvEncounter).Param = static_cast<int16_t>(ev);
    Pass(s, 1, f);
    return Alive(s) && RunningScreen(gs) == Screen::Encounter;
}

// The opponent of a fight's run comes back close by and the fight starts again.
void Refight(Session& s, int type) {
    GameState& gs = s.game.gs;
    if (gs.OShipCount < 2 || gs.ShipHullId(1) == 0) return;  // a game not yet out of its first station
    gs.OShipType(1) = static_cast<int16_t>(type);
    gs.OShipX(1) = gs.ShipX.value_or(0) + 30;
    gs.OShipY(1) = gs.ShipY.value_or(0);
    gs.OppShip = 1;
    d_FightLoop(s.game);
}

// A new game out in flight with a fitted ship, its crew hired and its
// weapons and shields powered, set upon by a ship of `type` close by.
bool StartFight(Session& s, int type, Figures& f) {
    NewGameIntoFlight(s, f);
    GameState& gs = s.game.gs;
    test::HireCrew(s.game);
    gs.EnergyWeaponsAllot = gs.EnergyWeaponsLevel = 100.0;
    gs.EnergyShieldsAllot = gs.EnergyShieldsLevel = 100.0;
    Pass(s, 1, f);
    if (!Alive(s) || RunningScreen(gs) != Screen::Flight || gs.OShipCount < 2) return false;
    Refight(s, type);
    return gs.FightLoopOn;
}

// Brings a fresh session to the run's starting point; false when the
// start cannot be reached (a section the start station does not have).
bool ToStart(Session& s, const Options& o, Figures& f) {
    Boot(s, f);
    switch (o.start) {
        case Start::NewGame: NewGame(s, f); return Alive(s);
        case Start::SavedInFlight:
            Click(s, MenuLoad, f);
            return Alive(s) && RunningScreen(s.game.gs) == Screen::Flight;
        case Start::StationSection: NewGame(s, f); return EnterSection(s, o.startParam, f);
        case Start::GuildMemberHall: NewGame(s, f); return EnterHallAsMember(s, o.startParam, f);
        case Start::MissionsInFlight: return MissionsInFlight(s, f);
        case Start::Encounter: return EnterEncounter(s, o.startParam, f);
        case Start::Fight: return StartFight(s, o.startParam, f);
    }
    return false;
}

// A save made in flight must load back to the same game.
std::string SaveAndLoadBack(Game& g) {
    // A load puts the clock step back to open space's, whatever it was
    // when the game was saved (in orbit, say): the rest comes back as it was.
    const VarNum step = g.gs.TimeStep;
    g.gs.TimeStep = 0.1;
    const auto before = test::SlotBytes(g.gs);
    g.gs.TimeStep = step;
    if (!SaveGame(g)) return "a save in flight failed";
    if (!LoadGame(g)) return "a save the game wrote in flight did not load";
    const auto after = test::SlotBytes(g.gs);
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i]) continue;
        size_t at = 0;
        while (at < after[i].size() && at < before[i].size() && after[i][at] == before[i][at]) ++at;
        const size_t line = static_cast<size_t>(std::count(before[i].begin(), before[i].begin() + static_cast<long>(at), '\n')) + 1;
        return "a save made in flight loaded back as another game: " + std::string(SaveFiles()[i].name) + " line " +
               std::to_string(line) + " differs";
    }
    return {};
}

void Trace(const Session& s, long input, const Input& in) {
    const GameState& gs = s.game.gs;
    std::fprintf(stderr, "soak: input %ld: %s -> %s%s, section %d, screen mode %d, page %d, question %d, prompt %d\n",
                 input, in.Text().c_str(), ScreenName(RunningScreen(gs)), s.game.quit ? " (quit)" : "",
                 gs.ShipEvent(EvStationVisit).Param, gs.ScreenMode, gs.PagePending, gs.QuestionOn, gs.TermPrompt);
}

bool SaveTime(const Game& g) {
    const GameState& gs = g.gs;
    return RunningScreen(gs) == Screen::Flight && !gs.QuestionOn &&
           !gs.ShipEvent(EvStationVisit).Active && !gs.ShipEvent(EvEncounter).Active;
}

}  // namespace

SoakPlatform::SoakPlatform(std::string gameDir, uint64_t seed, std::mt19937_64& player)
    : HeadlessPlatform(std::move(gameDir), seed), player_(player) {
    SetIdleQuitAfter(0);  // the player answers every wait; a wait that takes no answer is a hang
}

bool SoakPlatform::PollEvent(InputEvent& ev) {
    if (HeadlessPlatform::PollEvent(ev)) return true;
    // Polls after this pass has already flipped twice are a wait for input
    // inside the pass.
    if (flipsThisPass_ < 2) return false;
    flipsThisPass_ = 0;
    SetCursorPos(Uniform(player_, 0, ScreenWidth - 1), Uniform(player_, 0, ScreenHeight - 1));
    ev = InputEvent{};
    ev.kind = InputEvent::Kind::MouseDown;
    ev.button = 1;
    ++waitsAnswered_;
    return true;
}

bool SoakPlatform::Flip(bool paced) {
    ++flipsThisPass_;
    if (++flipsThisStep_ > MaxFlipsPerStep) throw SoakHang{flipsThisStep_};
    return HeadlessPlatform::Flip(paced);
}

namespace {

// What holds in a fight: its timers, its indexes, and energy that is only
// ever moved or spent, never made.
std::string BrokenFightRule(const GameState& s) {
    if (s.Timer1Enabled || (!s.Timer2Enabled && !s.MainMenuOn)) return "a fight with the wrong timer running";
    if (s.OppShip < 1 || s.OppShip > s.OShipCount || s.OShipType(s.OppShip) < 1 || s.OShipType(s.OppShip) > 19)
        return "a fight against no ship";
    if (s.WeaponList(0) < 0 || s.WeaponList(0) > WeaponRowsMax || s.SelectedWeapon < 0 ||
        s.SelectedWeapon > s.WeaponList(0) || s.SelectedTarget < 0 || s.SelectedTarget > 5)
        return "a weapon row or target outside the list";
    if (s.FightEnergyFree < 0 || s.FightWeaponsAllot + s.FightShieldsAllot + s.FightEnergyFree > s.FightEnergyTotal)
        return "combat energy was made";
    if (!(s.FightWeaponsEnergy >= 0 && s.FightShieldsEnergy >= 0 && std::isfinite(s.FightWeaponsEnergy) &&
          std::isfinite(s.FightShieldsEnergy)))
        return "a combat energy charge below zero or no number";
    if (!(s.FightApproach >= 0 && s.FightApproach < 52)) return "the approach is off its scale";
    if (s.OppHull > s.OppHullMax || s.OppWeapons > s.OppWeaponsMax || s.OppShields > s.OppShieldsMax ||
        s.OppPower > s.OppPowerMax || s.OppPropulsion > s.OppPropulsionMax || s.OppSensors > s.OppSensorsMax)
        return "an opponent's system above its maximum";
    return {};
}

}  // namespace

std::string BrokenRule(const Game& g) {
    const GameState& s = g.gs;
    if (g.quit) return {};
    // One screen runs: the menu over the screen it suspends, a fight over
    // flight; flight, the station and an encounter hand over to each other.
    const int screens = s.RunLoopOn + s.StationLoopOn + s.EventLoopOn;
    if (RunningScreen(s) == Screen::None || screens > 1 || (!s.NoGameRunning && screens == 0 && !s.FightLoopOn))
        return "not exactly one screen runs (menu " + std::to_string(s.MainMenuOn) + ", flight " +
               std::to_string(s.RunLoopOn) + ", station " + std::to_string(s.StationLoopOn) + ", encounter " +
               std::to_string(s.EventLoopOn) + ", fight " + std::to_string(s.FightLoopOn) + ")";
    if (s.NoGameRunning) return {};  // the menu before a game: nothing more to hold

    if (!s.Cash.has_value() || !std::isfinite(*s.Cash)) return "the cash is no number";
    for (int16_t GameState::*c : CargoHold)
        if (s.*c < 0) return "a hold counter is below zero";

    struct Index {
        const char* name;
        int value, lo, hi;
    };
    const Index indexes[] = {
        {"QuadNum", s.QuadNum, 1, 4},
        {"Speaker", s.Speaker, 0, 6},
        {"the station section", s.ShipEvent(EvStationVisit).Param, 0, 8},
        {"LoadMode", s.LoadMode, 0, 4},
        {"OShipCount", s.OShipCount, 0, 500},
        {"HailShip", s.HailShip, 0, s.OShipCount},
        {"OppShip", s.OppShip, 0, 500},
        {"FollowShip", s.FollowShip, 0, 500},
    };
    for (const Index& i : indexes)
        if (i.value < i.lo || i.value > i.hi)
            return std::string(i.name) + " is " + std::to_string(i.value) + ", outside " + std::to_string(i.lo) +
                   ".." + std::to_string(i.hi);
    if (!GameIndexesValid(s, s)) return "a count or an index of the saved game lies outside its table";
    if (s.FightLoopOn) return BrokenFightRule(s);
    return {};
}

void Figures::Add(const Figures& f) {
    inputs += f.inputs, passes += f.passes, restarts += f.restarts;
    waitsAnswered += f.waitsAnswered, saves += f.saves;
    for (const auto& [where, n] : f.passesBy) passesBy[where] += n;
}

std::string Figures::Text() const {
    std::ostringstream t;
    t << inputs << " inputs, " << passes << " passes, " << restarts << " restarts after Quit, " << waitsAnswered
      << " waits answered, " << saves << " saves in flight loaded back; passes by screen:";
    for (const auto& [where, n] : passesBy) t << " " << where << " " << n << ";";
    return t.str();
}

std::vector<std::string> Play(const Options& o, const std::string& gameDir, Figures& figures) {
    // Each starting point plays its own game of the seed.
    std::seed_seq seeds{o.seed, static_cast<uint64_t>(o.start), static_cast<uint64_t>(o.startParam)};
    std::mt19937_64 player(seeds);
    std::ostringstream what;
    what << "seed " << o.seed << ", start " << static_cast<int>(o.start) << "/" << o.startParam;
    std::fprintf(stderr, "soak: %s, %ld inputs\n", what.str().c_str(), o.inputs);
    Watchdog watchdog(o.hangSeconds, what.str());

    std::vector<std::string> failures;
    auto session = std::make_unique<Session>(gameDir, o.seed, player);
    if (o.start == Start::SavedInFlight) {
        if (!MakeSaveInFlight(*session, figures)) return {what.str() + ": the save to start from failed"};
        session = std::make_unique<Session>(gameDir, o.seed + 1, player);
    }
    if (!ToStart(*session, o, figures)) return {};  // a start this game cannot reach: nothing to play

    // After a Quit or a broken rule the game starts again, from a new game;
    // a run that starts in an encounter goes back into that encounter, so
    // that a long run keeps playing it.
    auto restart = [&](long input) {
        figures.waitsAnswered += session->platform.WaitsAnswered();
        session = std::make_unique<Session>(gameDir, o.seed + 2 + static_cast<uint64_t>(input), player);
        // A run that starts in an encounter or a fight goes on there; every
        // other run from a new game.
        const bool staysThere = o.start == Start::Encounter || o.start == Start::Fight;
        ToStart(*session, staysThere ? o : Options{o.seed, 0, Start::NewGame}, figures);
    };
    bool saveDue = false;
    for (long input = 0; input < o.inputs && failures.size() < MaxFailures; ++input) {
        watchdog.Beat(input);
        std::string broken;
        const Input in = NextInput(player);
        try {
            session->platform.StepStarts();
            if (in.kind == Input::Kind::LeftClick || in.kind == Input::Kind::RightClick)
                session->platform.QueueClick(in.x, in.y, in.kind == Input::Kind::LeftClick ? 1 : 2);
            else if (in.kind == Input::Kind::Key)
                session->platform.QueueKey(in.key);
            Pass(*session, in.passes, figures);
            ++figures.inputs;
            if (o.traceFrom >= 0 && input >= o.traceFrom) Trace(*session, input, in);

            if (!Alive(*session)) {  // the player chose Quit
                ++figures.restarts;
                restart(input);
                continue;
            }
            broken = BrokenRule(session->game);
            // A save falls due every so many inputs and is made at the
            // first moment after that when the game can be saved in flight.
            if (o.saveEvery > 0 && input % o.saveEvery == o.saveEvery - 1) saveDue = true;
            if (broken.empty() && saveDue && SaveTime(session->game)) {
                broken = SaveAndLoadBack(session->game);
                saveDue = false;
                ++figures.saves;
            }
            // Back in flight, the run that plays fights meets its opponent again.
            if (broken.empty() && o.start == Start::Fight && SaveTime(session->game) && !session->game.gs.PagePending)
                Refight(*session, o.startParam);
        } catch (const SoakHang& h) {
            broken = "an input ran " + std::to_string(h.flips) + " flips without coming back: a loop that never ends";
        }
        if (broken.empty()) continue;
        failures.push_back(what.str() + ", input " + std::to_string(input) + ": " + broken + " (after " + in.Text() + ")");
        std::fprintf(stderr, "soak: %s\n", failures.back().c_str());
        restart(input);
    }
    figures.waitsAnswered += session->platform.WaitsAnswered();
    return failures;
}

}  // namespace qv::soak
