/*
 * Creates the scene objects that make up a dungeon floor, in two ways. BuildBoardObjects makes the
 * effect, the player with its arrow and the cameras at once, while MakeBoardTemplates returns
 * functions and colours from which tiles and monsters are made cell by cell. Sprites from both go
 * through CreateSprite, which puts them in the App's scene. Pictures are referred to by name, and
 * BoardAssets repeats those names under "art/", so a picture added here has to be added there too.
 */
#include "scenes/board_objects.h"

#include <cctype>
#include <utility>

#include "data/setting.h"
#include "enemies/enemy.h"
#include "engine/camera_controller.h"
#include "engine/facing.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "player/player.h"
#include "scenes/dungeon_ui/dungeon_ui.h"
#include "scenes/effect_clips.h"
#include "scenes/theme.h"

namespace kelvantor {
namespace {

constexpr float MINIMAP_CAMERA_SIZE = 48;  // ten units a cell
// Half a second a pose, so the two poses of IdleState take about a second together.
constexpr int STEPS_PER_POSE = STEPS_PER_SECOND / 2;
constexpr int FLOOR_VARIANTS = 4;

// Markers lie on the floor, beneath every character, so that none is ever drawn over a body.
enum Order { TILE, MARKER, CHARACTER, ABOVE_CHARACTERS, EFFECT };

// The new object is already in the scene when it is returned, so callers go on setting it up in
// place, as CreateMonster does with its collider.
template <class Object = SceneObject>
Object& CreateSprite(Vec2 position, const Sprite& sprite) {
  auto& object = App().scene.Create<Object>();
  object.position = position;
  object.spriteRenderer = sprite;
  return object;
}

ObjectTemplate<> TemplateOf(const Sprite& sprite) {
  // The sprite is captured by copy, since the temporary passed to TemplateOf is gone by the time a
  // tile is made.
  return [sprite](Vec2 at) -> SceneObject& { return CreateSprite(at, sprite); };
}

// The cracks and moss follow from the cell, so they take nothing from the game's generator.
SceneObject& CreateFloorTile(Vec2 at) {
  const auto x = static_cast<unsigned>(at.x);
  const auto y = static_cast<unsigned>(at.y);
  // Unsigned arithmetic wraps instead of overflowing, and the shift drops the two lowest bits.
  // Cell (3, 2) gives 219 + 302 + 222 = 743, shifted to 185, and 185 % 4 picks floor#1.
  const unsigned variant = ((x * 73 + y * 151 + x * y * 37) >> 2) % FLOOR_VARIANTS;
  return CreateSprite(at, {.picture = Cat("board/floor#", variant), .order = TILE});
}

AnimationState IdleState(std::string name, std::string trigger, std::string_view picture) {
  return {.name = std::move(name),
          .trigger = std::move(trigger),
          .frames = {Cat(picture, "#a"), Cat(picture, "#b")},
          .stepsPerFrame = STEPS_PER_POSE};
}

// A monster's picture covers its cell but for a strip along the foot, where the marker of its
// facing lies: at the left corner, the middle or the right corner, turned the way it faces.
Badge FacingMarker(const Facing& facing) {
  const Vec2 cellCenter{0, -MovingObject::characterAdjustY};
  // A step of -1 puts the marker's middle at -0.34; less half its size, 0.16, its edge falls at
  // -0.5, right on the side of the cell.
  const Vec2 reach{static_cast<float>(facing.step.x) * 0.34F, -MARKER_DROP};
  return {.picture = "board/facing",
          .size = MARKER_SIZE,
          .offset = cellCenter + reach,
          .rotation = facing.angle,
          .order = MARKER};
}

// Monsters are drawn facing left.
Enemy& CreateMonster(Monster kind, Vec2 at) {
  const std::string picture = Setting::enemySettings[kind].Picture();
  std::vector<AnimationState> states;
  for (const Facing& facing : FACINGS) {
    // The reference holds only until the next emplace_back, which may move the vector's storage.
    AnimationState& state = states.emplace_back(
        IdleState(Cat("Enemy", facing.name), Cat("enemy", facing.name), picture));
    // A step of 0, straight up or down, leaves the picture unmirrored, and only the turn of the
    // badge tells those two apart.
    state.mirrored = facing.step.x > 0;
    state.badge = FacingMarker(facing);
  }
  auto& enemy = CreateSprite<Enemy>(at, {.size = CHARACTER_SIZE, .order = CHARACTER});
  enemy.animator.SetStates(std::move(states));
  // A cell's worth, set between the cell and the sprite so that a tap on either finds it.
  enemy.collider = Rect::Around({0, -0.1F}, {1, 1});
  return enemy;
}

Player& CreatePlayer() {
  std::vector<AnimationState> states;
  states.reserve(FACINGS.size());
  for (const Facing& facing : FACINGS) {
    // Unlike a monster, the player has a picture for each facing, so nothing is mirrored here.
    states.push_back(
        IdleState(Cat("Player", facing.name), Cat("player", facing.name), PlayerPicture(facing)));
  }
  auto& player = CreateSprite<Player>({}, {.size = CHARACTER_SIZE, .order = CHARACTER});
  player.animator.SetStates(
      std::move(states),
      {{"Sword", "sword"}, {"Shield", "shield"}, {"Sword Shield", "sword,shield"}});
  player.animator.SetTrigger("playerDown");
  player.gameOverImage = "player/fallen";
  player.directionArrow =
      &CreateSprite({}, {.picture = "player/arrow", .size = 0.6F, .order = ABOVE_CHARACTERS});
  return player;
}

void CreateEffect() {
  // None has no frames. The clips follow it, each with one word as both its name and its trigger.
  std::vector<AnimationState> states{{.name = "None", .trigger = "None"}};
  for (const EffectClip& clip : EFFECT_CLIPS) {
    AnimationState state{.name = std::string(clip.trigger),
                         .trigger = std::string(clip.trigger),
                         .stepsPerFrame = clip.stepsPerFrame,
                         .loops = clip.loops,
                         .size = clip.cells};
    // Frames count from 0, so a clip of three ends at #2.
    for (int i = 0; i < clip.frames; ++i) state.frames.push_back(Cat(clip.picture, '#', i));
    states.push_back(std::move(state));
  }
  SceneObject& effect = CreateSprite({}, {.order = EFFECT});
  effect.name = "EffectAnimation";
  effect.animator.SetStates(std::move(states));
}

void CreateCameras(Player& player) {
  auto& board = App().scene.Create<CameraController>(player, BOARD_CAMERA_SIZE);
  board.name = "Main Camera";
  board.background = theme::NIGHT;
  player.mainCamera = &board;

  auto& minimap = App().scene.Create<Camera>();
  minimap.name = "Minimap Camera";
  minimap.background = theme::GROUND;
  // Without clearing, the minimap is drawn over the board's image. The HUD also reads this flag,
  // along with enabled, to tell a minimap lying over the board from one shown in the menu.
  minimap.clearsBackground = false;
}

}  // namespace

// "RightUp" is drawn in player/right_up.
std::string PlayerPicture(const Facing& facing) {
  std::string picture = "player/";
  for (const char letter : facing.name) {
    // The slash that picture starts with keeps the first capital from getting an underscore.
    if (std::isupper(letter) && picture.back() != '/') picture += '_';
    picture += static_cast<char>(std::tolower(letter));
  }
  return picture;
}

BoardTemplates MakeBoardTemplates() {
  return {.mapWidth = Setting::MAP_SIZE,
          .mapHeight = Setting::MAP_SIZE,
          .minimapCameraSize = MINIMAP_CAMERA_SIZE,
          .minimapArea = MinimapArea,
          .floorTiles = CreateFloorTile,
          .outerWallTiles = TemplateOf({.picture = "board/outer_wall", .order = TILE}),
          .borderWallTiles = TemplateOf({.picture = "board/border_wall", .order = TILE}),
          .extraTiles = TemplateOf({.picture = "board/pumpkin", .order = ABOVE_CHARACTERS}),
          .minimapTile = TemplateOf({.picture = "board/minimap_cell", .order = TILE}),
          .enemyTiles = CreateMonster,
          .outOfFovColor = theme::OUT_OF_SIGHT,
          .highLightInRange = theme::LINE_IN_RANGE,
          .highLightOutOfRange = theme::LINE_OUT_OF_RANGE,
          .minimapColorFloor = theme::MINIMAP_FLOOR,
          .minimapColorPlayer = theme::MINIMAP_PLAYER,
          .minimapColorEnemy = theme::MINIMAP_MONSTER};
}

Player& BuildBoardObjects() {
  CreateEffect();
  // The camera comes after the player, so that it follows within the same frame.
  Player& player = CreatePlayer();
  CreateCameras(player);
  return player;
}

// The names are of whole pictures, without the "#" part that picks a frame. A picture shared by
// two monsters or clips is listed twice.
std::vector<std::string> BoardAssets() {
  std::vector<std::string> assets{
      "art/board/floor",  "art/board/outer_wall",   "art/board/pumpkin", "art/board/border_wall",
      "art/board/facing", "art/board/minimap_cell", "art/player/fallen", "art/player/arrow"};
  for (const Facing& facing : FACINGS) assets.push_back(Cat("art/", PlayerPicture(facing)));
  for (const EnemySetting& monster : Setting::enemySettings) {
    assets.push_back(Cat("art/", monster.Picture()));
  }
  for (const EffectClip& clip : EFFECT_CLIPS) assets.push_back(Cat("art/", clip.picture));
  return assets;
}

}  // namespace kelvantor
