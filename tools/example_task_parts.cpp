// example_task_parts.cpp: the pieces of the bundled example tasks (see example_task_parts.h).
#include "tools/example_task_parts.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/climate_monthly.h"
#include "common/program_folder.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/pages/constructiontypes/composition_values.h"
#include "main/pages/constructiontypes/requirement_code_settings.h"
#include "main/pages/equipmenttypes/equipment_codes.h"
#include "main/pages/equipmenttypes/equipment_propagation.h"
#include "platform/text/fixed_text.h"
#include "tools/example_system_extensions.h"

namespace example_tasks {

using namespace common::records;

// b.write() has to come first: the types are read back from the task's DT5 file, and the
// propagation is given the same base path. Either failure throws after that write, so a caught
// exception does not mean that no files were written.
void write_task(const testsupport::TaskBuilder& b) {
  b.write();
  const auto types = read_records<EquipmentRecordLayout>(task_file_path(b.base(), "DT5"));
  if (!types) throw std::runtime_error("typy zařízení úlohy nelze přečíst");
  if (pages::equipment::PropagateEquipmentTypes(b.base(), *types).refused)
    throw std::runtime_error("typ zařízení úlohy nelze převzít do zóny");
}

// ---- Requirement codes. ----

common::RequiredU required_u(std::string_view code, float theta_i) {
  common::RequiredU values;
  if (!common::GetRequiredU2011(code, 0.0, values))
    throw std::invalid_argument("kód typu požadavku " + std::string(code) + " není v seznamu kódů (2011)");
  // Only un and urec are adjusted to the interior temperature, in place; un20 keeps the listed
  // value. Callers that read un20 alone can therefore leave theta_i at its default.
  common::CorrectRequiredU2011(theta_i, values.un, values.urec);
  return values;
}

namespace {

// The position of a code in the construction-type page's list of codes, which the type record keeps
// beside the code itself.
int16_t construction_code_index(std::string_view code) {
  // Only the first ten characters of each text, with blanks trimmed, are compared with the code.
  // The result counts from the first id: in a list starting at id 500, a match at 507 gives 7. A
  // code longer than ten characters cannot match and ends in the exception.
  const common::TextIdRange texts = common::kConstructionCodeTexts2011;
  for (int id = texts.first; id <= texts.last; ++id) {
    const std::string_view entry = common::str(id);
    if (platform::text::trim_blanks(entry.substr(0, std::min<std::size_t>(entry.size(), 10))) == code)
      return static_cast<int16_t>(id - texts.first);
  }
  throw std::invalid_argument("kód typu konstrukce " + std::string(code) + " není v seznamu kódů (2011)");
}

// Whether the construction-type page shows its heat-flow list for a code; otherwise the list keeps its
// first item.
bool offers_heat_flow(std::string_view code) {
  const auto settings = constructiontypes::SettingsOfCode(code);
  return settings && settings->rule == constructiontypes::CodeSettings::Rule::HeatFlow;
}

}  // namespace

// ---- Construction types (DT6), layers from the interior side outwards. ----

CompositionRecord add_composition(testsupport::TaskBuilder& b, const CompositionData& data,
                                  std::span<const LayerData> layers) {
  CompositionRecord c = new_composition_record();
  c.set_text("Nazev", data.name);
  c.set_text("KodTypu", data.code);
  c.set_i16("TypKce", construction_code_index(data.code));
  c.set_i16("ZadaniU", static_cast<int16_t>(CompositionInput::Layers));
  // data.flow takes effect only for codes that offer the list; for the others it is ignored and
  // SmerToku stays as the new record has it.
  if (offers_heat_flow(data.code)) c.set_i16("SmerToku", static_cast<int16_t>(data.flow));
  c.set_f32("Rsi", data.rsi);
  c.set_f32("Rse", data.rse);
  c.set_f32("UN20", required_u(data.code).un20);
  c.set_f32("Alfa", data.absorptance);
  c.set_i16("Pouzito", 1);
  c.set_i16("CharakterKce", static_cast<int16_t>(data.mass));
  c.set_i16("Usporadani", static_cast<int16_t>(data.arrangement));
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const LayerData& l = layers[i];
    // Pouzit marks a single layer place as filled, unlike Pouzito above, which is set once for the
    // whole type. Places past the last layer keep the values of the new record.
    c.set_i16("Pouzit", 1, i);
    c.set_text("NazevVrstvy", l.name, i);
    c.set_f32("D", l.d, i);
    c.set_f32("La", l.la, i);
    c.set_f32("C", l.c, i);
    c.set_f32("Ro", l.ro, i);
  }
  return b.add<CompositionRecordLayout>(c);
}

