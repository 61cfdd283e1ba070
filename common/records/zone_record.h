// zone_record.h: ZoneRecord, one record per zone of the task-wide file base + "DT2" (27,875 bytes): the
// zone's basic data, set points, gains and hot-water need, and its heating, ventilation, humidity,
// hot-water, cooling, solar and electricity systems with copies of the equipment types they name.
//
// Byte fields (unsigned 8 bits: check boxes, list indexes, codes) are u8 fields. Arrays are indexed from 0 whatever range the
// record tables give: Single[0..12] is [0] annual value and [1..12] January..December, but Single[1..12]
// is [0] January .. [11] December and Single[1..5] is [0] system 1 .. [4] system 5. Two-dimensional
// arrays are stored with the first index varying fastest: at_system and at_tank give the element index.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/records/record.h"

namespace common::records {

struct ZoneRecordLayout {
  static constexpr std::string_view kName = "ZoneRecord";
  static constexpr std::string_view kFileSuffix = "DT2";
  static constexpr std::size_t kLength = 27875;
  static constexpr Field kFields[] = {
      // Header and zone basics.
      text("Verze", 0, 10),  // version tag, written as "2022"
      text("Nazev", 10, 100),  // zone name
      u8("Zahrnout", 110),  // 1 = the zone counts in the building's energy balance
      text("Komentar", 111, 150),  // comment on the zone
      u8("TypRefZony", 261),  // zone type of the reference building: 0 residential, 1 other
      f32("Tim", 262),  // prevailing design indoor temperature for the U requirements [°C]
      f32("PlochaNaOsobu", 266),  // floor area per person [m²/person]
      f32("VypoctenyPocetOsob", 270),  // number of persons in the zone, as shown from the sub-zones
      f32("PocetBJ", 274),  // number of dwelling units of the zone
      f32("V", 278),  // total built volume of the zone from external dimensions [m³]
      f32("ProcentoVzduchu", 282),  // share of the air volume in the total volume [%]
      f32("ObjemVzduchu", 286),  // air volume of the zone, as shown from the sub-zones [m³]
      f32("EnVztPlocha", 290),  // energy reference area (floor area from external dimensions) [m²]
      f32("CistaPodlPlocha", 294),  // total floor area from internal dimensions [m²]
      f32("CinitelDenniOsv", 298),  // average daylight factor of the zone [%]
      u8("Vytapeni", 302),  // 1 = the zone is heated
      f32("vyt_Ti", 303, 13),  // indoor temperature for heating [°C]
      u8("Chlazeni", 355),  // 1 = the zone is cooled
      f32("chlaz_Ti", 356, 13),  // indoor temperature for cooling [°C]
      i16("TypVetrani", 408),  // ventilation: 0 natural, 1 mechanical, 2 both, -1 none chosen
      f32("ProcentoPrirozVetrani", 410),  // share of the volume ventilated naturally (both kinds) [%]
      f32("IntPrirozVetrani", 414, 13),  // natural air change rate [1/h]
      f32("PrutokINJmen", 466),  // nominal supply air flow of the air-handling system [m³/h]
      f32("PrutokOUTJmen", 470),  // nominal extract air flow of the air-handling system [m³/h]
      f32("PrumPrutokIN", 474, 13),  // average supply air flow [m³/h]
      f32("PrumPrutokOUT", 526, 13),  // average extract air flow [m³/h]
      f32("PodilProvozuNucVetrani", 578, 13),  // share of the operating hours of mechanical ventilation [%]
      f32("IntPrirozVetraniMimoProvoz", 630),  // natural air change outside mechanical operation, annual [1/h]
      u8("Vymenik", 634),  // not 0 = the monthly differences below apply to the air entering the ventilation
      f32("IntPrirozVetraniMimoProvoz_m", 635, 12),  // January..December: supply air warmer than outdoor air [°C]
      text("osv_PrevazTypZdroju", 683, 50),  // prevailing type of light sources
      f32("osv_MernyPrikonOsvetleni", 733),  // specific power of the lighting system [W/(m²·lx)]
      f32("osv_OsvetlenostDen", 737, 13),  // required illuminance by day [lx]
      f32("osv_OsvetlenostNoc", 789, 13),  // required illuminance at night [lx]
      f32("osv_IndexZony", 841),  // zone index (lighting)
      f32("osv_CinitelKonstOsv", 845),  // constant illuminance factor
      f32("osv_DalsiCinitel", 849),  // further lighting factor from the sub-zones (no reader)
      f32("osv_CinitelRizeni", 853),  // factor of the lighting control system
      f32("osv_CinitelTypuZdroju", 857),  // factor of the type of light sources
      f32("osv_UcinnostSvetel", 861),  // average luminous efficacy of the light sources
      f32("osv_ProvozBezVent", 865),  // share of operating time without exhaust fans [%]
      u8("osv_InstalNouzOsv", 869),  // 1 = emergency lighting and/or automatic control installed
      f32("osv_NouzOsv_DodE", 870),  // delivered electricity of emergency lighting [kWh/(m²·a)]
      f32("osv_CinitelUdrzby", 874),  // maintenance factor of the lighting system
      f32("osv_DalsiParametr", 878),  // further lighting value from the sub-zones (no reader)
      f32("PodilPritomnostiOsob", 882, 13),  // share of time with at least one person present [%]
      f32("ZiskOsoby", 934, 13),  // specific heat gain from persons [W/m²]
      f32("PodilProvozuSpotrebicu", 986, 13),  // share of time with appliances switched on [%]
      f32("ZiskSpotrebice", 1038, 13),  // specific heat gain from appliances [W/m²]
      u8("SpotrebiceJenZisky", 1090),  // 1 = appliances count only as internal gains
      u8("zisk_ventilatoryIN", 1091),  // 1 = heat from supply fans counts as a gain
      u8("zisk_ventilatoryOUT", 1092),  // 1 = heat from exhaust fans counts as a gain
      u8("zisk_rozvodyTV", 1093),  // 1 = heat losses of hot-water distribution count as a gain
      u8("zisk_nadrzVyt", 1094),  // 1 = heat losses of heating storage tanks count as a gain
      u8("zisk_nadrzTV", 1095),  // 1 = heat losses of hot-water storage tanks count as a gain
      f32("PodilVyuzitiZisku", 1096),  // maximum utilisation of the chosen gains in the zone [%]
      f32("PridavnyZisk", 1100, 12),  // further gain (+) or permanent loss (-), January..December [W]
      f32("tv_ObjemTV", 1148, 13),  // hot-water consumption: [0] annual total, [1..12] months [m³]
      f32("tv_TStudene", 1200),  // average cold-water temperature [°C]
      f32("tv_TTeple", 1204),  // hot-water temperature at the heat source [°C]
      f32("tv_AtypPotreba", 1208, 12),  // further hot-water energy need (pool, circulation), by month [MJ]
      f32("ProdukceVP_m", 1256, 13),  // specific water-vapour production [g/(m²·h)]
      f32("PodilProdukceVP", 1308, 13),  // share of time with water-vapour production [%]
      u8("PouzitVlhkTridy", 1360),  // 1 = use the humidity class instead of the vapour production
      u8("VlhTrida", 1361),  // humidity class (EN ISO 13788): 0..4 classes 1..5, 5 free input
      f32("ProdukceVP", 1362),  // vapour production used with humidity class 5 [g/(m²·h)]
      u8("VazbyPriblizne", 1366),  // 1 = thermal bridges included by the surcharge DeltaU
      f32("DeltaU", 1367),  // surcharge on U for thermal bridges [W/(m²·K)]
      u8("UmoznitZadaniPsi", 1371),  // 1 = linear transmittances of bridges may be entered
      u8("KapacitaNaM2", 1372),  // 1 = VnitrniKapacita is per m² of floor area
      f32("VnitrniKapacita", 1373),  // internal heat capacity [kJ/(m²·K)] or, whole zone, [MJ/K]
      i16("TypZadaniTesnosti", 1377),  // airtightness input: 0 n50, 1 q50, -1 none chosen
      f32("n50", 1379),  // air change rate at 50 Pa [1/h]
      f32("q50", 1383),  // air permeability of the envelope at 50 Pa [m³/(m²·h)]
      f32("SklonStrechy", 1387),  // prevailing roof slope of the zone [degrees]
      u8("PricneProvetravani", 1391),  // 1 = the zone can be cross-ventilated
      // Heating systems, heat sources (element (s, k) at 3k + s) and heat storage tanks ((t, q) at 5q + t).
      u8("vyt_PocetSoustav_idx", 1392),  // number of heating systems minus 1
      text("vyt_NazevSoustavy", 1393, 50, 3),  // designation of system s
      u8("vyt_MesicniPodily", 1543),  // 1 = the systems' shares are given per month
      f32("vyt_PodilSoustavy", 1544, 39),  // (s, 0) annual share of system s, (s, m) monthly share [%]
      f32("vyt_Distribuce", 1700, 3),  // heat distribution efficiency of system s [%]
      f32("vyt_Sdileni", 1712, 3),  // heat emission efficiency of system s [%]
      f32("vyt_PrikonRegulace", 1724, 3),  // total power input of the controls of system s [W]
      f32("vyt_PrikonOstatni", 1736, 3),  // auxiliary power in the emission system of system s [W]
      f32("vyt_PrikonCerpadel", 1748, 3),  // power input of the circulation pumps of system s [W]
      u8("vyt_TypCerpadel", 1760, 3),  // pump type of system s, PumpType
      u8("vyt_TypSoustavy", 1763),  // system 1 is a warm-air heating system
      u8("vyt_TypSoustavyVetrani", 1764),  // the warm-air heating is part of the forced-ventilation system
      f32("vyt_TPrivodu", 1765),  // mean temperature of the air supplied to the zone [°C]
      f32("vyt_Recirkulace", 1769),  // recirculation factor [%]
      text("vyt_TypVZT", 1773, 75),  // warm-air transport device type, or the all-devices list entry
      u8("vyt_VZT_Typ", 1848),  // air-device type code 0..3, kAllAirDevices for all devices
      f32("vyt_VZT_MernyPrikon", 1849),  // nominal specific fan power [Ws/m³]
      u8("vyt_VZT_TypVypoctuVC", 1853),  // weighting factor: 0 computed, else constant (VahCinitel)
      u8("vyt_VZT_TypSystProVC", 1854),  // system and control type for the variable weighting factor
      f32("vyt_VZT_PodilSPF", 1855, 8),  // the device type's eight fan-control values
      f32("vyt_VZT_VahCinitel", 1887),  // constant weighting factor
      u8("vyt_VZT_Energonositel", 1891),  // energy carrier code, kOwnEnergyCarrier = own carrier
      text("vyt_VZT_VlastniEN", 1892, 50),  // name of the own energy carrier
      f32("vyt_VZT_fNPE", 1942),  // non-renewable primary energy factor of the carrier
      f32("vyt_VZT_fCO2", 1946),  // emission factor of the carrier
      text("vyt_Zdroj.Nazev", 1950, 75, 9),  // name of the equipment type of the source
      u8("vyt_TypPodiluZdroju", 2625, 9),  // share mode: 0 fixed shares, 1 first source main
      f32("vyt_PodilZdroje", 2634, 9),  // share of the source in its system's supply [%]
      u8("vyt_Zdroj.TypZdroje", 2670, 9),  // 0 general (boiler), 1 heat pump, 2 cogeneration, 3 district heat
      f32("vyt_Zdroj.Ucinnost", 2679, 9),  // heat generation efficiency of a source of type 0 [%]
      u8("vyt_ZdrojProCerpadlo", 2715, 9),  // heat-pump source choice of the equipment type
      u8("vyt_TypOkoli", 2724, 9),  // ambient-energy kind of the equipment type
      u8("vyt_VystT", 2733, 9),  // output-temperature choice of the equipment type
      f32("vyt_Zdroj.COP", 2742, 9),  // seasonal coefficient of performance of a heat pump
      u8("vyt_TypKVET", 2778, 9),  // cogeneration kind of the equipment type
      f32("vyt_UcinnostKVET", 2787, 9),  // heat generation efficiency of a cogeneration unit (type 2) [%]
      f32("vyt_Zdroj.Ucinnost_EE", 2823, 9),  // electricity generation efficiency of a cogeneration unit [%]
      f32("vyt_UcinnostSZTE", 2859, 9),  // efficiency of district heating (type 3) [%]
      u8("vyt_Zdroj.Energonositel", 2895, 9),  // energy carrier code, 13 = own carrier
      text("vyt_Zdroj.VlastniEN", 2904, 50, 9),  // name of the own energy carrier
      f32("vyt_Zdroj.fNPE", 3354, 9),  // non-renewable primary energy factor of the carrier
      f32("vyt_Zdroj.fCO2", 3390, 9),  // emission factor of the carrier
      u8("vyt_Zdroj.Umisteni", 3426, 9),  // 0 inside the building, other outside
      f32("vyt_Zdroj.DistribuceVne", 3435, 9),  // distribution efficiency outside the building [%]
      u8("vyt_Zdroj.MenenyZdroj", 3471, 9),  // 1 = the source is a changed heat source
      u8("vyt_TypEnexKod", 3480, 9),  // heat-source kind code of the equipment type
      f32("vyt_Zdroj.TepVykon", 3489, 9),  // heat output of the equipment type
      f32("vyt_Zdroj.ElektrVykon", 3525, 9),  // electric output of the equipment type (cogeneration)
      u8("vyt_nadrz_Pocet", 3561),  // number of heat storage tanks 0..5
      f32("vyt_nadrz_Objem", 3562, 5),  // volume of tank t [l]
      f32("vyt_nadrz_MernaZtrata", 3582, 5),  // specific heat loss of tank t [Wh/(l·day)]
      text("vyt_nadrz_Zdroj", 3602, 75, 45),  // (t, q) q-th source covering the loss of tank t; blank = none
      f32("vyt_nadrz_PodilZdroje", 6977, 45),  // (t, q) share of that source [%]
      i16("vyt_nadrz_VsechnySystemy", 7157, 5),  // 1 = tank t covered by all systems by their shares
      // Ventilation system and its three air-handling devices.
      text("vent_NazevSoustavy", 7167, 50),  // designation of the ventilation system
      text("vent_Zarizeni.Nazev", 7217, 75, 3),  // equipment type of device d; blank = no device
      u8("vent_Rezerva", 7442),  // always written as 0
      f32("vent_Zarizeni.Podil_IN", 7443, 39),  // (d, m) share in mechanical supply, all months = (d, 0) [%]
      f32("vent_Zarizeni.Podil_OUT", 7599, 39),  // (d, m) share in mechanical extract, all months = (d, 0) [%]
      u8("vent_Zarizeni.Typ", 7755, 3),  // AirDeviceType 0..3
      f32("vent_Zarizeni.ZZT", 7758, 3),  // mean efficiency of the heat recovery [%]
      u8("vent_ObtokZZT", 7770, 3),  // 1 = heat-recovery bypass
      f32("vent_Zarizeni.MernyPrikon", 7773, 3),  // nominal specific fan power [Ws/m³]
      u8("vent_Zarizeni.TypVypoctuVC", 7785, 3),  // weighting factor: 0 computed, else constant (VahCinitel)
      u8("vent_Zarizeni.TypSystProVC", 7788, 3),  // system and control type 0..5 for the variable factor
      f32("vent_Zarizeni.VahCinitel", 7791, 3),  // constant weighting factor of the control
      f32("vent_Zarizeni.PodilSPF", 7803, 24),  // (d, i) the device type's eight fan-control values
      u8("vent_Zarizeni.Energonositel", 7899, 3),  // energy carrier code of the device
      f32("vent_Zarizeni.fNPE", 7902, 3),  // non-renewable primary energy factor of the carrier
      f32("vent_Zarizeni.fCO2", 7914, 3),  // emission factor of the carrier
      text("vent_Zarizeni.VlastniEN", 7926, 50, 3),  // name of the own energy carrier
      u8("vent_Zarizeni.MeneneZarizeni", 8076, 3),  // 1 = a changed device
      f32("vent_PrikonOstatni", 8079),  // other parts of forced air transport, fans excluded [W]
      // Humidification, dehumidification and hot-water systems.
      u8("Zvlhcovani", 8083),  // 1 = the air of the zone is humidified, 0 = not
      text("hum_NazevSoustavy", 8084, 50),  // designation of the humidification system
      f32("hum_RH", 8134, 13),  // required minimum relative humidity [%]
      f32("hum_UcinnostDistribuce", 8186),  // distribution efficiency of humidification [%]
      f32("hum_PrikonRegulace", 8190),  // control and other parts apart from the devices [W]
      text("hum_Zarizeni.Nazev", 8194, 75, 3),  // equipment type of humidification device j; blank = none
      u8("hum_Rezerva", 8419),  // always written as 0
      f32("hum_Zarizeni.Podil", 8420, 39),  // (j, m) share of device j, all months = (j, 0) [%]
      f32("hum_Zarizeni.Ucinnost", 8576, 3),  // humidification efficiency [%]
      f32("hum_Zarizeni.ZZV", 8588, 3),  // ZZV efficiency [%]
      u8("hum_Zarizeni.Energonositel", 8600, 3),  // energy carrier code, 13 = own carrier
      f32("hum_Zarizeni.fNPE", 8603, 3),  // non-renewable primary energy factor of the carrier
      f32("hum_Zarizeni.fCO2", 8615, 3),  // CO2 emission factor of the carrier
      text("hum_Zarizeni.VlastniEN", 8627, 50, 3),  // name of the own energy carrier
      f32("hum_Zarizeni.ElPrikon", 8777, 3),  // electric power input of the device
      f32("hum_Zarizeni.TepPrikon", 8789, 3),  // heat power input of the device
      u8("Odvlhcovani", 8801),  // 1 = the air of the zone is dehumidified, 0 = not
      text("dehum_NazevSoustavy", 8802, 50),  // designation of the dehumidification system
      f32("dehum_RH", 8852, 13),  // maximum permissible relative humidity [%]
      f32("dehum_UcinnostDistribuce", 8904),  // distribution efficiency of dehumidification [%]
      f32("dehum_PrikonRegulace", 8908),  // control and other parts apart from the devices [W]
      text("dehum_Zarizeni.Nazev", 8912, 75, 3),  // equipment type of dehumidification device j; blank = none
      u8("dehum_Rezerva", 9137),  // always written as 0
      f32("dehum_Zarizeni.Podil", 9138, 39),  // (j, m) share of device j, all months = (j, 0) [%]
      f32("dehum_Zarizeni.Ucinnost", 9294, 3),  // dehumidification efficiency [%]
      u8("dehum_Zarizeni.KondOdvlhc", 9306, 3),  // dehumidification principle of the device [condensation mode]
      u8("dehum_Zarizeni.Energonositel", 9309, 3),  // energy carrier code, 13 = own carrier
      f32("dehum_Zarizeni.fNPE", 9312, 3),  // non-renewable primary energy factor
      f32("dehum_Zarizeni.fCO2", 9324, 3),  // CO2 emission factor
      text("dehum_Zarizeni.VlastniEN", 9336, 50, 3),  // name of the own energy carrier
      f32("dehum_Zarizeni.ElPrikon", 9486, 3),  // electric power input
      f32("dehum_Zarizeni.TepPrikon", 9498, 3),  // heat power input
      u8("tv_PocetSoustav_idx", 9510),  // number of hot-water systems minus 1
      text("tv_NazevSoustavy", 9511, 50, 3),  // designation of system s
      u8("tv_MesicniPodily", 9661),  // 1 = the systems' shares are given per month
      f32("tv_PodilSoustavy", 9662, 39),  // (s, 0) annual share of system s, (s, m) monthly share [%]
      i16("tv_StejnyRozvod", 9818),  // non-zero = system 1's distribution is shared by all systems
      f32("tv_DelkaRozvodu", 9820, 3),  // length of the hot-water distribution [m]
      f32("tv_ZtrataRozvodu", 9832, 3),  // specific heat loss of the distribution [Wh/(m·day)]
      f32("tv_PrikonRegulace", 9844, 3),  // total power of the controls [W]
      f32("tv_ZZT", 9856, 3),  // annual mean efficiency of heat recovery from waste water [%]
      f32("tv_PrikonCerpadel", 9868, 3),  // power of the pumps [W]
      u8("tv_TypCerpadel", 9880, 3),  // pump type of system s, PumpType
      f32("tv_PodilProvozuCerpadel", 9883, 3),  // share of the pumps' operating time
      text("tv_Zdroj.Nazev", 9895, 75, 9),  // equipment type of the source; blank = no source
      u8("tv_TypPodiluZdroju", 10570, 9),  // share mode: 0 percent, 1 by temperature range, 2 main/supplementary
      f32("tv_PodilZdroje", 10579, 9),  // share of the source in its system's supply [%]
      f32("tv_RozmeziDo", 10615, 9),  // share mode 1: upper end of the water temperature range [°C]
      u8("tv_Zdroj.TypZdroje", 10651, 9),  // 0 general (boiler), 1 heat pump, 2 cogeneration, 3 district heat
      f32("tv_Zdroj.Ucinnost", 10660, 9),  // efficiency of heat production of a type-0 source [%]
      u8("tv_ZdrojProCerpadlo", 10696, 9),  // heat-pump source choice of the equipment type
      u8("tv_TypOkoli", 10705, 9),  // ambient-energy kind of the equipment type
      u8("tv_HladinaTV", 10714, 9),  // hot-water temperature choice of the equipment type
      f32("tv_Zdroj.COP", 10723, 9),  // coefficient of performance of a type-1 source
      u8("tv_TypKVET", 10759, 9),  // cogeneration kind of the equipment type
      f32("tv_UcinnostKVET", 10768, 9),  // heat efficiency of a cogeneration source (type 2) [%]
      f32("tv_Zdroj.Ucinnost_EE", 10804, 9),  // electricity production efficiency of a type-2 source [%]
      f32("tv_UcinnostSZTE", 10840, 9),  // efficiency of district heat (type 3) [%]
      u8("tv_Zdroj.Energonositel", 10876, 9),  // energy carrier code, 13 = own carrier
      text("tv_Zdroj.VlastniEN", 10885, 50, 9),  // name of the own energy carrier
      f32("tv_Zdroj.fNPE", 11335, 9),  // non-renewable primary energy factor of the carrier
      f32("tv_Zdroj.fCO2", 11371, 9),  // CO2 emission factor of the carrier
      u8("tv_Zdroj.Umisteni", 11407, 9),  // 0 inside the building, other outside
      f32("tv_Zdroj.DistribuceVne", 11416, 9),  // distribution efficiency outside the building [%]
      u8("tv_Zdroj.MenenyZdroj", 11452, 9),  // 1 = the source is a changed source
      u8("tv_TypEnex", 11461, 9),  // heat-source kind code of the energy-label list
      f32("tv_Zdroj.TepVykon", 11470, 9),  // thermal output of the source
      f32("tv_Zdroj.ElektrVykon", 11506, 9),  // electrical output of a type-2 source
      u8("tv_nadrz_Pocet", 11542),  // number of hot-water storage tanks 0..5
      f32("tv_nadrz_Objem", 11543, 5),  // volume of tank c [l]
      f32("tv_nadrz_MernaZtrata", 11563, 5),  // specific heat loss of tank c [Wh/(l·day)]
      f32("tv_nadrz_MernaZtrata_ref", 11583, 5),  // reference specific heat loss of tank c [Wh/(l·day)]
      text("tv_nadrz_Zdroj", 11603, 75, 45),  // (c, n) source in slot n of tank c; blank = empty slot
      f32("tv_nadrz_PodilZdroje", 14978, 45),  // (c, n) share of that source [%]
      i16("tv_nadrz_VsechnySystemy", 15158, 5),  // non-zero = tank c covered by all systems by their shares
      // Cooling systems, cooling sources and cold storage tanks.
      u8("chl_PocetSoustav_idx", 15168),  // number of cooling systems minus 1
      text("chl_NazevSoustavy", 15169, 50, 3),  // designation of system s
      u8("chl_MesicniPodily", 15319),  // 1 = the systems' shares are given per month
      f32("chl_PodilSoustavy", 15320, 39),  // (s, 0) annual share of system s, (s, m) monthly share [%]
      f32("chl_Distribuce", 15476, 3),  // cold distribution efficiency of system s [%]
      f32("chl_Sdileni", 15488, 3),  // cold emission efficiency of system s [%]
      f32("chl_PrikonRegulace", 15500, 3),  // total power input of the controls of system s [W]
      f32("chl_PrikonOstatni", 15512, 3),  // auxiliary power in the emission system of system s [W]
      f32("chl_PrikonCerpadel", 15524, 3),  // power input of the pumps of system s [W]
      u8("chl_TypCerpadel", 15536, 3),  // pump type of system s, PumpType
      f32("chl_PrikonCerpadelZpChl", 15539, 3),  // power of the recooling pumps of system s [W]
      u8("chl_TypSoustavy", 15551),  // 1 = cooling delivered by cold air
      u8("chl_TypSoustavyVetrani", 15552),  // 1 = the air-cooling system is part of forced ventilation
      f32("chl_TPrivodu", 15553),  // mean temperature of the air supplied to the zone [°C]
      f32("chl_Recirkulace", 15557),  // recirculation factor [%]
      text("chl_TypVZT", 15561, 75),  // cold-air transport device type, or the all-devices list entry
      u8("chl_VZT_Typ", 15636),  // air-device type code 0..3, kAllAirDevices for all devices
      f32("chl_VZT_MernyPrikon", 15637),  // nominal specific fan power [Ws/m³]
      u8("chl_VZT_TypVypoctuVC", 15641),  // weighting factor: 0 computed, else constant (VahCinitel)
      u8("chl_VZT_TypSystProVC", 15642),  // system and control type for the variable weighting factor
      f32("chl_VZT_PodilSPF", 15643, 8),  // the device type's eight fan-control values
      f32("chl_VZT_VahCinitel", 15675),  // constant weighting factor
      u8("chl_VZT_Energonositel", 15679),  // energy carrier code, kOwnEnergyCarrier = own carrier
      text("chl_VZT_VlastniEN", 15680, 50),  // name of the own energy carrier
      f32("chl_VZT_fNPE", 15730),  // non-renewable primary energy factor of the carrier
      f32("chl_VZT_fCO2", 15734),  // emission factor of the carrier
      text("chl_Zdroj.Nazev", 15738, 75, 9),  // equipment type of the source; blank = no source
      u8("chl_TypPodiluZdroju", 16413, 9),  // share mode: 0 fixed shares, 1 first source main
      f32("chl_PodilZdroje", 16422, 9),  // share of the source in its system's supply [%]
      u8("chl_Zdroj.TypZdroje", 16458, 9),  // cooling-source type 0..12 (9 and 12 absorption)
      f32("chl_Zdroj.EER", 16467, 9),  // seasonal cooling factor
      f32("chl_Zdroj.UcinnostVyrTepla", 16503, 9),  // efficiency of the heat driving an absorption source [%]
      text("chl_Zdroj.ZdrojTepla.Nazev", 16539, 75, 9),  // cogeneration type supplying an absorption source; else blank
      u8("chl_TypZpChlazeni", 17214, 9),  // heat-rejection kind of the equipment type
      f32("chl_Zdroj.SpecSoucPrikonu", 17223, 9),  // specific power coefficient of condenser cooling [kW/kW]
      f32("chl_Zdroj.StrSoucProvozuZC", 17259, 9),  // mean operating coefficient of the heat rejection
      u8("chl_Zdroj.Energonositel", 17295, 9),  // energy carrier code, 13 = own carrier
      text("chl_Zdroj.VlastniEN", 17304, 50, 9),  // name of the own energy carrier
      f32("chl_Zdroj.fNPE", 17754, 9),  // non-renewable primary energy factor of the carrier
      f32("chl_Zdroj.fCO2", 17790, 9),  // emission factor of the carrier
      u8("chl_Zdroj.Umisteni", 17826, 9),  // 0 inside the building, other outside
      f32("chl_Zdroj.DistribuceVne", 17835, 9),  // distribution efficiency outside the building [%]
      u8("chl_Zdroj.MenenyZdroj", 17871, 9),  // 1 = a changed cooling source
      u8("chl_TypEnexKod", 17880, 9),  // cooling-source kind code of the equipment type
      f32("chl_Zdroj.ChladVykon", 17889, 9),  // nominal cooling output of the equipment type [kW]
      u8("chl_nadrz_Pocet", 17925),  // number of cold storage tanks 0..5
      f32("chl_nadrz_Objem", 17926, 5),  // volume of tank t [l]
      f32("chl_nadrz_MernyZisk", 17946, 5),  // specific heat gain of tank t [Wh/(l·day)]
      text("chl_nadrz_Zdroj", 17966, 75, 45),  // (t, q) q-th source covering the gain of tank t; blank = none
      f32("chl_nadrz_PodilZdroje", 21341, 45),  // (t, q) share of that source [%]
      i16("chl_nadrz_VsechnySystemy", 21521, 5),  // non-zero = tank t covered by all systems by their shares
      // Photovoltaics, solar collectors and cogeneration.
      u8("fv_Vypocet", 21531),  // PV production: 0 none, 1 hourly values entered, 2 computed
      f32("fv_Produkce", 21532, 13),  // PV production: [0] sum of the months, [1..12] months
      u8("fv_Parametr6", 21584, 5),  // column 6 of PV system k (k = 0..4 for systems 1..5)
      f32("fv_Parametr1", 21589, 5),  // column 1 of photovoltaic system k
      f32("fv_Parametr2", 21609, 5),  // column 2 of photovoltaic system k
      u8("fv_Parametr3", 21629, 5),  // column 3 of photovoltaic system k
      f32("fv_Parametr4", 21634, 5),  // column 4 of photovoltaic system k
      f32("fv_Parametr5", 21654, 5),  // column 5 of photovoltaic system k
      u8("fv_ZpusobVyuziti", 21674),  // use of PV electricity, list index 0..4
      text("fv_Ucel", 21675, 30, 5),  // purposes of PV electricity by priority (item texts or blank)
      u8("sk_Vypocet", 21825),  // collector production: 0 none, 1 hourly values entered, 2 computed
      f32("sk_Produkce", 21826, 13),  // collector production: [0] sum of the months, [1..12] months
      u8("sk_Parametr7", 21878, 5),  // column 7 of collector system k (k = 0..4 for systems 1..5)
      f32("sk_Parametr1", 21883, 5),  // column 1 of collector system k
      u8("sk_Parametr8", 21903, 5),  // column 8 of collector system k
      u8("sk_Parametr3", 21908, 5),  // column 3 of collector system k
      f32("sk_Parametr2", 21913, 5),  // column 2 of collector system k
      u8("sk_Parametr4", 21933, 5),  // column 4 of collector system k
      f32("sk_Parametr5", 21938, 5),  // column 5 of collector system k
      f32("sk_Parametr6", 21958, 5),  // column 6 of collector system k
      f32("sk_PrikonCerpadel", 21978),  // power input of the pumps of the solar circuit
      u8("sk_TypCerpadel", 21982),  // pump type of the solar circuit, PumpType
      f32("sk_ObjemSolZasobniku", 21983),  // volume of the separate solar storage tank
      f32("sk_ZtrataSolZasobniku", 21987),  // specific heat loss of the separate solar storage tank
      f32("sk_RozvodDelka", 21991),  // length of the distribution of the solar system
      f32("sk_RozvodZtrata", 21995),  // specific heat loss of the distribution of the solar system [Wh/(m·day)]
      u8("sk_PouzitiKolektoru", 21999),  // use of collector energy in the zone, list index 0..3
      f32("sk_PodilTV", 22000, 12),  // highest share of collector energy for hot water, by month [%]
      i16("sk_PouzitPrebytkyKolektoru", 22048),  // surpluses in other zones: 0 unused, 1 used, -1 none chosen
      u8("kvet_ZpusobVyuziti", 22050),  // use of cogeneration electricity, list index 0..4
      text("kvet_Ucel", 22051, 30, 5),  // purposes of cogeneration electricity by priority
      // Swimming pool and further hot-water needs.
      f32("tv_BazenPlocha", 22201),  // area of the water surface and bottom of the pool [m²]
      f32("tv_BazenPlochaSten", 22205),  // area of the pool walls [m²]
      f32("tv_BazenOdporDna", 22209),  // thermal resistance of the pool bottom [m²·K/W]
      f32("tv_BazenOdporSten", 22213),  // thermal resistance of the pool walls [m²·K/W]
      f32("tv_BazenTZaDnem", 22217),  // temperature on the outer side of the pool bottom [°C]
      f32("tv_BazenTZaStenou", 22221),  // temperature on the outer side of the pool walls [°C]
      f32("tv_BazenTVodyProvoz", 22225),  // pool water temperature during operation [°C]
      f32("tv_BazenTVodyMimo", 22229),  // pool water temperature outside operation [°C]
      f32("tv_BazenTVzduchuProvoz", 22233),  // air temperature above the water surface during operation [°C]
      f32("tv_BazenTVzduchuMimo", 22237),  // air temperature above the water surface outside operation [°C]
      f32("tv_BazenVlhkostProvoz", 22241),  // relative humidity above the water in operation [%]
      f32("tv_BazenVlhkostMimo", 22245),  // relative humidity above the water outside operation [%]
      f32("tv_BazenProvozniDoba", 22249),  // average daily operating time of the pool [h]
      f32("tv_BazenObjemVody", 22253),  // average daily volume of supplied cold water [m³ per day]
      f32("tv_BazenVodaNaNavstevnika", 22257),  // supplied cold water per visitor
      f32("tv_BazenTPrivVody", 22261),  // temperature of the supplied cold water [°C]
      i16("tv_ZpusobZadaniAtyp", 22265),  // further needs: 0 from the pool parameters, 1 monthly values
      i16("tv_BazenZpusobObjemu", 22267),  // daily volume: 0 estimate, 1 from visitors, 2 entered
      i16("tv_BazenPocetNavstevniku", 22269),  // average daily number of pool visitors
      i16("tv_BazenZakryti", 22271),  // non-zero = the water surface is covered outside operation
      // Waste heat, electricity source and generator, storage of produced energy, humidity-control types.
      f32("UcinnostPremenyOdpTepla", 22273),  // efficiency of the system that uses waste heat from cooling [%]
      i16("VyuzitiOdpTepla_in", 22277),  // waste heat of cooling here: 0 none, 1 hot water, -1 none chosen
      i16("VyuzitiOdpTepla_out", 22279),  // in other zones: 0 none, 1 hot water, 2 heating, 3 both, -1
      f32("gen_Ucinnost", 22281),  // efficiency of the local electricity generator
      f32("gen_fNPE", 22285),  // non-renewable primary energy factor of the generator's carrier
      f32("gen_fCO2", 22289),  // CO2 emission factor of the generator's energy carrier
      i16("ZdrojElektriny", 22293),  // grid electricity from: 0 public grid, 1 local generator, -1
      i16("gen_Energonositel", 22295),  // energy carrier of the generator (index of the carrier list)
      text("gen_Nazev", 22297, 75),  // generator type (an equipment type of the task)
      text("gen_VlastniEN", 22372, 75),  // name of the generator's own energy carrier
      f32("fv_bat_Kapacita", 22447),  // nominal capacity of one battery
      f32("fv_bat_Napeti", 22451),  // nominal voltage of the battery
      f32("fv_bat_HloubkaVybiti", 22455),  // permissible depth of discharge of the battery [%]
      f32("fv_bat_ZtrataKonverzeACDC", 22459),  // loss of the AC/DC conversion while charging [%]
      f32("fv_bat_ZtrataDobijeni", 22463),  // loss of the charging itself [%]
      f32("fv_bat_ZtrataKonverzeDCAC", 22467),  // loss of the DC/AC conversion while discharging [%]
      i16("fv_TypAkumulace", 22471),  // storage of unused PV electricity, 0 none .. 4
      i16("fv_bat_Pocet", 22473),  // number of batteries of that type
      text("fv_bat_Oznaceni", 22475, 75),  // designation of the battery
      f32("fv_TepKapacitaZasobniku", 22550),  // heat capacity of the tank storing unused PV energy
      f32("fv_UcinnostOhrevuTV", 22554),  // efficiency of heating water with photovoltaic electricity [%]
      f32("sk_TepKapacitaZasobniku", 22558),  // heat capacity of the tank that stores unused collector energy
      f32("fv_ObjemZasobnikuProFV", 22562),  // volume of the tank storing unused PV energy
      bytes("Rezerva1", 22566, 1584),  // reserved, carried as read
      i16("TypZvlhcovani", 24150),  // humidification: 0 central, 1 local, -1 none chosen
      i16("TypOdvlhcovani", 24152),  // dehumidification: 0 central, 1 local, -1 none chosen
      i16("sk_TypAkumulace", 24154),  // collector storage: 0 hot-water tank, 1 solar pre-tank, 2 none
      i16("fv_Rozdeleni", 24156),  // PV distribution: 0 by priority, 1 by consumption, -1
      i16("fv_JenMistoSite", 24158),  // 1 = PV electricity only replaces grid electricity
      i16("kvet_Rozdeleni", 24160),  // cogeneration distribution: 0 by priority, 1 by consumption, -1
      i16("kvet_JenMistoSite", 24162),  // 1 = cogeneration electricity only replaces grid electricity
      bytes("Rezerva2", 24164, 186),  // reserved, carried as read
      text("RezervaTexty", 24350, 75, 47),  // reserved texts, carried as read
  };
};

using ZoneRecord = Record<ZoneRecordLayout>;

// The version tag the system writes into every zone record it stores.
inline constexpr std::string_view kZoneRecordVersion = "2022";

// Energy carrier code of a device or source that names its own carrier (in its VlastniEN field).
inline constexpr std::uint8_t kOwnEnergyCarrier = 13;

// Air-device type code of the warm-air and cold-air transport device when the zone's choice is "všechna
// VZT zařízení použitá v zóně" (all devices of the ventilation system) rather than one device type.
inline constexpr std::uint8_t kAllAirDevices = 6;

// Codes of TypVetrani (-1 when no item was chosen).
enum class VentilationType : std::int16_t { None = -1, Natural = 0, Mechanical = 1, NaturalAndMechanical = 2 };

// Codes of vent_Zarizeni.Typ (and of vyt_VZT_Typ / chl_VZT_Typ besides kAllAirDevices).
enum class AirDeviceType : std::uint8_t {
  ExhaustFan = 0,          // "1 ventilátor pro podtlakové větrání"
  SupplyUnit = 1,          // "přívodní VZT jednotka s 1 ventilátorem, přetlak. větrání"
  ExtractUnit = 2,         // "odvodní VZT jednotka s 1 ventilátorem, podtlak. větrání"
  SupplyExtractUnit = 3,   // "přívodně odvodní VZT jednotka se 2 ventilátory"
};

// Codes of the pump-type lists (vyt_TypCerpadel, tv_TypCerpadel, chl_TypCerpadel, sk_TypCerpadel): whether
// the pumps' power input is taken into account, and their control.
enum class PumpType : std::uint8_t {
  NotCountedUncontrolled = 0,
  NotCountedStepControl = 1,
  NotCountedVariableControl = 2,
  CountedUncontrolled = 3,
  CountedStepControl = 4,
  CountedVariableControl = 5,
};

// Element index of (system, source or device `s` in 0..2, second index `j`) in the arrays over three
// systems: 3j + s. Used for [0..2, 0..2] sources, [0..2, 0..12] months and [0..2, 0..7] fan values.
constexpr std::size_t at_system(std::size_t s, std::size_t j) { return 3 * j + s; }

// Element index of (tank `t` in 0..4, source slot `q` in 0..8) in the tank arrays: 5q + t.
constexpr std::size_t at_tank(std::size_t t, std::size_t q) { return 5 * q + t; }


// Writes a device's share into element (device, 0) and all twelve months of a [0..2, 0..12] device
// share array (vent_Zarizeni.Podil_IN / _OUT, hum_Zarizeni.Podil, dehum_Zarizeni.Podil): the monthly
// elements of these arrays always equal the annual one.
void set_device_share(ZoneRecord& r, ZoneRecord::F32 field, std::size_t device, float share);

// True when place `device` (0..2) of the ventilation system holds a device as the readers of the record
// count one: a name that is not blank, an annual supply or extract share above 0 and a type code 0..3.
[[nodiscard]] bool is_ventilation_device(const ZoneRecord& r, std::size_t device);

// The record of a blank zone, as the zone page stores one from its cleared controls: blank texts; the
// zone included, residential, heated, naturally ventilated; system 1 of heating, hot water and cooling
// covering 100 % in every month with the usual efficiencies; no tanks, devices, sources, photovoltaics
// or collectors; the other defaults of the page (DeltaU 0.05, heat capacity 165 kJ/(m²·K), n50 and q50
// 1.5, water at 10 and 55 °C ...). Numbers the page leaves empty are 0, the reserved blocks zero bytes.
[[nodiscard]] ZoneRecord new_zone_record();

// As above, but the reserved blocks carry the bytes of `buffer` (the record the page showed before),
// as a blank zone created on the page does.
[[nodiscard]] ZoneRecord new_zone_record(const ZoneRecord& buffer);

// Records of the formats "2020" and "2020.1" held other data where the storage of surplus
// photovoltaic electricity (its kind, the battery, the tank heated by it) now lies: those fields are
// set to the blank zone's values. Records of other versions are left as they are; the version is not
// changed. The zone page shows a record so converted and the calculation reads it so.
void blank_pv_storage_of_older_record(ZoneRecord& r);

// The maintenance factor of the lighting: a record of the format "2020" stored none, so it is twice
// the constant illuminance factor less 1; so it is also for a stored value outside (0, 1]. Where that
// is not above 0 it is 0.1.
[[nodiscard]] float effective_maintenance_factor(const ZoneRecord& r);

// True for a record of the format "2020" (its version, blanks aside).
[[nodiscard]] bool has_2020_zone_format(const ZoneRecord& r);

}  // namespace common::records
