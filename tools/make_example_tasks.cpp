// make_example_tasks: writes the bundled example tasks into <folder>/<task>/ through the record
// layouts: "RodinnyDum", a two-storey family house of one heated zone with a gas condensing boiler, and
// "DvouzonovyDum", the same house as two zones with a cooled upper floor and photovoltaics.
// The files in examples/ are its output; a test keeps them in step with this program.
#include <array>
#include <filesystem>
#include <iostream>
#include <span>
#include <string_view>

#include "common/records/record_kinds.h"
#include "testsupport/task_builder.h"

namespace {

using namespace common::records;

constexpr std::string_view kWallType = "Obvodová stěna z pórobetonu se zateplením";
constexpr std::string_view kRoofType = "Šikmá střecha s tepelnou izolací mezi a pod krokvemi";
constexpr std::string_view kFloorType = "Podlaha na terénu se zateplením";
constexpr std::string_view kWindowType = "Okno s izolačním trojsklem";
constexpr std::string_view kDoorType = "Vchodové dveře";
constexpr std::string_view kBoiler = "Plynový kondenzační kotel 18 kW";

// ---- Construction types (DT6), layers from the interior side outwards. ----

struct LayerData {
  std::string_view name;
  float d;      // thickness [m]
  float la;     // design conductivity [W/(m·K)]
  float c;      // specific heat capacity [J/(kg·K)]
  float ro;     // density [kg/m³]
  float mi;     // diffusion resistance factor [-]
};

struct CompositionData {
  std::string_view name;
  std::string_view code;
  HeatFlowDirection flow;
  float rsi;
  float rse;
  float un20;
  MassCharacter mass;
  LayerArrangement arrangement;
};

void add_composition(testsupport::TaskBuilder& b, const CompositionData& data, std::span<const LayerData> layers) {
  CompositionRecord c = new_composition_record();
  c.set_text("Nazev", data.name);
  c.set_text("KodTypu", data.code);
  c.set_i16("ZadaniU", static_cast<int16_t>(CompositionInput::Layers));
  c.set_i16("SmerToku", static_cast<int16_t>(data.flow));
  c.set_f32("Rsi", data.rsi);
  c.set_f32("Rse", data.rse);
  c.set_f32("UN20", data.un20);
  c.set_i16("Pouzito", 1);
  c.set_i16("CharakterKce", static_cast<int16_t>(data.mass));
  c.set_i16("Usporadani", static_cast<int16_t>(data.arrangement));
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const LayerData& l = layers[i];
    c.set_i16("Pouzit", 1, i);
    c.set_text("NazevVrstvy", l.name, i);
    c.set_f32("D", l.d, i);
    c.set_f32("La", l.la, i);
    c.set_f32("C", l.c, i);
    c.set_f32("Ro", l.ro, i);
    c.set_f32("Mi", l.mi, i);
  }
  b.add<CompositionRecordLayout>(c);
}

void add_compositions(testsupport::TaskBuilder& b) {
  constexpr LayerData kWall[] = {
      {"Vápenocementová omítka", 0.015f, 0.88f, 790.0f, 1700.0f, 19.0f},
      {"Pórobetonové tvárnice P2-400", 0.300f, 0.11f, 1000.0f, 400.0f, 8.0f},
      {"Lepicí tmel", 0.005f, 0.87f, 920.0f, 1500.0f, 20.0f},
      {"Pěnový polystyren EPS 70 F", 0.160f, 0.039f, 1270.0f, 15.0f, 40.0f},
      {"Silikonová tenkovrstvá omítka", 0.003f, 0.70f, 920.0f, 1700.0f, 80.0f},
  };
  add_composition(b, {kWallType, "WallExtH22", HeatFlowDirection::Undetermined, 0.13f, 0.04f, 0.30f,
                      MassCharacter::MediumHeavy, LayerArrangement::MassInsideInsulationOutside},
                  kWall);
  constexpr LayerData kRoof[] = {
      {"Sádrokartonová deska", 0.0125f, 0.22f, 1060.0f, 750.0f, 9.0f},
      {"Minerální vata mezi rošty", 0.060f, 0.038f, 800.0f, 30.0f, 1.0f},
      {"Parozábrana", 0.0002f, 0.35f, 1470.0f, 900.0f, 50000.0f},
      {"Minerální vata mezi krokvemi", 0.200f, 0.038f, 800.0f, 30.0f, 1.0f},
      {"Pojistná difuzně otevřená fólie", 0.0005f, 0.35f, 1470.0f, 500.0f, 100.0f},
  };
  add_composition(b, {kRoofType, "RoofSlo22", HeatFlowDirection::Upwards, 0.10f, 0.04f, 0.24f,
                      MassCharacter::Light, LayerArrangement::SimilarMassThroughout},
                  kRoof);
  constexpr LayerData kFloor[] = {
      {"Keramická dlažba", 0.010f, 1.01f, 840.0f, 2000.0f, 200.0f},
      {"Anhydritový potěr", 0.050f, 1.20f, 1000.0f, 2100.0f, 20.0f},
      {"Pěnový polystyren EPS 150 S", 0.140f, 0.035f, 1270.0f, 25.0f, 50.0f},
      {"Asfaltový pás", 0.004f, 0.21f, 1470.0f, 1400.0f, 20000.0f},
      {"Podkladní beton", 0.150f, 1.23f, 1020.0f, 2100.0f, 17.0f},
  };
  add_composition(b, {kFloorType, "FloorGro22", HeatFlowDirection::Downwards, 0.17f, 0.0f, 0.45f,
                      MassCharacter::Heavy, LayerArrangement::MassInsideInsulationOutside},
                  kFloor);
}

