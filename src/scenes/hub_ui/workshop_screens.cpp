// The workshop: its menu, the memoirs, the item box, the blood books and relic composition.

#include <utility>

#include "engine/game_util.h"
#include "hub/lists.h"
#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

using namespace theme;
using namespace hub_ui;

namespace {

constexpr float ACTIONS_ROOM = BUTTON_HEIGHT + GAP;  // at the foot of a body
constexpr float SUBMIT_WIDTH = 132;
constexpr float CAPTION_HEIGHT = 36;
constexpr float DESCRIPTION_HEIGHT = 224;

// One of the groups of buttons that take turns at the foot of a body.
Row& AddActions(Widget& body, std::vector<ButtonOptions> buttons = {}) {
  // Every group gets this same place, so where a body has several, all but one must be hidden.
  // Without buttons the row is left for the caller to fill with dropdowns.
  auto& row = body.Add<Row>({.bottom = 0, .height = BUTTON_HEIGHT}, GAP);
  for (ButtonOptions& options : buttons) AddButton(row, {}, std::move(options));
  return row;
}

// The group spans dropdown, button and hint, so showing or hiding it is enough for all three.
struct Choice {
  Widget& group;
  Dropdown& dropdown;
};

// A group of a dropdown and the button "Submit". Its hint stands below, beside the way back.
Choice AddChoice(Widget& body, std::string_view name, std::string_view verb, Action onSubmit,
                 std::string_view hint = {}) {
  Widget& group = body.Add();
  // The negative foot puts the hint outside the body, in the footer's row. The body ends
  // BUTTON_HEIGHT + MARGIN + GAP above the view's foot; ACTIONS_ROOM less than that is MARGIN,
  // just where the footer stands.
  group.Add<Text>({.right = GAP, .bottom = -ACTIONS_ROOM, .height = BUTTON_HEIGHT},
                  Outlined(Label(SMALL_SIZE, Align::End)), hint);
  Row& row = AddActions(group);
  Dropdown& dropdown = AddDropdown(row, {}, name);
  AddButton(
      row, {.width = SUBMIT_WIDTH},
      {.name = "Submit", .caption = verb, .style = PRIMARY_BUTTON, .onClick = std::move(onSubmit)});
  return {group, dropdown};
}

struct Picker {
  Text& caption;
  Widget& rows;
  Text& description;
};

// A captioned list over the description of its selected row, with room for the actions below.
Picker AddPicker(Widget& body) {
  // Starts in the GAP that the view leaves above its body. The list's top is lowered by the same
  // GAP, so it begins where the caption ends.
  auto& caption =
      body.Add<Text>({.top = -GAP, .height = CAPTION_HEIGHT}, Outlined(Label(BODY_SIZE)));
  // The foot counts up past the actions and the description, and the last GAP parts the list from
  // the description.
  Widget& rows = AddList(
      body, {.top = CAPTION_HEIGHT - GAP, .bottom = ACTIONS_ROOM + DESCRIPTION_HEIGHT + GAP});
  return {caption, rows, AddPage(body, {.bottom = ACTIONS_ROOM, .height = DESCRIPTION_HEIGHT})};
}

void BuildMenu(Widget& parent, Title& title) {
  const Screen screen = AddScreen(parent, title, "workshop", "工房");
  title.titleWorkShop = &screen.root;
  // Gives one action for each kind of book. The kind is captured by value because it is a
  // parameter, gone by the time the button is tapped.
  const auto books = [&title](TITLE_BLOOD_BOOK kind) {
    return [&title, kind] { title.DisplayBloodBook(kind); };
  };
  // Two columns are filled row by row, so every second entry lands on the right: the three kinds
  // of blood books stand there one under another.
  AddMenu(AddView(screen.root, Call(title, &Title::DisplayMain)).body,
          {Entry("Memoirs", "遺体管理", "memoir", Call(title, &Title::DisplayMemoirs)),
           Entry("SkillBooks", "特質血書", "skill", books(TITLE_BLOOD_BOOK::Skill)),
           Entry("ItemBox", "アイテム", "item_box", [&title] { title.DisplayItemBox(); }),
           Entry("ArtsBooks", "武芸血書", "arts", books(TITLE_BLOOD_BOOK::Arts)),
           Entry("Relics", "遺物合成", "relic", Call(title, &Title::DisplayRelic)),
           Entry("MagicBooks", "魔導血書", "magic", books(TITLE_BLOOD_BOOK::Magic))},
          2);
  // The three kinds open together, by one condition. They are found by the names given above,
  // which must match.
  for (const char* shelf : {"SkillBooks", "ArtsBooks", "MagicBooks"}) {
    LockWhileClosed(screen.root.Find<Button>(shelf), &Title::BloodBookOpens);
  }
  LockWhileClosed(screen.root.Find<Button>("Relics"), &Title::RelicOpens);
}

void BuildMemoirs(Widget& parent, Title& title) {
  MemoirsPanel& panel = title.memoirsPanel;
  const Screen screen = AddScreen(parent, title, "workshop", "遺体管理");
  panel.titleMemoirs = &screen.root;

  // List and page are two views on one screen, each with its own way back.
  const View list = AddView(screen.root, Call(title, &Title::MemoirsListReturn));
  panel.memoirsView = &list.root;
  panel.memoirsContent = &AddList(list.body);

  const View page = AddView(screen.root, Call(title, &Title::MemoirsReturn));
  panel.memoirsDetailView = &page.root;
  // Leaves the foot free for the buttons, or for the choice that takes their place.
  panel.memoirsDetailContent = &AddPage(page.body, {.bottom = ACTIONS_ROOM});
  AddPaging(page.footer, Call(title, &Title::MemoirsPrevious), Call(title, &Title::MemoirsNext));
  AddShareButton(page.footer, Call(title, &Title::MemoirsTweet));

  Row& actions = AddActions(
      page.body,
      {{"Wear", "鎧に入れる", "exchange", PRIMARY_BUTTON, Call(title, &Title::MemoirsExchange)},
       Entry("ToBook", "血書化", "blood_book", Call(title, &Title::MemoirsToBook))});
  // Made without caption or icon. Its label does the work of an icon, hence the icon's size, and
  // the label is what the panel keeps, so that its text can be changed.
  Button& favorite =
      AddButton(actions, {.width = ICON_BUTTON_WIDTH},
                {.name = "Favorite", .onClick = Call(title, &Title::MemoirsFavorite)});
  favorite.label.SetFontSize(ICON_SIZE);
  favorite.label.color = BRASS_LIGHT;
  panel.memoirsFavorite = &favorite.label;
  panel.memoirsNormalButton = &actions;
  LockWhileClosed(actions.Find<Button>("ToBook"), &Title::BloodBookOpens);

  // Shares the foot of the page with `actions`, so the two must not be shown together.
  const Choice toBook =
      AddChoice(page.body, "Technique", "血書化", Call(title, &Title::MemoirsToBookSubmit));
  panel.memoirsToBookSubmitButton = &toBook.group;
  panel.toBookSubmitDropdown = &toBook.dropdown;
}

void BuildItemBox(Widget& parent, Title& title) {
  ItemBoxPanel& panel = title.itemBoxPanel;
  const Screen screen = AddScreen(parent, title, "workshop", "アイテム");
  const View view = AddView(screen.root, Call(title, &Title::ItemBoxReturn));
  const Picker picker = AddPicker(view.body);
  panel.titleItemBox = &screen.root;
  // Picker and Choice hold references, so these are the addresses of the widgets themselves and
  // stay good after the local structs are gone.
  panel.itemBoxNum = &picker.caption;
  panel.itemBoxContent = &picker.rows;
  panel.itemBoxDetailDesc = &picker.description;

  panel.itemBoxButton = &AddActions(
      view.body, {{"Add", "追加", "item", PRIMARY_BUTTON, Call(title, &Title::ItemBoxAdd)},
                  Entry("Exchange", "交換", "exchange", [&title] { title.ItemBoxExchange(); }),
                  Entry("Remove", "外す", "item_box", Call(title, &Title::ItemBoxRemove))});

  const Choice catalogue =
      AddChoice(view.body, "ItemType", "決定", Call(title, &Title::ItemBoxExchangeSubmmit));
  catalogue.dropdown.SetOptions({"薬", "巻物", "杖", "武器", "防具", "御守"});
  // The new index is dropped here, so the operation has to read the choice from the dropdown.
  catalogue.dropdown.onValueChanged = [&title](int) { title.ItemBoxExchangeDropDown(); };
  panel.itemBoxExchangeButton = &catalogue.group;
  panel.itemExchangeDropdown = &catalogue.dropdown;
}

void BuildBloodBooks(Widget& parent, Title& title) {
  BloodBookPanel& panel = title.bloodBookPanel;
  const Screen screen = AddScreen(parent, title, "workshop", "");
  const View view = AddView(screen.root, Call(title, &Title::BloodBookReturn));
  const Picker picker = AddPicker(view.body);
  panel.titleBloodBoook = &screen.root;
  // One screen serves all three kinds of books. Its heading is built empty and handed over, to be
  // written when a kind is chosen.
  panel.heading = &screen.heading;
  panel.bloodBookText = &picker.caption;
  panel.bloodBookContent = &picker.rows;
  panel.bloodBookDetailDesc = &picker.description;

  panel.bloodBookButton = &AddActions(
      view.body,
      {{"Read", "使用", "blood_book", PRIMARY_BUTTON, Call(title, &Title::BloodBookRead)},
       Entry("Create", "作成", "workshop", Call(title, &Title::BloodBookCreate)),
       Entry("ToBook", "血書化", "memoir", Call(title, &Title::BloodBookToBook))});

  // This group, the one for "Memoir" and the row of buttons above all stand at the same foot. The
  // panel keeps a pointer to each so that they can take turns.
  const Choice read = AddChoice(view.body, "Slot", "転写", Call(title, &Title::BloodBookReadSubmit),
                                "書き込む追加枠を選択\n※枠に入っていた技能は失われます");
  panel.bloodBookReadButton = &read.group;
  panel.bloodBookReadDropdown = &read.dropdown;

  const Choice toBook =
      AddChoice(view.body, "Memoir", "血書化", Call(title, &Title::BloodBookToBookSubmit),
                "血書にする遺体を選択");
  panel.bloodBookToBookButton = &toBook.group;
  panel.bloodBookToBookDropdown = &toBook.dropdown;
}

// A column of job names and one of counts for each rank, every one a single text of seven lines.
void AddRelicTable(Widget& body, RelicPanel& panel) {
  constexpr float LINE_HEIGHT = 44;
  // One line more than there are jobs, for the heading of each column. Six jobs make 7 × 44 = 308.
  constexpr float TABLE_HEIGHT = (Setting::JOB_NUM + 1) * LINE_HEIGHT;
  constexpr float NAME_WIDTH = 96;
  TextStyle style = Body(LABEL_SIZE);
  // Turns the 44 into a factor of the font size, so that lines of text and the bands behind them
  // keep the same step.
  style.format.lineHeight = LINE_HEIGHT / LABEL_SIZE;
  style.format.align = Align::Center;

  Widget& table = AddFrame(body, {.bottom = ACTIONS_ROOM,
                                  .height = TABLE_HEIGHT + CAPTION_HEIGHT + 2 * PADDING})
                      .Add(Inset(PADDING));
  table.Add<Text>(
      {.bottom = -GAP / 2, .height = CAPTION_HEIGHT}, Label(SMALL_SIZE, Align::Center, ASH),
      Cat("同じ遺物", Setting::RELIC_CMP_NUM, "個から、1つ上のランクの遺物を1個作ります"));
  // Starts with a line break, so job 0 stands on the second line, level with its band at (0 + 1) ×
  // 44.
  std::string jobs(Setting::NEW_LINE);
  for (int job = 0; job < Setting::JOB_NUM; ++job) {
    AddLine(jobs, Colored("brass", Setting::MEMOIRS_JOB_TYPE.at(job)));
    // Every second job gets a band: jobs 0, 2 and 4 at 44, 132 and 220. The bands are added before
    // the columns, so the text is drawn over them.
    if (job % 2 == 0) {
      table.Add<Panel>({.top = static_cast<float>(job + 1) * LINE_HEIGHT, .height = LINE_HEIGHT},
                       BoxStyle{.fill = RAISED, .radius = RADIUS});
    }
  }
  auto& columns = table.Add<Row>();
  columns.Add<Text>({.width = NAME_WIDTH}, style, jobs);
  // The loop variable is a reference to the pointer, so the assignment fills panel.relicsNum
  // itself. The texts put here must keep to the same lines: a heading, then one line for each job
  // in order.
  for (Text*& counts : panel.relicsNum) counts = &columns.Add<Text>({}, style);
}

void BuildRelics(Widget& parent, Title& title) {
  RelicPanel& panel = title.relicPanel;
  const Screen screen = AddScreen(parent, title, "workshop", "遺物合成");
  const View view = AddView(screen.root, Call(title, &Title::DisplayWorkShop));
  panel.titleRelic = &screen.root;
  AddRelicTable(view.body, panel);

  Row& choices = AddActions(view.body);
  panel.relicCompositeRank = &AddDropdown(choices, {}, "Rank");
  panel.relicCompositeJob = &AddDropdown(choices, {}, "Job");
  // Two entries come before the jobs, so job j is option j + 2: the first job is option 2.
  // Whatever reads the index has to allow for both.
  std::vector<std::string> jobs = {"職種", "全ての職種"};
  jobs.insert(jobs.end(), Setting::MEMOIRS_JOB_TYPE.begin(), Setting::MEMOIRS_JOB_TYPE.end());
  panel.relicCompositeJob->SetOptions(jobs);
  // Either dropdown calls the same operation, which is not told which of them changed.
  for (Dropdown* dropdown : {panel.relicCompositeRank, panel.relicCompositeJob}) {
    dropdown->onValueChanged = [&title](int) { title.RelicDropdownChange(); };
  }
  // Stands in the footer beside "Back" and takes the width left there, because the dropdowns fill
  // the foot of the body.
  AddButton(
      view.footer, {},
      {"Submit", "合成する", "relic", PRIMARY_BUTTON, Call(title, &Title::RelicCompositeSubmit)});
}

}  // namespace

// Each builder adds one hidden screen and fills its own members of the title. None reads what
// another has set, so the order here settles only their order under `parent` and in title.screens.
void BuildWorkshopScreens(Widget& parent, Title& title) {
  BuildMenu(parent, title);
  BuildMemoirs(parent, title);
  BuildItemBox(parent, title);
  BuildBloodBooks(parent, title);
  BuildRelics(parent, title);
}

}  // namespace kelvantor
