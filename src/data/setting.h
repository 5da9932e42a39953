#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "data/presentation.h"
#include "data/rows.h"
#include "data/vocabulary.h"
#include "platform/color.h"

namespace kelvantor {

// The game's constants, tables and texts. The rows are in tables/, the prose is in texts/.
class Setting {
 public:
  template <int N>
  using Texts = std::array<std::string_view, N>;
  using TextList = std::span<const std::string_view>;
  template <class E>
  using Names = EnumArray<E, std::string_view>;

  Setting() = delete;

  // Saving.
  static constexpr std::string_view VERSION = "1.0.0";
  static constexpr std::string_view HS = "k7#Vq!m2Zr$x9Lw@";  // salts the save hashes

  // Labels.
  static constexpr std::string_view NEW_LINE = "\r\n";
  static constexpr std::string_view LV = "Lv.";
  static constexpr std::string_view LP = "ＬＰ";
  static constexpr std::string_view HP = "ＨＰ";
  static constexpr std::string_view MP = "ＭＰ";
  static constexpr std::string_view IBS = "所持数";
  static constexpr std::string_view HPH = "回復量";

  // In the dungeon.
  static constexpr std::array<int, 3> DIR = {-1, 0, 1};
  static constexpr int HPLOSE_TURN = 50;  // from this turn of a floor on, HP drains
  static constexpr int MESSAGE_MAX = 250;
  static constexpr int MESSAGE_LINE_LENGTH = 20;  // characters
  static constexpr int RESIST_MAX = 999;          // a resistance this high is immunity
  static constexpr int MAX_HP_LIMIT = 990;
  static constexpr int MAX_MP_LIMIT = 99;
  static constexpr int MAGIC_DISTANCE = 5;
  static constexpr int CONTAGION_STRENGTH = 30;  // of a bad status that is passed on
  static constexpr int LAST_FAST_BREAK_TURN = 9;
  static constexpr int MINIMAP_DEFAULT = 0;
  static constexpr int MINIMAP_MENU = 1;
  // Every floor is built this many cells a side, so a resumed floor of any other size was never
  // played, and the save reader refuses it before it can bury the board in monsters.
  static constexpr int MAP_SIZE = 15;

  // In the hub.
  static constexpr int BLOOD_STONE_TIME = 15;  // minutes
  static constexpr int RELIC_DUNGEON_NUM = 1;
  static constexpr int RELIC_CMP_NUM = 3;
  static constexpr int RELIC_NUM_MAX = 999;
  static constexpr int OFFERING_NUM_MAX = 999;
  static constexpr int BLOODBOOK_NUM_MAX = 99;
  static constexpr int LOG_SAVE_NUM = 99;
  static constexpr int RANKING_SAVE_NUM = 99;
  static constexpr int UNIQUE_MEMOIR_START = 990000;
  static constexpr int USED_NAME_REUSE = 100;
  static constexpr int RANK5_OFFERING_NUM = 10;

  // How many there are of the things that go by number.
  static constexpr int STORY_DUNGEON_NUM = 7;
  static constexpr int RITUAL_INDEX = STORY_DUNGEON_NUM;  // all ritual dungeons share one tally
  static constexpr int ALTAR_SLOT_NUM = 6;
  static constexpr int JOB_NUM = 6;
  static constexpr int RELIC_RANK_NUM = 5;
  static constexpr int RANK_NUM = 6;  // of memoirs and of dungeons
  static constexpr int FLOOR_RANK_NUM = 4;
  static constexpr int MEDAL_GRADE_NUM = 4;
  static constexpr int ARTS_NUM = Index(Arts::ForcePoison);  // the arts that a memoir can hold

  // Colours.
  static constexpr Color WINDOW_COLOR = {32 / 255.0F, 32 / 255.0F, 1, 0.5F};
  static constexpr Color ELITE_HP_COLOR = {250 / 255.0F, 250 / 255.0F, 74 / 255.0F, 1};
  static constexpr Color DAMEGE_FLASH_COLOR = {1, 1, 1, 0.2F};

  // Attributes, statistics and bad statuses.
  static const Names<ATTR> ATTR_NAME;
  static const Names<ATTR> ATTR_SHORT;
  static const Names<STATUS> STATUS_NAME;
  static const Names<STATUS> STATUS_SHORT;
  static const Names<BADSTATUS> BADSTATUS_NAME;
  static const Names<BADSTATUS> BADSTATUS_SHORT;
  static const BadStatusArray BADSTATUS_TURN;
  static const EnumArray<BADSTATUS, bool> BADSTATUS_STONE_CANCEL;

  // Tribes, their offerings and the rituals that these pay for.
  static const Names<MONSTER_TYPE> MONSTER_TYPE_NAME;
  static const Names<MONSTER_TYPE> OFFERRING_NAME;
  static const Names<MONSTER_TYPE> ADD_RITUAL_NAME;
  static const Names<MONSTER_TYPE> ADD_RITUAL_SHORT;

  // Relics and memoirs. The nested tables go by job, then by rank.
  static const Texts<RELIC_RANK_NUM> RELIC_RANK;
  static const Texts<RELIC_RANK_NUM> RELIC_RANK_SHORT;
  static const std::array<Texts<RELIC_RANK_NUM>, JOB_NUM> RELIC_NAME;
  static const Texts<JOB_NUM> MEMOIRS_JOB_TYPE;
  static const std::array<Texts<RANK_NUM>, JOB_NUM> MEMOIRS_JOB;
  static const std::span<const std::string_view> MEMOIRS_NAME;
  static const std::array<MemoirSetting, 2> memoirSettings;

