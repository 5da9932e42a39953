// What a player would see as broken on any screen, at either end of the window's shapes.

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/asset_folder.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/strings.h"
#include "platform/ui/scroll_view.h"
#include "scenes/dungeon_ui/dungeon_ui.h"
#include "scenes/dungeon_ui/parts.h"
#include "scenes/effect_clips.h"
#include "support/board_view.h"
#include "support/game_test.h"
#include "support/screen_tour.h"

namespace kelvantor {
namespace {

constexpr float FINGER = 48;

bool Encloses(const Rect& outer, const Rect& inner) {
  constexpr float SLACK = 0.01F;
  return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
         inner.Right() <= outer.Right() + SLACK && inner.Bottom() <= outer.Bottom() + SLACK;
}

class Screens : public GameTest {
 protected:
  ScreenVisitor Inspector() {
    return [this](std::string_view screen) {
      for (const float height : {Canvas::MAX_HEIGHT, Canvas::MIN_HEIGHT}) {
        SCOPED_TRACE(Cat(screen, " at ", static_cast<int>(height)));
        Reshape(*this, height);
        Inspect();
      }
      // A missing or damaged picture throws.
      renderer.Draw(app->Draw());
    };
  }

 private:
  void Inspect() {
    for (Text* text : VisibleTexts()) EXPECT_FALSE(text->Overflows()) << text->GetText();
    for (const Button* button : ReachableButtons()) {
      const Rect& area = button->Bounds();
      EXPECT_GE(std::min(area.width, area.height), FINGER - 0.5F) << button->name;
    }
  }

