// The officer list and card of the fleet office and the guild halls.
#include "missions/station_missions.h"
#include "shell/letter_reveal.h"
#include "shell/sound.h"
#include "terminal/crew.h"
#include "terminal/terminal.h"

namespace qv {

namespace {
constexpr int CardBase = 20;  // StationSubScreen 21..26: the card of post 1..6
constexpr Point PortraitAt{58, 270};
}  // namespace

void a_DrawGuildCrewMembers(Game& g) { DrawCrewRows(g, g.gs.StationSubScreen - CardBase); }

void a_DrawGuildCrew(Game& g) {
    const GameState& gs = g.gs;
    const int person = gs.Officer(gs.StationSubScreen - CardBase).PersonId;
    // Copies the top-left 80 by 100 pixels of the officer's face picture, opaque, to PortraitAt.
    BltFast(g.platform.BackBuffer(), PortraitAt.x, PortraitAt.y, gs.Person(person).FacePic.get(),
            SrcRect{0, 0, 80, 100}, BlitMode::Opaque);
    const auto lines = PersonCard(gs, person, false);
    for (int n = 1; n <= 5; ++n) DrawPageLine(g, n, lines[static_cast<size_t>(n - 1)], n);
}

bool CheckGuildCrewRows(Game& g, Point at) {
    const int post = CrewRowAt(at);
    if (post == 0) return false;
    // A click on post 4 stores 24, which a_DrawGuildCrew turns back into post 4; a miss returns
    // false and changes nothing.
    g.gs.StationSubScreen = static_cast<int16_t>(CardBase + post);
    PlaySoundEffect(g, SndClick, 1);
    a_ClearTermScreen(g);
    return true;
}

}  // namespace qv
