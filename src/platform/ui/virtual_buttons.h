#pragma once

#include <set>
#include <string>
#include <string_view>

namespace kelvantor {

// Named buttons that widgets press and per-frame code reads. A press is seen for one step only.
class VirtualButtons {
 public:
  void Press(std::string_view name) { pressed.emplace(name); }
  bool WentDown(std::string_view name) const { return pressed.contains(name); }
  bool AnyWentDown() const { return !pressed.empty(); }
  void Release(std::string_view name) { pressed.erase(std::string(name)); }
  void ReleaseAll() { pressed.clear(); }

 private:
  std::set<std::string, std::less<>> pressed;
};

}  // namespace kelvantor
