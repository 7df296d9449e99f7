/*
 * Turns experience into the captain's level, mission types into how they finish and are paid, and
 * record values into the text shown on boards and briefings. PayRuleOf is the one switch over
 * types here. DoneCode derives the finishing progress code from it, and MissionDone compares a
 * held slot's status against that code. FillMissionText expands brace keys through PointText,
 * PlanetClassWord and Digits.
 */
#include "missions/mission_rules.h"

#include <array>
#include <cmath>

#include "shell/text.h"

namespace qv {

namespace {

// Experience from which each level 1..10 starts.
constexpr std::array<double, 10> LevelFrom = {0, 1000, 2000, 4000, 6000, 9000, 13000, 16000, 21000, 30000};

constexpr std::array<std::string_view, 11> ClassWords = {
    "", "BARREN", "TUNDRA", "DESERT", "TERRAN", "SWAMP", "GAS GIANT", "GENESIS", "OCEAN", "RADIATED", "TOXIC"};

}  // namespace

int PlayerLevel(const GameState& gs) {
    const double xp = gs.Experience.value_or(0);
    int level = 1;
    // Thresholds are tried in rising order and the last one reached wins; 5000 experience passes
    // 4000 (level 4) but not 6000, so it gives level 4.
    for (int l = 1; l <= 10; ++l)
        if (xp >= LevelFrom[static_cast<size_t>(l - 1)]) level = l;
    return level;
}

PayRule PayRuleOf(int type) {
    switch (type) {
        case 1: case 2: case 3: case 4: case 5:
        case 15: case 17:
        case 25: case 26: case 27: case 28: case 29:
        // The tactical data of the mercenaries is delivered like any other
        // goods: its briefing asks for nothing but the docking.
        case 34:
            return PayRule::Delivery;
        case 11: case 12: case 16:
            return PayRule::Status3;
        case 6: case 7: case 8: case 9: case 10: case 13: case 14: case 18: case 19:
        case 20: case 21: case 22: case 23: case 30: case 31: case 32: case 33:
        case 35: case 36: case 37: case 38: case 100: case 101: case 102:
            return PayRule::Status1;
        default:
            return PayRule::None;
    }
}

int DoneCode(int type) {
    switch (PayRuleOf(type)) {
        case PayRule::Status3: return 3;
        case PayRule::None: return 0;
        default: return 1;
    }
}

bool MissionDone(const GameState& gs, int slot) {
    const int type = HeldMission(gs, slot).Type;
    // An empty slot reads record 0, so the MissCurrent test keeps it from counting as done; a type
    // with rule None gives DoneCode 0 and is never done.
    return gs.MissCurrent(slot) != 0 && DoneCode(type) != 0 && gs.MissStatus(slot) == DoneCode(type);
}

int PointEncounterOf(int type) {
    switch (type) {
        case 6: case 7: case 30: case 31: return 14;  // a merchant in need
        case 38: return 15;                            // the guild member's pod
        case 37: return 16;                            // the smugglers
        case 18: return 17;                            // the ejected pilot
        default: return 0;
    }
}

std::string PointText(double x, double y) {
    // floor cuts toward the lower hundred: (2345, 4199.9) gives "(23,41)", and a negative value
    // goes down, so -50 gives -1.
    return "(" + Digits(std::floor(x / 100)) + "," + Digits(std::floor(y / 100)) + ")";
}

std::string_view PlanetClassWord(int type) {
    return type >= 1 && type <= 10 ? ClassWords[static_cast<size_t>(type)] : std::string_view{};
}

std::string FillMissionText(const GameState& gs, const MissRec& m, std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '$') {
            out += CreditsSign;
            continue;
        }
        // A '{' with no later '}' is copied as a plain character; a key between braces that
        // matches none below is dropped and prints nothing.
        const size_t close = c == '{' ? text.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            continue;
        }
        const std::string_view key = text.substr(i + 1, close - i - 1);
        // Jumping to the closing brace lets the loop's increment resume just after it.
        i = close;
        if (key == "R") out += Digits(m.Reward);
        else if (key == "A") out += Digits(m.Amount);
        else if (key == "N") out += gs.PlanName(m.TargetStation);
        else if (key == "P") out += PointText(m.X, m.Y);
        else if (key == "P1" || key == "RP") out += PointText(m.Patrol(1).X, m.Patrol(1).Y);
        else if (key == "P2") out += PointText(m.Patrol(2).X, m.Patrol(2).Y);
        else if (key == "W1") out += PlanetClassWord(m.PlanetClass(1));
        else if (key == "W2") out += PlanetClassWord(m.PlanetClass(2));
    }
    return out;
}

std::string Digits(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace qv
