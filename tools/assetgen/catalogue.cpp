/*
 * Builds the constexpr table of every file the asset generator writes: pictures, sprite sheets,
 * fonts, sound effects, music tracks and clips, one Asset row each. Small builder functions fill
 * only the fields a row's kind uses and build on one another, with Sheet, Pics and the planet,
 * button and view helpers all starting from Pic, so each row reads as a single call. A path
 * holding '#' together with a first..last range stands for a numbered run, which Expand turns into
 * one file name per number. Catalogue hands the finished table out as a read-only span.
 */
#include "tools/assetgen/catalogue.h"

#include <array>

namespace qv::assetgen {

namespace {

// Row builders, so that each file reads as one line of the table.
constexpr Asset Pic(std::string_view path, int w, int h, Look look, std::string_view label, Rgb colour,
                    int variant = 0) {
    // Starts from a default Asset and sets only the picture fields; kind, frame sizes, run bounds
    // and the sound fields keep whatever defaults Asset gives them.
    Asset a;
    a.path = path;
    a.width = w;
    a.height = h;
    a.look = look;
    a.label = label;
    a.colour = colour;
    // The variant is passed through untouched. Rows here use it for a planet type 1..10, for race
    // and class joined as in a ship's path (1_1 is 11, 7_5 is 75), for an event number, or for a
    // second style of the same look.
    a.variant = variant;
    return a;
}

// A numbered run of pictures; the painter gets each number as its variant.
constexpr Asset Pics(std::string_view path, int first, int last, int w, int h, Look look,
                     std::string_view label, Rgb colour) {
    // Every file of the run shares size, look, label and colour.
    Asset a = Pic(path, w, h, look, label, colour);
    // The bounds are inclusive: the story run 0..5 stands for six files, story_0 to story_5.
    a.first = first;
    a.last = last;
    return a;
}

// A sheet of equal frames laid left to right in rows.
constexpr Asset Sheet(std::string_view path, int w, int h, int frameW, int frameH, int frames, Look look,
                      std::string_view label, Rgb colour, int variant = 0) {
    // Here w and h give the whole file and frameW, frameH one cell: the cursor row is 207 × 23
    // with 23-pixel frames, exactly its 9 frames side by side.
    Asset a = Pic(path, w, h, look, label, colour, variant);
    a.frameW = frameW;
    a.frameH = frameH;
    // The frame count is stored as given, not derived from the sizes; sel.bmp, 300 × 120 in 50 ×
    // 30 cells, holds 6 × 4 = 24 frames, the count it passes.
    a.frames = frames;
    return a;
}

constexpr Asset Sheets(std::string_view path, int first, int last, int w, int h, int frameW, int frameH,
                       int frames, Look look, std::string_view label, Rgb colour) {
    // Joins both builders: a numbered run of sheets sharing one frame layout, as the station
    // sheets 1..4, each 640 × 576 in 64-pixel frames, are.
    Asset a = Sheet(path, w, h, frameW, frameH, frames, look, label, colour);
    a.first = first;
    a.last = last;
    return a;
}

// A planet sheet: 90 square frames of `size`, ten to a row.
constexpr Asset Planet(std::string_view path, int size, std::string_view label, Rgb colour, Look look = Look::Planet) {
    // Ten columns by nine rows give the 90 frames: size 45 makes a 450 × 405 file and size 64 a
    // 640 × 576 one, the same layout the marker and station sheets use.
    return Sheet(path, 10 * size, 9 * size, size, size, 90, look, label, colour);
}

// A bridge button strip: eight 50 × 50 frames in one row.
constexpr Asset Button(std::string_view path, std::string_view label, Rgb colour) {
    // Eight 50-pixel frames make the 400-pixel width in a single row; the look is always
    // ButtonStrip and only path, label and colour vary.
    return Sheet(path, 400, 50, 50, 50, 8, Look::ButtonStrip, label, colour);
}

// A numbered run of the viewer's pictures (400 x 240) with the same variant.
constexpr Asset Views(std::string_view path, int first, int last, Look look, Rgb colour, int variant) {
    // The label is empty, so these views carry no caption from the table.
    Asset a = Pics(path, first, last, 400, 240, look, "", colour);
    // Pics leaves variant at 0, so it is set afterwards; the orbit rows pass their planet type
    // 1..10 here and the hail rows a race and class.
    a.variant = variant;
    return a;
}

constexpr Asset Font(std::string_view path, int w, int h, const FontSpec& font, std::string_view label) {
    // Fonts are always painted with the look Font and white as the row colour; the glyph order and
    // the row colours live in the FontSpec.
    Asset a = Pic(path, w, h, Look::Font, label, kWhite);
    // Keeps a pointer rather than a copy, so the FontSpec must outlive the row; each FontSpec
    // passed here is a namespace-scope constexpr that lasts for the whole program.
    a.font = &font;
    // A font's frame is one glyph cell, so its file width is a whole number of cells: led.bmp is
    // 29 × 8 wide with 8 × 11 cells.
    a.frameW = font.cellW;
    a.frameH = font.cellH;
    return a;
}

constexpr Asset Sound(std::string_view path, Wave wave, double f0, double f1, double seconds, int pulses = 1) {
    Asset a;
    // Sound rows set only kind, path and tone; size, look, label and colour stay at their
    // defaults.
    a.kind = Kind::Sound;
    a.path = path;
    // The Tone is built from the arguments in the order wave, f0, f1, seconds, pulses; rows that
    // leave pulses out get 1.
    a.tone = Tone{wave, f0, f1, seconds, pulses};
    return a;
}

constexpr Asset Music(std::string_view path, std::string_view melody, double tempo, Wave wave) {
    Asset a;
    // Music rows hold no size or picture fields, only the melody text, its tempo and the wave.
    a.kind = Kind::Music;
    a.path = path;
    // The melody is a string_view of a literal in the table, which has static storage, so it stays
    // valid for the program's life.
    a.melody = melody;
    a.tempo = tempo;
    a.wave = wave;
    return a;
}

// The dealer's turning item: 36 frames of 200 x 200 in one row, for the
// items `first`..`last` of a component group or the classes of a race.
constexpr Asset Strips(std::string_view path, int first, int last, Look look, int variant) {
    // Thirty-six frames of 200 × 200 side by side make a 7200 × 200 file; with variant 3 and run
    // 1..11, for example, comps/3_1.bmp to comps/3_11.bmp are the eleven items of group 3.
    Asset a = Sheets(path, first, last, 36 * 200, 200, 200, 200, 36, look, "", kWhite);
    a.variant = variant;
    // Every dealer strip gets the palette flag, the same flag Indexed sets on the fight sheets.
    a.indexed = true;
    return a;
}

// The stages first..last of one encounter, 640 x 320 each; the event is
// the painter's variant.
constexpr Asset EventStages(std::string_view path, int first, int last, int event) {
    // Each stage picture is 640 × 320 with no label; the run number is the stage within the event.
    Asset a = Pics(path, first, last, 640, 320, Look::EventStage, "", kWhite);
    // The event goes in variant, so gfx/events/9/#.bmp over 1..11 yields nine-numbered stages 1 to
    // 11, all with variant 9.
    a.variant = event;
    return a;
}

// Written with a palette: the fight's large animation sheets load at every
// fight start and are painted in few enough colours.
constexpr Asset Indexed(Asset a) {
    // Takes the row by value and returns a marked copy, so it can wrap any builder's result inside
    // the constexpr table.
    a.indexed = true;
    return a;
}

// The opponent's picture by race and class: 50 frames of 322 x 144 in one
// row, from the far end of the approach (0) to the closest (49).
constexpr Asset FightShip(std::string_view path, int raceAndClass) {
    // Fifty frames of 322 pixels give a 16100 × 144 file; the variant joins race and class as the
    // path does, so 1_2.bmp carries 12 and 7_5.bmp 75.
    return Indexed(Sheet(path, 50 * 322, 144, 322, 144, 50, Look::FightOppShip, "", kWhite, raceAndClass));
}

constexpr Asset Clip(std::string_view path, std::string_view label, Rgb colour) {
    Asset a;
    // Clip rows set kind, path, label and colour only; no size or frame layout is given here.
    a.kind = Kind::Clip;
    a.path = path;
    a.label = label;
    a.colour = colour;
    return a;
}

// The glyph orders of the game's bitmap fonts.
constexpr std::u32string_view kGlyphOrder = U" 1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ.,?!:-()%\u0160+&/ ";
// Thirty characters: the blank, the ten digits and 19 letters, with no H, I, K, Q, W, X or Z.
constexpr std::u32string_view kLedOrder = U" 1234567890ABCDEFGJLMNOPRSTUVY";

// Panel font rows: plain, highlight, hostile, neutral, list, then spares.
constexpr std::array<Rgb, 8> kPanelRows = {{{200, 220, 200}, {255, 255, 120}, {255, 90, 80}, {255, 170, 60},
                                           {150, 210, 255}, {120, 255, 140}, {230, 140, 255}, {255, 255, 255}}};
// Console ramps: the crew's own words, and the other party's.
constexpr std::array<Rgb, 2> kConsoleRamps = {{{120, 255, 160}, {255, 200, 90}}};
// A single colour row: the LED font has one row of glyphs, 11 pixels high.
constexpr std::array<Rgb, 1> kLedRow = {{{255, 70, 50}}};
// One pale row for the 16-pixel add font, whose file is 49 cells in one row.
constexpr std::array<Rgb, 1> kAddRow = {{{220, 230, 255}}};

// Cell 0 of the panel, clock and spare fonts is the digit 1; the console's
// rows start with the blank.
constexpr FontSpec kPanelFont{kGlyphOrder, 1, 6, 6, false, kPanelRows};
// Unlike the other fonts this one starts at index 0, the leading blank; font_sml.bmp is 51 × 8
// high, one 8-pixel row for each of the 51 characters of kGlyphOrder counted from the blank. The
// panel font above starts at index 1, so its 50 glyphs make font_vsml.bmp 50 × 6 wide, with 8 rows
// of 6 for the 8 colours of kPanelRows.
constexpr FontSpec kConsoleFont{kGlyphOrder, 0, 8, 8, true, kConsoleRamps};
// Skipping the blank leaves 29 of the 30 LED characters, which is why led.bmp is 29 × 8 pixels
// wide.
constexpr FontSpec kLedFont{kLedOrder, 1, 8, 11, false, kLedRow};
// Cells of 16 × 16; add_font.bmp is 49 × 16 wide and one cell high.
constexpr FontSpec kAddFont{kGlyphOrder, 1, 16, 16, false, kAddRow};
// The station's figures and names; the terminal font has a painter of its own.
constexpr std::array<Rgb, 1> kStationRow = {{{255, 205, 110}}};
// Cells of 12 × 14 in one amber row; stat_font_imp.bmp is 49 cells wide, like the add font.
constexpr FontSpec kStationFont{kGlyphOrder, 1, 12, 14, false, kStationRow};

// Colours of the planet types, used by the sheets and the list icons.
constexpr Rgb kBarren{150, 130, 110}, kTundra{190, 220, 235}, kDesert{225, 170, 90}, kTerran{70, 160, 110},
    kSwamp{120, 140, 60}, kGasGiant{215, 160, 115}, kGenesis{200, 100, 215}, kOcean{60, 120, 230},
    kRadiated{200, 230, 60}, kToxic{80, 210, 170}, kStation{170, 175, 190};

// Colours of the officer posts' buttons.
constexpr Rgb kNav{60, 110, 200}, kComm{50, 150, 140}, kTac{180, 60, 60}, kMed{200, 200, 210}, kSci{120, 80, 190},
    kEng{200, 140, 40};

// Shared colours for bars, plates, sensor rings and other rows below; each is a plain Rgb, so rows
// may also give a colour inline as {r, g, b}.
constexpr Rgb kPanelBlue{40, 60, 95}, kSteel{110, 120, 140}, kAmber{240, 170, 60}, kGreen{80, 200, 90},
    kRed{210, 60, 50}, kCyan{90, 220, 230}, kGrey{150, 150, 160};

constexpr Asset kCatalogue[] = {
    // Start-up: cursor, main menu, story and death pictures.
    Sheet("gfx/cursor.bmp", 207, 23, 23, 23, 9, Look::Cursor, "CURSOR", kWhite),
    Pic("gfx/main/0.bmp", 640, 120, Look::MenuTitle, "QUORVANE", kAmber),
    Pic("gfx/main/1.bmp", 640, 120, Look::MenuButton, "NEW GAME", kCyan),
    Pic("gfx/main/2.bmp", 640, 120, Look::MenuButton, "RESUME", kCyan),
    Pic("gfx/main/3.bmp", 640, 120, Look::MenuButton, "LOAD GAME", kCyan),
    Pic("gfx/main/4.bmp", 640, 120, Look::MenuButton, "INTRO", kCyan),
    Pic("gfx/main/5.bmp", 640, 120, Look::MenuButton, "CREDITS", kCyan),
    Pic("gfx/main/6.bmp", 640, 120, Look::MenuButton, "QUIT", kCyan),
    Pics("gfx/credits/story_#.bmp", 0, 5, 640, 480, Look::Screen, "STORY #", {70, 60, 130}),
    Pic("gfx/credits/death.bmp", 640, 480, Look::Screen, "DEATH", {120, 30, 30}),

    // Loading screens; a full bar takes 611 columns.
    Pic("gfx/loading/loadingpic.bmp", 640, 480, Look::Screen, "LOADING", {40, 80, 120}, 1),
    Pic("gfx/loading/docking.bmp", 640, 480, Look::Screen, "DOCKING", {40, 110, 80}, 1),
    Pic("gfx/loading/fight.bmp", 640, 480, Look::Screen, "FIGHT", {130, 50, 40}, 1),
    Pic("gfx/loading/progressbar.bmp", 640, 46, Look::ProgressBar, "PROGRESS BAR", kGreen),

    // The viewer's static: a band of at most 60 rows, and full-viewer noise.
    Pics("gfx/static/static_big_#.bmp", 1, 5, 400, 60, Look::NoiseBand, "STATIC #", kGrey),
    Pics("gfx/static/static_big2_#.bmp", 1, 5, 400, 240, Look::Noise, "STATIC #", kGrey),

    // Small bridge pictures.
    Pic("gfx/misc/heart.bmp", 6, 6, Look::Heart, "HEART", kRed),
    Pic("gfx/misc/rcross.bmp", 6, 6, Look::RedCross, "RED CROSS", kRed),
    Pics("gfx/misc/icon_#.bmp", 1, 4, 12, 15, Look::ToolIcon, "ICON #", kCyan),
    Sheet("gfx/misc/debris.bmp", 480, 20, 20, 20, 24, Look::Debris, "DEBRIS", {170, 150, 130}),
    Sheet("gfx/misc/cargo.bmp", 480, 20, 20, 20, 24, Look::Pod, "CARGO POD", kAmber),
    Pic("gfx/misc/quarantine_up.bmp", 65, 8, Look::Plate, "QUARANTINE", {150, 120, 40}),
    Pic("gfx/misc/quarantine_down.bmp", 65, 8, Look::Plate, "QUARANTINE", {240, 200, 60}, 1),
    Pic("gfx/misc/treatment_up.bmp", 65, 8, Look::Plate, "TREATMENT", {60, 130, 70}),
    Pic("gfx/misc/treatment_down.bmp", 65, 8, Look::Plate, "TREATMENT", {90, 220, 110}, 1),
    Pics("gfx/misc/a_j_#.bmp", 1, 4, 6, 6, Look::Arrow, "ARROW #", kAmber),
    Pic("gfx/misc/a_e_1.bmp", 3, 2, Look::EnergyMark, "100%", kWhite),
    Pic("gfx/misc/a_e_2.bmp", 3, 2, Look::EnergyMark, "ALLOT", {255, 230, 60}),
    Pic("gfx/misc/maint_slider.bmp", 105, 4, Look::Slider, "FILL", kAmber),
    Pic("gfx/misc/maint_slider2.bmp", 105, 4, Look::Slider, "EMPTY", {70, 70, 80}, 1),
    Pic("gfx/misc/upgrade.bmp", 60, 7, Look::UpgradeCells, "UPGRADE", kGreen),
    Sheet("gfx/misc/hero_pod.bmp", 480, 20, 20, 20, 24, Look::PodMarker, "TARGET", {255, 120, 220}),

    // Side-panel backgrounds, 130 × 130, drawn opaque.
    Pic("gfx/backs/apilot.bmp", 130, 130, Look::Panel, "", kPanelBlue),  // its list fills it to the bottom
    Pic("gfx/backs/hail.bmp", 130, 130, Look::Panel, "", kPanelBlue),
    Pic("gfx/backs/diplomacy.bmp", 130, 130, Look::Panel, "", kPanelBlue),
    Pic("gfx/backs/maint.bmp", 130, 130, Look::Panel, "MAINTENANCE", kPanelBlue),
    Pic("gfx/backs/energy.bmp", 130, 130, Look::Panel, "ENERGY", kPanelBlue),
    Pic("gfx/backs/cargo.bmp", 130, 130, Look::Panel, "CARGO", kPanelBlue),
    Pic("gfx/backs/crew.bmp", 130, 130, Look::Panel, "CREW", kPanelBlue),
    Pic("gfx/backs/medical.bmp", 130, 130, Look::Panel, "MEDICAL", kPanelBlue),
    Pic("gfx/backs/medical2.bmp", 130, 130, Look::Panel, "TREATMENT", kPanelBlue),
    Pic("gfx/backs/status.bmp", 130, 130, Look::Panel, "STATUS", kPanelBlue),
    Pic("gfx/backs/trade.bmp", 130, 130, Look::Panel, "", kPanelBlue),
    Pic("gfx/backs/guilds.bmp", 130, 130, Look::Panel, "GUILDS", kPanelBlue),
    Pic("gfx/backs/mission.bmp", 130, 130, Look::Panel, "MISSIONS", kPanelBlue),
    Pic("gfx/backs/research.bmp", 130, 130, Look::Panel, "RESEARCH", kPanelBlue),
    Pic("gfx/backs/software.bmp", 130, 130, Look::Panel, "SOFTWARE", kPanelBlue),
    Pic("gfx/backs/special.bmp", 130, 130, Look::Panel, "SPECIAL", kPanelBlue),
    Pic("gfx/backs/unfitted.bmp", 130, 130, Look::Panel, "UNFITTED", kPanelBlue),

    // Officer seats: two 80 × 100 cells (normal, and while the bar is open).
    Pics("gfx/faces/0_#.bmp", 1, 6, 160, 100, Look::Portrait, "VACANT", {60, 90, 120}),
    Pics("gfx/faces/lik#.bmp", 1, 6, 160, 100, Look::Portrait, "SEAT", {90, 110, 80}),
    Pics("gfx/faces/lik#b.bmp", 1, 6, 34, 42, Look::SmallFace, "OFFICER", {110, 130, 170}),
    Pic("gfx/health.bmp", 80, 10, Look::Bar, "HEALTH", kGreen),
    Pic("gfx/health2.bmp", 80, 10, Look::Bar, "HEALTH", {120, 40, 40}, 1),

    // Star-map sprites.
    Sheet("gfx/ships/sel.bmp", 300, 120, 50, 30, 24, Look::ShipSelection, "SELECT", {255, 220, 80}),
    Sheet("gfx/ships/shp_0.bmp", 840, 35, 35, 35, 24, Look::PlayerShip, "SHIP", {200, 210, 230}, 0),
    Sheet("gfx/ships/shp_1.bmp", 840, 35, 35, 35, 24, Look::PlayerShip, "SHIP W", {200, 210, 230}, 1),
    Sheet("gfx/ships/shp_2.bmp", 840, 35, 35, 35, 24, Look::PlayerShip, "SHIP S", {200, 210, 230}, 2),
    Sheet("gfx/ships/shp_3.bmp", 840, 35, 35, 35, 24, Look::PlayerShip, "SHIP WS", {200, 210, 230}, 3),
    Pic("gfx/ships/0.bmp", 30, 20, Look::OtherShip, "?", kGrey, 0),
    Pic("gfx/ships/1_1.bmp", 30, 20, Look::OtherShip, "", kWhite, 11),
    Pic("gfx/ships/1_2.bmp", 30, 20, Look::OtherShip, "", kWhite, 12),
    Pic("gfx/ships/1_3.bmp", 30, 20, Look::OtherShip, "", kWhite, 13),
    Pic("gfx/ships/1_4.bmp", 30, 20, Look::OtherShip, "", kWhite, 14),
    Pic("gfx/ships/1_5.bmp", 30, 20, Look::OtherShip, "", kWhite, 15),
    Pic("gfx/ships/2_1.bmp", 30, 20, Look::OtherShip, "", kWhite, 21),
    Pic("gfx/ships/2_3.bmp", 30, 20, Look::OtherShip, "", kWhite, 23),
    Pic("gfx/ships/2_5.bmp", 30, 20, Look::OtherShip, "", kWhite, 25),
    Pic("gfx/ships/3_1.bmp", 30, 20, Look::OtherShip, "", kWhite, 31),
    Pic("gfx/ships/3_2.bmp", 30, 20, Look::OtherShip, "", kWhite, 32),
    Pic("gfx/ships/3_4.bmp", 30, 20, Look::OtherShip, "", kWhite, 34),
    Pic("gfx/ships/4_3.bmp", 30, 20, Look::OtherShip, "", kWhite, 43),
    Pic("gfx/ships/4_4.bmp", 30, 20, Look::OtherShip, "", kWhite, 44),
    Pic("gfx/ships/5_1.bmp", 30, 20, Look::OtherShip, "", kWhite, 51),
    Pic("gfx/ships/5_2.bmp", 30, 20, Look::OtherShip, "", kWhite, 52),
    Pic("gfx/ships/5_3.bmp", 30, 20, Look::OtherShip, "", kWhite, 53),
    Pic("gfx/ships/6_1.bmp", 30, 20, Look::OtherShip, "", kWhite, 61),
    Pic("gfx/ships/6_4.bmp", 30, 20, Look::OtherShip, "", kWhite, 64),
    Sheet("gfx/dest.bmp", 850, 34, 34, 34, 25, Look::Destination, "DEST", {90, 255, 120}),

    // Viewer doors, console buttons and readout plate.
    Pic("gfx/small_slider.bmp", 130, 20, Look::Doors, "SMALL DOORS", kSteel),
    Pic("gfx/slider.bmp", 400, 240, Look::Doors, "VIEWER DOOR", kSteel),
    Pic("gfx/yes.bmp", 40, 40, Look::Plate, "YES", {60, 170, 70}),
    Pic("gfx/no.bmp", 40, 40, Look::Plate, "NO", {180, 60, 50}),
    Pic("gfx/mask.bmp", 81, 32, Look::Plate, "", {45, 60, 80}),
    Pic("gfx/scroll_up.bmp", 16, 16, Look::ScrollArrow, "UP", kCyan, 0),
    Pic("gfx/scroll_down.bmp", 16, 16, Look::ScrollArrow, "DOWN", kCyan, 1),
    Sheet("gfx/buttstate.bmp", 180, 60, 60, 60, 3, Look::StateOverlay, "STATE", kWhite),

    // Planet list icons (8 × 8), the station mark and the landing picture.
    Pic("gfx/planets/barren_icon.bmp", 8, 8, Look::PlanetIcon, "BARREN", kBarren),
    Pic("gfx/planets/tundra_icon.bmp", 8, 8, Look::PlanetIcon, "TUNDRA", kTundra),
    Pic("gfx/planets/desert_icon.bmp", 8, 8, Look::PlanetIcon, "DESERT", kDesert),
    Pic("gfx/planets/terran_icon.bmp", 8, 8, Look::PlanetIcon, "TERRAN", kTerran),
    Pic("gfx/planets/swamp_icon.bmp", 8, 8, Look::PlanetIcon, "SWAMP", kSwamp),
    Pic("gfx/planets/gasgiant_icon.bmp", 8, 8, Look::PlanetIcon, "GAS GIANT", kGasGiant),
    Pic("gfx/planets/genesis_icon.bmp", 8, 8, Look::PlanetIcon, "GENESIS", kGenesis),
    Pic("gfx/planets/ocean_icon.bmp", 8, 8, Look::PlanetIcon, "OCEAN", kOcean),
    Pic("gfx/planets/radiated_icon.bmp", 8, 8, Look::PlanetIcon, "RADIATED", kRadiated),
    Pic("gfx/planets/toxic_icon.bmp", 8, 8, Look::PlanetIcon, "TOXIC", kToxic),
    Pic("gfx/planets/station_icon.bmp", 8, 8, Look::StationIcon, "STATION", kStation),
    Pic("gfx/planets/station.bmp", 10, 10, Look::StationMark, "STATION", {255, 230, 80}),
    Pic("gfx/planets/landing.bmp", 400, 240, Look::Screen, "LANDING", {90, 70, 50}),

    // Fonts in the game's glyph orders.
    Font("gfx/fonts/add_font.bmp", 49 * 16, 16, kAddFont, "ADD FONT"),
    Font("gfx/fonts/font_sml.bmp", 256, 51 * 8, kConsoleFont, "CONSOLE FONT"),
    Font("gfx/fonts/font_vsml.bmp", 50 * 6, 8 * 6, kPanelFont, "PANEL FONT"),
    Font("gfx/fonts/led.bmp", 29 * 8, 11, kLedFont, "LED FONT"),

    // Space: star layers, bridge, nebulas, asteroid fields, sensor circles, grid, backdrop.
    Pic("gfx/stars/star_1.bmp", 400, 240, Look::Stars, "STARS 1", {150, 160, 190}, 1),
    Pic("gfx/stars/star_2.bmp", 400, 240, Look::Stars, "STARS 2", {230, 230, 255}, 2),
    Pic("gfx/back.bmp", 640, 480, Look::Bridge, "BRIDGE", {70, 80, 100}),
    Pic("gfx/nebulas/nebula_1.bmp", 400, 240, Look::Nebula, "NEBULA 1", {200, 70, 160}),
    Pic("gfx/nebulas/nebula_2.bmp", 400, 240, Look::Nebula, "NEBULA 2", {70, 150, 220}),
    Pic("gfx/nebulas/nebula_3.bmp", 400, 240, Look::Nebula, "NEBULA 3", {80, 200, 110}),
    Pic("gfx/nebulas/nebula_4.bmp", 400, 240, Look::Nebula, "NEBULA 4", {220, 150, 60}),
    Sheet("gfx/nebulas/ast_field.bmp", 36 * 200, 200, 200, 200, 36, Look::Asteroids, "ASTEROIDS", {160, 140, 120}),
    Sheet("gfx/srange_vsmall.bmp", 9 * 60, 60, 60, 60, 9, Look::SensorRing, "30", kGreen),
    Sheet("gfx/srange_small.bmp", 9 * 100, 100, 100, 100, 9, Look::SensorRing, "50", kGreen),
    Sheet("gfx/srange_medium.bmp", 9 * 160, 160, 160, 160, 9, Look::SensorRing, "80", kGreen),
    Sheet("gfx/srange_large.bmp", 9 * 200, 200, 200, 200, 9, Look::SensorRing, "100", kGreen),
    Sheet("gfx/srange_huge.bmp", 9 * 240, 240, 240, 240, 9, Look::SensorRing, "120", kGreen),
    Pic("gfx/grid.bmp", 400, 240, Look::Grid, "GRID", {36, 56, 96}),
    Pic("gfx/back2.bmp", 1000, 1000, Look::Backdrop, "QUADRANT", {110, 90, 150}),

    // Planet sprite table: markers, then sprites 1 to 26.
    Sheet("gfx/ukn.bmp", 640, 576, 64, 64, 90, Look::Blip, "?", kGreen),
    Sheet("gfx/uknfade.bmp", 512, 64, 64, 64, 8, Look::BlipFade, "?", kGreen),
    Sheet("gfx/sl.bmp", 640, 576, 64, 64, 90, Look::Starlane, "LANE", kCyan),
    Planet("gfx/planets/barren_vsmall.bmp", 45, "BARREN", kBarren),
    Planet("gfx/planets/barren_small.bmp", 50, "BARREN", kBarren),
    Planet("gfx/planets/desert_small.bmp", 50, "DESERT", kDesert),
    Planet("gfx/planets/desert_vsmall.bmp", 45, "DESERT", kDesert),
    Planet("gfx/planets/gasgiant.bmp", 64, "GAS", kGasGiant),
    Planet("gfx/planets/genesis_medium.bmp", 58, "GENESIS", kGenesis),
    Planet("gfx/planets/genesis_small.bmp", 50, "GENESIS", kGenesis),
    Planet("gfx/planets/ocean_medium.bmp", 58, "OCEAN", kOcean),
    Planet("gfx/planets/ocean_small.bmp", 50, "OCEAN", kOcean),
    Planet("gfx/planets/radiated_medium.bmp", 58, "RADIATED", kRadiated),
    Planet("gfx/planets/radiated_small.bmp", 50, "RADIATED", kRadiated),
    Planet("gfx/planets/radiated_vsmall.bmp", 45, "RADIATED", kRadiated),
    Planet("gfx/planets/swamp_medium.bmp", 58, "SWAMP", kSwamp),
    Planet("gfx/planets/swamp_small.bmp", 50, "SWAMP", kSwamp),
    Planet("gfx/planets/tundra_large.bmp", 64, "TUNDRA", kTundra),
    Planet("gfx/planets/terran_large.bmp", 64, "TERRAN", kTerran),
    Planet("gfx/planets/terran_medium.bmp", 58, "TERRAN", kTerran),
    Planet("gfx/planets/terran_small.bmp", 50, "TERRAN", kTerran),
    Planet("gfx/planets/toxic_medium.bmp", 58, "TOXIC", kToxic),
    Planet("gfx/planets/toxic_small.bmp", 50, "TOXIC", kToxic),
    Planet("gfx/planets/toxic_vsmall.bmp", 45, "TOXIC", kToxic),
    Planet("gfx/planets/tundra_medium.bmp", 58, "TUNDRA", kTundra),
    Sheets("gfx/planets/station_#.bmp", 1, 4, 640, 576, 64, 64, 90, Look::Station, "BASE #", kStation),

    // The viewer's orbit pictures by planet type: three views of a planet
    // without a station, and one per quadrant of a planet with one.
    Views("gfx/orbits/1_#.bmp", 1, 3, Look::Orbit, kBarren, 1),
    Views("gfx/orbits/1_0_#.bmp", 1, 4, Look::OrbitStation, kBarren, 1),
    Views("gfx/orbits/2_#.bmp", 1, 3, Look::Orbit, kTundra, 2),
    Views("gfx/orbits/2_0_#.bmp", 1, 4, Look::OrbitStation, kTundra, 2),
    Views("gfx/orbits/3_#.bmp", 1, 3, Look::Orbit, kDesert, 3),
    Views("gfx/orbits/3_0_#.bmp", 1, 4, Look::OrbitStation, kDesert, 3),
    Views("gfx/orbits/4_#.bmp", 1, 3, Look::Orbit, kTerran, 4),
    Views("gfx/orbits/4_0_#.bmp", 1, 4, Look::OrbitStation, kTerran, 4),
    Views("gfx/orbits/5_#.bmp", 1, 3, Look::Orbit, kSwamp, 5),
    Views("gfx/orbits/5_0_#.bmp", 1, 4, Look::OrbitStation, kSwamp, 5),
    Views("gfx/orbits/6_#.bmp", 1, 3, Look::Orbit, kGasGiant, 6),
    Views("gfx/orbits/6_0_#.bmp", 1, 4, Look::OrbitStation, kGasGiant, 6),
    Views("gfx/orbits/7_#.bmp", 1, 3, Look::Orbit, kGenesis, 7),
    Views("gfx/orbits/7_0_#.bmp", 1, 4, Look::OrbitStation, kGenesis, 7),
    Views("gfx/orbits/8_#.bmp", 1, 3, Look::Orbit, kOcean, 8),
    Views("gfx/orbits/8_0_#.bmp", 1, 4, Look::OrbitStation, kOcean, 8),
    Views("gfx/orbits/9_#.bmp", 1, 3, Look::Orbit, kRadiated, 9),
    Views("gfx/orbits/9_0_#.bmp", 1, 4, Look::OrbitStation, kRadiated, 9),
    Views("gfx/orbits/10_#.bmp", 1, 3, Look::Orbit, kToxic, 10),
    Views("gfx/orbits/10_0_#.bmp", 1, 4, Look::OrbitStation, kToxic, 10),

    // The hailed ship by other-ship type, five pictures each; the variant is
    // the type's race (7 pirates) and hull class.
    Views("gfx/hail/oship_1_#.bmp", 1, 5, Look::Hail, kGrey, 11),
    Views("gfx/hail/oship_2_#.bmp", 1, 5, Look::Hail, kGrey, 12),
    Views("gfx/hail/oship_3_#.bmp", 1, 5, Look::Hail, kGrey, 13),
    Views("gfx/hail/oship_4_#.bmp", 1, 5, Look::Hail, kGrey, 14),
    Views("gfx/hail/oship_5_#.bmp", 1, 5, Look::Hail, kGrey, 75),
    Views("gfx/hail/oship_6_#.bmp", 1, 5, Look::Hail, kGrey, 21),
    Views("gfx/hail/oship_7_#.bmp", 1, 5, Look::Hail, kGrey, 23),
    Views("gfx/hail/oship_8_#.bmp", 1, 5, Look::Hail, kGrey, 75),
    Views("gfx/hail/oship_9_#.bmp", 1, 5, Look::Hail, kGrey, 31),
    Views("gfx/hail/oship_10_#.bmp", 1, 5, Look::Hail, kGrey, 32),
    Views("gfx/hail/oship_11_#.bmp", 1, 5, Look::Hail, kGrey, 34),
    Views("gfx/hail/oship_12_#.bmp", 1, 5, Look::Hail, kGrey, 43),
    Views("gfx/hail/oship_13_#.bmp", 1, 5, Look::Hail, kGrey, 44),
    Views("gfx/hail/oship_14_#.bmp", 1, 5, Look::Hail, kGrey, 51),
    Views("gfx/hail/oship_15_#.bmp", 1, 5, Look::Hail, kGrey, 52),
    Views("gfx/hail/oship_16_#.bmp", 1, 5, Look::Hail, kGrey, 53),
    Views("gfx/hail/oship_17_#.bmp", 1, 5, Look::Hail, kGrey, 62),
    Views("gfx/hail/oship_18_#.bmp", 1, 5, Look::Hail, kGrey, 64),
    Views("gfx/hail/oship_19_#.bmp", 1, 5, Look::Hail, kGrey, 75),

    // Officer button strips, by post; blanks share one strip.
    Button("gfx/nav/01.bmp", "NAVIGATE|MODE", kNav),
    Button("gfx/nav/02.bmp", "AUTO|PILOT", kNav),
    Button("gfx/nav/03.bmp", "DOCK", kNav),
    Button("gfx/nav/04.bmp", "LAUNCH", kNav),
    Button("gfx/nav/05.bmp", "ORBIT", kNav),
    Button("gfx/nav/06.bmp", "LEAVE|ORBIT", kNav),
    Button("gfx/nav/07.bmp", "LANDER", kNav),
    Button("gfx/nav/08.bmp", "TRACTOR|BEAM", kNav),
    Button("gfx/nav/09.bmp", "ALL|STOP", kNav),
    Button("gfx/comm/01.bmp", "HAIL", kComm),
    Button("gfx/comm/02.bmp", "BREAK|COMMS", kComm),
    Button("gfx/comm/03.bmp", "IGNORE|COMMS", kComm),
    Button("gfx/comm/04.bmp", "SHIP|SCANNER", kComm),
    Button("gfx/comm/05.bmp", "EMERGENCY|ACTIONS", kComm),
    Button("gfx/comm/06.bmp", "SOFTWARE", kComm),
    Button("gfx/comm/08.bmp", "COMMS|OPTIONS", kComm),
    Button("gfx/tac/01.bmp", "WEAPONS", kTac),
    Button("gfx/tac/02.bmp", "SHIELD", kTac),
    Button("gfx/tac/03.bmp", "POWER|DISTRIB.", kTac),
    Button("gfx/tac/04.bmp", "COMBAT|MODE", kTac),
    Button("gfx/tac/06.bmp", "BACKUP|GENERATOR", kTac),
    Button("gfx/med/01.bmp", "MEDICAL|STATUS", kMed),
    Button("gfx/med/02.bmp", "MEDICAL|SCANNER", kMed),
    Button("gfx/med/04.bmp", "MEDICAL|TREATMENT", kMed),
    Button("gfx/sci/01.bmp", "SCIENCE|SCANNER", kSci),
    Button("gfx/sci/02.bmp", "RESEARCH|MODE", kSci),
    Button("gfx/sci/03.bmp", "DIPLOMACY", kSci),
    Button("gfx/sci/04.bmp", "MISSIONS", kSci),
    Button("gfx/sci/05.bmp", "SHIP|DATABASE", kSci),
    Button("gfx/sci/06.bmp", "SAVE|GAME", kSci),
    Button("gfx/sci/07.bmp", "SHIP|STATUS", kSci),
    Button("gfx/sci/08.bmp", "GUILD|MEMBERS", kSci),
    Button("gfx/eng/01.bmp", "MAINTE-|NANCE", kEng),
    Button("gfx/eng/02.bmp", "CARGO|BAY", kEng),
    Button("gfx/eng/03.bmp", "SPECIAL|COMPS", kEng),
    Button("gfx/eng/04.bmp", "UNFITTED|COMPS", kEng),
    Sheet("gfx/bb.bmp", 400, 50, 50, 50, 8, Look::BlankStrip, "", {70, 75, 90}),

    // The 144 characters' portraits.
    Pics("gfx/faces/#.bmp", 1, 144, 160, 100, Look::Portrait, "#", kWhite),

    // The station. Its screens are 640 × 480 and shown whole; their panels
    // sit where the station draws its texts. The lobby shows _mercenary.bmp
    // for the merchant guild and _merchant.bmp for the mercenary guild, so
    // each file is painted as what it is shown for.
    Pic("gfx/station/a_fonts/ocr.bmp", 49 * 8, 80, Look::TermFont, "TERMINAL FONT", {110, 240, 140}),
    Font("gfx/station/a_fonts/stat_font_imp.bmp", 49 * 12, 14, kStationFont, "STATION FONT"),
    Pics("gfx/station/a_backs/terminal_#.bmp", 1, 4, 640, 480, Look::StationLobby, "LOBBY", {70, 90, 120}),
    Pic("gfx/station/a_backs/bar.bmp", 640, 480, Look::StationSection, "MEETING LOUNGE", {110, 70, 60}, 2),
    Pic("gfx/station/a_backs/commodity.bmp", 640, 480, Look::StationSection, "COMMODITY EXCHANGE", {60, 100, 80}, 3),
    Pic("gfx/station/a_backs/ship_dealer.bmp", 640, 480, Look::DealerScreen, "SHIP DEALER", {70, 80, 110}),
    Pic("gfx/station/a_backs/fleet_office.bmp", 640, 480, Look::StationSection, "FLEET OFFICE", {50, 70, 120}, 5),
    Pic("gfx/station/a_backs/exploration.bmp", 640, 480, Look::StationSection, "EXPLORATION GUILD", {50, 100, 110}, 6),
    Pic("gfx/station/a_backs/merchant.bmp", 640, 480, Look::StationSection, "MERCHANT GUILD", {110, 95, 50}, 7),
    Pic("gfx/station/a_backs/mercenary.bmp", 640, 480, Look::StationSection, "MERCENARY GUILD", {110, 50, 50}, 8),
    Pic("gfx/station/small/_denied.bmp", 100, 100, Look::FacilityIcon, "ACCESS|DENIED", {200, 60, 50}, 0),
    Pic("gfx/station/small/_bar.bmp", 100, 100, Look::FacilityIcon, "MEETING|LOUNGE", {220, 150, 90}, 1),
    Pic("gfx/station/small/_commodity.bmp", 100, 100, Look::FacilityIcon, "COMMODITY|EXCHANGE", {90, 200, 120}, 2),
    Pic("gfx/station/small/_dealer.bmp", 100, 100, Look::FacilityIcon, "SHIP|DEALER", {130, 160, 230}, 3),
    Pic("gfx/station/small/_explor.bmp", 100, 100, Look::FacilityIcon, "EXPLORATION|GUILD", {90, 200, 220}, 4),
    Pic("gfx/station/small/_fed.bmp", 100, 100, Look::FacilityIcon, "FLEET|OFFICE", {120, 150, 255}, 5),
    Pic("gfx/station/small/_mercenary.bmp", 100, 100, Look::FacilityIcon, "MERCHANT|GUILD", {230, 200, 90}, 6),
    Pic("gfx/station/small/_merchant.bmp", 100, 100, Look::FacilityIcon, "MERCENARY|GUILD", {230, 90, 80}, 7),
    Sheet("gfx/station/a_misc/marker.bmp", 8 * 60, 45, 60, 45, 8, Look::LobbyMarker, "", {120, 255, 160}),
    Sheet("gfx/station/a_misc/marker2.bmp", 8 * 40, 30, 40, 30, 8, Look::LobbyMarker, "", {120, 255, 160}),
    Pic("gfx/station/a_misc/yes.bmp", 2 * 34, 36, Look::TermButton, "YES", {60, 150, 70}),
    Pic("gfx/station/a_misc/yes2.bmp", 2 * 35, 42, Look::TermButton, "NEXT", {60, 120, 170}, 1),
    Pic("gfx/station/a_misc/no.bmp", 2 * 34, 30, Look::TermButton, "NO", {170, 60, 50}),
    Sheet("gfx/station/a_misc/yes3.bmp", 2 * 21, 21, 21, 21, 2, Look::ConfirmButton, "", {90, 210, 110}),
    Pic("gfx/station/a_misc/dealer_butts.bmp", 80, 300, Look::DealerStrips, "BUY|FIT|SELL|REPAIR", {70, 110, 160}),
    Pic("gfx/station/a_misc/guilds.bmp", 5 * 80, 100, Look::GuildEmblems, "", kWhite),
    Pic("gfx/station/a_misc/select.bmp", 122, 14, Look::TabHighlight, "", {255, 220, 90}),
    Pic("gfx/station/a_misc/news.bmp", 7 * 80, 200, Look::NewsStrip, "", {60, 90, 150}),

    // The ship dealer's items: every component of groups 1..7, and the
    // hulls each race sells (race, class).
    Strips("gfx/station/comps/1_#.bmp", 1, 11, Look::ItemStrip, 1),
    Strips("gfx/station/comps/2_#.bmp", 1, 6, Look::ItemStrip, 2),
    Strips("gfx/station/comps/3_#.bmp", 1, 11, Look::ItemStrip, 3),
    Strips("gfx/station/comps/4_#.bmp", 1, 7, Look::ItemStrip, 4),
    Strips("gfx/station/comps/5_#.bmp", 1, 8, Look::ItemStrip, 5),
    Strips("gfx/station/comps/6_#.bmp", 1, 5, Look::ItemStrip, 6),
    Strips("gfx/station/comps/7_#.bmp", 1, 10, Look::ItemStrip, 7),
    Strips("gfx/station/comps/10_1_#.bmp", 1, 4, Look::HullStrip, 1),
    Strips("gfx/station/comps/10_2_#.bmp", 1, 1, Look::HullStrip, 2),
    Strips("gfx/station/comps/10_2_#.bmp", 3, 3, Look::HullStrip, 2),
    Strips("gfx/station/comps/10_3_#.bmp", 1, 2, Look::HullStrip, 3),
    Strips("gfx/station/comps/10_3_#.bmp", 4, 4, Look::HullStrip, 3),
    Strips("gfx/station/comps/10_4_#.bmp", 3, 4, Look::HullStrip, 4),
    Strips("gfx/station/comps/10_5_#.bmp", 1, 3, Look::HullStrip, 5),
    Strips("gfx/station/comps/10_6_#.bmp", 2, 2, Look::HullStrip, 6),
    Strips("gfx/station/comps/10_6_#.bmp", 4, 4, Look::HullStrip, 6),

    // The encounter screen: its frame, the scene of every stage an answer
    // can reach (each event's stages 1..n; event 1 has no stage 11), and the
    // portraits the story's hero wears once aboard.
    Pic("gfx/events/back.bmp", 640, 480, Look::EventBack, "", {70, 170, 110}),
    EventStages("gfx/events/1/#.bmp", 1, 10, 1), EventStages("gfx/events/1/#.bmp", 12, 14, 1),
    EventStages("gfx/events/2/#.bmp", 1, 17, 2),   EventStages("gfx/events/3/#.bmp", 1, 9, 3),
    EventStages("gfx/events/4/#.bmp", 1, 13, 4),   EventStages("gfx/events/5/#.bmp", 1, 10, 5),
    EventStages("gfx/events/6/#.bmp", 1, 7, 6),    EventStages("gfx/events/7/#.bmp", 1, 9, 7),
    EventStages("gfx/events/8/#.bmp", 1, 8, 8),    EventStages("gfx/events/9/#.bmp", 1, 11, 9),
    EventStages("gfx/events/10/#.bmp", 1, 19, 10), EventStages("gfx/events/11/#.bmp", 1, 11, 11),
    EventStages("gfx/events/12/#.bmp", 1, 4, 12),  EventStages("gfx/events/13/#.bmp", 1, 8, 13),
    EventStages("gfx/events/14/#.bmp", 1, 5, 14),  EventStages("gfx/events/15/#.bmp", 1, 3, 15),
    EventStages("gfx/events/16/#.bmp", 1, 6, 16),  EventStages("gfx/events/17/#.bmp", 1, 3, 17),
    EventStages("gfx/events/18/#.bmp", 1, 4, 18),
    Pics("gfx/faces/hero_#.bmp", 1, 2, 160, 100, Look::Portrait, "HERO", {120, 100, 70}),
    // The fight screen: the background with its panels, the controls drawn
    // over it, the opponent's gauges, and the sheets of its animations.
    Pic("gfx/fight/fight_back.bmp", 640, 480, Look::FightBack, "", {34, 40, 54}),
    Pic("gfx/fight/surrender.bmp", 90, 18, Look::FightSurrender, "SURRENDER|ACCEPT SURRENDER", {190, 60, 50}),
    Sheet("gfx/fight/warnings.bmp", 95, 5 * 29, 95, 29, 5, Look::FightWarnings,
          "MISSILE INBOUND|SHIELDS HIT|POWER LOW|CREW ALERT|HULL BREACH", {255, 90, 60}),
    Pic("gfx/fight/target_butt.bmp", 5 * 50, 40, Look::FightTargets, "HULL|POWER|ENGINES|WEAPONS|SENSORS",
        {200, 80, 60}),
    Sheet("gfx/fight/enemy_icon.bmp", 8 * 25, 25, 25, 25, 8, Look::FightRangeMarker, "", {255, 70, 60}),
    Pic("gfx/fight/energy.bmp", 60, 100, Look::FightEnergyBars, "", kWhite),
    Pic("gfx/fight/energy_marker.bmp", 24, 6, Look::FightEnergyMarker, "", {255, 240, 120}),
    Pic("gfx/fight/indi_small.bmp", 50, 24, Look::FightGauge, "", {240, 120, 60}),
    Pic("gfx/fight/indi_large.bmp", 65, 30, Look::FightGauge, "", {90, 220, 110}),
    Sheet("gfx/fight/comps.bmp", 25, 6 * 11, 25, 11, 6, Look::FightSystemIcons, "HULL|SHLD|PWR|PROP|WPNS|SENS",
          {255, 170, 120}),
    Pic("gfx/fight/ready_button.bmp", 12, 6, Look::FightReadyLights, "", kWhite),
    Pic("gfx/fight/specs.bmp", 3 * 88, 118, Look::FightSpecials, "CM RACK|COMP VIRUS|ANTI VIRUS|ECM|ECCM",
        {70, 120, 190}),
    Indexed(Sheet("gfx/fight/explo.bmp", 50 * 200, 195, 200, 195, 50, Look::FightExplosion, "", {255, 160, 60})),
    Sheet("gfx/fight/impact.bmp", 14 * 60, 60, 60, 60, 14, Look::FightImpact, "", {255, 220, 120}),
    Indexed(Sheet("gfx/fight/oshield.bmp", 24 * 230, 120, 230, 120, 24, Look::FightOppShield, "", {90, 200, 255})),
    Indexed(Sheet("gfx/fight/shield.bmp", 24 * 400, 240, 400, 240, 24, Look::FightShipShield, "", {110, 170, 255})),
    FightShip("gfx/fight/oship/1_1.bmp", 11), FightShip("gfx/fight/oship/1_2.bmp", 12),
    FightShip("gfx/fight/oship/1_3.bmp", 13), FightShip("gfx/fight/oship/1_4.bmp", 14),
    FightShip("gfx/fight/oship/2_1.bmp", 21), FightShip("gfx/fight/oship/2_3.bmp", 23),
    FightShip("gfx/fight/oship/3_1.bmp", 31), FightShip("gfx/fight/oship/3_2.bmp", 32),
    FightShip("gfx/fight/oship/3_4.bmp", 34), FightShip("gfx/fight/oship/4_3.bmp", 43),
    FightShip("gfx/fight/oship/4_4.bmp", 44), FightShip("gfx/fight/oship/5_1.bmp", 51),
    FightShip("gfx/fight/oship/5_2.bmp", 52), FightShip("gfx/fight/oship/5_3.bmp", 53),
    FightShip("gfx/fight/oship/6_2.bmp", 62), FightShip("gfx/fight/oship/6_4.bmp", 64),
    FightShip("gfx/fight/oship/7_5.bmp", 75),
    // The player's shots: a beam weapon's by its catalogue item (variant 0),
    // a launcher's likewise, and the three special weapons (variants 20..22).
    Indexed(Sheets("gfx/fight/wpns/l_#.bmp", 1, 11, 24 * 200, 140, 200, 140, 24, Look::FightBeamShot, "", kWhite)),
    Indexed(Sheets("gfx/fight/wpns/r_#.bmp", 1, 11, 48 * 270, 170, 270, 170, 48, Look::FightMissileShot, "", kWhite)),
    Indexed(Sheet("gfx/fight/wpns/dragon.bmp", 24 * 200, 140, 200, 140, 24, Look::FightBeamShot, "", kWhite, 20)),
    Indexed(Sheet("gfx/fight/wpns/rapier.bmp", 48 * 270, 170, 270, 170, 48, Look::FightMissileShot, "", kWhite, 21)),
    Indexed(Sheet("gfx/fight/wpns/shrike.bmp", 48 * 270, 170, 270, 170, 48, Look::FightMissileShot, "", kWhite, 22)),

    // Sound effects, one distinct tone or chirp per number.
    Sound("sounds/1.wav", Wave::Square, 200, 180, 0.18, 2),    // disabled button
    Sound("sounds/2.wav", Wave::Sine, 880, 990, 0.16, 2),      // report
    Sound("sounds/3.wav", Wave::Saw, 420, 110, 0.35),          // jettison
    Sound("sounds/4.wav", Wave::Square, 1250, 1000, 0.10),     // click
    Sound("sounds/5.wav", Wave::Saw, 150, 320, 0.30),          // cargo moved
    Sound("sounds/6.wav", Wave::Noise, 900, 700, 0.40),        // static
    Sound("sounds/7.wav", Wave::Square, 320, 90, 0.35),        // halt
    Sound("sounds/8.wav", Wave::Square, 230, 150, 0.30, 2),    // negative
    Sound("sounds/9.wav", Wave::Noise, 90, 40, 0.30),          // asteroid hit
    Sound("sounds/10.wav", Wave::Sine, 300, 900, 0.50),        // orbit
    Sound("sounds/11.wav", Wave::Sine, 600, 1800, 0.40, 3),    // scan
    Sound("sounds/12.wav", Wave::Square, 440, 880, 0.30, 2),   // combat mode
    Sound("sounds/13.wav", Wave::Square, 330, 165, 0.30, 3),   // no money
    Sound("sounds/14.wav", Wave::Saw, 250, 240, 0.25, 2),      // hold full
    Sound("sounds/15.wav", Wave::Square, 290, 200, 0.25, 2),   // no hardpoint
    Sound("sounds/16.wav", Wave::Saw, 180, 90, 0.35),          // too heavy
    Sound("sounds/17.wav", Wave::Square, 260, 190, 0.32, 3),   // no cargo room
    Sound("sounds/18.wav", Wave::Sine, 520, 520, 0.10),        // (unused)
    Sound("sounds/19.wav", Wave::Sine, 360, 250, 0.30, 2),     // members only
    Sound("sounds/20.wav", Wave::Square, 900, 400, 0.30, 4),   // countermeasure
    Sound("sounds/21.wav", Wave::Sine, 500, 1500, 0.35),       // special component
    Sound("sounds/22.wav", Wave::Saw, 2000, 500, 0.30),        // beam fire
    Sound("sounds/23.wav", Wave::Saw, 1700, 700, 0.25),        // beam fire 2
    Sound("sounds/24.wav", Wave::Square, 2400, 600, 0.30),     // beam fire 3
    Sound("sounds/25.wav", Wave::Noise, 240, 90, 0.50),        // missile launch
    Sound("sounds/26.wav", Wave::Noise, 320, 140, 0.45),       // missile launch 2
    Sound("sounds/27.wav", Wave::Noise, 600, 200, 0.20),       // hit
    Sound("sounds/28.wav", Wave::Saw, 120, 60, 0.40),          // ship hit
    Sound("sounds/29.wav", Wave::Noise, 70, 30, 0.50),         // severe damage
    Sound("sounds/30.wav", Wave::Sine, 700, 700, 0.10),        // (unused)
    Sound("sounds/31.wav", Wave::Sine, 1000, 2000, 0.15),      // miss
    Sound("sounds/32.wav", Wave::Sine, 300, 600, 0.30, 3),     // shield hit
    Sound("sounds/33.wav", Wave::Noise, 110, 20, 0.60),        // explosion

    // Music tracks 2 to 5: menu, station, flight, hail.
    Music("music/track02.wav",
          "a3/2 c4/2 e4/2 a4/4 g4/2 e4/2 c4/2 d4/4 r/2 f3/2 a3/2 c4/2 f4/4 e4/2 c4/2 b3/2 a3/6", 160, Wave::Sine),
    Music("music/track03.wav",
          "c4 e4 g4 c5 g4 e4 c4/2 d4 f4 a4 d5 a4 f4 d4/2 e4 g4 b4 e5 b4 g4 e4/2 c4 e4 g4 c5/4", 150, Wave::Square),
    Music("music/track04.wav",
          "d3/4 a3/4 f4/4 e4/2 d4/2 c4/4 a3/4 g3/4 d4/4 c4/2 a3/2 d3/8", 150, Wave::Sine),
    Music("music/track05.wav",
          "e4 e4 r e4 r c4 e4/2 g4/4 g3/4 c4/3 g3/3 e3/3 a3/2 b3/2 a#3 a3/2", 140, Wave::Saw),

    // Clips: the logo, the intro and the credits.
    Clip("anim/morvath.mpg", "MORVATH", {30, 40, 110}),
    Clip("anim/intro.mpg", "INTRO", {20, 90, 70}),
    Clip("anim/credits.mpg", "CREDITS", {100, 40, 90}),
    // The starlane crossings' story clips and the end.
    Clip("anim/star_lane.mpg", "STARLANE", {40, 70, 140}),
    Clip("anim/dees.mpg", "DEES", {120, 60, 40}),
    Clip("anim/artefact.mpg", "ARTEFACT", {60, 110, 100}),
    Clip("anim/end.mpg", "THE END", {90, 30, 60}),
};

}  // namespace

// Returns a view of the static table; the span neither copies nor owns it and stays valid for the
// program's life.
std::span<const Asset> Catalogue() { return kCatalogue; }

// Replaces each '#' with the number in decimal and keeps every other character:
// ("gfx/events/10/#.bmp", 7) gives gfx/events/10/7.bmp, and a pattern without '#' comes back
// unchanged.
std::string Expand(std::string_view pattern, int number) {
    std::string out;
    for (char c : pattern) {
        // Every '#' is replaced, so a pattern with two marks would repeat the number in both
        // places; std::to_string writes a leading '-' for a negative number.
        if (c == '#') out += std::to_string(number);
        else out += c;
    }
    return out;
}

}  // namespace qv::assetgen
