// unheated_space_setup.cpp: matching the records of a space across zones, their coefficients, the
// reference U-values and the reduction and distribution factors written back into the Z files.
#include "calc/zones/unheated_space_setup.h"

#include <array>
#include <map>

#include "calc/model/input_file_checks.h"
#include "calc/run/fatal_error.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/envelope/small_codes.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

using common::records::unheated_space::kItems;

// The Z files of the included zones, read once: the setup routines change only the computed fields,
// never what the coefficients are made of, so one reading gives the same sums as reading anew.
using ZoneSpaceFiles = std::map<int, std::vector<NumberedUnheatedSpaceRecord>>;

// The result is keyed by zone number and walked in ascending order. An excluded zone gets no
// entry, so its records enter neither the counts nor the sums built from this map.
ZoneSpaceFiles ReadIncludedZoneFiles(const RunContext& rc) {
  ZoneSpaceFiles files;
  for (int z = 1; z <= rc.options.ZoneCount; ++z)
    if (rc.Zones.At(z).Zahrnout) files[z] = ReadUnheatedSpaceFile(rc.options.TaskPrefix, z);
  return files;
}

// A record of the approximate kind never matches, even with the same name, so only records
// described by constructions contribute to a space.
bool IsRecordOfSpace(const UnheatedSpaceRecord& r, std::string_view name) {
  return IsDetailedUnheatedSpaceRecord(r) && SameUnheatedSpaceName(r.text("SpaceName"), name);
}

void Add(UnheatedSpaceCoefficients& sum, const UnheatedSpaceCoefficients& c) {
  sum.Hiu += c.Hiu;
  sum.HiuN += c.HiuN;
  sum.HiuR += c.HiuR;
  sum.HiuZ += c.HiuZ;
  sum.Hue += c.Hue;
}

// Reference U-values of one interior slot; `code` is the slot's requirement-type code as stored.
struct ReferenceU {
  // Ends up in the URef fields; the one below goes to the URef07 fields.
  float zone_factor = 0;
  float factor07 = 0;
};
// Cool chamber constructions and zones with a negative Tim keep the requirement value itself in
// both results, for example 0.6 and 0.6. The other slots pass through LimitedReferenceU, which
// also receives the vertical envelope and glazing areas.
ReferenceU ReferenceUOfSlot(const Zone& zone, const VerticalEnvelopeTotals& envelope, const std::string& code,
                            float un20) {
  if (code == "CoolCham11" || zone.Tim < 0.0f) return {un20, un20};
  return {LimitedReferenceU(false, zone.fR, zone.e1, envelope.VerticalEnvelopeSurface,
                            envelope.VerticalGlazingSurface, un20),
          LimitedReferenceU(true, zone.fR, zone.e1, envelope.VerticalEnvelopeSurface,
                            envelope.VerticalGlazingSurface, un20)};
}

void SetReferenceUOfRecord(UnheatedSpaceRecord& r, const Zone& zone, const VerticalEnvelopeTotals& envelope) {
  for (std::size_t k = 0; k < kItems; ++k) {
    if (r.i16("OpaqueInUse_i", k) == 1) {
      // The negated comparison also catches a NaN. The default 0.6 is stored in the record, not
      // just used here, because UnheatedSpaceRecordHeatTransfer later reads the same field for
      // HiuN.
      if (!(r.f32("OpaqueUN20_i", k) > 0.0f)) r.set_f32("OpaqueUN20_i", 0.6f, k);
      const ReferenceU ref = ReferenceUOfSlot(zone, envelope, r.text("OpaqueTypeCode_i", k), r.f32("OpaqueUN20_i", k));
      r.set_f32("OpaqueURef_i", ref.zone_factor, k);
      r.set_f32("OpaqueURef07_i", ref.factor07, k);
    }
  }
  for (std::size_t k = 0; k < kItems; ++k) {
    if (r.i16("GlazedInUse_i", k) == 1) {
      if (!(r.f32("GlazedUN20_i", k) > 0.0f)) r.set_f32("GlazedUN20_i", 0.6f, k);
      const ReferenceU ref = ReferenceUOfSlot(zone, envelope, r.text("GlazedTypeCode_i", k), r.f32("GlazedUN20_i", k));
      r.set_f32("GlazedURef_i", ref.zone_factor, k);
      r.set_f32("GlazedURef07_i", ref.factor07, k);
    }
  }
}

