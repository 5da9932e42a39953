#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/score_data.h"
#include "engine/hub_widgets.h"
#include "engine/sound_manager.h"
#include "hub/panels.h"
#include "hub/workshop_panels.h"
#include "platform/devices.h"
#include "platform/scene/scene_object.h"

namespace kelvantor {

// The hub: everything outside a dungeon. It holds only widgets and the state of what is on screen;
// all progress is in the game manager's records. Its public operations are bound to buttons.
class Title : public SceneObject {
 public:
  // The chapters that are not part of the story proper.
  static constexpr int BONUS_CHAPTER = 9;
  static constexpr int CREDITS_CHAPTER = 10;
  static constexpr int UPDATE_NOTES_CHAPTER = 11;
  // Stands for the log of all runs where a story dungeon's ranking is asked for.
  static constexpr int RUN_LOG = -1;

  // The launch and the main menu: title.cpp.
  void onCreate() override;
  void onStart() override;
  void DisplayMain();
  static void QuitGame();
  // The dialog that says the game must end ends it whatever its save does: it offers no staying.
  static void ErrorQuit();

  // The dialog: dialog.cpp.
  void Attention(std::string_view message, SE se);
  void Refuse(std::string_view message) { Attention(message, SE::Miss); }
  // OK closes the dialog and then runs `commit`, once; that may open the dialog again.
  // `commit` holds what was asked by value, so that nothing changed meanwhile can alter it.
  void Ask(TITLE_CONFIRM mode, std::string_view question, std::function<void()> commit);
  void ConfirmOK();
  void ConfirmCancel();

  // Into a run: run_start.cpp.
  void NewGame(bool story);
  void LoadGame();

  // The story dungeons: story_dungeons.cpp.
  void DisplayDungeon();
  void DisplayDungeonDetail(int num);
  void DungeonStart();

  // The ritual altar: altar.cpp. Until the story opens the altar or its sneak doll, its button
  // shows locked.
  static bool ExDungeonOpens();
  static bool ExDungeonSneakOpens();
  void DisplayExDungeon();
  void ExDungeonSelect(int num);
  void ExDungeonRelicRankChange(int num) const;
  void ExDungeonCreate();
  void ExDungeonStart();
  void ExDungeonSneak();
  void ExDungeonRemove();

  // The doll house: doll_house.cpp.
  void DisplayDollHouse();
  void DisplayDollTalk(TITLE_TALK partner);
  void DollTalk(TITLE_TALK partner);
  void DollGetStone();
  void DollExchangeStone();

  // The information menu and the story reader: story.cpp. The record page: record.cpp.
  void DisplayInformation();
  void DisplayStory();
  void DisplayStoryDetail(int story) const;
  void StoryDetailNext();
  void DisplayRecord();

  // The dictionary: dictionary.cpp.
  void DisplayDictionarySelect();
  void DisplayDictionary(TITLE_DICCTIONARY kind);
  void DictionaryDetail(int num);
  void DictionaryNext();
  void DictionaryPrevious();
  void DictionaryReturn() const;

  // The workshop and its memoirs: memoirs.cpp. Locked in the main menu while it would refuse.
  static bool WorkShopOpens();
  void DisplayWorkShop();
  void DisplayMemoirs();
  void MemoirsListReturn() { DisplayWorkShop(); }
  void MemoirsDetail(int num);
  void MemoirsFavorite();
  void MemoirsExchange();
  void MemoirsNext();
  void MemoirsPrevious();
  void MemoirsReturn();

  // Blood books: blood_books.cpp. Locked in the workshop and on a memoir's page until the story
  // opens them.
  static bool BloodBookOpens();
  void MemoirsToBook();
  void MemoirsToBookSubmit();
  void DisplayBloodBook(TITLE_BLOOD_BOOK bookType);
  void DisplayBloodBook(int select, bool update);
  void BloodBookCreate();
  void BloodBookToBook();
  void BloodBookToBookSubmit();
  void BloodBookRead();
  void BloodBookReadSubmit();
  void BloodBookReturn();

  // Relic composition: relics.cpp. Locked in the workshop until the story opens it.
  static bool RelicOpens();
  void DisplayRelic();
  void RelicDropdownChange();
  void RelicChange(int rank, int job);
  void RelicCompositeSubmit();

