// composition_record.cpp: the record-level rules of CompositionRecord: which layout a version tag stands
// for, and the record of a blank construction type.
#include "common/records/composition_record.h"

#include <string_view>

namespace common::records {
namespace {

constexpr const Field& field_named(std::string_view name) {
  return CompositionRecordLayout::kFields[find_field(CompositionRecordLayout::kFields, name)];
}

// The first `n` bytes of a text field as stored, blanks included.
std::string_view stored_prefix(const CompositionRecord& r, const Field& f, std::size_t n) {
  return {r.bytes().data() + f.offset, n};
}

}  // namespace

CompositionVersion composition_version(const CompositionRecord& r) {
  const std::string_view tag = stored_prefix(r, field_named("Verze"), 5);
  if (tag == kCompositionRecordVersion) return CompositionVersion::Current;
  if (tag == "v2020") return CompositionVersion::V2020;
  return CompositionVersion::Older;
}

CompositionRecord new_composition_record() {
  CompositionRecord r;  // numbers, gaps and reserved blocks stay zero bytes
  r.set_text("Verze", kCompositionRecordVersion);
  r.set_text("Nazev", "");
  r.set_text("KodTypu", "");
  r.set_f32("Emisivita", 0.9f);
  r.set_f32("Alfa", 0.6f);
  r.set_f32("Rezerva9", 20.0f);
  r.set_i16("CharakterKce", static_cast<std::int16_t>(MassCharacter::MediumHeavy));
  r.set_i16("Usporadani", static_cast<std::int16_t>(LayerArrangement::SimilarMassThroughout));
  for (std::size_t i = 0; i < kUsedLayers; ++i) {
    r.set_text("NazevVrstvy", "", i);
    r.set_text("BarvaPopis", "", i);
    r.set_i32("Barva", kNoFillColour, i);
  }
  return r;
}

}  // namespace common::records
