// The player's answers to a hailed ship: a short exchange on the console,
// the communication officer speaking first and the ship answering on the
// second page, and what the answer does: the standing with the ship's race,
// money, charts, research, the merchant's goods, a dumped cargo pod, an
// encounter, or the end of the hail.
#include <cmath>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cursor_pos.h"
#include "contacts/contacts.h"
#include "contacts/hail_options.h"
#include "contacts/hail_rules.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace qv {

namespace {

constexpr int FlightTrack = 4;
constexpr int ComOfficer = 2;
constexpr int AssistEncounter = 18;

// The standing with the hailed ship's race, changed through the 16-bit
// store so that an overflow keeps the old value.
struct Relation {
    GameState& gs;
    int race;
    int Get() const { return gs.RaceRelation(race); }
    void Set(double v) { Store(gs.RaceRelation(race), v); }
    void Raise(double by) { Set(Get() + by); }
    // The warmer the standing, the more an exchange adds to it.
    void Warm() { Raise(Get() / 30.0); }
};

// The player's words, then the ship's answer on the second page.
void Reply(GameState& gs, std::string words, std::string answer) {
    PostTwoPages(gs, ComOfficer, "", std::move(words), "", "", std::move(answer), "");
}

struct GreetReply {
    std::string_view Warm[2], Cool[2];  // at a standing of 65 or more, and below
};
constexpr GreetReply GreetByGroup(ShipGroup group) {
    switch (group) {
        case ShipGroup::Warship:
            return {{"GREETINGS, CAPTAIN!", " THIS IS FEDERAL PATROL. HOW CAN WE BE OF SERVICE?"},
                    {"GREETINGS, CAPTAIN.", " THIS IS FEDERAL PATROL. WHAT SEEMS TO BE YOUR PROBLEM?"}};
        case ShipGroup::Pirate: return {{"ARGHH!", " ARGHH, MATIE!"}, {"GREETINGS!", " SAME TO YOU BUDDY!"}};
        default: return {{"HELLO, FRIENDLY TRAVELLER!", " FELLOW GREETINGS, FRIEND!"}, {"GREETINGS!", " HELLO CAPTAIN!"}};
    }
}

void Greet(Game& g, Relation r, int r0) {
    GameState& gs = g.gs;
    r.Raise(1);
    const GreetReply reply = GreetByGroup(HailGroup(gs));
    const auto& lines = r0 >= 65 ? reply.Warm : reply.Cool;
    Reply(gs, std::string(lines[0]), std::string(lines[1]));
    gs.OShipGreeted(gs.HailShip) = true;
}

void TradeInfo(Game& g, Relation r) {
    r.Raise(5);
    Reply(g.gs, "WE HAVE SOME NAVIGATION INFO FOR YOU.", " MOST KIND, CAPTAIN.");
    r.Warm();
    g.gs.OShipTipGiven(g.gs.HailShip) = true;
}

// BUY GOODS, and TRADE GOODS of a friendly merchant: the trade list opens
// on the merchant's freshly rolled goods.
void BuyGoods(Game& g, Relation r) {
    GameState& gs = g.gs;
    r.Raise(10);
    Reply(gs, "WHAT KIND OF COMMODITIES ARE YOU OFFERING?", " HOPE YOU WILL FIND SOMETHING INTERESTING.");
    gs.OShipTradeOffer(gs.HailShip) = false;
    r.Warm();
    gs.TradeOpen = true;
    RollMerchantStock(g);
}

void ExchangeInfo(Game& g, Relation r) {
    GameState& gs = g.gs;
    Reply(gs, "WE ARE INTERESTING IN NAVIGATION DATA EXCHANGE.", " WERY WELL. HERE IS OUR DATA.");
    r.Warm();
    ChartFromExchange(g);
    gs.OShipDataSwapped(gs.HailShip) = true;
}

void TechnicalAssist(Game& g) {
    GameState& gs = g.gs;
    const Assist a = AssistResearch(g);
    switch (a.Outcome) {
        case AssistOutcome::NothingToAssist:
            PostPage(gs, ComOfficer, " PROVIDED YOUR SCIENTIST IS CURRENTLY NOT RESEARCHING",
                     " ANY OF YOUR COMPONENTS, OUR HELP TO YOU IS CURRENTLY", " NOT AVAILABLE.");
            return;
        case AssistOutcome::TooLittleCash:
            PostPage(gs, ComOfficer, " WE ARE SORRY, BUT WE ARE UNABLE TO ASSIST YOU!",
                     " YOU NEED MORE CREDITS TO COMPENSATE FOR OUR SERVICES!", " ");
            return;
        case AssistOutcome::Helped:
            PostPage(gs, ComOfficer, " CAPTAIN, WE HAVE ASSISTED YOUR SCIENCE OFFICER IN",
                     " HIS ATTEMPT TO UPGRADE ONE OF YOUR COMPONENTS.",
                     std::string(" WE HAVE ALSO TAKEN ") + CreditsSign + PlainNum(a.Cost) + " FOR COMPENSATION!");
            gs.OShipTechHelped(gs.HailShip) = true;
            return;
    }
}

// The hail ends: the viewer doors close over the hailed ship, HAIL comes
// back, and the option rows go.
void EndHail(GameState& gs) {
    gs.ButtState(2, 1) = 1;
    gs.ButtExists(2, 1) = true;
    gs.ButtState(1, 1) = 0;
    gs.ScreenMode = 7;
    gs.SmallDoorMove = 1;
    for (int k = 1; k <= 30; ++k) gs.PanelLine(k).clear();
}

// The merchant either dumps a cargo pod where it is, or refuses and jumps
// away to a random point of the quadrant. Either way the hail ends.
void Threat(Game& g, Relation r) {
    GameState& gs = g.gs;
    r.Raise(-5);
    const bool complies = Rnd(g) < 0.5;
    std::string answer;
    if (complies) {
        DumpCargoPod(g, gs.OShipX(gs.HailShip).value_or(0), gs.OShipY(gs.HailShip).value_or(0));
        r.Set(r.Get() - r.Get() / 10.0);
        EndHail(gs);
        answer = " OK. NO PROBLEM. DUMPING CARGO.";
    } else {
        const double quad = gs.QuadSize;
        gs.OShipX(gs.HailShip) = std::floor(Rnd(g) * (quad - 200) + 100);
        gs.OShipY(gs.HailShip) = std::floor(Rnd(g) * (quad - 200) + 100);
        gs.HailShip = 0;
        EndHail(gs);
        answer = " NOT A CHANCE! THE LAW WILL DEAL WITH YOU!";
    }
    Reply(gs, "DUMP YOUR CARGO OR ELSE...", std::move(answer));
}

void Evade(GameState& gs) {
    Reply(gs, "WE ARE JUST MINDING OUR OWN BUSINESS!", " GOOD THINKING. RESUMING PRESENT COURSE.");
    gs.HailShip = 0;
    EndHail(gs);
}

// The ship asks for help: encounter 18 takes over once the console is free.
void OfferAssistance(GameState& gs, Relation r) {
    r.Raise(10);
    gs.ShipEvent(EvStationVisit).Active = false;
    gs.ShipEvent(EvEncounter).Active = true;
    gs.ShipEvent(EvEncounter).Param = AssistEncounter;
}

// PAY FINE to a warship and REDEEM to a pirate: the fine grows as the
// standing falls, is taken whatever the cash, and leaves the race neutral.
void PayFine(Game& g, Relation r, std::string_view words, std::string_view before, std::string_view after) {
    GameState& gs = g.gs;
    const double fine = (35 - r.Get()) * 3.0;
    Reply(gs, std::string(words), std::string(before) + Str(fine) + std::string(after));
    gs.Cash = gs.Cash.value_or(0) - fine;
    r.Set(36);
    gs.ButtState(2, 2) = 0;
}

void CloseHail(Game& g) {
    GameState& gs = g.gs;
    gs.OShipGreeted(gs.HailShip) = false;
    EndHail(gs);
    gs.ButtVisible(2, 1) = true;
    PlayTrack(g, FlightTrack);
}

void Answer(Game& g, std::string_view option, int r0) {
    GameState& gs = g.gs;
    const Relation r{gs, HailRace(gs)};
    if (option == "GREET") return Greet(g, r, r0);
    if (option == "TRADE INFO") return TradeInfo(g, r);
    if (option == "BUY GOODS" || option == "TRADE GOODS") return BuyGoods(g, r);
    if (option == "EXCHANGE INFO") return ExchangeInfo(g, r);
    if (option == "TECHNICAL ASSIST") return TechnicalAssist(g);
    if (option == "THREAT") return Threat(g, r);
    if (option == "EVADE") return Evade(gs);
    if (option == "OFFER ASSISTANCE") return OfferAssistance(gs, r);
    if (option == "PAY FINE")
        return PayFine(g, r, "I WOULD LIKE TO PAY FOR MY CRIMES NOW.", " SMART CHOICE. ",
                       " CREDITS WERE TAKEN FROM YOUR ACCOUNT!");
    if (option == "REDEEM")
        return PayFine(g, r, "I WANT TO MAKE UP FOR THE MESS I CAUSED!", " RIGHT! I AM TAKING ",
                       " CREDITS AWAY FROM YOU!");
    if (option == "CLOSE HAIL") return CloseHail(g);
}

}  // namespace

void CheckHailSel(Game& g) {
    GameState& gs = g.gs;
    const int r0 = gs.RaceRelation(HailRace(gs));
    GetCursorPos(g);
    if (!gs.TradeOpen) {
        for (int k = 1; k <= 30 && !gs.PanelLine(k).empty(); ++k) {
            if (!OnHailRow(gs.CursorPos, k)) continue;
            PlaySoundEffect(g, SndClick, 1);
            const std::string option = gs.PanelLine(k);
            Answer(g, option, r0);
            break;
        }
    }
    gs.Speaker = ComOfficer;
}

}  // namespace qv
