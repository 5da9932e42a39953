/*
 * Builds the store addresses and the share links, which end in an open text parameter for the
 * caller to fill. The strings are made at start-up from top to bottom, so moving one above a
 * string it uses would read that string before it is constructed. Initialisers in other sources
 * cannot count on them being ready.
 */
#include <string>
#include <string_view>

#include "data/setting.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr std::string_view PACKAGE_ID = "com.dorvix.kelvantor";
constexpr std::string_view ACCOUNT = "brivo_nak";

// Lets an address stand as one value in another address's query.
std::string AsQueryValue(std::string_view address) {
  std::string value;
  for (char c : address) {
    // Other characters pass through unchanged, so the address must not contain & or %. For
    // example, "?id=" becomes "%3Fid%3D".
    switch (c) {
      case ':': value += "%3A"; break;
      case '/': value += "%2F"; break;
      case '?': value += "%3F"; break;
      case '=': value += "%3D"; break;
      default: value += c;
    }
  }
  return value;
}

std::string ShareTemplate(std::string_view hashtag) {
  return Cat(Setting::TWEET_URL, "&hashtags=ペモ,", hashtag, "&url=", Setting::TWEET_LINK,
             "&text=");
}

std::array<std::string, Setting::STORY_DUNGEON_NUM + 1> RankingTemplates() {
  std::array<std::string, Setting::STORY_DUNGEON_NUM + 1> templates;
  for (int id = 0; id < Setting::STORY_DUNGEON_NUM; ++id) {
    // DUNGEON_NAME is constinit, so it is ready before this runs at start-up.
    templates.at(id) = ShareTemplate(Setting::DUNGEON_NAME.at(id));
  }
  // The altar takes the one slot beyond the story dungeons.
  templates.at(Setting::RITUAL_INDEX) = ShareTemplate("儀式祭壇");
  return templates;
}

}  // namespace

// Each of these is built from the ones above it. The two hosts are build settings.
const std::string Setting::STORE_URL = Cat("market://details?id=", PACKAGE_ID);
const std::string Setting::STORE_WEB_URL =
    Cat("https://", KELVANTOR_STORE_HOST, "/store/apps/details?id=", PACKAGE_ID);
const std::string Setting::TWEET_URL =
    Cat("https://", KELVANTOR_SHARE_HOST, "/intent/tweet?related=", ACCOUNT);
const std::string Setting::TWEET_LINK = AsQueryValue(STORE_WEB_URL);
const std::string Setting::TWEET_MEMOIR = ShareTemplate("遺体");
const std::array<std::string, Setting::STORY_DUNGEON_NUM + 1> Setting::TWEET_RANKING =
    RankingTemplates();

}  // namespace kelvantor