  // The item box and its catalogue: item_box.cpp. With `update`, the list stays where it is.
  void DisplayItemBox(int select = 0, bool update = false);
  void ItemBoxAdd();
  void ItemBoxRemove();
  void ItemBoxExchange();
  void ItemBoxExchange(int select, bool update);
  void ItemBoxExchangeDropDown() { ItemBoxExchange(0, false); }
  void ItemBoxExchangeSubmmit();
  void ItemBoxReturn();

  // The rankings and the run log: rankings.cpp.
  void DisplayRankingSelect();
  void DisplayRanking(int rankingNum);
  void RankingReturn();
  void RankingDetail(int num);
  void RankingNext();
  void RankingPrevious();
  void RankingDetailReturn();

  // The help: help.cpp.
  void DisplayHelpSelect();
  void DisplayHelp(TITLE_HELP tab);
  void HelpDetail(int num);
  void HelpNext();
  void HelpPrevious();
  void HelpReturn() { DisplayHelp(helpMode); }

  // Links that open in the browser: links.cpp. A link that does not open is told in the dialog.
  void OpenStorePage();
  void MemoirsTweet();
  void RankingTweet();

  HubWidgets hub;
  Widget* loading = nullptr;
  Text* versionText = nullptr;
  std::vector<Widget*> screens;  // the main menu and all that it leads to
  DungeonPanel dungeonPanel;
  AltarPanel altarPanel;
  DollHousePanel dollHousePanel;
  InformationPanel informationPanel;
  DictionaryPanel dictionaryPanel;
  Widget* titleWorkShop = nullptr;
  MemoirsPanel memoirsPanel;
  BloodBookPanel bloodBookPanel;
  RelicPanel relicPanel;
  ItemBoxPanel itemBoxPanel;
  RankingPanel rankingPanel;
  HelpPanel helpPanel;

 private:
  // Shows one screen and hides the rest.
  void Show(Widget* screen);

  Routine ShowLaunchScreen();
  void RefuseDamagedProgress();
  void ShowUpdateMessage();  // unless this version has been announced already
  static void SaveProgress();

  void OpenDialog(TITLE_CONFIRM mode, std::string_view message);
  void OpenLink(const std::string& link);
  void HearLink(bool opened);
  void Answer(bool ok);
  bool GetMedals() const;              // false when none waits
  void AwardMedal(Medal medal) const;  // queues and shows it, unless it is held already
  void TakeMedal();

  // Starts a run in the chosen dungeon, if the LP allow and no suspended run is to be kept.
  void EnterDungeon(bool story, int lpDecrease);
  void StartGame();

  void ShowCreationForm();
  void DisplayExDungeonDetail() const;
  void SneakSteal(int slot);

  void ShowWitch(bool rested) const;
  void UpdateGetBloodStoneDesc() const;
  void PlayVideo();
  void HandleShowResult(ShowResult result);
  void ExchangeStones(int type, int count) const;

  void ShowStoryPage() const;
  static bool IsBonusDue();
  void GiveDailyBonus();

  // Each of these shows its refusal, if any, and returns whether it did.
  bool RefuseKeptMemoir(const MemoirData& memoir);
  bool RefuseFullShelf(const ItemSetting& technique);
  void AskToBook(TITLE_CONFIRM mode, int uid, const ItemSetting& technique,
                 const std::function<void()>& then);
  void CreateBook(const ItemSetting& technique);
  const ItemSetting& SelectedTechnique() const;
  void ShowToBookChoice(bool shown) const;
  void ShowBookButtons(const Widget* group) const;
  void CloseBookChoice();
  static bool TrimItemBox();  // to what the worn memoir can carry; false when all of it fits

  int dungeon = 0;   // the chosen story dungeon or altar slot
  int talking = 0;   // the next line of the talk
  int selected = 0;  // the entry on a detail page
  TITLE_DICCTIONARY dictionaryMode = TITLE_DICCTIONARY::Potion;
  TITLE_BLOOD_BOOK bloodBookMode = TITLE_BLOOD_BOOK::Skill;
  TITLE_HELP helpMode = TITLE_HELP::Word;
  int pastSelected = 0;                             // the slot that the catalogue fills
  std::vector<int> memoirSelectList;                // the memoirs behind the choice's options
  const std::vector<ScoreData>* ranking = nullptr;  // the runs listed

  std::function<void()> asked;  // what OK commits
  bool videoPlaying = false;
  bool starting = false;  // a run has begun; the scene is about to reload
  // Gone with this object: answers from outside the game hold it weakly.
  std::shared_ptr<Title* const> self = std::make_shared<Title* const>(this);
};

}  // namespace kelvantor
