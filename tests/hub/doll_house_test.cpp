/*
 * Plays through the rooms of the doll house: talking to the dolls, earning a blood stone by
 * watching a video, and trading stones for relics or offerings. The fake devices supply the clock
 * and the end of the video, so a test decides when the rest period starts and how the video
 * finished. Refusals are checked by comparing the whole progress before and after.
 */
#include "hub/hub_test.h"
#include "support/late_save.h"

namespace kelvantor {
namespace {

using testing::HasSubstr;
using DollHouse = HubTest;

TEST_F(DollHouse, TalksFollowTheStoryAndComeRoundAgain) {
  LaunchAt(1);
  TapEach({"DollHouse", "BloodWitch"});
  EXPECT_EQ(FindButton("DollGetStone"), nullptr);
  // Each line is checked before the tap that replaces it, and the fourth check expects the first
  // of three lines again.
  for (const int line : {0, 1, 2, 0}) {
    EXPECT_TRUE(Shows(Setting::TALK_TEXT_WITCH[0][line]));
    Tap("DollTalk");
  }
  TapEach({"Back", "CreateDoll"});
  EXPECT_TRUE(Shows(Setting::TALK_TEXT_CREATE[1][0]));
  EXPECT_EQ(FindButton("DollExchangeStone"), nullptr);

  LaunchToMenu(FillLateProgress);
  TapEach({"DollHouse", "AssistantDoll"});
  EXPECT_TRUE(Shows(Setting::TALK_TEXT_ASSISTANT_EX[0]));
  TapEach({"Back", "SneakDoll"});
  EXPECT_TRUE(Shows(Setting::TALK_TEXT_SNEAK[2][0]));
}

TEST_F(DollHouse, OneVideoPaysOneStoneAndTheWitchRestsFifteenMinutes) {
  LaunchAt(2);
  // The first ConfirmOK starts the video. The two taps after it come while it plays and must
  // neither start a second one nor cancel it.
  TapEach({"DollHouse", "BloodWitch", "DollGetStone", "ConfirmOK", "ConfirmOK", "ConfirmCancel"});
  EXPECT_EQ(devices.videosShown, 1);
  EXPECT_EQ(FindButton("DollGetStone"), nullptr);
  // The rest counts from the moment the video ends, 13:00, so the next stone is due at 13:15.
  devices.now = DateTime::Of(2026, 4, 1, 13);
  devices.EndVideo(ShowResult::Finished);
  EXPECT_EQ(Dialog(), "血石を1つ入手しました");
  EXPECT_EQ(Stored().bloodStone, 2);
  Tap("ConfirmOK");
  EXPECT_TRUE(Shows("（採血可能になるまであと約15分）"));

  // The last case has set the clock back.
  for (const auto& [hour, minute, wait] : {std::array{13, 5, 10}, {13, 14, 1}, {11, 0, 135}}) {
    // The wait is the time left until 13:15: ten minutes at 13:05, one at 13:14 and 135 at 11:00.
    devices.now = DateTime::Of(2026, 4, 1, hour, minute);
    ExpectRefused("DollGetStone",
                  "アイラの体が採血可能な状態まで回復していません\r\n※回復まであと約" +
                      std::to_string(wait) + "分");
  }
  devices.now = DateTime::Of(2026, 4, 1, 13, 15);
  TapEach({"Back", "BloodWitch"});
  EXPECT_TRUE(Shows("（現在採血可能な状態です）"));
}

TEST_F(DollHouse, AVideoNotSeenToItsEndChangesNothing) {
  LaunchAt(2);
  const SystemData before = System();
  TapEach({"DollHouse", "BloodWitch"});
  for (const auto& [result, notice] :
       {std::pair{ShowResult::Failed, "動画の再生に失敗しました"},
        {ShowResult::Skipped, "動画が最後まで再生されませんでした"}}) {
    TapEach({"DollGetStone", "ConfirmOK"});
    devices.EndVideo(result);
    EXPECT_EQ(Dialog(), notice);
    Tap("ConfirmOK");
  }
  // With no video ready the failure comes straight from ConfirmOK, without an EndVideo.
  devices.videoReady = false;
  Tap("DollGetStone");
  ExpectRefused("ConfirmOK", "動画の再生に失敗しました");
  EXPECT_TRUE(System() == before);
}

TEST_F(DollHouse, AlchemyMakesTheBestRelicSoFarUpToTheLimit) {
  LaunchAt(4, [](SystemData& system) { system.relicList[3].relics[1] = 998; });
  TapEach({"DollHouse", "CreateDoll"});
  EXPECT_EQ(app->canvas.Find<Dropdown>("DollCreateType").Options().size(), 6);
  Choose("DollCreateType", 1);
  // Options count from 0, so this asks for two. One stone is too few; with two stones, 998 + 2
  // would pass the limit of 999. Asking for one then fits exactly.
  Choose("DollCreateNum", 1);
  ExpectRefused("DollExchangeStone", "血石が足りません\r\n※作成物1個当たり1個の血石が必要です");
  System().bloodStone = 2;
  ExpectRefused("DollExchangeStone", "所持上限を超えるため処理できません");

  Choose("DollCreateNum", 0);
  Tap("DollExchangeStone");
  EXPECT_EQ(Dialog(), "血石1個と戦士系の遺物1個を交換します");
  Tap("ConfirmOK");
  EXPECT_THAT(Dialog(), HasSubstr(Setting::medalSettings[Medal::CreateRelic].name));
  EXPECT_EQ(System().relicList[3].relics[1], 999);
  EXPECT_EQ(System().bloodStone, 1);
}

TEST_F(DollHouse, AlchemyMakesWhatWasAskedWhateverTheFormSaysLater) {
  LaunchToMenu(FillLateProgress);
  TapEach({"DollHouse", "CreateDoll"});
  Choose("DollCreateType", 8);
  Choose("DollCreateNum", 2);
  Tap("DollExchangeStone");
  EXPECT_EQ(Dialog(), "血石3個と冷血の供儀(技量上昇)の供物3個を交換します");
  // Changes the form behind the open dialog to ten pieces. The trade must still be for the three
  // that the dialog named.
  app->canvas.Find<Dropdown>("DollCreateNum").SetValue(9);
  Tap("ConfirmOK");
  EXPECT_EQ(Dialog(), "");
  EXPECT_TRUE(Shows("「竜の逆鱗3個作りました。ごちそうさまでした」"));
  EXPECT_EQ(System().offerings[MONSTER_TYPE::Dragon], 43);
  EXPECT_EQ(System().bloodStone, 125);
}

}  // namespace
}  // namespace kelvantor