// With hue 10 and hiu 30 the factor is 10 / 40 = 0.25. When both are 0 there is nothing to divide
// by and the factor is 1, meaning no reduction.
float ReductionFactor(float hue, float hiu) { return hue + hiu > 0.0f ? hue / (hue + hiu) : 1.0f; }
// A zone contributing 10 of 40 gets 0.25; without any interior transfer the share is 0 instead of
// a division by zero.
float DistributionFactor(float own, float sum) { return sum > 0.0f ? own / sum : 0.0f; }

// The four reduction factors share one Hue, since the U sets differ only on the interior side. The
// shares compare this record alone with the whole space.
void StoreFactors(UnheatedSpaceRecord& r, const UnheatedSpaceCoefficients& sum, const UnheatedSpaceCoefficients& own) {
  r.set_f32("ComputedFactorB", ReductionFactor(sum.Hue, sum.Hiu));
  r.set_f32("ComputedFactorBN20", ReductionFactor(sum.Hue, sum.HiuN));
  r.set_f32("ComputedFactorBRef", ReductionFactor(sum.Hue, sum.HiuR));
  r.set_f32("ComputedFactorBRef07", ReductionFactor(sum.Hue, sum.HiuZ));
  r.set_f32("ZoneShare", DistributionFactor(own.Hiu, sum.Hiu));
  r.set_f32("ZoneShareN20", DistributionFactor(own.HiuN, sum.HiuN));
  r.set_f32("ZoneShareRef", DistributionFactor(own.HiuR, sum.HiuR));
  r.set_f32("ZoneShareRef07", DistributionFactor(own.HiuZ, sum.HiuZ));
}

// Counts records, not zones: two matching records in zone 3 count twice and append ", 3, 3". The
// text starts with a separator, which the caller has to allow for. A null pointer asks for the
// count only.
int CountInOtherZones(const ZoneSpaceFiles& files, int zone, std::string_view name,
                      std::string* zones_text) {
  int count = 0;
  for (const auto& [m, records] : files) {
    if (m == zone) continue;
    for (const auto& [number, r] : records) {
      if (!IsRecordOfSpace(r, name)) continue;
      ++count;
      if (zones_text) *zones_text += ", " + std::to_string(m);
    }
  }
  return count;
}

}  // namespace

std::string GroundCorrectionMessage(int record_number, int zone) {
  return "Korekce součinitele prostupu tepla na vliv zeminy zadaná pro konstrukci v kontaktu se zeminou u "
         "nevytápěného prostoru č. " +
         std::to_string(record_number) + " přilehlého k zóně č. " + std::to_string(zone) +
         " je vyšší než součinitel prostupu tepla konstrukce, což je nepřípustné.\r\n\r\nOpravte prosím zadání.";
}

// Multiplies areas by four parallel sets of interior U-values, giving Hiu, HiuN, HiuR and HiuZ,
// and collects everything towards the outside in Hue. The reference sets are read from the record,
// so they must have been stored before. The zone and record number serve only the error message.
UnheatedSpaceCoefficients UnheatedSpaceRecordHeatTransfer(const UnheatedSpaceRecord& r, bool bridges_approximate,
                                                          int zone, int record_number) {
  UnheatedSpaceCoefficients c;
  for (std::size_t k = 0; k < kItems; ++k) {
    if (r.i16("OpaqueInUse_i", k) != 1) continue;
    const float a = r.f32("OpaqueA_i", k);
    c.Hiu += a * r.f32("OpaqueU_i", k);
    c.HiuN += a * r.f32("OpaqueUN20_i", k);
    c.HiuR += a * r.f32("OpaqueURef_i", k);
    c.HiuZ += a * r.f32("OpaqueURef07_i", k);
  }
  for (std::size_t k = 0; k < kItems; ++k) {
    if (r.i16("GlazedInUse_i", k) != 1) continue;
    const float an = r.f32("GlazedA_i", k) * r.f32("GlazedCount_i", k);
    c.Hiu += an * r.f32("GlazedU_i", k);
    c.HiuN += an * r.f32("GlazedUN20_i", k);
    c.HiuR += an * r.f32("GlazedURef_i", k);
    c.HiuZ += an * r.f32("GlazedURef07_i", k);
  }
  for (std::size_t k = 0; k < kItems; ++k) {
    if (r.i16("OpaqueInUse_e", k) != 1) continue;
    // The correction is added with its sign: 0.4 and -0.1 give 0.3, while 0.4 and -0.5 give -0.1
    // and stop the run. A sum of exactly 0 is accepted and adds nothing.
    const float u = r.f32("OpaqueU_e", k) + r.f32("GroundCorrectionU_e", k);
    if (u < 0.0f) throw FatalError(GroundCorrectionMessage(record_number, zone));
    c.Hue += r.f32("OpaqueA_e", k) * u;
  }
  for (std::size_t k = 0; k < kItems; ++k)
    if (r.i16("GlazedInUse_e", k) == 1) c.Hue += r.f32("GlazedA_e", k) * r.f32("GlazedCount_e", k) * r.f32("GlazedU_e", k);
  // When the zone treats bridges approximately, the individual bridges are left out of both sides.
  if (!bridges_approximate) {
    for (std::size_t k = 0; k < kItems; ++k) {
      if (r.i16("BridgeInUse_i", k) != 1) continue;
      const float lpsi = r.f32("BridgeL_i", k) * r.f32("BridgePsi_i", k);
      // A bridge has no separate reference value, so the same product enters all four interior
      // sums.
      c.Hiu += lpsi;
      c.HiuN += lpsi;
      c.HiuR += lpsi;
      c.HiuZ += lpsi;
    }
    for (std::size_t k = 0; k < kItems; ++k)
      if (r.i16("BridgeInUse_e", k) == 1) c.Hue += r.f32("BridgeL_e", k) * r.f32("BridgePsi_e", k);
  }
  // Air exchange counts only towards the outside: a volume of 40 with a rate of 0.5 adds 0.337 x
  // 40 x 0.5 = 6.74.
  c.Hue += 0.337f * r.f32("AirVolume") * r.f32("AirChangeRate");
  return c;
}

