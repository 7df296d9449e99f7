/*
 * Each flight pass, every post's health falls with life support below 100, with the crew-weakened
 * event and with an unquarantined infection, and rises from its allotted treatment time only at
 * full life support. Going over 100 cures the officer and sends the treatment time back to the
 * medical pool, while health at or below 0 kills an occupied post's officer. The pass stops at the
 * first death, and once no post is occupied the lost-game event is raised and handled. The injury
 * event and the panel's allotment, quarantine and cure actions change the same officer records.
 */
#include "ship/health.h"

#include <string>

#include "console/console.h"
#include "shell/sound.h"
#include "ship/allotment.h"
#include "ship/clock.h"
#include "ship/crew.h"
#include "ship/ship_systems.h"

namespace qv {

namespace {

constexpr double FullHealth = 100;
constexpr double NominalLifeSupport = 100;
constexpr double ExtraLoss = 0.02;  // while record 4 is set
constexpr double VirusLoss = 0.05;
constexpr int QuarantineSkill = 1, CureSkill = 3;  // the medical officer needs more than these

// Roles as the injury report names them; the medical officer is never hurt there.
constexpr const char* RoleWord[] = {"", "NAVIGATOR ", "COMMUNICATOR ", "TACTICAL OFFICER ", "", "SCIENCE OFFICER ",
                                    "ENGINEER "};

// Health is set back to exactly 100, and the post's whole allotment returns to the medical pool
// and is zeroed.
void Cure(Game& g, int post) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndReport, 2);
    gs.Officer(post).Health = FullHealth;
    Add(gs.MedicalPool, gs.OfficerTreatment(post).value_or(0));
    gs.OfficerTreatment(post) = 0.0;
    PostShortMessage(gs, PostMed, "", "CREWMAN " + PostName(gs, post) + " WAS SUCCESSFULLY CURED!", "");
}

// The officer dies. The treatment time allotted to the post stays with it,
// for whoever is hired there next.
void Decease(Game& g, int post) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndNegative, 3);
    const std::string name = PostName(gs, post);
    gs.Officer(post).PersonId = 0;
    PostPage(gs, PostMed, "MEDICAL REPORTS INCLUDE:", "CREWMAN " + name + " HAS DECEASED!", "");
    gs.ConsoleTimer = 0;
}

// One post's health step. Returns true when the officer died.
bool HealthStep(Game& g, int post) {
    GameState& gs = g.gs;
    const OfficerRec& o = gs.Officer(post);
    const bool occupied = Occupied(gs, post);
    const double lifeSupport = gs.EnergyLifeSupportLevel.value_or(0);
    const double before = Health(gs, post);
    double health = before;
    // The loss grows with the shortfall: life support at 60 takes (100 - 60) / 50 = 0.8 health a
    // pass.
    if (lifeSupport < NominalLifeSupport && health > 0 && occupied) health -= (NominalLifeSupport - lifeSupport) / 50;
    if (gs.ShipEvent(EvCrewWeakened).Active && health > 0 && occupied) health -= ExtraLoss;
    // Unlike the two losses above, this one does not require the post to be occupied.
    if (o.Infected && !o.Quarantined && health > 0) health -= VirusLoss;
    const double treatment = gs.OfficerTreatment(post).value_or(0);
    // Healing skips health of exactly 100, and needs nominal life support, some treatment time, an
    // occupant and no quarantine. Treatment 40 with skill 3 gives 40 / 200 + 3 / 50 = 0.26 a pass.
    if (health != FullHealth && health > 0 && lifeSupport >= NominalLifeSupport && treatment > 0 && occupied &&
        !o.Quarantined)
        health += treatment / 200 + PostSkill(gs, post) / 50.0;
    // The record is written only when some rule changed the value.
    if (health != before) gs.Officer(post).Health = health;
    // For example, 99.9 + 0.26 = 100.16 exceeds 100, so Cure clamps it to 100 and frees the time.
    if (health > FullHealth) Cure(g, post);
    // Health 0 is no life either.
    if (health <= 0 && occupied) {
        Decease(g, post);
        return true;
    }
    return false;
}

