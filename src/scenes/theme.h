#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

// Every colour, size and margin of the interface, and the widgets dressed in them.
namespace kelvantor::theme {

// Colours.
inline constexpr Color NIGHT = Color::Hex(0x0c0812);
inline constexpr Color GROUND = Color::Hex(0x120c1a);
inline constexpr Color SURFACE = Color::Hex(0x1d1429);
inline constexpr Color RAISED = Color::Hex(0x2b1f3b);
inline constexpr Color RAISED_LIGHT = Color::Hex(0x3d2d53);
inline constexpr Color BONE = Color::Hex(0xece3d0);
inline constexpr Color ASH = Color::Hex(0x9d93a8);
inline constexpr Color BLOOD = Color::Hex(0xb3202f);
inline constexpr Color BLOOD_LIGHT = Color::Hex(0xe0485a);
inline constexpr Color BLOOD_DARK = Color::Hex(0x6e1120);
inline constexpr Color BRASS = Color::Hex(0xb8924a);
inline constexpr Color BRASS_LIGHT = Color::Hex(0xe2c47f);
inline constexpr Color BRASS_DARK = Color::Hex(0x6f5526);
inline constexpr Color HEALTH = Color::Hex(0x58c470);
inline constexpr Color MANA = Color::Hex(0x5b8fe8);

// What the colour tags of the game's texts look like. Blue only ever pads numbers, unseen.
inline constexpr std::array<NamedColor, 9> PALETTE{{
    {"red", Color::Hex(0xff6670)},
    {"lime", Color::Hex(0x8ce87a)},
    {"yellow", Color::Hex(0xf7dd5c)},
    {"orange", Color::Hex(0xffab4a)},
    {"magenta", Color::Hex(0xf580f0)},
    {"grey", Color::Hex(0x857c91)},
    {"white", BONE},
    {"brass", BRASS_LIGHT},
    {"blue", CLEAR},
}};

// The board.
inline constexpr Color OUT_OF_SIGHT = Color::Hex(0x666677);
inline constexpr Color LINE_IN_RANGE = Color::Hex(0xff5a50);
inline constexpr Color LINE_OUT_OF_RANGE = Color::Hex(0x70a0ff);
// The minimap hides the board beneath it, and shows plainly what stands there.
inline constexpr Color MINIMAP_FLOOR = Color::Hex(0x2a2238, 0.96F);
inline constexpr Color MINIMAP_PLAYER = Color::Hex(0xfff0b0);
inline constexpr Color MINIMAP_MONSTER = Color::Hex(0xff3b4e);
inline constexpr Vec2 MONSTER_HP_BAR{44, 7};

// Sizes.
inline constexpr float MARGIN = 16;   // between a screen's edge and what it holds
inline constexpr float PADDING = 16;  // inside a frame
inline constexpr float GAP = 8;       // between neighbours
inline constexpr float RADIUS = 8;
inline constexpr float BUTTON_HEIGHT = 64;
inline constexpr float ROW_HEIGHT = 56;
inline constexpr float ICON_SIZE = 40;
inline constexpr float HEADING_SIZE = 28;
inline constexpr float LABEL_SIZE = 22;
inline constexpr float BODY_SIZE = 20;
inline constexpr float MESSAGE_SIZE = 18;
inline constexpr float SMALL_SIZE = 17;

constexpr Place Inset(float margin) { return {margin, margin, margin, margin}; }

// Running text: it wraps, from the upper left.
constexpr TextStyle Body(float size = BODY_SIZE, Color color = BONE) {
  return {.format = {.size = size, .lineHeight = 1.35F, .palette = PALETTE}, .color = color};
}

// Running text that shrinks rather than leave its place.
constexpr TextStyle Fitted(float size = BODY_SIZE, Color color = BONE) {
  TextStyle style = Body(size, color);
  style.shrinksToFit = true;
  return style;
}

// Unwrapped text in the middle of its place's height; it shrinks to fit.
constexpr TextStyle Label(float size = LABEL_SIZE, Align align = Align::Center,
                          Color color = BONE) {
  return {.format = {.size = size,
                     .lineHeight = 1.15F,
                     .align = align,
                     .wraps = false,
                     .palette = PALETTE},
          .color = color,
          .verticalAlign = Align::Center,
          .shrinksToFit = true};
}

// For text that stands on a picture.
constexpr TextStyle Outlined(TextStyle style) {
  style.outlined = true;
  return style;
}

inline constexpr TextStyle HEADING = Outlined(Label(HEADING_SIZE, Align::Center, BRASS_LIGHT));

// Boxes.
inline constexpr BoxStyle COVER{.fill = GROUND};
inline constexpr BoxStyle SHADE{.fill = NIGHT.WithAlpha(0.72F)};  // behind a modal frame
// Text reads against a frame's ground alone: nothing behind it shows through.
inline constexpr BoxStyle FRAME{
    .fill = SURFACE, .border = BRASS_DARK, .borderWidth = 2, .radius = RADIUS};
inline constexpr BoxStyle WELL{
    .fill = GROUND, .border = RAISED_LIGHT, .borderWidth = 1, .radius = RADIUS};
inline constexpr BoxStyle VEIL{.fill = GROUND.WithAlpha(0.74F)};
inline constexpr BoxStyle HAIRLINE{.border = BRASS.WithAlpha(0.7F), .borderWidth = 1};
inline constexpr BoxStyle OUTLINE{.border = BRASS_DARK, .borderWidth = 2, .radius = RADIUS};
inline constexpr BoxStyle BAND{.fill = SURFACE, .fillBottom = GROUND};  // across the screen
inline constexpr BoxStyle RULE{.fill = BRASS_DARK};
inline constexpr BoxStyle HINT_BOX{.fill = NIGHT, .border = RAISED, .borderWidth = 1, .radius = 20};
inline constexpr BoxStyle THUMB{.fill = BRASS.WithAlpha(0.7F), .radius = 2};

// Buttons.
constexpr ButtonStyle ButtonOf(Color top, Color bottom, Color border, TextStyle label = Label()) {
  return {.normal = {top, bottom, border, 2, RADIUS},
          .pressed = {bottom, top, BRASS_LIGHT, 2, RADIUS},
          .veil = {.fill = GROUND.WithAlpha(0.68F), .radius = RADIUS},
          .label = label,
          .labelPlace = {.left = 12, .top = 2, .right = 12, .bottom = 2}};
}

inline constexpr ButtonStyle BUTTON = ButtonOf(RAISED_LIGHT, RAISED, BRASS_DARK);
inline constexpr ButtonStyle PRIMARY_BUTTON = ButtonOf(BLOOD, BLOOD_DARK, BRASS);
inline constexpr ButtonStyle QUIET_BUTTON = ButtonOf(RAISED, SURFACE, RAISED_LIGHT);
inline constexpr ButtonStyle LIST_ROW =
    ButtonOf(RAISED, RAISED, RAISED_LIGHT, Label(BODY_SIZE, Align::Start));
inline constexpr ButtonStyle CHOSEN_ROW =
    ButtonOf(BLOOD_DARK, BLOOD_DARK, BRASS, Label(BODY_SIZE, Align::Start));
// For a list whose rows have colours of their own, red among them.
inline constexpr ButtonStyle MARKED_ROW =
    ButtonOf(RAISED_LIGHT, RAISED_LIGHT, BRASS_LIGHT, Label(BODY_SIZE, Align::Start));

// Bars and sliders.
constexpr SliderStyle Bar(Color fill) {
  return {.track = {.fill = NIGHT, .border = RAISED_LIGHT, .borderWidth = 1, .radius = 3},
          .fill = {.fill = fill, .radius = 2}};
}

inline constexpr SliderStyle SLIDER{
    .track = {.fill = NIGHT, .border = BRASS_DARK, .borderWidth = 1, .radius = 5},
    .fill = {.fill = BLOOD, .radius = 4},
    .handle = {BRASS_LIGHT, BRASS, BRASS_DARK, 2, 16},
    .trackHeight = 10,
    .handleSize = 32};

struct ButtonOptions {
  std::string_view name{};
  std::string_view caption{};
  std::string_view icon{};  // under assets/art/icons: left of the caption, or centred without one
  ButtonStyle style = BUTTON;
  std::function<void()> onClick{};
};

Button& AddButton(Widget& parent, Place place, ButtonOptions options);
Image& AddIcon(Widget& parent, Place place, std::string_view icon);
Panel& AddFrame(Widget& parent, Place place);  // a FRAME with brass corners
Toggle& AddToggle(Widget& parent, Place place, std::string_view name, std::string_view caption);
Dropdown& AddDropdown(Widget& parent, Place place, std::string_view name);
ScrollView& AddScrollView(Widget& parent, Place place);

struct ScrollingText {
  ScrollView* view = nullptr;
  Text* text = nullptr;
};
ScrollingText AddScrollingText(Widget& parent, Place place, const TextStyle& style = Body());

// Runs `follow` before every layout, to keep some look in step with the game.
void KeepUpToDate(Widget& parent, std::function<void()> follow);

}  // namespace kelvantor::theme
