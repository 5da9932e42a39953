// The ritual altar: raising, entering, robbing and removing graves.

#include "data/counts.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/dungeon_text.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "hub/unlocks.h"
#include "platform/ui/dropdown.h"

namespace kelvantor {
namespace {

constexpr int TOP_RELIC_RANK = Setting::RELIC_RANK_NUM - 1;  // the only one that takes offerings
constexpr int MOST_OFFERINGS = 5;                            // of one kind, for one grave

// A slot that was never used or was emptied holds no value, so that is tested before the flag is
// read. An index outside the altar's slots throws from `at`.
bool IsRaised(int slot) {
  const std::optional<DungeonData>& grave = Game().systemData.exdDungeons.at(slot);
  return grave && grave->isRitualDungeon;
}

// Works only on a slot that holds a grave: `value()` throws on an empty one, so ask `IsRaised`
// first if in doubt. The reference points into the save data, so changes made through it last, and
// it dies when the slot is reset.
DungeonData& GraveAt(int slot) { return Game().systemData.exdDungeons.at(slot).value(); }

// A top-rank grave raised without offerings has a total of 0 and counts as having no rituals, so
// it can still be robbed.
bool HasRituals(const DungeonData& grave) {
  return grave.rank >= TOP_RELIC_RANK && GameUtil::Total(grave.addRituals) > 0;
}

// The division drops the remainder: a grave of 25 floors costs 12 stones. The question and the
// theft both take the price from here, so the sum quoted is the sum paid.
int SneakStoneNum(int slot) { return GraveAt(slot).lastFloor / 2; }

std::string SlotTitle(int slot) {
  // Slots count from 0 but are shown from 1. Grey marks an empty slot as well as a grave whose
  // memoir has been taken.
  if (!IsRaised(slot)) return Colored("grey", Cat("(儀式祭壇", slot + 1, ")"));
  const DungeonData& grave = GraveAt(slot);
  return grave.isClear ? Colored("grey", grave.name) : grave.name;
}

std::string RedUnless(bool affordable, const std::string& option) {
  return affordable ? option : Colored("red", option);
}

// Option j means j offerings.
std::vector<std::string> OfferingOptions(MONSTER_TYPE kind) {
  const int owned = Game().systemData.offerings[kind];
  // The label for no offerings has to stay first, because `PlanOfferings` reads the dropdown's
  // position as the number offered.
  std::vector options{Cat(Setting::STATUS_NAME.at(Index(kind)), "が上昇 (素材", owned, "個)")};
  // With 2 owned, the options for 1 and 2 are plain and those for 3 to 5 are red. Red options stay
  // in the list; the refusal comes when the grave is created.
  for (int count = 1; count <= MOST_OFFERINGS; ++count) {
    options.push_back(RedUnless(count <= owned, Cat(Setting::OFFERRING_NAME[kind], " × ", count)));
  }
  return options;
}

std::string RitualsText(const TribeArray& rituals) {
  constexpr int MOST_ON_A_LINE = 4;
  constexpr MONSTER_TYPE END_OF_FIRST_LINE = MONSTER_TYPE::Dragon;
  const int held = GameUtil::CountNotZero(rituals);
  std::string text;
  AddLine(text, "＜追加儀法＞");
  for (MONSTER_TYPE kind : Values<MONSTER_TYPE>()) {
    if (rituals[kind] != 0 && held == 1) {
      Append(text, "  ", Setting::ADD_RITUAL_NAME[kind], " : ", rituals[kind]);
    } else if (rituals[kind] != 0) {
      Append(text, "  ", Setting::ADD_RITUAL_SHORT[kind], " : ", rituals[kind], " ");
    }
    // Tests the kind outside the branches above, so a list of five or more kinds breaks after
    // Dragon's place even when Dragon itself is not among them.
    if (held > MOST_ON_A_LINE && kind == END_OF_FIRST_LINE) AddLine(text);
  }
  AddLine(text);
  return text;
}

std::string GraveText(const DungeonData& grave) {
  std::string text;
  AddLine(text);
  AddLine(text, grave.name, grave.isClear ? " (遺体取得済)" : "");
  AddLine(text);
  if (HasRituals(grave)) AddLine(text, RitualsText(grave.addRituals));
  AddLine(text, "＜遺体情報＞", GameUtil::GetMemoirsDetail(grave.memoir.value(), false));
  text += DungeonFacts(grave);
  // A cleared grave lists every floor down to the last. Otherwise the list ends at the deepest
  // floor recorded in `arraivalFloor`.
  text += FloorList(grave, grave.isClear ? grave.lastFloor : grave.arraivalFloor,
                    [&grave](int row) { return GameUtil::GetArraivalDungeonEnemies(row, grave); });
  return text;
}

// The offerings chosen on the form, up to the first kind of which too few are owned.
struct OfferingPlan {
  TribeArray nums;
  bool isShort = false;
};

OfferingPlan PlanOfferings(const AltarPanel& form) {
  OfferingPlan plan;
  // Below the top rank the dropdowns are hidden but may still hold a choice, so they are not read
  // at all.
  if (form.relicRankDropdown->Value() < TOP_RELIC_RANK) return plan;
  for (MONSTER_TYPE kind : Values<MONSTER_TYPE>()) {
    const int wanted = form.addRitualDropdowns[kind]->Value();
    plan.isShort = Game().systemData.offerings[kind] < wanted;
    // Each round overwrites `isShort`, so without this break a later kind with enough in stock
    // would hide the shortage. After a shortage `nums` covers only the kinds before it and must
    // not be spent.
    if (plan.isShort) break;
    plan.nums[kind] = wanted;
  }
  return plan;
}

void ShowView(const AltarPanel& panel, const Widget* shown) {
  ShowOnly(shown,
           {panel.exDungeonSelectView, panel.exDungeonDetailView, panel.exDungeonCreateView});
}

}  // namespace

bool Title::ExDungeonOpens() { return IsOpen(Unlock::Altar); }

bool Title::ExDungeonSneakOpens() { return IsOpen(Unlock::BloodStones); }

void Title::DisplayExDungeon() {
  if (!ExDungeonOpens()) return Refuse("儀式祭壇はまだ利用できません");
  for (int slot = 0; slot < Setting::ALTAR_SLOT_NUM; ++slot) {
    altarPanel.exDungeonTitles.at(slot)->SetText(SlotTitle(slot));
  }
  ShowView(altarPanel, altarPanel.exDungeonSelectView);
  Show(altarPanel.titleExDungeon);
}

void Title::ExDungeonSelect(int num) {
  // Creating, entering, robbing and removing all act on this slot, so it is stored before either
  // view opens.
  dungeon = num;
  if (IsRaised(num)) {
    DisplayExDungeonDetail();
  } else {
    ShowCreationForm();
  }
}

void Title::ShowCreationForm() {
  const SystemData& system = Game().systemData;
  altarPanel.relicRankDropdown->SetOptions(
      {Setting::RELIC_RANK.begin(), Setting::RELIC_RANK.begin() + OpenRelicRanks()});
  altarPanel.relicRankDropdown->SetValue(system.lastUseRelicRank);
  // Fills the relic list for the rank just set. It has to run before the last job is selected,
  // since that choice needs its options in place.
  ExDungeonRelicRankChange(altarPanel.relicRankDropdown->Value());
  altarPanel.relicSelectDropdown->SetValue(system.lastUseRelicJob);
  for (MONSTER_TYPE kind : Values<MONSTER_TYPE>()) {
    altarPanel.addRitualDropdowns[kind]->SetOptions(OfferingOptions(kind));
    altarPanel.addRitualDropdowns[kind]->SetValue(system.lastUseOfferings[kind]);
  }
  ShowView(altarPanel, altarPanel.exDungeonCreateView);
}

void Title::ExDungeonRelicRankChange(int num) const {
  const SystemData& system = Game().systemData;
  std::vector<std::string> options;
  // One option per job, in job order, even when none are owned: `ExDungeonCreate` reads the
  // position as the job's index.
  for (int job = 0; job < Setting::JOB_NUM; ++job) {
    const int owned = system.relicList.at(num).relics.at(job);
    options.push_back(
        RedUnless(owned > 0, Cat(Setting::RELIC_NAME.at(job).at(num), " (", owned, "個)")));
  }
  altarPanel.relicSelectDropdown->SetOptions(std::move(options));

  const bool offeringsOpen = IsOpen(Unlock::Offerings);
  // Once offerings are unlocked, exactly one of these two shows: the form at the top rank, the
  // guide below it. Before that both are hidden.
  altarPanel.exDungeonCreateAddRitual->SetActive(offeringsOpen && num >= TOP_RELIC_RANK);
  altarPanel.addRitualGuide->SetActive(offeringsOpen && num < TOP_RELIC_RANK);
}

void Title::ExDungeonCreate() {
  SystemData& system = Game().systemData;
  const int rank = altarPanel.relicRankDropdown->Value();
  const int job = altarPanel.relicSelectDropdown->Value();
  const auto [nums, isShort] = PlanOfferings(altarPanel);
  // Counts kinds, not pieces: five offerings of one kind are one ritual and need no further
  // unlock, while one each of two kinds makes two.
  const int rituals = GameUtil::CountNotZero(nums);
  int& relics = system.relicList.at(rank).relics.at(job);
  // Every refusal comes before the first change, so a refused attempt costs nothing.
  if (relics <= 0) return Refuse("遺物がありません");
  if (rituals > 1 && !IsOpen(Unlock::SeveralRituals)) {
    return Refuse("複数の追加儀式を同時に執り行うことはまだできません");
  }
  if (isShort) return Refuse("追加儀式の素材が足りていません");

  --relics;
  system.lastUseRelicRank = rank;
  system.lastUseRelicJob = job;
  // A grave of lower rank leaves the remembered offerings alone, so they are preselected again at
  // the next visit.
  if (rank >= TOP_RELIC_RANK) system.lastUseOfferings = nums;
  for (MONSTER_TYPE kind : Values<MONSTER_TYPE>()) system.offerings[kind] -= nums[kind];
  // Replaces whatever the slot held. From here on `GraveAt(dungeon)` succeeds, which the detail
  // page opened below depends on.
  system.exdDungeons.at(dungeon) =
      DungeonData(dungeon, rank, job, nums, system, Game().dungeonData);
  Raise(system.dungeonCreate);
  SaveProgress();

  Sound().PlaySingle(SE::Found);
  DisplayExDungeonDetail();
  // The first grave with rituals earns its own medal in place of the common one. If it is also the
  // first grave of all, `CreateDungeon2` is awarded now and `CreateDungeon` with the next grave.
  const bool firstRitual = rituals > 0 && !GameUtil::HaveMedal(Medal::CreateDungeon2);
  AwardMedal(firstRitual ? Medal::CreateDungeon2 : Medal::CreateDungeon);
}

void Title::DisplayExDungeonDetail() const {
  ShowPage(*altarPanel.exDungeonDetailContent, GraveText(GraveAt(dungeon)));
  ShowView(altarPanel, altarPanel.exDungeonDetailView);
}

void Title::ExDungeonStart() { EnterDungeon(false, GraveAt(dungeon).LpDecrease()); }

void Title::ExDungeonSneak() {
  const SystemData& system = Game().systemData;
  const DungeonData& grave = GraveAt(dungeon);
  // The checks below are made only here; `SneakSteal` relies on them and takes the stones without
  // looking again.
  const int price = SneakStoneNum(dungeon);
  if (!ExDungeonSneakOpens()) return Refuse(STILL_LOCKED);
  if (grave.isClear) return Refuse("すでに遺体を取得済です");
  if (HasRituals(grave)) return Refuse("追加儀法を執り行った墓には忍奪は使用できません");
  if (system.bloodStone < price) return Refuse(Cat("血石が足りません (", price, "個必要)"));
  Ask(TITLE_CONFIRM::ExDungeonSneak,
      Cat("忍び人形に墓から遺体を取ってきてもらいます\r\n※血石を", price, "個消費します"),
      [this, slot = dungeon] { SneakSteal(slot); });
}

void Title::SneakSteal(int slot) {
  SystemData& system = Game().systemData;
  DungeonData& grave = GraveAt(slot);
  const MemoirData& memoir = grave.memoir.value();
  const int price = SneakStoneNum(slot);
  system.bloodStone -= price;
  Raise(system.sneakGet);
  Raise(system.sneakDollGive, price);
  hub.UpdateBloodStones();
  GameUtil::WinMemoir(memoir);
  // Refuses a second theft from now on. It is set before the page is rewritten below, so that the
  // text already shows the grave as cleared with its full list of floors.
  grave.isClear = true;
  // A suspended run of this grave must not win the memoir again, whatever becomes of the grave.
  if (DungeonData& run = Game().dungeonData;
      run.isRitualDungeon && system.FindGrave(run) == &grave) {
    run.isClear = true;
    Game().saveUtil.AmendDungeonData();
  }
  altarPanel.exDungeonDetailContent->SetText(GraveText(grave));

  // The notice's OK hands the medals out.
  Attention(Cat("忍び人形「任務、完了、御馳」\r\n『", memoir.Name(), "』の遺体を手に入れた"),
            SE::Warp);
  // Queued only, where `AwardMedal` would fetch the medals at once into the same dialog that is
  // showing the notice.
  GameUtil::AddMedal(Medal::Sneak);
}

void Title::ExDungeonRemove() {
  Ask(TITLE_CONFIRM::ExDungeonRemove,
      GraveAt(dungeon).isClear ? "元には戻せませんがよろしいですか？"
                               : "この墓からはまだ遺体を取得していませんがよろしいですか？",
      [this, slot = dungeon] {
        // After this `GraveAt` would throw for the slot, so the detail page must not stay open:
        // `DisplayExDungeon` rebuilds the titles and goes back to the selection.
        Game().systemData.exdDungeons.at(slot).reset();
        Sound().PlaySingle(SE::Unequip);
        DisplayExDungeon();
      });
}

}  // namespace kelvantor
