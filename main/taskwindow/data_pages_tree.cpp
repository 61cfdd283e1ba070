// data_pages_tree.cpp: which data page a leaf of the task tree opens, read from the node's key alone.
#include <array>
#include <cstdlib>

#include "main/taskwindow/data_pages.h"
#include "main/taskwindow/mdichild_hestu.h"

namespace taskwindow {
namespace {

struct KeyWord {
  std::string_view word;
  DataPageKind kind;
  int16_t type_kind;      // for DataPageKind::Type
  std::string_view letter;  // for DataPageKind::ZoneElement
};

// Searched in this order; the first word found anywhere in the key decides.
constexpr std::array kKeyWords{
    KeyWord{"Skladby", DataPageKind::Type, 6, ""},      KeyWord{"Vyplne", DataPageKind::Type, 7, ""},
    KeyWord{"HVAC", DataPageKind::Type, 5, ""},         KeyWord{"User", DataPageKind::Type, 9, ""},
    KeyWord{"Vetr", DataPageKind::Zone, 0, ""},         KeyWord{"Ti", DataPageKind::Zone, 0, ""},
    KeyWord{"Chlaz", DataPageKind::Zone, 0, ""},        KeyWord{"Objem", DataPageKind::Zone, 0, ""},
    KeyWord{"Plocha", DataPageKind::Zone, 0, ""},       KeyWord{"Okna", DataPageKind::ZoneElement, 0, "O"},
    KeyWord{"Steny", DataPageKind::ZoneElement, 0, "S"}, KeyWord{"Podl", DataPageKind::ZoneElement, 0, "P"},
    KeyWord{"Garaz", DataPageKind::ZoneElement, 0, "G"}, KeyWord{"Vazby", DataPageKind::ZoneElement, 0, "J"},
};

// The key without its first `skip` characters as a whole number (0 when it is none).
int16_t ZoneNumber(std::string_view key, std::size_t skip) {
  const std::string rest(key.substr(std::min(skip, key.size())));
  return static_cast<int16_t>(std::atoi(rest.c_str()));
}

}  // namespace

std::optional<DataPageTarget> TreeNodePage(std::string_view key) {
  if (key == "Typ") return DataPageTarget{DataPageKind::Task, 0, ""};
  for (const KeyWord& w : kKeyWords) {
    if (key.find(w.word) == std::string_view::npos) continue;
    if (w.kind == DataPageKind::Type) return DataPageTarget{w.kind, w.type_kind, ""};
    return DataPageTarget{w.kind, ZoneNumber(key, w.word.size()), std::string(w.letter)};
  }
  return std::nullopt;
}

void OpenSelectedTreeNodePage(MDIchildHestu& window, const DataPages& pages) {
  const vbf::Node* node = window.TreeView1.selectedItem();
  if (node == nullptr || !node->children.empty()) return;
  if (const auto target = TreeNodePage(node->key)) (void)OpenDataPage(window, pages, *target);
}

}  // namespace taskwindow
