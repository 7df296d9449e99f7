#pragma once
// What the bridge buttons start as and what the console says: button
// states, tooltips and the officers' greetings.
#include <array>
#include <cstdint>
#include <string_view>

#include "state/game.h"

namespace qv {

struct ButtonTip {
    int16_t officer;
    int16_t button;
    std::string_view text;
};

// Tooltips of buttons 1..10; a blank cell or an undefined button has none.
inline constexpr std::array<ButtonTip, 36> ButtonTips = {{
    {1, 1, "NAVIGATE MODE"},
    {1, 2, "ENGAGE AUTOPILOT"},
    {1, 3, "DOCK WITH SPACE STATION"},
    {1, 4, "LAUNCH FROM SPACE STATION"},
    {1, 5, "ORBIT PLANET"},
    {1, 6, "LEAVE ORBIT"},
    {1, 7, "DEPLOY LANDER"},
    {1, 8, "TRACTOR BEAM"},
    {1, 9, "ALL STOP"},
    {2, 1, "HAIL"},
    {2, 2, "BREAK COMMUNICATIONS"},
    {2, 3, "IGNORE COMMUNICATIONS"},
    {2, 4, "SHIP SCANNER"},
    {2, 5, "EMERGENCY ACTIONS"},
    {2, 6, "AVAILABLE SOFTWARE"},
    {2, 8, "COMMUNICATION OPTIONS"},
    {3, 1, "WEAPONS"},
    {3, 2, "SHIELD"},
    {3, 3, "POWER DISTRIBUTION"},
    {3, 4, "COMBAT MODE"},
    {3, 8, "BACKUP GENERATOR CONTROL"},
    {4, 1, "MEDICAL STATUS"},
    {4, 2, "MEDICAL SCANNER"},
    {4, 4, "MEDICAL TREATMENT"},
    {5, 1, "SCIENCE SCANNER"},
    {5, 2, "RESEARCH MODE"},
    {5, 3, "DIPLOMACY"},
    {5, 4, "MISSION OBJECTIVES"},
    {5, 5, "SHIP DATABASE"},
    {5, 6, "SAVE GAME"},
    {5, 7, "SHIP STATUS"},
    {5, 8, "GIULD MEMBERSHIP"},
    {6, 1, "MAINTENANCE"},
    {6, 2, "CARGO BAY"},
    {6, 3, "SPECIAL COMPONENTS"},
    {6, 4, "UNFITTED COMPONENTS"},
}};

// Greetings by post 1..6: 0 while the post is vacant, 1..3 from its officer.
inline constexpr std::array<std::array<std::string_view, 4>, 6> OfficerGreetings = {{
    {"NAVIGATION COMPUTER ONLINE.", "NAVIGATOR REPORTING!", "AWAITING ORDERS, SIR.", "CAPTAIN?"},
    {"COMMUNICATION COMPUTER ONLINE.", "COMMUNICATIONS OFFICER REPORTING!", "AWAITING ORDERS, SIR.", "CAPTAIN?"},
    {"TACTICAL COMPUTER ONLINE.", "TACTICAL OFFICER REPORTING!", "AWAITING ORDERS, SIR.", "CAPTAIN?"},
    {"MEDICAL COMPUTER ONLINE.", "MEDICAL OFFICER REPORTING!", "AWAITING ORDERS, SIR.", "CAPTAIN?"},
    {"SCIENCE COMPUTER ONLINE.", "SCIENCE OFFICER REPORTING!", "AWAITING ORDERS, SIR.", "CAPTAIN?"},
    {"ENGINEER COMPUTER ONLINE.", "CHIEF ENGINEER REPORTING!", "AWAITING ORDERS, SIR.", "CAPTAIN?"},
}};

// Backup generator control is the one button a game starts with disabled.
inline constexpr int16_t BackupGeneratorOfficer = 3;
inline constexpr int16_t BackupGeneratorButton = 8;

// Every button idle, then backup generator control disabled. All states are
// cleared, the saved buttons 11..15 included, so that nothing of an earlier
// game carries over.
void ResetButtonStates(Game& g);
// Tooltips of every button, the empty text where the table has none.
void DefineTooltips(Game& g);
void DefineGreetings(Game& g);

}  // namespace qv
