// linked_lists.h: the lists of a picker that browse one set of rows together: list k shows column k
// of every row, and choosing a row in any list chooses it in all (-1: none in all).
#pragma once

#include <string>
#include <vector>

#include "platform/forms/list_controls.h"

namespace pages {

class LinkedLists {
 public:
  // Fills each list with its column of `rows` (rows[i][k] for list k), drop-down lists of 20 rows
  // without typing, and links them.
  LinkedLists(std::vector<vbf::ComboBox*> lists, const std::vector<std::vector<std::string>>& rows);
  LinkedLists(const LinkedLists&) = delete;  // the lists' handlers hold this object
  LinkedLists& operator=(const LinkedLists&) = delete;

  void select(int row);
  [[nodiscard]] int selected() const { return lists_.empty() ? -1 : lists_.front()->listIndex(); }

 private:
  std::vector<vbf::ComboBox*> lists_;
  bool following_ = false;
};

}  // namespace pages