// ---- Window and door types (DT7). ----

namespace {

// The standard size the window-type page chooses for a requirement code: a door's for an entrance door,
// a roof window's for a sloped window, else a window's.
int16_t standard_size_kind(std::string_view code) {
  // Window types and openings both go through this mapping, so equal codes give equal kinds:
  // DoorExtV11 gives 2, WinExtSl11 gives 1, and a code not listed here gives 0 without an error.
  if (code == "DoorExtV11") return 2;
  if (code == "WinExtSl11" || code == "WinExtST11") return 1;
  return 0;
}

}  // namespace

// Openings do not take their values from this record: add_windows writes the type's name, code,
// size, U and g again from its own argument, so the caller has to pass matching values in both
// places.
void add_window_type(testsupport::TaskBuilder& b, std::string_view name, float width, float height, float uw,
                     float g, float glazed_share, std::string_view code) {
  WindowTypeRecord t = new_window_type_record();
  t.set_text("TypeName", name);
  t.set_text("TypeCode", code);
  t.set_f32("Width", width);
  t.set_f32("Height", height);
  t.set_i16("StandardSizeKind", standard_size_kind(code));
  t.set_i16("UInputMode", static_cast<int16_t>(WindowUInputMode::DirectForSize));
  t.set_f32("Uw", uw);
  t.set_f32("UwStandard", uw);
  t.set_f32("SolarTransmittance", g);
  t.set_f32("GlazingCorrection", glazed_share);
  t.set_f32("Slope", 90.0f);
  t.set_f32("UN20", required_u(code).un20);
  t.set_f32("Emissivity", 0.84f);
  t.set_f32("Used", 1.0f);
  t.set_f32("IncidenceAngleEffect", 1.0f);
  t.set_f32("PaneCount", 2.0f);  // three panes
  b.add<WindowTypeRecordLayout>(t);
}

// ---- Envelope of the zone. ----

void add_opaque(testsupport::TaskBuilder& b, int zone, std::string_view type, std::string_view code,
                Orientation orientation, float slope, Extent size, float openings, float u, float absorptance,
                float theta_i) {
  // The openings are taken off the outline: 10 by 6 with 12 of openings gives 60 gross and 48 net,
  // and the net area is the one marked as entered. The caller keeps openings in step with the
  // windows it adds, since add_windows does not touch opaque records.
  const float gross = size.width * size.height;
  const common::RequiredU required = required_u(code, theta_i);
  OpaqueRecord r = new_opaque_record(false);
  r.set_text("TypeName", type);
  r.set_text("RequirementCode", code);
  r.set_i16("IncludeInCalculation", 1);
  r.set_i16("SurfaceInputMethod", static_cast<int16_t>(SurfaceInputMethod::Net));
  r.set_f32("NetSurface", gross - openings);
  r.set_f32("GrossSurface", gross);
  r.set_f32("TotalWidth", size.width);
  r.set_f32("TotalHeight", size.height);
  r.set_f32("UValue", u);
  r.set_f32("RequiredUN20", required.un20);
  // These two are already corrected to theta_i, whereas RequiredUN20 holds the value before the
  // correction.
  r.set_f32("RequiredURq", required.un);
  r.set_f32("RecommendedURec", required.urec);
  r.set_f32("Slope", slope);
  r.set_i16("Orientation", static_cast<int16_t>(orientation));
  r.set_f32("TemperatureReductionFactor", 1.0f);
  r.set_f32("SolarAbsorptance", absorptance);
  r.set_f32("ShadingFactorFh", 1.0f);
  r.set_f32("ShadingFactorFf", 1.0f);
  r.set_f32("ShadingFactorFc", 1.0f);
  r.set_f32("Emissivity", 0.9f);
  // Surfaces flatter than 45 degrees count as seeing the whole sky, the others half of it: a roof
  // at 35 gets 1.0, a wall at 90 gets 0.5, and exactly 45 also gets 0.5.
  r.set_f32("SkyViewFactor", slope < 45.0f ? 1.0f : 0.5f);
  b.add_to_zone<OpaqueRecordLayout>(zone, r);
}

