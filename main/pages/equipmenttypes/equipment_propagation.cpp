/*
 * Copies the parameters of equipment types into the zone and unheated-space records that name
 * them. PropagateEquipmentTypes describes the work as tables of slots, each tying a name field to
 * a validity rule, an error text and a copy function. PropagateFile walks a file with such a
 * table, looks up the named type, tests it, lets the copy function change the record in memory and
 * writes the record back. One result object is passed through both files, and a refusal in the
 * first file ends the run before the second is opened.
 */
#include "main/pages/equipmenttypes/equipment_propagation.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/records/record_file.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/ui/type_references.h"

namespace pages::equipment {
namespace {

namespace rec = common::records;
using rec::EquipmentRecord;
using rec::UnheatedSpaceUseRecord;
using rec::ZoneRecord;

// Rounds and then limits the value to what a byte can hold: 300 gives 255 and -1 gives 0.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(std::nearbyint(v), 0.0f, 255.0f)); }
// Takes the integer codes. A negative code, such as -1 for no carrier, is stored as 0 instead of
// wrapping round to 255.
uint8_t ToByte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// The changed-device flag: "changed" writes 1, "unchanged" 0, any other status leaves the byte.
template <class R>
void SetChangedFlag(R& r, typename R::U8 field, const EquipmentRecord& t, std::size_t e) {
  // The status is a float, so it is rounded before the exact comparisons: 1.2 counts as 1. NaN
  // equals neither value and leaves the byte as it was.
  const float status = std::nearbyint(t.f32("ChangeStatus"));
  if (status == 1.0f) r.set_u8(field, 1, e);
  if (status == 2.0f) r.set_u8(field, 0, e);
}

// The validity rules of the slots.
bool FanValid(const EquipmentRecord& t) { return t.f32("SpecificFanPower") > 0 && t.f32("ConstantControlFactor") > 0; }
// Tests just the figure that the source type works with, separately for heating and hot water. A
// heat pump (type 1) with a heating SCOP of 3.2 and a hot-water COP of 0 passes for a heating slot
// and fails for a hot-water slot. Types outside 0 to 3 pass without a test.
bool HeatValid(const EquipmentRecord& t, bool dhw) {
  switch (t.i16("HeatSourceType")) {
    case 0:
    case 3: return (dhw ? t.f32("DhwEfficiency") : t.f32("HeatingEfficiency")) > 0;
    case 1: return (dhw ? t.f32("HeatPumpCopDhw") : t.f32("HeatPumpScopHeating")) > 0;
    case 2: return (dhw ? t.f32("ChpHeatEfficiencyDhw") : t.f32("ChpHeatEfficiencyHeating")) > 0;
    default: return true;
  }
}
bool ColdValid(const EquipmentRecord& t) {
  const int type = t.i16("ColdSourceType");
  // Type 10 passes even with a cooling factor of 0, so it has to be handled before the general
  // rule at the end.
  if (type == 10) return true;
  // Absorption types need both figures: 0.7 with 80 passes, 0.7 with 0 is refused.
  if (type == 9 || type == 12) return t.f32("SeasonalCoolingFactor") > 0 && t.f32("IntegratedHeatEfficiency") > 0;
  return t.f32("SeasonalCoolingFactor") > 0;
}

// The names of one air-device copy block.
template <class R>
struct AirBlock {
  // The members hold field names, not values, which lets CopyAirBlock fill three differently named
  // groups. The tables below are initialised by position, so a member moved here must be moved in
  // all of them. Neighbours of the same type, such as method and system, could otherwise be
  // swapped unnoticed.
  typename R::U8 type;
  typename R::F32 power;
  typename R::U8 method, system;
  typename R::F32 curve, constant;
  typename R::U8 carrier;
  typename R::Txt carrierName;
  typename R::F32 primary, co2;
};

// Fills a group that exists once per record, so no element index is passed apart from the curve's.
// It makes no validity test of its own; PropagateFile has applied FanValid before it gets here.
template <class R>
void CopyAirBlock(R& r, const AirBlock<R>& b, const EquipmentRecord& t) {
  r.set_u8(b.type, ToByte(t.i16("AirDeviceType")));
  r.set_f32(b.power, t.f32("SpecificFanPower"));
  r.set_u8(b.method, ToByte(t.i16("ControlFactorMethod")));
  r.set_u8(b.system, ToByte(t.i16("FanControlSystem")));
  // The eight curve points are copied one to one, point k of the type to point k of the record.
  for (std::size_t k = 0; k < 8; ++k) r.set_f32(b.curve, t.f32("ControlFactorCurve", k), k);
  r.set_f32(b.constant, t.f32("ConstantControlFactor"));
  r.set_u8(b.carrier, ToByte(t.i16("FanCarrier")));
  r.set_text(b.carrierName, t.text("FanCarrierName"));
  r.set_f32(b.primary, t.f32("FanCarrierPrimaryFactor"));
  r.set_f32(b.co2, t.f32("FanCarrierCo2Factor"));
}

const AirBlock<UnheatedSpaceUseRecord> kUnheatedAir{"DeviceKind",     "SpecificFanPower", "FixedWeightingFactor",
                                                    "ControlSystemKind", "PartLoadCoefficients",
                                                    "ControlWeightingFactor", "EnergyCarrier", "OwnCarrierName",
                                                    "PrimaryEnergyFactor", "Co2Factor"};
// The warm-air and cold-air tables name the same ten fields and differ in the prefix, vyt_ or
// chl_. A field added to one belongs in the other as well.
const AirBlock<ZoneRecord> kWarmAir{"vyt_VZT_Typ",      "vyt_VZT_MernyPrikon",  "vyt_VZT_TypVypoctuVC",
                                    "vyt_VZT_TypSystProVC", "vyt_VZT_PodilSPF", "vyt_VZT_VahCinitel",
                                    "vyt_VZT_Energonositel", "vyt_VZT_VlastniEN", "vyt_VZT_fNPE", "vyt_VZT_fCO2"};
const AirBlock<ZoneRecord> kColdAir{"chl_VZT_Typ",      "chl_VZT_MernyPrikon",  "chl_VZT_TypVypoctuVC",
                                    "chl_VZT_TypSystProVC", "chl_VZT_PodilSPF", "chl_VZT_VahCinitel",
                                    "chl_VZT_Energonositel", "chl_VZT_VlastniEN", "chl_VZT_fNPE", "chl_VZT_fCO2"};

// The names of the heating and the hot-water source groups.
struct SourceGroup {
  // Selects the type's hot-water figures where it keeps separate ones for heating and hot water.
  // Carrier, CHP type and electric values are shared by both groups.
  bool dhw;
  ZoneRecord::U8 type, heatPumpSource, ambient, temperature;
  ZoneRecord::F32 efficiency, cop, chpHeat, chpElectric, districtEfficiency;
  ZoneRecord::U8 chpType, carrier;
  ZoneRecord::Txt carrierName;
  ZoneRecord::F32 primary, co2;
  ZoneRecord::U8 changed, enex;
  ZoneRecord::F32 output, electricOutput;
};
// Values follow the member order of SourceGroup. The heating and hot-water names cannot be derived
// from each other by changing the prefix: vyt_VystT stands opposite tv_HladinaTV, and
// vyt_TypEnexKod opposite tv_TypEnex.
const SourceGroup kHeating{false, "vyt_Zdroj.TypZdroje", "vyt_ZdrojProCerpadlo", "vyt_TypOkoli", "vyt_VystT",
                           "vyt_Zdroj.Ucinnost", "vyt_Zdroj.COP", "vyt_UcinnostKVET", "vyt_Zdroj.Ucinnost_EE",
                           "vyt_UcinnostSZTE", "vyt_TypKVET", "vyt_Zdroj.Energonositel", "vyt_Zdroj.VlastniEN",
                           "vyt_Zdroj.fNPE", "vyt_Zdroj.fCO2", "vyt_Zdroj.MenenyZdroj", "vyt_TypEnexKod",
                           "vyt_Zdroj.TepVykon", "vyt_Zdroj.ElektrVykon"};
const SourceGroup kHotWater{true, "tv_Zdroj.TypZdroje", "tv_ZdrojProCerpadlo", "tv_TypOkoli", "tv_HladinaTV",
                            "tv_Zdroj.Ucinnost", "tv_Zdroj.COP", "tv_UcinnostKVET", "tv_Zdroj.Ucinnost_EE",
                            "tv_UcinnostSZTE", "tv_TypKVET", "tv_Zdroj.Energonositel", "tv_Zdroj.VlastniEN",
                            "tv_Zdroj.fNPE", "tv_Zdroj.fCO2", "tv_Zdroj.MenenyZdroj", "tv_TypEnex",
                            "tv_Zdroj.TepVykon", "tv_Zdroj.ElektrVykon"};

// Writes the fields of all source kinds, whatever the type's own kind is. A heat pump with a
// heating efficiency of 97 therefore puts 97 into the zone too, although HeatValid looked at its
// SCOP alone. Values left from an earlier source kind are overwritten in this way.
void CopySource(ZoneRecord& z, const SourceGroup& g, const EquipmentRecord& t, std::size_t e) {
  // One figure feeds two zone fields, the general efficiency and the district-heat efficiency
  // further down.
  const float efficiency = (g.dhw ? t.f32("DhwEfficiency") : t.f32("HeatingEfficiency"));
  z.set_u8(g.type, ToByte(t.i16("HeatSourceType")), e);
  z.set_f32(g.efficiency, efficiency, e);
  z.set_u8(g.heatPumpSource, ToByte(t.i16("HeatPumpSource")), e);
  z.set_u8(g.ambient, ToByte(t.i16("AmbientEnergySource")), e);
  // A code, not a temperature in degrees: it comes from separate fields for hot water and heating
  // and is stored as a byte.
  z.set_u8(g.temperature, ToByte((g.dhw ? t.i16("HeatPumpDhwTemperature") : t.i16("HeatPumpOutletTemperature"))), e);
  z.set_f32(g.cop, (g.dhw ? t.f32("HeatPumpCopDhw") : t.f32("HeatPumpScopHeating")), e);
  z.set_u8(g.chpType, ToByte(t.i16("ChpType")), e);
  z.set_f32(g.chpHeat, (g.dhw ? t.f32("ChpHeatEfficiencyDhw") : t.f32("ChpHeatEfficiencyHeating")), e);
  z.set_f32(g.chpElectric, t.f32("ChpElectricEfficiency"), e);
  z.set_f32(g.districtEfficiency, efficiency, e);
  z.set_u8(g.carrier, ToByte(t.i16("HeatCarrier")), e);
  z.set_text(g.carrierName, t.text("HeatCarrierName"), e);
  z.set_f32(g.primary, t.f32("HeatCarrierPrimaryFactor"), e);
  z.set_f32(g.co2, t.f32("HeatCarrierCo2Factor"), e);
  // The flag may keep its old value here, unlike the other fields: an undecided status writes
  // nothing.
  SetChangedFlag(z, g.changed, t, e);
  z.set_u8(g.enex, ToByte(t.i16("HeatSourceEnexCode")), e);
  z.set_f32(g.output, (g.dhw ? t.f32("RatedDhwOutput") : t.f32("RatedHeatingOutput")), e);
  z.set_f32(g.electricOutput, t.f32("ChpElectricOutput"), e);
}

// j is the unit's place in the zone, 0 to 2. The slot's rule is FanValid, so a heat recovery
// efficiency of 0 does not stop the copy.
void CopyAirHandlingUnit(ZoneRecord& z, const EquipmentRecord& t, std::size_t j) {
  z.set_u8("vent_Zarizeni.Typ", ToByte(t.i16("AirDeviceType")), j);
  z.set_f32("vent_Zarizeni.ZZT", t.f32("HeatRecoveryEfficiency"), j);
  // The type stores the bypass as a float and the zone as a byte, so it goes through the rounding
  // overload of ToByte.
  z.set_u8("vent_ObtokZZT", ToByte(t.f32("HasBypass")), j);
  z.set_f32("vent_Zarizeni.MernyPrikon", t.f32("SpecificFanPower"), j);
  z.set_u8("vent_Zarizeni.TypVypoctuVC", ToByte(t.i16("ControlFactorMethod")), j);
  z.set_u8("vent_Zarizeni.TypSystProVC", ToByte(t.i16("FanControlSystem")), j);
  z.set_f32("vent_Zarizeni.VahCinitel", t.f32("ConstantControlFactor"), j);
  // The zone keeps the curves of three units in one 3 x 8 array with the unit index running
  // fastest. Point k of unit j is at j + 3k: for unit 2, point 1 lies at 5 and point 7 at 23.
  for (std::size_t k = 0; k < 8; ++k) z.set_f32("vent_Zarizeni.PodilSPF", t.f32("ControlFactorCurve", k), j + 3 * k);
  z.set_u8("vent_Zarizeni.Energonositel", ToByte(t.i16("FanCarrier")), j);
  z.set_f32("vent_Zarizeni.fNPE", t.f32("FanCarrierPrimaryFactor"), j);
  z.set_f32("vent_Zarizeni.fCO2", t.f32("FanCarrierCo2Factor"), j);
  z.set_text("vent_Zarizeni.VlastniEN", t.text("FanCarrierName"), j);
  SetChangedFlag(z, "vent_Zarizeni.MeneneZarizeni", t, j);
}

// The carrier and the rated inputs come from the Humidity fields of the type, which
// CopyDehumidifier reads too.
void CopyHumidifier(ZoneRecord& z, const EquipmentRecord& t, std::size_t j) {
  z.set_f32("hum_Zarizeni.Ucinnost", t.f32("HumidifierEfficiency"), j);
  z.set_f32("hum_Zarizeni.ZZV", t.f32("MoistureRecoveryEfficiency"), j);
  z.set_u8("hum_Zarizeni.Energonositel", ToByte(t.i16("HumidityCarrier")), j);
  z.set_f32("hum_Zarizeni.fNPE", t.f32("HumidityCarrierPrimaryFactor"), j);
  z.set_f32("hum_Zarizeni.fCO2", t.f32("HumidityCarrierCo2Factor"), j);
  z.set_text("hum_Zarizeni.VlastniEN", t.text("HumidityCarrierName"), j);
  z.set_f32("hum_Zarizeni.ElPrikon", t.f32("HumidityRatedElectricInput"), j);
  z.set_f32("hum_Zarizeni.TepPrikon", t.f32("HumidityRatedHeatInput"), j);
}

// Differs from the humidifier in its efficiency and the condensing flag, with no moisture
// recovery. A type may be valid for one of the two slots and not for the other, since each tests
// its own efficiency.
void CopyDehumidifier(ZoneRecord& z, const EquipmentRecord& t, std::size_t j) {
  z.set_f32("dehum_Zarizeni.Ucinnost", t.f32("DehumidifierEfficiency"), j);
  z.set_u8("dehum_Zarizeni.KondOdvlhc", ToByte(t.i16("CondensingDehumidification")), j);
  z.set_u8("dehum_Zarizeni.Energonositel", ToByte(t.i16("HumidityCarrier")), j);
  z.set_f32("dehum_Zarizeni.fNPE", t.f32("HumidityCarrierPrimaryFactor"), j);
  z.set_f32("dehum_Zarizeni.fCO2", t.f32("HumidityCarrierCo2Factor"), j);
  z.set_text("dehum_Zarizeni.VlastniEN", t.text("HumidityCarrierName"), j);
  z.set_f32("dehum_Zarizeni.ElPrikon", t.f32("HumidityRatedElectricInput"), j);
  z.set_f32("dehum_Zarizeni.TepPrikon", t.f32("HumidityRatedHeatInput"), j);
}

void CopyColdSource(ZoneRecord& z, const EquipmentRecord& t, std::size_t e) {
  const int type = t.i16("ColdSourceType");
  // The same two codes as in ColdValid; the lists have to agree, or a type could be copied as
  // absorption without its heat efficiency having been tested.
  const bool absorption = type == 9 || type == 12;
  z.set_u8("chl_Zdroj.TypZdroje", ToByte(type), e);
  z.set_f32("chl_Zdroj.EER", t.f32("SeasonalCoolingFactor"), e);
  // Other kinds get 0 here even if the type still holds a figure: a compressor with 50 in the form
  // clears the zone's old 5 to 0.
  z.set_f32("chl_Zdroj.UcinnostVyrTepla", absorption ? t.f32("IntegratedHeatEfficiency") : 0.0f, e);
  // The name is kept for an absorption type whose external-heat flag is 1. In other cases an empty
  // text is written, which also removes a name left from an earlier type.
  z.set_text("chl_Zdroj.ZdrojTepla.Nazev",
             absorption && t.i16("ExternalHeatForAbsorption") == 1 ? t.text("ExternalHeatSourceName") : "", e);
  z.set_u8("chl_TypZpChlazeni", ToByte(t.i16("CondenserCoolingType")), e);
  z.set_f32("chl_Zdroj.SpecSoucPrikonu", t.f32("CondenserCoolingPowerFactor"), e);
  z.set_f32("chl_Zdroj.StrSoucProvozuZC", t.f32("RecoolingOperationFactor"), e);
  z.set_u8("chl_Zdroj.Energonositel", ToByte(t.i16("ColdCarrier")), e);
  z.set_text("chl_Zdroj.VlastniEN", t.text("ColdCarrierName"), e);
  z.set_f32("chl_Zdroj.fNPE", t.f32("ColdCarrierPrimaryFactor"), e);
  z.set_f32("chl_Zdroj.fCO2", t.f32("ColdCarrierCo2Factor"), e);
  SetChangedFlag(z, "chl_Zdroj.MenenyZdroj", t, e);
  z.set_u8("chl_TypEnexKod", ToByte(t.i16("ColdSourceEnexCode")), e);
  z.set_f32("chl_Zdroj.ChladVykon", t.f32("RatedCoolingOutput"), e);
}

// A zone has one generator, so no element index is needed. The zone's ZdrojElektriny value is
// tested in the slot table, not here.
void CopyGenerator(ZoneRecord& z, const EquipmentRecord& t) {
  z.set_f32("gen_Ucinnost", t.f32("GeneratorEfficiency"));
  z.set_f32("gen_fNPE", t.f32("GeneratorCarrierPrimaryFactor"));
  z.set_f32("gen_fCO2", t.f32("GeneratorCarrierCo2Factor"));
  // This field is a 16-bit integer and is not limited to a byte, so a code of -1, as the import
  // can produce, stays -1 instead of becoming 0.
  z.set_i16("gen_Energonositel", static_cast<int16_t>(std::nearbyint(t.f32("GeneratorCarrier"))));
  // The zone's field keeps the first 75 letters; cutting the UTF-8 text by bytes would lose letters
  // and leave half of an accented one.
  z.set_text("gen_VlastniEN", t.text("GeneratorCarrierName"));
}

// One name slot: where its names lie, how many, which rule and texts, and what it receives.
template <class R>
struct Slot {
  typename R::Txt name;
  // 1, 3 or 9 in the tables below; a count of 9 also switches Element to the nine-element order.
  std::size_t count;
  // Has to return true before copy is called for the same type, so the copy functions do not test
  // again.
  std::function<bool(const EquipmentRecord&)> valid;
  int errorText;
  std::function<void(R&, const EquipmentRecord&, std::size_t)> copy;
  bool generator = false;  // the generator's own lead texts
  std::function<bool(const R&)> applies = {};  // empty: always
};

// The nine-element groups are 3 x 3 arrays, element i + 3 j, walked with i outer and j inner.
constexpr std::size_t kNineOrder[] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
// Gives the k-th element to visit. With nine elements k = 1 gives 3; with fewer, k is the index
// itself. The order matters because the first invalid type met is the one reported.
std::size_t Element(std::size_t count, std::size_t k) { return count == 9 ? kNineOrder[k] : k; }

// Both names go through TypeNameKey, so "Tc  " finds "TC". Among equal names the earliest in the
// list wins. The pointer leads into types and holds as long as that vector is not changed.
const EquipmentRecord* FindType(const std::vector<EquipmentRecord>& types, const std::string& name) {
  const std::string key = TypeNameKey(name);
  for (const EquipmentRecord& t : types)
    if (TypeNameKey(t.text("Name")) == key) return &t;
  return nullptr;
}

// The slots over every record of one file, slot by slot; each changed record is written.
template <class L>
void PropagateFile(const std::filesystem::path& path, const std::vector<Slot<rec::Record<L>>>& slots,
                   const std::vector<EquipmentRecord>& types, EquipmentPropagationResult& result) {
  using R = rec::Record<L>;
  // A task without this file is normal and is not reported.
  if (!std::filesystem::exists(path)) return;
  auto file = rec::RecordFile::open(path, L::kLength, rec::RecordFile::Mode::ReadWrite);
  if (!file) {
    // A file of the wrong length is skipped without a report, while other failures to open are
    // listed for the caller.
    if (file.error().kind != rec::RecordFileError::Kind::LengthMismatch) result.unreadableFiles.push_back(path);
    return;
  }
  // Slots form the outer loop, so a slot is finished for all records before the next begins. If a
  // hot-water slot refuses a type in record 1, the heating copies of the later records have
  // already been written.
  for (const auto& slot : slots) {
    // Record numbers start at 1. The record is read again for each slot and so contains what the
    // earlier slots wrote.
    for (std::size_t n = 1; n <= file->count(); ++n) {
      auto r = file->template read_record<L>(n);
      if (!r) {
        // A failed read ends this file but does not set refused, so after a failure in DT4 the DT2
        // file is still processed.
        result.unreadableFiles.push_back(path);
        return;
      }
      // Kept for comparison after the copies, because the copy functions do not report whether
      // they changed anything.
      const R before = *r;
      bool stop = false;
      // An empty applies means no condition; calling it would throw, hence the test before it.
      for (std::size_t k = 0; k < slot.count && !stop && (!slot.applies || slot.applies(*r)); ++k) {
        const std::size_t e = Element(slot.count, k);
        const EquipmentRecord* t = FindType(types, r->text(slot.name, e));
        // An empty name, or one that matches no type, leaves the element's existing values in
        // place and is not an error.
        if (r->text(slot.name, e).empty() || t == nullptr) continue;
        if (!slot.valid(*t)) {
          result.refused = true;
          // Takes the name from the type found, not from the slot, and stores it in its normalised
          // form: "tc" is reported as "TC".
          result.refusedType = TypeNameKey(t->text("Name"));
          result.errorText = slot.errorText;
          result.generator = slot.generator;
          // Leaves the element loop but not yet the function, so that elements copied before the
          // refusal are still written below. With a valid type in element 0 and an invalid one in
          // element 3, element 0 is saved.
          stop = true;
          break;
        }
        slot.copy(*r, *t, e);
      }
      // Compares the whole record, so a second run with the same types writes nothing.
      if (*r != before) {
        if (!file->write_record(n, *r)) result.unreadableFiles.push_back(path);
        result.changed = true;
      }
      // Comes after the write on purpose; returning at the refusal itself would lose the copies
      // already made in this record.
      if (stop) return;
    }
  }
}

}  // namespace

// Copies without testing the type. PropagateEquipmentTypes applies FanValid first; other callers
// get the values as they are, zeros included.
void CopyDeviceIntoUnheatedUse(UnheatedSpaceUseRecord& use, const EquipmentRecord& type) {
  CopyAirBlock(use, kUnheatedAir, type);
}

EquipmentPropagationResult PropagateEquipmentTypes(const std::filesystem::path& taskBase,
                                                   const std::vector<EquipmentRecord>& types) {
  EquipmentPropagationResult result;
  const auto fan = [](const EquipmentRecord& t) { return FanValid(t); };
  using U = UnheatedSpaceUseRecord;
  // An unheated space has a single device, so the count is 1 and the copy ignores the element
  // index.
  const std::vector<Slot<U>> unheated{
      {"DeviceTypeName", 1, fan, 18447, [](U& r, const EquipmentRecord& t, std::size_t) { CopyDeviceIntoUnheatedUse(r, t); }}};
  PropagateFile<rec::UnheatedSpaceUseRecordLayout>(rec::task_file_path(taskBase, "DT4"), unheated, types, result);
  // After a refusal in DT4 the zones are not touched, and the result still describes that first
  // refusal.
  if (result.refused) return result;
  using Z = ZoneRecord;
  // The table order is the order of the passes, so it decides which refusal is reported and what
  // has been written by then. Heating comes well before hot water, although both use text 18483.
  // The last entry sets the generator flag and applies to zones whose ZdrojElektriny is 1; in
  // other zones even an invalid generator type does not refuse.
  const std::vector<Slot<Z>> zones{
      {"vyt_TypVZT", 1, fan, 18447, [](Z& z, const EquipmentRecord& t, std::size_t) { CopyAirBlock(z, kWarmAir, t); }},
      {"vyt_Zdroj.Nazev", 9, [](const EquipmentRecord& t) { return HeatValid(t, false); }, 18483,
       [](Z& z, const EquipmentRecord& t, std::size_t e) { CopySource(z, kHeating, t, e); }},
      {"vent_Zarizeni.Nazev", 3, fan, 18447, CopyAirHandlingUnit},
      {"hum_Zarizeni.Nazev", 3, [](const EquipmentRecord& t) { return t.f32("HumidifierEfficiency") > 0; }, 18582,
       CopyHumidifier},
      {"dehum_Zarizeni.Nazev", 3, [](const EquipmentRecord& t) { return t.f32("DehumidifierEfficiency") > 0; }, 18612,
       CopyDehumidifier},
      {"tv_Zdroj.Nazev", 9, [](const EquipmentRecord& t) { return HeatValid(t, true); }, 18483,
       [](Z& z, const EquipmentRecord& t, std::size_t e) { CopySource(z, kHotWater, t, e); }},
      {"chl_TypVZT", 1, fan, 18447, [](Z& z, const EquipmentRecord& t, std::size_t) { CopyAirBlock(z, kColdAir, t); }},
      {"chl_Zdroj.Nazev", 9, ColdValid, 18711, CopyColdSource},
      {"gen_Nazev", 1, [](const EquipmentRecord& t) { return t.f32("GeneratorEfficiency") > 0; }, 19456,
       [](Z& z, const EquipmentRecord& t, std::size_t) { CopyGenerator(z, t); }, true,
       [](const Z& z) { return z.i16("ZdrojElektriny") == 1; }},
  };
  // Uses the same result object, so unreadable files from DT4 stay in the list and those from DT2
  // are added.
  PropagateFile<rec::ZoneRecordLayout>(rec::task_file_path(taskBase, "DT2"), zones, types, result);
  return result;
}

}  // namespace pages::equipment
