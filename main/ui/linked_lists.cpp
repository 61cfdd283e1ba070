#include "main/ui/linked_lists.h"

namespace pages {

LinkedLists::LinkedLists(std::vector<vbf::ComboBox*> lists, const std::vector<std::vector<std::string>>& rows)
    : lists_(std::move(lists)) {
  for (std::size_t column = 0; column < lists_.size(); ++column) {
    vbf::ComboBox& box = *lists_[column];
    box.setStyle(vbf::ComboStyle::DropDownList);
    box.setDropDownRows(20);
    box.clear();
    for (const auto& row : rows) box.addItem(column < row.size() ? row[column] : std::string());
    box.Click += [this, &box] { select(box.listIndex()); };
  }
  select(rows.empty() ? -1 : 0);
}

void LinkedLists::select(int row) {
  if (following_) return;
  following_ = true;
  for (vbf::ComboBox* box : lists_) box->setListIndex(row);
  following_ = false;
}

}  // namespace pages
