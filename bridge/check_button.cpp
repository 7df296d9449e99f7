// A press on the bridge for the officers' button bars: the bars that are
// closed let go of their panels, then the open bar's button under the
// cursor does what it does: a panel opens or closes, a mode is switched, a
// direct action is taken, or the order behind the button is given.
#include <array>
#include <initializer_list>

#include "bridge/autopilot.h"
#include "bridge/bridge_rules.h"
#include "bridge/officer_console.h"
#include "bridge/orders.h"
#include "console/console.h"
#include "console/cursor_pos.h"
#include "shell/sound.h"
#include "shell/viewer_pictures.h"
#include "ship/energy.h"

namespace qv {

namespace {

// What a press on a button does.
enum class Click {
    None,          // a blank cell, or the launch button that is never present
    Panel,         // opens its panel and closes the officer's other panels
    Toggle,        // a mode switched on and off
    Hail,          // hail mode: navigation waits while it is on
    Weapons,       // armed only with the power for them
    Shield,        // raised only with the power for it, never in a nebula
    AllStop,
    Orbit,
    LeaveOrbit,
    Emergency,     // the distress call
    Lander,
    Order,         // the order behind the button decides everything
};

using Order = void (*)(Game&);

// A panel button's differences from the family.
enum PanelQuirk : unsigned {
    NoQuirk = 0,
    OffOnChannel2 = 1,  // switching off clicks on channel 2
    OnOnChannel2 = 2,   // switching on clicks on channel 2
    KeepDoors = 4,      // the small doors are not moved either way
    Autopilot = 8,      // switching on builds the autopilot list
};

struct ButtonClick {
    Click kind = Click::None;
    std::array<int8_t, 7> closes{};  // the same officer's cells a panel closes
    unsigned quirks = NoQuirk;
    Order order = nullptr;
};

constexpr ButtonClick PanelOf(std::initializer_list<int8_t> closes, unsigned quirks = NoQuirk) {
    ButtonClick c{Click::Panel, {}, quirks, nullptr};
    size_t i = 0;
    for (int8_t b : closes) c.closes[i++] = b;
    return c;
}
constexpr ButtonClick Of(Click kind) { return {kind, {}, NoQuirk, nullptr}; }
constexpr ButtonClick OrderOf(Order order) { return {Click::Order, {}, NoQuirk, order}; }

void SaveGameOrder(Game& g) { g.gs.SaveRequested = true; }

// The buttons 1..10 of each officer; index 0 of either is unused.
using BarClicks = std::array<ButtonClick, BarButtons + 1>;
const std::array<BarClicks, OfficerPosts + 1> Clicks = {{
    {},
    {{
        // NAV
        {},
        Of(Click::Toggle),                 // 1 NAVIGATE MODE
        PanelOf({7, 10}, Autopilot),       // 2 ENGAGE AUTOPILOT
        OrderOf(Butt_1_3),                 // 3 DOCK WITH SPACE STATION
        Of(Click::None),                   // 4 LAUNCH FROM SPACE STATION
        Of(Click::Orbit),                  // 5 ORBIT PLANET
        Of(Click::LeaveOrbit),             // 6 LEAVE ORBIT
        Of(Click::Lander),                 // 7 DEPLOY LANDER
        OrderOf(Butt_1_8),                 // 8 TRACTOR BEAM
        Of(Click::AllStop),                // 9 ALL STOP
        Of(Click::None),                   // 10
    }},
    {{
        // COM
        {},
        Of(Click::Hail),                   // 1 HAIL
        OrderOf(Butt_2_2),                 // 2 BREAK COMMUNICATIONS
        Of(Click::Toggle),                 // 3 IGNORE COMMUNICATIONS
        OrderOf(Butt_2_4),                 // 4 SHIP SCANNER
        Of(Click::Emergency),              // 5 EMERGENCY ACTIONS
        PanelOf({5, 7, 8}, OffOnChannel2), // 6 AVAILABLE SOFTWARE
        Of(Click::None),                   // 7
        PanelOf({6}),                      // 8 COMMUNICATION OPTIONS
        Of(Click::None),                   // 9
        Of(Click::None),                   // 10
    }},
    {{
        // TAC
        {},
        Of(Click::Weapons),                // 1 WEAPONS
        Of(Click::Shield),                 // 2 SHIELD
        PanelOf({5}, OffOnChannel2),       // 3 POWER DISTRIBUTION
        OrderOf(Butt_3_4),                 // 4 COMBAT MODE
        Of(Click::None),                   // 5
        Of(Click::None),                   // 6
        Of(Click::None),                   // 7
        OrderOf(Butt_3_8),                 // 8 BACKUP GENERATOR CONTROL
        Of(Click::None),                   // 9
        Of(Click::None),                   // 10
    }},
    {{
        // MED
        {},
        PanelOf({4}),                      // 1 MEDICAL STATUS
        OrderOf(Butt_4_2),                 // 2 MEDICAL SCANNER
        Of(Click::None),                   // 3
        PanelOf({1, 3}),                   // 4 MEDICAL TREATMENT
        Of(Click::None),                   // 5
        Of(Click::None),                   // 6
        Of(Click::None),                   // 7
        Of(Click::None),                   // 8
        Of(Click::None),                   // 9
        Of(Click::None),                   // 10
    }},
    {{
        // SCI
        {},
        OrderOf(Butt_5_1),                 // 1 SCIENCE SCANNER
        PanelOf({3, 4, 5, 6, 7, 8}),       // 2 RESEARCH MODE
        PanelOf({2, 4, 5, 6, 7, 8}),       // 3 DIPLOMACY
        PanelOf({2, 3, 5, 6, 7, 8}, KeepDoors),  // 4 MISSION OBJECTIVES
        PanelOf({2, 3, 4, 6, 7, 8}),       // 5 SHIP DATABASE
        OrderOf(SaveGameOrder),            // 6 SAVE GAME
        PanelOf({2, 3, 4, 5, 6, 8}),       // 7 SHIP STATUS
        PanelOf({2, 3, 4, 5, 6, 7}, OnOnChannel2),  // 8 GIULD MEMBERSHIP
        Of(Click::None),                   // 9
        Of(Click::None),                   // 10
    }},
    {{
        // ENG
        {},
        PanelOf({2, 3, 4}),                // 1 MAINTENANCE
        PanelOf({1, 3, 4}),                // 2 CARGO BAY
        PanelOf({1, 2, 4}),                // 3 SPECIAL COMPONENTS
        PanelOf({1, 2, 3}),                // 4 UNFITTED COMPONENTS
        Of(Click::None),                   // 5
        Of(Click::None),                   // 6
        Of(Click::None),                   // 7
        Of(Click::None),                   // 8
        Of(Click::None),                   // 9
        Of(Click::None),                   // 10
    }},
}};

// What a closed bar lets go of at the next press: its panels (but for
// COMMUNICATION OPTIONS, which a hail keeps), navigate mode, combat mode
// and the scanners. Docking, orbit, lander, tractor beam, hail, weapons,
// shield and the backup generator keep their state.
const std::array<std::initializer_list<int>, OfficerPosts + 1> ClosedBarResets = {{
    {},
    {1, 2, 9, 10},
    {4, 5, 6, 7},
    {3, 4, 5, 6, 7},
    {1, 2, 3, 4},
    {1, 2, 3, 4, 5, 6, 7, 8},
    {1, 2, 3, 4},
}};

// Sets a cell to idle unless it is disabled.
void Close(GameState& gs, int post, int b) {
    if (gs.ButtState(post, b) != ButtDisabled) gs.ButtState(post, b) = ButtIdle;
}

void ResetClosedBars(GameState& gs) {
    for (int post = 1; post <= OfficerPosts; ++post)
        if (gs.OfficerFaceOpen(post) != 1)
            for (int b : ClosedBarResets[static_cast<size_t>(post)]) Close(gs, post, b);
}

int OpenBar(const GameState& gs) {
    int open = 0;
    for (int post = 1; post <= OfficerPosts; ++post)
        if (gs.OfficerFaceOpen(post) == 1) open = post;
    return open;
}

bool Hit(const GameState& gs, int post, int b, Point at) {
    const int x = gs.ButtX(post, b), y = gs.ButtY(post, b);
    return at.x > x && at.x < x + 50 && at.y > y && at.y < y + 50;
}

void Sound(Game& g, int n, int channel) { PlaySoundEffect(g, n, channel); }

void PressPanel(Game& g, int post, int b, const ButtonClick& c) {
    GameState& gs = g.gs;
    int16_t& state = gs.ButtState(post, b);
    const bool doors = !(c.quirks & KeepDoors);
    if (state == ButtIdle) {
        Sound(g, SndClick, c.quirks & OnOnChannel2 ? 2 : 1);
        if (doors) gs.SmallDoorMove = -1;
        state = ButtOn;
        for (int other : c.closes)
            if (other != 0) Close(gs, post, other);
        if (c.quirks & Autopilot) {
            gs.AutopilotTop = 1;
            MakeAutopilotList(g);
        }
    } else {
        Sound(g, SndClick, c.quirks & OffOnChannel2 ? 2 : 1);
        state = ButtIdle;
        if (doors) gs.SmallDoorMove = 1;
    }
}

void PressToggle(Game& g, int16_t& state) {
    Sound(g, SndClick, 1);
    state = state == ButtIdle ? ButtOn : ButtIdle;
}

// Hail mode takes the map clicks, so navigation waits while it is on.
void PressHail(Game& g) {
    GameState& gs = g.gs;
    Sound(g, SndReport, 1);
    const bool on = gs.ButtState(PostCom, 1) == ButtIdle;
    gs.ButtState(PostCom, 1) = on ? ButtOn : ButtIdle;
    gs.ButtState(PostNav, 1) = on ? ButtDisabled : ButtIdle;
}

void PressWeapons(Game& g) {
    GameState& gs = g.gs;
    int16_t& state = gs.ButtState(PostTac, 1);
    if (state == ButtOn) {
        Sound(g, SndClick, 1);
        state = ButtIdle;
    } else if (gs.EnergyWeaponsLevel.value_or(0) >= 100) {
        Sound(g, SndClick, 1);
        state = ButtOn;
    } else {
        Sound(g, SndNegative, 2);
        PostPage(gs, PostTac, "THERE IS NOT ENOUGH ENERGY TO POWER THE WEAPONS!", "REDISTRIBUTE YOUR POWER SOURCES!",
                 "");
    }
}

void PressShield(Game& g) {
    GameState& gs = g.gs;
    int16_t& state = gs.ButtState(PostTac, 2);
    if (state == ButtOn) {
        Sound(g, SndClick, 1);
        state = ButtIdle;
    } else if (!gs.InNebula && gs.EnergyShieldsLevel.value_or(0) >= 100) {
        Sound(g, SndClick, 1);
        state = ButtOn;
    } else if (!gs.InNebula) {
        Sound(g, SndNegative, 2);
        PostPage(gs, PostTac, "THERE IS NOT ENOUGH ENERGY TO POWER THE SHIELDS!", "REDISTRIBUTE YOUR POWER SOURCES!",
                 "");
    } else {
        // The nebula refusal leaves the third line as it stands.
        Sound(g, SndNegative, 2);
        PostPage(gs, PostTac, "", "WE CANNOT RAISE THE SHIELDS WHILE IN NEBULA!", gs.ConsoleLine(3));
    }
}

void PressAllStop(Game& g) {
    GameState& gs = g.gs;
    if (gs.ButtState(PostNav, 1) == ButtDisabled) return;
    Sound(g, SndHalt, 3);
    gs.DestX = gs.ShipX;
    gs.DestY = gs.ShipY;
    PostShortMessage(gs, PostNav, "", "ENGINES STOPPED AND DESTINATION COORDINATES RESET, SIR!", "");
    gs.FollowShip = 0;
    gs.FollowMode = 0;
}

void PressOrbit(Game& g) {
    GameState& gs = g.gs;
    int16_t& state = gs.ButtState(PostNav, 5);
    if (state == ButtOn) {
        state = ButtIdle;
        return;
    }
    Sound(g, SndReport, 2);
    Sound(g, SndOrbit, 3);
    state = ButtOn;
    PostShortMessage(gs, PostNav, "", "ENTERING ORBIT.", "");
    gs.ScreenMode = ViewEnteringOrbit;
    LoadOrbitPic(g);
    gs.FollowMode = 0;
    gs.FollowShip = 0;
}

void PressLeaveOrbit(Game& g) {
    GameState& gs = g.gs;
    Sound(g, SndReport, 2);
    Sound(g, SndOrbit, 3);
    gs.ButtState(PostNav, 6) = ButtOn;
    PostShortMessage(gs, PostNav, "", "LEAVING ORBIT.", "");
    gs.ScreenMode = ViewLeavingOrbit;
}

// The distress call: a pending docking gives way to the encounter.
void PressEmergency(Game& g) {
    GameState& gs = g.gs;
    if (gs.ButtState(PostCom, 5) != ButtIdle) return;
    gs.SmallDoorMove = -1;
    gs.ShipEvent(EvStationVisit).Active = false;
    gs.ShipEvent(EvEncounter).Active = true;
    gs.ShipEvent(EvEncounter).Param = 12;
}

void PressLander(Game& g) {
    int16_t& state = g.gs.ButtState(PostNav, 7);
    if (state != ButtIdle) return;
    state = ButtOn;
    Butt_1_7(g);
}

// Carries out the press on button b of officer post. False when the cell
// takes no press, so that the scan goes on.
bool Press(Game& g, int post, int b) {
    GameState& gs = g.gs;
    const ButtonClick& c = Clicks[static_cast<size_t>(post)][static_cast<size_t>(b)];
    switch (c.kind) {
        case Click::None: return false;
        case Click::Panel: PressPanel(g, post, b, c); return true;
        case Click::Toggle: PressToggle(g, gs.ButtState(post, b)); return true;
        case Click::Hail: PressHail(g); return true;
        case Click::Weapons: PressWeapons(g); return true;
        case Click::Shield: PressShield(g); return true;
        case Click::AllStop: PressAllStop(g); return true;
        case Click::Orbit: PressOrbit(g); return true;
        case Click::LeaveOrbit:
            if (gs.ButtState(PostNav, 6) != ButtIdle) return false;
            PressLeaveOrbit(g);
            return true;
        case Click::Emergency: PressEmergency(g); return true;
        case Click::Lander: PressLander(g); return true;
        case Click::Order: c.order(g); return true;
    }
    return false;
}

}  // namespace

void CheckButton(Game& g) {
    GameState& gs = g.gs;
    ResetClosedBars(gs);
    const int post = OpenBar(gs);
    if (post == 0) return;
    for (int b = 1; b <= BarButtons; ++b) {
        if (!gs.ButtExists(post, b)) continue;
        // Every disabled button up to the one pressed buzzes.
        if (gs.ButtState(post, b) == ButtDisabled) {
            Sound(g, SndDisabled, 1);
            continue;
        }
        if (Hit(gs, post, b, GetCursorPos(g)) && Press(g, post, b)) return;
    }
}

}  // namespace qv
