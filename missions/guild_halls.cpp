// The three guild halls (station sections 6, 7 and 8): one screen and one
// click behaviour, told apart by the table below. A hall's menu has the
// join row and SPECIAL OFFER, its board's offers below them, the crew rows
// at the right, and over them the page StationSubScreen names.
#include <array>
#include <string_view>

#include "missions/mission_rules.h"
#include "missions/special_items.h"
#include "missions/station_missions.h"
#include "shell/sound.h"
#include "terminal/sections.h"
#include "shell/letter_reveal.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

struct Hall {
    int guild;        // GuildMember index
    int board;        // its mission board and special-equipment page
    double joinFrom;  // experience a member needs
    std::string_view joinRow;
    std::array<std::string_view, 6> joinText;
    int negativeChannel, notMemberChannel;
    bool clickOnJoin;
};

constexpr double JoinFee = 5000;

constexpr std::array<Hall, 3> Halls = {{
    {1, BoardExploration, 1000, "JOIN EXPLORATION GUILD",
     {"UNIVERSE IS BIG AND WE NEED YOUR HELP IN OUR EFFORTS TO GATHER",
      "AS MUCH INFORMATION ABOUT OUR QUADRANT. PLANET POSITIONS, ASTEROID",
      "FIELDS, NEBULAS AND UNEXPLAINED PHENOMENAS - THAT IS WHAT WE WANT",
      "TO KNOW. JOIN US IN CREATING A NEW FEDERAL STELLAR DATABASE. THE",
      "GUILD IS OFFERING YOU BEST SCIENTIFIC MISSIONS AND EXCELLENT TECHNICAL",
      "SUPPORT. YOU CAN JOIN EXPLORATION GUILD FOR A SMALL FEE OF \x8A" "5000"},
     7, 6, true},
    {2, BoardMerchant, 4000, "JOIN MERCHANT GUILD",
     {"IF YOU ARE A MERCHANT SEEKING FOR EXCELLENT COMMODITY PRICES, FRIENDLY",
      "SUPPORT, BEST MERCHANT ROUTES AND EXCLUSIVELY PRODUCED HARDWARE YOU",
      "HAVE COME TO THE RIGHT PLACE. MERCHANT GUILD IS OFFERING YOU BEST TRADE",
      "CONTRACTS AND MISSIONS. IF YOU WANT FAIR PROFIT OUR GUILD IS THE RIGHT",
      "CHOICE. YOU CAN JOIN MERCHANT GUILD FOR A SMALL FEE OF \x8A" "5000", ""},
     5, 6, false},
    {3, BoardMercenary, 9000, "JOIN MERCENARY GUILD",
     {"SPACE IS A DANGEROUS PLACE TO LIVE. NOT ONLY THAT YOU HAVE TO DEFEND",
      "YOURSELF BUT OTHER PEOPLE WILL PAY YOU FOR PROTECTION. IF YOUR FLYING",
      "SKILLS ARE GOOD AND IF YOU ARE ALSO HANDY WITH THE TRIGGER YOU CAN JOIN",
      "US AND GAIN ACCESS TO THE BEST WEAPONS AND FIGHTING TOOLS IN THE",
      "QUADRANT. BEST DEFENSE CONTRACTS, BEST MISSIONS, BEST HARDWARE. IF YOU",
      "HAVE THE RIGHT STUFF JOIN MERCENARY GUILD FOR A SMALL FEE OF \x8A" "5000"},
     5, 5, true},
}};

// Pages of a hall (StationSubScreen).
constexpr int JoinPage = 1, EquipmentPage = 2, NotMemberPage = 201, JoinRefusedPage = 204, FirstItemPage = 300;
constexpr int HallRows = 15;

constexpr Point PortraitAt{58, 270};

const Hall& HallOf(const GameState& gs) {
    const int section = gs.ShipEvent(EvStationVisit).Param;
    return Halls[static_cast<size_t>(section >= SectionExplorationGuild && section <= SectionMercenaryGuild
                                         ? section - SectionExplorationGuild
                                         : 0)];
}

bool Member(const GameState& gs, const Hall& h) { return gs.GuildMember(h.guild); }
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

void Show(Game& g, int page) {
    g.gs.StationSubScreen = static_cast<int16_t>(page);
    a_ClearTermScreen(g);
}