// A group becomes one record with a count, so four equal windows use up one id. next_id is the
// caller's counter and moves on by one per call; passing the same variable each time keeps the ids
// distinct.
void add_windows(testsupport::TaskBuilder& b, int zone, float& next_id, const WindowGroup& w, float theta_i) {
  TransparentRecord r = new_transparent_record(next_id, false);
  next_id += 1.0f;
  r.set_i16("IncludeInCalculation", 1);
  r.set_text("WindowTypeName", w.type);
  r.set_text("RequirementCode", w.code);
  r.set_f32("Width", w.width);
  r.set_f32("Height", w.height);
  r.set_i16("StandardSizeKind", standard_size_kind(w.code));  // the type's, which the opening takes over
  r.set_i16("WindowCount", w.count);
  r.set_f32("UValue", w.u);
  const common::RequiredU required = required_u(w.code, theta_i);
  r.set_f32("RequiredU20", required.un20);
  r.set_f32("RequiredUSpecific", required.un);
  r.set_f32("RecommendedU", required.urec);
  r.set_i16("Orientation", static_cast<int16_t>(w.orientation));
  r.set_f32("Slope", 90.0f);
  r.set_f32("SolarTransmittance", w.g);
  // An opening with g = 0, such as a solid door, gets no glazing either, whatever glazed_share
  // says.
  r.set_f32("GlazingCorrectionFactor", w.g > 0.0f ? w.glazed_share : 0.0f);
  r.set_f32("ShadingFactorBuildings", 1.0f);
  r.set_f32("ShadingFactorOverhangs", 1.0f);
  r.set_f32("ShadingFactorFins", 1.0f);
  r.set_f32("PsiJamb", 0.02f);
  r.set_f32("PsiHead", 0.02f);
  r.set_f32("PsiSill", 0.02f);
  r.set_f32("SkyViewFactor", 0.5f);
  r.set_f32("Emissivity", 0.84f);
  r.set_f32("TemperatureReductionFactor", 1.0f);
  b.add_to_zone<TransparentRecordLayout>(zone, r);
}

// Returns the record without adding it to a zone, which is left to the caller. U and resistance
// are worked out here and stored as numbers, so a later change to the composition's layers does
// not reach the floor.
FloorRecord ground_floor(const GroundFloor& f, float wind) {
  FloorRecord r = new_floor_record(wind);
  r.set_i16("CalcMethod", static_cast<int16_t>(FloorCalcMethod::Detailed));
  r.set_i16("FloorType", static_cast<int16_t>(f.type));
  r.set_i16("Included", 1);
  const std::string code(platform::text::trim_blanks(f.composition.text("KodTypu")));
  r.set_text("CompositionName", f.composition.text("Nazev"));
  r.set_text("TypeCode", code);
  // The floor takes the type's U and thermal resistance into every kind's field, as the floor page does.
  r.set_f32("ReducedU", constructiontypes::CompositionU(f.composition));
  const float resistance = constructiontypes::CompositionR(f.composition);
  r.set_f32("SlabFloorResistance", resistance);
  r.set_f32("CrawlFloorResistance", resistance);
  r.set_f32("HeatedBasementFloorResistance", resistance);
  r.set_f32("UnheatedFloorResistance", resistance);
  const common::RequiredU required = required_u(code, f.theta_i);
  r.set_f32("UN20", required.un20);
  r.set_f32("URq", required.un);
  r.set_f32("URec", required.urec);
  r.set_f32("GroundConductivity", 2.0f);
  r.set_f32("JunctionPsi", 0.10f);
  r.set_f32("GroundwaterFactor", 1.0f);
  r.set_f32("FloorArea", f.area);
  r.set_f32("ExposedPerimeter", f.perimeter);
  return r;
}

// The bridges share one record, each with its name, length and psi at the same index. An empty
// span still adds a record, which then has the set name and no linear bridge marked here.
void add_thermal_bridges(testsupport::TaskBuilder& b, int zone, std::span<const Bridge> bridges) {
  ThermalBridgeRecord r = new_thermal_bridge_record();
  r.set_text("SetName", "Tepelné vazby obvodových konstrukcí");
  for (std::size_t i = 0; i < bridges.size(); ++i) {
    r.set_i16("LinearInUse", 1, i);
    r.set_text("LinearName", bridges[i].name, i);
    r.set_f32("LinearLength", bridges[i].length, i);
    r.set_f32("LinearPsi", bridges[i].psi, i);
    r.set_f32("LinearFactorB", 1.0f, i);
  }
  b.add_to_zone<ThermalBridgeRecordLayout>(zone, r);
}

