/*
 * Edits SVG as plain text, scanning tag by tag without building a tree. TakeTag shortens the view
 * it is given from the front, so what a view still holds is the part not yet read. Nesting is
 * tracked only by counting opening and closing tags.
 */
#include "platform/sdl/svg.h"

#include <algorithm>
#include <sstream>

#include "platform/strings.h"

namespace kelvantor::Svg {
namespace {

constexpr std::size_t NONE = std::string_view::npos;

// Takes the next tag or comment off `rest`; empty when there is no more.
std::string_view TakeTag(std::string_view& rest) {
  // Without a '<', find returns npos, and the min turns that into dropping the whole rest.
  rest.remove_prefix(std::min(rest.find('<'), rest.size()));
  const std::string_view closer = rest.starts_with("<!--") ? "-->" : ">";
  const std::size_t end = rest.find(closer);
  if (end == NONE) return rest = {};
  const std::string_view tag = rest.substr(0, end + closer.size());
  rest.remove_prefix(tag.size());
  return tag;
}

// Takes everything up to and including the root's opening tag, which it returns.
std::string_view TakeRoot(std::string_view& rest) {
  std::string_view tag = TakeTag(rest);
  while (!tag.empty() && !tag.starts_with("<svg")) tag = TakeTag(rest);
  return tag;
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
  const std::string opener = Cat(name, "=\"");
  const std::size_t at = tag.find(opener);
  if (at == NONE) return {};
  tag.remove_prefix(at + opener.size());
  return tag.substr(0, tag.find('"'));
}

bool IsWanted(std::string_view tag, std::string_view tags) {
  const std::string_view condition = Attribute(tag, "data-when");
  if (condition.empty()) return true;
  // Commas on both sides make only whole tags match: within ",red,big," the word "re" is sought as
  // ",re," and not found.
  const std::string asked = Cat(',', tags, ',');
  std::istringstream words{std::string(condition)};
  for (std::string word; words >> word;) {
    if (asked.find(Cat(',', word, ',')) != NONE) return true;
  }
  return false;
}

int DepthChange(std::string_view tag) {
  if (tag.starts_with("</")) return -1;
  return tag.ends_with("/>") ? 0 : 1;
}

}  // namespace

std::string SelectVariant(std::string_view svg, std::string_view tags) {
  std::string kept;
  int depthLeftOut = 0;
  for (std::string_view tag = TakeTag(svg); !tag.empty(); tag = TakeTag(svg)) {
    if (tag.starts_with("<!")) continue;
    if (depthLeftOut > 0 || !IsWanted(tag, tags)) {
      // An unwanted group holding one self-closing path counts 1, 1, 0, so its closing tag goes
      // too and the next tag is judged afresh.
      depthLeftOut += DepthChange(tag);
    } else {
      kept += tag;
    }
  }
  return kept;
}

Vec2 NaturalSize(std::string_view svg) {
  std::istringstream numbers{std::string(Attribute(TakeRoot(svg), "viewBox"))};
  Rect box;
  numbers >> box.x >> box.y >> box.width >> box.height;
  return {box.width, box.height};
}

std::string Resize(std::string_view svg, int width, int height) {
  // TakeRoot has moved `svg` past the root's opening tag, so a new root can be put before the
  // remainder; the old root's other attributes are dropped.
  const std::string_view viewBox = Attribute(TakeRoot(svg), "viewBox");
  return Cat("<svg width=\"", width, "\" height=\"", height, "\" viewBox=\"", viewBox,
             R"(" preserveAspectRatio="none">)", svg);
}

}  // namespace kelvantor::Svg
