// zone_controls.cpp: the controls of the table, and the record shown and gathered through it.
#include "main/pages/zone/zone_controls.h"

#include <algorithm>
#include <map>
#include <string>

#include "common/number_text.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/pages/framework/record_field_slot.h"
#include "main/pages/zone/number_pattern.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecordLayout;

constexpr int kGridColumns = 13;  // the row title and twelve months
constexpr std::array<std::string_view, 12> kMonths{"I", "II", "III", "IV", "V", "VI",
                                                   "VII", "VIII", "IX", "X", "XI", "XII"};

FieldSlot SlotOf(const ZoneControl& row, int offset = 0) {
  return {FieldByName(ZoneRecordLayout::kFields, row.field), static_cast<std::size_t>(row.element + offset)};
}

std::unique_ptr<vbf::Control> MakeControl(vbf::Form& page, const ZoneControl& row, vbf::Control* box) {
  const std::string name(row.control);
  switch (row.kind) {
    case ZoneControlKind::Text:
    case ZoneControlKind::Number: return std::make_unique<vbf::TextBox>(page, name, box, row.index);
    case ZoneControlKind::Check:
    case ZoneControlKind::CheckTwice: return std::make_unique<vbf::CheckBox>(page, name, box, row.index);
    case ZoneControlKind::Combo: {
      auto combo = std::make_unique<vbf::ComboBox>(page, name, box, row.index);
      combo->setStyle(vbf::ComboStyle::DropDownList);
      return combo;
    }
    case ZoneControlKind::Label: return std::make_unique<vbf::Label>(page, name, box, row.index);
    case ZoneControlKind::GridRow: return std::make_unique<vbf::Grid>(page, name, box);
  }
  return nullptr;
}

void PrepareGrid(vbf::Grid& grid, int rows) {
  grid.setRows(rows);
  grid.setCols(kGridColumns);
  grid.setColWidth(0, 4800);
  for (int c = 1; c < kGridColumns; ++c) {
    grid.setColWidth(c, 760);
    grid.setTextMatrix(0, c, kMonths[static_cast<std::size_t>(c - 1)]);
  }
}

// The text a number field shows for the stored value.
std::string Shown(const ZoneControl& row, double value, char separator) {
  return FormatByPattern(value, row.pattern, separator);
}

void GatherNumber(std::span<char> r, const FieldSlot& slot, std::string_view pattern, const std::string& text,
                  char separator) {
  if (FormatByPattern(slot.number(r), pattern, separator) == text) return;  // unchanged: keep the bytes
  slot.setNumber(r, common::TextToNumber(text, separator));
}

}  // namespace

bool HasCaptionLabel(const ZoneControl& row) {
  return row.caption != 0 && row.kind != ZoneControlKind::Check && row.kind != ZoneControlKind::CheckTwice &&
         row.kind != ZoneControlKind::GridRow;
}

ZoneControlSet::ZoneControlSet(vbf::Form& page, const std::function<vbf::Control*(int tab)>& container)
    : page_(page) {
  const auto table = ZoneControlTable();
  std::map<std::string_view, int> grid_rows;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ZoneControl& row = table[i];
    (void)SlotOf(row);  // an unknown field fails here, at construction
    vbf::Control* box = container(row.tab);
    if (row.kind == ZoneControlKind::GridRow) {
      grid_rows[row.control] = std::max(grid_rows[row.control], row.index + 1);
      if (page.findControl(row.control) == nullptr) owned_.push_back(MakeControl(page, row, box));
    } else {
      owned_.push_back(MakeControl(page, row, box));
    }
    if (HasCaptionLabel(row))
      owned_.push_back(std::make_unique<vbf::Label>(page, std::string(kCaptionLabel), box, static_cast<int>(i)));
  }
  for (const auto& [name, rows] : grid_rows) PrepareGrid(page.ctl<vbf::Grid>(name), rows);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ZoneControl& row = table[i];
    const std::string caption = row.caption ? common::str(row.caption) : "";
    vbf::Control& c = *page.findControl(row.control, row.kind == ZoneControlKind::GridRow ? -1 : row.index);
    if (row.help) c.setTag(std::to_string(row.help));
    if (HasCaptionLabel(row)) page.ctl<vbf::Label>(kCaptionLabel, static_cast<int>(i)).setCaption(caption);
    if (row.kind == ZoneControlKind::Check || row.kind == ZoneControlKind::CheckTwice)
      static_cast<vbf::CheckBox&>(c).setCaption(caption);
    if (row.kind == ZoneControlKind::GridRow) static_cast<vbf::Grid&>(c).setTextMatrix(row.index, 0, caption);
  }
  for (const ZoneComboItems& combo : ZoneComboTable()) {
    auto& box = page.ctl<vbf::ComboBox>(combo.control);
    for (int id : combo.items) box.addItem(common::str(id));
  }
}

