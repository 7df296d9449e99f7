#pragma once
// Fields of the station visit.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

// One officer post: 1 navigator, 2 communicator, 3 tactician, 4 medical
// officer, 5 science officer, 6 engineer.
struct OfficerRec {
    VarNum Health;         // 0..100
    int16_t PersonId = 0;  // index into Person, 0 = vacant
    bool Infected = false;
    bool Quarantined = false;
    bool InTreatment = false;
    bool SalaryDue = false;
    int16_t UnpaidMonths = 0;
};

struct StationFields {
    bool StationLoopOn = false;

    // The lobby terminal: lines 1..TermLineCount shown, and its prompt (0
    // none, 1..499 No and Yes, 501..512 Continue, each naming the step its
    // click runs next).
    Table<std::string, 0, 50> TermLine;
    int16_t TermLineCount = 0;
    int16_t TermPrompt = 0;
    bool StationMenuOn = false;   // the lobby's facility menu is open
    bool CanExitStation = false;  // the departure checks' verdict

    // The facilities of the docked station in menu order, "" after the last;
    // whether the cursor was on one in the last frame, and the marker's phase.
    Table<std::string, 0, 10> StationComps;
    bool StationCompHover = false;
    double StationMarkerFrame = 0;

    // What the lounge shows besides its list (a card, the news, the
    // offers), and the page of the lounge, the fleet office or a guild hall.
    // Not saved.
    int16_t BarState = 0;
    int16_t StationSubScreen = 0;

    // The letter reveal shared by the bridge console, the station terminal,
    // the encounter text and the fight ticker: (line, 0) is the line's
    // reveal step, (line, 1..200) each letter's brightness.
    Table2<double, 0, 20, 0, 200> LetterCount;

    // Pictures of the station screens: the docking set and those its
    // sections load on demand.
    PicturePtr TermFontPic, StationFontPic, StationBackPic;
    Table<PicturePtr, 0, 10> StationIconPic;
    Table<PicturePtr, 0, 2> StationMarkerPic;
    PicturePtr TermYesPic, TermContinuePic, TermConfirmPic, TermNoPic;
    PicturePtr DealerButtsPic, GuildsPic, CompPic, DealerSelectPic, NewsPic;

    // The station news: story in force 1..7 (0 before the first), and its
    // official and pirate lines 1..10.
    int16_t NewsIndex = 0;
    Table<std::string, 0, 10> NewsFed, NewsPirate;

    // Officer posts 1..6; post 0 holds no officer.
    Table<OfficerRec, 0, 6> Officer;

    // Story passages shown, and translators owned per race, 1..10.
    Table<bool, 0, 10> StoryPass;
    Table<bool, 0, 10> Translator;

    // The fleet office.
    bool HasStarCharts = false;
    bool LoanActive = false;
    int16_t LoanMonths = 0;
    VarNum LoanDebt;
    bool LaneKnown = false;
    int32_t LaneX = 0, LaneY = 0;  // the starlane entrance

    // Special items sold in the meeting lounge.
    bool HasBlackDecoder = false;
    bool HasSecretCargo = false;
    bool HasShrikeMissile = false;
};

}  // namespace qv
