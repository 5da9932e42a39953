/*
 * Gives the game's enum values their display words, in full and abbreviated forms, along with two
 * per-status tables. Entries carry no id, so position alone ties each one to its enum value.
 * Reordering an enum without reordering these lists would still compile, yet mislabel everything
 * after the change.
 */
#include "data/setting.h"

namespace kelvantor {

constinit const Setting::Names<ATTR> Setting::ATTR_NAME = {"物理", "炎", "氷", "電"};
constinit const Setting::Names<ATTR> Setting::ATTR_SHORT = {"物", "炎", "氷", "雷"};

constinit const Setting::Names<STATUS> Setting::STATUS_NAME = {"生命", "筋力", "技量",
                                                               "魔力", "精神", "知力"};
constinit const Setting::Names<STATUS> Setting::STATUS_SHORT = {"生", "筋", "技", "魔", "精", "知"};

// This order also explains the two tables that follow: the true flags of BADSTATUS_STONE_CANCEL
// fall on 猛毒, 暗闇 and 混乱.
constinit const Setting::Names<BADSTATUS> Setting::BADSTATUS_NAME = {"猛毒", "石化", "暗闇",
                                                                     "封印", "混乱", "災厄"};
constinit const Setting::Names<BADSTATUS> Setting::BADSTATUS_SHORT = {"毒", "石", "暗",
                                                                      "封", "混", "災"};
constinit const BadStatusArray Setting::BADSTATUS_TURN = {3, 3, 3, 3, 3, 3};
// The statuses that petrification ends and keeps away.
constinit const EnumArray<BADSTATUS, bool> Setting::BADSTATUS_STONE_CANCEL = {true,  false, true,
                                                                              false, true,  false};

constinit const Setting::Names<MONSTER_TYPE> Setting::MONSTER_TYPE_NAME = {
    "植物族", "魔獣族", "蛇竜族", "悪魔族", "亡霊族", "妖精族"};
// Shares the family order of MONSTER_TYPE_NAME and both ritual lists: index 1 gives 魔獣族, 魔獣の牙,
// 鮮血の供儀 and 鮮血.
constinit const Setting::Names<MONSTER_TYPE> Setting::OFFERRING_NAME = {
    "蠢く種子", "魔獣の牙", "竜の逆鱗", "歪な臓器", "霊魂の灰", "妖精の粉"};
constinit const Setting::Names<MONSTER_TYPE> Setting::ADD_RITUAL_NAME = {
    "凝血の供儀", "鮮血の供儀", "冷血の供儀", "蒼血の供儀", "虚血の供儀", "碧血の供儀"};
constinit const Setting::Names<MONSTER_TYPE> Setting::ADD_RITUAL_SHORT = {"凝血", "鮮血", "冷血",
                                                                          "蒼血", "虚血", "碧血"};

}  // namespace kelvantor
