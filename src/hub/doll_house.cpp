// The doll house: the talks, the witch's blood and the alchemy doll's trade.

#include <algorithm>

#include "data/counts.h"
#include "engine/game_manager.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "hub/unlocks.h"
#include "platform/application.h"
#include "platform/ui/dropdown.h"

namespace kelvantor {
namespace {

constexpr std::string_view VIDEO_PLACEMENT = "rewardedVideo";
constexpr std::string_view VIDEO_FAILED = "動画の再生に失敗しました";

// A line in the frame of the talk tables, whose line breaks leave room for the portrait.
std::string Speech(std::string_view speaker, std::string_view words) {
  return Cat("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", speaker, "：\r\n「", words, "」");
}

Setting::TextList TalkLines(TITLE_TALK partner) {
  const SystemData& system = Game().systemData;
  // Progress beyond the table stays on its last row: with 5 rows, progress 7 reads row 4. The
  // table needs at least one row, since for an empty one `size() - 1` wraps round and `at` throws.
  const auto rowOf = [&system](const auto& table) {
    return table.at(std::min<std::size_t>(table.size() - 1, system.progressStory));
  };
  switch (partner) {
    case TITLE_TALK::BloodWitch: return rowOf(Setting::TALK_TEXT_WITCH);
    case TITLE_TALK::CreateDoll: return rowOf(Setting::TALK_TEXT_CREATE);
    case TITLE_TALK::SneakDoll: return rowOf(Setting::TALK_TEXT_SNEAK);
    case TITLE_TALK::AssistantDoll: break;
  }
  // With the witch's memoir in the armour the assistant speaks from her special lines, whatever
  // the story progress.
  const bool wearsTheWitch =
      system.GetCurrentMemoir().uid == Setting::UNIQUE_MEMOIR_START + MemoirData::WITCH;
  return wearsTheWitch ? Setting::TALK_TEXT_ASSISTANT_EX : rowOf(Setting::TALK_TEXT_ASSISTANT);
}

// The moment stored in `bloodDate` itself already counts as recovered.
bool CanGetBloodStone() { return DateTime::Now() >= Game().systemData.bloodDate; }

// All the minutes left: over an hour's worth when the clock has been set back.
std::int64_t GetBloodStoneTimer() {
  return DateTime::Now().MinutesUntil(Game().systemData.bloodDate);
}

// What the alchemy doll can make: the best relic so far of each job, then each kind of offering.
struct Product {
  std::string option;
  std::string description;
  std::string_view name;
  // Points at the stock in the save data, so adding through it changes what the player owns. Fetch
  // a product when it is needed and do not keep it across a question.
  int* owned;
  int limit;
};

Product ProductOf(int type) {
  SystemData& system = Game().systemData;
  // Types below `JOB_NUM` are relics by job and the rest are offerings, counted from 0 again after
  // subtracting it. Were there 4 jobs, type 5 would be offering 1.
  if (type < Setting::JOB_NUM) {
    // The relic made is of the highest open rank: with 3 ranks open that is index 2.
    const int rank = OpenRelicRanks() - 1;
    const std::string relicOfJob = Cat(Setting::MEMOIRS_JOB_TYPE.at(type), "系の遺物");
    return {.option = relicOfJob,
            .description = relicOfJob,
            .name = Setting::RELIC_NAME.at(type).at(rank),
            .owned = &system.relicList.at(rank).relics.at(type),
            .limit = Setting::RELIC_NUM_MAX};
  }
  const int kind = type - Setting::JOB_NUM;
  const std::string_view raised = Setting::STATUS_NAME.at(kind);
  return {.option = Cat(raised, "上昇の供物"),
          .description = Cat(Setting::ADD_RITUAL_NAME.at(kind), "(", raised, "上昇)の供物"),
          .name = Setting::OFFERRING_NAME.at(kind),
          .owned = &system.offerings.at(kind),
          .limit = Setting::OFFERING_NUM_MAX};
}

std::vector<std::string> ProductOptions(bool withOfferings) {
  // The options follow the numbering of `ProductOf`, so the dropdown's position can be passed to
  // it unchanged. Leaving out the offerings shortens the end and shifts nothing.
  std::vector<std::string> options(Setting::JOB_NUM + (withOfferings ? TribeArray::size() : 0));
  for (int type = 0; std::string & option : options) option = ProductOf(type++).option;
  return options;
}

}  // namespace

void Title::DisplayDollHouse() { Show(dollHousePanel.titleDollHouse); }

void Title::DisplayDollTalk(TITLE_TALK partner) {
  // Each partner has lines of their own, perhaps fewer than the last one, so the position starts
  // over before `DollTalk` uses it as an index.
  talking = 0;
  DollTalk(partner);
  for (TITLE_TALK other : Values<TITLE_TALK>()) {
    dollHousePanel.partners[other]->SetActive(other == partner);
  }

  const bool trades = IsOpen(Unlock::BloodStones);
  if (partner == TITLE_TALK::BloodWitch) {
    dollHousePanel.dollGetBloodStoneButton->SetActive(trades);
    // Until the trade is open the witch is shown rested, whatever date is stored.
    ShowWitch(!trades || CanGetBloodStone());
    UpdateGetBloodStoneDesc();
  } else if (partner == TITLE_TALK::CreateDoll) {
    dollHousePanel.dollBloodStoneExchangeButton->SetActive(trades);
    if (trades) {
      // Filled anew at each visit, since the unlocks decide whether offerings are listed.
      dollHousePanel.dollCreateTypeDropdown->SetOptions(ProductOptions(IsOpen(Unlock::Offerings)));
    }
  }
  Show(dollHousePanel.titleDollTalk);
}

void Title::DollTalk(TITLE_TALK partner) {
  const Setting::TextList lines = TalkLines(partner);
  // Shows the present line and then moves on, so `talking` is the line for the next call.
  dollHousePanel.dollTalk->SetText(lines[talking]);
  talking = NextOf(talking, Count(lines));
}

void Title::ShowWitch(bool rested) const {
  dollHousePanel.dollImgWitch1->SetActive(rested);
  dollHousePanel.dollImgWitch2->SetActive(!rested);
}

void Title::UpdateGetBloodStoneDesc() const {
  std::string text;
  AddLine(text, "※動画広告が再生されます");
  AddLine(text, "※連続で血を抜くことはできません");
  AddLine(text, CanGetBloodStone()
                    ? "（現在採血可能な状態です）"
                    : Cat("（採血可能になるまであと約", GetBloodStoneTimer(), "分）"));
  dollHousePanel.dollGetBloodStoneDesc->SetText(text);
}

void Title::DollGetStone() {
  if (!CanGetBloodStone()) {
    return Refuse(Cat("アイラの体が採血可能な状態まで回復していません\r\n※回復まであと約",
                      GetBloodStoneTimer(), "分"));
  }
  // Neither the stone nor the waiting time changes on OK. Both wait for the result of the video.
  Ask(TITLE_CONFIRM::GetStone, "動画広告を視聴後、血石1個を獲得します", [this] { PlayVideo(); });
}

// The dialog stays up, deaf to its buttons, until the result replaces its text. So nothing can ask
// for a second video, or reload the scene from under the callback.
void Title::PlayVideo() {
  RewardedVideo& video = App().devices.Video();
  if (!video.IsReady(VIDEO_PLACEMENT)) return Refuse(VIDEO_FAILED);
  // Set before `Show`, so that a result which came back at once would still be the last to write
  // the flag and the buttons would not stay dead.
  videoPlaying = true;
  // `Answer` hid the dialog before it ran this callback, so it has to be raised again.
  hub.titleConfrim->SetActive(true);
  video.Show(VIDEO_PLACEMENT, [this](ShowResult result) { HandleShowResult(result); });
}

void Title::HandleShowResult(ShowResult result) {
  // Cleared first, because `Answer` ignores both buttons while it is set and each path below ends
  // in a message the player must be able to close.
  videoPlaying = false;
  if (result == ShowResult::Failed) return Refuse(VIDEO_FAILED);
  // A failed or skipped video leaves `bloodDate` as it was, so the player may try again right
  // away.
  if (result == ShowResult::Skipped) return Refuse("動画が最後まで再生されませんでした");

  SystemData& system = Game().systemData;
  // The wait runs from the end of the video. `UpdateGetBloodStoneDesc` below reads this date, so
  // it must be stored first.
  system.bloodDate = DateTime::Now().AddMinutes(Setting::BLOOD_STONE_TIME);
  Raise(system.bloodStone);
  Raise(system.witchUse);
  hub.UpdateBloodStones();
  Attention("血石を1つ入手しました", SE::Found);
  ShowWitch(false);
  dollHousePanel.dollTalk->SetText(Speech("魔女アイラ", "・・・"));
  UpdateGetBloodStoneDesc();
  // Comes last, so that the stone and the new waiting time are saved together.
  SaveProgress();
}

void Title::DollExchangeStone() {
  const int type = dollHousePanel.dollCreateTypeDropdown->Value();
  // The first option has position 0 and means one piece.
  const int count = dollHousePanel.dollCreateNumDropdown->Value() + 1;
  if (Game().systemData.bloodStone < count) {
    return Refuse("血石が足りません\r\n※作成物1個当たり1個の血石が必要です");
  }
  const Product product = ProductOf(type);
  // Filling the stock exactly is allowed: with a limit of 99 and 97 owned, 2 pieces pass and 3 are
  // refused.
  if (*product.owned + count > product.limit) return Refuse("所持上限を超えるため処理できません");
  Ask(TITLE_CONFIRM::ExchangeStone,
      Cat("血石", count, "個と", product.description, count, "個を交換します"),
      [this, type, count] { ExchangeStones(type, count); });
}

void Title::ExchangeStones(int type, int count) const {
  const Product product = ProductOf(type);
  *product.owned += count;
  dollHousePanel.dollTalk->SetText(
      Speech("錬金人形", Cat(product.name, count, "個作りました。ごちそうさまでした")));
  Game().systemData.bloodStone -= count;
  Raise(Game().systemData.createDollGive, count);
  hub.UpdateBloodStones();
  Sound().PlaySingle(SE::Found);
  // The answer is spoken in the talk frame, not in the dialog, so the dialog is free to show the
  // medal at once.
  AwardMedal(Medal::CreateRelic);
}

}  // namespace kelvantor