  OffscreenRenderer renderer{54, 96};
};

TEST_F(Screens, OfANewSaveAreWhole) { TourNewHub(*this, Inspector()); }

TEST_F(Screens, OfALateSaveAreWhole) { TourLateHub(*this, Inspector()); }

TEST_F(Screens, OfTheDungeonAreWhole) { TourDungeon(*this, Inspector()); }

// While the camera rests on the player, whatever stands within four steps shows whole: neither the
// status line, the message window, the minimap nor a side of the window covers any of it. The
// camera's size is a whole number of cells, rounded from the window's shape, so the cells grow with
// the window until the size takes a cell more, and near the top of two such stretches they are too
// large for a fourth step. From 1012 to 1060 the fourth row below the player reaches into the
// message window or the minimap, which cannot go lower and still keep five lines of the log above
// the controls; from 1046 to 1060 and from 1162 to 1172 nine columns are wider than the window, and
// the fourth ones at the sides are cut. There a monster shows whole within three steps.
TEST_F(Screens, ShowWholeEveryMonsterWithinFourStepsOfThePlayerOrThreeWhereTheCellsAreTooLarge) {
  FloorSetup setup;
  for (int x = 3; x <= 11; ++x) {
    for (int y = 3; y <= 11; ++y) {
      if (Cell{x, y} != setup.player) setup.monsters.push_back(Dummy({x, y}));
    }
  }
  StartFloor(setup);
  Game().Message("下に隠れない");
  constexpr std::array THREE_STEP_BANDS{std::pair{1012.0F, 1060.0F}, std::pair{1162.0F, 1172.0F}};
  for (float height = Canvas::MIN_HEIGHT; height <= Canvas::MAX_HEIGHT; ++height) {
    SCOPED_TRACE(height);
    Reshape(*this, height);
    ASSERT_TRUE(Game().ActiveMessageView());
    const bool inBand = std::ranges::any_of(THREE_STEP_BANDS, [height](const auto& band) {
      return band.first <= height && height <= band.second;
    });
    const int wholeWithin = inBand ? 3 : 4;
    const std::vector<Sighting> seen = SightMonsters();
    EXPECT_EQ(seen.size(), setup.monsters.size());
    for (const Sighting& sighting : seen) {
      SCOPED_TRACE(Cat(sighting.enemy->toXY.x, ", ", sighting.enemy->toXY.y));
      if (sighting.distance <= wholeWithin) {
        EXPECT_TRUE(sighting.IsClear());
      }
    }
  }
}

// The board's frame moves with every pixel of the window's height, and the minimap follows it
// whichever way the window is drawn out: it shows whole and centred in its place beside the
// message window, and reaches no higher than the window, which starts at the lowest whole row.
TEST_F(Screens, TheMinimapLiesWholeAndCentredBesideTheLogAtEveryHeight) {
  StartFloor({.monsters = {Dummy({1, 1})}});
  Game().Message("横に地図");
  std::vector<float> heights;
  for (float height = Canvas::MIN_HEIGHT; height <= Canvas::MAX_HEIGHT; ++height) {
    heights.push_back(height);
  }
  heights.insert(heights.end(), heights.rbegin() + 1, heights.rend());
  for (const float height : heights) {
    SCOPED_TRACE(height);
    Reshape(*this, height);
    Canvas& canvas = App().canvas;
    canvas.LayOut();
    const Rect log = canvas.Find("MessageImage").Bounds();
    const Rect area = MinimapArea();
    EXPECT_GE(area.x, log.Right());
    EXPECT_EQ(area.y, log.y);
    EXPECT_LE(area.Bottom(), canvas.Find("Controls").Bounds().y);
    EXPECT_LE(area.Right(), canvas.Bounds().Right());

    const auto& camera = App().scene.Find<Camera>("Minimap Camera");
    const Rect cells = Game().boardScript.MinimapRoom(camera);
    EXPECT_TRUE(Encloses(area.Intersect(camera.Viewport()), cells));
    EXPECT_NEAR(cells.Center().x, area.Center().x, 0.5F);
    EXPECT_NEAR(cells.Center().y, area.Center().y, 0.5F);
  }
}

// The message window is as tall as the board's rows leave it, but the log scrolled to its end
// starts with a whole line at every shape between the two ends.
TEST_F(Screens, TheLogScrolledToItsEndShowsOnlyWholeLines) {
  StartFloor({.monsters = {Dummy({1, 1})}});
  for (int line = 0; line < 12; ++line) Game().Message(Cat("行", line));
  constexpr float LINE = dungeon_ui::MESSAGE.format.size * dungeon_ui::MESSAGE.format.lineHeight;
  for (const float height : {Canvas::MIN_HEIGHT, 1100.0F, 1150.0F, Canvas::MAX_HEIGHT}) {
    SCOPED_TRACE(height);
    Reshape(*this, height);
    App().canvas.LayOut();
    const auto& view = App().canvas.Find<ScrollView>("MessageView");
    ASSERT_TRUE(view.CanScroll());
    const float linesAbove = view.Offset() / LINE;
    EXPECT_NEAR(linesAbove, std::round(linesAbove), 0.01F);
    EXPECT_GE(view.Bounds().height, 5 * LINE - 0.01F);
  }
}

// The status line grows with the window, and the menu's minimap, which is drawn beneath every
// widget, must start below it.
TEST_F(Screens, TheMenusMinimapStartsBelowTheStatusLine) {
  StartFloor({.monsters = {Dummy({1, 1})}});
  for (const float height : {Canvas::MIN_HEIGHT, 1100.0F, Canvas::MAX_HEIGHT}) {
    SCOPED_TRACE(height);
    Reshape(*this, height);
    Tap("Menu");
    Settle();
    const Rect& line = App().canvas.Find("StatusLine").Bounds();
    EXPECT_GE(Me().menu.minimapFrame->Bounds().y, line.Bottom());
    Tap("MenuClose");
    Settle();
  }
}

// The menu's area starts at the status line's foot, which moves with the window's height. Drawn
// out or in while the menu is open, the window takes the large minimap along, so that it fills
// its square with no board showing round it; once the menu closes, the small one is in its place.
TEST_F(Screens, TheMenusMinimapFollowsTheWindowWhileTheMenuIsOpen) {
  StartFloor({.monsters = {Dummy({1, 1})}});
  const auto& camera = App().scene.Find<Camera>("Minimap Camera");
  Reshape(*this, 1150);
  Tap("Menu");
  Settle();
  for (const float height : {Canvas::MIN_HEIGHT, Canvas::MAX_HEIGHT, 1083.0F}) {
    SCOPED_TRACE(height);
    Reshape(*this, height);
    App().canvas.LayOut();
    const Rect frame = Me().menu.minimapFrame->Bounds();
    EXPECT_EQ(camera.Viewport(), frame);
    EXPECT_TRUE(Encloses(frame, Game().boardScript.MinimapRoom(camera)));
  }
  Tap("MenuClose");
  const Rect area = MinimapArea();
  const Rect cells = Game().boardScript.MinimapRoom(camera);
  EXPECT_TRUE(Encloses(area.Intersect(camera.Viewport()), cells));
  EXPECT_NEAR(cells.Center().x, area.Center().x, 0.5F);
  EXPECT_NEAR(cells.Center().y, area.Center().y, 0.5F);
}

// The status line grows with the window. What opens over the board starts at its foot, or its
// veil would dim the line's lower row and a dialog could cover that row.
TEST_F(Screens, DialogsAndTheirVeilsStartAtTheFootOfTheStatusLine) {
  const Cell monster{8, 7};
  StartFloor({.monsters = {Dummy(monster)}});
  const auto expectBelowTheLine = [](const Widget& area) {
    App().canvas.LayOut();
    const float foot = App().canvas.Find("StatusLine").Bounds().Bottom();
    ASSERT_TRUE(area.IsShown());
    EXPECT_EQ(area.Bounds().y, foot);
    for (const auto& dialog : area.Children()) EXPECT_GE(dialog->Bounds().y, foot);
  };
  const std::vector<float> heights{Canvas::MIN_HEIGHT, 1090, 1150, Canvas::MAX_HEIGHT};
  for (const float height : heights) {
    SCOPED_TRACE(height);
    Reshape(*this, height);
    TapCell(monster);
    expectBelowTheLine(*Me().enemyInfo.enemyDataArea);
    Me().enemyInfo.enemyDataArea->SetActive(false);
  }
  FallAndAsk();
  for (const float height : heights) {
    SCOPED_TRACE(height);
    Reshape(*this, height);
    expectBelowTheLine(*Me().confirm.confirmArea);
  }
}

TEST_F(Screens, EveryEffectHasItsFramesAndEndsWithinASecondUnlessItFlies) {
  StartFloor({.monsters = {{.kind = Monster::Slime, .cell = {1, 1}}}});
  const Player& player = *Game().player;
  for (const EffectClip& clip : EFFECT_CLIPS) {
    const std::string svg = AssetFolder::Read(Cat("art/", clip.picture));
    EXPECT_THAT(svg, testing::HasSubstr(Cat("data-when=\"", clip.frames - 1))) << clip.trigger;
    player.PlayEffect(clip.trigger, player.position);
    RunFor(1);
    const bool flies = clip.trigger.ends_with("Arrow") || clip.trigger.ends_with("Pre");
    EXPECT_EQ(player.IsEffectEnd(), !flies) << clip.trigger;
  }
}

// The result is set out in parts, but every line of its text is there, in its order.
TEST_F(Screens, TheResultSheetShowsEveryLineOfTheResult) {
  const auto inSheet = [](const Widget& text) {
    for (const Widget* part = &text; part; part = part->Parent()) {
      if (part->name == "ResultSheet") return true;
    }
    return false;
  };
  for (const bool clears : {true, false}) {
    SCOPED_TRACE(clears ? "cleared" : "fallen");
    StartFloor({.monsters = clears ? std::vector<MonsterSetup>{} : std::vector{Dummy({1, 1})},
                .dungeon = 6,
                .floor = 10});
    Settle();
    if (!clears) {
      Hero().lp = 1;
      FallAndAsk();
    }
    Tap("リザルト画面へ");
    RunUntil([] { return Game().player->isResultDisplay; });
    Step();

    std::vector<std::string> shown;
    for (const Text* text : VisibleTexts()) {
      if (inSheet(*text)) shown.push_back(text->GetText());
    }
    std::vector<std::string> lines;
    for (const auto line : std::views::split(Game().levelText->GetText(), '\n')) {
      if (!line.empty()) lines.emplace_back(line.begin(), line.end());
    }
    EXPECT_EQ(shown, lines);
    EXPECT_EQ(lines.size(), clears ? 12 : 3);
  }
}

}  // namespace
}  // namespace kelvantor
