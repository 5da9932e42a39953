/*
 * Taps through the book screens of the hub and checks what ends up in the save: counts of books
 * and blood stones, the memoirs left and the skills in the worn memoir's slots.
 * OpenWithThreeWarriors gives each test the same memoirs, and tests then edit System() directly to
 * set up a limit or a shortage. A book costs a stone when the doll makes it, or the memoir it is
 * made from. Making one takes effect on ConfirmOK, reading one already on Submit, so the order of
 * taps matters.
 */
#include "hub/workshop_test.h"

namespace kelvantor {
namespace {

using testing::ElementsAre;

// アル is worn: he knows 守護者, has 収納上手 in one skill slot and nothing in another. ベラ owns
// two skills, an art and a spell, and セト one skill.
class BloodBooks : public WorkshopTest {
 protected:
  static constexpr int WORN = 1;
  static constexpr int BELLA = 2;
  static constexpr int SETH = 3;

  // The three join one memoir the save already has, so the list holds four, and turning one into a
  // book leaves the three that the size checks below expect.
  void OpenWithThreeWarriors(std::string_view screen) {
    Open(screen, [](SystemData& system) {
      MemoirData al = Warrior(WORN, "アル", 1);
      al.skillList = {ItemData(Skill::Guard)};
      al.exSkillList = {ItemData(Skill::Storage), ItemData::Placeholder(ITEM_TYPE::Skill)};
      MemoirData bella = Warrior(BELLA, "ベラ", 12);
      bella.skillList = {ItemData(Skill::Guard), ItemData(Skill::Storage)};
      bella.artsList = {ItemData(Arts::Three)};
      bella.magicList = {ItemData(Magic::Poison)};
      MemoirData seth = Warrior(SETH, "セト", 5);
      seth.skillList = {ItemData(Skill::Guard)};
      system.selectedMemoirUid = WORN;
      for (const MemoirData& memoir : {al, bella, seth}) system.AddMemoir(memoir);
    });
  }

