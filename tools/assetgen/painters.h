#pragma once
// Painting a picture of the catalogue: one painter per look.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/text.h"

namespace qv::assetgen {

// What a painter knows of the picture it paints.
struct Paint {
    const Asset& asset;
    int number;         // the file's number within a numbered row, else 0
    std::string label;  // the row's label with its number filled in
    TextRenderer& text;
    uint32_t seed;      // drawn from the path: files differ, reruns match
};

Canvas PaintPicture(const Asset& asset, int number, TextRenderer& text);

// A small deterministic random source for speckles, stars and noise.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next();
    double Unit() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53); }
    int Below(int n) { return static_cast<int>(Unit() * n); }

private:
    uint64_t state_;
};

uint32_t HashText(std::string_view text);

// Hull colours of the races 1..7 (the last the pirates), as their hails and
// fights show them; 0 is a ship of no race.
constexpr std::array<Rgb, 8> kRaceColours = {{{150, 150, 160}, {80, 140, 255}, {255, 150, 60}, {90, 220, 100},
                                              {190, 110, 255}, {240, 230, 80}, {120, 230, 230}, {255, 70, 70}}};

// Lifts every channel clear of the 16-bit black: a colour for pictures
// that are copied without the colour key.
Rgb OpaqueColour(Rgb c);

// Shared steps of the painters.
void ForEachFrame(Canvas& canvas, const Asset& asset, const std::function<void(View&, int)>& paintFrame);
// Splits "A|B" into lines and draws them centred in the view.
void CentredLines(View& view, TextRenderer& text, std::string_view label, int px, Rgb colour, bool mono = false);

// The painters, by group.
void PaintScreen(Canvas&, const Paint&);
void PaintMenuTitle(Canvas&, const Paint&);
void PaintMenuButton(Canvas&, const Paint&);
void PaintProgressBar(Canvas&, const Paint&);
void PaintBridge(Canvas&, const Paint&);
void PaintPanel(Canvas&, const Paint&);
void PaintPlate(Canvas&, const Paint&);
void PaintBar(Canvas&, const Paint&);
void PaintSlider(Canvas&, const Paint&);
void PaintDoors(Canvas&, const Paint&);
void PaintNoise(Canvas&, const Paint&);
void PaintNoiseBand(Canvas&, const Paint&);
void PaintButtonStrip(Canvas&, const Paint&);
void PaintBlankStrip(Canvas&, const Paint&);
void PaintStateOverlay(Canvas&, const Paint&);
void PaintPortrait(Canvas&, const Paint&);
void PaintSmallFace(Canvas&, const Paint&);

void PaintStars(Canvas&, const Paint&);
void PaintBackdrop(Canvas&, const Paint&);
void PaintGrid(Canvas&, const Paint&);
void PaintNebula(Canvas&, const Paint&);
void PaintAsteroids(Canvas&, const Paint&);
void PaintPlanet(Canvas&, const Paint&);
void PaintStation(Canvas&, const Paint&);
void PaintBlip(Canvas&, const Paint&);
void PaintBlipFade(Canvas&, const Paint&);
void PaintStarlane(Canvas&, const Paint&);
void PaintSensorRing(Canvas&, const Paint&);
void PaintPlayerShip(Canvas&, const Paint&);
void PaintOtherShip(Canvas&, const Paint&);
void PaintShipSelection(Canvas&, const Paint&);
void PaintDestination(Canvas&, const Paint&);
void PaintDebris(Canvas&, const Paint&);
void PaintPod(Canvas&, const Paint&);
void PaintPodMarker(Canvas&, const Paint&);

void PaintCursor(Canvas&, const Paint&);
void PaintHeart(Canvas&, const Paint&);
void PaintRedCross(Canvas&, const Paint&);
void PaintToolIcon(Canvas&, const Paint&);
void PaintPlanetIcon(Canvas&, const Paint&);
void PaintStationIcon(Canvas&, const Paint&);
void PaintStationMark(Canvas&, const Paint&);
void PaintArrow(Canvas&, const Paint&);
void PaintEnergyMark(Canvas&, const Paint&);
void PaintUpgradeCells(Canvas&, const Paint&);
void PaintScrollArrow(Canvas&, const Paint&);

void PaintFont(Canvas&, const Paint&);

void PaintOrbit(Canvas&, const Paint&);
void PaintHail(Canvas&, const Paint&);
void PaintStationLobby(Canvas&, const Paint&);
void PaintStationSection(Canvas&, const Paint&);
void PaintFacilityIcon(Canvas&, const Paint&);
void PaintTermButton(Canvas&, const Paint&);
void PaintNewsStrip(Canvas&, const Paint&);
void PaintDealerStrips(Canvas&, const Paint&);
void PaintLobbyMarker(Canvas&, const Paint&);
void PaintConfirmButton(Canvas&, const Paint&);
void PaintTabHighlight(Canvas&, const Paint&);
void PaintGuildEmblems(Canvas&, const Paint&);
void PaintTermFont(Canvas&, const Paint&);
void PaintDealerScreen(Canvas&, const Paint&);
void PaintItemStrip(Canvas&, const Paint&);
void PaintHullStrip(Canvas&, const Paint&);

void PaintEventBack(Canvas&, const Paint&);
void PaintEventStage(Canvas&, const Paint&);
void PaintFightBack(Canvas&, const Paint&);
void PaintFightSurrender(Canvas&, const Paint&);
void PaintFightWarnings(Canvas&, const Paint&);
void PaintFightTargets(Canvas&, const Paint&);
void PaintFightRangeMarker(Canvas&, const Paint&);
void PaintFightEnergyBars(Canvas&, const Paint&);
void PaintFightEnergyMarker(Canvas&, const Paint&);
void PaintFightGauge(Canvas&, const Paint&);
void PaintFightSystemIcons(Canvas&, const Paint&);
void PaintFightReadyLights(Canvas&, const Paint&);
void PaintFightSpecials(Canvas&, const Paint&);
void PaintFightOppShip(Canvas&, const Paint&);
void PaintFightImpact(Canvas&, const Paint&);
void PaintFightExplosion(Canvas&, const Paint&);
void PaintFightOppShield(Canvas&, const Paint&);
void PaintFightShipShield(Canvas&, const Paint&);
void PaintFightBeamShot(Canvas&, const Paint&);
void PaintFightMissileShot(Canvas&, const Paint&);

}  // namespace qv::assetgen
