/*
 * Builds crew cards and crew rows, finds which row or dismissal zone a point falls on, and carries
 * out hiring and dismissal. A person's race follows from their place in the roster, and every word
 * table leaves slot 0 empty; Word also returns empty for any index out of range. Hiring puts a
 * lounge candidate into the post numbered by their role. The replaced officer takes the
 * candidate's slot, or else the station's list closes up, and the medical and repair pools are
 * then recomputed. BarState is shared with the lounge: 1 to 9 means a candidate's card and 21 to
 * 26 an officer's card.
 */
#include "terminal/crew.h"

#include <array>
#include <string_view>

#include "shell/sound.h"
#include "shell/text.h"
#include "state/nearby.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr int RaceBlock = 24;  // the roster holds 24 people of each race, in race order
// Six races of 24 people each.
constexpr int Persons = 144;
constexpr std::array<std::string_view, 7> RaceWords = {"", "HUMAN", "HAGEL", "LAGEW", "JAYTEES", "MARKEEN", "WOOT-AM"};
constexpr std::array<std::string_view, 7> FunctionWords = {
    "", "NAVIGATOR", "COMMUNICATOR", "TACTICIAN", "MEDICAL OFFICER", "SCIENCE OFFICER", "ENGINEER"};
constexpr std::array<std::string_view, 6> SkillWords = {"", "VERY POOR", "POOR", "AVERAGE", "GOOD", "EXCELLENT"};
constexpr std::array<std::string_view, 7> PostWords = {"", "NAV: ", "COM: ", "TAC: ", "MED: ", "SCI: ", "ENG: "};

constexpr int CaptionWidth = 17;  // every value of a card starts in column 18
constexpr int FeePerPost = 500;

template <size_t N>
std::string_view Word(const std::array<std::string_view, N>& words, int i) {
    return i >= 0 && i < static_cast<int>(N) ? words[static_cast<size_t>(i)] : std::string_view{};
}

std::string Caption(std::string_view label) {
    std::string s(label);
    // Pads a short label with spaces, or cuts a long one, to exactly 17 characters.
    s.resize(CaptionWidth, ' ');
    return s;
}

// For example, person 30 gives 29 / 24 + 1 = 2, the second race word; numbers outside 1 to 144
// give 0 and so an empty word.
int RaceOfPerson(int person) { return person >= 1 && person <= Persons ? (person - 1) / RaceBlock + 1 : 0; }

// The crew rows: letters from x 451, one row a post, 24 pixels apart.
constexpr int RowX = 445;
constexpr int RowTop = 70;
constexpr int RowGap = 24;
constexpr int RowHeight = 9;
constexpr int RowRight = 610;
// Clicks count from x 455, while hover starts at 445; the dismissal zone is the strip from 430 to
// 450, left of the rows.
constexpr int ClickLeft = 455;
constexpr int DismissLeft = 430, DismissRight = 450;

// For example, post 3 gives top 118 and a band of y 119 to 126, both bounds open.
int Top(int post) { return RowTop + RowGap * (post - 1); }
bool InBand(Point at, int post) { return Top(post) < at.y && at.y < Top(post) + RowHeight; }

constexpr int CandidateState = 9;  // BarState 1..9: a candidate's card
constexpr int CrewCardState = 20;  // BarState 21..26: an officer's card
constexpr int MedicalPost = 4, SciencePost = 5;
constexpr int HiredHealth = 90;
constexpr int RepairPerHardpoint = 40;
constexpr double MedicalBase = 600;  // 100 for each of the six posts

void SetPools(GameState& gs) {
    const double skill = gs.Person(gs.Officer(MedicalPost).PersonId).Skill;
    // Scales with the medical officer's skill: skill 3 gives 600 / 1.1 * 3 / 5, about 327.3.
    Store(gs.MedicalPool, MedicalBase / 1.1 * skill / 5);
    // Forty per hardpoint, so 5 hardpoints give 200.
    Store(gs.RepairPool, gs.ShipHardpoints * RepairPerHardpoint);
}

// The new officer takes the post at 90 health and owed nothing. The flags
// belong to the post and stay: an infection aboard, its quarantine, and a
// salary that has fallen due pass to the new officer.
void TakePost(GameState& gs, OfficerRec& o, int person, int fee) {
    o.Health = static_cast<double>(HiredHealth);
    o.UnpaidMonths = 0;
    gs.Cash = gs.Cash.value_or(0) - fee;
    o.PersonId = static_cast<int16_t>(person);
}

}  // namespace

// The fee is 500 times the role number, so an engineer (role 6) costs 3000.
int HireFee(int role) { return FeePerPost * role; }