// ---- Equipment (DT5): each starts from the equipment-type page's new form, which holds the values its
// lists propose for every device kind. ----

void add_gas_boiler(testsupport::TaskBuilder& b, std::string_view name, float output_kw) {
  // A zone refers to the boiler by name, so heated_zone has to be given the same text. The
  // efficiencies 102 and 95 %, carrier 0 and the factors 1.0 and 0.2 are written out again in
  // heated_zone and set_hot_water_system; a change here has to be made there too.
  EquipmentRecord e = pages::equipment::BlankEquipmentForm();
  e.set_text("Name", name);
  e.set_i16("DeviceKind", static_cast<int16_t>(EquipmentKind::HeatSource));
  e.set_i16("InUse", 1);
  e.set_i16("HeatSourceType", 0);  // boiler
  e.set_i16("HeatSourceUse", 2);   // heating and hot water
  e.set_f32("HeatingEfficiency", 102.0f);
  e.set_f32("DhwEfficiency", 95.0f);
  e.set_i16("HeatCarrier", 0);  // natural gas
  e.set_f32("HeatCarrierPrimaryFactor", 1.0f);
  e.set_f32("HeatCarrierCo2Factor", 0.2f);
  e.set_i16("HeatSourceEnexCode", 8);  // condensing gas boiler, as the register names it
  e.set_f32("RatedHeatingOutput", output_kw);
  e.set_f32("RatedDhwOutput", output_kw);
  b.add<EquipmentRecordLayout>(e);
}

// Unlike the boiler and the split unit, this type is built on air_device and not on the blank
// form. It is returned rather than added, so the caller can use it both for the equipment file and
// for set_ventilation, which reads its name.
EquipmentRecord air_handling_unit(const AirHandlingUnit& unit) {
  constexpr auto kType = static_cast<int16_t>(AirDeviceType::SupplyExtractUnit);
  EquipmentRecord e = air_device(unit.name, kType, unit.heat_recovery, unit.specific_fan_power);
  // The page's list of typical fan powers keeps to the units with two fans for this type.
  e.set_i16("FanSystemClass", static_cast<int16_t>(pages::equipment::ConsistentFanPowerItem(kType, 0)));
  e.set_i16("InUse", 1);
  return e;
}

// ---- Zone record (DT2). ----

namespace {

// The zone page lists the source of a system in every tank of the system's kind, whether or not there
// are tanks, at no share; the examples have one source per kind, so it stands in the first place.
void list_in_tanks(ZoneRecord& z, ZoneRecord::Txt tank_sources, std::string_view source) {
  // The source goes into place 0 of tanks 0 to 4. Only the name is written; a tank in use gets its
  // share separately, as set_hot_water_system does for tank 0.
  for (std::size_t t = 0; t < 5; ++t) z.set_text(tank_sources, source, at_tank(t, 0));
}

// Hot-water system 1: the boiler with an indirectly heated tank.
void set_hot_water_system(ZoneRecord& z, std::string_view boiler, float boiler_output_kw) {
  z.set_text("tv_NazevSoustavy", "Příprava teplé vody kotlem a zásobníkem", 0);
  z.set_f32("tv_DelkaRozvodu", 15.0f, 0);
  z.set_f32("tv_ZtrataRozvodu", 7.0f, 0);
  z.set_f32("tv_PrikonRegulace", 2.0f, 0);
  z.set_f32("tv_PrikonCerpadel", 0.0f, 0);
  z.set_u8("tv_TypCerpadel", static_cast<uint8_t>(PumpType::NotCountedUncontrolled), 0);
  z.set_text("tv_Zdroj.Nazev", boiler, 0);
  z.set_u8("tv_TypPodiluZdroju", 0, 0);
  z.set_f32("tv_PodilZdroje", 100.0f, 0);
  z.set_u8("tv_Zdroj.TypZdroje", 0, 0);
  z.set_f32("tv_Zdroj.Ucinnost", 95.0f, 0);
  z.set_u8("tv_Zdroj.Energonositel", 0, 0);
  z.set_f32("tv_Zdroj.fNPE", 1.0f, 0);
  z.set_f32("tv_Zdroj.fCO2", 0.2f, 0);
  z.set_u8("tv_TypEnex", 2, 0);
  z.set_f32("tv_Zdroj.TepVykon", boiler_output_kw, 0);
  // The count takes no index. One tank is in use, and only that one gets a volume, a loss and a
  // share below, although the boiler is listed in all five.
  z.set_u8("tv_nadrz_Pocet", 1);
  z.set_f32("tv_nadrz_Objem", 160.0f, 0);
  z.set_f32("tv_nadrz_MernaZtrata", 5.5f, 0);
  list_in_tanks(z, "tv_nadrz_Zdroj", boiler);
  z.set_f32("tv_nadrz_PodilZdroje", 100.0f, at_tank(0, 0));
}

}  // namespace