// Reads the files anew on each call, leaves out `zone` itself and appends to zones_text without
// clearing it.
int FindUnheatedSpaceByName(const RunContext& rc, int zone, std::string_view name, std::string& zones_text) {
  return CountInOtherZones(ReadIncludedZoneFiles(rc), zone, name, &zones_text);
}

// Must run before SetUnheatedSpaceReductionFactors, which reads the reference U-values from the
// files when it forms HiuR and HiuZ. Approximate and unused records are left untouched.
void SetUnheatedSpaceReferenceU(const RunContext& rc, const VerticalEnvelopeTotals& envelope) {
  const std::string& prefix = rc.options.TaskPrefix;
  for (int z = 1; z <= rc.options.ZoneCount; ++z) {
    const Zone& zone = rc.Zones.At(z);
    if (!zone.Zahrnout) continue;
    auto records = ReadUnheatedSpaceFile(prefix, z);
    if (NoUnheatedSpaceData(prefix, z)) continue;
    for (auto& [number, r] : records) {
      if (!IsDetailedUnheatedSpaceRecord(r)) continue;
      SetReferenceUOfRecord(r, zone, envelope);
      WriteUnheatedSpaceRecord(prefix, z, number, r);
    }
  }
}

// Sums each space over all included zones, then writes the factors into every in-use record. The
// sums use the records as read at the start, so the order in which zones are written does not
// affect them.
void SetUnheatedSpaceReductionFactors(const RunContext& rc) {
  const std::string& prefix = rc.options.TaskPrefix;
  const ZoneSpaceFiles files = ReadIncludedZoneFiles(rc);
  for (const auto& [z, own_file] : files) {
    if (NoUnheatedSpaceData(prefix, z)) continue;
    for (const auto& [j, record_j] : own_file) {
      // Approximate records are handled too. They add nothing to the sums, and if no detailed
      // record bears their name they receive factors 1 and shares 0.
      if (!IsUnheatedSpaceInUse(record_j)) continue;
      const std::string name = record_j.text("SpaceName");
      UnheatedSpaceCoefficients sum, own;
      int count = 0;
      for (const auto& [k, record_k] : own_file) {
        if (!IsRecordOfSpace(record_k, name)) continue;
        ++count;
        const auto c = UnheatedSpaceRecordHeatTransfer(record_k, rc.Zones.At(z).VazbyPriblizne, z, k);
        Add(sum, c);
        // Only the record being written counts as its own part. Two records of one space in the
        // same zone with Hiu 10 and 30 therefore get shares 0.25 and 0.75.
        if (k == j) own = c;
      }
      count += CountInOtherZones(files, z, name, nullptr);
      // For a detailed record a count of 1 is the record itself, so the sum is already complete.
      if (count > 1) {
        for (const auto& [m, other] : files) {
          // Zone z was summed above; adding it again would double its part.
          if (m == z) continue;
          for (const auto& [k, record_k] : other)
            if (IsRecordOfSpace(record_k, name))
              Add(sum, UnheatedSpaceRecordHeatTransfer(record_k, rc.Zones.At(m).VazbyPriblizne, m, k));
        }
      }
      // The factors go into a copy, because the records read at the start are constant and still
      // serve the sums of later records.
      UnheatedSpaceRecord out = record_j;
      StoreFactors(out, sum, own);
      WriteUnheatedSpaceRecord(prefix, z, j, out);
    }
  }
}

