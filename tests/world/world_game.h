#pragma once
// A game with what the new-game set-up leaves before the first quadrant is
// generated: the quadrant size, the planet sprite metrics and the commodity
// base prices. Generation then runs on a known seed.
#include <cstdint>
#include <string>

#include "platform/headless/headless_platform.h"
#include "state/game.h"
#include "world/quadrant.h"

namespace qv::test {

// Sprite widths by sprite number 1..26 (frames are square).
inline constexpr int SpriteWidths[27] = {0,  45, 50, 50, 45, 64, 58, 50, 58, 50, 58, 50, 45, 58,
                                         50, 64, 64, 58, 50, 58, 50, 45, 58, 64, 64, 64, 64};

inline constexpr double BasePrices[15] = {0, 20, 5, 10, 50, 60, 25, 30, 60, 40, 50, 30, 80, 15, 30};

struct WorldGame {
    explicit WorldGame(uint64_t seed, std::string gameDir = "/nonexistent-game-folder")
        : platform(std::move(gameDir)), game(platform), gs(game.gs) {
        Randomize(game, seed);
        gs.QuadSize = 5000;
        for (int s = 1; s <= 26; ++s) {
            gs.PlanPicWidth(s) = static_cast<int16_t>(SpriteWidths[s]);
            gs.PlanPicHeight(s) = static_cast<int16_t>(SpriteWidths[s]);
            gs.PlanPicFramesPerRow(s) = 10;
            gs.PlanPicLastFrame(s) = 89;
            gs.PlanPicFrameStep(s) = 0.5;
        }
        VarNum* base[] = {nullptr,
                          &gs.CommodityPriceFood,
                          &gs.CommodityPriceWater,
                          &gs.CommodityPriceOre,
                          &gs.CommodityPriceSlaves,
                          &gs.CommodityPriceFireArms,
                          &gs.CommodityPriceRadioactive,
                          &gs.CommodityPriceChemicals,
                          &gs.CommodityPriceComputers,
                          &gs.CommodityPriceMachinery,
                          &gs.CommodityPriceDrugs,
                          &gs.CommodityPriceMedicals,
                          &gs.CommodityPriceGems,
                          &gs.CommodityPricePlastics,
                          &gs.CommodityPriceAlcohol};
        for (int k = 1; k <= 14; ++k) *base[k] = BasePrices[k];
    }

    // Enters quadrant q as the new game and the starlane crossings do.
    void Enter(int q) {
        gs.QuadNum = static_cast<int16_t>(q);
        RandomizeQuad(game, q);
    }

    HeadlessPlatform platform;
    Game game;
    GameState& gs;
};

inline double X(const VarNum& v) { return v.value_or(0); }

}  // namespace qv::test