std::array<std::string, 5> PersonCard(const GameState& gs, int person, bool withHireFee) {
    const PersonRec& p = gs.Person(person);
    std::string salary = Caption("SALLARY:") + CreditsSign;
    // With the hire fee the line reads the fee, then " + ", then the monthly salary.
    if (withHireFee) salary += Str(HireFee(p.Role)) + " + " + CreditsSign;
    salary += Str(p.Salary) + " PER MONTH";
    return {Caption("NAME:") + p.Name, Caption("RACE:") + std::string(Word(RaceWords, RaceOfPerson(person))),
            Caption("FUNCTION:") + std::string(Word(FunctionWords, p.Role)),
            Caption("SKILL:") + std::string(Word(SkillWords, p.Skill)), salary};
}

std::string CrewRowText(const GameState& gs, int post) {
    const PersonRec& p = gs.Person(gs.Officer(post).PersonId);
    // The prefix follows the person's role, not the post number.
    return std::string(Word(PostWords, p.Role)) + p.Name;
}

void DrawCrewRows(Game& g, int chosenPost) {
    const Point at = ReadCursor(g);
    for (int post = 1; post <= 6; ++post) {
        const bool hover = RowX < at.x && at.x < RowRight && InBand(at, post);
        DrawTermText(g, CrewRowText(g.gs, post), RowX, Top(post), post, MarkedLook(hover, post == chosenPost));
    }
}

int CrewRowAt(Point at) {
    for (int post = 1; post <= 6; ++post)
        if (ClickLeft < at.x && at.x < RowRight && InBand(at, post)) return post;
    return 0;
}

int DismissalZoneAt(Point at) {
    for (int post = 1; post <= 6; ++post)
        if (DismissLeft < at.x && at.x < DismissRight && InBand(at, post)) return post;
    return 0;
}

void a_DrawCrewInfo(Game& g) {
    const GameState& gs = g.gs;
    int person = -1;
    // Only a candidate's card adds the HIRE prompt; any other BarState leaves person at -1 and
    // draws nothing.
    if (gs.BarState > 0 && gs.BarState <= CandidateState) {
        person = gs.StationPeople(DockedPlanet(gs), gs.BarState);
        DrawAction(g, "HIRE CREWMEMBER?", 11);
    } else if (gs.BarState > CrewCardState && gs.BarState < 30) {
        person = gs.Officer(gs.BarState - CrewCardState).PersonId;
    }
    if (person < 0) return;
    const auto lines = PersonCard(gs, person, true);
    for (int n = 1; n <= 5; ++n) DrawPageLine(g, n, lines[static_cast<size_t>(n - 1)], n);
}

void a_DrawCrewMembers(Game& g) { DrawCrewRows(g, g.gs.BarState - CrewCardState); }

void a_HireCrewMember(Game& g) {
    GameState& gs = g.gs;
    const int r = gs.BarState;
    if (r < 1 || r > CandidateState) return;
    const int k = DockedPlanet(gs);
    const int c = gs.StationPeople(k, r);
    const int n = gs.Person(c).Role;
    if (c == 0 || n < 1 || n > 6) return;

    const int fee = HireFee(n);
    OfficerRec& post = gs.Officer(n);
    // The fee must be strictly below Cash, so cash exactly equal to the fee refuses the hire.
    if (fee < gs.Cash.value_or(0)) {
        const int old = post.PersonId;
        TakePost(gs, post, c, fee);
        if (old != 0) {
            // The officer replaced stands where the candidate stood.
            gs.StationPeople(k, r) = static_cast<int16_t>(old);
        } else {
            // With no one replaced, the later candidates each move up one slot and slot 10 is
            // emptied.
            for (int i = r + 1; i <= 10; ++i) gs.StationPeople(k, i - 1) = gs.StationPeople(k, i);
            gs.StationPeople(k, 10) = 0;
        }
        // Recomputed because the medical officer may have just changed.
        SetPools(gs);
        PlaySoundEffect(g, SndClick, 1);
    } else {
        PlaySoundEffect(g, SndNoMoney, 5);
    }
    // The card closes whether or not the hire succeeded.
    gs.BarState = 0;
    if (gs.Officer(SciencePost).PersonId != 0) gs.ButtState(5, 2) = 0;  // RESEARCH MODE idle
}

void DismissOfficer(GameState& gs, int post, int planet) {
    OfficerRec& o = gs.Officer(post);
    // The officer goes to the first empty slot of the planet's list. With planet 0 or a full list
    // they are listed nowhere, and the post is emptied in every case.
    if (planet != 0)
        for (int j = 1; j <= 10; ++j)
            if (gs.StationPeople(planet, j) == 0) {
                gs.StationPeople(planet, j) = o.PersonId;
                break;
            }
    o.PersonId = 0;
}

}  // namespace qv
