#pragma once
// The one table of every file the generator writes: pictures (with their
// sizes and sheet layouts), sound effects, music tracks and clips. A row may
// stand for a numbered run of files: '#' in its path and label is replaced by
// each number from `first` to `last`.
#include <span>
#include <string>
#include <string_view>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/wav_writer.h"

namespace qv::assetgen {

enum class Kind { Picture, Sound, Music, Clip };

// How a picture is painted; each has a painter in painters_*.cpp.
enum class Look {
    // Opaque pictures, drawn without the colour key or meant to be seen whole.
    Screen, MenuTitle, MenuButton, ProgressBar, Bridge, Panel, Plate, Bar, Slider, Doors, Noise,
    ButtonStrip, BlankStrip, Portrait, SmallFace,
    // Keyed pictures: shapes on pure black, which is transparent.
    NoiseBand, Stars, Backdrop, Grid, Nebula, Asteroids, Planet, Station, Blip, BlipFade, Starlane,
    SensorRing, PlayerShip, OtherShip, ShipSelection, Destination, Debris, Pod, PodMarker, Cursor,
    StateOverlay, Heart, RedCross, ToolIcon, PlanetIcon, StationIcon, StationMark, Arrow, EnergyMark,
    UpgradeCells, ScrollArrow, Font,
    // The viewer's whole pictures: a planet from orbit (and with its station), a hailed ship.
    Orbit, OrbitStation, Hail,
    // The station's pictures: the lobby and section screens, facility
    // icons, terminal buttons and font, markers, strips, emblems, news.
    StationLobby, StationSection, FacilityIcon, TermButton, NewsStrip, DealerStrips,
    LobbyMarker, ConfirmButton, TabHighlight, GuildEmblems, TermFont,
    // The ship dealer: its screen, and the turning strips of components and hulls.
    DealerScreen, ItemStrip, HullStrip,
    // The encounter screen: its frame, and the scene of each stage.
    EventBack, EventStage,
    // The fight screen: its background and controls (opaque background,
    // keyed parts), the opponent's ship by approach, shots, flashes and the
    // explosion.
    FightBack, FightSurrender, FightWarnings, FightTargets, FightRangeMarker, FightEnergyBars, FightEnergyMarker,
    FightGauge, FightSystemIcons, FightReadyLights, FightSpecials,
    FightOppShip, FightImpact, FightExplosion, FightOppShield, FightShipShield, FightBeamShot, FightMissileShot,
};

// A bitmap font sheet: which glyph each cell holds and how it is coloured.
struct FontSpec {
    std::u32string_view glyphs;  // the glyph order
    int firstGlyph;              // position (from 0) in `glyphs` of the glyph in cell 0
    int cellW, cellH;
    bool ramps;                  // cells of one glyph per row in 2 × 16 brightness steps
    std::span<const Rgb> colours; // one colour per row, or the two ramps' colours
};

struct Asset {
    Kind kind = Kind::Picture;
    std::string_view path;  // under the game folder, '/' separated, lower case
    int first = 0, last = 0;
    // Pictures: the whole size, the frame grid (frames laid left to right in
    // rows of width / frameW), how it is painted and what it says.
    int width = 0, height = 0;
    int frameW = 0, frameH = 0, frames = 1;
    Look look = Look::Plate;
    std::string_view label;
    Rgb colour;
    int variant = 0;
    const FontSpec* font = nullptr;
    // Written with a palette when the picture has few colours: the dealer's
    // strips are large but flatly shaded.
    bool indexed = false;
    // Sounds.
    Tone tone;
    // Music.
    std::string_view melody;
    double tempo = 120;
    Wave wave = Wave::Square;
};

// Every file, in table order.
std::span<const Asset> Catalogue();

// A row's path or label with '#' replaced by the number.
std::string Expand(std::string_view pattern, int number);

}  // namespace qv::assetgen
