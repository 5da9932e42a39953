/*
 * Checks hashing, URL escaping, date arithmetic and random ranges against fixed answers.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/date_time.h"
#include "platform/random.h"
#include "platform/storage/sha256.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

TEST(Utilities, MatchKnownAnswers) {
  // The parts are hashed as one text, "abc".
  EXPECT_EQ(Sha256({"a", "bc"}),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(EscapeUrl("a~ &#鎧"), "a~%20%26%23%E9%8E%A7");
  // 2028 is a leap year, so the quarter of an hour ends on February 29.
  EXPECT_EQ(DateTime::Of(2028, 2, 28, 23, 50).AddMinutes(15).Format("yyyy/MM/dd HH:mm:ss.fff"),
            "2028/02/29 00:05:00.000");
}

TEST(Utilities, RandomRangesExcludeTheirEndAndRepeatFromASeed) {
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its start.
  EXPECT_EQ(Random::Range(4, 4), 4);
  Random::Seed(1);
  // Pins the generator: another algorithm would give another number.
  EXPECT_EQ(Random::Range(0, 1000), 417);
}

}  // namespace
}  // namespace kelvantor
