// Into a run, new or suspended. The hub readies the records and reloads the scene.

#include "data/counts.h"
#include "data/records/charms.h"
#include "engine/game_manager.h"
#include "hub/title.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {

void Title::EnterDungeon(bool story, int lpDecrease) {
  const SystemData& system = Game().systemData;
  const int lp = CharmedLp(system.GetCurrentMemoir(), system.itemBox);
  if (lp <= 0) return Refuse("所持している御守の効果によってＬＰが0になってしまうため入れません");
  if (lp <= lpDecrease) {
    return Refuse(Cat("ＬＰが追加儀法による減少量以下しかないため入れません\r\n",
                      "※御守による増減量を含めて", lpDecrease + 1, "以上のＬＰが必要です"));
  }
  if (!Game().floorData.CanContinue()) return NewGame(story);
  Ask(story ? TITLE_CONFIRM::Dungeon : TITLE_CONFIRM::ExDungeon,
      "中断データがあります\r\n中断データが消えますがよろしいですか？",
      [this, story, chosen = dungeon] {
        dungeon = chosen;
        NewGame(story);
      });
}

void Title::NewGame(bool story) {
  if (starting) return;
  GameManager& game = Game();
  // With the stored run gone, the load leaves a fresh one.
  game.saveUtil.DeleteGameData();
  game.saveUtil.LoadGameData(game.player->playerData);

  SystemData& system = game.systemData;
  if (story) {
    Raise(system.attackDungeon.at(dungeon));
    game.dungeonData = DungeonData(dungeon, system);
  } else {
    DungeonData& grave = system.exdDungeons.at(dungeon).value();
    Raise(system.attackDungeon.at(Setting::RITUAL_INDEX));
    Raise(grave.attackNum);
    game.dungeonData = grave;
  }
  StartGame();
}

void Title::LoadGame() {
  if (starting) return;
  GameManager& game = Game();
  if (game.saveUtil.LoadGameData(game.player->playerData)) {
    // Until it is next suspended or closed properly, the run cannot be continued again.
    game.saveUtil.DeleteGDungeonHash();
    game.saveUtil.SaveToPhysicalMemory();
    return StartGame();
  }
  game.floorData.floor = 1;
  game.floorData.newFloor = true;
  game.SaveGameData(true);
  hub.UpdateContinueButton();
  Refuse("正常に終了されなかったため冒険を再開できませんでした");
}

// The reloaded scene comes up with the hub's panels hidden, and starts the floor.
void Title::StartGame() {
  starting = true;
  App().timeScale = 1;
  Game().displayTitle = false;
  App().ReloadScene();
}

}  // namespace kelvantor
