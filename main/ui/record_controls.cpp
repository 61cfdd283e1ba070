#include "main/ui/record_controls.h"

#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/ui/record_field_slot.h"
#include "main/ui/type_references.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using K = RecordControlKind;

FieldSlot SlotOf(std::span<const common::records::Field> fields, const RecordControl& row) {
  return {FieldByName(fields, row.field), static_cast<std::size_t>(row.element)};
}

std::string Shown(const RecordControl& row, double value, char sep) {
  if (!std::isfinite(value)) return "0";
  if (row.kind == K::NumberBlankZero && value == 0) return "";
  return common::FormatNumberMask(static_cast<float>(value), row.pattern, sep);
}

int Whole(double v) { return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int>(std::nearbyint(v)) : -1; }

bool IsTextBox(K kind) { return kind == K::Text || kind == K::Number || kind == K::NumberBlankZero; }

}  // namespace

std::vector<std::string> ShowRecordControls(vbf::Form& page, std::span<const common::records::Field> fields,
                                            std::span<const RecordControl> table, std::span<const char> record,
                                            char sep) {
  std::vector<std::string> shown(table.size());
  for (std::size_t n = 0; n < table.size(); ++n) {
    const RecordControl& row = table[n];
    const FieldSlot slot = SlotOf(fields, row);
    vbf::Control& c = *page.findControl(row.control, row.index);
    switch (row.kind) {
      case K::Text: static_cast<vbf::TextBox&>(c).setText(platform::text::trim_blanks(slot.text(record))); break;
      case K::Number:
      case K::NumberBlankZero: static_cast<vbf::TextBox&>(c).setText(Shown(row, slot.number(record), sep)); break;
      case K::Check: static_cast<vbf::CheckBox&>(c).setValue(Whole(slot.number(record)) == 1 ? 1 : 0); break;
      case K::Combo: {
        auto& box = static_cast<vbf::ComboBox&>(c);
        const int v = Whole(slot.number(record));
        box.setListIndex(v >= 0 && v < box.listCount() ? v : -1);
        break;
      }
      case K::ComboText: {
        auto& box = static_cast<vbf::ComboBox&>(c);
        const std::string stored = TypeNameKey(slot.text(record));
        int found = -1;
        for (int i = 0; i < box.listCount() && !stored.empty(); ++i)
          if (TypeNameKey(box.list(i)) == stored) found = i;  // the last entry of the name
        box.setListIndex(found);
        break;
      }
    }
    if (IsTextBox(row.kind)) shown[n] = static_cast<vbf::TextBox&>(c).text();
  }
  return shown;
}

void GatherRecordControls(const vbf::Form& page, std::span<const common::records::Field> fields,
                          std::span<const RecordControl> table, std::span<char> record, char sep,
                          const std::vector<std::string>& shown) {
  for (std::size_t n = 0; n < table.size(); ++n) {
    const RecordControl& row = table[n];
    const FieldSlot slot = SlotOf(fields, row);
    const vbf::Control& c = *page.findControl(row.control, row.index);
    const bool unchanged = IsTextBox(row.kind) && n < shown.size() &&
                           static_cast<const vbf::TextBox&>(c).text() == shown[n];
    switch (row.kind) {
      case K::Text:
        if (!unchanged) slot.setText(record, platform::text::trim_blanks(static_cast<const vbf::TextBox&>(c).text()));
        break;
      case K::Number:
      case K::NumberBlankZero:
        if (!unchanged) slot.setNumber(record, common::TextToNumber(static_cast<const vbf::TextBox&>(c).text(), sep));
        break;
      case K::Check: slot.setNumber(record, static_cast<const vbf::CheckBox&>(c).value() == 1 ? 1 : 0); break;
      case K::Combo: {
        const int v = static_cast<const vbf::ComboBox&>(c).listIndex();
        if (v >= 0) slot.setNumber(record, v);
        break;
      }
      case K::ComboText: {
        const auto& box = static_cast<const vbf::ComboBox&>(c);
        if (box.listIndex() >= 0) slot.setText(record, platform::text::trim_blanks(box.text()));
        break;
      }
    }
  }
}

std::vector<std::string> ShownRecordControls(const vbf::Form& page, std::span<const RecordControl> table) {
  std::vector<std::string> shown(table.size());
  for (std::size_t n = 0; n < table.size(); ++n)
    if (IsTextBox(table[n].kind))
      shown[n] = static_cast<const vbf::TextBox&>(*page.findControl(table[n].control, table[n].index)).text();
  return shown;
}

void SetRecordControlTags(vbf::Form& page, std::span<const RecordControl> table) {
  for (const RecordControl& row : table)
    if (row.help != 0) page.findControl(row.control, row.index)->setTag(std::to_string(row.help));
}

}  // namespace pages
