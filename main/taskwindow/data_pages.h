// data_pages.h: the opening of the task's data pages from the task window. Every page is one function
// in a small table that the pages fill as they are built; a page without a function opens nothing.
// Around each opening the task window keeps a working copy of the task file, deletes the calculation
// outputs when the input data changed and refreshes its tree and output status.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace taskwindow {

class MDIchildHestu;

// Which page an opening asks for: the task page itself, or a page behind it that the task page relays.
enum class DataPageKind { Task, Type, Zone, ZoneElement };

struct DataPageTarget {
  DataPageKind kind = DataPageKind::Task;
  int16_t number = 0;   // type kind 5..9, or the 1-based zone number
  std::string letter;   // envelope page of a zone: "O", "S", "P", "G", "L" or "J"

  bool operator==(const DataPageTarget&) const = default;
};

// A page shown modally until it closes; true when it (or a page it relayed) found its file changed.
using DataPageFunction = std::function<bool(MDIchildHestu& window, const DataPageTarget& target)>;

class DataPages {
 public:
  void Register(DataPageKind kind, DataPageFunction page) { pages_[kind] = std::move(page); }
  // Runs the page of the target; false without running anything when no page is registered.
  [[nodiscard]] bool Show(MDIchildHestu& window, const DataPageTarget& target) const;

 private:
  std::map<DataPageKind, DataPageFunction> pages_;
};

// Opens the page of the target for the window's task. True only when the task file can be neither
// opened nor created (the user has been told); false otherwise, also when the page refused to open.
[[nodiscard]] bool OpenDataPage(MDIchildHestu& window, const DataPages& pages, const DataPageTarget& target);

}  // namespace taskwindow

namespace taskwindow {

// The page that a double click on the tree node of this key opens; nullopt for nodes that open none.
[[nodiscard]] std::optional<DataPageTarget> TreeNodePage(std::string_view key);

// A double click on the tree: opens the page of the selected node when it is a leaf that has one.
void OpenSelectedTreeNodePage(MDIchildHestu& window, const DataPages& pages);

}  // namespace taskwindow
