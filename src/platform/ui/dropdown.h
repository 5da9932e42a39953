#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"

namespace kelvantor {

struct DropdownStyle {
  ButtonStyle button;
  ButtonStyle row;
  ButtonStyle chosenRow;
  BoxStyle list;
  BoxStyle thumb;
  BoxStyle backdrop;
  float rowHeight = 48;
};

// A button that shows one of its options and opens the list of them all.
class Dropdown : public Button {
 public:
  Dropdown(Place place, const DropdownStyle& style) : Button(place, style.button), look(style) {}

  // The value stays, as far as the new options reach.
  void SetOptions(std::vector<std::string> newOptions);
  const std::vector<std::string>& Options() const { return options; }

  // The value is 0 while there are no options. Setting it does not call onValueChanged.
  void SetValue(int newValue);
  int Value() const { return value; }

  std::function<void(int)> onValueChanged;  // the player chose another option
  // Wherever a few rows fit below, so as to hide nothing above it; else it opens where there is
  // more room.
  bool opensDownwards = false;

 protected:
  void Click() override;

 private:
  void Choose(int option);

  DropdownStyle look;
  std::vector<std::string> options;
  int value = 0;
};

}  // namespace kelvantor
