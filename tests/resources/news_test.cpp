/*
 * Checks the terminal news: each call to a_ChangeNewsText moves NewsIndex to the next story and
 * fills the federal and pirate line tables with that story's lines, and every line of every entry
 * in NewsStoryTable fits 71 characters and uses only the listed glyphs.
 */
#include <gtest/gtest.h>
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "terminal/news.h"

namespace qv::test {
namespace {

int Lines(const Table<std::string, 0, 10>& t) {
    int n = 0;
    while (n < 10 && !t(n + 1).empty()) ++n;
    for (int i = n + 1; i <= 10; ++i) EXPECT_TRUE(t(i).empty()) << "line " << i << " after the last";
    return n;
}

TEST(News, StoriesComeInTurnAndFillTheirLines) {
    HeadlessPlatform platform("/nonexistent/quorvane");
    Game g(platform);
    GameState& s = g.gs;
    // Expected line counts, indexed by story number; slot 0 is unused because stories count from
    // 1.
    const int fed[8] = {0, 3, 4, 5, 4, 5, 4, 3};
    const int pirate[8] = {0, 6, 3, 3, 3, 3, 3, 4};
    for (int call = 1; call <= 8; ++call) {
        a_ChangeNewsText(g);
        // The eighth call must wrap back to story 1, so seven stories take turns.
        const int story = call == 8 ? 1 : call;
        SCOPED_TRACE(story);
        EXPECT_EQ(s.NewsIndex, story);
        EXPECT_EQ(Lines(s.NewsFed), fed[story]);
        EXPECT_EQ(Lines(s.NewsPirate), pirate[story]);
        if (story == 1) {
            EXPECT_EQ(s.NewsFed(1), "FEDERAL SCIENTISTS REPORTS THAT SUN IN MOSSA SYSTEM HAS SUDDENLY GONE");
            EXPECT_EQ(s.NewsPirate(1), "LISTEN UP! OUR FINE CRACKING SERVICE IS OFFERING NEW BLACK DECODER!");
            EXPECT_EQ(s.NewsPirate(5).size(), 71u);  // the longest line
        }
    }
}

TEST(News, EveryLineFitsTheTerminal) {
    constexpr std::string_view glyphs = " 1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ.,?!:-()%+&/";
    for (const NewsStory& story : NewsStoryTable) {
        for (const auto* lines : {&story.fed, &story.pirate}) {
            for (std::string_view line : *lines) {
                EXPECT_LE(line.size(), 71u) << line;
                EXPECT_EQ(line.find_first_not_of(glyphs), std::string_view::npos) << line;
            }
        }
    }
}

}  // namespace
}  // namespace qv::test