// Builds the record from the new-zone defaults and returns it, so that set_cooling and
// set_ventilation can still extend it. Of size only hot_water is read here; the volume and the
// areas are entered by standard_sub_zone in the sub-zone record. Without hot water the tv_ fields
// stay as new_zone_record made them.
ZoneRecord heated_zone(std::string_view name, const ZoneSize& size, std::string_view comment, std::string_view boiler,
                       float boiler_output_kw) {
  ZoneRecord z = new_zone_record();
  z.set_text("Nazev", name);
  z.set_text("Komentar", comment);
  z.set_text("osv_PrevazTypZdroju", "LED zdroje");
  // Envelope: thermal bridges entered one by one, airtightness by n50.
  z.set_u8("VazbyPriblizne", 0);
  z.set_u8("UmoznitZadaniPsi", 1);
  z.set_i16("TypZadaniTesnosti", 0);
  z.set_f32("n50", 1.5f);
  z.set_f32("SklonStrechy", 35.0f);
  // Heating system 1: the boiler, radiators with thermostatic valves.
  z.set_text("vyt_NazevSoustavy", "Teplovodní otopná soustava s otopnými tělesy", 0);
  z.set_f32("vyt_Distribuce", 95.0f, 0);
  z.set_f32("vyt_Sdileni", 90.0f, 0);
  z.set_f32("vyt_PrikonRegulace", 5.0f, 0);
  z.set_f32("vyt_PrikonCerpadel", 25.0f, 0);
  z.set_u8("vyt_TypCerpadel", static_cast<uint8_t>(PumpType::CountedVariableControl), 0);
  z.set_text("vyt_Zdroj.Nazev", boiler, 0);
  z.set_u8("vyt_TypPodiluZdroju", 0, 0);
  z.set_f32("vyt_PodilZdroje", 100.0f, 0);
  z.set_u8("vyt_Zdroj.TypZdroje", 0, 0);
  z.set_f32("vyt_Zdroj.Ucinnost", 102.0f, 0);
  z.set_u8("vyt_Zdroj.Energonositel", 0, 0);
  z.set_f32("vyt_Zdroj.fNPE", 1.0f, 0);
  z.set_f32("vyt_Zdroj.fCO2", 0.2f, 0);
  z.set_u8("vyt_TypEnexKod", 2, 0);
  z.set_f32("vyt_Zdroj.TepVykon", boiler_output_kw, 0);
  list_in_tanks(z, "vyt_nadrz_Zdroj", boiler);
  if (size.hot_water) set_hot_water_system(z, boiler, boiler_output_kw);
  z.set_i16("ZdrojElektriny", 0);
  return z;
}

// ---- The task record (DT1). ----

namespace {

// The uniform national climate data as the task page sets them: its own locality name, the fixed
// coordinates of the new task record, and the monthly values it shows from the shipped climate file.
void set_uniform_climate_data(TaskRecord& task) {
  const TaskRecord blank = new_task_record(2023);
  task.set_i16("KlimaData", 0);
  task.set_text("NazevLokality", common::str(common::kUniformClimateLocalityText));
  task.set_f32("ZemSirka", blank.f32("ZemSirka"));
  task.set_f32("ZemDelka", blank.f32("ZemDelka"));
  // The file is looked for in the program folder, not in the working directory. A read without a
  // result throws, so no task is built on climate months left unfilled.
  const std::filesystem::path file = common::program_folder() / common::kDefaultClimateFileName;
  const std::optional<common::MonthlyClimate> monthly = common::ReadMonthlyClimate(file);
  if (!monthly) throw std::runtime_error("klimatická data " + file.string() + " nelze načíst");
  for (std::size_t m = 0; m < 12; ++m) {
    task.set_f32("Te", monthly->temperature[m], m);
    task.set_f32("RH", monthly->relative_humidity[m], m);
    task.set_f32("Sol", monthly->global_radiation[m], m);
  }
}

}  // namespace

