#pragma once

#include <string>
#include <utility>

#include "hub/hub_test.h"

namespace kelvantor {

class WorkshopTest : public HubTest {
 protected:
  // A warrior with no techniques, who can carry 6 + level / 5 items.
  static MemoirData Warrior(int uid, std::string name, int level) {
    MemoirData memoir;
    memoir.uid = uid;
    memoir.job = 1;
    memoir.JobName = "戦士";
    memoir.name = std::move(name);
    memoir.status = {level, 1, 1, 1, 1, 1};
    return memoir;
  }

  // Opens one of the workshop's screens, with the story just far enough for all of them.
  void Open(std::string_view screen, const std::function<void(SystemData&)>& edit = {}) {
    LaunchAt(3, edit);
    TapEach({"WorkShop", screen});
  }
};

}  // namespace kelvantor
