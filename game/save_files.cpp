/*
 * Lays out a saved game as sixteen text files, each given by a function that passes GameState
 * fields through a SaveIo line by line. The fields go by reference, and EncounterFlags writes its
 * decoded line back, so one function serves both a writer and a reader. ReadSavedGame runs the
 * functions in the order of Files, each over its own text through a SaveReader, and gives up at
 * the first file the reader reports not Ok. The order of calls in a function is the format:
 * moving, adding or dropping one shifts every later line.
 */
#include "game/save_files.h"

#include "state/player_fields.h"

namespace qv {

namespace {

// Each function lists one file's lines; loops run over fixed bounds,
// whatever part of a table is in use, so every file has a fixed shape but
// the other ships'.

// Two lines the format keeps spare carry the encounters' story: the first
// the hero (0 before he is chosen), the second the value a new game writes
// there (1) with 2 added once event 3 has come. Saves made before hold 0 and
// 1 there, which read as no hero and event 3 still to come.
// The line of the story's flags keeps the new game's value in its lowest
// bit, event 3's flag in the next and the hero's portrait (0..2) in the two
// above it.
constexpr int16_t Event3DoneBit = 2;
constexpr int HeroPortraitShift = 2;
constexpr int16_t HeroPortraitBits = 3 << HeroPortraitShift;
// StoryBits is 14: bit 1 for event 3 and bits 2 and 3 for the portrait; the rest of the line, bit
// 0 included, belongs to GeneralReserved2.
constexpr int16_t StoryBits = Event3DoneBit | HeroPortraitBits;
void EncounterFlags(SaveIo& io, GameState& gs) {
    // Example: GeneralReserved2 1, Event3Done true and HeroPortrait 2 give 1 | 2 | 8 = 11; reading
    // 11 gives back 11 & ~14 = 1, true, and (11 & 12) >> 2 = 2. A portrait above 3 loses its high
    // bits to the mask.
    int16_t line = static_cast<int16_t>((gs.GeneralReserved2 & ~StoryBits) | (gs.Event3Done ? Event3DoneBit : 0) |
                                        ((gs.HeroPortrait << HeroPortraitShift) & HeroPortraitBits));
    io.Int(line), io.EndLine();
    // Decoding also runs after a write and yields the same values, so the fields stay as they
    // were; after a read, it splits the line just read.
    gs.GeneralReserved2 = static_cast<int16_t>(line & ~StoryBits);
    gs.Event3Done = (line & Event3DoneBit) != 0;
    gs.HeroPortrait = static_cast<int16_t>((line & HeroPortraitBits) >> HeroPortraitShift);
}

void General(SaveIo& io, GameState& gs) {
    io.Int(gs.QuadNum), io.EndLine();
    io.Int(gs.ShipHullId(1)), io.Int(gs.ShipHullId(2)), io.EndLine();
    for (int i = 1; i <= 10; ++i) io.Flag(gs.StoryPass(i)), io.EndLine();
    for (int i = 1; i <= 10; ++i) io.Flag(gs.Translator(i)), io.EndLine();
    io.Flag(gs.HasStarCharts), io.EndLine();
    io.Flag(gs.LoanActive), io.EndLine();
    io.Int(gs.LoanMonths), io.EndLine();
    io.Num(gs.LoanDebt), io.EndLine();
    io.Flag(gs.LoanMonthFlag), io.EndLine();
    io.Num(gs.EventCountdown), io.EndLine();
    io.Int(gs.EventSlot), io.EndLine();
    // NoGameRunning and the three loop flags below are read back as saved; SavedGameValid refuses
    // a save unless they show flight with a game running.
    io.Flag(gs.NoGameRunning), io.EndLine();
    for (int i = 1; i <= 3; ++i) io.Flag(gs.GuildMember(i)), io.EndLine();
    io.Num(gs.ShipX), io.Num(gs.ShipY), io.EndLine();
    io.Num(gs.ShipVX), io.Num(gs.ShipVY), io.EndLine();
    io.Flag(gs.RunLoopOn), io.EndLine();
    io.Flag(gs.StationLoopOn), io.EndLine();
    io.Flag(gs.EventLoopOn), io.EndLine();
    io.Flag(gs.GridOn), io.EndLine();
    io.Num(gs.DestX), io.Num(gs.DestY), io.EndLine();
    io.Num(gs.ViewX), io.Int(gs.ViewY), io.EndLine();
    for (int i = 1; i <= 7; ++i) io.Int(gs.RaceRelation(i)), io.EndLine();
    io.Num(gs.Cash), io.EndLine();
    io.Num(gs.Experience), io.EndLine();
    io.Num(gs.GameHours), io.EndLine();
    io.Num(gs.TimeStep), io.EndLine();
    io.Int(gs.HeroPersonId), io.EndLine();
    EncounterFlags(io, gs);
    io.Flag(gs.LaneKnown), io.EndLine();
}

void Quadrants(SaveIo& io, GameState& gs) {
    io.Num(gs.NebCount), io.EndLine();
    io.Num(gs.AstCount), io.EndLine();
    io.Int(gs.PlanCount), io.EndLine();
    // Names are kept for 350 slots, more than the 250 planet records that planets.sav holds.
    for (int i = 1; i <= 350; ++i) io.TextOrNothing(gs.PlanName(i)), io.EndLine();
}

void Debris(SaveIo& io, GameState& gs) {
    io.Long(gs.LaneX), io.Long(gs.LaneY), io.EndLine();
    // Each of the 50 lines holds debris i and pod i together: their positions and flags.
    for (int i = 1; i <= 50; ++i) {
        io.Int(gs.DebrisX(i)), io.Int(gs.DebrisY(i)), io.Flag(gs.DebrisActive(i));
        io.Int(gs.PodX(i)), io.Int(gs.PodY(i)), io.Flag(gs.PodVirus(i)), io.Flag(gs.DebrisVirus(i));
        io.EndLine();
    }
}

void Planets(SaveIo& io, GameState& gs) {
    // One line per index carries planet i, nebula entry i and asteroid entry i, so only the first
    // 250 entries of each space-object table are saved, although NebCount and AstCount may run to
    // 2000.
    for (int i = 1; i <= 250; ++i) {
        io.Num(gs.PlanX(i)), io.Num(gs.PlanY(i)), io.Num(gs.PlanFrame(i)), io.Num(gs.PlanPicNo(i));
        io.Num(gs.PlanLastFrame(i)), io.Num(gs.PlanFrameStep(i)), io.Num(gs.PlanHeight(i));
        io.Num(gs.PlanWidth(i)), io.Num(gs.PlanFramesPerRow(i));
        io.Flag(gs.PlanCharted(i)), io.Flag(gs.PlanSpareFlag(i));
        // This PlanRace is overwritten by the copy that stations.sav reads later.
        io.Int(gs.PlanType(i)), io.Int(gs.PlanSize(i)), io.Int(gs.PlanRace(i)), io.Int(gs.PlanSociety(i));
        io.Flag(gs.PlanLandable(i)), io.Int(gs.PlanOre(i)), io.Int(gs.PlanLandings(i));
        io.Flag(gs.PlanVirus(i)), io.Flag(gs.PlanEpidemic(i)), io.Flag(gs.PlanEvent3Flag(i));
        io.Num(gs.NebX(i)), io.Num(gs.NebY(i)), io.Num(gs.NebType(i));
        io.Num(gs.AstX(i)), io.Num(gs.AstY(i));
        io.EndLine();
    }
}

void ItemsOwned(SaveIo& io, GameState& gs) {
    // One line per SpecialItems entry, in that list's order, so reordering SpecialItems changes
    // what an existing file means.
    for (bool GameState::*item : SpecialItems) io.Flag(gs.*item), io.EndLine();
}

void Upgrades(SaveIo& io, GameState& gs) {
    // Four lines per hardpoint, 80 in all.
    for (int i = 1; i <= 20; ++i) {
        UpgradeRec& u = gs.HardpointUpgrade(i);
        io.Flag(u.Upgraded), io.EndLine();
        io.Num(u.Progress), io.EndLine();
        io.Num(u.Bonus), io.EndLine();
        io.Flag(u.Researching), io.EndLine();
    }
}

void Buttons(SaveIo& io, GameState& gs) {
    // Three lines per button, 6 × 15 × 3 = 270 in all.
    for (int c = 1; c <= 6; ++c)
        for (int b = 1; b <= 15; ++b) {
            io.Flag(gs.ButtExists(c, b)), io.EndLine();
            io.Flag(gs.ButtVisible(c, b)), io.EndLine();
            io.Int(gs.ButtState(c, b)), io.EndLine();
        }
}

void Crew(SaveIo& io, GameState& gs) {
    // Seven lines per post, 42 in all; PersonId is the field CrewValid range-checks.
    for (int p = 1; p <= 6; ++p) {
        OfficerRec& o = gs.Officer(p);
        io.Num(o.Health), io.EndLine();
        io.Int(o.PersonId), io.EndLine();
        io.Flag(o.Infected), io.EndLine();
        io.Flag(o.Quarantined), io.EndLine();
        io.Flag(o.InTreatment), io.EndLine();
        io.Flag(o.SalaryDue), io.EndLine();
        io.Int(o.UnpaidMonths), io.EndLine();
    }
}

void ShipInfo1(SaveIo& io, GameState& gs) {
    io.Flag(gs.LanderOnBoard), io.EndLine();
    io.Int(gs.ShipReserved1), io.EndLine();
    io.Text(gs.ShipReserved2), io.EndLine();
    io.Int(gs.ShipHullMax), io.EndLine();
    io.Num(gs.ShipHull), io.EndLine();
    io.Int(gs.ShipCarryFree), io.EndLine();
    io.Int(gs.ShipHardpoints), io.EndLine();
    io.Int(gs.CargoFree), io.EndLine();
}

void ShipInfo2(SaveIo& io, GameState& gs) {
    // All 20 condition, ammo and repair triples come before the 20 component pairs, not
    // interleaved with them.
    for (int i = 1; i <= 20; ++i) {
        io.Num(gs.HardpointCond(i)), io.EndLine();
        io.Int(gs.HardpointAmmo(i)), io.EndLine();
        io.Int(gs.HardpointRepair(i)), io.EndLine();
    }
    for (int i = 1; i <= 20; ++i) {
        // These pairs, together with the unfitted pairs in sinfo4.sav, are what ComponentsValid
        // checks against the running catalogue.
        io.Int(gs.HardpointComp(i, 1)), io.EndLine();
        io.Int(gs.HardpointComp(i, 2)), io.EndLine();
    }
}

void ShipInfo3(SaveIo& io, GameState& gs) {
    io.Int(gs.RepairPool), io.EndLine();
    io.Int(gs.MedicalPool), io.EndLine();
    for (int p = 1; p <= 6; ++p) io.Num(gs.OfficerTreatment(p)), io.EndLine();
    // Cargo lines follow CargoHold's order, just as ItemsOwned follows SpecialItems.
    for (int16_t GameState::*c : CargoHold) io.Int(gs.*c), io.EndLine();
}

void ShipInfo4(SaveIo& io, GameState& gs) {
    // Energy lines follow EnergySystems' order; the four unfitted components come after them as
    // pairs.
    for (VarNum GameState::*e : EnergySystems) io.Num(gs.*e), io.EndLine();
    for (int k = 1; k <= 4; ++k) {
        io.Int(gs.Unfitted(k, 1)), io.EndLine();
        io.Int(gs.Unfitted(k, 2)), io.EndLine();
    }
}

void Characters(SaveIo& io, GameState& gs) {
    // The portrait is not saved: it is the picture the roster loaded for i.
    for (int i = 1; i <= 144; ++i) {
        // Four lines for each of the 144 persons; Role must lie in 0..6 for CrewValid to pass.
        PersonRec& p = gs.Person(i);
        io.Text(p.Name), io.EndLine();
        io.Int(p.Role), io.EndLine();
        io.Int(p.Skill), io.EndLine();
        io.Int(p.Salary), io.EndLine();
    }
}

void Missions(SaveIo& io, GameState& gs) {
    // Each of the 500 records takes 26 lines: 20 fields, then three patrol points of two lines
    // each. The record block is 13000 lines.
    for (int i = 1; i <= 500; ++i) {
        MissRec& m = gs.MissSpec(i);
        io.Int(m.PlanetClass(1)), io.EndLine();
        io.Int(m.PlanetClass(2)), io.EndLine();
        io.Flag(m.AuxFlag), io.EndLine();
        io.Text(m.Name), io.EndLine();
        io.Int(m.TextVariant), io.EndLine();
        io.Int(m.Type), io.EndLine();
        io.Int(m.Level), io.EndLine();
        io.Text(m.AuxText), io.EndLine();
        io.Int(m.Board), io.EndLine();
        io.Int(m.Commodity), io.EndLine();
        io.Int(m.Amount), io.EndLine();
        io.Int(m.Kind), io.EndLine();
        io.Long(m.X), io.EndLine();
        io.Long(m.Y), io.EndLine();
        io.Int(m.TargetStation), io.EndLine();
        io.Long(m.Reward), io.EndLine();
        io.Int(m.AuxA), io.EndLine();
        io.Int(m.Exp), io.EndLine();
        io.Int(m.AuxB), io.EndLine();
        io.Int(m.AuxC), io.EndLine();
        for (int p = 1; p <= 3; ++p) {
            io.Long(m.Patrol(p).X), io.EndLine();
            io.Long(m.Patrol(p).Y), io.EndLine();
        }
    }
    // The two current-mission slots come after all the records, at the end of the file.
    for (int k = 1; k <= 2; ++k) {
        io.Int(gs.MissCurrent(k)), io.EndLine();
        io.Int(gs.MissStatus(k)), io.EndLine();
    }
}

void OtherShips(SaveIo& io, GameState& gs) {
    // The ship loop runs to the count just written or read; the tables end at 500.
    io.Count(gs.OShipCount, 0, 500), io.EndLine();
    // The file is 1 + 17 × count lines; testing io.Ok() on each pass stops the loop at the first
    // failed read instead of reading on past it.
    for (int i = 1; i <= gs.OShipCount && io.Ok(); ++i) {
        io.Int(gs.OShipType(i)), io.EndLine();
        io.Num(gs.OShipX(i)), io.EndLine();
        io.Num(gs.OShipY(i)), io.EndLine();
        io.Flag(gs.OShipState(i)), io.EndLine();
        io.Int(gs.OShipDestX(i)), io.EndLine();
        io.Int(gs.OShipDestY(i)), io.EndLine();
        io.Int(gs.OShipHomeX(i)), io.EndLine();
        io.Int(gs.OShipHomeY(i)), io.EndLine();
        io.Num(gs.OShipVX(i)), io.EndLine();
        io.Num(gs.OShipVY(i)), io.EndLine();
        io.Flag(gs.OShipUnused(i)), io.EndLine();
        io.Flag(gs.OShipGreeted(i)), io.EndLine();
        io.Flag(gs.OShipDataSwapped(i)), io.EndLine();
        io.Flag(gs.OShipTechHelped(i)), io.EndLine();
        io.Flag(gs.OShipTipGiven(i)), io.EndLine();
        io.Flag(gs.OShipScanned(i)), io.EndLine();
        io.Flag(gs.OShipTradeOffer(i)), io.EndLine();
    }
}

void Stations(SaveIo& io, GameState& gs) {
    // PlanRace again: on loading, this later copy is the one that stays.
    for (int i = 1; i <= 250; ++i) io.Num(gs.PlanStation(i)), io.Int(gs.PlanRace(i)), io.EndLine();
}

// Files are read in this order and matched by position to the texts ReadSavedGame gets: files[n]
// must be the text of Files[n].
constexpr SaveFileDef Files[] = {
    {"general.sav", General},       {"quadrants.sav", Quadrants},   {"debris.sav", Debris},
    {"planets.sav", Planets},       {"se.sav", ItemsOwned},         {"upgrade.sav", Upgrades},
    {"buttons.sav", Buttons},       {"crew.sav", Crew},             {"sinfo1.sav", ShipInfo1},
    {"sinfo2.sav", ShipInfo2},      {"sinfo3.sav", ShipInfo3},      {"sinfo4.sav", ShipInfo4},
    {"characters.sav", Characters}, {"missions.sav", Missions},     {"oships.sav", OtherShips},
    {"stations.sav", Stations},
};

}  // namespace

std::span<const SaveFileDef> SaveFiles() { return Files; }

bool ReadSavedGame(std::span<const std::string> files, GameState& into) {
    // Fewer texts than files fails at once; texts past the sixteenth are ignored.
    if (files.size() < std::size(Files)) return false;
    for (size_t n = 0; n < std::size(Files); ++n) {
        // On failure, the fields of the files already read, and part of the failing one, stay
        // written in `into`.
        SaveReader r(files[n]);
        Files[n].items(r, into);
        if (!r.Ok()) return false;
    }
    return true;
}

}  // namespace qv