// A detailed record is judged by the sums of its whole space, an approximate one by its own area
// and U. With Hiu 12 and Hue 0 a space is listed as closed; with Hiu 0 it is listed but not as
// closed.
std::vector<UnheatedSpacePassingNothing> UnheatedSpacesPassingNothing(const RunContext& rc) {
  std::vector<UnheatedSpacePassingNothing> idle;
  const ZoneSpaceFiles files = ReadIncludedZoneFiles(rc);
  for (const auto& [z, own_file] : files) {
    if (NoUnheatedSpaceData(rc.options.TaskPrefix, z)) continue;
    for (const auto& [j, r] : own_file) {
      if (!IsUnheatedSpaceInUse(r) || !HasUnheatedSpaceValues(r)) continue;  // an empty form is no space
      const std::string name = r.text("SpaceName");
      bool passes = false, closed = false;
      if (IsDetailedUnheatedSpaceRecord(r)) {
        UnheatedSpaceCoefficients sum;
        // The record's own zone is included here, so a record without interior constructions still
        // passes if another record of the space supplies them.
        for (const auto& [m, records] : files)
          for (const auto& [k, other] : records)
            if (IsRecordOfSpace(other, name))
              Add(sum, UnheatedSpaceRecordHeatTransfer(other, rc.Zones.At(m).VazbyPriblizne, m, k));
        // Without a construction or an entered air change towards the outside b is 0: the constructions
        // towards the zone then add nothing to Hu and Uem (the hourly model still lets the space leak by
        // the zone's n50).
        closed = sum.Hiu > 0.0f && !(sum.Hue > 0.0f);
        passes = sum.Hiu > 0.0f && !closed;
      } else {
        passes = r.f32("ApproxA") > 0.0f && r.f32("ApproxU") > 0.0f;
      }
      if (!passes) idle.push_back({z, j, std::string(platform::text::trim_blanks(name)), closed});
    }
  }
  return idle;
}

// The steady temperature is the balance of all flows divided by the sum of coefficients. With Hiu
// 30 to a zone at 20, Hue 10 to outside air at -10 and no gains it is (600 - 100) / 40 = 12.5. The
// caller passes the part of its own zone in `own`; only other zones are added here.
UnheatedSpaceSteadyTemperatures UnheatedSpaceHeatTransfer(const RunContext& rc, int zone, std::string_view name,
                                                          int records_found, const UnheatedSpaceHeatSums& own) {
  const float theta_e = DesignExternalTemperature2(rc.task.Record.f32("TeNavrhova"));
  UnheatedSpaceHeatSums s = own;
  if (records_found > 1) {
    for (const auto& [m, records] : ReadIncludedZoneFiles(rc)) {
      if (m == zone) continue;
      const Zone& other = rc.Zones.At(m);
      for (const auto& [k, r] : records) {
        if (!IsRecordOfSpace(r, name)) continue;
        const auto c = UnheatedSpaceRecordHeatTransfer(r, other.VazbyPriblizne, m, k);
        s.HT += c.Hiu * other.Tim + c.Hue * theta_e + r.f32("InternalGain");
        s.H += c.Hiu + c.Hue;
        // The reference balance changes the interior coefficient and the gain but keeps the same
        // Hue.
        s.HTR += c.HiuR * other.Tim + c.Hue * theta_e + r.f32("InternalGainRef");
        s.HR += c.HiuR + c.Hue;
      }
    }
  }
  // A space without any heat transfer gets temperature 0 rather than a division by zero.
  return {s.H > 0.0f ? s.HT / s.H : 0.0f, s.HR > 0.0f ? s.HTR / s.HR : 0.0f};
}

float GroundTemperatureOfMonth(const common::records::TaskRecord& task, int month) {
  std::array<float, 12> te{};
  for (std::size_t i = 0; i < 12; ++i) te[i] = task.f32("Te", i);
  // January takes December, and so does any month outside 1 to 12, which keeps the index within
  // the array. For month 3 the value of February is averaged with the annual mean: 0 and 8 give 4.
  const int previous = month >= 2 && month <= 12 ? month - 1 : 12;
  return (AnnualMeanExternalTemperature(te) + te[static_cast<std::size_t>(previous - 1)]) / 2.0f;
}

}  // namespace calc
