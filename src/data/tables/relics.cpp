/*
 * Names the relics by job and then by relic rank, with a long and a short label for each rank.
 */
#include "data/setting.h"

namespace kelvantor {

// Labels count from 1 but the index from 0: index 2 reads "3：達士級", and job 1 has 重厚な大剣 there.
constinit const Setting::Texts<Setting::RELIC_RANK_NUM> Setting::RELIC_RANK = {
    "1：徒弟級", "2：精鋭級", "3：達士級", "4：俊傑級", "5：英傑級"};
constinit const Setting::Texts<Setting::RELIC_RANK_NUM> Setting::RELIC_RANK_SHORT = {
    "徒弟", "精鋭", "達士", "俊傑", "英傑"};

// clang-format off
constinit const std::array<Setting::Texts<Setting::RELIC_RANK_NUM>, Setting::JOB_NUM>
    Setting::RELIC_NAME = {{
    {"汚れた外套", "泥だらけの靴", "軽い腰当て", "幅広の肩当て", "輝く額当て"},
    {"折れた直剣", "傷だらけの剣", "重厚な大剣", "飾り付きの剣", "羽飾りの剣"},
    {"錆びた鉄盾", "家紋入りの盾", "十字柄の盾", "守護紋章の盾", "竜紋章の盾"},
    {"儀式用の杖", "髑髏付きの杖", "老大樹の杖", "魔石付きの杖", "世界樹の杖"},
    {"古びた教典", "色褪せた教典", "分厚い教典", "白く輝く教典", "預言の聖典"},
    {"薄いローブ", "厚手のローブ", "紺のローブ", "漆黒のローブ", "闇のローブ"},
}};
// clang-format on

}  // namespace kelvantor
