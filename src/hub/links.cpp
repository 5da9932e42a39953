// The links that open in the browser: the store page, and posts about a memoir or a run.

#include <memory>

#include "engine/game_manager.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "platform/application.h"

namespace kelvantor {
namespace {

std::string MemoirPost(const MemoirData& memoir) {
  std::string post;
  AddLine(post, Setting::LV, memoir.Level(), " : ", memoir.Name());
  for (STATUS stat : Values<STATUS>()) {
    Append(post, Index(stat) > 0 ? "  " : "", Setting::STATUS_NAME[stat], ":", memoir.status[stat]);
  }
  AddLine(post);
  return post;
}

std::string RunPost(const ScoreData& run) {
  const DungeonData& dungeon = run.dungeonData;
  const std::string end = run.isClear ? "、クリア" : Cat("、第", run.floor, "層");
  std::string post;
  if (dungeon.isRitualDungeon) {
    AddLine(post, dungeon.memoir.value().Name(), "の墓", end);
  } else {
    AddLine(post, dungeon.name, end);
    AddLine(post, "スコア : ", run.score, "点");
  }
  AddLine(post, "遺体 : ", run.memoirsName);
  AddLine(post, "ＬＰ : ", run.lp, " / ", run.maxLp);
  return post;
}

}  // namespace

// The answer comes a moment later, and the hub answers taps meanwhile. It holds this object
// weakly, since the scene may have been left by then.
void Title::OpenLink(const std::string& link) {
  App().devices.OpenUrl(link, [title = std::weak_ptr(self)](bool opened) {
    if (const std::shared_ptr<Title* const> alive = title.lock()) (*alive)->HearLink(opened);
  });
}

// The player may have moved on to another screen, which the line suits as well. It gives way to
// whatever else holds the dialog, to a run that is starting and to the game's end.
void Title::HearLink(bool opened) {
  if (opened || starting || App().IsQuitting() || hub.titleConfrim->IsActive()) return;
  Refuse("ページを開けませんでした\r\nブラウザーの設定を確認してください");
}

// A desktop has no store application to take Setting::STORE_URL.
void Title::OpenStorePage() { OpenLink(Setting::STORE_WEB_URL); }

// Each opens the page that composes the post; sending it is up to the player.
void Title::MemoirsTweet() {
  OpenLink(Setting::TWEET_MEMOIR + EscapeUrl(MemoirPost(Game().systemData.memoirs.at(selected))));
}

void Title::RankingTweet() {
  const ScoreData& run = ranking->at(selected);
  const DungeonData& place = run.dungeonData;
  OpenLink(Setting::TWEET_RANKING.at(place.isRitualDungeon ? Setting::RITUAL_INDEX : place.id) +
           EscapeUrl(RunPost(run)));
}

}  // namespace kelvantor
