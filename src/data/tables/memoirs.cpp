/*
 * Holds the job titles of memoirs and two memoirs with fixed contents. Titles are looked up by
 * job, then by rank, and the job names use the same job order, so a new job needs an entry at the
 * same position in both tables. The fixed memoirs take consecutive uids from UNIQUE_MEMOIR_START,
 * and fields that a memoir leaves out keep their defaults, as the first one does with its name.
 */
#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// Indexed like the rows of MEMOIRS_JOB: job 1 is 戦士 here, and its title at rank 3 is 将軍.
constinit const Setting::Texts<Setting::JOB_NUM> Setting::MEMOIRS_JOB_TYPE = {
    "冒険者", "戦士", "騎士", "魔術師", "聖職者", "盗賊"};

// clang-format off
constinit const std::array<Setting::Texts<Setting::RANK_NUM>, Setting::JOB_NUM>
    Setting::MEMOIRS_JOB = {{
    {"放浪者", "冒険者", "勇士", "勇者", "英雄", "大帝"},
    {"傭兵", "戦士", "重戦士", "将軍", "軍神", "覇王"},
    {"従騎士", "騎士", "聖騎士", "騎士長", "竜騎士", "剣聖"},
    {"邪教徒", "魔術師", "魔導師", "賢者", "大賢者", "冥王"},
    {"修道士", "司祭", "司教", "大司教", "教皇", "預言者"},
    {"盗賊", "密偵", "刺客", "暗殺者", "暗殺卿", "死神"},
}};
// clang-format on

constinit const std::array<MemoirSetting, 2> Setting::memoirSettings = {{
    {.uid = UNIQUE_MEMOIR_START,
     .jobName = "故も知らぬ死者",
     .status = Stats{.Vit = 1, .Str = 1, .Dex = 1, .Mag = 1, .Min = 1, .Int = 1},
     .artsIdList = {Arts::Thunder},
     .magicIdList = {Magic::Poison}},
    {.uid = UNIQUE_MEMOIR_START + 1,
     .jobName = "魔女",
     .name = "アイラ",
     .status = Stats{.Vit = 3, .Str = 3, .Dex = 7, .Mag = 10, .Min = 7, .Int = 10},
     .skillIdList = {Skill::Magic, Skill::Magic2, Skill::FallingOut, Skill::Sly, Skill::Influence2},
     .artsIdList = {Arts::Tumble, Arts::Stone, Arts::Confusion, Arts::Calamity, Arts::StoneAround,
                    Arts::ConfusionAround, Arts::CalamityAround},
     .magicIdList = {Magic::Stone, Magic::Confusion, Magic::Calamity, Magic::StoneAround,
                     Magic::ConfusionAround, Magic::CalamityAround, Magic::ChangePosition,
                     Magic::Adhesion, Magic::Inhale, Magic::Peace},
     .exSkillNum = 3,
     .exArtsNum = 2,
     .exMagicNum = 7},
}};

}  // namespace kelvantor