  // Dungeons. The bonus line goes by dungeon rank, then by floor rank.
  static const Texts<STORY_DUNGEON_NUM> DUNGEON_NAME;
  static const std::array<int, STORY_DUNGEON_NUM> DUNGEON_RANK;
  static const std::array<DungeonLineUp, 5> dungeonSettings;  // the last two draw their own
  static const std::array<int, FLOOR_RANK_NUM> FLOOR_RANK_TURN;
  static const Texts<FLOOR_RANK_NUM> FLOOR_RANK_TEXT;
  static const std::array<Texts<FLOOR_RANK_NUM>, RANK_NUM> FLOOR_RANK_BONUS;

  // Items and abilities.
  static const EnumArray<Potion, ItemSetting> potionSettings;
  static const EnumArray<Scroll, ItemSetting> scrollSettings;
  static const EnumArray<Wand, ItemSetting> wandSettings;
  static const EnumArray<Sword, ItemSetting> swordSettings;
  static const EnumArray<Shield, ItemSetting> shieldSettings;
  static const EnumArray<Ring, ItemSetting> ringSettings;
  static const EnumArray<Arts, ItemSetting, ARTS_NUM> artsSettings;
  static const EnumArray<BADSTATUS, ItemSetting> skillArtsSettings;  // by the status they force
  static const EnumArray<Magic, ItemSetting> magicSettings;
  static const EnumArray<Skill, ItemSetting> skillSettings;

  // What stands in an empty hand or slot.
  static const ItemSetting noSword;
  static const ItemSetting noShield;
  static const ItemSetting noArts;
  static const ItemSetting noMagic;
  static const ItemSetting noSkill;
  static const ItemSetting noItem;

  // Monsters.
  static const EnumArray<Monster, EnemySetting> enemySettings;
  static const EnumArray<Special, ItemSetting> specialSettings;
  static const EnumArray<Elite, ItemSetting> eliteSettings;

  // Medals. A medal's grade is its row's price.
  static const EnumArray<Medal, ItemSetting> medalSettings;
  static const Names<Medal> MEDAL_HINT;
  static const Texts<MEDAL_GRADE_NUM> MEDAL_NAME;
  static const std::array<int, MEDAL_GRADE_NUM> MEDAL_WEIGHT;

  // The table of an item type: empty for None, and without the forced-status arts for Arts.
  static std::span<const ItemSetting> ItemTable(ITEM_TYPE type);
  // Any row, the placeholders and the forced-status arts included; null when there is none.
  static const ItemSetting* FindItemRow(ITEM_TYPE type, int id);

  // The story's pages by chapter, and the picture and music of each page of chapters 0 to 6.
  static const std::array<TextList, 12> STORY_TEXT;
  static const std::array<std::span<const STORY_IMG>, 7> STORY_IMG_MAP;
  static const std::array<std::span<const BGM>, 7> STORY_BGM_MAP;

  // The doll house's lines by story progress; a table's last list serves all later progress.
  static const std::array<TextList, 1> TALK_TEXT_WITCH;
  static const std::array<TextList, 8> TALK_TEXT_ASSISTANT;
  static const TextList TALK_TEXT_ASSISTANT_EX;  // while the witch's memoir is worn
  static const std::array<TextList, 6> TALK_TEXT_CREATE;
  static const std::array<TextList, 3> TALK_TEXT_SNEAK;

  // The help tabs. A show value is the story progress that opens its entry, or HELP_SHOW_LEGEND
  // plus the job whose first rank-5 memoir opens it. An entry without one is always open.
  static constexpr int HELP_SHOW_LEGEND = 100;
  static const Texts<20> HELP_NAME_WORD;
  static const Texts<20> HELP_DESC_WORD;
  static const std::array<int, 20> HELP_SHOW_WORD;
  static const Texts<20> HELP_NAME_TITLE;
  static const Texts<20> HELP_DESC_TITLE;
  static const std::array<int, 20> HELP_SHOW_TITLE;
  static const Texts<22> HELP_NAME_RELIC;
  static const Texts<22> HELP_DESC_RELIC;
  static constexpr std::array<int, 0> HELP_SHOW_RELIC{};
  static const Texts<14> HELP_NAME_RITUAL;
  static const Texts<14> HELP_DESC_RITUAL;
  static const std::array<int, 14> HELP_SHOW_RITUAL;
  static const Texts<18> HELP_NAME_DUNGEON;
  static const Texts<18> HELP_DESC_DUNGEON;
  static constexpr std::array<int, 0> HELP_SHOW_DUNGEON{};
  static const Texts<24> HELP_NAME_BATTLE;
  static const Texts<24> HELP_DESC_BATTLE;
  static constexpr std::array<int, 0> HELP_SHOW_BATTLE{};
  static const Texts<16> HELP_NAME_BADSTATUS;
  static const Texts<16> HELP_DESC_BADSTATUS;
  static constexpr std::array<int, 0> HELP_SHOW_BADSTATUS{};

  // Links. The share templates end in "&text=", ready for the escaped post.
  static const std::string STORE_URL;
  static const std::string STORE_WEB_URL;
  static const std::string TWEET_URL;
  static const std::string TWEET_LINK;
  static const std::string TWEET_MEMOIR;
  static const std::array<std::string, STORY_DUNGEON_NUM + 1> TWEET_RANKING;
};

}  // namespace kelvantor
