#pragma once
// The station news: seven stories, each in an official and a pirate
// version, moved on at every new game and once a game day in flight.
#include <array>
#include <string_view>

#include "state/game.h"

namespace qv {

inline constexpr int NewsStories = 7;
inline constexpr int NewsLinesMax = 6;

struct NewsStory {
    std::array<std::string_view, NewsLinesMax> fed;     // shown at every other station
    std::array<std::string_view, NewsLinesMax> pirate;  // shown at pirate stations
};

extern const std::array<NewsStory, NewsStories> NewsStoryTable;

// Moves the news on to the next story (after the seventh, the first) and
// fills NewsFed and NewsPirate with its lines; the other lines are empty.
void a_ChangeNewsText(Game& g);
// The lounge's news page: the story's lines typed out, the pirate version
// at a pirate station.
void a_DrawStationNews(Game& g);

// The list row of NEWS: the first row of the station's people whose person
// has no name (11 when all ten are named).
int LoungeNewsRow(const GameState& gs);

}  // namespace qv
