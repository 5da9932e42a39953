// The result of a run, laid out from its text: the heading, a picture of how the run ended, the
// outcome, and a box for each list of what was won.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_manager.h"
#include "player/player.h"
#include "scenes/dungeon_ui/parts.h"

namespace kelvantor::dungeon_ui {
namespace {

using namespace theme;

constexpr float CARD_MARGIN = 24;
constexpr float TITLE_HEIGHT = 44;
constexpr float DIVIDER_HEIGHT = 14;
constexpr float OUTCOME_HEIGHT = 32;
constexpr float ITEM_HEIGHT = 28;
constexpr float BOX_PADDING = 12;
constexpr float SMALLEST_PICTURE = 140;
constexpr float LARGEST_PICTURE = 300;
constexpr float FIGURE_SHARE = 0.6F;  // of the picture's height
constexpr std::size_t ONE_COLUMN_MOST = 3;
constexpr Place SHEET{.left = CARD_MARGIN,
                      .top = CARD_MARGIN,
                      .right = CARD_MARGIN,
                      .bottom = HINT_HEIGHT + 2 * MARGIN};  // clear of the hint at the foot

// The result's text is paragraphs parted by empty lines; a paragraph after the first begins with
// its heading.
using Paragraph = std::vector<std::string>;

std::vector<Paragraph> Paragraphs(std::string_view text) {
  std::vector<Paragraph> paragraphs(1);
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty()) {
      if (!paragraphs.back().empty()) paragraphs.emplace_back();
    } else {
      paragraphs.back().emplace_back(line);
    }
  }
  if (paragraphs.back().empty()) paragraphs.pop_back();
  return paragraphs;
}

bool WasCleared() {
  const std::vector<ScoreData>& log = Game().systemData.dungeonLog;
  return !log.empty() && log.front().isClear;
}

Text& AddLine(Widget& parent, const std::string& line, float height, const TextStyle& style) {
  Text& text = parent.Add<Text>({.height = height}, style);
  text.SetText(line);
  return text;
}

// The armour before the deepest hall's open door, or lying where it fell.
void AddPicture(Column& sheet, bool cleared) {
  Widget& stage = sheet.Add<Panel>({}, WELL);
  stage.name = "ResultPicture";
  stage.clipsChildren = true;
  stage.Add<Image>(Inset(1), cleared ? "hub/result_cleared" : "hub/result_fallen", Fit::Cover);
  stage
      .Add<Image>({.bottom = 0, .height = 0},
                  cleared ? "player/down#a,sword,shield" : "player/fallen")
      .name = "ResultFigure";
}

void AddOutcome(Column& sheet, const Paragraph& lines) {
  AddLine(sheet, lines.front(), TITLE_HEIGHT, HEADING);
  sheet.Add<Image>({.height = DIVIDER_HEIGHT}, "hub/divider");
  AddPicture(sheet, WasCleared());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    AddLine(sheet, lines[i], OUTCOME_HEIGHT,
            Label(LABEL_SIZE, Align::Center, i == 1 ? BONE : BRASS_LIGHT));
  }
}

// A long list is set in two columns, so that the whole result reads at a glance.
void AddWinnings(Column& sheet, const Paragraph& lines) {
  auto& box = sheet.Add<Panel>({}, WELL);
  box.fitsContent = true;
  auto& column = box.Add<Column>(Inset(BOX_PADDING), GAP / 2);
  AddLine(column, lines.front(), ITEM_HEIGHT, Label(BODY_SIZE, Align::Start, BRASS_LIGHT));
  column.Add<Panel>({.height = 1}, RULE);

  const std::size_t items = lines.size() - 1;
  const std::size_t perColumn = items > ONE_COLUMN_MOST ? (items + 1) / 2 : items;
  auto& row = column.Add<Row>({.height = static_cast<float>(perColumn) * ITEM_HEIGHT}, GAP);
  Column* list = nullptr;
  for (std::size_t i = 0; i < items; ++i) {
    if (i % perColumn == 0) list = &row.Add<Column>();
    AddLine(*list, lines[i + 1], ITEM_HEIGHT, Label(BODY_SIZE, Align::Start));
  }
}

void Fill(Column& sheet, const std::string& text) {
  sheet.RemoveChildren();
  const std::vector<Paragraph> paragraphs = Paragraphs(text);
  if (paragraphs.empty()) return;
  AddOutcome(sheet, paragraphs.front());
  for (std::size_t i = 1; i < paragraphs.size(); ++i) AddWinnings(sheet, paragraphs[i]);
}

// The picture takes what room the rest leaves, within bounds.
void SizePicture(Column& sheet, float width, float height) {
  auto* picture = sheet.Children().empty() ? nullptr : &sheet.Find("ResultPicture");
  if (!picture) return;
  picture->place.height = 0;
  const float room = height - sheet.ContentHeight(width);
  picture->place.height = std::clamp(room, SMALLEST_PICTURE, LARGEST_PICTURE);
  picture->Find("ResultFigure").place.height = *picture->place.height * FIGURE_SHARE;
}

}  // namespace

// While the result shows, the sheet stands in for the card's text, which keeps the result whole.
void BuildResultSheet(Panel& card, const Player& player) {
  auto shown = std::make_shared<std::string>();
  KeepUpToDate(card, [&card, &player, shown] {
    auto& sheet = card.Find<Column>("ResultSheet");
    Text& text = card.Find<Text>("LevelText");
    sheet.SetActive(player.isResultDisplay);
    text.SetActive(!player.isResultDisplay);
    if (!player.isResultDisplay) return;
    if (*shown != text.GetText()) Fill(sheet, *shown = text.GetText());
    const Rect area = SHEET.Within(card.Bounds());
    SizePicture(sheet, area.width, area.height);
  });
  auto& sheet = card.Add<Column>(SHEET, GAP);
  sheet.name = "ResultSheet";
  sheet.fitsContent = true;  // and so stands in the middle of its room
}

}  // namespace kelvantor::dungeon_ui
