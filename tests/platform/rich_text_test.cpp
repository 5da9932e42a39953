/*
 * Checks how marked-up text becomes lines of placed glyphs: where lines may break, which runs stay
 * together, and how tags set size and colour. Most cases go through Lines, which turns a layout
 * back into plain text with a bar at each break, so tags vanish from the result unless they were
 * taken as text. The last test checks the text widget built on this layout.
 */
#include "platform/ui/rich_text.h"

#include <array>
#include <tuple>

#include "platform/platform_test.h"
#include "platform/strings.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};
constexpr std::array<NamedColor, 2> PALETTE{{{"red", RED}, {"blue", BLUE}}};
constexpr TextFormat FORMAT{.size = 10, .lineHeight = 1, .palette = PALETTE};

// The lines, joined by bars.
std::string Lines(std::string_view text, float width) {
  std::u32string shown;
  for (const TextLine& line : LayOutText(text, FORMAT, width).lines) {
    // Only the first line has a top of 0. An empty line adds a bar but no glyphs, so two bars in a
    // row mean a blank line.
    if (line.top > 0) shown += U'|';
    for (const Glyph& glyph : line.glyphs) shown += glyph.character;
  }
  return Encode(shown);
}

TEST(RichText, BreaksLinesByTheJapaneseRules) {
  // The width of 40 holds four full-width characters or eight Latin ones. A closing mark or small
  // kana may not start a line, so it pulls the character before it down; an opening mark may not
  // end one. A word wider than the line is cut where the line is full, and a final newline opens
  // no new line.
  const std::pair<const char*, const char*> cases[] = {
      {"あいうえお", "あいうえ|お"},     {"あいうえ。お", "あいう|え。お"},
      {"あいうちょっ", "あいう|ちょっ"}, {"あいう「え」", "あいう|「え」"},
      {"あいう1234", "あいう|1234"},     {"abcdefghij", "abcdefgh|ij"},
      {"。。。。。", "。。。。|。"},     {"あ\r\n\nい\n", "あ||い"},
      {"あいうえ\nお", "あいうえ|お"},   {"あい<color=red>うえ</color>", "あいうえ"},
      {"あいうえ”", "あいう|え”"},       {"あいう“え”", "あいう|“え”"},
      {"あいうえㇰ", "あいう|えㇰ"},     {"あいうえｯ", "あいう|えｯ"},
      {"あいう｢え", "あいう|｢え"},       {"あいうえ〙", "あいう|え〙"},
      {"あいう〘え", "あいう|〘え"}};
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, 40), lines);
  // Even with no width each line takes one character, so layout always moves on.
  EXPECT_EQ(Lines("あい", 0), "あ|い");
}

// Widths are in characters of the full width.
TEST(RichText, KeepsNumbersDoubledMarksAndShortTermsWhole) {
  // A digit keeps its sign, point, percent sign and known counters, but not just any character: １個
  // moves down whole, while １あ may be split. A bracketed run is kept up to seven characters with
  // its brackets. The run of eight is split even at a width of 8, where it would fit a line of its
  // own.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"あいう７５％", 4, "あいう|７５％"},
      {"あいう1.5倍", 4, "あいう|1.5倍"},
      {"あい０．５", 4, "あい|０．５"},
      {"あいう－２", 4, "あいう|－２"},
      {"あいう+5%", 4, "あいう|+5%"},
      {"あいう２ターン", 4, "あいう|２ターン"},
      {"あいう１個", 4, "あいう|１個"},
      {"あいう１種類", 5, "あいう|１種類"},
      {"あいう６職種", 5, "あいう|６職種"},
      {"あいう１あ", 4, "あいう１|あ"},
      {"１２３４５６", 4, "１２３４|５６"},
      {"あいう――", 4, "あいう|――"},
      {"あいう……", 4, "あい|う……"},
      {"あいう―え", 4, "あいう―|え"},
      {"あい「うえお」", 6, "あい|「うえお」"},
      {"あい『うえ』", 4, "あい|『うえ』"},
      {"あいう（え（お）か）", 7, "あいう|（え（お）か）"},
      {"あ「いうえおか」", 7, "あ|「いうえおか」"},
      {"あ「いうえおか」", 6, "あ「いうえお|か」"},
      {"あ「いうえおかき」", 8, "あ「いうえおか|き」"},
      {"あい「う\nえ」", 4, "あい「う|え」"},
      // A kept run gives way before a mark that may not start a line, and a line never grows
      // wider than it is.
      {"あ「鎧に入れる」。", 7, "あ「鎧に入れ|る」。"},
      {"あ「鎧に入れる」。", 8, "あ|「鎧に入れる」。"},
      {"あいう７５％。", 3, "あいう|７|５％。"},
      {"あ（１２３）", 4, "あ|（１２|３）"},
      {"a+１２３４５", 4, "a+１２３|４５"},
      {"a(（（（あ", 4, "a(（（（|あ"}};
  for (const auto& [text, width, lines] : cases) {
    // Latin characters are half as wide: 1.5倍 takes 25, which does not fit after the 30 of あいう in
    // a width of 40.
    EXPECT_EQ(Lines(text, static_cast<float>(width) * FORMAT.size), lines) << text;
  }
}