// True only when every post from 1 to PostCount, the medical one included, is vacant.
bool CrewGone(const GameState& gs) {
    for (int p = 1; p <= PostCount; ++p)
        if (Occupied(gs, p)) return false;
    return true;
}

// The skill test is strict, so quarantine needs medical skill 2 or more and cure needs 4 or more.
// The patient must also be occupied, infected and above health 2.
bool TreatmentButtonLive(const GameState& gs, int post, int skillAbove) {
    return Occupied(gs, post) && gs.Officer(post).Infected && Health(gs, post) > 2 &&
           PostSkill(gs, PostMed) > skillAbove;
}

}  // namespace

void UpdateHealth(Game& g) {
    GameState& gs = g.gs;
    if (FlightTime(gs))
        for (int p = 1; p <= PostCount; ++p)
            if (HealthStep(g, p)) break;  // a death waits for the player: later posts come next pass
    // This check runs on every call, even outside flight time.
    if (CrewGone(gs)) {
        gs.ShipEvent(EvGameLost).Active = true;
        EventHandler(g);
    }
}

void HandleShipEvent7(Game& g) {
    GameState& gs = g.gs;
    bool anyone = false;
    for (int p = 1; p <= PostCount; ++p)
        if (p != PostMed && Occupied(gs, p)) anyone = true;
    // With no officer outside the medical post, the draw below could never end. The function
    // returns before it and leaves the injury event active.
    if (!anyone) return;
    int k = 0;
    // Draws posts 1..PostCount until one is occupied and not the medical post.
    do k = static_cast<int>(IntPart(Rnd(g) * PostCount)) + 1;
    while (k == PostMed || !Occupied(gs, k));
    // The factor lies in [0.4, 0.6), so health 80 becomes something from 32 up to 48.
    gs.Officer(k).Health = Health(gs, k) * (Rnd(g) * 0.2 + 0.4);
    PlaySoundEffect(g, SndNegative, 2);
    // RoleWord is indexed by the post number itself, so it needs an entry for every post up to
    // PostCount.
    PostPage(gs, PostMed, std::string("CAPTAIN! OUR ") + RoleWord[k] + PostName(gs, k), "HAS BEEN INJURED SEVERELY!",
             "");
    gs.ShipEvent(EvInjury).Active = false;
}

void AllotTreatment(Game& g, int post, int x) {
    GameState& gs = g.gs;
    if (Health(gs, post) >= FullHealth) return;
    // The post's current time, the pool and the bar position go to AllotFromPool. Its allot and
    // pool results are written back below.
    const Allotment a = AllotFromPool(gs.OfficerTreatment(post).value_or(0), gs.MedicalPool, BarPercent(x), 1);
    gs.OfficerTreatment(post) = a.allot;
    Store(gs.MedicalPool, a.pool);
    PlaySoundEffect(g, SndClick, 1);
}

bool CanQuarantine(const GameState& gs, int post) { return TreatmentButtonLive(gs, post, QuarantineSkill); }
bool CanCure(const GameState& gs, int post) { return TreatmentButtonLive(gs, post, CureSkill); }

// Each accepted click flips the flag, so the same button both starts and ends quarantine.
void SwitchQuarantine(Game& g, int post) {
    if (!CanQuarantine(g.gs, post)) return;
    PlaySoundEffect(g, SndClick, 1);
    g.gs.Officer(post).Quarantined = !g.gs.Officer(post).Quarantined;
}

// A cure clears the quarantine together with the infection, so the healing rule applies again.
void CureInfection(Game& g, int post) {
    if (!CanCure(g.gs, post)) return;
    PlaySoundEffect(g, SndClick, 1);
    g.gs.Officer(post).Infected = false;
    g.gs.Officer(post).Quarantined = false;
}

}  // namespace qv
