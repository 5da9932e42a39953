// Whole stretches of the game, played from a new save with nothing but taps.

#include "engine/game_util.h"
#include "platform/strings.h"
#include "platform/ui/slider.h"
#include "scenes/game.h"
#include "support/fighter.h"
#include "support/game_test.h"

namespace kelvantor {
namespace {

// The helpers follow one another in a fixed round: Enter starts a dungeon, FightToTheResult plays
// it until the result shows, a tap leaves the result, and ReadOn goes through the story until
// Continue can be found, ready for the next Enter.
class Journey : public GameTest {
 protected:
  // Reads whatever story is open and takes every medal.
  void ReadOn() {
    while (!FindButton("Continue")) Tap(FindButton("ConfirmOK") ? "ConfirmOK" : "StoryNext");
  }

  void Enter(int dungeon) {
    Tap("Dungeon");
    Tap(Cat("Dungeon", dungeon, "Button"));
    Tap("DungeonStart");
  }

  // Takes the stairs, gets up again after a fall, and tries anew when no LP is left.
  void FightToTheResult(const std::function<void()>& move) {
    for (int moves = 0; Settle(), !Game().player->isResultDisplay; ++moves) {
      // A failed ASSERT leaves only this function, so the test that called it runs on. The cap
      // turns an endless fight into a failure once moves reaches 5000.
      ASSERT_LT(moves, 5000);
      if (FindButton("Yes")) {
        // The same button serves several questions, so confirmMode picks the answer: No to the
        // game-over question, Yes to any other.
        Tap(Game().player->confirmMode == CONFIRM::GameOver ? "No" : "Yes");
      } else if (Game().player->isGameOver) {
        TapAt({270, 300});
      } else {
        move();
      }
    }
  }

  // A newcomer's potion, and the one art, which goes through clay better than steel does.
  void FightWithCare() {
    // The first entry is taken for the potion, so itemList must not be empty; num tells whether
    // one is left.
    const ItemData& potion = Hero().itemList.front();
    if (Hero().hp < Hero().maxHp / 2 && potion.num > 0 && Hero().potion == 0) {
      Use(Potion::HpPotion);
    } else if (GameUtil::GetEnemy(HeroCell() + HeroFacing())) {
      Use(Arts::Thunder);
    } else {
      FightOneMove(*this);
    }
  }

  // One mighty blow leaves nothing to split, and lightning finds those that will not stand.
  void FightAsAChampion() {
    const auto keepsAway = [](const Enemy* enemy) { return enemy->enemyData.fov == 0; };
    // Guards both Use calls below: a hero who is not normal, or who lacks either arts or magic,
    // falls through to FightOneMove.
    const bool able = Hero().IsNormal() && !Hero().artsList.empty() && !Hero().magicList.empty();
    if (able && GameUtil::GetEnemy(HeroCell() + HeroFacing())) {
      Use(Arts::Thunder);
    } else if (able && Hero().mp >= 8 &&
               std::ranges::any_of(GameUtil::GetAroundEnemies(*Game().player, 3), keepsAway)) {
      Use(Magic::Thunder);
    } else {
      FightOneMove(*this);
    }
  }

  static void WearAChampion() {
    MemoirData champion(MemoirData::NAMELESS);
    // The uid ties selectedMemoirUid to this memoir; any number does as long as both agree and no
    // other memoir has it.
    champion.uid = 500;
    champion.status.fill(99);
    for (const Skill skill :
         {Skill::Guard, Skill::Guard2, Skill::Spirit2, Skill::Stop2, Skill::Sneak}) {
      champion.skillList.emplace_back(skill);
    }
    champion.magicList = {ItemData(Magic::Thunder)};
    Game().systemData.itemBox = {ItemData(Sword::Excalibur), ItemData(Shield::Heater)};
    Game().systemData.selectedMemoirUid = champion.uid;
    Game().systemData.AddMemoir(champion);
  }
};

TEST_F(Journey, ANewcomerGoesFromTheOpeningToTheSecondDungeon) {
  app = std::make_unique<Application>(devices);
  StartGame(*app);
  RunFor(0.5);
  EXPECT_EQ(app->canvas.Find<Slider>("LoadingSlider").value, 1);
  RunUntil([this] { return FindButton("StoryNext") != nullptr; });
  EXPECT_EQ(devices.music, "music/gamestart");
  for (int page = 0; page < 3; ++page) Tap("StoryNext");
  EXPECT_TRUE(Shows("銅称号「目覚め」を獲得した"));
  Tap("ConfirmOK");

  Tap("Dungeon");
  EXPECT_FALSE(FindButton("Dungeon1Button"));
  Tap("Back");
  Enter(0);
  EXPECT_TRUE(Shows("荒廃した遺跡\r\n\r\n第1層"));
  Settle();
  const Cell start = HeroCell();
  Tap("Direction");
  Tap("LeftUp");
  // After Direction, an arrow only turns the hero: left is -1 in x and up is +1 in y, while the
  // cell stays the same.
  EXPECT_EQ(HeroFacing(), (Cell{-1, 1}));
  EXPECT_EQ(HeroCell(), start);

  FightToTheResult([this] { FightWithCare(); });
  EXPECT_TRUE(Shows("荒廃した遺跡、最奥に到達した"));
  TapAt({270, 300});
  EXPECT_EQ(Game().storyChapter, 1);
  EXPECT_TRUE(Shows("世話人形"));
  ReadOn();

  CloseWindow();
  Launch();
  EXPECT_FALSE(FindButton("Continue")->interactable);
  Tap("Dungeon");
  EXPECT_TRUE(FindButton("Dungeon1Button"));
}

TEST_F(Journey, TheCampaignLeadsThroughTheEndingToTheWitchsMemoir) {
  Launch();
  ReadOn();
  WearAChampion();
  for (int dungeon = 0; dungeon < Setting::STORY_DUNGEON_NUM; ++dungeon) {
    SCOPED_TRACE(dungeon);
    Enter(dungeon);
    FightToTheResult([this] { FightAsAChampion(); });
    // Stops the test here, since the next round needs the dungeon that this progress opens.
    ASSERT_EQ(Game().systemData.progressStory, dungeon + 1);
    EXPECT_EQ(Shows("魔女アイラ"), dungeon == 6);
    TapAt({270, 300});
    EXPECT_EQ(Game().player->hub.storyImgEnding->IsShown(), dungeon == 5);
    ReadOn();
    EXPECT_TRUE(Game().systemData.medalFound[Offset(Medal::Dungeon0, dungeon)]);
  }
  // The ending is not followed by CloseWindow, so the memoir found after the new launch must have
  // been saved during play.
  Kill();
  Launch();
  EXPECT_TRUE(GameUtil::UniqueAlreadyGet(MemoirData::WITCH));
}

}  // namespace
}  // namespace kelvantor