TEST(RichText, ShowsWhatIsNoTagAndSurvivesBrokenOnes) {
  // An unknown colour name or a stray closing tag is swallowed, but a size that is no usable
  // number stays visible as text. Each byte of a cut-off UTF-8 character becomes one replacement
  // character.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a</b>", "<b>a</b>"},
      {"a<color=red", "a<color=red"},
      {"</color></size>a", "a"},
      {"<color=nosuch>a", "a"},
      {"<size=big>a<>", "<size=big>a<>"},
      {"<size=99999999999>a", "<size=99999999999>a"},
      {"<color=\">a<", "a<"},
      {"a\xE3\x81", "a\uFFFD\uFFFD"}};
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, 1000), lines);
}

TEST(RichText, TagsNest) {
  const TextLayout layout = LayOutText(
      R"(<color=red>a<color="blue"><size=30>あ</size></color>b</color>c<color=#0000ff>d)", FORMAT,
      99);
  // Matches a glyph's fields in order and ignores the first, its character.
  const auto is = [](float x, float size, std::optional<Color> color) {
    return testing::FieldsAre(testing::_, x, size, color);
  };
  // Each x is the sum of the widths before it: 5 for a, 30 for the enlarged あ, then 5 each.
  // Closing a tag brings back the enclosing colour, and outside all tags there is none. The last
  // tag is never closed and still applies.
  EXPECT_THAT(layout.lines.at(0).glyphs,
              ElementsAre(is(0, 10, RED), is(5, 30, BLUE), is(35, 10, RED),
                          is(40, 10, std::nullopt), is(45, 10, BLUE)));
  EXPECT_EQ(layout.size, (Vec2{50, 30}));
}

TEST(RichText, AColourIsANameOrHexWithOrWithoutAlpha) {
  // Six or eight hex digits make a colour, in either case, and 80 as alpha is 128 / 255. Five or
  // seven digits change nothing, so the colour around the tag stays.
  const std::pair<const char*, std::optional<Color>> cases[] = {
      {"<color=#ff000080>a", RED.WithAlpha(128.0F / 255)},
      {"<color=#0000FF>a", BLUE},
      {"<color=red><color=#0000f>a", RED},
      {"<color=#0000ff0>a", std::nullopt}};
  for (const auto& [text, color] : cases) {
    EXPECT_EQ(LayOutText(text, FORMAT, 99).lines.at(0).glyphs.at(0).color, color) << text;
  }
}

using Texts = PlatformTest;

TEST_F(Texts, ShrinkToFitAndDrawTheSameListUntilChanged) {
  auto& text = screen.Add<Text>({.width = 100, .height = 30}, TextStyle{.shrinksToFit = true},
                                "あいうえおかきく");
  const DrawList first = app.Draw();
  EXPECT_FALSE(text.Overflows());
  // Setting the same text again must leave the draw list equal, even after another step.
  text.SetText("あいうえおかきく");
  Step();
  EXPECT_TRUE(app.Draw() == first);
  text.SetText("あ");
  EXPECT_FALSE(app.Draw() == first);
}

}  // namespace
}  // namespace kelvantor
