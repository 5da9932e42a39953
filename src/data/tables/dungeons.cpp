/*
 * Holds the fixed data of the story dungeons: the monsters of each floor, the dungeons' names and
 * ranks, and what a floor rank requires and earns. A line-up is a list of floors, and each floor
 * is a list of monsters. The dungeon tables share one index, and the floor rank tables share
 * another, so their entries must stay in step.
 */
#include "data/setting.h"

namespace kelvantor {

namespace {

using enum Monster;

// clang-format off
constexpr FloorLineUp DESOLATE_RUINS[] = {
    {Slime},
    {ClayGolem},
};

// Neighbouring floors overlap: the last monster of one row opens the next, so a floor brings in
// one new kind at a time.
constexpr FloorLineUp PLAIN_RUINS[] = {
    {Python, CaitSith},
    {CaitSith, Demon},
    {Demon, Snowman},
    {Snowman, CuSith},
};

constexpr FloorLineUp GRAND_RUINS[] = {
    {CuSith, Chamaeleon, Lamia},
    {Chamaeleon, Lamia, Rafflesia},
    {Rafflesia, Smog, Pixie},
    {Smog, Pixie, Harpy},
    {Harpy, Mermaid, Wyvern},
    {Mermaid, Wyvern, Bonnacon},
};

// Mandragora appears on the first floor and returns on the last, so a monster is not tied to one
// run of floors.
constexpr FloorLineUp SOLEMN_RUINS[] = {
    {Bonnacon, Mandragora, GreenEvilEye, LizardMan},
    {GreenEvilEye, LizardMan, Gozuki, Wolf},
    {Gozuki, Wolf, Goblin, UnripePumpkin},
    {Goblin, UnripePumpkin, Ghost, Matango},
    {Ghost, Matango, ThunderBird, Death},
    {Matango, ThunderBird, Death, Dragon},
    {Death, Dragon, Faun, Succubus},
    {Dragon, Faun, Succubus, Mandragora},
};

constexpr FloorLineUp HIDDEN_RUINS[] = {
    {PoisonSlime, Grootslang, WillOTheWisp, BlackDog, Echidna},
    {WillOTheWisp, BlackDog, Echidna, DemonLord, PumpkinHead},
    {DemonLord, PumpkinHead, Yukinko, Cuelebre, Aello},
    {Cuelebre, Aello, Alligator, Sylph, Undine},
    {Sylph, Undine, ClazyFlower, Salamandra, Gnome},
    {Salamandra, Gnome, PanicMatango, Minotaur, Makami},
    {Minotaur, Makami, Alraune, Sorrow, Phoenix},
    {Sorrow, Phoenix, StoneGolem, EvilEye, Empusa},
    {EvilEye, Empusa, Fefnir, Satyros, Nekomata},
    {Fefnir, Satyros, Nekomata, GrimReaper, Catoblepas},
};
// clang-format on

}  // namespace

// Only the first five of the seven named dungeons have a line-up here, so check a dungeon index
// against this size before using it.
constinit const std::array<DungeonLineUp, 5> Setting::dungeonSettings = {
    DESOLATE_RUINS, PLAIN_RUINS, GRAND_RUINS, SOLEMN_RUINS, HIDDEN_RUINS};

constinit const Setting::Texts<Setting::STORY_DUNGEON_NUM> Setting::DUNGEON_NAME = {
    "荒廃した遺跡", "質素な遺跡", "雄大な遺跡", "荘厳な遺跡",
    "隠された遺跡", "世界の残骸", "血の試練"};
// The first two dungeons share rank 0, so a rank does not identify a dungeon.
constinit const std::array<int, Setting::STORY_DUNGEON_NUM> Setting::DUNGEON_RANK = {0, 0, 1, 2,
                                                                                     3, 4, 5};

// The most turns that earn each floor rank; the last rank takes all the rest.
constinit const std::array<int, Setting::FLOOR_RANK_NUM> Setting::FLOOR_RANK_TURN = {10, 20, 30,
                                                                                     31};
// Same order as FLOOR_RANK_TURN: 10 turns give S, 11 give A, 30 give B and 31 or more give C.
constinit const Setting::Texts<Setting::FLOOR_RANK_NUM> Setting::FLOOR_RANK_TEXT = {"S", "A", "B",
                                                                                    "C"};

// clang-format off
constinit const std::array<Setting::Texts<Setting::FLOOR_RANK_NUM>, Setting::RANK_NUM>
    Setting::FLOOR_RANK_BONUS = {{
    {"なし", "なし", "なし", "なし"},
    {"遺物獲得 (徒弟級)", "なし", "なし", "なし"},
    {"遺物獲得 (精鋭級)", "遺物獲得 (徒弟級)", "なし", "なし"},
    {"遺物獲得 (達士級)", "遺物獲得 (精鋭級)", "遺物獲得 (徒弟級)", "なし"},
    {"遺物獲得 (俊傑級)", "遺物獲得 (達士級)", "遺物獲得 (精鋭級)", "遺物獲得 (徒弟級)"},
    {"遺物獲得 (俊傑級)", "遺物獲得 (達士級)", "遺物獲得 (精鋭級)", "遺物獲得 (徒弟級)"},
}};
// clang-format on

}  // namespace kelvantor
