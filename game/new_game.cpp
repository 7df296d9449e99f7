#include "game/new_game.h"

#include <array>

#include "state/player_fields.h"
#include "game/random_game.h"
#include "game/save_game.h"
#include "missions/mission_specs.h"
#include "ship/energy.h"
#include "shell/bridge_pictures.h"
#include "shell/display.h"
#include "shell/sound.h"
#include "world/roster.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

// The base prices of the fourteen commodities, in commodity order.
constexpr std::array<VarNum GameState::*, 14> CommodityPrice = {
    &GameState::CommodityPriceFood,      &GameState::CommodityPriceWater,
    &GameState::CommodityPriceOre,       &GameState::CommodityPriceSlaves,
    &GameState::CommodityPriceFireArms,  &GameState::CommodityPriceRadioactive,
    &GameState::CommodityPriceChemicals, &GameState::CommodityPriceComputers,
    &GameState::CommodityPriceMachinery, &GameState::CommodityPriceDrugs,
    &GameState::CommodityPriceMedicals,   &GameState::CommodityPriceGems,
    &GameState::CommodityPricePlastics,   &GameState::CommodityPriceAlcohol,
};
constexpr std::array<double, 14> BasePrice = {20, 5, 10, 50, 60, 25, 30, 60, 40, 50, 30, 80, 15, 30};

constexpr int RaceHuman = 1;
constexpr int RacePirates = 7;
constexpr int FirstStoryPicture = 2;
constexpr int RepairPerHardpoint = 40;
constexpr int RepairAllotted = 5;

template <class T, int Lo, int Hi>
void Clear(Table<T, Lo, Hi>& t) {
    for (T& v : t) v = T{};
}
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
void Clear(Table2<T, Lo1, Hi1, Lo2, Hi2>& t) {
    for (T& v : t) v = T{};
}

// The player's progress, as a new game starts it: the start values that
// the new game's set-up does not give itself.
void ErasePlayerProgress(GameState& gs) {
    gs.QuadNum = 1;
    gs.ShipHullId(1) = gs.ShipHullId(2) = 0;
    for (int i = 1; i <= 10; ++i) gs.StoryPass(i) = false;
    for (int i = 1; i <= 10; ++i) gs.Translator(i) = false;
    gs.HasStarCharts = false;
    gs.LoanActive = false;
    gs.LoanMonths = 0;
    gs.LoanDebt = 0.0;
    gs.LoanMonthFlag = false;
    gs.EventCountdown = 0.0;
    gs.EventSlot = 0;
    for (int i = 1; i <= 3; ++i) gs.GuildMember(i) = false;
    gs.LaneKnown = false;
    for (bool GameState::*item : SpecialItems) gs.*item = false;
    for (int i = 1; i <= 20; ++i) gs.HardpointUpgrade(i) = UpgradeRec{false, 0.0, 0.0, false};
    for (int p = 1; p <= 6; ++p) {
        OfficerRec& o = gs.Officer(p);
        o.Infected = o.Quarantined = o.InTreatment = o.SalaryDue = false;
        o.UnpaidMonths = 0;
    }
    for (int p = 1; p <= 6; ++p) gs.OfficerTreatment(p) = 0.0;
    for (int16_t GameState::*c : CargoHold) gs.*c = 0;
    for (VarNum GameState::*e : EnergySystems) gs.*e = 0.0;
    for (int k = 1; k <= 4; ++k) gs.Unfitted(k, 1) = 0;
    for (int k = 1; k <= 4; ++k) gs.Unfitted(k, 2) = 0;
    for (int k = 1; k <= 2; ++k) gs.MissCurrent(k) = 0;
    for (int k = 1; k <= 2; ++k) gs.MissStatus(k) = 0;
}

