#include "world/stations.h"

#include <cmath>

namespace qv {

namespace {

struct StockRange {
    int16_t Lo, Hi;  // {0, 0}: the station stocks none
};

// What a station stocks and what it pays, in commodity order (food, water,
// ore, slaves, fire arms, radioactive materials, chemicals, computers,
// machinery, drugs, medical supplies, gems, plastic, alcohol).
struct StationProfile {
    StockRange Stock[14];
    double Factor[14];
};

// Profiles by planet type 1..10; gas giants (6) carry no ordinary station.
constexpr StationProfile TypeProfiles[] = {
    // barren
    {{{0, 0}, {0, 0}, {500, 699}, {0, 0}, {0, 0}, {300, 499}, {300, 499}, {100, 199}, {200, 399}, {0, 0}, {0, 0},
      {200, 299}, {0, 0}, {0, 0}},
     {1.3, 1.4, 0.9, 1.3, 0.95, 1.05, 1.1, 1.1, 1.1, 1.3, 1.15, 0.8, 1.1, 1.2}},
    // tundra
    {{{2000, 2499}, {700, 1199}, {300, 399}, {0, 0}, {0, 0}, {300, 699}, {400, 599}, {200, 299}, {300, 499}, {0, 0},
      {300, 499}, {100, 299}, {800, 999}, {700, 1099}},
     {1, 1, 0.95, 1, 1.1, 1, 1, 1.05, 1, 1, 1.1, 1.05, 1.05, 1.05}},
    // desert
    {{{500, 699}, {0, 0}, {500, 799}, {0, 0}, {0, 0}, {700, 999}, {200, 399}, {0, 0}, {300, 499}, {0, 0}, {200, 299},
      {200, 399}, {1500, 1999}, {500, 999}},
     {1.2, 1.3, 1, 1.1, 1, 0.9, 1.1, 1.1, 1.2, 1.1, 1.15, 1.1, 0.9, 1.05}},
    // terran
    {{{2000, 2299}, {700, 1699}, {200, 299}, {0, 0}, {0, 0}, {0, 0}, {400, 799}, {300, 399}, {500, 699}, {0, 0},
      {300, 699}, {100, 199}, {800, 999}, {600, 999}},
     {0.9, 1.05, 1.05, 1, 1.1, 1.2, 0.9, 1, 0.95, 1, 0.95, 0.95, 0.95, 0.9}},
    // swamp
    {{{700, 999}, {500, 999}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 799}, {0, 0}, {0, 0}, {0, 0}, {300, 499},
      {100, 199}, {800, 1199}, {500, 799}},
     {1.05, 1, 1.15, 1.1, 1, 1, 1.3, 1.15, 1.1, 0.95, 1.1, 1, 1, 1.1}},
    // gas giant: no profile
    {{}, {}},
    // genesis
    {{{2500, 2799}, {700, 999}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 499}, {800, 999}, {0, 0}, {500, 799},
      {0, 0}, {800, 999}, {1000, 1499}},
     {0.8, 1.05, 1.15, 1, 1.3, 1.15, 0.85, 1, 0.9, 0.8, 0.8, 1.2, 1.05, 0.85}},
    // ocean
    {{{2000, 2499}, {1500, 1999}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 399}, {200, 399}, {0, 0}, {600, 799},
      {0, 0}, {0, 0}, {800, 1199}},
     {1, 0.9, 1.2, 1.05, 1.05, 1.1, 0.95, 1, 1.05, 0.85, 1, 1.15, 1.15, 0.95}},
    // radioactive
    {{{700, 999}, {0, 0}, {700, 999}, {0, 0}, {0, 0}, {1000, 1499}, {600, 799}, {600, 799}, {0, 0}, {0, 0}, {0, 0},
      {100, 299}, {1500, 1799}, {0, 0}},
     {1.1, 1.2, 1, 1.4, 0.9, 0.8, 1.1, 0.95, 1.3, 1.1, 1.3, 0.9, 0.8, 1.2}},
    // toxic
    {{{0, 0}, {500, 699}, {600, 799}, {0, 0}, {0, 0}, {700, 1699}, {1000, 1499}, {0, 0}, {0, 0}, {0, 0}, {200, 399},
      {200, 299}, {1200, 1499}, {0, 0}},
     {1.4, 1.2, 0.95, 1.1, 0.95, 0.95, 0.75, 1.2, 1.2, 1.25, 1.15, 1, 0.85, 1.15}},
};

// Pirate stations, whatever their planet: the only ones that deal in slaves,
// fire arms and drugs, and they never pay above the base price.
constexpr StationProfile PirateProfile = {
    {{200, 399}, {0, 0}, {500, 999}, {1000, 1199}, {2000, 2299}, {300, 699}, {0, 0}, {300, 399}, {300, 499},
     {1000, 1299}, {0, 0}, {300, 499}, {0, 0}, {1500, 1999}},
    {0.95, 0.95, 1, 0.9, 0.9, 0.95, 0.9, 0.85, 0.9, 0.85, 0.95, 1, 1, 0.95}};

constexpr int GasGiant = 6;
constexpr int PirateRace = 7;

const StationProfile* ProfileFor(int type, bool pirate) {
    if (pirate) return &PirateProfile;
    if (type < 1 || type > 10 || type == GasGiant) return nullptr;
    return &TypeProfiles[type - 1];
}

void ApplyProfile(Game& g, int p, const StationProfile& profile) {
    GameState& gs = g.gs;
    StockRec& stock = gs.StationStock(p);
    for (int k = 1; k <= 14; ++k) {
        const StockRange r = profile.Stock[k - 1];
        if (r.Hi == 0) {
            stock.Of(k) = 0;  // no draw for a commodity the station does not stock
        } else {
            stock.Of(k) = static_cast<int16_t>(r.Lo + std::floor(Rnd(g) * (r.Hi - r.Lo + 1)));
        }
    }
    StationPriceRec& price = gs.StationPrice(p);
    for (int k = 1; k <= 14; ++k) price.Of(k) = std::floor(CommodityBasePrice(gs, k) * profile.Factor[k - 1]);
}

}  // namespace

double CommodityBasePrice(const GameState& gs, int k) {
    const VarNum* base[] = {&gs.CommodityPriceFood,      &gs.CommodityPriceWater,     &gs.CommodityPriceOre,
                            &gs.CommodityPriceSlaves,    &gs.CommodityPriceFireArms,  &gs.CommodityPriceRadioactive,
                            &gs.CommodityPriceChemicals, &gs.CommodityPriceComputers, &gs.CommodityPriceMachinery,
                            &gs.CommodityPriceDrugs,     &gs.CommodityPriceMedicals,   &gs.CommodityPriceGems,
                            &gs.CommodityPricePlastics,   &gs.CommodityPriceAlcohol};
    if (k < 1 || k > 14) return 0;
    return base[k - 1]->value_or(0);
}

double StationPriceFactor(int type, bool pirate, int k) {
    const StationProfile* profile = ProfileFor(type, pirate);
    if (!profile || k < 1 || k > 14) return 0;
    return profile->Factor[k - 1];
}

void StationStockSpecs(Game& g) {
    GameState& gs = g.gs;
    const int count = gs.PlanCount;
    // A number past the tables reads no station, so nothing is written for it.
    for (int p = 1; p <= count; ++p) {
        if (gs.PlanStation(p).value_or(0) == 0) continue;
        const StationProfile* profile = ProfileFor(gs.PlanType(p), gs.PlanRace(p) == PirateRace);
        if (profile) ApplyProfile(g, p, *profile);
    }
}

}  // namespace qv
