/*
 * Compares the running totals in the system data with fixed milestones and hands out a medal for
 * each one reached. GetMedal picks the total and Award does the comparing.
 */
#include <cstdint>
#include <initializer_list>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "player/player.h"

namespace kelvantor {
namespace {

struct Milestone {
  std::int64_t count;
  Medal medal;
};

// Milestones are tested one by one, so a count of 25 against 10 and 20 earns both. Nothing here
// remembers earlier awards, and a medal already earned is passed to AddMedal again on the next
// call.
void Award(std::int64_t count, std::initializer_list<Milestone> milestones) {
  for (const Milestone& milestone : milestones) {
    if (count >= milestone.count) GameUtil::AddMedal(milestone.medal);
  }
}

}  // namespace

// The hub announces them in this order.
void Player::GetMedal() {
  const SystemData& system = Game().systemData;
  Award(system.maxDamage, {{500, Medal::HighDamage}});
  Award(GameUtil::Tally(system.defeatedEnemies), {{300, Medal::MonsterHunter}});
  Award(GameUtil::Tally(system.defeatedElites), {{30, Medal::EliteHunter}});
  Award(system.defeatedByNP, {{30, Medal::FallingOut}});
  for (BADSTATUS status : Values<BADSTATUS>()) {
    // The medals from Poison on must stand in the same order as BADSTATUS, for the status index is
    // the distance between them.
    Award(system.badStatusCount[status], {{30, Offset(Medal::Poison, Index(status))}});
  }
  Award(GameUtil::CountTrue(system.skillFound),
        {{10, Medal::Skill}, {20, Medal::Skill2}, {ENUM_SIZE<Skill>, Medal::Skill3}});
  Award(GameUtil::CountTrue(system.artsFound),
        {{10, Medal::Arts}, {25, Medal::Arts2}, {Setting::ARTS_NUM, Medal::Arts3}});
  Award(GameUtil::CountTrue(system.magicFound),
        {{10, Medal::Magic}, {25, Medal::Magic2}, {ENUM_SIZE<Magic>, Medal::Magic3}});
  // Counts the kinds defeated at least once, while MonsterHunter above goes by the tally of
  // defeats.
  Award(GameUtil::CountNotZero(system.defeatedEnemies), {{20, Medal::Monster},
                                                         {40, Medal::Monster2},
                                                         {80, Medal::Monster3},
                                                         {ENUM_SIZE<Monster>, Medal::Monster4}});
  Award(GameUtil::CountTrue(system.eliteFound), {{ENUM_SIZE<Elite>, Medal::Elite}});
}

}  // namespace kelvantor
