#include "scenes/hub_ui/ranking_screens.h"

#include "platform/strings.h"
#include "scenes/hub_ui/screen_parts.h"

namespace kelvantor {

using namespace hub_ui;
using namespace theme;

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

  std::vector<ButtonOptions> dungeons;
  for (int id = 0; id < Setting::STORY_DUNGEON_NUM; ++id) {
    dungeons.push_back({.caption = Setting::DUNGEON_NAME.at(id),
                        .icon = "ranking",
                        .onClick = [&title, id] { title.DisplayRanking(id); }});
  }
  const View view = AddView(screen.root, [&title] { title.DisplayMain(); });
  for (int id = 0; Button * button : AddMenu(view.body, dungeons)) {
    button->name = Cat("Dungeon", id, "Button");
    if (id > 0) panel.laterDungeons.at(id - 1) = button;
    ++id;
  }
}

void BuildRuns(Widget& parent, Title& title) {
  RankingPanel& panel = title.rankingPanel;
  const Screen screen = AddScreen(parent, title, "library", "");
  panel.titleRanking = &screen.root;
  panel.rankingName = &screen.heading;

  const View list = AddView(screen.root, [&title] { title.RankingReturn(); });
  panel.rankingView = &list.root;
  panel.rankingContent = &AddList(list.body);
  panel.rankingEmpty =
      &list.body.Add<Text>({}, Label(BODY_SIZE, Align::Center, ASH), "まだ記録がありません");

  const View page = AddView(screen.root, [&title] { title.RankingDetailReturn(); });
  panel.rankingDetailView = &page.root;
  panel.rankingViewContent = &AddPage(page.body, {}, ReportStyle());
  AddPaging(
      page.footer, [&title] { title.RankingPrevious(); }, [&title] { title.RankingNext(); });
  AddShareButton(page.footer, [&title] { title.RankingTweet(); });
}

}  // namespace

void BuildRankingScreens(Widget& parent, Title& title) {
  BuildDungeonMenu(parent, title);
  BuildRuns(parent, title);
}

}  // namespace kelvantor
