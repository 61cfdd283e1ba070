// equipment_form_rows.h: the equipment-type page's parameter frames as rows: per row the container
// (a kind's frame or a panel inside it), the control, its caption and unit. The page makes
// the caption and unit labels from the table ("lblPopis"(row), "lblJednotka"(row)) and its layout
// stacks the rows of each container line by line.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pages::equipment {

enum class RowControl { Number, Combo, Check, Text, Button, Note };

struct EquipmentFormRow {
  std::string_view container;  // "Frame1".."Frame5", "pnlKotel", "pnlTC", "pnlKVET", "pnlZvlhc", "pnlOdvlhc"
  RowControl kind;
  std::string_view control;    // "txtNumber", "cmbTypZdrojeTepla"
  int index;                   // control-array element, -1 for a single control
  int caption;                 // string number of the label beside it (a check box's or button's own caption); 0 none
  std::string_view unit;       // the unit label after a number; "" none
};

[[nodiscard]] std::span<const EquipmentFormRow> EquipmentFormRows();

// The row's caption from the string table; "" for a row without one.
[[nodiscard]] std::string RowCaption(const EquipmentFormRow& row);

// The row of a control (-1: none).
[[nodiscard]] int EquipmentFormRowOf(std::string_view control, int index);

// The panels inside the frames (they share one place; the sub-kind shows one of them).
struct EquipmentPanel {
  std::string_view name, frame;
};
[[nodiscard]] std::span<const EquipmentPanel> EquipmentPanels();

// A list the page frames while it can be chosen from: the rectangle `Shape5`(frame) drawn just
// outside it, shown exactly while the list is enabled and visible.
struct EquipmentListFrame {
  std::string_view list;
  int frame;
};
[[nodiscard]] std::span<const EquipmentListFrame> EquipmentListFrames();

// The kind frames by device kind 0..4 and their captions.
inline constexpr std::string_view kKindFrames[] = {"Frame1", "Frame2", "Frame4", "Frame3", "Frame5"};
inline constexpr int kKindFrameCaptions[] = {17711, 17712, 17713, 17733, 19441};

}  // namespace pages::equipment
