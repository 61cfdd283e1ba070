/*
 * Reads catalogue rows into plain structures and shows them as three trees of equal shape.
 * ReadMaterialRows formats the numbers once, and BuildTrees then adds every node to all three
 * trees in the same order, which keeps their positions matched. The remaining functions work on
 * one tree at a time, through node positions that start at 1.
 */
#include "main/catalogues/materials/material_trees.h"

#include <algorithm>

#include "common/number_format.h"
#include "platform/db/criterion.h"
#include "platform/forms/error.h"
#include "platform/text/fixed_text.h"

namespace materials {
namespace {

namespace db = platform::db;

// A missing column or a value that is not a number is shown as the text of 0, never as an empty
// text.
std::string NumberText(const db::RecordSet& rows, std::string_view column, char separator) {
  auto value = rows.field(column);
  float number = 0;
  if (value) {
    if (auto n = db::to_number(value.value())) number = static_cast<float>(*n);
  }
  return common::SingleText(number, separator);
}

std::string Folded(std::string_view text) {
  return db::fold_case(std::string(platform::text::trim_blanks(text)));
}

}  // namespace

std::vector<MaterialRow> ReadMaterialRows(const db::RecordSet& rows, char decimal_separator) {
  std::vector<MaterialRow> out;
  db::RecordSet walk = rows.clone();
  // A failed move ends the walk just as the last row does, so the rows read up to then are
  // returned.
  for (db::Status s = walk.move_first(); s && !walk.eof(); s = walk.move_next()) {
    MaterialRow row;
    // Null stays nullopt while an empty text is kept as ""; BuildTrees gives neither a node.
    if (auto category = walk.field("Kategorie"); category && !db::is_null(category.value()))
      row.category = db::to_text(category.value());
    if (auto name = walk.field("nazev")) row.name = db::to_text(name.value());
    row.lambda_text = NumberText(walk, "LambdaP", decimal_separator);
    row.mu_text = NumberText(walk, "Mi", decimal_separator);
    out.push_back(std::move(row));
  }
  return out;
}

void BuildTrees(const std::vector<MaterialRow>& rows, const CatalogueTrees& trees) {
  vbf::TreeView* all[] = {&trees.names, &trees.lambda, &trees.mu};
  for (vbf::TreeView* t : all) t->clear();
  std::vector<std::string> categories;
  for (const MaterialRow& row : rows) {
    if (!row.category || row.category->empty()) continue;
    if (std::find(categories.begin(), categories.end(), *row.category) != categories.end()) continue;
    categories.push_back(*row.category);
    // All categories are added before the first material, so each parent key exists when a child
    // needs it.
    for (vbf::TreeView* t : all) t->add({}, *row.category, *row.category);
  }
  for (const MaterialRow& row : rows) {
    if (row.name.empty() || !row.category || row.category->empty()) continue;
    // Tested once, before any of the three adds: skipping a row in one tree alone would shift the
    // later positions there.
    if (trees.names.findNode(row.name)) continue;  // a duplicate key: shown in no tree
    trees.names.add(*row.category, row.name, row.name);
    trees.lambda.add(*row.category, row.name, row.lambda_text);
    trees.mu.add(*row.category, row.name, row.mu_text);
  }
}

void CollapseTree(vbf::TreeView& tree) {
  for (int i = 1; i <= tree.nodeCount(); ++i) {
    vbf::Node& node = tree.node(i);
    if (node.childCount() > 0) node.expanded = false;
  }
}

bool NameInTree(vbf::TreeView& tree, std::string_view name) {
  const std::string wanted = Folded(name);
  for (int i = 1; i <= tree.nodeCount(); ++i) {
    const vbf::Node& node = tree.node(i);
    if (node.childCount() == 0 && Folded(node.text) == wanted) return true;
  }
  return false;
}

bool SelectFirstMaterial(vbf::TreeView& tree) {
  const std::vector<vbf::Node*> roots = tree.roots();
  // The empty test comes first because front() needs an element. Only the first category is looked
  // at, even if a later one has materials.
  if (roots.empty() || roots.front()->children.empty()) return false;
  roots.front()->expanded = true;
  tree.setSelectedItem(roots.front()->children.front());
  return true;
}

}  // namespace materials
