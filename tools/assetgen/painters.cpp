/*
 * Looks up and runs the painter for a picture's look, and supplies helpers the painters share: a
 * seeded random source, a text hash, a colour lift, frame tiling and multi-line centred text.
 * PaintPicture builds the Paint record, then calls the first kPainters entry whose look matches; a
 * look with no entry leaves the canvas as constructed.
 */
#include "tools/assetgen/painters.h"

#include <algorithm>
#include <vector>

namespace qv::assetgen {

namespace {

using Painter = void (*)(Canvas&, const Paint&);

struct LookPainter {
    Look look;
    Painter paint;
};

// Order does not matter, since lookup stops at the first match; OrbitStation shares PaintOrbit
// with Orbit.
constexpr LookPainter kPainters[] = {
    {Look::Screen, PaintScreen},           {Look::MenuTitle, PaintMenuTitle},
    {Look::MenuButton, PaintMenuButton},   {Look::ProgressBar, PaintProgressBar},
    {Look::Bridge, PaintBridge},           {Look::Panel, PaintPanel},
    {Look::Plate, PaintPlate},             {Look::Bar, PaintBar},
    {Look::Slider, PaintSlider},
    {Look::Doors, PaintDoors},             {Look::Noise, PaintNoise},
    {Look::ButtonStrip, PaintButtonStrip}, {Look::BlankStrip, PaintBlankStrip},
    {Look::Portrait, PaintPortrait},       {Look::SmallFace, PaintSmallFace},
    {Look::NoiseBand, PaintNoiseBand},     {Look::Stars, PaintStars},
    {Look::Backdrop, PaintBackdrop},       {Look::Grid, PaintGrid},
    {Look::Nebula, PaintNebula},           {Look::Asteroids, PaintAsteroids},
    {Look::Planet, PaintPlanet},           {Look::Station, PaintStation},
    {Look::Blip, PaintBlip},               {Look::BlipFade, PaintBlipFade},
    {Look::Starlane, PaintStarlane},       {Look::SensorRing, PaintSensorRing},
    {Look::PlayerShip, PaintPlayerShip},   {Look::OtherShip, PaintOtherShip},
    {Look::ShipSelection, PaintShipSelection}, {Look::Destination, PaintDestination},
    {Look::Debris, PaintDebris},           {Look::Pod, PaintPod},
    {Look::PodMarker, PaintPodMarker},     {Look::Cursor, PaintCursor},
    {Look::StateOverlay, PaintStateOverlay}, {Look::Heart, PaintHeart},
    {Look::RedCross, PaintRedCross},       {Look::ToolIcon, PaintToolIcon},
    {Look::PlanetIcon, PaintPlanetIcon},   {Look::StationIcon, PaintStationIcon},
    {Look::StationMark, PaintStationMark}, {Look::Arrow, PaintArrow},
    {Look::EnergyMark, PaintEnergyMark},   {Look::UpgradeCells, PaintUpgradeCells},
    {Look::ScrollArrow, PaintScrollArrow}, {Look::Font, PaintFont},
    {Look::Orbit, PaintOrbit},             {Look::OrbitStation, PaintOrbit},
    {Look::Hail, PaintHail},
    {Look::StationLobby, PaintStationLobby}, {Look::StationSection, PaintStationSection},
    {Look::FacilityIcon, PaintFacilityIcon}, {Look::TermButton, PaintTermButton},
    {Look::NewsStrip, PaintNewsStrip},     {Look::DealerStrips, PaintDealerStrips},
    {Look::LobbyMarker, PaintLobbyMarker}, {Look::ConfirmButton, PaintConfirmButton},
    {Look::TabHighlight, PaintTabHighlight}, {Look::GuildEmblems, PaintGuildEmblems},
    {Look::TermFont, PaintTermFont},
    {Look::DealerScreen, PaintDealerScreen}, {Look::ItemStrip, PaintItemStrip},
    {Look::HullStrip, PaintHullStrip},
    {Look::EventBack, PaintEventBack},     {Look::EventStage, PaintEventStage},
    {Look::FightBack, PaintFightBack},     {Look::FightSurrender, PaintFightSurrender},
    {Look::FightWarnings, PaintFightWarnings}, {Look::FightTargets, PaintFightTargets},
    {Look::FightRangeMarker, PaintFightRangeMarker}, {Look::FightEnergyBars, PaintFightEnergyBars},
    {Look::FightEnergyMarker, PaintFightEnergyMarker}, {Look::FightGauge, PaintFightGauge},
    {Look::FightSystemIcons, PaintFightSystemIcons}, {Look::FightReadyLights, PaintFightReadyLights},
    {Look::FightSpecials, PaintFightSpecials}, {Look::FightOppShip, PaintFightOppShip},
    {Look::FightImpact, PaintFightImpact}, {Look::FightExplosion, PaintFightExplosion},
    {Look::FightOppShield, PaintFightOppShield}, {Look::FightShipShield, PaintFightShipShield},
    {Look::FightBeamShot, PaintFightBeamShot}, {Look::FightMissileShot, PaintFightMissileShot},
};

}  // namespace

// Advances the state by a fixed odd step, then scrambles it with shift-xor-multiply rounds, so
// consecutive outputs differ widely even for nearby seeds.
uint64_t Rng::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Raises each channel to at least 24: (0, 0, 0) becomes (24, 24, 24) and (200, 10, 90) becomes
// (200, 24, 90).
Rgb OpaqueColour(Rgb c) {
    return {static_cast<uint8_t>(std::max<int>(c.r, 24)), static_cast<uint8_t>(std::max<int>(c.g, 24)),
            static_cast<uint8_t>(std::max<int>(c.b, 24))};
}

// 32-bit FNV-1a: each byte is xored in, then the hash is multiplied by the prime, wrapping mod
// 2^32.
uint32_t HashText(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

Canvas PaintPicture(const Asset& asset, int number, TextRenderer& text) {
    Canvas canvas(asset.width, asset.height);
    const std::string path = Expand(asset.path, number);
    // The label is expanded with the same number as the path; paint holds references to asset and
    // text, valid only for this call.
    const Paint paint{asset, number, Expand(asset.label, number), text, HashText(path)};
    for (const LookPainter& p : kPainters)
        if (p.look == asset.look) {
            p.paint(canvas, paint);
            break;
        }
    return canvas;
}

void ForEachFrame(Canvas& canvas, const Asset& asset, const std::function<void(View&, int)>& paintFrame) {
    // A frame size of 0 or less means a single frame covering the whole picture.
    const int fw = asset.frameW > 0 ? asset.frameW : asset.width;
    const int fh = asset.frameH > 0 ? asset.frameH : asset.height;
    // Frames fill rows left to right, at least one per row so a frame wider than the picture still
    // works. Example: width 360 and frame width 60 give 6 per row, so frame 7 sits at (60, fh).
    const int perRow = std::max(1, asset.width / fw);
    for (int k = 0; k < asset.frames; ++k) {
        View frame(canvas, fw * (k % perRow), fh * (k / perRow), fw, fh);
        paintFrame(frame, k);
    }
}

void CentredLines(View& view, TextRenderer& text, std::string_view label, int px, Rgb colour, bool mono) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        // Each '|' ends a line, so "A||B" gives three lines with an empty middle one, and a
        // trailing '|' adds an empty last line; a label without '|' is one line.
        const size_t bar = label.find('|', start);
        lines.push_back(label.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    const int lineH = px + 2;
    // The block is centred vertically, each line px+2 tall and drawn at its own middle. Example:
    // height 100, px 10, two lines give lineH 12, top 38, centres at 44 and 56.
    const int top = view.Height() / 2 - lineH * static_cast<int>(lines.size()) / 2;
    for (size_t i = 0; i < lines.size(); ++i)
        text.DrawCentred(view, view.Width() / 2, top + lineH * static_cast<int>(i) + lineH / 2, lines[i], px, colour,
                         mono);
}

}  // namespace qv::assetgen
