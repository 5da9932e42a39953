#pragma once

#include <utility>
#include <vector>

#include "engine/game_util.h"
#include "support/game_test.h"

namespace kelvantor {

// Tries items and spells on dummies. The caster has 530 HP and 58 MP, regains 57 HP a turn, and has
// the resistances 49, 24, 24, 74, 44 and 34.
class ItemTest : public GameTest {
 protected:
  static constexpr StatusArray CASTER{{5, 0, 0, 10, 4, 2}};  // Min 4, Int 2

  // The dummies here are armoured: they take 100, 90, 80 and 50% of the four attributes.
  static MonsterSetup Dummy(Cell cell, Monster kind = Monster::Slime, int hp = DUMMY_HP) {
    MonsterSetup setup = GameTest::Dummy(cell, hp);
    setup.kind = kind;
    setup.edit = [disarm = setup.edit](EnemyData& dummy) {
      disarm(dummy);
      dummy.deffense = {{0, 10, 20, 50}};
      dummy.maxResist.fill(100);
      dummy.CureResist();
    };
    return setup;
  }

  // Starts a floor with three uses of the item, or the spell, at hand. A dummy in a far corner
  // keeps the floor from being cleared.
  void StartWith(ItemData source, FloorSetup setup = {}) {
    if (source.type == ITEM_TYPE::Magic) {
      setup.magic.push_back(source.As<Magic>());
    } else {
      source.num = 3;
      setup.items.push_back(source);
    }
    setup.status = setup.status.value_or(CASTER);
    setup.monsters.push_back(Dummy({1, 13}));
    StartFloor(setup);
  }

  // Starts such a floor and uses it through the dropdown.
  void Try(const ItemData& source, FloorSetup setup = {}) {
    StartWith(source, std::move(setup));
    Use(source.type, source.id);
  }
  template <ItemId E>
  void Try(E row, FloorSetup setup = {}) {
    Try(ItemData(row), std::move(setup));
  }

  int Harm(int index = 0) { return Foe(index).enemyData.maxHp - Foe(index).enemyData.hp; }

  static void ExpectTheTurnIsBack() {
    const Player& player = *Game().player;
    ASSERT_FALSE(player.errorHappen);
    EXPECT_TRUE(Game().playersTurn && player.myTurn);
    EXPECT_FALSE(player.isItemUsing);
    EXPECT_TRUE(Game().messageEnable);
  }

  static void ExpectOnItsOwnCell(const MovingObject& character) {
    SCOPED_TRACE(character.characterData->name);
    EXPECT_EQ(GameUtil::CountCharacter(character.toXY), 1);
    EXPECT_TRUE(character.characterData->canThroughWall || !GameUtil::IsInWall(character.toXY));
    EXPECT_LT((character.position - MovingObject::StandingPoint(character.toXY)).Length(), 0.001F);
  }

  static void ExpectEveryoneOnTheirOwnCell() {
    ExpectOnItsOwnCell(*Game().player);
    for (const Enemy* enemy : Game().enemies) {
      if (enemy->IsAlive()) ExpectOnItsOwnCell(*enemy);
    }
  }
};

}  // namespace kelvantor
