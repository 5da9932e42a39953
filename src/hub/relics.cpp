// Relic composition: three of a rank make one of the next.

#include <algorithm>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "hub/unlocks.h"
#include "platform/ui/dropdown.h"

namespace kelvantor {
namespace {

// Of several jobs' outcomes, the earliest here is the one reported.
enum class Outcome { Composed, Short, Full, NotChosen };

// Hands out a reference into the saved records, so changing the result changes the player's stock
// directly.
int& Relics(int rank, int job) { return Game().systemData.relicList.at(rank).relics.at(job); }

// What composing would do for one job, with the dropdowns at `rank` and `jobChoice`.
Outcome Foresee(int rank, int jobChoice, int job) {
  // Job choices are shifted by FIRST_JOB, which is 2: a dropdown value of 5 chooses job 3, and 1
  // chooses them all.
  const bool chosen =
      jobChoice == RelicPanel::EVERY_JOB || jobChoice == RelicPanel::FIRST_JOB + job;
  // Must come before the stock checks: a rank of 0 has no rank below it, and `rank - 1` would
  // index outside the list.
  if (rank == RelicPanel::NO_CHOICE || !chosen) return Outcome::NotChosen;
  // Tested before the ingredients, so a job that is both full and short counts as full.
  if (Relics(rank, job) >= Setting::RELIC_NUM_MAX) return Outcome::Full;
  return Relics(rank - 1, job) >= Setting::RELIC_CMP_NUM ? Outcome::Composed : Outcome::Short;
}

// One rank's counts, with those that composing would change shown as they would become.
std::string CountColumn(int column, int rank, int jobChoice) {
  std::string text;
  AddLine(text, Setting::RELIC_RANK_SHORT.at(column));
  for (int job = 0; job < Setting::JOB_NUM; ++job) {
    const int count = Relics(column, job);
    const bool composes = Foresee(rank, jobChoice, job) == Outcome::Composed;
    if (composes && column == rank - 1) {
      // Cannot go below zero, since Composed already means that the job holds at least this many.
      AddLine(text, Colored("red", Cat(count - Setting::RELIC_CMP_NUM)));
    } else if (composes && column == rank) {
      AddLine(text, Colored("lime", Cat(count + 1)));
    } else {
      AddLine(text, count);
    }
  }
  return text;
}

}  // namespace

bool Title::RelicOpens() { return IsOpen(Unlock::Crafts); }

void Title::DisplayRelic() {
  if (!RelicOpens()) return Refuse(STILL_LOCKED);
  std::vector<std::string> ranks = {"ランク"};
  // The heading takes position 0, so that a dropdown value equals its rank. With three ranks open,
  // ranks 1 and 2 are offered; rank 0 can only be an ingredient.
  for (int rank = 1; rank < OpenRelicRanks(); ++rank) {
    ranks.emplace_back(Setting::RELIC_RANK_SHORT.at(rank));
  }
  Offer(*relicPanel.relicCompositeRank, ranks);
  relicPanel.relicCompositeJob->SetValue(RelicPanel::NO_CHOICE);
  RelicDropdownChange();
  Show(relicPanel.titleRelic);
}

void Title::RelicDropdownChange() {
  RelicChange(relicPanel.relicCompositeRank->Value(), relicPanel.relicCompositeJob->Value());
}

void Title::RelicChange(int rank, int job) {
  for (int column = 0; column < Setting::RELIC_RANK_NUM; ++column) {
    // Columns of ranks not yet open are blanked rather than left with old text.
    relicPanel.relicsNum.at(column)->SetText(
        column < OpenRelicRanks() ? CountColumn(column, rank, job) : "");
  }
}

void Title::RelicCompositeSubmit() {
  const int rank = relicPanel.relicCompositeRank->Value();
  const int jobChoice = relicPanel.relicCompositeJob->Value();
  // Starts at the last enumerator, so that the outcome of any job can only lower it.
  Outcome reported = Outcome::NotChosen;
  for (int job = 0; job < Setting::JOB_NUM; ++job) {
    const Outcome outcome = Foresee(rank, jobChoice, job);
    // One success outweighs the rest: if one job composes and the others are short, Composed is
    // reported and no refusal appears.
    reported = std::min(reported, outcome);
    if (outcome != Outcome::Composed) continue;
    // Foresee reads only this job's two counts, so changing them here cannot alter the outcome of
    // later jobs. Each submit makes at most one relic per job.
    ++Relics(rank, job);
    Relics(rank - 1, job) -= Setting::RELIC_CMP_NUM;
  }

  switch (reported) {
    case Outcome::NotChosen: return Refuse("ランクと職業を選択してください");
    case Outcome::Short: return Refuse("合成元の遺物が必要数ありません");
    case Outcome::Full: return Refuse("合成後の遺物を最大数所持しています");
    // Redraws with the same choices, so the columns now foresee what another press would do.
    case Outcome::Composed: RelicChange(rank, jobChoice); Sound().PlaySingle(SE::Found);
  }
}

}  // namespace kelvantor
