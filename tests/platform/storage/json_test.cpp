/*
 * Writes small records as JSON and reads them back, to fix the text's form, what the reader puts
 * up with and what it refuses. Card and Hand cover the kinds of field in use: numbers, texts,
 * flags, enums, lists, optionals, fixed arrays and dates. Each names its fields once, in Fields,
 * which serves both directions, and the tests compare whole records by their default equality.
 */
#include "platform/storage/json.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kelvantor {
namespace {

// Written as its number, so the order of the names is part of the saved form.
enum class Suit { Hearts, Spades };

struct Card {
  // Calls field with a name and a reference for each member; the order of the calls is the order
  // in which they are written.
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
  // The last text holds a zero byte, so its length is given; otherwise it would end after the
  // first letter.
  for (const std::string& owner :
       std::vector<std::string>{"", "\"", "a\\n", "行\r\n", {"a\0b", 3}}) {
    // Card{} differs from no trump at all, and 0.3 has no exact binary form, so both show whether
    // anything is lost on the way.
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

// Once one member is out of place, the rest are handed to their fields in one pass.
TEST(Json, ReadsMembersInAnyOrderAndTakesTheFirstOfAName) {
  // Later doubles of luck and owner are passed over, and so is the owner inside the unknown member
  // x.
  const Hand expected{"a", {{Suit::Spades, 2}}, Card{.pips = 3}, {true, false}, 1, DateTime{9}};
  for (const char* text : {
           R"({"dealt":9,"luck":1,"passed":[true,false],"trump":{"pips":3},)"
           R"("cards":[{"pips":2,"suit":1}],"owner":"a"})",
           R"({"owner":"a","x":{"owner":"b"},"cards":[{"suit":1,"pips":2}],"luck":1,)"
           R"("trump":{"pips":3},"passed":[true,false],"dealt":9,"luck":5})",
           R"({"luck":1,"owner":"a","luck":2,"dealt":9,"cards":[{"suit":1,"pips":2}],)"
           R"("trump":{"y":[],"pips":3},"passed":[true,false],"owner":"c"})",
       }) {
    Hand hand;
    ASSERT_TRUE(Json::Read(text, hand)) << text;
    EXPECT_EQ(hand, expected) << text;
  }
}

TEST(Json, AMomentBeyondWhatATextHoldsIsWrittenAsItsEnd) {
  // The last millisecond of the year 9999.
  const DateTime last{DateTime::Of(10000, 1, 1).milliseconds - 1};
  const std::vector<std::pair<DateTime, DateTime>> moments = {{last, last},
                                                              {DateTime::Of(10000, 1, 1), last},
                                                              {DateTime::Of(32000, 6, 1), last},
                                                              {DateTime{-1}, DateTime{}},
                                                              {DateTime{}, DateTime{}}};
  for (const auto& [written, read] : moments) {
    Hand hand{.dealt = written};
    // The text is complete before reading begins, so one record can serve as source and target.
    ASSERT_TRUE(Json::Read(Json::Write(hand), hand));
    EXPECT_EQ(hand.dealt, read) << written.milliseconds;
  }
}

TEST(Json, AnUnusableDateIsThePast) {
  for (const char* date : {"\"soon\"", "null", "-1", "9223372036854775807"}) {
    // Starts at 5, so that the default can only come from the reading. A bad date does not fail
    // the whole record, as a wrong type in another field does.
    Hand hand{.dealt = {5}};
    ASSERT_TRUE(Json::Read(std::string(R"({"dealt":)") + date + "}", hand));
    EXPECT_EQ(hand.dealt, DateTime()) << date;
  }
}

TEST(Json, RefusesWhatIsNotTheRecord) {
  // Besides broken syntax, this has values that do not fit: 2147483648 is one more than an int
  // holds, 1e300 is beyond a float, and passed needs exactly two flags. The last text nests
  // 200,000 arrays and must be refused without exhausting the stack.
  const std::vector<std::string> texts = {
      "",
      "[]",
      "{",
      "{} {}",
      R"({"owner":"a",})",
      R"({"owner":"a" "cards":[]})",
      R"({"owner)",
      R"({"owner":"a)",
      "{\"owner\":\"a\tb\"}",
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
    // Shows only the start, as the last text is very long.
    EXPECT_FALSE(Json::Read(text, hand)) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace kelvantor
