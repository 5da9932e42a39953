/*
 * Builds widgets already dressed in the theme's styles. Each Add function of the header hangs a
 * new child on the given parent, sets its style, name and marks, and hands it back for the screen
 * to finish. The larger pieces rest on the smaller ones: icons go through AddIcon, and scrolling
 * text through AddScrollView. KeepUpToDate adds a child that shows nothing to the caller and
 * serves as a hook into layout.
 */
#include "scenes/theme.h"

#include <utility>

#include "platform/strings.h"

namespace kelvantor::theme {
namespace {

constexpr float CORNER_SIZE = 22;
constexpr float CORNER_INSET = 2;
constexpr float MARK_SIZE = 32;
constexpr float MARK_MARGIN = 12;

// A mark stands 12 from the right edge and is 32 wide, so the label stops 44 short, just where the
// mark begins. The style is taken by value, which leaves LIST_ROW itself unchanged.
constexpr ButtonStyle LeaveRoomOnTheRight(ButtonStyle style) {
  style.labelPlace.right = MARK_SIZE + MARK_MARGIN;
  return style;
}

constexpr DropdownStyle DROPDOWN{
    .button =
        LeaveRoomOnTheRight(ButtonOf(GROUND, SURFACE, BRASS_DARK, Label(BODY_SIZE, Align::Start))),
    .row = LIST_ROW,
    .chosenRow = CHOSEN_ROW,
    .list = {.fill = SURFACE, .border = BRASS, .borderWidth = 2, .radius = RADIUS},
    .thumb = THUMB,
    .backdrop = {.fill = NIGHT.WithAlpha(0.35F)},
    .rowHeight = ROW_HEIGHT};

// Runs its callback in place of laying out children. The callback must not be empty, since calling
// an empty std::function throws, and whatever it captures by reference must outlive this widget.
class Follower : public Widget {
 public:
  Follower(Place place, std::function<void()> follow) : Widget(place), follow(std::move(follow)) {}

 protected:
  void LayOutChildren() override { follow(); }

 private:
  std::function<void()> follow;
};

void AddCorner(Widget& frame, bool right, bool bottom) {
  Place place{.width = CORNER_SIZE, .height = CORNER_SIZE};
  (right ? place.right : place.left) = CORNER_INSET;
  (bottom ? place.bottom : place.top) = CORNER_INSET;
  auto& corner = frame.Add<Image>(place, "hub/corner");
  // One picture of the upper left corner serves all four: the upper right is mirrored, the lower
  // right turned by 180 degrees, and the lower left both.
  corner.mirrored = right != bottom;
  corner.rotation = bottom ? 180 : 0;
}

}  // namespace

Button& AddButton(Widget& parent, Place place, ButtonOptions options) {
  auto& button = parent.Add<Button>(place, options.style, options.caption);
  button.name = options.name;
  button.onClick = std::move(options.onClick);
  if (!options.icon.empty()) {
    Place iconPlace{.width = ICON_SIZE, .height = ICON_SIZE};
    // With a caption the icon moves to the left edge and the label starts at 12 + 40 + 4 = 56.
    // Without one only the size is set.
    if (!options.caption.empty()) {
      iconPlace.left = MARK_MARGIN;
      button.label.place.left = MARK_MARGIN + ICON_SIZE + GAP / 2;
    }
    AddIcon(button, iconPlace, options.icon);
  }
  return button;
}

Image& AddIcon(Widget& parent, Place place, std::string_view icon) {
  return parent.Add<Image>(place, Cat("icons/", icon));
}

Panel& AddFrame(Widget& parent, Place place) {
  auto& frame = parent.Add<Panel>(place, FRAME);
  for (const bool bottom : {false, true}) {
    for (const bool right : {false, true}) AddCorner(frame, right, bottom);
  }
  return frame;
}

Toggle& AddToggle(Widget& parent, Place place, std::string_view name, std::string_view caption) {
  auto& toggle = parent.Add<Toggle>(place, LeaveRoomOnTheRight(LIST_ROW), caption);
  toggle.name = name;
  // Frame and tick share this place but not their parent: the tick hangs from toggle.mark, apart
  // from the frame.
  const Place box{.right = MARK_MARGIN, .width = MARK_SIZE, .height = MARK_SIZE};
  toggle.Add<Panel>(box, BoxStyle{.border = BRASS, .borderWidth = 2, .radius = 4});
  AddIcon(toggle.mark, box, "check");
  return toggle;
}

Dropdown& AddDropdown(Widget& parent, Place place, std::string_view name) {
  auto& dropdown = parent.Add<Dropdown>(place, DROPDOWN);
  dropdown.name = name;
  // This mark is 24 wide and ends 36 from the edge, which leaves 8 between it and the label.
  AddIcon(dropdown, {.right = MARK_MARGIN, .width = 24, .height = 24}, "expand");
  return dropdown;
}

ScrollView& AddScrollView(Widget& parent, Place place) {
  auto& view = parent.Add<ScrollView>(place, THUMB);
  view.content.place.right = GAP;
  return view;
}

ScrollingText AddScrollingText(Widget& parent, Place place, const TextStyle& style) {
  ScrollView& view = AddScrollView(parent, place);
  // Both pointers lead to widgets inside the parent's tree and must not be used after those are
  // gone.
  return {&view, &view.content.Add<Text>({}, style)};
}

void KeepUpToDate(Widget& parent, std::function<void()> follow) {
  parent.Add<Follower>({}, std::move(follow));
}

}  // namespace kelvantor::theme
