// The encounter scripts against the rules every stage keeps: the characters
// and lengths of their lines, descriptions without gaps, answer start entries
// that group the answer lines into zones, the zones that are laid out wider
// than their text, and the exact wording of the answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "events/scripts/event_script.h"
#include "shell/text.h"

namespace qv::test {
namespace {

enum class Kind { Desc, Resp };

// One line of one stage: (event, stage, kind, line 1..6).
using LineId = std::tuple<int, int, Kind, int>;

std::string Name(const LineId& id) {
    const auto& [e, s, k, n] = id;
    return "event " + std::to_string(e) + " stage " + std::to_string(s) + (k == Kind::Desc ? " desc " : " answer ") +
           "line " + std::to_string(n);
}

const ScriptStage* FindStage(int event, int stage) {
    for (const ScriptStage& s : EventScript(event))
        if (s.stage == stage) return &s;
    return nullptr;
}

std::string_view Line(const LineId& id) {
    const auto& [e, s, k, n] = id;
    const ScriptStage* st = FindStage(e, s);
    if (!st) return {};
    return k == Kind::Desc ? st->desc[n - 1] : st->resp[n - 1];
}

// Every line of every script, empty ones included.
std::vector<LineId> AllLines() {
    std::vector<LineId> out;
    for (int e = 1; e <= EventCount; ++e)
        for (const ScriptStage& s : EventScript(e))
            for (Kind k : {Kind::Desc, Kind::Resp})
                for (int n = 1; n <= 6; ++n) out.emplace_back(e, s.stage, k, n);
    return out;
}

// Answers, counted from 1, with the answer lines of their zones.
int AnswerCount(const ScriptStage& s) {
    int a = 0;
    while (a < 6 && s.respStart[a] != 0) ++a;
    return a - 1;  // the last entry written is the closing one
}

// The line only the engine writes: the ore haul of a landing.
bool EngineWritten(const LineId& id) { return id == LineId{13, 2, Kind::Desc, 2}; }

TEST(EncounterScripts, OnlyEventsOneToEighteenHaveScripts) {
    for (int e : {-1, 0, 19, 50}) EXPECT_TRUE(EventScript(e).empty()) << e;
    for (int e = 1; e <= EventCount; ++e) {
        const auto script = EventScript(e);
        ASSERT_FALSE(script.empty()) << e;
        for (size_t i = 0; i < script.size(); ++i) {
            EXPECT_GE(script[i].stage, 1) << e;
            EXPECT_LE(script[i].stage, 20) << e;
            if (i > 0) {
                EXPECT_LT(script[i - 1].stage, script[i].stage) << "event " << e << ": stages ascend";
            }
        }
    }
}

// The scripts draw from a small part of the fonts' glyph order: the letters,
// the digits, the blank, five signs and the credits sign. Anything else
// would leave a gap on the screen or slip in lower case.
TEST(EncounterScripts, EveryLineUsesTheScriptsCharactersOnly) {
    const std::string used = std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 .,:!?") + CreditsSign;
    for (char c : used) ASSERT_NE(GlyphOrder.find(c), std::string_view::npos) << c;
    for (const LineId& id : AllLines()) {
        const std::string_view line = Line(id);
        for (size_t j = 0; j < line.size(); ++j) {
            EXPECT_NE(used.find(line[j]), std::string::npos) << Name(id) << " char " << j + 1 << ": " << line;
            // The sign stands before an amount, and only events 1 and 12 name one.
            if (line[j] == CreditsSign) {
                EXPECT_TRUE(j + 1 < line.size() && line[j + 1] >= '0' && line[j + 1] <= '9') << Name(id);
                EXPECT_TRUE(std::get<0>(id) == 1 || std::get<0>(id) == 12) << Name(id);
            }
        }
        if (!line.empty()) {
            EXPECT_NE(line.front(), ' ') << Name(id) << " begins with a blank";
        }
    }
    EXPECT_NE(Line({1, 12, Kind::Desc, 5}).find(std::string(1, CreditsSign) + "5000 "), std::string_view::npos);
    EXPECT_NE(Line({12, 2, Kind::Desc, 2}).find(std::string(1, CreditsSign) + "10000."), std::string_view::npos);
}

// Two lines end with a blank that belongs to them; a stray one anywhere else
// is a slip.
TEST(EncounterScripts, OnlyTwoLinesEndWithABlank) {
    const std::set<LineId> trailing = {{3, 6, Kind::Desc, 2}, {12, 2, Kind::Desc, 1}};
    for (const LineId& id : AllLines()) {
        const std::string_view line = Line(id);
        EXPECT_EQ(!line.empty() && line.back() == ' ', trailing.count(id) == 1) << Name(id) << ": " << line;
    }
}

// Line lengths. At most 92 characters (the screen holds 101); the lines above
// 78 are exactly these, and every event's longest lines are pinned, so that
// an edit that lengthens or shortens one shows here.
TEST(EncounterScripts, LineLengthsKeepTheBudget) {
    const std::map<LineId, size_t> over78 = {
        {{2, 5, Kind::Desc, 1}, 79},  {{2, 5, Kind::Desc, 2}, 81},  {{2, 7, Kind::Desc, 2}, 80},
        {{2, 9, Kind::Desc, 2}, 79},  {{2, 11, Kind::Desc, 2}, 81}, {{2, 17, Kind::Desc, 4}, 81},
        {{3, 2, Kind::Desc, 2}, 80},  {{5, 6, Kind::Desc, 3}, 80},  {{5, 6, Kind::Desc, 4}, 79},
        {{12, 2, Kind::Desc, 1}, 92}, {{12, 2, Kind::Desc, 2}, 80},
    };
    // Each event's longest lines, and their lengths.
    const std::map<LineId, size_t> longest = {
        {{1, 14, Kind::Desc, 6}, 78},  {{1, 9, Kind::Resp, 2}, 76},   {{2, 3, Kind::Resp, 1}, 72},
        {{3, 1, Kind::Desc, 3}, 78},   {{3, 2, Kind::Resp, 2}, 67},   {{4, 7, Kind::Desc, 2}, 75},
        {{4, 8, Kind::Desc, 1}, 75},   {{4, 8, Kind::Desc, 2}, 75},   {{4, 5, Kind::Resp, 3}, 72},
        {{4, 6, Kind::Resp, 2}, 72},   {{6, 6, Kind::Desc, 2}, 78},   {{7, 3, Kind::Desc, 2}, 76},
        {{7, 5, Kind::Resp, 2}, 50},   {{8, 8, Kind::Desc, 5}, 74},   {{8, 4, Kind::Resp, 1}, 64},
        {{9, 10, Kind::Desc, 3}, 72},  {{9, 7, Kind::Resp, 2}, 64},   {{10, 10, Kind::Desc, 2}, 68},
        {{10, 9, Kind::Desc, 3}, 68},  {{10, 3, Kind::Resp, 1}, 49},  {{10, 17, Kind::Resp, 2}, 49},
        {{11, 6, Kind::Desc, 1}, 68},  {{11, 6, Kind::Desc, 2}, 68},  {{11, 9, Kind::Desc, 4}, 68},
        {{11, 2, Kind::Resp, 3}, 44},  {{12, 4, Kind::Desc, 3}, 78},  {{12, 1, Kind::Resp, 1}, 23},
        {{13, 7, Kind::Desc, 2}, 72},  {{13, 5, Kind::Resp, 1}, 61},  {{14, 5, Kind::Desc, 2}, 65},
        {{14, 2, Kind::Resp, 1}, 38},  {{15, 3, Kind::Desc, 2}, 69},  {{15, 2, Kind::Resp, 1}, 33},
        {{16, 1, Kind::Desc, 1}, 60},  {{16, 4, Kind::Resp, 1}, 27},  {{17, 3, Kind::Desc, 2}, 69},
        {{17, 2, Kind::Resp, 1}, 33},  {{18, 4, Kind::Desc, 2}, 51},  {{18, 4, Kind::Resp, 1}, 25},
    };
    // Per event, the longest description and answer line (0: not pinned), and
    // the length all its other lines keep within.
    struct Longest {
        size_t desc, resp, othersAtMost;
    };
    const std::map<int, Longest> perEvent = {
        {1, {78, 76, 92}},  {2, {81, 72, 78}},  {3, {80, 67, 78}},  {4, {75, 72, 92}},  {5, {80, 0, 77}},
        {6, {78, 0, 92}},   {7, {76, 50, 92}},  {8, {74, 64, 92}},  {9, {72, 64, 92}},  {10, {68, 49, 92}},
        {11, {68, 44, 92}}, {12, {92, 23, 78}}, {13, {72, 61, 92}}, {14, {65, 38, 92}}, {15, {69, 33, 92}},
        {16, {60, 27, 92}}, {17, {69, 33, 92}}, {18, {51, 25, 92}},
    };
    std::map<int, size_t> maxDesc, maxResp;
    for (const LineId& id : AllLines()) {
        const size_t len = Line(id).size();
        const int e = std::get<0>(id);
        EXPECT_LE(len, 92u) << Name(id);
        if (len > 78) {
            EXPECT_EQ(over78.count(id), 1u) << Name(id) << " has " << len;
        }
        if (!over78.count(id) && !longest.count(id)) {
            EXPECT_LE(len, perEvent.at(e).othersAtMost) << Name(id);
        }
        size_t& most = (std::get<2>(id) == Kind::Desc ? maxDesc : maxResp)[e];
        most = std::max(most, len);
    }
    for (const auto& [id, len] : over78) EXPECT_EQ(Line(id).size(), len) << Name(id);
    for (const auto& [id, len] : longest) EXPECT_EQ(Line(id).size(), len) << Name(id);
    for (const auto& [e, l] : perEvent) {
        EXPECT_EQ(maxDesc[e], l.desc) << "event " << e;
        if (l.resp) {
            EXPECT_EQ(maxResp[e], l.resp) << "event " << e;
        }
    }
    // Events 6 and 14 to 18 name their longest line of all: no answer is longer.
    for (int e : {6, 14, 15, 16, 17, 18}) EXPECT_LE(maxResp[e], maxDesc[e]) << "event " << e;
}

// Descriptions run from line 1 down without a gap. Stage 2 of event 13 has
// its second line written by the engine, and counts it as text.
TEST(EncounterScripts, DescriptionsRunWithoutAGap) {
    for (int e = 1; e <= EventCount; ++e)
        for (const ScriptStage& s : EventScript(e)) {
            int last = 0;
            for (int n = 1; n <= 6; ++n) {
                const LineId id{e, s.stage, Kind::Desc, n};
                const bool text = !s.desc[n - 1].empty() || EngineWritten(id);
                if (text) {
                    EXPECT_EQ(last, n - 1) << Name(id) << " follows an empty line";
                    last = n;
                }
            }
            EXPECT_GE(last, 1) << "event " << e << " stage " << s.stage << " has no description";
        }
    EXPECT_TRUE(Line({13, 2, Kind::Desc, 2}).empty()) << "the engine writes the ore line";
}

// Zones. Start entries rise from 1, the closing entry is at most 7, zeros
// follow; every answer line with text lies in a zone and every zone's first
// line has text. Most stages are ordinary (one answer a line from line 1);
// these are the ones laid out otherwise.
TEST(EncounterScripts, AnswerZonesFollowTheLayoutRules) {
    using Starts = std::vector<int16_t>;
    const std::map<std::pair<int, int>, Starts> wider = {
        {{1, 1}, {1, 4, 7}},  {{7, 7}, {1, 7}},  {{12, 1}, {1, 2, 7}}, {{13, 1}, {1, 2, 7}}, {{13, 2}, {1, 7}},
        {{13, 3}, {1, 7}},    {{13, 4}, {1, 7}}, {{13, 5}, {1, 3}},    {{16, 6}, {1, 4}},
    };
    // The one answer whose text runs on to a second line of its zone.
    const std::set<LineId> runsOn = {{13, 5, Kind::Resp, 2}};

    for (int e = 1; e <= EventCount; ++e)
        for (const ScriptStage& s : EventScript(e)) {
            const std::string where = "event " + std::to_string(e) + " stage " + std::to_string(s.stage);
            const int answers = AnswerCount(s);
            ASSERT_GE(answers, 1) << where;
            EXPECT_LE(answers, 4) << where << ": the scripts use at most four answers";
            EXPECT_EQ(s.respStart[0], 1) << where;
            for (int k = 1; k <= answers; ++k) EXPECT_LT(s.respStart[k - 1], s.respStart[k]) << where;
            const int closing = s.respStart[answers];
            EXPECT_LE(closing, 7) << where;
            for (int k = answers + 1; k < 6; ++k) EXPECT_EQ(s.respStart[k], 0) << where << " entry " << k + 1;

            std::vector<bool> zoneStart(8, false);
            for (int k = 0; k < answers; ++k) zoneStart[s.respStart[k]] = true;
            for (int n = 1; n <= 6; ++n) {
                const LineId id{e, s.stage, Kind::Resp, n};
                const bool text = !s.resp[n - 1].empty();
                if (zoneStart[n]) {
                    EXPECT_TRUE(text) << Name(id) << " opens a zone without text";
                }
                if (text) {
                    EXPECT_LT(n, closing) << Name(id) << " lies outside every zone";
                    EXPECT_EQ(!zoneStart[n], runsOn.count(id) == 1) << Name(id);
                }
            }

            const Starts starts(s.respStart.begin(), s.respStart.begin() + answers + 1);
            const auto it = wider.find({e, s.stage});
            if (it != wider.end()) {
                EXPECT_EQ(starts, it->second) << where;
            } else {
                Starts ordinary;
                for (int k = 1; k <= answers + 1; ++k) ordinary.push_back(static_cast<int16_t>(k));
                EXPECT_EQ(starts, ordinary) << where << " is an ordinary stage";
            }
        }
}

// Answers across the encounters, letter for letter (each answer's first
// line): the player reads and clicks them, and a slip in one would pass every
// other test.
TEST(EncounterScripts, AnswersKeepTheirExactWording) {
    struct Wording {
        int event, stage, answer;
        std::string_view text;
    };
    const Wording wordings[] = {
        {1, 6, 1, "OK, I AM LISTENING."}, {1, 8, 1, "RIGHT. MAKE IT SO."}, {1, 9, 1, "OK. PROCEED AS SUGGESTED"},
        {1, 10, 1, "KEEP IT GOING."}, {1, 14, 1, "PROCEED WITH CURRENT COURSE"},
        {2, 2, 1, "CONFIRMED."}, {2, 5, 1, "ROGER THAT."}, {2, 7, 1, "JUST KEEP IT GOING..."},
        {2, 8, 1, "RETURN REGARDS."}, {2, 11, 1, "ROGER THAT."}, {2, 12, 1, "COPY THAT."},
        {2, 14, 1, "GOOD LUCK."}, {2, 16, 1, "ROGER THAT."},
        {3, 2, 1, "SCAN THE LIFE POD"}, {3, 3, 1, "ROGER THAT."}, {3, 7, 2, "YOU ARE RIGHT."},
        {4, 1, 1, "CLOSE ON SIGNAL"}, {4, 1, 2, "CONFIRM DISTRESS CALL"}, {4, 1, 3, "IGNORE THE CALL"},
        {4, 4, 1, "ROGER THAT"}, {4, 7, 1, "ENGAGE SHIP!"}, {4, 9, 3, "SURRENDER SHIP!"},
        {4, 10, 1, "ENGAGE ENEMY SHIP!"}, {4, 11, 1, "ENGAGE THE PIRATE SHIP"}, {4, 11, 3, "SURRENDER THE SHIP"},
        {4, 12, 1, "ENGAGE ENEMY"}, {4, 13, 1, "DAMN!"},
        {5, 7, 1, "ROGER THAT."}, {5, 9, 1, "CONTINUE COMMUNICATION"},
        {6, 1, 2, "SCAN THE AREA"}, {6, 3, 1, "MAKE IT SO."}, {6, 4, 1, "ROGER THAT."},
        {6, 4, 2, "STEADY AS SHE GOES"}, {6, 6, 1, "COPY THAT."}, {6, 7, 1, "ACKNOWLEDGED"},
        {7, 4, 1, "PROCEED"}, {7, 7, 1, "ROGER THAT"}, {7, 8, 1, "COPY THAT."}, {7, 9, 1, "GAME OVER"},
        {8, 1, 2, "STEADY AS SHE GOES"}, {8, 2, 1, "ACCEPT THE MISSION"}, {8, 2, 2, "DECLINE THE MISSION"},
        {8, 3, 1, "COPY THAT."}, {8, 5, 1, "WILL DO."}, {8, 6, 1, "SORRY."}, {8, 7, 1, "LAUNCH THE MISSILE"},
        {9, 1, 1, "OPEN HAIL CHANNEL"}, {9, 2, 1, "DECLINE THE MISSION"}, {9, 2, 2, "ACCEPT THE MISSION"},
        {9, 3, 1, "ROGER THAT"}, {9, 8, 1, "COPY THAT."}, {9, 9, 1, "ACKNOWLEDGED"},
        {10, 1, 2, "SCAN THE CRASH SITE"}, {10, 2, 1, "DAMN!"}, {10, 5, 1, "COPY THAT"},
        {10, 11, 1, "PROCEED WITH ASCENT"}, {10, 12, 1, "VIEW A FLIGHT LOG"}, {10, 13, 2, "BRING US TO ORBIT"},
        {10, 15, 1, "TRY TO HAIL THEM"}, {10, 16, 1, "DAMN!"}, {10, 18, 1, "WELCOME ABOARD"},
        {10, 19, 1, "NO PROBLEM"},
        {11, 1, 2, "AVOID THE CONTACT"}, {11, 3, 1, "ROGER THAT"}, {11, 6, 2, "PROCEED WITH CAUTION"},
        {11, 8, 1, "CONTINUE ON COURSE."}, {11, 9, 1, "GAME OVER"}, {11, 10, 1, "CONTINUE THE VOYAGE"},
        {12, 1, 1, "SEND THE DISTRESS CALL!"}, {12, 1, 2, "CANCEL THE ORDER!"}, {12, 2, 1, "ACCEPT THE PROPOSAL"},
        {12, 2, 2, "REJECT OFFER"}, {12, 3, 1, "GAME OVER"}, {12, 4, 1, "VERY GOOD"},
        {13, 1, 1, "LAUNCH THE LANDER!"}, {13, 1, 2, "CANCEL THE ORDER!"}, {13, 2, 1, "VERY WELL."},
        {13, 4, 1, "GREAT."},
        {14, 4, 1, "ROGER THAT"}, {14, 5, 1, "TEN FOUR"},
        {15, 3, 1, "COPY THAT"}, {17, 3, 1, "COPY THAT"},
        {16, 1, 1, "SCAN THEM!"}, {16, 2, 1, "HAIL THEM!"}, {16, 4, 1, "ALL HANDS, BATTLE STATIONS!"},
        {16, 6, 1, "ALL HANDS, BATTLE STATIONS!"},
        {18, 1, 1, "OFFER ASSISTANCE"}, {18, 1, 2, "DECLINE MISSION"},
    };
    for (const Wording& q : wordings) {
        const ScriptStage* s = FindStage(q.event, q.stage);
        ASSERT_NE(s, nullptr) << q.event << "/" << q.stage;
        ASSERT_LE(q.answer, AnswerCount(*s)) << q.event << "/" << q.stage;
        EXPECT_EQ(s->resp[s->respStart[q.answer - 1] - 1], q.text) << "event " << q.event << " stage " << q.stage;
    }
    // "GAME OVER" closes exactly the three deaths that are not mourned.
    int gameOver = 0;
    for (const LineId& id : AllLines()) gameOver += Line(id) == "GAME OVER";
    EXPECT_EQ(gameOver, 3);
}

// Answers that address an officer: the short names of event 1, the
// navigator of event 8 at the start; inside an answer, the three of events
// 1 and 2. No other answer addresses anybody this way: every other officer
// an answer names is spoken of, not spoken to.
TEST(EncounterScripts, OfficersAreAddressedWhereTheScriptsDoSo) {
    // An officer is addressed by his post's name or his own, followed by a
    // stop, a colon or a comma.
    const std::string_view titles[] = {"NAV", "NAVIGATOR", "HELM", "COMM", "COMMS", "SCI", "SCIENCE", "TAC",
                                       "TACTICAL", "MEDIC", "DOC", "DOCTOR", "ENG", "ENGINEER", "CHIEF"};
    std::vector<std::string> names;
    for (std::string_view title : titles)
        for (char mark : {'.', ':', ','}) names.push_back(std::string(title) + mark);
    std::map<std::tuple<int, std::string, bool>, int> found;  // (event, name, at the start)
    int tryTo = 0, withText = 0;
    for (const LineId& id : AllLines()) {
        if (std::get<2>(id) != Kind::Resp) continue;
        const std::string_view line = Line(id);
        if (line.empty()) continue;
        ++withText;
        tryTo += line.starts_with("TRY TO ");
        for (const std::string& name : names)
            for (size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1))
                if (at == 0 || line[at - 1] == ' ') ++found[{std::get<0>(id), name, at == 0}];
    }
    const std::map<std::tuple<int, std::string, bool>, int> expected = {
        {{1, "NAV.", true}, 4},   {{1, "SCI.", true}, 2},         {{1, "COMM.", true}, 1},
        {{1, "COMM:", true}, 1},  {{8, "NAVIGATOR.", true}, 1},   {{1, "COMM,", false}, 1},
        {{1, "NAV.", false}, 1},  {{2, "NAVIGATOR:", false}, 1},
    };
    EXPECT_EQ(found, expected);
    // Where the captain is less than sure, he orders a try: 30 answers open so.
    EXPECT_EQ(tryTo, 30);
    // One text line for each of the 272 zones, and the second line of the
    // tribute of event 13.
    EXPECT_EQ(withText, 272 + 1);
}

// Lines the events repeat word for word: the same report or order shown at
// another stage is the same text.
TEST(EncounterScripts, RepeatedLinesAreTheSameWords) {
    const std::pair<LineId, LineId> same[] = {
        {{4, 5, Kind::Resp, 3}, {4, 6, Kind::Resp, 2}},   {{10, 3, Kind::Resp, 2}, {10, 4, Kind::Resp, 1}},
        {{10, 3, Kind::Resp, 3}, {10, 6, Kind::Resp, 1}}, {{10, 3, Kind::Resp, 3}, {10, 8, Kind::Resp, 2}},
        {{10, 7, Kind::Resp, 2}, {10, 8, Kind::Resp, 3}}, {{10, 10, Kind::Resp, 2}, {10, 14, Kind::Resp, 1}},
        {{10, 2, Kind::Resp, 1}, {10, 16, Kind::Resp, 1}}, {{13, 7, Kind::Resp, 1}, {13, 8, Kind::Resp, 1}},
        {{14, 1, Kind::Resp, 3}, {14, 2, Kind::Resp, 2}}, {{14, 2, Kind::Resp, 2}, {14, 3, Kind::Resp, 2}},
        {{14, 2, Kind::Resp, 1}, {14, 3, Kind::Resp, 1}}, {{16, 4, Kind::Resp, 1}, {16, 6, Kind::Resp, 1}},
        {{9, 9, Kind::Resp, 1}, {9, 10, Kind::Resp, 1}},  {{9, 9, Kind::Resp, 1}, {9, 11, Kind::Resp, 1}},
    };
    for (const auto& [a, b] : same) EXPECT_EQ(Line(a), Line(b)) << Name(a) << " / " << Name(b);
    // Whole descriptions shown twice, and the three orders on the ground
    // after either landing of event 10.
    const std::tuple<int, int, int, Kind> twice[] = {
        {2, 3, 6, Kind::Desc}, {2, 14, 16, Kind::Desc}, {10, 3, 6, Kind::Desc}, {10, 9, 10, Kind::Resp}};
    for (const auto& [e, s1, s2, k] : twice)
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(Line({e, s1, k, n}), Line({e, s2, k, n})) << Name({e, s2, k, n});
    // Answers in the same stage never repeat each other.
    for (const LineId& id : AllLines()) {
        const auto& [e, s, k, n] = id;
        if (k != Kind::Resp || Line(id).empty()) continue;
        for (int m = 1; m < n; ++m) {
            EXPECT_NE(Line(id), Line({e, s, k, m})) << Name(id);
        }
    }
}

// Events 15 and 17 tell the same rescue: they differ only in the four lines
// that name the ships nearby, federal in one and pirate in the other.
TEST(EncounterScripts, TheTwoLifePodRescuesDifferOnlyInTheShipsTheyName) {
    const std::set<std::pair<int, int>> named = {{1, 3}, {3, 3}, {3, 4}, {3, 5}};  // (stage, desc line)
    const auto federal = EventScript(15), pirate = EventScript(17);
    ASSERT_EQ(federal.size(), pirate.size());
    for (size_t i = 0; i < federal.size(); ++i) {
        const ScriptStage &f = federal[i], &p = pirate[i];
        ASSERT_EQ(f.stage, p.stage);
        EXPECT_EQ(f.resp, p.resp);
        EXPECT_EQ(f.respStart, p.respStart);
        for (int n = 1; n <= 6; ++n) {
            const std::string_view fl = f.desc[n - 1], pl = p.desc[n - 1];
            if (named.count({f.stage, n})) {
                EXPECT_NE(fl, pl) << "stage " << f.stage << " line " << n;
                EXPECT_TRUE(fl.find("FEDERAL") != std::string_view::npos || fl.starts_with("PATROL")) << fl;
                EXPECT_TRUE(pl.find("PIRATE") != std::string_view::npos || pl.starts_with("RAID")) << pl;
            } else {
                EXPECT_EQ(fl, pl) << "stage " << f.stage << " line " << n;
            }
        }
    }
}

}  // namespace
}  // namespace qv::test
