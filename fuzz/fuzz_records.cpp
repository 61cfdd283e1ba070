// Fuzz target: the bytes as one record of every kind of the task files: every field read through its
// layout (texts converted from code page 1250) and the number gate applied.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "common/records/record_kinds.h"
#include "common/records/record_value_check.h"
#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"

namespace {

void ReadEveryText(const common::records::LayoutView& layout, std::span<const char> bytes) {
  for (const auto& field : layout.fields) {
    if (field.type != common::records::FieldType::Text) continue;
    for (std::size_t i = 0; i < field.count; ++i) {
      const auto text = bytes.subspan(field.offset + i * field.element_bytes(), field.element_bytes());
      (void)platform::text::utf8_from_cp1250(std::string_view(text.data(), text.size()));
      (void)platform::text::read_fixed_text_strict(text);
    }
  }
}

void CheckAs(const common::records::RecordKind& kind, const uint8_t* data, size_t size) {
  std::vector<char> record(kind.layout.length, '\0');
  std::memcpy(record.data(), data, size < record.size() ? size : record.size());
  ReadEveryText(kind.layout, record);
  (void)common::records::check_record_values(kind.layout, record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto& kind : common::records::kTaskWideRecordKinds) CheckAs(kind, data, size);
  for (const auto& kind : common::records::kZoneRecordKinds) CheckAs(kind, data, size);
  return 0;
}
