// Docking: from the bridge to the station's lobby.
#include <array>
#include <string>

#include "missions/station_missions.h"
#include "shell/bridge_pictures.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "state/loader.h"
#include "station/arrival.h"
#include "station/lobby.h"
#include "station/station_loop.h"
#include "terminal/terminal.h"
#include "trade/ship_dealer.h"

namespace qv {

namespace {

constexpr int StationBatch = 2;
constexpr int StationMusic = 3;

// The station set in its load order. The docking picture comes first: from
// the sixth load on the loader shows it behind the progress bar.
struct StationPicture {
    PicturePtr& (*slot)(GameState&);
    const char* file;  // empty: the lobby picture of the quadrant
};
#define QV_SLOT(expr) [](GameState& s) -> PicturePtr& { return expr; }
const std::array<StationPicture, 21> StationSet = {{
    {QV_SLOT(s.LoadingPic), "\\gfx\\loading\\docking.bmp"},
    {QV_SLOT(s.ProgressBarPic), "\\gfx\\loading\\progressbar.bmp"},
    {QV_SLOT(s.TermFontPic), "\\gfx\\station\\a_fonts\\ocr.bmp"},
    {QV_SLOT(s.StationFontPic), "\\gfx\\station\\a_fonts\\stat_font_imp.bmp"},
    {QV_SLOT(s.StationBackPic), ""},
    {QV_SLOT(s.StationIconPic(0)), "\\gfx\\station\\small\\_denied.bmp"},
    {QV_SLOT(s.StationIconPic(1)), "\\gfx\\station\\small\\_bar.bmp"},
    {QV_SLOT(s.StationIconPic(2)), "\\gfx\\station\\small\\_commodity.bmp"},
    {QV_SLOT(s.StationIconPic(3)), "\\gfx\\station\\small\\_dealer.bmp"},
    {QV_SLOT(s.StationIconPic(4)), "\\gfx\\station\\small\\_explor.bmp"},
    {QV_SLOT(s.StationIconPic(5)), "\\gfx\\station\\small\\_fed.bmp"},
    {QV_SLOT(s.StationIconPic(6)), "\\gfx\\station\\small\\_mercenary.bmp"},
    {QV_SLOT(s.StationIconPic(7)), "\\gfx\\station\\small\\_merchant.bmp"},
    {QV_SLOT(s.StationMarkerPic(1)), "\\gfx\\station\\a_misc\\marker.bmp"},
    {QV_SLOT(s.StationMarkerPic(2)), "\\gfx\\station\\a_misc\\marker2.bmp"},
    {QV_SLOT(s.TermYesPic), "\\gfx\\station\\a_misc\\yes.bmp"},
    {QV_SLOT(s.TermContinuePic), "\\gfx\\station\\a_misc\\yes2.bmp"},
    {QV_SLOT(s.TermConfirmPic), "\\gfx\\station\\a_misc\\yes3.bmp"},
    {QV_SLOT(s.TermNoPic), "\\gfx\\station\\a_misc\\no.bmp"},
    {QV_SLOT(s.DealerButtsPic), "\\gfx\\station\\a_misc\\dealer_butts.bmp"},
    {QV_SLOT(s.GuildsPic), "\\gfx\\station\\a_misc\\guilds.bmp"},
}};
#undef QV_SLOT

// Three random values make the docking computer's version: DOCKER V2.317 6D.
std::string DockerLine(Game& g) {
    const int a = static_cast<int>(IntPart(3 * Rnd(g)));
    const int b = static_cast<int>(IntPart(500 * Rnd(g))) + 1;
    const int c = static_cast<int>(IntPart(5 * Rnd(g))) + 4;
    return "DOCKER V" + std::to_string(a) + "." + std::to_string(b) + " " + std::to_string(c) + "D NOW";
}

}  // namespace

void a_LoadStationBitmaps(Game& g) {
    GameState& gs = g.gs;
    for (const StationPicture& p : StationSet) {
        const std::string file = *p.file ? std::string(p.file) : LobbyPicture(gs);
        p.slot(gs) = LoadBitmapIntoDXS(g, file);
    }
    gs.ShipEvent(EvStationVisit).Param = SectionLobby;
}

void a_EnteringStation(Game& g) {
    GameState& gs = g.gs;
    gs.Timer1Enabled = false;  // no game time passes while docked
    PlaySoundEffect(g, SndClick, 1);
    const std::string docker = DockerLine(g);
    PutOnTerminal(g,
                  {docker, "", "NOTIFYING AUTHORITIES", "LOGGIN ONTO STATION MAINFRAME COMPUTER",
                   "INITIALIZING DOCKING PROCEDURE", "", "DOCKING PROCEDURE IN PROGRESS..."},
                  501);
    gs.StationMenuOn = false;
    gs.CanExitStation = true;

    gs.LoadCount = 0;
    gs.LoadMode = StationBatch;
    UnloadMainBitmaps(g);
    a_LoadStationBitmaps(g);
    gs.LoadMode = 0;

    a_DetermineStationComps(g);
    a_DetermineStationEquip(g);
    a_StationMissionRandomize(g);
    a_CheckStoryPass(g);
    PlayTrack(g, StationMusic);
    gs.StationLoopOn = true;
}

}  // namespace qv
