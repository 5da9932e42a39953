/*
 * Finds the asset folder on first use and builds each path from it, so a missing folder shows up
 * as a LaunchFailure from whichever call comes first.
 */
#include "platform/sdl/asset_folder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/launch_failure.h"
#include "platform/sdl/handles.h"
#include "platform/strings.h"

namespace kelvantor::AssetFolder {
namespace {

namespace fs = std::filesystem;
using Kind = LaunchFailure::Kind;

fs::path Locate() {
  const Handle<char, SDL_free> base(Require(SDL_GetBasePath(), "cannot tell where the program is"));
  const fs::path beside = fs::path(base.get()) / "assets";
  // A program in /usr/bin/ looks in /usr/share/kelvantor; the ".." is resolved in the text alone.
  const fs::path installed = (fs::path(base.get()) / "../share/kelvantor").lexically_normal();
  for (const fs::path& folder : {beside, installed}) {
    if (fs::is_directory(folder)) return folder;
  }
  throw LaunchFailure(
      Kind::NoAssets, beside,
      Cat("missing assets: found neither ", beside.string(), " nor ", installed.string()));
}

const fs::path& Root() {
  // Located once; if Locate throws, the static stays unset and the next call tries again.
  static const fs::path ROOT = Locate();
  return ROOT;
}

std::ifstream Open(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file)
    throw LaunchFailure(Kind::NoAssets, path, Cat("missing or unreadable asset: ", path.string()));
  return file;
}

}  // namespace

fs::path Find(std::string_view asset) {
  // The first ending that exists wins, so "sounds/hit" tries hit.svg, then hit.wav, then hit.ogg.
  for (const char* ending : {".svg", ".wav", ".ogg"}) {
    if (fs::path path = Root() / Cat(asset, ending); fs::exists(path)) return path;
  }
  throw LaunchFailure(Kind::NoAssets, Root() / asset,
                      Cat("missing asset: ", (Root() / asset).string()));
}

std::string Read(std::string_view asset) {
  std::ostringstream text;
  // The temporary stream lives to the end of this statement, long enough for its buffer to be
  // copied.
  text << Open(Find(asset)).rdbuf();
  return std::move(text).str();
}

void CheckComplete() {
  std::ifstream list = Open(Root() / "contents.txt");
  // Listed names carry their endings, so they bypass Find.
  for (std::string name; std::getline(list, name);) Open(Root() / name);
}

}  // namespace kelvantor::AssetFolder