  // Rows stand in the order of the enum, so a technique's index is its row: 守護者 has index 4 and
  // shows as No.05.
  void Select(auto technique) { TapRow(Index(technique)); }
};

// 収納名人 stays ？？？？ although ten of its books are owned, so owning books does not reveal a name.
// Orange marks what アル knows, whether by himself (守護者) or through a slot (収納上手).
TEST_F(BloodBooks, RowsShowCountsAndWhatIsFoundAndKnown) {
  OpenWithThreeWarriors("SkillBooks");
  System().skillBooks[Skill::Storage] = 9;
  System().skillBooks[Skill::Storage2] = 10;
  System().skillBooks[Skill::Guard] = 10;
  Select(Skill::Storage2);
  const std::vector<std::string> rows = Rows();
  EXPECT_EQ(rows.at(0), "[<color=blue>_</color>9冊]　No.01 <color=orange>収納上手</color>");
  EXPECT_EQ(rows.at(1), "[<color=blue>_</color>10冊]＞No.02 <color=grey>？？？？</color>");
  EXPECT_EQ(rows.at(4), "[10冊]　No.05 <color=orange>守護者</color>");
  EXPECT_TRUE(Shows("未発見"));
}

TEST_F(BloodBooks, TheDollMakesABookEvenOfATechniqueNotYetFound) {
  OpenWithThreeWarriors("SkillBooks");
  System().skillBooks[Skill::Storage2] = 98;
  Select(Skill::Storage2);
  Tap("Create");
  Tap("ConfirmCancel");
  EXPECT_EQ(System().bloodStone, 1);

  Tap("Create");
  EXPECT_TRUE(
      Shows("錬金人形に「収納名人」の特質血書を作成してもらいます\r\n※血石を1個消費します"));
  Tap("ConfirmOK");
  EXPECT_TRUE(Shows("錬金人形「『収納名人』の特質血書作りました。ごちそうさまでした」"));
  // Too long for one line, the message wraps onto a second instead of shrinking out of sight.
  Text& message = *Hub().hub.confirmMessage;
  EXPECT_FALSE(message.Overflows());
  EXPECT_GT(message.Bounds().height, 60);
  EXPECT_EQ(System().skillBooks[Skill::Storage2], 99);
  EXPECT_EQ(System().bloodStone, 0);
  EXPECT_EQ(System().createDollGive, 1);
  // Closing the message brings up another dialog, which needs a ConfirmOK of its own before Create
  // can be tapped again.
  Tap("ConfirmOK");
  EXPECT_TRUE(System().medalFound[Medal::CreateRelic]);
  Tap("ConfirmOK");

  // Two reasons to refuse hold here, no stone and 99 books, and the stone is the one reported.
  // With one stone in hand the limit is reported instead.
  ExpectRefused("Create", "血石が足りません (1個必要)");
  System().bloodStone = 1;
  ExpectRefused("Create", "このスキルの特質血書をすでに最大数持っています");
}

TEST_F(BloodBooks, AMemoirBecomesABookFromItsOwnPage) {
  OpenWithThreeWarriors("Memoirs");
  Tap("ベラ");
  Tap("ToBook");
  // One list runs through skills, arts and spells in that order, so option 2 is the art and option
  // 3 the spell.
  EXPECT_THAT(OptionsOf("Technique"),
              ElementsAre("スキル：守護者", "スキル：収納上手", "武技：薙ぎ払い", "魔法：猛毒"));
  // Set after the form has opened, so a count remembered from its opening would be out of date and
  // let the hundredth book through.
  System().magicBooks[Magic::Poison] = 99;
  Choose("Technique", 3);
  ExpectRefused("Submit", "この魔法の魔導血書をすでに最大数持っています");

  Choose("Technique", 2);
  Tap("Submit");
  EXPECT_TRUE(Shows("武技「薙ぎ払い」の武芸血書を作成します\r\n※血書化した遺体は無くなります"));
  Tap("ConfirmOK");
  EXPECT_EQ(System().artsBooks[Arts::Three], 1);
  EXPECT_EQ(System().toBloodBook, 1);
  EXPECT_EQ(System().FindMemoir(BELLA), nullptr);
  EXPECT_EQ(Rows().size(), 3);
}

TEST_F(BloodBooks, WornUniqueAndUnskilledMemoirsAreKept) {
  OpenWithThreeWarriors("Memoirs");
  TapRow(0);
  ExpectRefused("ToBook", "鎧に入っている遺体は血書化できません");
  // Previous wraps from the first memoir to the last.
  Tap("Previous");
  ExpectRefused("ToBook", "この遺体は血書化できません");

  // With nothing to turn into a book, セト is refused at Submit and not at ToBook like the two
  // before him, so the form opens first.
  System().FindMemoir(SETH)->skillList.clear();
  Tap("Previous");
  Tap("ToBook");
  ExpectRefused("Submit", "この遺体は血書化できません");
  Tap("Back");
  EXPECT_NE(FindButton("Wear"), nullptr);
}

TEST_F(BloodBooks, TheChoiceOfAMemoirFollowsTheSelectedTechnique) {
  OpenWithThreeWarriors("SkillBooks");
  Tap("ToBook");
  EXPECT_THAT(OptionsOf("Memoir"), ElementsAre("Lv.12:戦士ベラ"));  // アル has it only in a slot
  Select(Skill::Storage2);
  EXPECT_THAT(OptionsOf("Memoir"), ElementsAre("(技能を持っている遺体なし)"));
  ExpectRefused("Submit", "血書化できる遺体がありません");

  // アル comes first among those who know 守護者 and stays chosen until Choose picks セト at 2.
  Select(Skill::Guard);
  ExpectRefused("Submit", "鎧に入っている遺体は血書化できません");
  Choose("Memoir", 2);
  Tap("Submit");
  Tap("ConfirmOK");
  EXPECT_EQ(System().skillBooks[Skill::Guard], 1);
  EXPECT_EQ(System().FindMemoir(SETH), nullptr);
  EXPECT_NE(FindButton("Create"), nullptr);
}

TEST_F(BloodBooks, OkCommitsWhatWasAskedAndOnlyOnce) {
  OpenWithThreeWarriors("SkillBooks");
  Tap("ToBook");
  Tap("Submit");
  // Redraws the form for another technique behind the open dialog. The commit must still use 収納上手
  // and ベラ, as they stood at Submit.
  Hub().DisplayBloodBook(Index(Skill::Guard), true);  // the choice now starts with the worn memoir
  Hub().ConfirmOK();
  Hub().ConfirmOK();
  EXPECT_EQ(System().skillBooks[Skill::Storage], 1);
  EXPECT_EQ(System().FindMemoir(BELLA), nullptr);
  EXPECT_EQ(System().memoirs.size(), 3);

  // The screen shows 守護者 by now, so that is what the doll is asked for before the screen moves on
  // again.
  Tap("Create");
  Hub().DisplayBloodBook(Index(Skill::Storage), true);
  Hub().ConfirmOK();
  Hub().ConfirmOK();
  EXPECT_EQ(System().skillBooks[Skill::Guard], 1);
  EXPECT_EQ(System().bloodStone, 0);
}

TEST_F(BloodBooks, ReadingFillsAnEmptySlot) {
  OpenWithThreeWarriors("SkillBooks");
  System().skillBooks[Skill::Storage2] = 2;
  Select(Skill::Storage2);
  Tap("Read");
  EXPECT_THAT(OptionsOf("Slot"), ElementsAre("収納上手", "(特質血書で追加可能)"));
  Choose("Slot", 1);
  Tap("Submit");
  EXPECT_TRUE(Shows("「収納名人」を転写しました"));
  EXPECT_THAT(System().GetCurrentMemoir().exSkillList,
              ElementsAre(ItemData(Skill::Storage), ItemData(Skill::Storage2)));
  EXPECT_EQ(System().skillBooks[Skill::Storage2], 1);
  EXPECT_EQ(System().useBloodBook, 1);
  Tap("ConfirmOK");
  EXPECT_TRUE(System().medalFound[Medal::Bloodbook]);
}

TEST_F(BloodBooks, OverwritingAStorageSkillCutsTheItemBoxWithoutANotice) {
  OpenWithThreeWarriors("SkillBooks");
  // With this medal already held no award follows, so the last check can tell that closing the
  // message leaves no other dialog open.
  System().medalFound[Medal::Bloodbook] = true;
  System().itemBox.resize(8, ItemData(Ring::Traveler));
  System().skillBooks[Skill::Guard2] = 1;
  Select(Skill::Guard2);
  Tap("Read");
  // No slot is chosen, so the first one, holding 収納上手, is overwritten.
  Tap("Submit");
  EXPECT_TRUE(Shows("「収納上手」を「" + ItemData(Skill::Guard2).name + "」に書き換えました"));
  // The new skill replaced the first slot's but is listed second: the slots are put in order
  // afterwards, the empty one ahead.
  EXPECT_THAT(System().GetCurrentMemoir().exSkillList,
              ElementsAre(ItemData::Placeholder(ITEM_TYPE::Skill), ItemData(Skill::Guard2)));
  EXPECT_EQ(System().itemBox.size(), 6);
  Tap("ConfirmOK");
  EXPECT_EQ(FindButton("ConfirmOK"), nullptr);
}

TEST_F(BloodBooks, ReadingNeedsABookASlotAndSomethingToLearn) {
  OpenWithThreeWarriors("SkillBooks");
  // アル already knows the selected 収納上手, but the missing book is reported first.
  ExpectRefused("Read", "血書がありません");
  System().skillBooks.fill(1);
  ExpectRefused("Read", "このスキルはすでに覚えています");
  Select(Skill::Guard);
  ExpectRefused("Read", "このスキルはすでに覚えています");

  // With a book of each art in stock, the refusal can come only from the lack of a slot for arts.
  System().artsBooks.fill(1);
  Tap("Back");
  Tap("ArtsBooks");
  ExpectRefused("Read", "鎧に入っている遺体に追加可能な武技枠がありません");
}

TEST_F(BloodBooks, TappingAnotherRowClosesTheChoiceOfASlot) {
  OpenWithThreeWarriors("SkillBooks");
  System().skillBooks[Skill::Storage2] = 1;
  Select(Skill::Storage2);
  Tap("Read");
  Select(Skill::Guard2);
  EXPECT_EQ(FindButton("Submit"), nullptr);
  ExpectRefused("Read", "血書がありません");
}

}  // namespace
}  // namespace kelvantor
