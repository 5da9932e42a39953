#include <algorithm>
#include <cmath>

#include "engine/game_manager.h"
#include "platform/application.h"
#include "player/player.h"
#include "scenes/dungeon_ui/parts.h"

namespace kelvantor::dungeon_ui {
namespace {

using namespace theme;

constexpr float FLOOR_COLUMN_WIDTH = 92;
constexpr float BAD_STATUS_WIDTH = 176;
constexpr float STATUS_ROW_HEIGHT = 32;
constexpr float STATUS_ROW_GAP = 4;

constexpr float CARD_MARGIN = 28;
constexpr Place HINT{.width = 200, .height = HINT_HEIGHT};

// A bar with its reading written on it.
void AddGauge(Widget& column, Color color, Slider*& bar, Text*& reading) {
  Widget& gauge = column.Add({.height = STATUS_ROW_HEIGHT});
  reading = &gauge.Add<Text>({.bottom = 10}, Label(BODY_SIZE, Align::Start));
  bar = &gauge.Add<Slider>({.bottom = 0, .height = 9}, Bar(color));
}

// The log's view holds whole lines only, so that, scrolled to its end, it never shows a line cut
// in two at its top. What a window of the board's shape has over is shared above and below.
float MessagePadding(float windowHeight) {
  constexpr float LINE = MESSAGE.format.size * MESSAGE.format.lineHeight;
  const float room = windowHeight - 2 * MESSAGE_PADDING;
  const float spare = room - std::floor(room / LINE + 0.01F) * LINE;
  return MESSAGE_PADDING + std::max(0.0F, spare) / 2;
}

}  // namespace

void BuildStatusLine(Widget& parent, Player& player) {
  StatusLineWidgets& line = player.statusLine;
  Widget& layer = parent.Add();
  KeepUpToDate(layer, [&layer] { layer.Find("StatusLine").place.height = FrameBoard().top; });
  auto& band = layer.Add<Panel>({.top = 0, .height = STATUS_HEIGHT}, BAND);
  band.name = "StatusLine";
  band.Add<Panel>({.bottom = 0, .height = 2}, RULE);
  auto& row = band.Add<Row>({.left = 12, .top = 6, .right = GAP, .bottom = GAP}, MARGIN);

  auto& place = row.Add<Column>({.width = FLOOR_COLUMN_WIDTH}, STATUS_ROW_GAP);
  line.floorText =
      &place.Add<Text>({.height = STATUS_ROW_HEIGHT}, Label(LABEL_SIZE, Align::Start, BRASS_LIGHT));
  line.lpText = &place.Add<Text>({.height = STATUS_ROW_HEIGHT}, Label(LABEL_SIZE, Align::Start));

  auto& gauges = row.Add<Column>({}, STATUS_ROW_GAP);
  AddGauge(gauges, HEALTH, line.hpBar, line.hpText);
  AddGauge(gauges, MANA, line.mpBar, line.mpText);

  TextStyle twoRows = Label(BODY_SIZE, Align::Start);
  twoRows.format.lineHeight = 1.7F;
  line.statusText = &row.Add<Text>({.width = BAD_STATUS_WIDTH}, twoRows);
}

void BuildMinimapEdge(Widget& parent, const Player& player) {
  Widget& layer = parent.Add();
  KeepUpToDate(layer, [&layer, &player] {
    Widget& edge = layer.Find("MinimapEdge");
    const auto& camera = App().scene.Find<Camera>("Minimap Camera");
    // The menu frames the minimap itself, and a blind player has none.
    edge.SetActive(camera.enabled && !camera.clearsBackground && !player.playerData.Darkness());
    if (!edge.IsActive()) return;
    const Rect room = Game().boardScript.MinimapRoom(camera);
    edge.place = {.left = room.x, .top = room.y, .width = room.width, .height = room.height};
  });
  auto& edge = layer.Add<Panel>({}, HAIRLINE);
  edge.name = "MinimapEdge";
  edge.blocksInput = false;
}

void BuildMessageWindow(Widget& parent) {
  Widget& layer = parent.Add();
  KeepUpToDate(layer, [&layer] {
    Widget& window = layer.Find("MessageImage");
    const BoardFrame frame = FrameBoard();
    auto& view = layer.Find<ScrollView>("MessageView");
    // A window of a new shape shows the newest lines too.
    if (window.place.top != frame.logTop) view.ScrollToBottom();
    window.place = {
        .left = 0, .top = frame.logTop, .bottom = CONTROLS_HEIGHT, .width = MESSAGE_WIDTH};
    layer.Find("MessageGround").place = window.place;
    view.place.top = view.place.bottom = MessagePadding(frame.controlsTop - frame.logTop);
  });
  // The engine gives the window a see-through colour. It lies on a ground of its own, so the board
  // never shows through the lines, and a veil over it tones it down to the theme.
  auto& ground = layer.Add<Panel>({}, COVER);
  ground.name = "MessageGround";
  auto& window = layer.Add<Panel>({}, BoxStyle{});
  KeepUpToDate(window, [&window, &ground] {
    window.Find("MessageVeil").SetActive(window.blocksInput);
    ground.SetActive(window.blocksInput);
  });
  auto& veil = window.Add<Panel>({}, VEIL);
  veil.name = "MessageVeil";
  veil.blocksInput = false;
  veil.Add<Panel>({.top = 0, .height = 1}, RULE).blocksInput = false;
  window.name = "MessageImage";
  const ScrollingText log =
      AddScrollingText(window, {MARGIN, MESSAGE_PADDING, GAP, MESSAGE_PADDING}, MESSAGE);
  log.view->name = "MessageView";
  log.text->name = "MessageViewContent";
}

Panel& BuildFloorCard(Widget& parent) {
  auto& card = parent.Add<Panel>({.bottom = CONTROLS_HEIGHT}, BoxStyle{.fill = BLACK});
  card.name = "LevelImage";
  // The frame comes with the text, once the card has darkened.
  KeepUpToDate(card, [&card] {
    card.Find("LevelFrame").SetActive(!card.Find<Text>("LevelText").GetText().empty());
  });
  Panel& frame = AddFrame(card, Inset(GAP));
  frame.name = "LevelFrame";
  frame.style.fill = NIGHT;
  card.Add<Text>(Inset(CARD_MARGIN), Fitted()).name = "LevelText";
  card.SetActive(false);
  return card;
}

void BuildTapHint(Widget& parent, const Player& player) {
  Widget& layer = parent.Add();
  KeepUpToDate(layer, [&layer, &player] {
    Widget& hint = layer.Find("TapHint");
    hint.SetActive(player.IsWaitingForTap());
    // Over the message window, or at the foot of the result card, clear of a long result.
    const BoardFrame frame = FrameBoard();
    const float log = frame.controlsTop - frame.logTop;
    hint.place.bottom = CONTROLS_HEIGHT + MARGIN + (player.isResultDisplay ? 0 : log);
  });
  auto& hint = layer.Add<Panel>(HINT, HINT_BOX);
  hint.name = "TapHint";
  hint.blocksInput = false;
  hint.Add<Text>({}, Label(SMALL_SIZE, Align::Center, ASH), TAP_HINT);
}

}  // namespace kelvantor::dungeon_ui
