// The choice of a ranking, and the list of runs that the rankings share with the run log.

#include "platform/strings.h"
#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

using namespace theme;
using namespace hub_ui;

namespace {

// The monsters and messages of a run are tagged as size 24, to be set in small type.
constexpr TextStyle ReportStyle() {
  TextStyle style = Body();
  style.format.sizeTagScale = SMALL_SIZE / 24;
  return style;
}

void BuildDungeonMenu(Widget& parent, Title& title) {
  RankingPanel& panel = title.rankingPanel;
  const Screen screen = AddScreen(parent, title, "library", "ランキング");
  panel.titleRankingSelect = &screen.root;

  Column& menu = AddMenuColumn(AddView(screen.root, Call(title, &Title::DisplayMain)).body);
  for (int id = 0; id < Setting::STORY_DUNGEON_NUM; ++id) {
    Button& button =
        AddMenuButton(menu, Entry(Cat("Dungeon", id, "Button"), Setting::DUNGEON_NAME.at(id),
                                  "ranking", Call(title, &Title::DisplayRanking, id)));
    if (id > 0) panel.laterDungeons.at(id - 1) = &button;
  }
}

void BuildRuns(Widget& parent, Title& title) {
  RankingPanel& panel = title.rankingPanel;
  const Screen screen = AddScreen(parent, title, "library", "");
  panel.titleRanking = &screen.root;
  panel.rankingName = &screen.heading;

  const View list = AddView(screen.root, Call(title, &Title::RankingReturn));
  panel.rankingView = &list.root;
  panel.rankingContent = &AddList(list.body);
  panel.rankingEmpty =
      &list.body.Add<Text>({}, Label(BODY_SIZE, Align::Center, ASH), "まだ記録がありません");

  const View page = AddView(screen.root, Call(title, &Title::RankingDetailReturn));
  panel.rankingDetailView = &page.root;
  panel.rankingViewContent = &AddPage(page.body, {}, ReportStyle());
  AddPaging(page.footer, Call(title, &Title::RankingPrevious), Call(title, &Title::RankingNext));
  AddShareButton(page.footer, Call(title, &Title::RankingTweet));
}

}  // namespace

void BuildRankingScreens(Widget& parent, Title& title) {
  BuildDungeonMenu(parent, title);
  BuildRuns(parent, title);
}

}  // namespace kelvantor
