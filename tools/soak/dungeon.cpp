/*
 * Plays a run in the dungeon by chance until the title is displayed again. PlayRun lets frames
 * pass while the game is busy and asks AnswerOrMove for a move whenever it has settled.
 * AnswerOrMove deals with an open question first, then with a panel, and otherwise draws between
 * using something, fiddling, stray taps and fighting. AfterFrame follows every round of the loop
 * and counts turnsPlayed, by which PlayRun tells progress from a stall.
 */
#include <array>
#include <stdexcept>
#include <utility>

#include "platform/strings.h"
#include "player/player.h"
#include "soak/soak_player.h"
#include "support/fighter.h"

namespace kelvantor::soak {
namespace {

// Frames in a row without a settled moment or a new turn, worth two minutes of play.
constexpr int LONGEST_SILENCE = 120 * STEPS_PER_SECOND;
// Catches the other kind of stall, where the game keeps answering, say by opening and closing
// panels, but no turn passes.
constexpr int MOST_MOVES_PER_TURN = 400;

}  // namespace

// Returns in the hub, with the run ended or suspended.
void SoakPlayer::PlayRun() {
  int silence = 0;
  int moves = 0;
  int movesThisTurn = 0;
  // As the loop's step, AfterFrame also runs after the continue below, so busy frames are checked
  // like the others.
  for (int turn = turnsPlayed; !Game().displayTitle; AfterFrame()) {
    // The exchange gives the turn of the round before and stores the present one. If they differ,
    // a turn has passed and both stall counts start over.
    if (std::exchange(turn, turnsPlayed) != turnsPlayed) silence = movesThisTurn = 0;
    if (++silence > LONGEST_SILENCE || movesThisTurn > MOST_MOVES_PER_TURN) {
      throw std::runtime_error(Cat("the dungeon stalled, showing:\n", game.VisibleText()));
    }
    if (!game.IsSettled()) {
      // Now and then a tap lands while the game is still busy, to try input at awkward moments.
      OneIn(300) ? TapAnywhere() : game.Step();
      continue;
    }
    silence = 0;
    ++movesThisTurn;
    // Past its share of moves the run tries to leave at one settled moment in five. It plays on in
    // between, since leaving may take several steps: the menu, its Exit button, a question.
    if (++moves > movesPerRun && OneIn(5)) {
      game.FindButton("Exit") ? game.Tap("Exit") : FiddleWith("Menu");
    } else {
      AnswerOrMove();
    }
  }
}

// Makes one move in a settled dungeon. The order matters: a question or panel that is open is
// dealt with before any move on the board.
void SoakPlayer::AnswerOrMove() {
  const Player& player = *Game().player;
  if (player.confirm.confirmArea->IsActive()) return game.Tap(OneIn(8) ? "No" : "Yes");
  const bool inPanel = player.IsMessageViewCovered() || player.menu.menuArea->IsActive() ||
                       player.enemyInfo.enemyDataArea->IsActive();
  if (inPanel || player.isGameOver || player.isResultDisplay) {
    const std::vector<Button*> buttons = game.ReachableButtons();
    if (buttons.empty()) return TapAnywhere();
    Button& chosen = *buttons.at(Draw(buttons.size()));
    // Three times in four a drawn Exit is let be. Nothing is tapped then, but PlayRun still counts
    // a move.
    if (chosen.name != "Exit" || OneIn(4)) game.Tap(chosen);
    return;
  }

  // Out of 100 draws, 30 use something, 2 open Exchange, 1 opens Menu, 5 tap anywhere, and the
  // other 62 fight.
  const int mood = Draw(100);
  if (mood < 30) return UseSomething();
  if (mood < 32) return FiddleWith("Exchange");
  if (mood < 33) return FiddleWith("Menu");
  if (mood < 38) return TapAnywhere();
  FightOneMove(game);
}

void SoakPlayer::UseSomething() {
  constexpr std::array KINDS{"Item", "Arts", "Magic"};
  game.Tap(KINDS.at(Draw(KINDS.size())));
  // FindButton may give null, and dynamic_cast passes that on, so without a list to choose from
  // the move ends here.
  if (const auto* list = dynamic_cast<Dropdown*>(game.FindButton("UseDropdown"))) {
    game.Choose("UseDropdown", Draw(list->Options().size()));
    game.Tap("DropdownOK");
  }
}

// Opens a panel and changes whatever it offers; later moves find the way out.
void SoakPlayer::FiddleWith(std::string_view panelButton) {
  // Without the button another move is drawn. That may lead back here, but on the open board just
  // 3 draws in 100 do, so it soon ends.
  if (!game.FindButton(panelButton)) return AnswerOrMove();
  game.Tap(panelButton);
  for (const std::string_view hand : {"RightHand", "LeftHand"}) {
    if (const auto* list = dynamic_cast<Dropdown*>(game.FindButton(hand))) {
      game.Choose(hand, Draw(list->Options().size()));
    }
  }
}

void SoakPlayer::TapAnywhere() {
  const Rect& screen = game.app->canvas.Bounds();
  const auto anywhere = [&] {
    return Vec2{static_cast<float>(Draw(static_cast<std::size_t>(screen.width))),
                static_cast<float>(Draw(static_cast<std::size_t>(screen.height)))};
  };
  const Vec2 point = anywhere();
  // One time in four the finger is dragged to a second random point.
  OneIn(4) ? game.Drag(point, anywhere()) : game.TapAt(point);
}

}  // namespace kelvantor::soak
