/*
 * Cuts each message into lines of limited length, keeps the newest of them in the player's data
 * and redraws them all as one text. The skill notices go through `Message` as well. It sets the
 * text at once, while the routine it starts scrolls down and shows the window after a delay.
 */
#include <string>

#include "data/setting.h"
#include "engine/game_manager.h"
#include "platform/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr std::size_t LINE_LENGTH = Setting::MESSAGE_LINE_LENGTH;

}  // namespace

void GameManager::Message(std::string_view newMessage) {
  if (!messageEnable) return;
  std::vector<std::string>& lines = player->playerData.messages;
  // The cut is made by character, since a cut by byte could split a Japanese one.
  const std::u32string characters = Decode(newMessage);
  std::size_t start = 0;
  // The body runs before the test, so an empty message still adds one blank line. With a limit of
  // 20, 45 characters give lines of 20, 20 and 5, and 40 give two lines with no empty tail.
  do {
    lines.push_back(Encode(characters.substr(start, LINE_LENGTH)));
    start += LINE_LENGTH;
  } while (start < characters.size());
  if (std::ssize(lines) > Setting::MESSAGE_MAX) {
    lines.erase(lines.begin(), lines.end() - Setting::MESSAGE_MAX);
  }
  messageText->SetText(JoinedMessages());
  StartRoutine(DisplayMessage());
}

void GameManager::MessageSkillOn(Skill skill) {
  if (!configData.skillMessage) return;
  Message(Cat("スキル「", Setting::skillSettings[skill].name, "」が発動した"));
}

void GameManager::MessageSkillOff(Skill skill) {
  if (!configData.skillMessage) return;
  Message(Cat("スキル「", Setting::skillSettings[skill].name, "」の効果が切れた"));
}

void GameManager::MessageShieldlessSkills() {
  for (const Skill skill : {Skill::Expert, Skill::Expert2, Skill::Magic, Skill::Magic2}) {
    if (player->playerData.IsSkillValid(skill)) MessageSkillOn(skill);
  }
}

std::string GameManager::JoinedMessages() const {
  std::string text;
  for (const std::string& line : player->playerData.messages) Append(text, line, '\n');
  if (!text.empty()) text.pop_back();
  return text;
}

void GameManager::ShowMessageView() {
  if (player->IsMessageViewCovered()) return HideMessageView();
  messageImage->style.fill = Setting::WINDOW_COLOR;
  messageImage->blocksInput = true;
  messageText->color = WHITE;
  messageView->SetActive(true);
}

void GameManager::HideMessageView() {
  messageImage->style.fill = CLEAR;
  messageImage->blocksInput = false;
  messageText->color = CLEAR;
  messageView->SetActive(false);
}

bool GameManager::ActiveMessageView() const {
  // The fill colour doubles as the record of whether the window is shown, so a change to it
  // changes this answer.
  return messageImage->style.fill == Setting::WINDOW_COLOR;
}

Routine GameManager::DisplayMessage() {
  co_await Seconds(dashDelay);
  messageView->ScrollToBottom();
  ShowMessageView();
}

}  // namespace kelvantor
