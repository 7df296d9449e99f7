#pragma once
// The component catalogue: every ship component of the game, the player's and
// the other ships'. A component is everywhere the pair (group, item); saved
// games and the dealer's pictures hold these numbers, so rows never move.
// Every value is a text, numbers included, as the readers expect.
#include <span>
#include <string_view>

namespace qv {

// Component groups.
enum CompGroup : int {
    CompWeapon = 1,
    CompComputer = 2,
    CompLauncher = 3,
    CompPowerPlant = 4,
    CompDrive = 5,
    CompScanner = 6,
    CompShield = 7,
};

// One component: Field[1] name, [2] description, [3] cost, then the group's
// own fields; Field[0] and every field a group leaves out are empty.
struct CompRow {
    std::string_view Field[12];
};

namespace catalogue {

// Weapons: 4 weight, 5 max. condition, 6 damage, 7 energy need, 8 reload,
// 9 range, 10 efficiency grade.
// Computers: 4 weight, 5 power draw, 6 max. condition, 7 targeting grade.
// Missile launchers: 4 weight, 5 max. condition, 6 damage, 7 no effect,
// 8 reload, 9 range, 10 ammunition, 11 accuracy grade.
// Power plants: 4 weight, 5 max. condition, 6 unused, 7 power output (KW), 8 unused.
// Drives: 4 weight, 5 energy need, 6 max. condition, 7 speed, 8 evasion grade,
// 9 agility grade.
// Scanners: 4 weight, 5 energy need, 6 max. condition, 7 range grade.
// Shields: 4 unused, 5 max. condition, 6 energy need, 7 weight, 8 efficiency grade.
inline constexpr CompRow Weapons[] = {
    {{"", "M-207 Phalanx", "Human laser cannon", "1500", "100", "120", "10", "220", "3", "3", "1"}},
    {{"", "M-406 Ambrams", "Human Tachyon beam", "2700", "300", "210", "30", "350", "4", "3", "4"}},
    {{"", "H4-B Hammer", "Hagel Mass Driver", "2300", "200", "230", "15", "370", "4", "5", "2"}},
    {{"", "H5-A Storm", "Hagel Fusion Ray", "3400", "270", "150", "25", "500", "1", "1", "4"}},
    {{"", "LA-5-B TigerShark", "LaGew Particle Disruptor", "3000", "240", "240", "35", "310", "3", "2", "4"}},
    {{"", "JY8 Crossbow", "Jaytees Neutron Cannon", "3800", "180", "290", "15", "430", "5", "3", "1"}},
    {{"", "JY12 Violator", "Jaytees Ion Penetrator", "5000", "350", "230", "60", "580", "2", "2", "5"}},
    {{"", "JY9X Blade", "Jaytees Gauss Cutter", "4000", "200", "280", "75", "620", "2", "2", "5"}},
    {{"", "MkA-2 Sunburn", "Markeen Neutrino Cannon", "2100", "200", "100", "25", "260", "5", "5", "3"}},
    {{"", "WP-5-R Avenger", "Woot-Am Plasma Ray", "2700", "120", "260", "15", "320", "2", "3", "2"}},
    {{"", "WP-9-B Vulcan", "Woot-Am Anti-matter Blaster", "4500", "200", "220", "35", "360", "1", "3", "3"}},
};
inline constexpr CompRow Computers[] = {
    {{"", "E2000", "Human Electronic Computer", "4000", "30", "30", "90", "1"}},
    {{"", "HC", "Hagel Cybertronic Computer", "5500", "40", "40", "140", "2"}},
    {{"", "LaO", "LaGew Optronic Computer", "9000", "20", "30", "110", "3"}},
    {{"", "LaM", "LaGew Moleculatronic Computer", "6500", "60", "10", "100", "2"}},
    {{"", "Gateway", "Markeen Positronic Computer", "8500", "40", "30", "140", "3"}},
    {{"", "Woot-CR", "Woot-Am Biotronic Computr", "6000", "50", "10", "150", "2"}},
};
inline constexpr CompRow Launchers[] = {
    {{"", "AIM-4A Redeye", "Heatseeker", "500", "170", "130", "50", "10", "1", "3", "20", "2"}},
    {{"", "AIM-48B Sparrow", "Computer guided", "700", "220", "140", "90", "20", "3", "3", "20", "3"}},
    {{"", "B-12A Tomahawk", "Torpedo", "1500", "400", "210", "200", "25", "4", "4", "5", "4"}},
    {{"", "HI-2 Spear", "Fast Light Missile, Good Accuracy", "500", "150", "90", "35", "10", "4", "4", "30", "1"}},
    {{"", "HT-4 Arrow", "Fast Light Torpedo With Fair Accuracy", "700", "350", "170", "120", "20", "4", "2", "5", "2"}},
    {{"", "Mark 12", "Energy Torpedo", "1200", "430", "220", "190", "25", "1", "5", "10", "3"}},
    {{"", "J-1 Flail", "Heavy Missile", "600", "270", "230", "90", "15", "2", "3", "20", "5"}},
    {{"", "J-2 Broadsword", "Heavy Slow Missile", "1500", "450", "250", "230", "20", "5", "3", "5", "5"}},
    {{"", "JX-3 weasel", "Illegal Ship Killing Missile", "1700", "400", "170", "300", "30", "3", "4", "5", "5"}},
    {{"", "Wo-Al Sai", "Light Missile", "450", "200", "190", "80", "30", "2", "3", "30", "1"}},
    {{"", "Wo-B1 Bo", "Heavy Missile", "750", "250", "210", "100", "35", "4", "3", "10", "3"}},
};
inline constexpr CompRow PowerPlants[] = {
    {{"", "D-12 Ra", "Human Solar Collector", "5000", "200", "590", "0.06", "1200", "1"}},
    {{"", "UY-4", "Hagel Nuclear Powerplant", "8000", "450", "590", "0.09", "1400", "2"}},
    {{"", "UY-4X", "Enhanced Hagel Nuclear Powerplant", "12000", "200", "470", "0.12", "2000", "5"}},
    {{"", "L-F-100G", "LaGew Fusion Generator", "10000", "400", "420", "0.12", "1800", "4"}},
    {{"", "Galoss Mk2", "Jaytees Matter to Energy Converter", "6000", "300", "420", "0.09", "1700", "3"}},
    {{"", "W-4-AP", "Woot-Am Antimatter Powersource", "17000", "700", "620", "0.06", "2400", "5"}},
    {{"", "W-X-AP", "Woot-Am Quorvane Matrix", "24000", "800", "520", "0.12", "2200", "5"}},
};
inline constexpr CompRow Drives[] = {
    {{"", "Ram-Jet", "Human Bussard Ram-Jet", "2000", "400", "100", "300", "2", "1", "1"}},
    {{"", "IPS Ion Propulsion System", "Human Io Drive", "3500", "550", "150", "320", "3", "2", "2"}},
    {{"", "Nuclear Drive", "Hagel Nuclear Drive", "4500", "700", "140", "330", "4", "4", "4"}},
    {{"", "Anti-Matter Drive", "Hagel Anti-Matter Propulsion", "6000", "600", "140", "250", "3", "5", "5"}},
    {{"", "Gravity Control Propulsion", "LaGew Gravity Drive", "3700", "500", "70", "90", "3", "3", "3"}},
    {{"", "MA Drive", "Jaytees Matter/Antimatter Drive", "5400", "600", "150", "360", "3", "2", "2"}},
    {{"", "Woot-Io", "Woot-Am Enhanced Ion Propulsion", "7500", "640", "50", "300", "3", "4", "4"}},
    {{"", "Woot-Ie", "Woot-Am Impulse Engine", "5500", "460", "200", "290", "4", "3", "3"}},
};
inline constexpr CompRow Scanners[] = {
    {{"", "APG-12", "Human Space Multi Sweep Scanner", "1200", "70", "50", "130", "2"}},
    {{"", "Tach-Scan", "Human Tachyon Sensor Array", "2300", "120", "70", "200", "3"}},
    {{"", "LaNeu", "LaGew Neutron Analyser", "3000", "200", "70", "170", "4"}},
    {{"", "Bioscan B1", "Markeen BioScanner", "3300", "260", "50", "150", "4"}},
    {{"", "Woot-Sen", "Woot-Am Sensor Array", "2500", "160", "90", "160", "4"}},
};
inline constexpr CompRow Shields[] = {
    {{"", "ALS-40 Protector", "Human Light Energy Shield", "3000", "200", "120", "400", "150", "1"}},
    {{"", "ALS-80 Guardian", "Human Electro-Magnetic Field", "4200", "600", "140", "520", "200", "3"}},
    {{"", "HS Turtle", "Hagel Electron Shield", "5400", "400", "170", "500", "230", "2"}},
    {{"", "LA-4-B LaFal", "LaGew Proton Deflector", "4500", "300", "170", "330", "120", "2"}},
    {{"", "LA-5-B LaGot", "LaGew Energy Absorber", "5500", "800", "160", "650", "300", "4"}},
    {{"", "LA-X-C LaSel", "LaGew Anti-Matter Shield", "6000", "900", "120", "560", "200", "5"}},
    {{"", "J-9 Banshee", "Jaytees Fusion Amplifier", "5000", "600", "130", "620", "230", "3"}},
    {{"", "MND", "Markeen Nanotech Deflector", "7300", "700", "150", "600", "150", "4"}},
    {{"", "WR-40-0 Woot-Da", "Woot-Am Radiation Absorber", "5200", "500", "70", "550", "180", "3"}},
    {{"", "WR-40-1 Woot-Ra", "Woot-Am Energy Flow Field", "8000", "1000", "100", "630", "200", "5"}},
};
}  // namespace catalogue

// The rows of group 1..7; an empty span for any other group.
constexpr std::span<const CompRow> CompGroupRows(int group) {
    switch (group) {
        case CompWeapon: return catalogue::Weapons;
        case CompComputer: return catalogue::Computers;
        case CompLauncher: return catalogue::Launchers;
        case CompPowerPlant: return catalogue::PowerPlants;
        case CompDrive: return catalogue::Drives;
        case CompScanner: return catalogue::Scanners;
        case CompShield: return catalogue::Shields;
        default: return {};
    }
}

// A catalogue text read as a number: its leading number, 0 when it has none.
double CompNumber(std::string_view text);

// Weight and maximum condition sit in different fields by group.
constexpr int CompWeightField(int group) { return group == CompShield ? 7 : 4; }
constexpr int CompMaxCondField(int group) {
    return (group == CompComputer || group == CompDrive || group == CompScanner) ? 6 : 5;
}

}  // namespace qv
