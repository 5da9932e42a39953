#include "platform/storage/json.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelvantor {
namespace {

enum class Suit { Hearts, Spades };

struct Card {
  void Fields(auto& field) {
    field("suit", suit);
    field("pips", pips);
  }
  bool operator==(const Card&) const = default;

  Suit suit = Suit::Hearts;
  int pips = 1;
};

struct Hand {
  void Fields(auto& field) {
    field("owner", owner);
    field("cards", cards);
    field("trump", trump);
    field("passed", passed);
    field("luck", luck);
    field("dealt", dealt);
  }
  bool operator==(const Hand&) const = default;

  std::string owner;
  std::vector<Card> cards;
  std::optional<Card> trump;
  std::array<bool, 2> passed{};
  float luck = 0;
  DateTime dealt;
};

TEST(Json, WritesFieldsInOrderUnderTheirNames) {
  const Hand hand{"魔女", {{Suit::Spades, -7}}, std::nullopt, {true, false}, 0.5F, DateTime{42}};
  EXPECT_EQ(Json::Write(hand), R"({"owner":"魔女","cards":[{"suit":1,"pips":-7}],"trump":null,)"
                               R"("passed":[true,false],"luck":0.5,"dealt":42})");
}

TEST(Json, AwkwardValuesComeBackUnchanged) {
  for (const std::string& owner :
       std::vector<std::string>{"", "\"", "a\\n", "行\r\n", {"a\0b", 3}}) {
    const Hand hand{owner, {{}, {}}, Card{}, {}, 0.3F, DateTime::Of(2031, 2, 3, 4, 5)};
    Hand back;
    ASSERT_TRUE(Json::Read(Json::Write(hand), back));
    EXPECT_EQ(back, hand);
  }
}

TEST(Json, ReadsTheMembersItFindsInAnyOrder) {
  Hand hand;
  ASSERT_TRUE(
      Json::Read(R"( {"luck":1, "new":[{}], "trump":{ }, "c\u0061rds" : [ {"suit":1} ]} )", hand));
  EXPECT_EQ(hand, (Hand{.cards = {{Suit::Spades, 1}}, .luck = 1}));
}

TEST(Json, AnUnusableDateIsThePast) {
  for (const char* date : {"\"soon\"", "null", "-1", "9223372036854775807"}) {
    Hand hand{.dealt = {5}};
    ASSERT_TRUE(Json::Read(std::string(R"({"dealt":)") + date + "}", hand));
    EXPECT_EQ(hand.dealt, DateTime()) << date;
  }
}

TEST(Json, RefusesWhatIsNotTheRecord) {
  const std::vector<std::string> texts = {
      "",
      "[]",
      "{",
      "{} {}",
      R"({"owner":"a",})",
      R"({"owner":"a" "cards":[]})",
      R"({"owner)",
      R"({"cards":[{},]})",
      R"({"cards":[{}{}]})",
      R"({"trump":nul})",
      R"({"new":[1,}})",
      R"({"owner":3})",
      R"({"cards":{}})",
      R"({"cards":[null]})",
      R"({"trump":{"pips":1.5}})",
      R"({"trump":{"pips":2147483648}})",
      R"({"passed":[true]})",
      R"({"passed":[true,true,true]})",
      R"({"passed":[0,1]})",
      R"({"luck":1e300})",
      R"({"new":)" + std::string(200'000, '['),
  };
  for (const std::string& text : texts) {
    Hand hand;
    EXPECT_FALSE(Json::Read(text, hand)) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace kelvantor
