#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brevond {

struct IMenuTree;

struct IMenuEntry {
  std::string text = {};  ///< UTF-8
  bool separator = false;
  int tag = -1;
  std::unique_ptr<IMenuTree> submenu = nullptr;
};

/// A popup menu, or one of its submenus.
struct IMenuTree {
  std::vector<IMenuEntry> entries;
  int chosenIndex = -1;  ///< set in the menu that holds the entry picked
};

}  // namespace brevond
