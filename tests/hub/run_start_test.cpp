/*
 * Checks how a run is started, suspended, continued and lost, from the dungeon list to the first
 * steps inside. The tests read the outcome from the attempt count, the hero's place and the
 * Continue button.
 */
#include "hub/hub_test.h"

namespace kelvantor {
namespace {

class StartingARun : public HubTest {
 protected:
  void SuspendARun() {
    LaunchToMenu();
    TapEach({"Dungeon", "Dungeon0Button", "DungeonStart"});
    SuspendRun();
  }
};

TEST_F(StartingARun, TheListEndsAtTheFirstUnclearedDungeonAndHidesUnreachedFloors) {
  LaunchAt(2, [](SystemData& system) {
    system.attackDungeon[2] = 4;
    // The first three floors were reached, so their monsters are named, and the fourth shows only
    // question marks.
    system.arrivalFloor[2] = 3;
  });
  Tap("Dungeon");
  EXPECT_EQ(FindButton("Dungeon3Button"), nullptr);
  Tap("Dungeon2Button");
  EXPECT_TRUE(Shows(" 挑戦数　 : 4回\r\n 階層数　 : 6層\r\n 魔物数　 : 6体 / 層\r\n\r\n"));
  EXPECT_TRUE(Shows(" × 2\r\n\r\n [第4層]\r\n  ？？？？\r\n\r\n [第5層]"));
  EXPECT_TRUE(Shows("  No.009 スモッグ × 2\r\n"));
}

TEST_F(StartingARun, TheLastDungeonStatesItsTollsAndAsksForThreeLp) {
  LaunchAt(6, [](SystemData& system) { system.itemBox = {ItemData(Ring::Poor)}; });
  TapEach({"Dungeon", "Dungeon6Button"});
  EXPECT_TRUE(
      Shows(" 魔物数　 : 12体 / 層\r\n 異名持ち : <color=blue>_</color>4体\r\n"
            " 上位魔物 : <color=blue>_</color>3種\r\n 最大ＬＰ : －2\r\n 最大ＨＰ : －20%\r\n"
            " 魔物ＨＰ : ＋20%\r\n\r\n＜出現する魔物＞\r\n 入るたびに変化する\r\n"));
  ExpectRefused("DungeonStart",
                "ＬＰが追加儀法による減少量以下しかないため入れません\r\n"
                "※御守による増減量を含めて3以上のＬＰが必要です");
  // Three of these rings bring the LP to 0 by themselves, which has a message of its own.
  System().itemBox.assign(3, ItemData(Ring::Poor));
  ExpectRefused("DungeonStart",
                "所持している御守の効果によってＬＰが0になってしまうため入れません");

  // With this pair the LP comes to exactly 3, the least allowed, and the dungeon's toll of 2
  // leaves 1.
  System().itemBox = {ItemData(Ring::Poor), ItemData(Ring::Fool)};
  Tap("DungeonStart");
  Settle();
  EXPECT_EQ(Game().dungeonData.id, 6);
  EXPECT_EQ(Hero().lp, 1);
}

TEST_F(StartingARun, ASuspendedRunIsGivenUpOnlyOnOk) {
  SuspendARun();
  TapEach({"Dungeon", "Dungeon0Button", "DungeonStart"});
  EXPECT_EQ(Dialog(), "中断データがあります\r\n中断データが消えますがよろしいですか？");
  // Cancelling keeps the suspended run: Continue resumes it, still as the first attempt.
  TapEach({"ConfirmCancel", "Back", "Back", "Continue"});
  Settle();
  EXPECT_EQ(Game().dungeonData.attackNum, 1);

  SuspendRun();
  TapEach({"Dungeon", "Dungeon0Button", "DungeonStart", "ConfirmOK"});
  Settle();
  EXPECT_EQ(Game().dungeonData.attackNum, 2);
  EXPECT_EQ(FindButton("Back"), nullptr);
}

TEST_F(StartingARun, ASecondPressBeforeTheReloadDoesNothing) {
  LaunchToMenu();
  // The hub is called directly, with no step between the calls, so both land before the reload. A
  // second start that counted would make attackDungeon 2.
  Hub().DungeonStart();
  Hub().DungeonStart();
  Step();
  SuspendRun();
  EXPECT_EQ(System().attackDungeon[0], 1);

  const Cell cell = HeroCell();
  Hub().LoadGame();
  Hub().LoadGame();
  Step();
  Settle();
  EXPECT_FALSE(Game().displayTitle);
  EXPECT_EQ(HeroCell(), cell);
}

TEST_F(StartingARun, ContinuingReadsOnlyThePlayerAgain) {
  SuspendARun();
  Launch();
  int read = Game().saveUtil.TextsRead();
  Tap("Continue");
  Settle();
  EXPECT_FALSE(Game().displayTitle);
  // The player object's start at the launch took the player, and the reloaded one takes what
  // Continue read.
  EXPECT_EQ(Game().saveUtil.TextsRead(), read + 1);

  // A signed log far longer than play makes is read once at the launch, and refused on Continue.
  SuspendRun();
  // The running game is ended before its save is edited from outside.
  Kill();
  {
    Preferences store(devices.saveFile);
    SavedRecords records;
    SaveUtil save(store, records);
    PlayerData player = save.LoadPlayerData();
    player.messages.assign(10 * Setting::MESSAGE_MAX, std::string(3000, 'a'));
    save.SavePlayerData(player);
    // The hash is made to match the edited player, so the refusal comes from the length of the log
    // and not from a failed hash.
    store.Set("Hash2", save.GetDungeonDataHash());
    store.Flush();
  }
  Launch();
  read = Game().saveUtil.TextsRead();
  ExpectRefused("Continue", "正常に終了されなかったため冒険を再開できませんでした");
  EXPECT_EQ(Game().saveUtil.TextsRead(), read);
}

TEST_F(StartingARun, AContinuedRunThatIsKilledIsLost) {
  SuspendARun();
  Tap("Continue");
  Settle();
  // Launching without suspending or closing stands for the kill. The refusal is told once, and
  // from then on Continue is disabled.
  Launch();
  ExpectRefused("Continue", "正常に終了されなかったため冒険を再開できませんでした");
  EXPECT_FALSE(FindButton("Continue")->interactable);
  CloseWindow();
  Launch();
  EXPECT_FALSE(FindButton("Continue")->interactable);
}

}  // namespace
}  // namespace kelvantor
