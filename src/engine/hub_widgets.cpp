/*
 * Refreshes two of the hub's widgets from the game manager's data.
 */
#include "engine/hub_widgets.h"

#include "engine/game_manager.h"
#include "platform/strings.h"
#include "platform/ui/button.h"

namespace kelvantor {

void HubWidgets::UpdateContinueButton() const {
  continueButton->interactable = Game().floorData.CanContinue();
}

void HubWidgets::UpdateBloodStones() const {
  const SystemData& system = Game().systemData;
  bloodStoneText->SetText(Cat(system.bloodStone));
  // The counter is only switched on here; nothing in this method hides it again.
  if (system.progressStory > 1) bloodStoneView->SetActive(true);
}

}  // namespace kelvantor
