/*
 * Fills a zone's lists of heating, hot-water and cooling sources, air-handling devices and
 * humidity devices from its zone record. Each loader resets its list, then appends the entries in
 * use, and its count tells how many leading entries are valid. Heating and hot water run through
 * LoadHeatMember with different field tables, the two humidity loaders through
 * LoadHumidityDevices. A source named in several slots is listed once per name, placement and
 * changed mark. A zero efficiency or cooling factor stops the run with a FatalError. The cooling
 * loader also settles waste heat use, and LoadAirHandlingDevices needs z.TypRefZony set
 * beforehand.
 */
#include "calc/zones/source_loading.h"

#include <array>
#include <string>

#include "calc/run/fatal_error.h"
#include "calc/zones/zone_record_reading.h"

namespace calc {

namespace {

using Txt = ZoneRecord::Txt;
using U8 = ZoneRecord::U8;
using F32 = ZoneRecord::F32;

// The loaders walk three slots in each system, so three systems of distinct sources fill a list: 3
// * 3 = 9. More systems or slots would need a larger array.
constexpr int kMaxSources = 9;
// The one carrier code whose name is read from the record; see OwnCarrierName.
constexpr uint8_t kOwnCarrier = 13;
// The share kind of a system that shares between a main and auxiliary sources, by use.
constexpr uint8_t kHeatingMainAndAuxiliary = 1;
constexpr uint8_t kCoolingMainAndAuxiliary = 1;
// Differs from heating and cooling, because kind 1 of hot water is a sharing by tv_RozmeziDo (see
// HeatSourceUsed).
constexpr uint8_t kHotWaterMainAndAuxiliary = 2;

// The zone-record fields of one kind of heat source (heating or hot water).
struct HeatSourceFields {
  U8 systems_less_one;
  // Read at part 0 of each system only; a share that is not above 0 drops the system with all its
  // sources.
  F32 system_share;
  Txt name;
  // Decides in HeatSourceUsed which slots count, and in AuxiliarySlot which of them are auxiliary.
  U8 share_kind;
  F32 share;
  U8 type;
  F32 efficiency;      // type 0
  F32 cop;             // type 1
  F32 chp_efficiency;  // type 2, heat
  F32 chp_electric;    // type 2, electricity
  F32 district_efficiency;  // type 3
  U8 carrier;
  Txt own_carrier;
  F32 fNPE;
  F32 fCO2;
  U8 placement;
  F32 outside_distribution;
  U8 changed;
  U8 register_code;
  F32 heat_output;
  F32 electric_output;
};

// The initializers are matched by position and neighbours often share a type, so two swapped names
// still compile and load the wrong field. Keep the order of HeatSourceFields.
constexpr HeatSourceFields kHeatingFields{
    "vyt_PocetSoustav_idx", "vyt_PodilSoustavy", "vyt_Zdroj.Nazev", "vyt_TypPodiluZdroju", "vyt_PodilZdroje",
    "vyt_Zdroj.TypZdroje", "vyt_Zdroj.Ucinnost", "vyt_Zdroj.COP", "vyt_UcinnostKVET", "vyt_Zdroj.Ucinnost_EE",
    "vyt_UcinnostSZTE", "vyt_Zdroj.Energonositel", "vyt_Zdroj.VlastniEN", "vyt_Zdroj.fNPE", "vyt_Zdroj.fCO2",
    "vyt_Zdroj.Umisteni", "vyt_Zdroj.DistribuceVne", "vyt_Zdroj.MenenyZdroj", "vyt_TypEnexKod",
    "vyt_Zdroj.TepVykon", "vyt_Zdroj.ElektrVykon"};

// Same order as kHeatingFields. The names do not follow from the heating ones by prefix alone: the
// register code is tv_TypEnex here and vyt_TypEnexKod there.
constexpr HeatSourceFields kHotWaterFields{
    "tv_PocetSoustav_idx", "tv_PodilSoustavy", "tv_Zdroj.Nazev", "tv_TypPodiluZdroju", "tv_PodilZdroje",
    "tv_Zdroj.TypZdroje", "tv_Zdroj.Ucinnost", "tv_Zdroj.COP", "tv_UcinnostKVET", "tv_Zdroj.Ucinnost_EE",
    "tv_UcinnostSZTE", "tv_Zdroj.Energonositel", "tv_Zdroj.VlastniEN", "tv_Zdroj.fNPE", "tv_Zdroj.fCO2",
    "tv_Zdroj.Umisteni", "tv_Zdroj.DistribuceVne", "tv_Zdroj.MenenyZdroj", "tv_TypEnex", "tv_Zdroj.TepVykon",
    "tv_Zdroj.ElektrVykon"};

// Builds one sentence from word pieces, with k, s and zone already counted from 1: source 2 of
// heating system 1 in zone 3 begins "Pro zdroj tepla č. 2 v otopné soustavě č. 1 v zóně č. 3".
[[noreturn]] void StopSource(const char* source_word, int k, const char* system_word, int s, int zone,
                             const char* reason) {
  throw FatalError(InputStopMessage(std::string(source_word) + " " + std::to_string(k) + " " + system_word + " " +
                                    std::to_string(s) + " v zóně č. " + std::to_string(zone) + " " + reason));
}

// With any other carrier the result is empty, so a name left behind in the record does not reach
// the source.
std::string OwnCarrierName(uint8_t carrier, const ZoneRecord& r, Txt field, std::size_t i) {
  return carrier == kOwnCarrier ? TrimmedText(r, field, i) : std::string();
}

// Index (1..count) of the listed source with this name, placement and changed-source mark, or 0.
template <class Source>
int FindListed(const std::array<Source, kMaxSources>& list, int count, const std::string& name, uint8_t placement,
               uint8_t changed) {
  // Efficiency and carrier are not compared, so the values of the first slot stand for later slots
  // that name the same source. The same name with another placement makes a second entry.
  for (int i = 0; i < count; ++i)
    if (list[i].Nazev == name && list[i].Umisteni == placement && list[i].MenenyZdroj == changed) return i + 1;
  // Indexes start at 1 so that 0 can mean "not listed" and callers can test the result directly.
  return 0;
}

// Writes reference fields only, so it can run before or after the actual values are filled in.
template <class Source>
void PutHeatReferenceDefaults(Source& source, float efficiency_ref) {
  source.Ucinnost_ref = efficiency_ref;
  source.Energonositel_ref = 0;
  source.fNPE_ref = 1.0f;
  source.fCO2_ref = 0.2f;
  source.DistribuceVne_ref = 100.0f;
}

// The pieces of text that make a StopSource message fit the use; they point to string literals and
// own nothing.
struct MessageWords {
  const char* source;
  const char* system;
};

// Placement, carrier and the other fields every kind of source takes from slot (s, k).
template <class Source, class Fields>
void FillCommonSourceFields(Source& source, const ZoneRecord& r, const Fields& f, std::size_t slot, int s, int k,
                            int zone, MessageWords words) {
  source.Umisteni = r.u8(f.placement, slot);
  // Placement 0 means no distribution outside the building, so the record's value is ignored and
  // 100 % is used. With any other placement 85 is kept and 0 stops the run.
  if (source.Umisteni != 0) {
    source.DistribuceVne = r.f32(f.outside_distribution, slot);
    if (!(source.DistribuceVne > 0))
      StopSource(words.source, k, words.system, s, zone, "je zadána nulová účinnost distribuce mimo budovu.");
  } else {
    source.DistribuceVne = 100.0f;
  }
  source.Energonositel = r.u8(f.carrier, slot);
  // Needs Energonositel from the line above, since the code decides whether a name is read.
  source.VlastniEN = OwnCarrierName(source.Energonositel, r, f.own_carrier, slot);
  source.fNPE = r.f32(f.fNPE, slot);
  source.fCO2 = r.f32(f.fCO2, slot);
  source.MenenyZdroj = r.u8(f.changed, slot);
}

template <class Source>
void FillHeatSource(Source& source, const ZoneRecord& r, const HeatSourceFields& f, std::size_t slot, int s, int k,
                    int zone, MessageWords words, bool heating, const SourceEquipment& equipment) {
  // s and k arrive counted from 1 and serve only the messages; the record is read through slot.
  const auto stop = [&](const char* reason) { StopSource(words.source, k, words.system, s, zone, reason); };
  source.Nazev = TrimmedText(r, f.name, slot);
  source.TypZdroje = r.u8(f.type, slot);
  switch (source.TypZdroje) {
    case 0:
      source.Ucinnost = r.f32(f.efficiency, slot);
      if (!(source.Ucinnost > 0)) stop("je zadána nulová účinnost výroby tepla.");
      break;
    case 1: {
      source.COP = r.f32(f.cop, slot);
      // The name set above is the search key, and heating picks the heating or the hot-water
      // curve.
      const HeatPumpCurve curve = equipment.HeatPumpCurveOf(source.Nazev, heating);
      source.PouzitVykonKrivku = curve.found;
      source.COP_VK = curve.cop;
      source.Vykon_VK = curve.output;
      // A curve replaces the single factor as the test: COP 0 with twelve positive curve values
      // passes, while COP 3.2 with one curve value of 0 stops the run.
      bool usable = source.COP > 0;
      if (curve.found) {
        usable = true;
        for (std::size_t i = 0; i < 6; ++i) usable = usable && curve.cop[i] > 0 && curve.output[i] > 0;
      }
      if (!usable) stop("je zadán nulový topný faktor.");
      break;
    }
    case 2:
      source.Ucinnost = r.f32(f.chp_efficiency, slot);
      source.Ucinnost_EE = r.f32(f.chp_electric, slot);
      source.ElektrVykon = r.f32(f.electric_output, slot);
      // Both efficiencies are required, but an electric output of 0 is accepted.
      if (!(source.Ucinnost > 0) || !(source.Ucinnost_EE > 0))
        stop("je zadána nulová účinnost výroby tepla a/nebo elektřiny.");
      break;
    case 3:
      source.Ucinnost = r.f32(f.district_efficiency, slot);
      if (!(source.Ucinnost > 0)) stop("je zadána nulová účinnost výroby tepla.");
      break;
    default:
      break;  // no efficiency
  }
  FillCommonSourceFields(source, r, f, slot, s, k, zone, words);
  source.TepVykon = r.f32(f.heat_output, slot);
  // The type name comes from the register code, a field apart from TypZdroje, so the two are not
  // checked against each other.
  source.TypEnex = equipment.HeatSourceTypeName(r.u8(f.register_code, slot));
}

// Whether source slot (s, k) of a heat member is used by its system.
bool HeatSourceUsed(const ZoneRecord& r, const HeatSourceFields& f, std::size_t slot, bool hot_water) {
  // Read at the slot itself, whereas AuxiliarySlot takes the kind from part 0 of the system.
  const uint8_t kind = r.u8(f.share_kind, slot);
  if (kind == 0) return r.f32(f.share, slot) > 0;
  // Heating takes every slot of this kind. Hot water takes a slot only if its upper limit lies
  // above tv_TStudene: 55 against 10 counts, 10 against 10 does not.
  if (kind == 1) return !hot_water || r.f32("tv_RozmeziDo", slot) > r.f32("tv_TStudene");
  return hot_water && kind == 2;
}

// Slot k (0-based) of system s names an auxiliary source: its system shares between a main source
// (slot 0) and auxiliary ones (`main_and_auxiliary` is that sharing's kind for the use).
bool AuxiliarySlot(const ZoneRecord& r, U8 share_kind, int s, int k, uint8_t main_and_auxiliary) {
  // The main source sits at k = 0 and is not auxiliary under any kind.
  return k > 0 && r.u8(share_kind, SystemSlot(s, 0)) == main_and_auxiliary;
}

// The listed source's auxiliary mark after one more slot names it: auxiliary only if every slot is.
template <class Source>
void MarkAuxiliary(Source& source, bool first_slot, bool auxiliary) {
  // The first slot ignores the old mark, which is only the default of a fresh entry. Slots that
  // are auxiliary, main, auxiliary give true, false, false: one main use clears the mark for good.
  source.PomocnyZdroj = (first_slot || source.PomocnyZdroj) && auxiliary;
}

// Walks the systems and their three slots, skips those not in use, and either merges a slot into a
// listed source or appends a new one.
template <class Source>
void LoadHeatMember(std::array<Source, kMaxSources>& list, uint8_t& count, int zone, const ZoneRecord& r,
                    const HeatSourceFields& f, MessageWords words, bool heating, float efficiency_ref,
                    const SourceEquipment& equipment) {
  count = 0;
  for (Source& source : list) {
    // Clearing the whole array, not just the count, keeps values of an earlier load out of entries
    // that are filled only in part.
    source = Source{};
    PutHeatReferenceDefaults(source, efficiency_ref);
  }
  for (int s = 0; s < SystemCount(r, f.systems_less_one); ++s) {
    if (!(r.f32(f.system_share, SystemSlot(s, 0)) > 0)) continue;
    for (int k = 0; k < 3; ++k) {
      const std::size_t slot = SystemSlot(s, k);
      const std::string name = TrimmedText(r, f.name, slot);
      // The last argument asks whether this is hot water, hence the negated heating flag.
      if (name.empty() || !HeatSourceUsed(r, f, slot, !heating)) continue;
      const bool auxiliary = AuxiliarySlot(r, f.share_kind, s, k, heating ? kHeatingMainAndAuxiliary
                                                                            : kHotWaterMainAndAuxiliary);
      // A repeated source changes nothing but its auxiliary mark; its other fields in this slot
      // are not read or checked.
      if (const int listed = FindListed(list, count, name, r.u8(f.placement, slot), r.u8(f.changed, slot))) {
        MarkAuxiliary(list[listed - 1], false, auxiliary);
        continue;
      }
      // Filled in place at the first free entry. The count grows only afterwards, so a stop in the
      // middle leaves the entry uncounted.
      FillHeatSource(list[count], r, f, slot, s + 1, k + 1, zone, words, heating, equipment);
      MarkAuxiliary(list[count], true, auxiliary);
      ++count;
    }
  }
  // Runs after filling, so that each listed source ends with these reference values.
  for (int i = 0; i < count; ++i) PutHeatReferenceDefaults(list[i], efficiency_ref);
}

void PutCoolingReferenceDefaults(ZdrojChlazeni& source) {
  source.EEE_ref = 2.7f;
  source.Energonositel_ref = 5;
  source.fNPE_ref = 2.6f;
  source.fCO2_ref = 0.86f;
  source.DistribuceVne_ref = 100.0f;
}

// Members carry the same names as in HeatSourceFields because FillCommonSourceFields is a template
// that reaches them by name for both kinds.
struct CoolingSourceFields {
  U8 placement;
  F32 outside_distribution;
  U8 carrier;
  Txt own_carrier;
  F32 fNPE;
  F32 fCO2;
  U8 changed;
};

// Matched by position like the heat tables. Fields that only cooling has are named directly in
// FillCoolingSource.
constexpr CoolingSourceFields kCoolingCommon{"chl_Zdroj.Umisteni", "chl_Zdroj.DistribuceVne",
                                             "chl_Zdroj.Energonositel", "chl_Zdroj.VlastniEN",
                                             "chl_Zdroj.fNPE", "chl_Zdroj.fCO2", "chl_Zdroj.MenenyZdroj"};
constexpr MessageWords kCoolingWords{"Pro zdroj chladu č.", "v chladícím systému č."};

// A cooling factor above 10 marks adiabatic or free cooling.
constexpr float kAdiabaticCoolingFactor = 10.0f;

void FillCoolingSource(ZdrojChlazeni& source, const ZoneRecord& r, std::size_t slot, int s, int k, int zone,
                       const SourceEquipment& equipment) {
  const auto stop = [&](const char* reason) { StopSource(kCoolingWords.source, k, kCoolingWords.system, s, zone, reason); };
  source.Nazev = TrimmedText(r, "chl_Zdroj.Nazev", slot);
  source.TypZdroje = r.u8("chl_Zdroj.TypZdroje", slot);
  source.EER = r.f32("chl_Zdroj.EER", slot);
  // Checked for all types, including those driven by heat.
  if (!(source.EER > 0)) stop("je zadán nulový chladící faktor.");
  // Defaults for a source that needs no heat; only types 9 and 12 change them below.
  source.UcinnostVyrTepla = 100.0f;
  source.ExterniZdrojTepla = 0;
  // These two types take their heat either from a named heat source or, if no name is given, from
  // an efficiency in the record, which must then be positive.
  if (source.TypZdroje == 9 || source.TypZdroje == 12) {
    const std::string heat_source = TrimmedText(r, "chl_Zdroj.ZdrojTepla.Nazev", slot);
    if (!heat_source.empty()) {
      source.ExterniZdrojTepla = 1;
      source.ZdrojTepla = equipment.HeatSourceForCooling(heat_source);
      // Set after the lookup, whose result replaces the whole struct and may come without a name
      // when nothing matches.
      source.ZdrojTepla.Nazev = heat_source;
    } else {
      source.UcinnostVyrTepla = r.f32("chl_Zdroj.UcinnostVyrTepla", slot);
      if (!(source.UcinnostVyrTepla > 0)) stop("je zadána nulová účinnost výroby energie.");
    }
  }
  FillCommonSourceFields(source, r, kCoolingCommon, slot, s, k, zone, kCoolingWords);
  source.ChladVykon = r.f32("chl_Zdroj.ChladVykon", slot);
  source.SpecSoucPrikonu = r.f32("chl_Zdroj.SpecSoucPrikonu", slot);
  source.StrSoucProvozuZC = r.f32("chl_Zdroj.StrSoucProvozuZC", slot);
  source.TypEnex = equipment.CoolingSourceTypeName(r.u8("chl_TypEnexKod", slot));
}

// Kind 0 needs a positive share, kind 1 takes every slot, and any other kind leaves the source
// out.
bool CoolingSourceUsed(const ZoneRecord& r, std::size_t slot) {
  const uint8_t kind = r.u8("chl_TypPodiluZdroju", slot);
  return (kind == 0 && r.f32("chl_PodilZdroje", slot) > 0) || kind == 1;
}

// Sum of the shares of the named adiabatic or free cooling sources with a share, over all systems [%].
double AdiabaticShareSum(const ZoneRecord& r) {
  // Shares are added as they stand, not weighted by the share of their system: 60 in one system
  // and 40 in another give 100.
  double sum = 0;
  for (int s = 0; s < SystemCount(r, "chl_PocetSoustav_idx"); ++s)
    for (int k = 0; k < 3; ++k) {
      const std::size_t slot = SystemSlot(s, k);
      const float share = r.f32("chl_PodilZdroje", slot);
      if (!TrimmedText(r, "chl_Zdroj.Nazev", slot).empty() && share > 0 &&
          r.f32("chl_Zdroj.EER", slot) > kAdiabaticCoolingFactor)
        sum += share;
    }
  return sum;
}

// Copies the record's settings first, then corrects them when a listed source is adiabatic or free
// cooling. Without such a source the copied values stand.
void SetWasteHeatUse(Reporter& report, Zone& z, int zone, const ZoneRecord& r, bool adiabatic) {
  const float efficiency = r.f32("UcinnostPremenyOdpTepla");
  const int16_t inside = r.i16("VyuzitiOdpTepla_in");
  const int16_t outside = r.i16("VyuzitiOdpTepla_out");
  z.UcinnostPremenyOdpTepla = efficiency;
  z.VyuzitiOdpTepla_in = inside;
  z.VyuzitiOdpTepla_out = outside;
  if (!adiabatic) return;
  // With neither use chosen the efficiency is cleared and no warning is needed.
  if (inside == 0 && outside == 0) {
    z.UcinnostPremenyOdpTepla = 0;
    return;
  }
  const double share = AdiabaticShareSum(r);
  if (share != 100.0) {
    // Only the part of cooling that is not adiabatic yields waste heat. With a share of 40 and an
    // efficiency of 80 this gives (1 - 0.4) * 100 * 80 / 100 = 48; a share of 0 leaves 80.
    z.UcinnostPremenyOdpTepla = static_cast<float>((1.0 - share / 100.0) * 100.0 * efficiency / 100.0);
    return;
  }
  // A warning and not a stop: the use is switched off below and loading goes on.
  report.WarningBox("V zóně č. " + std::to_string(zone) +
                    " se předpokládá využití odpadního tepla z chlazení, i když je v ní chlazení zajištěno jen "
                    "adiabatickým či volným chlazením.\r\n\r\nTakové zadání je bohužel nepřípustné a využití "
                    "odpadního tepla nebude uvažováno.");
  z.UcinnostPremenyOdpTepla = 0;
  z.VyuzitiOdpTepla_in = 0;
  z.VyuzitiOdpTepla_out = 0;
}

// Only the reference ZZT depends on the zone, 0 for residential and 30 otherwise.
void PutAirDeviceReferenceDefaults(ZarizeniVZT& device, bool residential) {
  device.ZZT_ref = residential ? 0.0f : 30.0f;
  device.VahCinitel_ref = 0.7f;
  device.Energonositel_ref = 5;
  device.fNPE_ref = 2.6f;
  device.fCO2_ref = 0.86f;
}

template <class Device>
void PutHumidityReferenceDefaults(Device& device, float efficiency_ref) {
  device.Ucinnost_ref = efficiency_ref;
  device.Energonositel_ref = 5;
  device.fNPE_ref = 2.6f;
  device.fCO2_ref = 0.86f;
}

// The fields of the humidifiers or of the dehumidifiers.
struct HumidityFields {
  U8 on;
  F32 distribution;
  Txt name;
  // Indexed by SystemSlot(l, 0), unlike the other device fields, which take the plain device
  // number.
  F32 share;
  F32 efficiency;
  U8 carrier;
  Txt own_carrier;
  F32 fNPE;
  F32 fCO2;
  F32 electric;
  F32 heat;
  // Ends of the stop messages; the start with the zone or device number is added in
  // LoadHumidityDevices.
  const char* no_distribution;
  const char* no_efficiency;
  float efficiency_ref;
};

// Matched by position, so the order must follow HumidityFields, with the two messages and the
// reference efficiency last.
constexpr HumidityFields kHumidifierFields{
    "Zvlhcovani", "hum_UcinnostDistribuce", "hum_Zarizeni.Nazev", "hum_Zarizeni.Podil", "hum_Zarizeni.Ucinnost",
    "hum_Zarizeni.Energonositel", "hum_Zarizeni.VlastniEN", "hum_Zarizeni.fNPE", "hum_Zarizeni.fCO2",
    "hum_Zarizeni.ElPrikon", "hum_Zarizeni.TepPrikon",
    "není zadána účinnost distribuce vlhkosti v systému zvlhčování vzduchu.", "je zadána nulová účinnost zvlhčování.",
    70.0f};

constexpr HumidityFields kDehumidifierFields{
    "Odvlhcovani", "dehum_UcinnostDistribuce", "dehum_Zarizeni.Nazev", "dehum_Zarizeni.Podil",
    "dehum_Zarizeni.Ucinnost", "dehum_Zarizeni.Energonositel", "dehum_Zarizeni.VlastniEN", "dehum_Zarizeni.fNPE",
    "dehum_Zarizeni.fCO2", "dehum_Zarizeni.ElPrikon", "dehum_Zarizeni.TepPrikon",
    "není zadána účinnost distribuce vlhkosti v systému odvlhčování vzduchu.", "je zadána nulová účinnost odvlhčování.",
    65.0f};

// Appends the devices of a humidity part; `extra` takes the fields only one kind has.
template <class Device, class Extra>
void LoadHumidityDevices(std::array<Device, 3>& list, uint8_t& count, int zone, const ZoneRecord& r,
                         const HumidityFields& f, Extra extra) {
  count = 0;
  for (Device& device : list) {
    device = Device{};
    PutHumidityReferenceDefaults(device, f.efficiency_ref);
  }
  // Any value but 1 means the part is off, which leaves the count at 0 and the devices at their
  // defaults.
  if (r.u8(f.on) != 1) return;
  // Tested before the devices, so a part that is on without distribution efficiency stops the run
  // even if no device is named.
  if (!(r.f32(f.distribution) > 0))
    throw FatalError(InputStopMessage("V zóně č. " + std::to_string(zone) + " " + f.no_distribution));
  for (int l = 0; l < 3; ++l) {
    const std::string name = TrimmedText(r, f.name, static_cast<std::size_t>(l));
    const float share = r.f32(f.share, SystemSlot(l, 0));
    if (name.empty() || !(share > 0)) continue;
    Device& device = list[count];
    const std::size_t i = static_cast<std::size_t>(l);
    device.Nazev = name;
    device.Podil = share;
    device.Ucinnost = r.f32(f.efficiency, i);
    // The message counts places in the record, not in the list: if only the third device is named
    // it becomes list[0] but is reported as number 3.
    if (!(device.Ucinnost > 0))
      throw FatalError(InputStopMessage("Pro zařízení na úpravu vlhkosti vzduchu č. " + std::to_string(l + 1) +
                                        " v zóně č. " + std::to_string(zone) + " " + f.no_efficiency));
    device.Energonositel = r.u8(f.carrier, i);
    device.VlastniEN = OwnCarrierName(device.Energonositel, r, f.own_carrier, i);
    device.fNPE = r.f32(f.fNPE, i);
    device.fCO2 = r.f32(f.fCO2, i);
    device.ElPrikon = r.f32(f.electric, i);
    device.TepPrikon = r.f32(f.heat, i);
    // Runs once the shared fields are set. The defaults that follow do not touch ZZV_ref, so the
    // value a caller's function puts there survives.
    extra(device, i);
    PutHumidityReferenceDefaults(device, f.efficiency_ref);
    ++count;
  }
}

}  // namespace

// The flag true selects the heating curve and sharing rules; 92 is the reference efficiency.
void LoadHeatingSources(Zone& z, int zone, const ZoneRecord& r, const SourceEquipment& equipment) {
  LoadHeatMember(z.vyt_Zdroj, z.vyt_PocetZdroju, zone, r, kHeatingFields,
                 {"Pro zdroj tepla č.", "v otopné soustavě č."}, true, 92.0f, equipment);
}

// The flag false selects the hot-water curve and sharing rules; the reference efficiency is 88.
void LoadHotWaterSources(Zone& z, int zone, const ZoneRecord& r, const SourceEquipment& equipment) {
  LoadHeatMember(z.tv_Zdroj, z.tv_PocetZdroju, zone, r, kHotWaterFields,
                 {"Pro zdroj tepla č.", "v systému přípravy teplé vody č."}, false, 88.0f, equipment);
}

// Follows the steps of LoadHeatMember with the cooling fields, and also notes whether a listed
// source is adiabatic for the waste heat step at the end.
void LoadCoolingSources(Reporter& report, Zone& z, int zone, const ZoneRecord& r, const SourceEquipment& equipment) {
  z.chl_PocetZdroju = 0;
  for (ZdrojChlazeni& source : z.chl_Zdroj) {
    source = ZdrojChlazeni{};
    PutCoolingReferenceDefaults(source);
  }
  bool adiabatic = false;
  for (int s = 0; s < SystemCount(r, "chl_PocetSoustav_idx"); ++s) {
    if (!(r.f32("chl_PodilSoustavy", SystemSlot(s, 0)) > 0)) continue;
    for (int k = 0; k < 3; ++k) {
      const std::size_t slot = SystemSlot(s, k);
      const std::string name = TrimmedText(r, "chl_Zdroj.Nazev", slot);
      if (name.empty() || !CoolingSourceUsed(r, slot)) continue;
      const bool auxiliary = AuxiliarySlot(r, "chl_TypPodiluZdroju", s, k, kCoolingMainAndAuxiliary);
      if (const int listed = FindListed(z.chl_Zdroj, z.chl_PocetZdroju, name, r.u8("chl_Zdroj.Umisteni", slot),
                                        r.u8("chl_Zdroj.MenenyZdroj", slot))) {
        MarkAuxiliary(z.chl_Zdroj[listed - 1], false, auxiliary);
        continue;
      }
      ZdrojChlazeni& source = z.chl_Zdroj[z.chl_PocetZdroju];
      FillCoolingSource(source, r, slot, s + 1, k + 1, zone, equipment);
      MarkAuxiliary(source, true, auxiliary);
      // Judged on newly listed sources only; a repeated slot has already been skipped above.
      adiabatic = adiabatic || source.EER > kAdiabaticCoolingFactor;
      ++z.chl_PocetZdroju;
    }
  }
  for (int i = 0; i < z.chl_PocetZdroju; ++i) PutCoolingReferenceDefaults(z.chl_Zdroj[i]);
  // Has to follow the loop, since adiabatic is final only when all systems have been walked.
  SetWasteHeatUse(report, z, zone, r, adiabatic);
}

void LoadAirHandlingDevices(Zone& z, const ZoneRecord& r) {
  const bool residential = z.TypRefZony == 0;
  z.vent_PocetZarizeni = 0;
  for (ZarizeniVZT& device : z.vent_Zarizeni) {
    device = ZarizeniVZT{};
    PutAirDeviceReferenceDefaults(device, residential);
  }
  const int16_t mode = r.i16("TypVetrani");
  // Devices are loaded for mode 1, and for mode 2 unless ventilation is wholly natural: 60 loads
  // them, 100 leaves the list empty.
  if (!(mode == 1 || (mode == 2 && r.f32("ProcentoPrirozVetrani") < 100))) return;
  for (std::size_t d = 0; d < 3; ++d) {
    if (!common::records::is_ventilation_device(r, d)) continue;
    // The count can grow at once because nothing below stops on bad values.
    ZarizeniVZT& device = z.vent_Zarizeni[z.vent_PocetZarizeni++];
    // Part 0 of the device, for fields that keep several values per device; the others are indexed
    // by d.
    const std::size_t year = SystemSlot(static_cast<int>(d), 0);
    device.Nazev = TrimmedText(r, "vent_Zarizeni.Nazev", d);
    device.Podil_IN = r.f32("vent_Zarizeni.Podil_IN", year);
    device.Podil_OUT = r.f32("vent_Zarizeni.Podil_OUT", year);
    device.Typ = r.u8("vent_Zarizeni.Typ", d);
    device.ZZT = r.f32("vent_Zarizeni.ZZT", d);
    device.MernyPrikon = r.f32("vent_Zarizeni.MernyPrikon", d);
    device.Energonositel = r.u8("vent_Zarizeni.Energonositel", d);
    device.VlastniEN = OwnCarrierName(device.Energonositel, r, "vent_Zarizeni.VlastniEN", d);
    device.MeneneZarizeni = r.u8("vent_Zarizeni.MeneneZarizeni", d);
    device.fNPE = r.f32("vent_Zarizeni.fNPE", d);
    device.fCO2 = r.f32("vent_Zarizeni.fCO2", d);
    device.TypVypoctuVC = r.u8("vent_Zarizeni.TypVypoctuVC", d);
    device.TypSystProVC = r.u8("vent_Zarizeni.TypSystProVC", d);
    device.VahCinitel = r.f32("vent_Zarizeni.VahCinitel", d);
    for (int i = 0; i < 8; ++i) device.PodilSPF[i] = r.f32("vent_Zarizeni.PodilSPF", SystemSlot(static_cast<int>(d), i));
    // The supply share is preferred and the exhaust share serves a device without supply. With V =
    // 500, Podil_IN = 0 and Podil_OUT = 40 the volume is 500 * 40 / 100 = 200.
    const float volume_share = device.Podil_IN > 0 ? device.Podil_IN : device.Podil_OUT;
    device.VetranyObjem = r.f32("V") * volume_share / 100.0f;
    // Each device gets its percentage of the zone's flow: 300 at a share of 50 gives 150. Supply
    // and exhaust use their own shares, so one of them may be 0.
    device.JmenTok_IN = r.f32("PrutokINJmen") * device.Podil_IN / 100.0f;
    device.JmenTok_OUT = r.f32("PrutokOUTJmen") * device.Podil_OUT / 100.0f;
    device.PrumTok_IN = device.Podil_IN * r.f32("PrumPrutokIN", 0) / 100.0f;
    device.PrumTok_OUT = device.Podil_OUT * r.f32("PrumPrutokOUT", 0) / 100.0f;
    device.CasPodil = r.f32("PodilProvozuNucVetrani", 0);
    PutAirDeviceReferenceDefaults(device, residential);
    // Depends on Typ as read from the record, so it is set here and not among the common defaults.
    device.MernyPrikon_ref = device.Typ == 3 ? 3000.0f : 1500.0f;
  }
}

// The lambda adds the ZZV fields that dehumidifiers lack; it is used only during the call, so
// holding r by reference is fine.
void LoadHumidifiers(Zone& z, int zone, const ZoneRecord& r) {
  LoadHumidityDevices(z.hum_Zarizeni, z.hum_PocetZarizeni, zone, r, kHumidifierFields,
                      [&r](ZarizeniHum& device, std::size_t i) {
                        device.ZZV = r.f32("hum_Zarizeni.ZZV", i);
                        device.ZZV_ref = 0;
                      });
}

// The extra field here is KondOdvlhc, which has no reference value to set.
void LoadDehumidifiers(Zone& z, int zone, const ZoneRecord& r) {
  LoadHumidityDevices(z.dehum_Zarizeni, z.dehum_PocetZarizeni, zone, r, kDehumidifierFields,
                      [&r](ZarizeniDeHum& device, std::size_t i) {
                        device.KondOdvlhc = r.u8("dehum_Zarizeni.KondOdvlhc", i);
                      });
}

}  // namespace calc