// Overwrites the fields named here and leaves the others as the caller has them; only the building
// and the description come from the arguments. The climate file is read part-way through, so an
// exception leaves the record partly filled.
void fill_task_record(TaskRecord& task, std::string_view building, std::string_view description) {
  task.set_text("NazevBudovy", building);
  task.set_text("Zakazka", "Vzorová úloha");
  task.set_text("Zpracovatel", "Energetický specialista");
  task.set_text("Datum", "17.12.2026");
  task.set_text("UcelPENB", "nová budova");
  task.set_i16("TypBudovy", 0);    // family house
  task.set_i16("TypVypoctu", 0);   // hourly calculation
  task.set_i16("Pozadavek", 0);
  set_uniform_climate_data(task);
  task.set_text("Obec", "Mošnov");
  task.set_text("PSC", "742 51");
  task.set_text("Ulice", "Polní");
  task.set_text("CisloDomu", "12");
  task.set_text("KatastralniUzemi", "Mošnov");
  task.set_text("ParcelniCislo", "512/4");
  task.set_text("TypVyuziti", "Rodinný dům");
  task.set_text("ObdobiVystavby", "2026");
  task.set_text("Popis", description);
  task.set_text("SpecJmeno", "Ing. Jana Nováková");
  task.set_text("SpecOpravneni", "0001");
}

// ---- Cooling. ----

void add_split_unit(testsupport::TaskBuilder& b, std::string_view name, float output_kw) {
  // The cooling factor is a constant shared with set_cooling, but carrier 5 and the factors 2.6
  // and 0.86 are written out in both functions and have to be changed together.
  EquipmentRecord e = pages::equipment::BlankEquipmentForm();
  e.set_text("Name", name);
  e.set_i16("DeviceKind", static_cast<int16_t>(EquipmentKind::ColdSource));
  e.set_i16("InUse", 1);
  e.set_i16("ColdSourceType", 0);
  e.set_f32("SeasonalCoolingFactor", kSplitUnitCoolingFactor);
  e.set_i16("ColdCarrier", 5);  // grid electricity
  e.set_f32("ColdCarrierPrimaryFactor", 2.6f);
  e.set_f32("ColdCarrierCo2Factor", 0.86f);
  e.set_f32("RatedCoolingOutput", output_kw);
  b.add<EquipmentRecordLayout>(e);
}

// Fills system 0 with a single source at 100 %. unit has to be the name given to add_split_unit,
// as the zone refers to the type by that text, and output_kw should be the same output.
void set_cooling(ZoneRecord& z, std::string_view unit, float output_kw) {
  z.set_text("chl_NazevSoustavy", "Chlazení split jednotkou", 0);
  z.set_f32("chl_PrikonRegulace", 2.0f, 0);
  z.set_text("chl_Zdroj.Nazev", unit, 0);
  z.set_u8("chl_TypPodiluZdroju", 0, 0);
  z.set_f32("chl_PodilZdroje", 100.0f, 0);
  z.set_u8("chl_Zdroj.TypZdroje", 0, 0);
  z.set_f32("chl_Zdroj.EER", kSplitUnitCoolingFactor, 0);
  z.set_u8("chl_Zdroj.Energonositel", 5, 0);
  z.set_f32("chl_Zdroj.fNPE", 2.6f, 0);
  z.set_f32("chl_Zdroj.fCO2", 0.86f, 0);
  z.set_f32("chl_Zdroj.ChladVykon", output_kw, 0);
  list_in_tanks(z, "chl_nadrz_Zdroj", unit);
}

// Only the unit's name is taken from the record, so the type itself has to be among the task's
// equipment by the time write_task runs.
void set_ventilation(ZoneRecord& z, const EquipmentRecord& unit, std::string_view system) {
  z.set_text("vent_NazevSoustavy", system);
  z.set_text("vent_Zarizeni.Nazev", unit.text("Name"), 0);
  // Thirteen places are filled, m = 0 to 12, one more than the twelve months in air_device; a loop
  // over twelve would leave the last share unset. 100 in both directions gives the unit the whole
  // supply and extract flow.
  for (std::size_t m = 0; m < 13; ++m) {
    z.set_f32("vent_Zarizeni.Podil_IN", 100.0f, at_system(0, m));
    z.set_f32("vent_Zarizeni.Podil_OUT", 100.0f, at_system(0, m));
  }
  // The unit's values come from its type, as the device dialog copies them (write_task).
}

}  // namespace example_tasks
