/*
 * Leads the game through its screens and calls the visitor at each with a name for it. The two hub
 * tours follow lists of routes from the main menu, each from a new launch, and back out again; the
 * dungeon tour plays set floors and opens windows on the way. A button that cannot be reached, or
 * a screen that cannot be left, throws, so a tour also checks the navigation. The routes rely on
 * the save that their own tour prepares.
 */
#include "support/screen_tour.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "enemies/enemy.h"
#include "platform/strings.h"
#include "platform/ui/image.h"
#include "player/player.h"
#include "support/late_save.h"

namespace kelvantor {
namespace {

// The buttons that lead from the main menu to a screen.
struct Route {
  std::string_view screen;
  // Tapped in this order, each by name or by part of its caption.
  std::vector<std::string_view> taps;
};

constexpr std::string_view ROW;  // the rows of a list have no name, so this is the first of them

const std::vector<Route> NEW_ROUTES = {
    {"menu", {}},
    {"locked", {"ExDungeon"}},
    {"dungeons", {"Dungeon"}},
    {"dungeon", {"Dungeon", "Dungeon0Button"}},
    {"unknown-monsters", {"Dictionary", "monster"}},
    {"unknown-monster", {"Dictionary", "monster", ROW}},
    {"empty-ranking", {"Ranking", "Dungeon0Button"}},
};

const std::vector<Route> LATE_ROUTES = {
    {"menu", {}},
    {"dungeons", {"Dungeon"}},
    {"dungeon", {"Dungeon", "Dungeon6Button"}},
    {"altar", {"ExDungeon"}},
    {"grave", {"ExDungeon", "ExDungeon0Button"}},
    {"grave-removal", {"ExDungeon", "ExDungeon0Button", "ExDungeonRemove"}},
    {"ritual", {"ExDungeon", "ExDungeon5Button"}},
    {"ritual-ranks", {"ExDungeon", "ExDungeon5Button", "RelicRank"}},
    {"ritual-offerings", {"ExDungeon", "ExDungeon5Button", "RelicRank", "5："}},
    {"workshop", {"WorkShop"}},
    {"memoirs", {"WorkShop", "Memoirs"}},
    {"memoir", {"WorkShop", "Memoirs", ROW}},
    {"memoir-to-book", {"WorkShop", "Memoirs", ROW, "Next", "Next", "ToBook"}},
    {"item-box", {"WorkShop", "ItemBox"}},
    {"item-catalogue", {"WorkShop", "ItemBox", "Exchange"}},
    {"skill-books", {"WorkShop", "SkillBooks"}},
    {"book-slot", {"WorkShop", "ArtsBooks", "No.02", "Read"}},
    {"book-making", {"WorkShop", "MagicBooks", "Create"}},
    {"relics", {"WorkShop", "Relics"}},
    {"doll-house", {"DollHouse"}},
    {"witch", {"DollHouse", "BloodWitch"}},
    {"blood-drawing", {"DollHouse", "BloodWitch", "DollGetStone"}},
    {"assistant-doll", {"DollHouse", "AssistantDoll"}},
    {"alchemy-doll", {"DollHouse", "CreateDoll"}},
    {"sneak-doll", {"DollHouse", "SneakDoll"}},
    {"information", {"Information"}},
    {"chapters", {"Information", "Story"}},
    {"story", {"Information", "Story", "Story1Button", "StoryNext"}},
    {"ending", {"Information", "Story", "Story6Button"}},
    {"credits", {"Information", "Credits"}},
    {"update-notes", {"Information", "UpdateNotes"}},
    {"record", {"Information", "Record"}},
    {"run-log", {"Information", "RunLog"}},
    {"run-report", {"Information", "RunLog", ROW}},
    {"dictionary", {"Dictionary"}},
    {"monsters", {"Dictionary", "monster"}},
    {"monster", {"Dictionary", "monster", ROW, "Previous"}},
    {"sword", {"Dictionary", "sword", ROW, "Previous"}},
    {"medal", {"Dictionary", "medal", ROW}},
    {"rankings", {"Ranking"}},
    {"ranking", {"Ranking", "Dungeon3Button"}},
    {"ranking-report", {"Ranking", "Dungeon3Button", ROW}},
    {"help", {"Help"}},
    {"help-entries", {"Help", "戦闘基礎"}},
    {"help-entry", {"Help", "戦闘基礎", ROW}},
};

// Backs out to the main menu, or throws if the screen is a dead end.
void LeaveScreen(GameDriver& game, std::string_view screen) {
  constexpr int MOST_TAPS = 100;  // a chapter is left by reading it to its end
  // Tried in this order, so an open question is cancelled rather than confirmed, and a story page
  // is turned only when none of the others can be reached.
  constexpr std::array WAYS_BACK{"ConfirmCancel", "ConfirmOK", "Back", "StoryNext"};
  constexpr Vec2 BESIDE_A_LIST{1, 1};
  // Closes a list that the route left open, whose backdrop covers the buttons.
  game.TapAt(BESIDE_A_LIST);
  for (int taps = 0; !game.FindButton("Quit"); ++taps) {
    const auto* way =
        std::ranges::find_if(WAYS_BACK, [&](const char* name) { return game.FindButton(name); });
    if (way == WAYS_BACK.end() || taps == MOST_TAPS) {
      throw std::runtime_error(Cat("no way back from ", screen, ":\n", game.VisibleText()));
    }
    game.Tap(*way);
  }
}

void Follow(GameDriver& game, std::span<const Route> routes, const ScreenVisitor& visit) {
  for (const Route& route : routes) {
    // Starts afresh, so no route depends on the screen where the one before ended; the save file
    // carries over.
    game.Launch();
    for (const std::string_view button : route.taps) game.Tap(button);
    visit(route.screen);
    // The next launch would drop the screen anyway; leaving it by its buttons shows that they
    // work.
    LeaveScreen(game, route.screen);
  }
}

// Stands next to the default player at (7, 7), who faces it, and has one hit point, so that one
// hit fells it.
const MonsterSetup LAST_MONSTER{.kind = Monster::Slime, .cell = {8, 7}, .hp = 1};

FloorSetup BusyFloor() {
  ItemData sword(ITEM_TYPE::Sword, 0);
  ItemData shield(ITEM_TYPE::Shield, 0);
  sword.equip = shield.equip = true;
  FloorSetup setup{
      .status = StatusArray{{20, 20, 20, 20}},
      .items = {ItemData(Potion::Restart), ItemData(ITEM_TYPE::Wand, 0), sword, shield},
      .skills = {Skill::Guard},
      .arts = {Arts::Three, Arts::Dance},
      .magic = {Magic::WindArrow, Magic::Explosion},
      .dungeon = 3,
      .floor = 2};
  // The first stands at (8, 7), right before the player, so Attack is aimed at it. It is also
  // Foe(), whose elite page TourPanels visits.
  const std::vector<Cell> cells{{8, 7}, {5, 9}, {10, 10}, {4, 6}, {7, 11}, {10, 5}, {12, 2}};
  for (int kind = 0; const Cell cell : cells) {
    setup.monsters.push_back({.kind = FromIndex<Monster>(kind), .cell = cell, .hp = 300});
    // Spreads the kinds over the table: the seven cells get 0, 16, 32, 48, 64, 80 and 96.
    kind += 16;
  }
  setup.monsters.front().elite = FromIndex<Elite>(0);
  return setup;
}

void TourPanels(GameDriver& game, const ScreenVisitor& visit) {
  // Settle returns once a window covers the messages, so the visitor is called with the window
  // open.
  const auto open = [&](std::string_view button, std::string_view screen) {
    game.Tap(button);
    game.Settle();
    visit(screen);
  };
  const auto close = [&](std::string_view button) {
    game.Tap(button);
    game.Settle();
    if (Game().player->IsMessageViewCovered())
      throw std::runtime_error(Cat(button, " is no way back"));
  };
  open("Item", "items");
  open("UseDropdown", "item-list");
  // Picking a row closes the list, so that the cancel button can be reached again.
  game.Tap("回生薬");
  close("DropdownCancel");
  open("Arts", "arts");
  close("DropdownCancel");
  open("Magic", "magic");
  close("DropdownCancel");
  open("Exchange", "equipment");
  close("ExchangeOK");
  open("Menu", "status");
  // The log and the settings are opened from within the menu, so one MenuClose ends the three.
  open("Log", "log");
  open("Config", "settings");
  close("MenuClose");
  open("Direction", "turning");
  close("Direction");

  // Each tap on the same monster turns to its next page; the tap after the loop puts the pages
  // away.
  for (const std::string_view page : {"monster", "elite"}) {
    game.TapCell(game.Foe().toXY);
    visit(page);
  }
  game.TapCell(game.Foe().toXY);
}

void TourSpell(GameDriver& game, const ScreenVisitor& visit) {
  game.Press("Magic");
  game.Tap("UseNext");
  game.Tap("DropdownOK");
  // Stops as soon as the effect runs, to show the spell midway; Settle below plays it out.
  game.RunUntil([] { return !Game().player->IsEffectEnd(); });
  visit("spell");
  game.Settle();
}

void VisitResult(GameDriver& game, const ScreenVisitor& visit, std::string_view screen) {
  game.RunUntil([] { return Game().player->isResultDisplay; });
  game.RunFor(1);
  visit(screen);
  game.Tap(*Game().levelImage);
  game.RunUntil([] { return Game().displayTitle; });
  LeaveScreen(game, screen);
}

void TourEndings(GameDriver& game, const ScreenVisitor& visit) {
  game.StartFloor({.monsters = {LAST_MONSTER}, .dungeon = 3});
  game.Press("Attack");
  visit("stairs");
  game.Tap("Yes");
  // Waits for the setup itself, since Settle would run past the floor card.
  game.RunUntil([] { return Game().DoingSetup(); });
  visit("floor-card");
  game.Settle();

  // A fall without a fight: with no hit points, Settle goes on until the game is over or a window
  // opens.
  game.Hero().hp = 0;
  game.Step();
  game.Settle();
  visit("fallen");
  game.TapCell(game.HeroCell());
  visit("fall-report");
  game.Tap("No");
  VisitResult(game, visit, "result");

  // Floor 2 is the last of dungeon 0, the default, so Yes leads to the result instead of another
  // floor.
  game.StartFloor({.monsters = {LAST_MONSTER}, .floor = 2});
  game.Press("Attack");
  visit("last-floor");
  game.Tap("Yes");
  VisitResult(game, visit, "victory");
}

}  // namespace

void TourNewHub(GameDriver& game, const ScreenVisitor& visit) {
  // Needs a save that has not yet seen the opening.
  game.Launch();
  visit("opening");
  while (game.FindButton("StoryNext")) game.Tap("StoryNext");
  visit("first-medal");
  game.Tap("ConfirmOK");
  // Marks the opening and the day's bonus as seen, so that the routes start from a clear menu.
  game.LaunchToMenu();
  Follow(game, NEW_ROUTES, visit);
}

void TourLateHub(GameDriver& game, const ScreenVisitor& visit) {
  game.LaunchToMenu([](SystemData& system) {
    FillLateProgress(system);
    // Leaves one altar slot without a grave, for the ritual routes.
    system.exdDungeons.back().reset();
    // The random counts may be 0, so a fixed 3 makes sure that the book-slot route has a book to
    // read.
    system.artsBooks.fill(3);
  });
  // Changes the running game's records, so the rankings must be saved before Follow launches anew.
  FillLateResults(Game(), 2);
  Game().saveUtil.SaveRankingData();
  game.CloseWindow();
  Follow(game, LATE_ROUTES, visit);
}

void TourDungeon(GameDriver& game, const ScreenVisitor& visit) {
  game.StartFloor(BusyFloor());
  // Raised to the limit so that the seven monsters are unlikely to fell the player during the
  // panels and the spell.
  game.Hero().hp = game.Hero().maxHp = Setting::MAX_HP_LIMIT;
  game.Press("Attack");
  game.Press("Attack");
  visit("battle");
  TourPanels(game, visit);
  TourSpell(game, visit);
  TourEndings(game, visit);
}

void Reshape(GameDriver& game, float height) {
  // The width stays fixed; the height alone sets the new shape.
  game.app->canvas.FitShape(Canvas::WIDTH, height);
  game.Step(2);
}

}  // namespace kelvantor
