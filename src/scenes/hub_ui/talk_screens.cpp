// The doll house and the story reader. Both show a portrait over a box of words.

#include "platform/strings.h"
#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

using namespace theme;
using namespace hub_ui;

namespace {

// A spoken page begins with eleven empty lines. Its text starts that far above the box, so that the
// words land inside, while a page with no picture can use the whole height.
constexpr TextStyle SPEECH = Body(23);
constexpr float SPEECH_MARGIN = 24;
// `lineHeight` is a factor of the font size, not a length.
constexpr float LINE_HEIGHT = SPEECH.format.size * SPEECH.format.lineHeight;
constexpr float PORTRAIT_HEIGHT = 420;
// Eleven empty lines end at PORTRAIT_HEIGHT + PADDING, so the twelfth is the first inside the box.
// If a line were 30 high, the text would start at 90 + PADDING.
constexpr float TEXT_TOP = PORTRAIT_HEIGHT + PADDING - 11 * LINE_HEIGHT;
// The box has room for eight lines with padding above and below. A spoken page can thus run to 11
// + 8 = 19 lines before it leaves the box.
constexpr float STAGE_HEIGHT = PORTRAIT_HEIGHT + 8 * LINE_HEIGHT + 2 * PADDING;

constexpr float PLATE_HEIGHT = 48;  // for the name on a partner's card
constexpr float TRADE_HEIGHT = 92;
constexpr int MOST_MADE_AT_ONCE = 10;

struct Partner {
  std::string_view name;
  std::string_view caption;
  std::string_view portrait;
};

// Looked up by position, so the rows must stand in the order of TITLE_TALK's values.
constexpr EnumArray<TITLE_TALK, Partner> PARTNERS{{{
    {"BloodWitch", "魔女アイラ", "hub/witch"},
    {"AssistantDoll", "世話人形", "hub/assistant_doll"},
    {"CreateDoll", "錬金人形", "hub/alchemy_doll"},
    {"SneakDoll", "忍び人形", "hub/sneak_doll"},
}}};

Image& AddPortrait(Widget& stage, std::string_view picture) {
  return stage.Add<Image>({.top = 0, .height = PORTRAIT_HEIGHT}, picture);
}

// The box takes what the stage has left below the portrait, and its height therefore follows
// STAGE_HEIGHT.
void AddSpeechBox(Widget& stage) {
  Panel& box = AddFrame(stage, {.top = PORTRAIT_HEIGHT});
  AddIcon(box, {.right = SPEECH_MARGIN, .bottom = GAP, .width = 24, .height = 24}, "expand");
}

Text& AddSpeech(Widget& stage) {
  TextStyle style = SPEECH;
  style.format.sizeTagScale = 0.8F;
  return stage.Add<Text>({.left = SPEECH_MARGIN, .top = TEXT_TOP, .right = SPEECH_MARGIN}, style);
}

// A button without caption or icon that fills its parent. Add it after whatever it is to cover, so
// that it lies on top and gets the tap.
void AddTapArea(Widget& parent, std::string_view name, Action onTap) {
  AddButton(parent, {}, {.name = name, .style = {}, .onClick = std::move(onTap)});
}

void BuildPartnerChoice(Widget& parent, Title& title) {
  constexpr float CARD_HEIGHT = 296;
  constexpr ButtonStyle CARD = [] {
    ButtonStyle style = ButtonOf(RAISED.WithAlpha(0.75F), SURFACE, BRASS_DARK);
    style.labelPlace = {.bottom = 0, .height = PLATE_HEIGHT};
    return style;
  }();

  Widget& screen = AddScreen(parent, title, "doll_house", "人形館").root;
  title.dollHousePanel.titleDollHouse = &screen;
  Column& menu = AddMenuColumn(AddView(screen, Call(title, &Title::DisplayMain)).body);
  Row* row = nullptr;
  for (TITLE_TALK partner : Values<TITLE_TALK>()) {
    // Partners 0 and 2 each start a row, and the partner after them takes the other half.
    if (Index(partner) % 2 == 0) row = &menu.Add<Row>({.height = CARD_HEIGHT}, GAP);
    const auto& [name, caption, portrait] = PARTNERS[partner];
    // The partner is bound by value, so each card keeps its own after the loop has moved on. The
    // portrait ends where the name plate begins.
    AddButton(*row, {}, {name, caption, {}, CARD, Call(title, &Title::DisplayDollTalk, partner)})
        .Add<Image>({.top = GAP, .bottom = PLATE_HEIGHT}, portrait);
  }
}

// The strip under the words where a partner trades in blood stones, beside its button.
Row& AddTrade(Widget& partner, ButtonOptions button) {
  auto& trade = partner.Add<Panel>({.bottom = 0, .height = TRADE_HEIGHT}, FRAME);
  button.style = PRIMARY_BUTTON;
  AddButton(trade, {.right = 12, .width = 120, .height = BUTTON_HEIGHT}, std::move(button));
  // The button takes 120 and its margin 12, so the row stops at 132 and a GAP. It is the row that
  // is returned; callers reach the whole strip through its parent.
  return trade.Add<Row>({.left = 12, .right = 132 + GAP}, GAP);
}

void AddBloodDrawing(Title& title) {
  DollHousePanel& panel = title.dollHousePanel;
  Row& trade = AddTrade(*panel.partners[TITLE_TALK::BloodWitch],
                        Entry("DollGetStone", "採血", {}, Call(title, &Title::DollGetStone)));
  // This is the strip, not the button alone, so hiding it takes the words away as well.
  panel.dollGetBloodStoneButton = trade.Parent();
  panel.dollGetBloodStoneDesc = &trade.Add<Text>({.top = 11}, Body(SMALL_SIZE));
}

void AddAlchemy(Title& title) {
  DollHousePanel& panel = title.dollHousePanel;
  Row& trade =
      AddTrade(*panel.partners[TITLE_TALK::CreateDoll],
               Entry("DollExchangeStone", "作成", {}, Call(title, &Title::DollExchangeStone)));
  panel.dollBloodStoneExchangeButton = trade.Parent();
  panel.dollCreateTypeDropdown = &AddDropdown(trade, {.height = BUTTON_HEIGHT}, "DollCreateType");
  panel.dollCreateNumDropdown =
      &AddDropdown(trade, {.width = 104, .height = BUTTON_HEIGHT}, "DollCreateNum");
  std::vector<std::string> counts(MOST_MADE_AT_ONCE);
  // Fills in "1個" to "10個", so the option at index i stands for i + 1 pieces.
  for (int count = 1; std::string & option : counts) option = Cat(count++, "個");
  panel.dollCreateNumDropdown->SetOptions(std::move(counts));
}

void BuildTalk(Widget& parent, Title& title) {
  DollHousePanel& panel = title.dollHousePanel;
  Widget& screen = AddScreen(parent, title, "doll_house", "人形館").root;
  panel.titleDollTalk = &screen;
  Widget& body = AddView(screen, Call(title, &Title::DisplayDollHouse)).body;

  // Partners and speech use the same place, which keeps the words in line with the boxes. It stays
  // clear of the trade strip at the foot, even for partners who have none.
  const Place stagePlace{.bottom = TRADE_HEIGHT + GAP, .height = STAGE_HEIGHT};
  for (TITLE_TALK partner : Values<TITLE_TALK>()) {
    // Each partner has a widget over the whole body, holding stage and strip, so that one can be
    // shown or hidden as a unit.
    panel.partners[partner] = &body.Add();
    Widget& stage = panel.partners[partner]->Add(stagePlace);
    Image& portrait = AddPortrait(stage, PARTNERS[partner].portrait);
    if (partner == TITLE_TALK::BloodWitch) {
      panel.dollImgWitch1 = &portrait;
      // Lies exactly over the first portrait and covers it while both are shown.
      panel.dollImgWitch2 = &AddPortrait(stage, "hub/witch_drained");
    }
    AddSpeechBox(stage);
    AddTapArea(stage, "DollTalk", Call(title, &Title::DollTalk, partner));
  }
  // One text serves all the partners. It is added after them so that its words are drawn over
  // their boxes.
  panel.dollTalk = &AddSpeech(body.Add(stagePlace));
  // Both trades hang their strip on an entry of panel.partners, so they must come after the loop
  // that fills it.
  AddBloodDrawing(title);
  AddAlchemy(title);
}

}  // namespace