// A click on an item row of the equipment list chooses the item, unless
// it is owned already.
void CheckItemRows(Game& g, const Hall& h, Point at) {
    GameState& gs = g.gs;
    if (gs.StationSubScreen != EquipmentPage && !InRange(gs.StationSubScreen, 301, 349)) return;
    const auto items = SpecialItemsOf(h.board);
    for (int i = 1; i <= static_cast<int>(items.size()); ++i) {
        const SpecialItem& item = items[static_cast<size_t>(i - 1)];
        if (!OnListRow(at, i) || gs.*item.owned) continue;
        gs.StationSubScreen = static_cast<int16_t>(FirstItemPage + i);
        if (item.clickOnChoice) PlaySoundEffect(g, SndClick, 1);
    }
}

// The menu rows; true when one of them took the click.
bool CheckMenuRows(Game& g, const Hall& h, Point at) {
    GameState& gs = g.gs;
    int r = 0;
    for (int i = 1; i <= HallRows && r == 0; ++i)
        if (OnMenuRow(at, i)) r = i;
    if (r == 0) return false;
    const bool member = Member(gs, h);
    if (r == 1 && gs.StationSubScreen != JoinPage && !member) {
        if (gs.Experience.value_or(0) >= h.joinFrom) {
            PlaySoundEffect(g, SndClick, 1);
            Show(g, JoinPage);
        } else {
            PlaySoundEffect(g, SndNegative, h.negativeChannel);
            Show(g, JoinRefusedPage);
        }
        return true;
    }
    if (r == 2 && gs.StationSubScreen != EquipmentPage && member) {
        PlaySoundEffect(g, SndClick, 1);
        Show(g, EquipmentPage);
        return true;
    }
    if (r >= 2 && !member) {
        PlaySoundEffect(g, SndMembersOnly, h.notMemberChannel);
        Show(g, NotMemberPage);
        return true;
    }
    return member && SelectOfferAt(g, h.board, at);
}

void CheckConfirm(Game& g, const Hall& h) {
    GameState& gs = g.gs;
    if (gs.StationSubScreen == JoinPage) {
        if (gs.Cash.value_or(0) < JoinFee) {
            PlaySoundEffect(g, SndNoMoney, 5);
            return;
        }
        if (h.clickOnJoin) PlaySoundEffect(g, SndClick, 1);
        gs.Cash = gs.Cash.value_or(0) - JoinFee;
        a_ClearTermScreen(g);
        gs.GuildMember(h.guild) = true;
        gs.StationSubScreen = 0;
    } else if (InRange(gs.StationSubScreen, 100, 199)) {
        PlaySoundEffect(g, SndClick, 1);
        a_MissionSelection(g, h.board);
        a_ClearTermScreen(g);
    } else if (InRange(gs.StationSubScreen, 301, 349)) {
        if (BuySpecialItem(g, h.board, gs.StationSubScreen - FirstItemPage)) gs.StationSubScreen = EquipmentPage;
    }
}

void CheckGuildHallMouseDown(Game& g) {
    const Hall& h = HallOf(g.gs);
    const Point at = ReadCursor(g);
    if (OnSectionExit(at)) {
        BackToLobby(g);
        PlaySoundEffect(g, SndReport, 1);
        g.gs.StationSubScreen = 0;
        a_Welcome(g);
        return;
    }
    CheckItemRows(g, h, at);
    if (CheckMenuRows(g, h, at)) return;
    if (OnConfirm(at)) CheckConfirm(g, h);
    CheckGuildCrewRows(g, at);
}

}  // namespace

void a_DrawGuildSelection(Game& g) {
    const GameState& gs = g.gs;
    const Hall& h = HallOf(gs);
    DrawMenuRow(g, 1, Member(gs, h) ? std::string_view{} : h.joinRow, gs.StationSubScreen == JoinPage, 1);
    DrawMenuRow(g, 2, "SPECIAL OFFER", gs.StationSubScreen == EquipmentPage, 2);
}

void a_DrawGuildMembership(Game& g) {
    const GameState& gs = g.gs;
    const Hall& h = HallOf(gs);
    int n = 0;
    for (std::string_view line : h.joinText) {
        if (line.empty()) break;
        ++n;
        DrawPageLine(g, n, line, n);
    }
    DrawAction(g, "JOIN GUILD?", n + 1);
    // Every hall shows the same face: the roster's first person.
    BltFast(g.platform.BackBuffer(), PortraitAt.x, PortraitAt.y, gs.Person(1).FacePic.get(), SrcRect{0, 0, 80, 100},
            BlitMode::Opaque);
}

void a_CheckMouseDown6(Game& g) { CheckGuildHallMouseDown(g); }
void a_CheckMouseDown7(Game& g) { CheckGuildHallMouseDown(g); }
void a_CheckMouseDown8(Game& g) { CheckGuildHallMouseDown(g); }

}  // namespace qv
