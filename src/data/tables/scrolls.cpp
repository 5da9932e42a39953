#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// price: the story progress that unlocks it. value: its uses before Min adds to them.
// basis: damage. bonus2: bad-status strength. bonus: what a point of a statistic adds to either.
// clang-format off
constinit const EnumArray<Scroll, ItemSetting> Setting::scrollSettings = Table<Scroll>({
    {.id = Scroll::VibrationWave, .name = "振動波の巻物", .price = 2, .value = 3,
     .basis = Physics(120), .bonus = {.Min = 20},
     .desc = "　周囲3マス以内の全ての魔物に物理ダメージを与える"},
    {.id = Scroll::FireWave, .name = "焦熱霧の巻物", .price = 2, .value = 3, .basis = Fire(120),
     .bonus = {.Min = 20},
     .desc = "　周囲3マス以内の全ての魔物に炎ダメージを与える"},
    {.id = Scroll::IceWave, .name = "氷結霧の巻物", .price = 2, .value = 3, .basis = Ice(120),
     .bonus = {.Min = 20},
     .desc = "　周囲3マス以内の全ての魔物に氷ダメージを与える"},
    {.id = Scroll::ThunderWave, .name = "帯電霧の巻物", .price = 2, .value = 3,
     .basis = Thunder(120), .bonus = {.Min = 20},
     .desc = "　周囲3マス以内の全ての魔物に雷ダメージを与える"},
    {.id = Scroll::Poison, .name = "猛毒の巻物", .price = 2, .value = 3, .bonus = {.Min = 5},
     .bonus2 = Ills{.Poison = 10},
     .desc = "　周囲3マス以内の全ての魔物に猛毒を与える"},
    {.id = Scroll::Stone, .name = "石化の巻物", .price = 2, .value = 3, .bonus = {.Min = 5},
     .bonus2 = Ills{.Stone = 10},
     .desc = "　周囲3マス以内の全ての魔物に石化を与える"},
    {.id = Scroll::Darkness, .name = "暗闇の巻物", .price = 2, .value = 3, .bonus = {.Min = 5},
     .bonus2 = Ills{.Darkness = 10},
     .desc = "　周囲3マス以内の全ての魔物に暗闇を与える"},
    {.id = Scroll::Seal, .name = "封印の巻物", .price = 2, .value = 3, .bonus = {.Min = 5},
     .bonus2 = Ills{.Seal = 10},
     .desc = "　周囲3マス以内の全ての魔物に封印を与える"},
    {.id = Scroll::Confusion, .name = "混乱の巻物", .price = 2, .value = 3, .bonus = {.Min = 5},
     .bonus2 = Ills{.Confusion = 10},
     .desc = "　周囲3マス以内の全ての魔物に混乱を与える"},
    {.id = Scroll::Calamity, .name = "災厄の巻物", .price = 2, .value = 3, .bonus = {.Min = 5},
     .bonus2 = Ills{.Calamity = 10},
     .desc = "　周囲3マス以内の全ての魔物に災厄を与える"},
});
// clang-format on

}  // namespace kelvantor
