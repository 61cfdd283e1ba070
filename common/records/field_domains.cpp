// field_domains.cpp: the domain table of the record fields.
#include "common/records/field_domains.h"

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <unordered_map>
#include <utility>

namespace common::records {

namespace {

// Stands in the upper column of the table where a quantity has no sensible ceiling. Every finite
// double is at most this value, so only the lower bound limits such a field; infinity still lies
// above it.
constexpr double kNone = std::numeric_limits<double>::max();
constexpr double kAbsoluteZero = -273.15;

// Upper ends of what a building can have: no area of one building reaches 10 km², no length 100 km,
// no volume 1 km³; nothing outside these is a value, only a slip of the keyboard or a damaged file.
constexpr double kLargestArea = 1e7;
// 100 km, for running lengths: pipe runs, thermal bridges and the exposed perimeter of a floor. A
// single width or height takes the tighter kLargestDimension.
constexpr double kLargestLength = 1e5;
// 10 km, for one width or height. Each limit bounds one field on its own: a width and a height of
// 10,000 m both lie inside, although their product of 1e8 m² is ten times kLargestArea.
constexpr double kLargestDimension = 1e4;
// Covers both the building volumes and the air volumes of zones, sub-zones, floors and unheated
// spaces [m³]. The yearly hot water volume of a zone has its own, lower limit in the table.
constexpr double kLargestVolume = 1e9;
constexpr double kLargestFlow = 1e8;  // m³/h
// A construction without any layer still has its surface resistances: U stays far below 20 W/(m²·K).
constexpr double kLargestU = 20.0;
// The thermal-bridge pages only warn outside ±100 W/(m·K) and ±100 W/K: the domain lies beyond that.
constexpr double kLargestPsi = 1000.0;
// The outdoor air on the Earth stays between -90 and +60 °C; a set point lies within -60 and +100 °C.
constexpr double kColdestClimate = -90.0;
// Together with kColdestClimate this bounds only the outdoor temperatures of the task, Te and
// TeNavrhova. Indoor temperatures take the set point limits below, which reach higher.
constexpr double kWarmestClimate = 60.0;
// Lower end for the zone temperatures and a sub-zone's design temperature. It lies far below zero
// so that a cold store, for example one kept at -25 °C, still has a valid set point.
constexpr double kLowestSetPoint = -60.0;
// Also enters the upper bound of UnheatedSpaceRecord's ApproxFactorB, where a constant neighbour
// temperature is stored with 100,000 added: 100,000 + 100 = 100,100. Changing this constant moves
// that bound as well.
constexpr double kHighestSetPoint = 100.0;

// The texts from here on are the Czech explanations stored in the last column of the table. They
// state the permitted range and not the field's name, which lets many entries share one text.
// Their numbers are typed out and not built from the constants above, so a changed limit needs its
// text changed too.
constexpr std::string_view kFlag = "příznak má hodnotu 0 nebo 1";
// Goes with a lower bound of 0 and the upper bound kNone. Zero itself is inside the domain, so a
// layer property or surface resistance left at 0 is not rejected by its domain.
constexpr std::string_view kNotNegative = "tato veličina nemůže být záporná";
constexpr std::string_view kPercent = "podíl v procentech leží mezi 0 a 100 %";
// A source's share in its system: a percentage, or -100 for a supplementary source beside the main
// one (the share mode where the first source is the main one).
constexpr std::string_view kSourceShare = "podíl zdroje leží mezi 0 a 100 %, doplňkový zdroj má podíl -100";
constexpr std::string_view kTemperature = "teplota nemůže být nižší než absolutní nula (-273,15 °C)";
constexpr std::string_view kFraction = "tato veličina leží mezi 0 a 1";
// 10 000 000 is kLargestArea (1e7) written out with Czech digit grouping. The two must agree, or
// the explanation would name another limit than the one in the entry.
constexpr std::string_view kArea = "plocha leží mezi 0 a 10 000 000 m²";
constexpr std::string_view kLength = "délka leží mezi 0 a 100 000 m";
// Used beside kLargestDimension for the width and height of windows, walls and curtain wall
// sections. Layer thickness has its own entry with a limit of 10 m and its own text.
constexpr std::string_view kDimension = "rozměr leží mezi 0 a 10 000 m";
constexpr std::string_view kVolume = "objem leží mezi 0 a 1 000 000 000 m³";
// Shared by the nominal and mean supply and exhaust flows of a zone and the nominal flows of a
// sub-zone. The flows are volumes per hour, so the limit is in m³/h and not in m³/s.
constexpr std::string_view kFlow = "průtok vzduchu leží mezi 0 a 100 000 000 m³/h";
// Serves calculated or entered U values as well as required and recommended ones, since all of
// them are in W/(m²·K). Zero is allowed, so a requirement stored as 0 stays inside the domain.
constexpr std::string_view kU = "součinitel prostupu tepla leží mezi 0 a 20 W/(m²·K)";
// Unlike U, a linear transmittance may be negative: with some ways of measuring the adjoining
// areas, the areas already count more heat loss than the junction has, and psi corrects this
// downwards. The entries therefore run from -kLargestPsi to +kLargestPsi.
constexpr std::string_view kPsi = "lineární činitel prostupu tepla leží mezi -1000 a 1000 W/(m·K)";
// The point transmittance uses the same number, kLargestPsi, as the linear one but has another
// unit, W/K instead of W/(m·K). Changing that constant therefore changes both domains and calls
// for both texts to be edited.
constexpr std::string_view kChi = "bodový činitel prostupu tepla leží mezi -1000 a 1000 W/K";
constexpr std::string_view kClimate = "teplota venkovního vzduchu leží mezi -90 a 60 °C";
// Applies to Tim and to the heating and cooling set points of a zone, and to the design
// temperature of a sub-zone. The domain looks at one value at a time, so it does not compare a
// heating set point with a cooling one.
constexpr std::string_view kSetPoint = "teplota v zóně leží mezi -60 a 100 °C";
// For the cold and hot water temperatures of a zone. Supply temperatures of heating and cooling
// have separate entries that go up to 200 °C.
constexpr std::string_view kWater = "teplota vody leží mezi 0 a 100 °C";
// Covers everything with a tilt: roofs, walls, windows, curtain walls, photovoltaic panels and
// collectors. The range goes past 90° because a surface may also face downwards, up to 180°.
constexpr std::string_view kSlope = "sklon leží mezi 0° a 180°";
// Ten codes in all, with -1 included. The same range serves opaque, transparent and curtain wall
// records, so an added orientation code means changing the upper bound in all three entries as
// well as this text.
constexpr std::string_view kOrientation = "orientace má kód -1 až 8";
// The factor may leave the interval 0 to 1. With 20 °C inside and -10 °C outside, a neighbour at
// 26 °C gives b = (20 - 26) / (20 + 10) = -0.2, and one colder than the outdoor air gives more
// than 1. The bounds ±10 are literals in each entry.
constexpr std::string_view kReduction = "činitel teplotní redukce leží mezi -10 a 10";
// Shared by Teren and Kryti of the task, whose entries both run from -1 to 2. The lower bound
// leaves room for -1, which the general code domain below describes as nothing chosen.
constexpr std::string_view kListChoice = "volba seznamu má kód -1 až 2";
// Heat recovery returns at most the whole temperature difference of the exhaust air: beyond 100 % the
// supply air would come in warmer than the zone and the ventilation would heat it.
constexpr std::string_view kHeatRecovery = "účinnost zpětného získávání tepla leží mezi 0 a 100 %";
// Moisture recovery returns at most the whole moisture the exhaust air carries away.
constexpr std::string_view kMoistureRecovery = "účinnost zpětného získávání vlhkosti leží mezi 0 a 100 %";

// Builds the entry for a field that holds 0 or 1. It is constexpr so that the table can be a
// compile-time constant, and it keeps only views of the two names, so they must outlive the entry,
// as the literals passed here do. Some flags further down are written out in full with kFlag; the
// result is the same.
constexpr FieldDomain Flag(std::string_view layout, std::string_view field) { return {layout, field, 0, 1, kFlag}; }

// Columns: layout name, field name, lowest and highest value, explanation. The bounds are in the
// unit in which the record stores the field. The array's length is deduced from the list, which
// works only while each element has the type FieldDomain; that is why the type is spelled out on
// each line. The names are matched exactly as text, so a misspelt name compiles, and the field it
// was meant for then falls back to the general domain of its type.
constexpr std::array kDomains = {
    // The task: the place on the Earth, the monthly climate and the codes the calculation branches on.
    FieldDomain{"TaskRecord", "ZemSirka", -90.0, 90.0, "zeměpisná šířka leží mezi -90° a 90°"},
    FieldDomain{"TaskRecord", "ZemDelka", -180.0, 180.0, "zeměpisná délka leží mezi -180° a 180°"},
    FieldDomain{"TaskRecord", "CasovePasmo", -14.0, 14.0, "časové pásmo leží mezi -14 h a +14 h"},
    FieldDomain{"TaskRecord", "Te", kColdestClimate, kWarmestClimate, kClimate},
    FieldDomain{"TaskRecord", "TeNavrhova", kColdestClimate, kWarmestClimate, kClimate},
    FieldDomain{"TaskRecord", "RozdilOblohy", -100.0, 100.0, "rozdíl teplot oblohy a vzduchu leží mezi -100 a 100 °C"},
    FieldDomain{"TaskRecord", "RH", 0.0, 100.0, "relativní vlhkost leží mezi 0 a 100 %"},
    FieldDomain{"TaskRecord", "Sol", 0.0, 1000.0, "měsíční sluneční energie leží mezi 0 a 1000 kWh/m²"},
    FieldDomain{"TaskRecord", "RychlostVetru", 0.0, 100.0, "rychlost větru leží mezi 0 a 100 m/s"},
    FieldDomain{"TaskRecord", "Albedo", 0.0, 1.0, kFraction},
    FieldDomain{"TaskRecord", "Teren", -1, 2, kListChoice},
    FieldDomain{"TaskRecord", "Kryti", -1, 2, kListChoice},
    FieldDomain{"TaskRecord", "TypBudovy", 0, 2, "typ budovy má kód 0 až 2"},
    FieldDomain{"TaskRecord", "TypVypoctu", 0, 2, "typ výpočtu má kód 0 až 2"},
    FieldDomain{"TaskRecord", "Uroven", 0, 2, "úroveň referenční budovy má kód 0 až 2"},
    FieldDomain{"TaskRecord", "Pozadavek", 0, 4, "hodnocený požadavek má kód 0 až 4"},
    FieldDomain{"TaskRecord", "KlimaData", 0, 1, "volba klimatických dat má kód 0 nebo 1"},
    FieldDomain{"TaskRecord", "PrvniDen", 0, 6, "den v týdnu má kód 0 až 6"},

    // A zone: flags, sizes, shares and temperatures.
    Flag("ZoneRecord", "Zahrnout"),
    Flag("ZoneRecord", "Vytapeni"),
    Flag("ZoneRecord", "Chlazeni"),
    FieldDomain{"ZoneRecord", "TypRefZony", 0, 1, "typ referenční zóny má kód 0 nebo 1"},
    FieldDomain{"ZoneRecord", "TypVetrani", -1, 2, "typ větrání má kód -1 až 2"},
    FieldDomain{"ZoneRecord", "Tim", kLowestSetPoint, kHighestSetPoint, kSetPoint},
    FieldDomain{"ZoneRecord", "vyt_Ti", kLowestSetPoint, kHighestSetPoint, kSetPoint},
    FieldDomain{"ZoneRecord", "chlaz_Ti", kLowestSetPoint, kHighestSetPoint, kSetPoint},
    FieldDomain{"ZoneRecord", "tv_TStudene", 0.0, 100.0, kWater},
    FieldDomain{"ZoneRecord", "tv_TTeple", 0.0, 100.0, kWater},
    FieldDomain{"ZoneRecord", "V", 0.0, kLargestVolume, kVolume},
    FieldDomain{"ZoneRecord", "ObjemVzduchu", 0.0, kLargestVolume, kVolume},
    FieldDomain{"ZoneRecord", "EnVztPlocha", 0.0, kLargestArea, kArea},
    FieldDomain{"ZoneRecord", "CistaPodlPlocha", 0.0, kLargestArea, kArea},
    FieldDomain{"ZoneRecord", "PlochaNaOsobu", 0.0, kLargestArea, kArea},
    // A daylight factor is a share of the outdoor illuminance, kept in per cent.
    FieldDomain{"ZoneRecord", "CinitelDenniOsv", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "VypoctenyPocetOsob", 0.0, 1e7, "počet osob leží mezi 0 a 10 000 000"},
    FieldDomain{"ZoneRecord", "IntPrirozVetrani", 0.0, 1000.0, "intenzita větrání leží mezi 0 a 1000 h⁻¹"},
    FieldDomain{"ZoneRecord", "PrutokINJmen", 0.0, kLargestFlow, kFlow},
    FieldDomain{"ZoneRecord", "PrutokOUTJmen", 0.0, kLargestFlow, kFlow},
    FieldDomain{"ZoneRecord", "PrumPrutokIN", 0.0, kLargestFlow, kFlow},
    FieldDomain{"ZoneRecord", "PrumPrutokOUT", 0.0, kLargestFlow, kFlow},
    // The year's and the months' hot water of a zone [m³].
    FieldDomain{"ZoneRecord", "tv_ObjemTV", 0.0, 1e7, "objem teplé vody leží mezi 0 a 10 000 000 m³"},
    FieldDomain{"ZoneRecord", "ProcentoVzduchu", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "ProcentoPrirozVetrani", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilProvozuNucVetrani", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilPritomnostiOsob", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilProvozuSpotrebicu", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilVyuzitiZisku", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "PodilProdukceVP", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "osv_ProvozBezVent", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "vyt_PodilSoustavy", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "vyt_PodilZdroje", -100.0, 100.0, kSourceShare},
    FieldDomain{"ZoneRecord", "tv_PodilSoustavy", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "tv_PodilZdroje", -100.0, 100.0, kSourceShare},
    FieldDomain{"ZoneRecord", "chl_PodilSoustavy", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "chl_PodilZdroje", -100.0, 100.0, kSourceShare},
    FieldDomain{"ZoneRecord", "sk_PodilTV", 0.0, 100.0, kPercent},
    FieldDomain{"ZoneRecord", "SklonStrechy", 0.0, 180.0, kSlope},
    FieldDomain{"ZoneRecord", "vyt_TPrivodu", 0.0, 200.0, "teplota přívodu leží mezi 0 a 200 °C"},
    FieldDomain{"ZoneRecord", "chl_TPrivodu", 0.0, 200.0, "teplota přívodu leží mezi 0 a 200 °C"},
    FieldDomain{"ZoneRecord", "tv_DelkaRozvodu", 0.0, kLargestLength, kLength},
    FieldDomain{"ZoneRecord", "sk_RozvodDelka", 0.0, kLargestLength, kLength},
    Flag("ZoneRecord", "Vymenik"),
    Flag("ZoneRecord", "SpotrebiceJenZisky"),
    Flag("ZoneRecord", "PouzitVlhkTridy"),
    Flag("ZoneRecord", "VazbyPriblizne"),
    Flag("ZoneRecord", "PricneProvetravani"),
    Flag("ZoneRecord", "Zvlhcovani"),
    Flag("ZoneRecord", "Odvlhcovani"),
    FieldDomain{"ZoneRecord", "vent_Zarizeni.ZZT", 0.0, 100.0, kHeatRecovery},
    // Heat regained from the waste water is a share of the hot water's heat need.
    FieldDomain{"ZoneRecord", "tv_ZZT", 0.0, 100.0, kHeatRecovery},
    FieldDomain{"ZoneRecord", "hum_Zarizeni.ZZV", 0.0, 100.0, kMoistureRecovery},

    // The kind of a technical equipment type selects its whole parameter set.
    FieldDomain{"EquipmentRecord", "DeviceKind", 0, 4, "druh zařízení má kód 0 až 4"},
    Flag("EquipmentRecord", "InUse"),
    FieldDomain{"EquipmentRecord", "HeatRecoveryEfficiency", 0.0, 100.0, kHeatRecovery},
    FieldDomain{"EquipmentRecord", "MoistureRecoveryEfficiency", 0.0, 100.0, kMoistureRecovery},

    // Layers of a construction type: no layer of a building is thicker than 10 m.
    FieldDomain{"CompositionRecord", "D", 0.0, 10.0, "tloušťka vrstvy leží mezi 0 a 10 m"},
    FieldDomain{"CompositionRecord", "La", 0.0, kNone, kNotNegative},
    FieldDomain{"CompositionRecord", "C", 0.0, kNone, kNotNegative},
    FieldDomain{"CompositionRecord", "Ro", 0.0, kNone, kNotNegative},
    FieldDomain{"CompositionRecord", "Rsi", 0.0, kNone, kNotNegative},
    FieldDomain{"CompositionRecord", "Rse", 0.0, kNone, kNotNegative},
    FieldDomain{"CompositionRecord", "UN20", 0.0, kLargestU, kU},
    FieldDomain{"CompositionRecord", "Uprimo", 0.0, kLargestU, kU},
    FieldDomain{"CompositionRecord", "Emisivita", 0.0, 1.0, kFraction},
    FieldDomain{"CompositionRecord", "Alfa", 0.0, 1.0, kFraction},
    FieldDomain{"WindowTypeRecord", "Width", 0.0, kLargestDimension, kDimension},
    FieldDomain{"WindowTypeRecord", "Height", 0.0, kLargestDimension, kDimension},
    FieldDomain{"WindowTypeRecord", "SolarTransmittance", 0.0, 1.0, kFraction},
    FieldDomain{"WindowTypeRecord", "GlazingCorrection", 0.0, 1.0, kFraction},
    FieldDomain{"WindowTypeRecord", "Slope", 0.0, 180.0, kSlope},
    FieldDomain{"WindowTypeRecord", "Ug", 0.0, kLargestU, kU},
    FieldDomain{"WindowTypeRecord", "UN20", 0.0, kLargestU, kU},
    FieldDomain{"WindowTypeRecord", "Emissivity", 0.0, 1.0, kFraction},
    FieldDomain{"CurtainWallTypeRecord", "AreaTransparent", 0.0, kLargestArea, kArea},
    FieldDomain{"CurtainWallTypeRecord", "AreaOpaque", 0.0, kLargestArea, kArea},
    FieldDomain{"CurtainWallTypeRecord", "UTransparent", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallTypeRecord", "UOpaque", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallTypeRecord", "UGlazing", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallTypeRecord", "SolarTransmittance", 0.0, 1.0, kFraction},
    FieldDomain{"CurtainWallTypeRecord", "Absorptance", 0.0, 1.0, kFraction},

    // The envelope of a zone.
    FieldDomain{"OpaqueRecord", "IncludeInCalculation", 0, 1, kFlag},
    FieldDomain{"OpaqueRecord", "Orientation", -1, 8, kOrientation},
    FieldDomain{"OpaqueRecord", "NetSurface", 0.0, kLargestArea, kArea},
    FieldDomain{"OpaqueRecord", "GrossSurface", 0.0, kLargestArea, kArea},
    FieldDomain{"OpaqueRecord", "TotalWidth", 0.0, kLargestDimension, kDimension},
    FieldDomain{"OpaqueRecord", "TotalHeight", 0.0, kLargestDimension, kDimension},
    FieldDomain{"OpaqueRecord", "UValue", 0.0, kLargestU, kU},
    FieldDomain{"OpaqueRecord", "RequiredUN20", 0.0, kLargestU, kU},
    FieldDomain{"OpaqueRecord", "Slope", 0.0, 180.0, kSlope},
    FieldDomain{"OpaqueRecord", "SolarAbsorptance", 0.0, 1.0, kFraction},
    FieldDomain{"OpaqueRecord", "Emissivity", 0.0, 1.0, kFraction},
    FieldDomain{"OpaqueRecord", "SkyViewFactor", 0.0, 1.0, kFraction},
    // b = (θi − θu) / (θi − θe): beyond ±10 the adjacent space would lie hundreds of kelvin away.
    FieldDomain{"OpaqueRecord", "TemperatureReductionFactor", -10.0, 10.0, kReduction},
    FieldDomain{"TransparentRecord", "IncludeInCalculation", 0, 1, kFlag},
    FieldDomain{"TransparentRecord", "Orientation", -1, 8, kOrientation},
    FieldDomain{"TransparentRecord", "Width", 0.0, kLargestDimension, kDimension},
    FieldDomain{"TransparentRecord", "Height", 0.0, kLargestDimension, kDimension},
    FieldDomain{"TransparentRecord", "UValue", 0.0, kLargestU, kU},
    FieldDomain{"TransparentRecord", "RequiredU20", 0.0, kLargestU, kU},
    FieldDomain{"TransparentRecord", "WindowCount", 0, 1e6, "počet oken leží mezi 0 a 1 000 000"},
    FieldDomain{"TransparentRecord", "SolarTransmittance", 0.0, 1.0, kFraction},
    FieldDomain{"TransparentRecord", "GlazingCorrectionFactor", 0.0, 1.0, kFraction},
    FieldDomain{"TransparentRecord", "Slope", 0.0, 180.0, kSlope},
    FieldDomain{"TransparentRecord", "SkyViewFactor", 0.0, 1.0, kFraction},
    FieldDomain{"TransparentRecord", "Emissivity", 0.0, 1.0, kFraction},
    FieldDomain{"TransparentRecord", "PsiJamb", -kLargestPsi, kLargestPsi, kPsi},
    FieldDomain{"TransparentRecord", "PsiHead", -kLargestPsi, kLargestPsi, kPsi},
    FieldDomain{"TransparentRecord", "PsiSill", -kLargestPsi, kLargestPsi, kPsi},
    FieldDomain{"TransparentRecord", "TemperatureReductionFactor", -10.0, 10.0, kReduction},
    FieldDomain{"CurtainWallRecord", "Included", 0, 1, kFlag},
    FieldDomain{"CurtainWallRecord", "Orientation", -1, 8, kOrientation},
    FieldDomain{"CurtainWallRecord", "SectionWidth", 0.0, kLargestDimension, kDimension},
    FieldDomain{"CurtainWallRecord", "SectionArea", 0.0, kLargestArea, kArea},
    FieldDomain{"CurtainWallRecord", "SectionTransparentArea", 0.0, kLargestArea, kArea},
    FieldDomain{"CurtainWallRecord", "SectionOpaqueArea", 0.0, kLargestArea, kArea},
    FieldDomain{"CurtainWallRecord", "SectionU", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallRecord", "TransparentU", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallRecord", "OpaqueU", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallRecord", "ReductionFactor", -10.0, 10.0, kReduction},
    FieldDomain{"CurtainWallRecord", "Slope", 0.0, 180.0, kSlope},
    FieldDomain{"CurtainWallRecord", "GlazingG", 0.0, 1.0, kFraction},
    FieldDomain{"CurtainWallRecord", "PanelAbsorptance", 0.0, 1.0, kFraction},
    FieldDomain{"CurtainWallRecord", "SkyViewFactor", 0.0, 1.0, kFraction},
    FieldDomain{"FloorRecord", "Included", 0, 1, kFlag},
    FieldDomain{"FloorRecord", "CalcMethod", 0, 1, "způsob výpočtu má kód 0 nebo 1"},
    FieldDomain{"FloorRecord", "FloorType", 0, 3, "typ konstrukce přilehlé k zemině má kód 0 až 3"},
    FieldDomain{"FloorRecord", "FloorArea", 0.0, kLargestArea, kArea},
    FieldDomain{"FloorRecord", "ExposedPerimeter", 0.0, kLargestLength, kLength},
    FieldDomain{"FloorRecord", "UN20", 0.0, kLargestU, kU},
    FieldDomain{"FloorRecord", "ReducedU", 0.0, kLargestU, kU},
    FieldDomain{"FloorRecord", "JunctionPsi", -kLargestPsi, kLargestPsi, kPsi},
    FieldDomain{"FloorRecord", "EdgePsi", -kLargestPsi, kLargestPsi, kPsi},
    FieldDomain{"FloorRecord", "GroundConductivity", 0.0, 100.0, "tepelná vodivost zeminy leží mezi 0 a 100 W/(m·K)"},
    FieldDomain{"FloorRecord", "UnheatedAirVolume", 0.0, kLargestVolume, kVolume},
    FieldDomain{"FloorRecord", "UnheatedWallAreaAbove", 0.0, kLargestArea, kArea},
    FieldDomain{"FloorRecord", "UnheatedWallAreaBelow", 0.0, kLargestArea, kArea},
    FieldDomain{"FloorRecord", "HeatedBasementWallArea", 0.0, kLargestArea, kArea},
    FieldDomain{"UnheatedSpaceRecord", "AirVolume", 0.0, kLargestVolume, kVolume},
    FieldDomain{"UnheatedSpaceRecord", "ApproxA", 0.0, kLargestArea, kArea},
    FieldDomain{"UnheatedSpaceRecord", "ApproxU", 0.0, kLargestU, kU},
    // b, or a neighbour of a constant temperature stored as 100 000 + that temperature.
    FieldDomain{"UnheatedSpaceRecord", "ApproxFactorB", -10.0, 100000.0 + kHighestSetPoint,
                "činitel teplotní redukce leží mezi -10 a 10, stálá teplota sousedního prostoru mezi -60 a 100 °C"},
    FieldDomain{"UnheatedSpaceRecord", "OpaqueA_i", 0.0, kLargestArea, kArea},
    FieldDomain{"UnheatedSpaceRecord", "OpaqueU_i", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "GlazedA_i", 0.0, kLargestArea, kArea},
    FieldDomain{"UnheatedSpaceRecord", "GlazedU_i", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "BridgeL_i", 0.0, kLargestLength, kLength},
    FieldDomain{"UnheatedSpaceRecord", "BridgePsi_i", -kLargestPsi, kLargestPsi, kPsi},
    FieldDomain{"UnheatedSpaceRecord", "OpaqueA_e", 0.0, kLargestArea, kArea},
    FieldDomain{"UnheatedSpaceRecord", "OpaqueU_e", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "OpaqueAbsorptance_e", 0.0, 1.0, kFraction},
    FieldDomain{"UnheatedSpaceRecord", "GlazedA_e", 0.0, kLargestArea, kArea},
    FieldDomain{"UnheatedSpaceRecord", "GlazedU_e", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "GlazedSolarG_e", 0.0, 1.0, kFraction},
    FieldDomain{"UnheatedSpaceRecord", "BridgeL_e", 0.0, kLargestLength, kLength},
    FieldDomain{"UnheatedSpaceRecord", "BridgePsi_e", -kLargestPsi, kLargestPsi, kPsi},
    FieldDomain{"ThermalBridgeRecord", "LinearInUse", 0, 1, kFlag},
    FieldDomain{"ThermalBridgeRecord", "PointInUse", 0, 1, kFlag},
    FieldDomain{"ThermalBridgeRecord", "LinearLength", 0.0, kLargestLength, kLength},
    FieldDomain{"ThermalBridgeRecord", "LinearPsi", -kLargestPsi, kLargestPsi, kPsi},
    FieldDomain{"ThermalBridgeRecord", "PointChi", -kLargestPsi, kLargestPsi, kChi},
    FieldDomain{"ThermalBridgeRecord", "LinearFactorB", -10.0, 10.0, kReduction},
    FieldDomain{"ThermalBridgeRecord", "PointFactorB", -10.0, 10.0, kReduction},
    FieldDomain{"ZoneLinkRecord", "ConstructionA", 0.0, kLargestArea, kArea},
    FieldDomain{"ZoneLinkRecord", "ConstructionU", 0.0, kLargestU, kU},
    FieldDomain{"ZoneLinkRecord", "BridgeLength", 0.0, kLargestLength, kLength},
    FieldDomain{"ZoneLinkRecord", "BridgePsi", -kLargestPsi, kLargestPsi, kPsi},
    FieldDomain{"PvSystemRecord", "PanelSurface", 0.0, kLargestArea, kArea},
    FieldDomain{"PvSystemRecord", "PanelTilt", 0.0, 180.0, kSlope},
    FieldDomain{"PvSystemRecord", "PanelEfficiency", 0.0, 100.0, kPercent},
    FieldDomain{"PvSystemRecord", "Albedo", 0.0, 1.0, kFraction},
    FieldDomain{"PvSystemRecord", "TemperatureMethod", 0, 1, "způsob výpočtu teploty panelů má kód 0 nebo 1"},
    FieldDomain{"CollectorSystemRecord", "CollectorAperture", 0.0, kLargestArea, kArea},
    FieldDomain{"CollectorSystemRecord", "CollectorTilt", 0.0, 180.0, kSlope},

    // The required and recommended U of the envelope's parts and of the zone interfaces: each is a U.
    FieldDomain{"OpaqueRecord", "RequiredURq", 0.0, kLargestU, kU},
    FieldDomain{"OpaqueRecord", "RecommendedURec", 0.0, kLargestU, kU},
    FieldDomain{"TransparentRecord", "RequiredUSpecific", 0.0, kLargestU, kU},
    FieldDomain{"TransparentRecord", "RecommendedU", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallRecord", "RequiredU", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallRecord", "RecommendedU", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallRecord", "RequiredUN20Transparent", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallRecord", "RequiredUN20Opaque", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallTypeRecord", "URequiredTransparent", 0.0, kLargestU, kU},
    FieldDomain{"CurtainWallTypeRecord", "URequiredOpaque", 0.0, kLargestU, kU},
    FieldDomain{"FloorRecord", "URq", 0.0, kLargestU, kU},
    FieldDomain{"FloorRecord", "URec", 0.0, kLargestU, kU},
    FieldDomain{"FloorRecord", "WallUN20", 0.0, kLargestU, kU},
    FieldDomain{"FloorRecord", "WallURq", 0.0, kLargestU, kU},
    FieldDomain{"FloorRecord", "WallURec", 0.0, kLargestU, kU},
    FieldDomain{"ZoneLinkRecord", "UN20", 0.0, kLargestU, kU},
    FieldDomain{"ZoneLinkRecord", "URequired", 0.0, kLargestU, kU},
    FieldDomain{"ZoneLinkRecord", "URecommended", 0.0, kLargestU, kU},
    FieldDomain{"ZoneLinkRecord", "CurtainWallTransparentUN20", 0.0, kLargestU, kU},
    FieldDomain{"ZoneLinkRecord", "CurtainWallOpaqueUN20", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "ApproxUN20", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "ApproxURq", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "ApproxURec", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "OpaqueUN20_i", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "OpaqueURq_i", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "OpaqueURec_i", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "GlazedUN20_i", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "GlazedURq_i", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "GlazedURec_i", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "ApproxCwUN20", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "ApproxCwOpaqueUN20", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "GlazedCwUN20_i", 0.0, kLargestU, kU},
    FieldDomain{"UnheatedSpaceRecord", "GlazedCwOpaqueUN20_i", 0.0, kLargestU, kU},
    FieldDomain{"SolarConstructionRecord", "UN20", 0.0, kLargestU, kU},
    FieldDomain{"SolarConstructionRecord", "URq", 0.0, kLargestU, kU},
    FieldDomain{"SolarConstructionRecord", "URec", 0.0, kLargestU, kU},

    // A sub-zone: its sizes and design temperature reach the zone's hourly inputs and the results.
    FieldDomain{"SubZoneRecord", "IncludeInCalculation", 0, 1, kFlag},
    FieldDomain{"SubZoneRecord", "Heated", 0, 1, kFlag},
    FieldDomain{"SubZoneRecord", "Cooled", 0, 1, kFlag},
    FieldDomain{"SubZoneRecord", "Volume", 0.0, kLargestVolume, kVolume},
    FieldDomain{"SubZoneRecord", "AirVolume", 0.0, kLargestVolume, kVolume},
    FieldDomain{"SubZoneRecord", "ReferenceFloorSpace", 0.0, kLargestArea, kArea},
    FieldDomain{"SubZoneRecord", "InternalFloorSpace", 0.0, kLargestArea, kArea},
    FieldDomain{"SubZoneRecord", "DesignInternalTemperature", kLowestSetPoint, kHighestSetPoint, kSetPoint},
    FieldDomain{"SubZoneRecord", "RequiredIlluminance", 0.0, 1e5, "osvětlenost leží mezi 0 a 100 000 lx"},
    FieldDomain{"SubZoneRecord", "NominalSupplyFlow", 0.0, kLargestFlow, kFlow},
    FieldDomain{"SubZoneRecord", "NominalExhaustFlow", 0.0, kLargestFlow, kFlow},
    FieldDomain{"SubZoneRecord", "AirVolumePercent", 0.0, 100.0, kPercent},
    FieldDomain{"SubZoneRecord", "DaylightFactor", 0.0, 100.0, kPercent},
    FieldDomain{"SubZoneRecord", "MaxPersons", 0.0, 1e7, "počet osob leží mezi 0 a 10 000 000"},
    FieldDomain{"SubZoneRecord", "LightingPower", 0.0, kNone, "příkon nemůže být záporný"},
    FieldDomain{"SubZoneRecord", "HotWaterPerUnit", 0.0, kNone, kNotNegative},
    FieldDomain{"SubZoneRecord", "HotWaterDaysPerWeek", 0, 7, "počet dní s odběrem teplé vody v týdnu leží mezi 0 a 7"},
};

// The domain of a number field without an entry of its own: a 16-bit code or count stays within
// -1 (nothing chosen) and 9999; no quantity of a building reaches 10¹² in the units of the records.
constexpr FieldDomain kAnyCode{"", "", -1, 9999, "kód nebo počet leží mezi -1 a 9999"};
// This and kAnyCode stay outside kDomains on purpose of lookup: find_field_domain cannot return
// them, and only field_domain hands them out by type. They have static storage, so the pointers it
// returns stay valid for the whole run.
constexpr FieldDomain kAnyQuantity{"", "", -1e12, 1e12, "hodnota leží mezi -10¹² a 10¹²"};

}  // namespace

// A view of the table itself, without a copy; kDomains has static storage, so the span stays
// valid. It lists only the fields with an entry of their own, in table order. A caller that needs
// the domain actually applied to a field, general ones included, has to ask field_domain.
std::span<const FieldDomain> field_domains() { return kDomains; }

namespace {

using DomainKey = std::pair<std::string_view, std::string_view>;  // layout, field

// The standard library has no hash for std::pair, so the map needs this one. Both halves of the
// key count: names such as Slope, UN20 or Albedo occur in several layouts with separate entries.
struct DomainKeyHash {
  std::size_t operator()(const DomainKey& key) const noexcept {
    const std::hash<std::string_view> hash;
    // The factor 31 makes the order of the halves matter, so swapping layout and field normally
    // gives another hash. Overflow wraps around, which is defined for size_t. A collision costs
    // only time, because the map still compares both strings.
    return hash(key.first) * 31 + hash(key.second);
  }
};

// The table by layout and field, made once: the gate looks up every field of every record a run reads.
// The first entry of a field holds, as in the table's order.
const std::unordered_map<DomainKey, const FieldDomain*, DomainKeyHash>& DomainIndex() {
  // A function-local static is initialised on the first call, and the language guarantees this
  // happens once even if several threads arrive together. Afterwards the map is only read through
  // a const reference, so lookups need no lock.
  static const auto index = [] {
    std::unordered_map<DomainKey, const FieldDomain*, DomainKeyHash> made;
    // One slot for each table line avoids rehashing while the map is filled. It affects speed
    // only: the stored pointers lead into kDomains, not into the map.
    made.reserve(kDomains.size());
    // The loop variable must be a reference: &d then points at the element in kDomains, whereas
    // the address of a copy would dangle after each round. try_emplace leaves an existing key
    // untouched, so a second line for the same field would appear in field_domains() but never be
    // found by lookup.
    for (const FieldDomain& d : kDomains) made.try_emplace(DomainKey{d.layout, d.field}, &d);
    return made;
  }();
  return index;
}

}  // namespace

// Finds only a field's own entry and gives nullptr when the table has none, which does not mean
// that the field is unbounded. The match is exact, including case and dots: "vent_Zarizeni.ZZT" is
// one field name here, not a path to be taken apart.
const FieldDomain* find_field_domain(std::string_view layout, std::string_view field) {
  const auto& index = DomainIndex();
  // The key holds views of the caller's strings and copies no characters. They need to live only
  // for this call, since the returned pointer leads into the table.
  const auto found = index.find(DomainKey{layout, field});
  return found == index.end() ? nullptr : found->second;
}

// Gives the domain that applies to a field: its own entry first, otherwise the general one for its
// type, or nullptr when there is nothing to check. In EquipmentRecord, DeviceKind gets 0 to 4 from
// the table, HeatSourceType -1 to 9999 as a 16-bit code, HeatingEfficiency ±1e12 as a Single, and
// the text Name nullptr. The field's element count plays no part, so all elements of an array
// field share one domain.
const FieldDomain* field_domain(std::string_view layout, const Field& field) {
  // Must come before the switch: an own entry overrides the type's default, and it would count
  // even for a type that otherwise returns nullptr.
  if (const FieldDomain* own = find_field_domain(layout, field.name)) return own;
  // There is no default label, so a compiler that warns about unhandled enumerators can point here
  // when a field type is added.
  switch (field.type) {
    case FieldType::Int16: return &kAnyCode;
    // Both floating-point widths share one range. It is far narrower than what a Single can hold
    // (about 3.4e38), so bytes misread as a huge number fall outside even for a field without an
    // entry.
    case FieldType::Single:
    case FieldType::Double: return &kAnyQuantity;
    case FieldType::Int32:  // the 32-bit fields are colours: every value is one
    case FieldType::Byte:   // 0..255 is every value the byte holds: a code whose list is that long
    case FieldType::Text:
    case FieldType::Bytes: return nullptr;
  }
  // Reached only if the type matches none of the cases above. Without it, such a value would run
  // off the end of a function that returns a pointer, which is undefined behaviour.
  return nullptr;
}

}  // namespace common::records
