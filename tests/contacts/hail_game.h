#pragma once
// A hail in progress: the viewer on the hailed ship and its options shown.
#include "contacts/contacts.h"
#include "contacts/hail_options.h"
#include "tests/contacts/contacts_game.h"

namespace qv::test {

class HailGame : public ContactsGame {
protected:
    // Hails ship `slot` of `type` whose race stands at `relation`; the
    // ship's hail flags start clear but for the technical help, which a
    // test keeps.
    void Hail(int type, int relation, int slot = 1) {
        UseShips(slot);
        Place(slot, type, 60, 0);
        gs.OShipGreeted(slot) = gs.OShipTipGiven(slot) = gs.OShipDataSwapped(slot) = false;
        gs.RaceRelation(OShipRace(type)) = static_cast<int16_t>(relation);
        gs.HailShip = static_cast<int16_t>(slot);
        gs.ScreenMode = 6;
        gs.ButtState(2, 8) = 1;
        gs.ButtState(2, 1) = 2;
        gs.ButtState(2, 2) = 0;
        gs.TradeOpen = false;
        gs.PagePending = false;
        DrawHailMessages(h.game);
    }
    int Relation() const { return gs.RaceRelation(OShipRace(gs.OShipType(gs.HailShip ? gs.HailShip : 1))); }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int k = 1; k <= 30 && !gs.PanelLine(k).empty(); ++k) rows.push_back(gs.PanelLine(k));
        return rows;
    }

    // Clicks the middle of option row k, as the player does once the
    // console is free again, and lets the panel redraw.
    void Choose(int k) {
        gs.PagePending = false;
        DrawHailMessages(h.game);
        h.platform.MoveMouse(420, HailRowY(k) + 3);
        CheckHailSel(h.game);
    }
    void Choose(const std::string& option) {
        gs.PagePending = false;
        DrawHailMessages(h.game);
        for (int k = 1; k <= 30; ++k)
            if (gs.PanelLine(k) == option) return Choose(k);
        ADD_FAILURE() << option << " is not offered";
    }
};

}  // namespace qv::test