void ZoneControlSet::show(std::span<const char> r, char separator) const {
  for (const ZoneControl& row : ZoneControlTable()) {
    const FieldSlot slot = SlotOf(row);
    switch (row.kind) {
      case ZoneControlKind::Text:
        page_.ctl<vbf::TextBox>(row.control, row.index).setText(slot.text(r));
        break;
      case ZoneControlKind::Number:
        page_.ctl<vbf::TextBox>(row.control, row.index).setText(Shown(row, slot.number(r), separator));
        break;
      case ZoneControlKind::CheckTwice:
        page_.ctl<vbf::CheckBox>(row.control, row.index).setValue(2);
        [[fallthrough]];
      case ZoneControlKind::Check: {
        const double v = slot.number(r);
        page_.ctl<vbf::CheckBox>(row.control, row.index).setValue(v >= 0 && v <= 2 ? static_cast<int>(v) : 0);
        break;
      }
      case ZoneControlKind::Combo: {
        auto& combo = page_.ctl<vbf::ComboBox>(row.control, row.index);
        const int v = static_cast<int>(slot.number(r));
        combo.setListIndex(v >= 0 && v < combo.listCount() ? v : -1);
        break;
      }
      case ZoneControlKind::Label:
        page_.ctl<vbf::Label>(row.control, row.index).setCaption(Shown(row, slot.number(r), separator));
        break;
      case ZoneControlKind::GridRow: {
        auto& grid = page_.ctl<vbf::Grid>(row.control);
        for (int c = 1; c < kGridColumns; ++c)
          grid.setTextMatrix(row.index, c, Shown(row, SlotOf(row, c - 1).number(r), separator));
        break;
      }
    }
  }
}

void ZoneControlSet::gather(std::span<char> r, char separator) const {
  for (const ZoneControl& row : ZoneControlTable()) {
    const FieldSlot slot = SlotOf(row);
    switch (row.kind) {
      case ZoneControlKind::Text: {
        const std::string text(platform::text::trim_blanks(page_.ctl<vbf::TextBox>(row.control, row.index).text()));
        if (slot.text(r) != text) slot.setText(r, text);
        break;
      }
      case ZoneControlKind::Number:
        GatherNumber(r, slot, row.pattern, page_.ctl<vbf::TextBox>(row.control, row.index).text(), separator);
        break;
      case ZoneControlKind::Check:
      case ZoneControlKind::CheckTwice: {
        const int v = page_.ctl<vbf::CheckBox>(row.control, row.index).value();
        if (v != 2 && slot.number(r) != v) slot.setNumber(r, v);
        break;
      }
      case ZoneControlKind::Combo: {
        const int v = page_.ctl<vbf::ComboBox>(row.control, row.index).listIndex();
        const bool none_stored = slot.number(r) < 0 || slot.number(r) >= page_.ctl<vbf::ComboBox>(row.control, row.index).listCount();
        if (!(v == -1 && none_stored) && slot.number(r) != v) slot.setNumber(r, v);
        break;
      }
      case ZoneControlKind::Label:
        break;  // shown only: the value comes from the sub-zones
      case ZoneControlKind::GridRow: {
        const auto& grid = page_.ctl<vbf::Grid>(row.control);
        for (int c = 1; c < kGridColumns; ++c)
          GatherNumber(r, SlotOf(row, c - 1), row.pattern, grid.textMatrix(row.index, c), separator);
        break;
      }
    }
  }
}

}  // namespace pages::zone
