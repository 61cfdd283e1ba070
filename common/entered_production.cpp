/*
 * Decides from a zone record's method code and monthly values whether its production was entered,
 * applying one test to either the photovoltaic or the collector fields.
 */
#include "common/entered_production.h"

#include <cstddef>

namespace common {
namespace {

using records::ZoneRecord;

bool Entered(const ZoneRecord& r, ZoneRecord::U8 method, ZoneRecord::F32 months) {
  if (r.u8(method) != 1) return false;
  // Index 0 is left out.
  for (std::size_t m = 1; m <= 12; ++m)
    if (r.f32(months, m) > 0) return true;
  return false;
}

}  // namespace

bool UsesEnteredProduction(const ZoneRecord& r, EnteredProduction kind) {
  return kind == EnteredProduction::Photovoltaics ? Entered(r, "fv_Vypocet", "fv_Produkce")
                                                  : Entered(r, "sk_Vypocet", "sk_Produkce");
}

}  // namespace common
