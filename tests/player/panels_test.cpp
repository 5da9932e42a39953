/*
 * Works the panels around the floor the way a player does: status line, monster pages, equipment,
 * use panel, menu and settings. Tests set the hero's or a monster's data directly, tap buttons or
 * cells, and compare the text shown. They also check what closing a panel does to the game, since
 * choices take effect only then and reading must not cost a turn.
 */
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "player/player_test.h"

namespace kelvantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Panels : public PlayerTest {
 protected:
  // Looked up anew on each call, so it also finds the camera after a test has relaunched the game.
  static const Camera& Minimap() { return App().scene.Find<Camera>("Minimap Camera"); }
};

TEST_F(Panels, TheStatusLineWarnsByColour) {
  struct Case {
    int hp;
    int maxHp;
    int turn;
    std::string_view shown;
  };
  Start();
  // Yellow stands for low HP or for turn 49, after which the HP drain begins. Red outranks it, as
  // 29/200 on turn 49 shows. The maximum matters too: 30/200 is yellow, but 30/30 is red.
  for (const Case& each :
       {Case{60, 200, 48, "HP60/200"}, Case{30, 200, 0, "<color=yellow>HP30/200</color>"},
        Case{200, 200, 49, "<color=yellow>HP200/200</color>"},
        Case{29, 200, 49, "<color=red>HP29/200</color>"},
        Case{30, 30, 0, "<color=red>HP30/30</color>"}}) {
    Hero().hp = each.hp;
    Hero().maxHp = each.maxHp;
    Game().floorData.turn = each.turn;
    Me().UpdateStatus();
    EXPECT_EQ(Me().statusLine.hpText->GetText(), each.shown);
  }

  Hero().lp = 1;
  Hero().mp = Hero().maxMp = 0;
  Afflict(Hero(), BADSTATUS::Poison, 3);
  Me().UpdateStatus();
  EXPECT_TRUE(Shows("<color=red>LP1/3</color>"));
  EXPECT_TRUE(Shows("<color=red>MP0/0</color>"));
  // An active status shows its remaining turns, here 3, and the others show the resistance of 10.
  EXPECT_TRUE(Shows("<color=magenta>毒3</color> 石10 暗10 \n封10 混10 災10 "));
}

TEST_F(Panels, TapsLeafThroughAMonstersPagesWhileTheGameStandsStill) {
  Start({.monsters = {{Monster::Slime, {10, 7}}, {Monster::Slime, {4, 7}, Elite::Stone}}});
  TapCell({10, 7});
  EXPECT_TRUE(Shows("スライム  (No.001)"));
  EXPECT_THAT(Me().enemyInfo.enemyDataDescText->GetText(),
              testing::AllOf(StartsWith("状態：異常なし\n"),
                             HasSubstr("ＨＰ：180 / 180\n攻撃：物理120\n付加：なし\n"
                                       "防御：物理40% 炎15% 氷50% 電0%\n"
                                       "耐性：毒 75/75 石 75/75 暗 75/75 \n　　　封 15/15 ")));
  // The tap only closes the page. No swing is heard, so it did not reach the game as an attack.
  Tap(app->canvas.Find("Attack"));
  EXPECT_FALSE(Shows("No.001"));
  EXPECT_FALSE(Heard(SE::Swing));

  // An elite has two pages: the first tap opens one, the second turns to the other, and the third
  // closes it.
  TapCell({4, 7});
  EXPECT_TRUE(Shows("石無効 "));
  TapCell({4, 7});
  EXPECT_TRUE(Shows("貪食  (No.002)"));
  TapCell({4, 7});
  EXPECT_FALSE(Shows("No.002"));

  Foe().SetShown(false);
  TapCell({10, 7});
  EXPECT_FALSE(Shows("No.001"));
}

TEST_F(Panels, EveryMonstersPageFitsOnTheScreen) {
  Start({.monsters = {Dummy({8, 7})}});
  for (Monster kind : Values<Monster>()) {
    Foe().enemyData = EnemyData(kind, Elite::Poison);
    TapCell({8, 7});
    // Bounds are stale until the new text has been laid out.
    app->canvas.LayOut();
    const Widget& page = *Me().enemyInfo.enemyDataDescText;
    EXPECT_LT(page.Bounds().Bottom(), Canvas::MIN_HEIGHT - 60) << Foe().Name();
    // Closed by hand, or the next tap would turn the page instead of opening one for the new kind.
    Me().enemyInfo.enemyDataArea->SetActive(false);
  }
}

