/*
 * Ties a monster's HP bar and pop-up text, which live on the screen canvas, to its place in the
 * scene. MakeOverlay has to run before the bar or text is touched, since it fills in the widget
 * and camera pointers; SetShown alone tests for a missing canvas. Damage numbers and status names
 * share one text, and two flags settle where PlaceOverlay puts it, with damage first. The status
 * names and the final fade are routines that run over many frames.
 */
#include <algorithm>

#include "data/setting.h"
#include "enemies/enemy.h"
#include "enemies/surroundings.h"
#include "platform/application.h"
#include "platform/scene/camera.h"
#include "platform/strings.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

constexpr Vec2 STATUS_OFFSET{0, MovingObject::characterAdjustY};

constexpr float FALLEN_SCALE = 0.7F;

// In seconds.
constexpr float DAMAGE_SHOWN = 0.5F;
constexpr float STATUS_SHOWN = 0.6F;
constexpr float PAUSE_AFTER_STATUS = 0.4F;
constexpr float PAUSE_AFTER_ROUND = 0.2F;

Color Faded(Color color, float kept) { return color.WithAlpha(color.a * kept); }

float HpFraction(const EnemyData& data) {
  // The casts keep the fraction: 15 of 60 HP gives 0.25, where whole-number division would give 0.
  return static_cast<float>(data.hp) / static_cast<float>(data.maxHp);
}

}  // namespace

void Enemy::SetShown(bool shown) {
  spriteRenderer.enabled = shown;
  if (enemyCanvas) enemyCanvas->SetActive(shown);
}

void Enemy::UpdateStatus() {
  // A defeated monster is left as it is: neither its bar nor its animator changes here.
  if (!IsAlive()) return;
  hpBar->value = HpFraction(enemyData);
  UpdateAnimator(!enemyData.Stone() && !enemyData.stop);
}

void Enemy::DisplayDamage(int damage) {
  isDisplayDamage = true;
  // The flag has to be up first, because PlaceOverlay reads it to pick the text's position.
  PlaceOverlay();
  instantText->SetText(Cat(damage));
  Invoke(
      [this] {
        instantText->SetText("");
        isDisplayDamage = false;
      },
      DAMAGE_SHOWN);
}

void Enemy::DisplayStatus() {
  isDisplayStatus = true;
  PlaceOverlay();
  StartRoutine(StatusCycle());
}

void Enemy::MakeOverlay() {
  Canvas& canvas = App().canvas;
  enemyCanvas = &canvas.Instantiate("EnemyCanvas", canvas.Find("EnemyOverlays"));
  hpBar = &enemyCanvas->Find<Slider>("EnemyHpBar");
  instantText = &enemyCanvas->Find<Text>("InstantText");
  camera = &App().scene.Find<Camera>("Main Camera");

  if (enemyData.IsElite()) hpBar->style.fill.fill = Setting::ELITE_HP_COLOR;
  hpBar->value = HpFraction(enemyData);
  PlaceOverlay();
}

void Enemy::PlaceOverlay() {
  hpBar->CenterOn(camera->WorldToScreen(position + hpBarOffset));
  if (isDisplayDamage) {
    instantText->CenterOn(camera->WorldToScreen(position));
  } else if (isDisplayStatus) {
    instantText->CenterOn(camera->WorldToScreen(position + STATUS_OFFSET));
  }
}

void Enemy::ClearPopUps() {
  isDisplayDamage = false;
  isDisplayStatus = false;
  instantText->SetText("");
}

// A fallen monster shrinks and fades, its HP bar with it, until it is gone. Only the look changes,
// and it keeps the pace of the game's time.
Routine Enemy::FadeAway(float seconds) {
  // The starting look is kept because each frame fades from it; fading the current colours again
  // would compound the loss.
  const SliderStyle bar = hpBar->style;
  const float size = spriteRenderer.size;
  for (float passed = 0; passed < seconds;) {
    co_await NextFrame();
    passed += App().DeltaTime();
    const float kept = std::max(0.0F, 1 - passed / seconds);
    spriteRenderer.color.a = kept;
    // Halfway through, `kept` is 0.5 and the size is 0.7 + 0.3 * 0.5 = 0.85 of the original.
    spriteRenderer.size = size * (FALLEN_SCALE + (1 - FALLEN_SCALE) * kept);
    hpBar->style.track.fill = Faded(bar.track.fill, kept);
    hpBar->style.track.border = Faded(bar.track.border, kept);
    hpBar->style.fill.fill = Faded(bar.fill.fill, kept);
  }
}

// A blind player with the skill for it still knows what stands next to them.
bool Enemy::IsSensedByPlayer() const {
  return !Hero().Darkness() || (Hero().IsSkillValid(Skill::Darkness) && IsNearPlayer());
}

bool Enemy::HasStatusToShow() const { return !enemyData.IsNormal() && IsSensedByPlayer(); }

// Names each bad status in turn, until a damage number needs the text or nothing is left to show.
Routine Enemy::StatusCycle() {
  while (true) {
    for (BADSTATUS status : Values<BADSTATUS>()) {
      if (enemyData.badstatus[status].turn != 0) {
        instantText->SetText(Setting::BADSTATUS_SHORT[status]);
        co_await Seconds(STATUS_SHOWN);
        instantText->SetText("");
        co_await Seconds(PAUSE_AFTER_STATUS);
      }
      // Tested after each status value, present or not, so a monster with nothing to show ends the
      // routine without a wait.
      if (isDisplayDamage || !HasStatusToShow()) {
        instantText->SetText("");
        isDisplayStatus = false;
        co_return;
      }
    }
    // Keeps a round that found no running status from looping without ever giving up the frame.
    co_await Seconds(PAUSE_AFTER_ROUND);
  }
}

}  // namespace kelvantor