// ---- Window and door types (DT7). ----

void add_window_type(testsupport::TaskBuilder& b, std::string_view name, float width, float height, float uw,
                     float g, float glazed_share, std::string_view code) {
  WindowTypeRecord t = new_window_type_record();
  t.set_text("TypeName", name);
  t.set_text("TypeCode", code);
  t.set_f32("Width", width);
  t.set_f32("Height", height);
  t.set_i16("UInputMode", static_cast<int16_t>(WindowUInputMode::DirectForSize));
  t.set_f32("Uw", uw);
  t.set_f32("UwStandard", uw);
  t.set_f32("MakerUw", uw);
  t.set_f32("SolarTransmittance", g);
  t.set_f32("GlazingCorrection", glazed_share);
  t.set_f32("Ug", 0.6f);
  t.set_f32("Slope", 90.0f);
  t.set_f32("UN20", code == "DoorExt11" ? 1.7f : 1.5f);
  t.set_f32("Emissivity", 0.84f);
  t.set_f32("Used", 1.0f);
  t.set_f32("IncidenceAngleEffect", 1.0f);
  t.set_f32("PaneCount", 2.0f);  // three panes
  b.add<WindowTypeRecordLayout>(t);
}

// ---- Envelope of the zone. ----

struct Wall {
  Orientation orientation;
  float gross;  // gross area of the facade [m²]
  float openings;  // area of its windows and doors [m²]
};

void add_opaque(testsupport::TaskBuilder& b, int zone, std::string_view type, std::string_view code,
                Orientation orientation, float slope, float net, float gross, float u, float un20, float absorptance) {
  OpaqueRecord r = new_opaque_record(false);
  r.set_text("TypeName", type);
  r.set_text("RequirementCode", code);
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("NetSurface", net);
  r.set_f32("GrossSurface", gross);
  r.set_f32("UValue", u);
  r.set_f32("RequiredUN20", un20);
  r.set_f32("RequiredURq", un20);
  r.set_f32("RecommendedURec", un20 * 0.6f);
  r.set_f32("Slope", slope);
  r.set_i16("Orientation", static_cast<int16_t>(orientation));
  r.set_f32("TemperatureReductionFactor", 1.0f);
  r.set_f32("SolarAbsorptance", absorptance);
  r.set_f32("ShadingFactorFh", 1.0f);
  r.set_f32("ShadingFactorFf", 1.0f);
  r.set_f32("ShadingFactorFc", 1.0f);
  r.set_f32("Emissivity", 0.9f);
  r.set_f32("SkyViewFactor", slope < 45.0f ? 1.0f : 0.5f);
  b.add_to_zone<OpaqueRecordLayout>(zone, r);
}

struct WindowGroup {
  std::string_view type;
  Orientation orientation;
  float width;
  float height;
  int16_t count;
  float u;
  float g;
  std::string_view code;
};