void BuildDollHouseScreens(Widget& parent, Title& title) {
  BuildPartnerChoice(parent, title);
  BuildTalk(parent, title);
}

// The reader is not added to title.screens; the title reaches it through hub.titleStoryDetail.
// Bare page, doll and ending lie over one another in that order, with the text and the tap area on
// top.
void BuildStoryReader(Widget& parent, Title& title) {
  auto& reader = parent.Add<Panel>({}, BoxStyle{.fill = NIGHT});
  reader.SetActive(false);
  HubWidgets& hub = title.hub;
  hub.titleStoryDetail = &reader;
  const Place stagePlace{.left = MARGIN, .right = MARGIN, .height = STAGE_HEIGHT};

  // The bare page, which either picture covers.
  Panel& page = AddFrame(reader, Inset(GAP));
  page.style.fill = NIGHT;
  AddIcon(page, {.bottom = 2 * PADDING, .width = 24, .height = 24}, "expand");

  hub.storyImgDoll = &reader.Add<Panel>({}, COVER);
  hub.storyImgDoll->Add<Image>({}, "hub/hall", Fit::Cover);
  Widget& hall = hub.storyImgDoll->Add(stagePlace);
  AddPortrait(hall, "hub/story_doll");
  AddSpeechBox(hall);

  hub.storyImgEnding = &reader.Add<Panel>({}, reader.style);
  Widget& ending = hub.storyImgEnding->Add(stagePlace);
  // Moves the picture up by GAP, out of the stage. Its height stays the same, so it ends a GAP
  // above the box.
  AddPortrait(ending, "hub/ending").place.top = -GAP;
  AddSpeechBox(ending);

  // The text belongs to neither picture, so it stays when they are hidden and the bare page shows.
  hub.storyText = &AddSpeech(reader.Add(stagePlace));
  AddTapArea(reader, "StoryNext", Call(title, &Title::StoryDetailNext));
}

}  // namespace kelvantor