TEST_F(Panels, ClosingTheExchangeEquipsTheChoicesAndTakesNoTurn) {
  Start({.items = {Worn(Sword::Short), ItemData(Sword::Claymore), Worn(Shield::Buckler)},
         .skills = {Skill::Expert}});
  // Opening and closing without a new choice must leave no message and no sound.
  Tap("装備");
  Tap("決定");
  EXPECT_TRUE(Hero().messages.empty());
  EXPECT_FALSE(Heard(SE::Equip));

  Tap("装備");
  Choose("LeftHand", 0);
  Tap("攻撃");
  EXPECT_TRUE(Hero().currentShield.IsPlaceholder());
  EXPECT_TRUE(Hero().currentSword.Is(Sword::Short));
  EXPECT_TRUE(Logged("に持ち替えたスキル「"));

  Tap("装備");
  // Entry 0 is the empty hand, so 2 is the second sword.
  Choose("RightHand", 2);
  EXPECT_TRUE(Shows("[武器] クレイモア"));
  TapAndSettle("決定");
  EXPECT_TRUE(Logged("装備条件を満たしていないためクレイモアは装備できなかった"));
  // The refused sword does not bring the old one back: the right hand ends up empty.
  EXPECT_TRUE(Hero().currentSword.IsPlaceholder());
  EXPECT_EQ(Turn(), 0);
}

TEST_F(Panels, TheUsePanelMarksWhatIsOfNoUseAndRemembersTheChoice) {
  Start({.items = {ItemData(Potion::HpPotion), ItemData(Wand::Wind), ItemData(Wand::Fire)}});
  Tap("武技");
  EXPECT_TRUE(Logged("武技を覚えていない"));

  Hero().potion = 3;
  Hero().itemList[2].num = 0;
  // Past the end of a list of three, so the panel falls back to the last item.
  Hero().itemSelect = 5;
  Tap("道具");
  // The potion's number is its remaining cooldown, while the wands show their uses left.
  EXPECT_THAT(Me().use.dropdown->Options(),
              ElementsAre("<color=red>ミニポーション (3)</color>", "風刃の杖 (5)",
                          "<color=red>火炎の杖 (0)</color>"));
  EXPECT_TRUE(Shows("火炎の杖 (0)\r\n"));
  Tap("UsePrevious");
  EXPECT_TRUE(Shows("風刃の杖 (5)\r\n"));
  TapAndSettle("使う");

  Tap("道具");
  EXPECT_TRUE(Shows("風刃の杖 (4)\r\n"));
  Tap("UseNext");
  TapAndSettle("攻撃");
  EXPECT_FALSE(FindButton("使う"));
  // Leafing on and leaving through the attack button changes neither the remembered choice nor the
  // turn; the one turn counted is the wand's.
  EXPECT_EQ(Hero().itemSelect, 1);
  EXPECT_EQ(Turn(), 1);
}

TEST_F(Panels, TheMenuBorrowsTheMinimapAndGivesItBack) {
  Start({.floor = 2, .turn = 4});
  const CameraView small = Minimap().View();
  // Enough lines to overflow the log, so that a large offset shows it opening at its end.
  for (int line = 0; line < 60; ++line) Game().Message("…");
  Tap("メニュー");
  // Turns count from zero, so 4 is shown as the fifth.
  EXPECT_TRUE(
      Shows(" ターン　：5ターン目\n 階層数　：2 / 2層\n 魔物数　：2体 / 層\n\n"
            "＜出現する魔物＞\n ？？？？\n\n＜ステータス＞"));
  EXPECT_FALSE(Foe().IsShown());
  EXPECT_EQ(Minimap().viewport, Me().menu.minimapFrame->Bounds());
  Tap("Log");
  app->canvas.LayOut();
  EXPECT_GT(Me().menu.logView->Offset(), 1000);

  Tap("閉じる");
  EXPECT_TRUE(Foe().IsShown());
  EXPECT_EQ(Minimap().viewport, small.viewport);
  EXPECT_EQ(Minimap().position, small.position);
}

TEST_F(Panels, TheStatusPageSaysWhenItHasNoSkillOrItemToList) {
  Start();
  Tap("メニュー");
  EXPECT_TRUE(Shows("\n\n＜スキル＞\n なし\n\n＜アイテム＞\n なし\n\n"));
  Tap("閉じる");

  Start({.items = {ItemData(Potion::Restart)}, .skills = {Skill::Guard}});
  Tap("メニュー");
  EXPECT_TRUE(Shows("\n\n＜スキル＞\n 1.守護者\n\n＜アイテム＞\n 1."));
  // This text would follow either heading, so one check covers both lists.
  EXPECT_FALSE(Shows("＞\n なし"));
}

TEST_F(Panels, VolumesCountAtOnceAndTogglesOnLeavingTheMenu) {
  Start();
  Tap("メニュー");
  Tap("Config");
  Tap("MinimapConfig");
  const Rect slider = Me().config.bgmSlider->Bounds();
  Drag(slider.Center(), {slider.Right(), slider.y});
  EXPECT_EQ(Game().configData.bgmVolume, 1);
  EXPECT_EQ(Me().config.bmgVolumeText->GetText(), "100");
  // The minimap was switched off above, but the setting keeps its old value until the menu is
  // left, unlike the volume.
  EXPECT_TRUE(Game().configData.minimap);

  Tap("Exit");
  Kill();
  Launch();
  TapAndSettle("Continue");
  EXPECT_FALSE(Minimap().enabled);
  EXPECT_EQ(Game().configData.bgmVolume, 1);
}

}  // namespace
}  // namespace kelvantor