void add_windows(testsupport::TaskBuilder& b, int zone, float& next_id, const WindowGroup& w) {
  TransparentRecord r = new_transparent_record(next_id, false);
  next_id += 1.0f;
  r.set_i16("IncludeInCalculation", 1);
  r.set_text("WindowTypeName", w.type);
  r.set_text("RequirementCode", w.code);
  r.set_f32("Width", w.width);
  r.set_f32("Height", w.height);
  r.set_i16("WindowCount", w.count);
  r.set_f32("UValue", w.u);
  r.set_f32("RequiredU20", w.code == "DoorExt11" ? 1.7f : 1.5f);
  r.set_f32("RequiredUSpecific", w.code == "DoorExt11" ? 1.7f : 1.5f);
  r.set_f32("RecommendedU", w.code == "DoorExt11" ? 1.2f : 1.2f);
  r.set_i16("Orientation", static_cast<int16_t>(w.orientation));
  r.set_f32("Slope", 90.0f);
  r.set_f32("SolarTransmittance", w.g);
  r.set_f32("GlazingCorrectionFactor", w.g > 0.0f ? 0.7f : 0.0f);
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

void add_slab_on_ground(testsupport::TaskBuilder& b, int zone, float area, float perimeter, float wind) {
  FloorRecord r = new_floor_record(wind);
  r.set_i16("CalcMethod", static_cast<int16_t>(FloorCalcMethod::Detailed));
  r.set_i16("FloorType", static_cast<int16_t>(FloorType::SlabOnGround));
  r.set_i16("Included", 1);
  r.set_text("CompositionName", kFloorType);
  r.set_text("TypeCode", "FloorGro22");
  r.set_f32("UN20", 0.45f);
  r.set_f32("URq", 0.45f);
  r.set_f32("URec", 0.30f);
  r.set_f32("GroundConductivity", 2.0f);
  r.set_f32("JunctionPsi", 0.10f);
  r.set_f32("GroundwaterFactor", 1.0f);
  r.set_f32("FloorArea", area);
  r.set_f32("ExposedPerimeter", perimeter);
  r.set_f32("SlabWallThickness", 0.48f);
  r.set_f32("SlabFloorResistance", 4.3f);
  r.set_i16("EdgeInsulation", static_cast<int16_t>(EdgeInsulation::Vertical));
  r.set_f32("EdgeThickness", 0.10f);
  r.set_f32("EdgeConductivity", 0.034f);
  r.set_f32("EdgeWidth", 0.80f);
  b.add_to_zone<FloorRecordLayout>(zone, r);
}

struct Bridge {
  std::string_view name;
  float length;
  float psi;
};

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

// ---- Equipment (DT5). ----

void add_gas_boiler(testsupport::TaskBuilder& b, std::string_view name, float output_kw) {
  EquipmentRecord e = new_equipment_record();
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
  e.set_i16("HeatSourceEnexCode", 2);
  e.set_f32("RatedHeatingOutput", output_kw);
  e.set_f32("RatedDhwOutput", output_kw);
  e.set_f32("AvailableHeatingPower", -1000.0f);
  e.set_f32("AvailableDhwPower", -1000.0f);
  e.set_f32("AvailableCoolingPower", -1000.0f);
  b.add<EquipmentRecordLayout>(e);
}

// ---- Zone record (DT2). ----

void set_monthly(ZoneRecord& z, ZoneRecord::F32 field, float value) {
  for (std::size_t m = 0; m < field.field().count; ++m) z.set_f32(field, value, m);
}

struct ZoneSize {
  float volume;          // built volume from external dimensions [m³]
  float reference_area;  // energy reference area [m²]
  float floor_area;      // internal floor area [m²]
  float persons;
  float hot_water_m3;    // annual hot-water use [m³]
};

// The values the zone page shows from the residential sub-zone of the standard profile, and the
// boiler as the source of heating system 1 and hot-water system 1.
ZoneRecord residential_zone(std::string_view name, const ZoneSize& size, std::string_view boiler,
                            float boiler_output_kw) {
  ZoneRecord z = new_zone_record();
  z.set_text("Nazev", name);
  z.set_text("Komentar", "obytné místnosti obou podlaží");
  z.set_u8("TypRefZony", 0);
  z.set_f32("Tim", 20.0f);
  z.set_f32("PlochaNaOsobu", size.floor_area / size.persons);
  z.set_f32("VypoctenyPocetOsob", size.persons);
  z.set_f32("PocetBJ", 1.0f);
  z.set_f32("V", size.volume);
  z.set_f32("ProcentoVzduchu", 80.0f);
  z.set_f32("ObjemVzduchu", size.volume * 0.8f);
  z.set_f32("EnVztPlocha", size.reference_area);
  z.set_f32("CistaPodlPlocha", size.floor_area);
  z.set_f32("CinitelDenniOsv", 2.0f);
  set_monthly(z, "vyt_Ti", 20.0f);
  set_monthly(z, "chlaz_Ti", 26.0f);
  z.set_i16("TypVetrani", static_cast<int16_t>(VentilationType::Natural));
  z.set_f32("ProcentoPrirozVetrani", 100.0f);
  set_monthly(z, "IntPrirozVetrani", 0.5f);
  z.set_f32("IntPrirozVetraniMimoProvoz", 0.5f);
  set_monthly(z, "IntPrirozVetraniMimoProvoz_m", 0.5f);
  // Lighting.
  z.set_text("osv_PrevazTypZdroju", "LED zdroje");
  z.set_f32("osv_MernyPrikonOsvetleni", 0.05f);
  set_monthly(z, "osv_OsvetlenostDen", 150.0f);
  set_monthly(z, "osv_OsvetlenostNoc", 150.0f);
  z.set_f32("osv_IndexZony", 1.0f);
  z.set_f32("osv_CinitelKonstOsv", 1.0f);
  z.set_f32("osv_CinitelRizeni", 1.0f);
  z.set_f32("osv_CinitelTypuZdroju", 1.0f);
  z.set_f32("osv_UcinnostSvetel", 80.0f);
  z.set_f32("osv_CinitelUdrzby", 0.8f);
  // Internal gains and moisture of the residential profile.
  set_monthly(z, "PodilPritomnostiOsob", 100.0f);
  set_monthly(z, "ZiskOsoby", 1.09f);
  set_monthly(z, "PodilProvozuSpotrebicu", 100.0f);
  set_monthly(z, "ZiskSpotrebice", 1.56f);
  set_monthly(z, "ProdukceVP_m", 0.78f);
  set_monthly(z, "PodilProdukceVP", 100.0f);
  z.set_f32("ProdukceVP", 0.78f);
  // Hot water: the annual use and its months by their days.
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  z.set_f32("tv_ObjemTV", size.hot_water_m3, 0);
  for (std::size_t m = 0; m < 12; ++m) z.set_f32("tv_ObjemTV", size.hot_water_m3 * kDays[m] / 365.0f, m + 1);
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
  z.set_f32("vyt_Zdroj.DistribuceVne", 100.0f, 0);
  // Hot-water system 1: the same boiler with an indirectly heated tank.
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
  z.set_f32("tv_Zdroj.DistribuceVne", 100.0f, 0);
  z.set_u8("tv_nadrz_Pocet", 1);
  z.set_f32("tv_nadrz_Objem", 160.0f, 0);
  z.set_f32("tv_nadrz_MernaZtrata", 5.5f, 0);
  z.set_text("tv_nadrz_Zdroj", boiler, at_tank(0, 0));
  z.set_f32("tv_nadrz_PodilZdroje", 100.0f, at_tank(0, 0));
  z.set_i16("ZdrojElektriny", 0);
  return z;
}

// ---- Sub-zone (D) with the residential standard profile. ----

// Hours 1..24 of a day of the residential standard profile.
using DayHours = std::array<float, 24>;

// The fields of one schedule block that hold its hourly courses.
struct ProfileFields {
  SubZoneRecord::F32 days;
  SubZoneRecord::F32 atypical1;
  SubZoneRecord::F32 atypical2;
  SubZoneRecord::U8 mode;
};

// Every day type (working day, Saturday, Sunday, holiday, exceptional operation) takes `hours`.
void set_profiles(SubZoneRecord& s, const ProfileFields& f, const DayHours& hours) {
  for (std::size_t k = 0; k < 3; ++k)
    for (std::size_t h = 0; h < 24; ++h) s.set_f32(f.days, hours[h], 24 * k + h);
  for (std::size_t h = 0; h < 24; ++h) {
    s.set_f32(f.atypical1, hours[h], h);
    s.set_f32(f.atypical2, hours[h], h);
  }
  s.set_u8(f.mode, sub_zone::kHourlyProfiles);
}

void set_values(SubZoneRecord& s, SubZoneRecord::F32 field, float value) {
  for (std::size_t m = 0; m < 13; ++m) s.set_f32(field, value, m);
}

SubZoneRecord residential_sub_zone(std::string_view name, const ZoneSize& size) {
  // The hourly courses of the family-house profile (working day; the other day types alike).
  constexpr DayHours kPeople = {1.75f, 1.75f, 1.75f, 1.75f, 1.75f, 1.75f, 1.31f, 0.88f, 0.44f, 0.44f, 0.44f, 0.44f,
                                0.44f, 0.44f, 0.44f, 0.44f, 0.88f, 1.31f, 1.75f, 1.75f, 1.75f, 1.75f, 1.75f, 1.75f};
  constexpr DayHours kAppliances = {2.5f,  2.5f,  2.5f,  2.5f,  2.5f,  2.5f,  1.88f, 1.25f,
                                    0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 0.62f,
                                    1.25f, 1.88f, 2.5f,  2.5f,  2.5f,  2.5f,  2.5f,  2.5f};
  constexpr DayHours kMoisture = {1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 0.94f, 0.62f,
                                  0.31f, 0.31f, 0.31f, 0.31f, 0.31f, 0.31f, 0.31f, 0.31f,
                                  0.62f, 0.94f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f};
  constexpr DayHours kHotWater = {0, 0, 0, 0, 0, 2, 10, 12, 6, 3, 3, 4, 4, 3, 3, 3, 4, 7, 10, 12, 9, 5, 0, 0};
  constexpr DayHours kOccupancy = {100, 100, 100, 100, 100, 100, 75, 50, 25, 25, 25, 25,
                                   25,  25,  25,  25,  50,  75,  100, 100, 100, 100, 100, 100};
  SubZoneRecord s = new_sub_zone_record();
  s.set_text("Name", name);
  s.set_i16("IncludeInCalculation", 1);
  s.set_u8("SubZoneKind", sub_zone::kResidential);
  s.set_u8("ProfileKind", sub_zone::kStandardProfile);
  s.set_u8("StandardProfileResidential", 0);  // "Obytné zóny - RD - byt"
  s.set_f32("Volume", size.volume);
  s.set_f32("AirVolumePercent", 80.0f);
  s.set_f32("AirVolume", size.volume * 0.8f);
  s.set_f32("ReferenceFloorSpace", size.reference_area);
  s.set_f32("InternalFloorSpace", size.floor_area);
  s.set_f32("FloorSpacePerPerson", 40.0f);
  s.set_u8("PersonsMode", 0);
  s.set_f32("MaxPersons", size.persons);
  s.set_f32("DwellingUnits", 1.0f);
  s.set_f32("DesignInternalTemperature", 20.0f);
  s.set_u8("HasDaylight", 1);
  s.set_f32("DaylightFactor", 2.0f);
  s.set_f32("RequiredIlluminance", 150.0f);
  s.set_f32("AbsenceFactor", 0.0f);
  s.set_f32("RoomIndex", 1.0f);
  s.set_f32("SpaceUseFactor", 1.0f);
  s.set_f32("DaylightDependencyFactor", 1.0f);
  s.set_f32("ConstantIlluminanceFactor", 1.0f);
  s.set_f32("LightSourceTypeFactor", 1.0f);
  s.set_f32("ControlSystemFactor", 1.0f);
  s.set_f32("MaintenanceFactor", 0.8f);
  s.set_f32("LightSourceEfficacy", 80.0f);
  s.set_u8("LightingPowerMethod", 0);
  s.set_u8("LightingType", 0);
  s.set_f32("LightingSpecificPower", 0.05f);
  s.set_u8("LightingControl", 0);
  s.set_f32("HotWaterPerUnit", 40.0f);
  s.set_u8("HotWaterUnitKind", 0);
  s.set_f32("HotWaterUnits", size.persons);
  s.set_f32("HotWaterReduction", 1.0f);
  s.set_u8("HotWaterDaysPerWeek", 7);
  s.set_f32("HotWaterPerDay", 40.0f * size.persons);
  // Heating at 20 °C all year, no cooling.
  s.set_u8("Heated", 1);
  set_values(s, "HeatingSetpoint.Values", 20.0f);
  s.set_u8("HeatingSetpoint.Mode", sub_zone::kOneValue);
  set_values(s, "CoolingSetpoint.Values", 50.0f);
  s.set_u8("CoolingSetpoint.Mode", sub_zone::kOneValue);
  // Natural ventilation 0.5 1/h.
  s.set_u8("VentilationType", 0);
  s.set_f32("AirChangeOutsideUse", 0.5f);
  s.set_f32("FreshAirFullUse", 0.5f);
  s.set_f32("FreshAirUnit", 0.0f);
  set_values(s, "NaturalVentilation.Values", 0.5f);
  s.set_u8("NaturalVentilation.Mode", sub_zone::kOneValue);
  s.set_u8("ForcedVentilation.Mode", sub_zone::kNotGiven);
  // Gains, moisture, hot water and occupancy by the hourly courses.
  set_values(s, "PeopleGains.Values", 1.75f);
  set_values(s, "PeopleGains.PresenceShare", 100.0f);
  set_profiles(s,
               {"PeopleGains.DayProfiles", "PeopleGains.Atypical1Profile",
                "PeopleGains.Atypical2Profile", "PeopleGains.Mode"},
               kPeople);
  set_values(s, "ApplianceGains.Values", 2.5f);
  set_values(s, "ApplianceGains.OperationShare", 100.0f);
  set_profiles(s,
               {"ApplianceGains.DayProfiles", "ApplianceGains.Atypical1Profile",
                "ApplianceGains.Atypical2Profile", "ApplianceGains.Mode"},
               kAppliances);
  set_values(s, "Lighting.DayValues", 150.0f);
  set_values(s, "Lighting.NightValues", 150.0f);
  s.set_u8("Lighting.Mode", sub_zone::kOneValue);
  set_values(s, "MoistureProduction.Values", 1.25f);
  set_values(s, "MoistureProduction.ProductionShare", 100.0f);
  set_profiles(s,
               {"MoistureProduction.DayProfiles", "MoistureProduction.Atypical1Profile",
                "MoistureProduction.Atypical2Profile", "MoistureProduction.Mode"},
               kMoisture);
  set_profiles(s,
               {"HotWater.DayProfiles", "HotWater.Atypical1Profile",
                "HotWater.Atypical2Profile", "HotWater.Mode"},
               kHotWater);
  set_values(s, "HotWater.DrawOffShares", 100.0f);
  s.set_f32("HotWater.DrawOffSum", 365.0f);
  set_hot_water_annual_total(s, size.hot_water_m3);
  s.set_u8("MinHumidity.Mode", sub_zone::kNotGiven);
  s.set_u8("MaxHumidity.Mode", sub_zone::kNotGiven);
  set_values(s, "Occupancy.Values", 100.0f);
  set_profiles(s,
               {"Occupancy.DayProfiles", "Occupancy.Atypical1Profile",
                "Occupancy.Atypical2Profile", "Occupancy.Mode"},
               kOccupancy);
  return s;
}

// ---- The tasks. ----

void fill_task_record(TaskRecord& task, std::string_view building, std::string_view description) {
  task.set_text("NazevBudovy", building);
  task.set_text("Zakazka", "Vzorová úloha");
  task.set_text("Zpracovatel", "Energetický specialista");
  task.set_text("Datum", "17.12.2026");
  task.set_text("UcelPENB", "nová budova");
  task.set_i16("TypBudovy", 0);    // family house
  task.set_i16("TypVypoctu", 0);   // hourly calculation
  task.set_i16("Pozadavek", 0);
  task.set_i16("KlimaData", 0);    // the uniform national climate data
  task.set_text("NazevLokality", "Česká republika");
  task.set_f32("ZemSirka", 49.69f);
  task.set_f32("ZemDelka", 18.11f);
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

// RodinnyDum: 10 × 8 m, two storeys of 2.9 m under a pitched roof; gross heights from the slab.
void write_family_house(const std::filesystem::path& dir) {
  testsupport::TaskBuilder b(dir, "RodinnyDum", 2023);
  fill_task_record(b.task(), "Rodinný dům Mošnov",
                   "Dvoupodlažní nepodsklepený rodinný dům z pórobetonu s kontaktním zateplením, "
                   "sedlová střecha, vytápění a příprava teplé vody plynovým kondenzačním kotlem.");
  const float wind = b.task().f32("RychlostVetru");

  const ZoneSize size{480.0f, 160.0f, 136.0f, 4.0f, 58.4f};
  add_gas_boiler(b, kBoiler, 18.0f);
  b.add<ZoneRecordLayout>(residential_zone("Obytná zóna", size, kBoiler, 18.0f));
  add_compositions(b);
  add_window_type(b, kWindowType, 1.25f, 1.5f, 0.8f, 0.5f, 0.7f, "WinExtVe11");
  add_window_type(b, kDoorType, 1.1f, 2.1f, 1.1f, 0.0f, 0.0f, "DoorExt11");

  // Windows and doors: south living room, the other sides bedrooms and the entrance on the north.
  float id = 1.0f;
  const WindowGroup windows[] = {
      {kWindowType, Orientation::South, 1.25f, 1.5f, 6, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::East, 1.25f, 1.5f, 2, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::West, 1.25f, 1.5f, 2, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::North, 1.25f, 1.5f, 2, 0.8f, 0.5f, "WinExtVe11"},
      {kDoorType, Orientation::North, 1.1f, 2.1f, 1, 1.1f, 0.0f, "DoorExt11"},
  };
  for (const WindowGroup& w : windows) add_windows(b, 1, id, w);

  // Walls 5.8 m high: 10 m long to the north and south, 8 m to the east and west.
  const Wall walls[] = {
      {Orientation::South, 58.0f, 11.25f},
      {Orientation::North, 58.0f, 6.06f},
      {Orientation::East, 46.4f, 3.75f},
      {Orientation::West, 46.4f, 3.75f},
  };
  for (const Wall& w : walls) {
    add_opaque(b, 1, kWallType, "WallExtH22", w.orientation, 90.0f, w.gross - w.openings, w.gross, 0.14f, 0.30f,
               0.6f);
  }
  // The roof: two planes of 10 × 5.3 m sloped at 35°, to the south and to the north.
  add_opaque(b, 1, kRoofType, "RoofSlo22", Orientation::South, 35.0f, 53.0f, 53.0f, 0.14f, 0.24f, 0.8f);
  add_opaque(b, 1, kRoofType, "RoofSlo22", Orientation::North, 35.0f, 53.0f, 53.0f, 0.14f, 0.24f, 0.8f);
  add_slab_on_ground(b, 1, 80.0f, 36.0f, wind);

  constexpr Bridge kBridges[] = {
      {"Kout obvodových stěn", 23.2f, -0.05f},
      {"Stěna / střecha u pozednice", 20.0f, 0.04f},
      {"Stěna / štít u krajní krokve", 16.0f, 0.03f},
      {"Stěna / stropní konstrukce", 36.0f, 0.02f},
  };
  add_thermal_bridges(b, 1, kBridges);
  b.add_to_zone<SubZoneRecordLayout>(1, residential_sub_zone("Byt rodinného domu", size));
  b.comment("Vzorová úloha: dvoupodlažní rodinný dům s jednou vytápěnou zónou");
  b.write();
}


// ---- DvouzonovyDum: the same house split by storeys, the upper floor cooled, PV on the south roof. ----

constexpr std::string_view kSplitUnit = "Split jednotka 3,5 kW";

void add_split_unit(testsupport::TaskBuilder& b, std::string_view name, float output_kw) {
  EquipmentRecord e = new_equipment_record();
  e.set_text("Name", name);
  e.set_i16("DeviceKind", static_cast<int16_t>(EquipmentKind::ColdSource));
  e.set_i16("InUse", 1);
  e.set_i16("ColdSourceType", 0);
  e.set_f32("SeasonalCoolingFactor", 3.5f);
  e.set_i16("ColdCarrier", 5);  // grid electricity
  e.set_f32("ColdCarrierPrimaryFactor", 2.6f);
  e.set_f32("ColdCarrierCo2Factor", 0.86f);
  e.set_f32("RatedCoolingOutput", output_kw);
  e.set_f32("AvailableHeatingPower", -1000.0f);
  e.set_f32("AvailableDhwPower", -1000.0f);
  e.set_f32("AvailableCoolingPower", -1000.0f);
  b.add<EquipmentRecordLayout>(e);
}

// Cooling system 1 of a zone: the split unit, to 26 °C.
void set_cooling(ZoneRecord& z, SubZoneRecord& s, std::string_view unit, float output_kw) {
  z.set_u8("Chlazeni", 1);
  set_monthly(z, "chlaz_Ti", 26.0f);
  z.set_text("chl_NazevSoustavy", "Chlazení split jednotkou", 0);
  z.set_f32("chl_PrikonRegulace", 2.0f, 0);
  z.set_text("chl_Zdroj.Nazev", unit, 0);
  z.set_u8("chl_TypPodiluZdroju", 0, 0);
  z.set_f32("chl_PodilZdroje", 100.0f, 0);
  z.set_u8("chl_Zdroj.TypZdroje", 0, 0);
  z.set_f32("chl_Zdroj.EER", 3.5f, 0);
  z.set_u8("chl_Zdroj.Energonositel", 5, 0);
  z.set_f32("chl_Zdroj.fNPE", 2.6f, 0);
  z.set_f32("chl_Zdroj.fCO2", 0.86f, 0);
  z.set_f32("chl_Zdroj.DistribuceVne", 100.0f, 0);
  z.set_f32("chl_Zdroj.ChladVykon", output_kw, 0);
  s.set_u8("Cooled", 1);
  set_values(s, "CoolingSetpoint.Values", 26.0f);
}

// Photovoltaics computed hourly; the electricity serves the building first.
void add_photovoltaics(testsupport::TaskBuilder& b, ZoneRecord& z, int zone) {
  const TaskRecord& task = b.task();
  PvSystemRecord pv = new_pv_system_record(task.text("NazevLokality"), task.f32("ZemSirka"), task.f32("Albedo"));
  pv.set_text("PanelName", "Monokrystalický panel 400 Wp");
  pv.set_f32("PanelSurface", 1.95f);
  pv.set_f32("PanelEfficiency", 20.5f);
  pv.set_f32("PowerTemperatureCoefficient", -0.35f);
  pv.set_f32("AngularLossFactor", 0.95f);
  pv.set_i16("TemperatureMethod", 0);
  pv.set_f32("NominalOperatingTemperature", 45.0f);
  pv.set_i16("LowIrradianceMethod", 1);
  pv.set_i16("PanelTechnology", 0);
  pv.set_i16("Orientation", static_cast<int16_t>(Orientation::South));
  pv.set_f32("PanelAzimuth", 0.0f);
  pv.set_f32("PanelTilt", 35.0f);
  pv.set_i16("MountingType", 1);
  pv.set_i16("ShadingMode", 0);
  pv.set_f32("ShadingFactor", 1.0f);
  pv.set_i16("PanelCount", 10);
  pv.set_text("InverterName", "Střídač 4 kW");
  pv.set_f32("InverterMaxEfficiency", 97.5f);
  pv.set_f32("InverterEuroEfficiency", 96.5f);
  pv.set_f32("DcLosses", 2.0f);
  pv.set_f32("AcLosses", 1.0f);
  pv.set_f32("OtherLosses", 2.0f);
  b.add_to_zone<PvSystemRecordLayout>(zone, pv);
  z.set_u8("fv_Vypocet", 2);
  z.set_u8("fv_ZpusobVyuziti", 0);
  z.set_i16("fv_Rozdeleni", 1);
  z.set_i16("fv_JenMistoSite", 1);
}

void write_two_zone_house(const std::filesystem::path& dir) {
  testsupport::TaskBuilder b(dir, "DvouzonovyDum", 2023);
  fill_task_record(b.task(), "Rodinný dům Mošnov - dvě zóny",
                   "Dvoupodlažní rodinný dům rozdělený na zónu přízemí (denní část) a zónu podkroví "
                   "(noční část, chlazená split jednotkou); fotovoltaický systém na jižní střeše.");
  const float wind = b.task().f32("RychlostVetru");
  const ZoneSize ground{240.0f, 80.0f, 68.0f, 2.0f, 29.2f};
  const ZoneSize upper{240.0f, 80.0f, 68.0f, 2.0f, 29.2f};
  add_gas_boiler(b, kBoiler, 18.0f);
  add_split_unit(b, kSplitUnit, 3.5f);
  add_compositions(b);
  add_window_type(b, kWindowType, 1.25f, 1.5f, 0.8f, 0.5f, 0.7f, "WinExtVe11");
  add_window_type(b, kDoorType, 1.1f, 2.1f, 1.1f, 0.0f, 0.0f, "DoorExt11");

  ZoneRecord z1 = residential_zone("Přízemí - denní část", ground, kBoiler, 18.0f);
  SubZoneRecord s1 = residential_sub_zone("Denní část bytu", ground);
  ZoneRecord z2 = residential_zone("Podkroví - noční část", upper, kBoiler, 18.0f);
  SubZoneRecord s2 = residential_sub_zone("Noční část bytu", upper);
  set_cooling(z2, s2, kSplitUnit, 3.5f);
  add_photovoltaics(b, z1, 1);
  b.add<ZoneRecordLayout>(z1);
  b.add<ZoneRecordLayout>(z2);

  float id = 1.0f;
  const WindowGroup ground_windows[] = {
      {kWindowType, Orientation::South, 1.25f, 1.5f, 3, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::East, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::West, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::North, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kDoorType, Orientation::North, 1.1f, 2.1f, 1, 1.1f, 0.0f, "DoorExt11"},
  };
  for (const WindowGroup& w : ground_windows) add_windows(b, 1, id, w);
  const WindowGroup upper_windows[] = {
      {kWindowType, Orientation::South, 1.25f, 1.5f, 3, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::East, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::West, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::North, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
  };
  for (const WindowGroup& w : upper_windows) add_windows(b, 2, id, w);

  // Each storey has 2.9 m of the facades.
  const Wall ground_walls[] = {
      {Orientation::South, 29.0f, 5.63f},
      {Orientation::North, 29.0f, 4.19f},
      {Orientation::East, 23.2f, 1.88f},
      {Orientation::West, 23.2f, 1.88f},
  };
  for (const Wall& w : ground_walls) {
    add_opaque(b, 1, kWallType, "WallExtH22", w.orientation, 90.0f, w.gross - w.openings, w.gross, 0.14f, 0.30f,
               0.6f);
  }
  const Wall upper_walls[] = {
      {Orientation::South, 29.0f, 5.63f},
      {Orientation::North, 29.0f, 1.88f},
      {Orientation::East, 23.2f, 1.88f},
      {Orientation::West, 23.2f, 1.88f},
  };
  for (const Wall& w : upper_walls) {
    add_opaque(b, 2, kWallType, "WallExtH22", w.orientation, 90.0f, w.gross - w.openings, w.gross, 0.14f, 0.30f,
               0.6f);
  }
  add_opaque(b, 2, kRoofType, "RoofSlo22", Orientation::South, 35.0f, 53.0f, 53.0f, 0.14f, 0.24f, 0.8f);
  add_opaque(b, 2, kRoofType, "RoofSlo22", Orientation::North, 35.0f, 53.0f, 53.0f, 0.14f, 0.24f, 0.8f);
  add_slab_on_ground(b, 1, 80.0f, 36.0f, wind);

  constexpr Bridge kGroundBridges[] = {
      {"Kout obvodových stěn", 11.6f, -0.05f},
      {"Stěna / stropní konstrukce", 36.0f, 0.02f},
  };
  add_thermal_bridges(b, 1, kGroundBridges);
  constexpr Bridge kUpperBridges[] = {
      {"Kout obvodových stěn", 11.6f, -0.05f},
      {"Stěna / střecha u pozednice", 20.0f, 0.04f},
      {"Stěna / štít u krajní krokve", 16.0f, 0.03f},
  };
  add_thermal_bridges(b, 2, kUpperBridges);
  b.add_to_zone<SubZoneRecordLayout>(1, s1);
  b.add_to_zone<SubZoneRecordLayout>(2, s2);
  b.comment("Vzorová úloha: rodinný dům se dvěma zónami, chlazením podkroví a fotovoltaikou");
  b.write();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "použití: make_example_tasks <složka>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder / "RodinnyDum");
    write_family_house(folder / "RodinnyDum");
    std::filesystem::create_directories(folder / "DvouzonovyDum");
    write_two_zone_house(folder / "DvouzonovyDum");
  } catch (const std::exception& e) {
    std::cerr << "Vzorové úlohy nelze zapsat: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
