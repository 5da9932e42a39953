#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// The charms.
// price: the story progress that unlocks it. value: the resistance, HP, MP or LP that it adds.
// clang-format off
constinit const EnumArray<Ring, ItemSetting> Setting::ringSettings = Table<Ring>({
    {.id = Ring::EquipEasierStr, .name = "筋力の御守", .price = 1,
     .desc = "　筋力の装備条件が1緩和される（装備条件の判定時に筋力が+1される）"},
    {.id = Ring::EquipEasierDex, .name = "技量の御守", .price = 1,
     .desc = "　技量の装備条件が1緩和される（装備条件の判定時に技量が+1される）"},
    {.id = Ring::EquipEasierMin, .name = "精神の御守", .price = 2,
     .desc = "　精神の装備条件が1緩和される（装備条件の判定時に精神が+1される）"},
    {.id = Ring::EquipEasierInt, .name = "知力の御守", .price = 2,
     .desc = "　知力の装備条件が1緩和される（装備条件の判定時に知力が+1される）"},
    {.id = Ring::ResistPoison, .name = "耐猛毒の御守", .price = 2, .value = 20,
     .desc = "　猛毒耐性が20上昇する"},
    {.id = Ring::ResistStone, .name = "耐石化の御守", .price = 2, .value = 20,
     .desc = "　石化耐性が20上昇する"},
    {.id = Ring::ResistDarkness, .name = "耐暗闇の御守", .price = 2, .value = 20,
     .desc = "　暗闇耐性が20上昇する"},
    {.id = Ring::ResistSeal, .name = "耐封印の御守", .price = 2, .value = 20,
     .desc = "　封印耐性が20上昇する"},
    {.id = Ring::ResistConfusion, .name = "耐混乱の御守", .price = 2, .value = 20,
     .desc = "　混乱耐性が20上昇する"},
    {.id = Ring::ResistCalamity, .name = "耐災厄の御守", .price = 2, .value = 20,
     .desc = "　災厄耐性が20上昇する"},
    {.id = Ring::ResistAll, .name = "全耐性の御守", .price = 3, .value = 2,
     .desc = "　全耐性が2上昇する"},
    {.id = Ring::Traveler, .name = "冒険者の御守", .price = 3, .value = 80,
     .desc = "　最大ＨＰが80増加する（最高990）が精神、"
             "知力の装備条件が1厳しくなる（装備条件の判定時に精神、知力が-1される）。"
             "御守によって増加した最大ＨＰは冒険中に御守を失っても継続する"},
    {.id = Ring::Warrier, .name = "戦士の御守", .price = 3,
     .desc = "　筋力の装備条件が2緩和されるが、"
             "精神の装備条件が1厳しくなる（装備条件の判定時に筋力が+2、精神が-1される）"},
    {.id = Ring::Knight, .name = "騎士の御守", .price = 3,
     .desc = "　技量の装備条件が2緩和されるが、"
             "知力の装備条件が1厳しくなる（装備条件の判定時に技量が+2、知力が-1される）"},
    {.id = Ring::Sorceler, .name = "魔術師の御守", .price = 3, .value = 10,
     .desc = "　最大ＭＰが10増加する（最高99）が、筋力、"
             "技量の装備条件が1厳しくなる（装備条件の判定時に筋力、技量が-1される）。"
             "御守によって増加した最大ＭＰは冒険中に御守を失っても継続する"},
    {.id = Ring::Clelic, .name = "聖職者の御守", .price = 3,
     .desc = "　精神の装備条件が2緩和されるが、"
             "知力の装備条件が1厳しくなる（装備条件の判定時に精神が+2、知力が-1される）"},
    {.id = Ring::Thief, .name = "盗賊の御守", .price = 3,
     .desc = "　知力の装備条件が2緩和されるが、"
             "精神の装備条件が1厳しくなる（装備条件の判定時に知力が+2、精神が-1される）"},
    {.id = Ring::Fool, .name = "愚者の御守", .price = 4, .value = 1,
     .desc = "　全ての装備条件が1厳しくなるが、"
             "最大ＬＰが1増加する（装備条件の判定時に全能力が-1される）。"
             "御守によって増減した最大ＬＰは冒険中に御守を失っても継続する"},
    {.id = Ring::Poor, .name = "貧者の御守", .price = 4, .value = -1,
     .desc = "　全ての装備条件が1緩和されるが、"
             "最大ＬＰが1減少する（装備条件の判定時に全能力が+1される）。"
             "御守によって増減した最大ＬＰは冒険中に御守を失っても継続する"},
    {.id = Ring::Revival, .name = "涙の御守", .price = 4,
     .desc = "　ＨＰが0になった時、"
             "ＬＰが1以上残っていればＨＰ1の状態でその場に復帰できる（特殊な復帰用のウインドウが表示されるようになる）。"
             "効果を使用した場合、この御守はなくなる"},
});
// clang-format on

}  // namespace kelvantor
