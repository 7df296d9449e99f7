#pragma once
// A game in flight with a fitted ship, in open space in the middle of the
// quadrant, whose other-ship table a test fills itself. Tests that play the
// whole game through the menu and the flight loop start elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "contacts/trade_goods.h"
#include "shell/picture_catalogue.h"
#include "state/loader.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "tests/harness/scenes.h"
#include "world/quadrant.h"
#include "world/ship_specs.h"

namespace qv::test {

class ContactsGame : public ::testing::Test {
protected:
    static constexpr double ShipAtX = 2500, ShipAtY = 2500;

    // A quadrant 1 of a known seed, without the menu and the new game's
    // batch of pictures: the ship fitted, the player's start values, and
    // the pictures of the other ships and their panels.
    void SetUp() override {
        Game& g = h.game;
        LoadSoundBank(g);
        OpenSoundDevice(g);
        Randomize(g, 20261214);
        gs.QuadSize = 5000;
        gs.QuadNum = 1;
        gs.SensorRange = 120;
        for (size_t k = 0; k < TradeGoods.size(); ++k) gs.*TradeGoods[k].Price = BasePrices[k];
        RandomizeQuad(g, 1);
        DefineShipSpecs(g);
        FitShip(g);
        for (int r = 1; r <= 7; ++r) gs.RaceRelation(r) = 50;
        gs.Translator(1) = gs.Translator(7) = true;
        gs.Cash = 50000.0;
        gs.RunLoopOn = true;
        for (const PicFile& p : NewGamePictures)
            if (p.slot.field == PicField::OShipPic || p.slot.field == PicField::PanelPic ||
                p.slot.field == PicField::ArrowPic || p.slot.field == PicField::SmallFontPic)
                SlotOf(gs, p.slot) = LoadBitmapIntoDXS(g, std::string(p.file));

        gs.ShipX = gs.DestX = ShipAtX;
        gs.ShipY = gs.DestY = ShipAtY;
        gs.ViewX = ShipAtX;
        gs.ViewY = static_cast<int16_t>(ShipAtY);
        gs.InNebula = false;
        gs.ScreenMode = 0;
        UseShips(0);
        h.ClearCalls();
    }

    static constexpr double BasePrices[14] = {20, 5, 10, 50, 60, 25, 30, 60, 40, 50, 30, 80, 15, 30};

    // Slots 1..n are the quadrant's ships; slot n + 1 is the free one.
    void UseShips(int n) {
        gs.OShipCount = static_cast<int16_t>(n + 1);
        Place(n + 1, 0, -ShipAtX, -ShipAtY);
    }

    // Ship `slot` of `type` at (dx, dy) from the player's ship, at rest on
    // its own waypoint, patrolling around where it stands.
    void Place(int slot, int type, double dx, double dy) {
        gs.OShipType(slot) = static_cast<int16_t>(type);
        gs.OShipX(slot) = ShipAtX + dx;
        gs.OShipY(slot) = ShipAtY + dy;
        Store(gs.OShipDestX(slot), ShipAtX + dx);
        Store(gs.OShipDestY(slot), ShipAtY + dy);
        Store(gs.OShipHomeX(slot), ShipAtX + dx);
        Store(gs.OShipHomeY(slot), ShipAtY + dy);
        gs.OShipVX(slot) = 0.0;
        gs.OShipVY(slot) = 0.0;
        gs.OShipState(slot) = true;
        gs.OShipTradeOffer(slot) = false;
        gs.OShipScanned(slot) = false;
    }

    double X(int slot) const { return gs.OShipX(slot).value_or(0); }
    double Y(int slot) const { return gs.OShipY(slot).value_or(0); }

    // A picture of one flat colour, to find on the back buffer.
    static std::unique_ptr<Picture> Flat(int w, int h, uint16_t colour) {
        auto p = std::make_unique<Picture>(w, h);
        std::fill(p->pixels.begin(), p->pixels.end(), colour);
        return p;
    }
    uint16_t Drawn(int x, int y) { return h.platform.BackBuffer().At(x, y); }

    // A panel font whose every pixel tells its cell and colour row, so that
    // a test can read back what a panel wrote and where.
    static constexpr int FontCells = 50, FontRows = 8;
    static uint16_t CodeOf(int cell, int row) { return static_cast<uint16_t>(1 + cell + 64 * row); }
    void UseCodedFont() {
        auto font = std::make_unique<Picture>(6 * FontCells, 6 * FontRows);
        for (int y = 0; y < font->height; ++y)
            for (int x = 0; x < font->width; ++x) font->At(x, y) = CodeOf(x / 6, y / 6);
        gs.SmallFontPic = std::move(font);
    }
    // The text of n characters drawn from (x, y) on, one every `pitch`
    // pixels ('~' where something else lies), and the colour row of its
    // first character.
    std::string TextAt(int x, int y, int n, int pitch = 6) {
        std::string text;
        for (int j = 0; j < n; ++j) {
            const uint16_t v = Drawn(x + j * pitch, y);
            if (v == 0 || v == PanelBack) {
                text += ' ';
                continue;
            }
            const int cell = (v - 1) % 64;
            text += cell + 1 < static_cast<int>(GlyphOrder.size()) ? GlyphOrder[static_cast<size_t>(cell + 1)] : '~';
        }
        return text;
    }
    int RowAt(int x, int y) { return (Drawn(x, y) - 1) / 64; }

    // Flat side-panel backgrounds, in a colour no coded glyph has.
    static constexpr uint16_t PanelBack = Rgb565(248, 0, 0);
    void UseFlatPanels() {
        for (int n : {2, 3, 11}) gs.PanelPic(n) = Flat(130, 130, PanelBack);
    }
    void ClearBackBuffer() { FillColour(h.platform.BackBuffer(), 0); }

    Harness h;
    GameState& gs = h.gs();
};

}  // namespace qv::test