// What a game leaves behind that neither table of start values touches:
// the ship and its components, the officers, the console, the asteroid
// table, the flags kept per ship slot and every hand-over record. A new
// game starts from none of it. The progress goes too: the menu's Load with
// no game running builds its game without erasing it first, and when the
// save then cannot be read, that game is the one the player gets.
void ForgetEarlierGame(GameState& gs) {
    ErasePlayerProgress(gs);
    gs.ShipHull.reset();
    gs.ShipHullMax = gs.ShipHardpoints = gs.ShipCarryFree = gs.CargoFree = 0;
    Clear(gs.HardpointComp);
    Clear(gs.HardpointCond);
    Clear(gs.HardpointAmmo);
    Clear(gs.HardpointRepair);
    gs.DealerSel = gs.DealerGroup = 0;
    gs.ShipReserved1 = 0;
    gs.ShipReserved2.clear();
    // The story's encounters start afresh: no hero yet, event 3 to come.
    gs.HeroPersonId = 0;
    gs.HeroPortrait = 0;
    gs.Event3Done = false;

    Clear(gs.Officer);
    gs.MedicalPool = 0;

    Clear(gs.ConsoleLine);
    gs.PagePending = gs.QuestionOn = false;
    gs.ConsoleTimer = 0;
    gs.Speaker = 0;
    gs.HailShip = 0;
    gs.AutopilotCount = 0;  // the autopilot lists the planets of its own quadrant only
    gs.AutopilotTop = 1;

    gs.AstCount.reset();
    Clear(gs.AstX);
    Clear(gs.AstY);

    Clear(gs.OShipGreeted);
    Clear(gs.OShipDataSwapped);
    Clear(gs.OShipTipGiven);
    Clear(gs.OShipTechHelped);
    Clear(gs.OShipScanned);
    Clear(gs.PlanLandings);
    gs.GeneratorHeat = 0;
    gs.OverheatWarned = false;
    gs.VirusAboard = false;
    Clear(gs.OShipTradeOffer);
    Clear(gs.OShipUnused);

    Clear(gs.ShipEvent);
}

}  // namespace

void EraseInfo(Game& g) {
    g.gs.LoadRequested = false;
    ErasePlayerProgress(g.gs);
}

void StartNew(Game& g) {
    GameState& gs = g.gs;
    ForgetEarlierGame(gs);

    LoadSoundBank(g);
    for (int i = 1; i <= 20; ++i) gs.ShipEvent(i).Active = false;
    for (int i = 1; i <= 10; ++i) gs.StoryPass(i) = false;
    gs.ShipEvent(EvStationVisit).Active = true;
    gs.ShipEvent(EvStationVisit).Param = 0;
    gs.ScreenMode = 3;  // in orbit of the start planet
    gs.QuadNum = 1;
    gs.LoadCount = 0;
    gs.LanderOnBoard = true;
    Randomize(g);
    gs.EventCountdown = 10000.0;
    gs.GridOn = true;
    gs.EventSlot = 1;
    for (int i = 1; i <= 10; ++i) gs.Translator(i) = false;
    gs.Translator(RaceHuman) = gs.Translator(RacePirates) = true;
    gs.Experience = 0.0;
    gs.TradeOpen = false;
    for (size_t k = 0; k < CommodityPrice.size(); ++k) gs.*CommodityPrice[k] = BasePrice[k];
    gs.ViewMode = 0;

    RandomGame(g);
    RandomizeCharacters(g);
    DefineShipSpecs(g);

    gs.Cash = 50000.0;
    gs.EnergySpare = 0.0;
    DistributeEnergy(g);
    gs.EnergyPropulsionLevel = gs.EnergyPropulsionAllot = 200.0;
    gs.EnergySensorLevel = gs.EnergySensorAllot = 100.0;
    gs.EnergyLifeSupportLevel = gs.EnergyLifeSupportAllot = 100.0;
    gs.EnergySpare = gs.EnergySpare.value_or(0) - 100;
    gs.ScrollHover = 0;
    for (int r = 1; r <= 7; ++r) gs.RaceRelation(r) = 50;
    for (int i = 1; i <= 500; ++i) gs.OShipGreeted(i) = gs.OShipDataSwapped(i) = gs.OShipTipGiven(i) = false;
    gs.GeneralReserved2 = 1;

    Store(gs.RepairPool, gs.ShipHardpoints * RepairPerHardpoint);
    for (int i = 1; i <= 20; ++i) {
        if (gs.HardpointComp(i, 1) == 0) continue;
        gs.HardpointRepair(i) = RepairAllotted;
        Add(gs.RepairPool, -RepairAllotted);
    }

    gs.Timer1Enabled = true;
    gs.TimeStep = 0.1;
    gs.GameHours = 0.0;
    gs.RunLoopOn = true;
    DefineMissionSpecs(g);

    if (!gs.LoadRequested) {
        DrawSingle(g, FirstStoryPicture);
    } else {
        gs.ShipEvent(EvStationVisit).Active = false;
        gs.LoadCount = 0;
        gs.LoadMode = 1;
        LoadMainBitmaps(g);
        gs.LoadMode = 0;
        // A save that cannot be loaded leaves the new game as it was
        // built: docked at its start station.
        if (!LoadGame(g)) gs.ShipEvent(EvStationVisit).Active = true;
    }

    // The request is served and the loading batches are over: nothing of
    // this start-up is left for a later one.
    gs.LoadRequested = false;
    gs.LoadMode = 0;
    gs.RunLoopOn = true;  // the flight screen runs next
}

}  // namespace qv
