// material_trees.h: a material catalogue shown as trees of categories and materials. Beside the
// visible tree of names two hidden trees of the same shape hold each material's design conductivity
// and diffusion resistance factor, so that the node at position i of all three belongs to the same
// category or material (the search reads them by position).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/forms/tree_view.h"

namespace materials {

struct MaterialRow {
  std::optional<std::string> category;  // nullopt: Null in the table
  std::string name;
  std::string lambda_text;  // LambdaP as a single-precision number in the user's notation
  std::string mu_text;      // Mi likewise
};

// Every row of the record set in its order (read through a clone of it, so its own current record
// does not move).
[[nodiscard]] std::vector<MaterialRow> ReadMaterialRows(const platform::db::RecordSet& rows, char decimal_separator);

struct CatalogueTrees {
  vbf::TreeView& names;
  vbf::TreeView& lambda;
  vbf::TreeView& mu;
};

// Rebuilds the three trees: first every category in the order met (exact comparison), then each named
// material as the last child of its category. A row without a category, or whose name is already a
// key of the tree (a second material of that name, or a category's name), gets no node.
void BuildTrees(const std::vector<MaterialRow>& rows, const CatalogueTrees& trees);

// Collapses every node that has children.
void CollapseTree(vbf::TreeView& tree);

// A material node (no children) whose text equals the name, both trimmed and compared without regard
// to letter case (Czech letters included).
[[nodiscard]] bool NameInTree(vbf::TreeView& tree, std::string_view name);

// Expands the first category and selects its first material; false when it has none.
bool SelectFirstMaterial(vbf::TreeView& tree);

}  // namespace materials
