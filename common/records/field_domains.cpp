// field_domains.cpp: the domain table of the record fields.
#include "common/records/field_domains.h"

#include <array>
#include <limits>

namespace common::records {

namespace {

constexpr double kNone = std::numeric_limits<double>::max();
constexpr double kAbsoluteZero = -273.15;

constexpr std::string_view kFlag = "příznak má hodnotu 0 nebo 1";
constexpr std::string_view kNotNegative = "tato veličina nemůže být záporná";
constexpr std::string_view kPercent = "podíl v procentech leží mezi 0 a 100 %";
constexpr std::string_view kTemperature = "teplota nemůže být nižší než absolutní nula (-273,15 °C)";
constexpr std::string_view kFraction = "tato veličina leží mezi 0 a 1";

constexpr std::array kDomains = {
    // The task: the place on the Earth, the monthly climate and the codes the calculation branches on.
    FieldDomain{"TaskRecord", "ZemSirka", -90.0, 90.0, "zeměpisná šířka leží mezi -90° a 90°"},
    FieldDomain{"TaskRecord", "CasovePasmo", -14.0, 14.0, "časové pásmo leží mezi -14 h a +14 h"},
    FieldDomain{"TaskRecord", "Te", kAbsoluteZero, kNone, kTemperature},
    FieldDomain{"TaskRecord", "TeNavrhova", kAbsoluteZero, kNone, kTemperature},
    FieldDomain{"TaskRecord", "RH", 0.0, 100.0, "relativní vlhkost leží mezi 0 a 100 %"},
    FieldDomain{"TaskRecord", "Sol", 0.0, kNone, kNotNegative},
    FieldDomain{"TaskRecord", "RychlostVetru", 0.0, kNone, kNotNegative},
    FieldDomain{"TaskRecord", "Albedo", 0.0, 1.0, kFraction},
    FieldDomain{"TaskRecord", "TypBudovy", 0, 2, "typ budovy má kód 0 až 2"},
    FieldDomain{"TaskRecord", "TypVypoctu", 0, 2, "typ výpočtu má kód 0 až 2"},
    FieldDomain{"TaskRecord", "Pozadavek", 0, 4, "hodnocený požadavek má kód 0 až 4"},
    FieldDomain{"TaskRecord", "KlimaData", 0, 1, "volba klimatických dat má kód 0 nebo 1"},

    // A zone: flags, sizes, shares and temperatures.
    FieldDomain{"ZoneRecord", "Zahrnout", 0, 1, kFlag},
    FieldDomain{"ZoneRecord", "Vytapeni", 0, 1, kFlag},
    FieldDomain{"ZoneRecord", "Chlazeni", 0, 1, kFlag},
    FieldDomain{"ZoneRecord", "TypRefZony", 0, 1, "typ referenční zóny má kód 0 nebo 1"},
    FieldDomain{"ZoneRecord", "TypVetrani", -1, 2, "typ větrání má kód -1 až 2"},
    FieldDomain{"ZoneRecord", "Tim", kAbsoluteZero, kNone, kTemperature},
    FieldDomain{"ZoneRecord", "vyt_Ti", kAbsoluteZero, kNone, kTemperature},
    FieldDomain{"ZoneRecord", "chlaz_Ti", kAbsoluteZero, kNone, kTemperature},
    FieldDomain{"ZoneRecord", "tv_TStudene", kAbsoluteZero, kNone, kTemperature},
    FieldDomain{"ZoneRecord", "tv_TTeple", kAbsoluteZero, kNone, kTemperature},
    FieldDomain{"ZoneRecord", "V", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "ObjemVzduchu", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "EnVztPlocha", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "CistaPodlPlocha", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "PlochaNaOsobu", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "VypoctenyPocetOsob", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "IntPrirozVetrani", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "PrutokINJmen", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "PrutokOUTJmen", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "PrumPrutokIN", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "PrumPrutokOUT", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "tv_ObjemTV", 0.0, kNone, kNotNegative},
    FieldDomain{"ZoneRecord", "ProcentoVzduchu", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "ProcentoPrirozVetrani", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilProvozuNucVetrani", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilPritomnostiOsob", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilProvozuSpotrebicu", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilVyuzitiZisku", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilProdukceVP", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "osv_ProvozBezVent", 0.0, 100.0, kPercent},

    // The kind of a technical equipment type selects its whole parameter set.
    FieldDomain{"EquipmentRecord", "DeviceKind", 0, 4, "druh zařízení má kód 0 až 4"},

    // Layers of a construction type: no layer of a building is thicker than 10 m.
    FieldDomain{"CompositionRecord", "D", 0.0, 10.0, "tloušťka vrstvy leží mezi 0 a 10 m"},
    FieldDomain{"CompositionRecord", "La", 0.0, kNone, kNotNegative},
    FieldDomain{"CompositionRecord", "C", 0.0, kNone, kNotNegative},
    FieldDomain{"CompositionRecord", "Ro", 0.0, kNone, kNotNegative},
    FieldDomain{"CompositionRecord", "Rsi", 0.0, kNone, kNotNegative},
    FieldDomain{"CompositionRecord", "Rse", 0.0, kNone, kNotNegative},

    // The envelope of a zone.
    FieldDomain{"OpaqueRecord", "NetSurface", 0.0, kNone, kNotNegative},
    FieldDomain{"OpaqueRecord", "GrossSurface", 0.0, kNone, kNotNegative},
    FieldDomain{"OpaqueRecord", "UValue", 0.0, kNone, kNotNegative},
    // b = (θi − θu) / (θi − θe): beyond ±100 the adjacent space would lie thousands of kelvin away.
    FieldDomain{"OpaqueRecord", "TemperatureReductionFactor", -100.0, 100.0,
                "činitel teplotní redukce leží mezi -100 a 100"},
    FieldDomain{"TransparentRecord", "Width", 0.0, kNone, kNotNegative},
    FieldDomain{"TransparentRecord", "Height", 0.0, kNone, kNotNegative},
    FieldDomain{"TransparentRecord", "UValue", 0.0, kNone, kNotNegative},
    FieldDomain{"TransparentRecord", "WindowCount", 0, kNone, kNotNegative},
    FieldDomain{"TransparentRecord", "SolarTransmittance", 0.0, 1.0, kFraction},
    FieldDomain{"FloorRecord", "CalcMethod", 0, 1, "způsob výpočtu má kód 0 nebo 1"},
    FieldDomain{"FloorRecord", "FloorType", 0, 3, "typ konstrukce přilehlé k zemině má kód 0 až 3"},
    FieldDomain{"FloorRecord", "FloorArea", 0.0, kNone, kNotNegative},
    FieldDomain{"FloorRecord", "ExposedPerimeter", 0.0, kNone, kNotNegative},
    FieldDomain{"UnheatedSpaceRecord", "AirVolume", 0.0, kNone, kNotNegative},
};

}  // namespace

std::span<const FieldDomain> field_domains() { return kDomains; }

const FieldDomain* find_field_domain(std::string_view layout, std::string_view field) {
  for (const FieldDomain& d : kDomains)
    if (d.layout == layout && d.field == field) return &d;
  return nullptr;
}

}  // namespace common::records
