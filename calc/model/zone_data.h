// zone_data.h: the calculation's record of one conditioned zone: inputs from the zone record and the
// per-zone files, its technical systems, heat transfer coefficients of the evaluated building and the
// two reference buildings (_ref, _ABC; _H and _C the monthly values of heating and cooling, TJ the part
// of thermal bridges), values of the hour being calculated (akt_), monthly and annual results, the
// solution of its hourly equation system and its elements. Zones 1..99 form the run's ZoneArray.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/model/element_list.h"
#include "calc/model/element_records.h"
#include "calc/model/monthly_values.h"
#include "calc/model/system_records.h"

namespace calc {

inline constexpr int kMaxZones = 99;
// Unknowns of one zone's hourly equation system.
inline constexpr int kMaxZoneUnknowns = 6801;

// One conditioned zone (360 fields).
struct Zone {
  // Identity, requirements and general inputs
  std::string Nazev;
  bool Zahrnout{};
  float fR{};
  float fR_ABC{};
  float e1{};
  int16_t TypRefZony{};
  int16_t TypZonyProCSN{};
  float Tim{};
  float SumaA_UN_b{};
  float SumaAOkna{};
  float SumaAPlast{};
  float SumaAStrecha{};
  float UemN20{};
  float Uem{};
  bool Vytapeni{};
  Monthly13 vyt_Ti{};
  Monthly12 TiVytFin{};
  bool Chlazeni{};
  bool Chlazeni_ref{};
  Monthly13 chlaz_Ti{};
  float chlaz_Ti_poz{};
  Monthly12 TiChlazFin{};
  Monthly13 prumTi_Hg{};
  float Ti_PredchoziKrok{};
  float Ti_AktualniKrok{};
  float VypoctenyPocetOsob{};
  float V{};
  float ProcentoVzduchu{};
  float CelkObalPlocha{};
  float n50{};
  uint8_t TypZadaniTesnosti{};
  bool PricneProvetravani{};
  float SklonStrechy{};
  bool VazbyZadany{};
  bool VazbyPriblizne{};
  float DeltaU{};
  float ref_DeltaU{};
  float VnitrniKapacita{};
  float VnitrniKapacita_ref{};
  uint8_t zisk_nadrzTV{};
  uint8_t zisk_nadrzVyt{};
  uint8_t zisk_rozvodyTV{};
  uint8_t zisk_ventilatoryIN{};
  uint8_t zisk_ventilatoryOUT{};
  float PodilVyuzitiZisku{};
  std::string osv_PrevazTypZdroju;
  float CinitelDenniOsv{};
  float osv_MernyPrikonOsvetleni{};
  float osv_MernyPrikonOsvetleni_ref{};
  float osv_CinitelTypuZdroju{};
  float osv_CinitelTypuZdroju_ref{};
  float osv_CinitelRizeni{};
  float osv_CinitelRizeni_ref{};
  float osv_CinitelKonstOsv{};
  float osv_CinitelKonstOsv_ref{};
  float osv_CinitelZavlNaSvetle{};
  int32_t osv_pocetHod_VypocetCinZavlNaSvetle{};
  float osv_CinitelZavlNaSvetle_ref{};
  float osv_UcinnostSvetel{};
  float osv_UcinnostSvetel_ref{};
  float osv_CinitelUdrzby{};
  float osv_IndexZony{};
  float osv_ProvozBezVent{};
  uint8_t osv_InstalNouzOsv{};
  float osv_NouzOsv_DodE{};
  bool Zvlhcovani{};
  uint8_t TypZvlhcovani{};
  bool Odvlhcovani{};
  uint8_t TypOdvlhcovani{};
  uint8_t PouzitVlhkTridy{};
  uint8_t VlhTrida{};
  float ProdukceVP{};
  double xi_PredchoziKrok{};
  double xi_AktualniKrok{};
  float EnVztPlocha{};
  float CistaPodlPlocha{};
  // Heating systems
  uint8_t vyt_PocetSoustav{};
  std::array<float, 3> vyt_PodilSoustavy{};
  std::array<float, 3> vyt_Distribuce{};
  std::array<float, 3> vyt_Distribuce_ref{};
  std::array<float, 3> vyt_Sdileni{};
  std::array<float, 3> vyt_Sdileni_ref{};
  uint8_t vyt_PocetZdroju{};
  std::array<uint8_t, 3> vyt_TypPodiluZdroju{};
  // Where system s of the zone record (0-based) stands in the packed system arrays; -1: no year share.
  // The hour's shares and source slots keep the record's numbering.
  std::array<int8_t, 3> vyt_PackedSystem{0, 1, 2};
  std::array<ZdrojVytapeni, 9> vyt_Zdroj{};
  float vyt_nadrz_hodinZtrata{};
  bool KontrolaVykonuVytNaKonci{};
  // Cooling systems
  uint8_t chl_PocetSoustav{};
  std::array<float, 3> chl_PodilSoustavy{};
  std::array<float, 3> chl_Distribuce{};
  std::array<float, 3> chl_Distribuce_ref{};
  std::array<float, 3> chl_Sdileni{};
  std::array<float, 3> chl_Sdileni_ref{};
  uint8_t chl_PocetZdroju{};
  std::array<uint8_t, 3> chl_TypPodiluZdroju{};
  // Where system s of the zone record (0-based) stands in the packed system arrays; -1: no year share.
  // The hour's shares and source slots keep the record's numbering.
  std::array<int8_t, 3> chl_PackedSystem{0, 1, 2};
  std::array<ZdrojChlazeni, 9> chl_Zdroj{};
  float chl_nadrz_hodinZtrata{};
  bool KontrolaVykonuChlazNaKonci{};
  // Ventilation
  uint8_t vent_PocetZarizeni{};
  std::array<ZarizeniVZT, 3> vent_Zarizeni{};
  bool NucVetrani{};
  bool KombinaceVetrani{};
  // Hot water
  float tv_ObjemTV{};
  float tv_RozdilTeplot{};
  uint8_t tv_PocetSoustav{};
  std::array<float, 3> tv_PodilSoustavy{};
  std::array<float, 3> tv_DelkaRozvodu{};
  std::array<float, 3> tv_ZtrataRozvodu{};
  std::array<float, 3> tv_ZtrataRozvodu_ref{};
  std::array<float, 3> tv_ZZT{};
  std::array<float, 3> tv_ZZT_ref{};
  uint8_t tv_PocetZdroju{};
  std::array<uint8_t, 3> tv_TypPodiluZdroju{};
  // Where system s of the zone record (0-based) stands in the packed system arrays; -1: no year share.
  // The hour's shares and source slots keep the record's numbering.
  std::array<int8_t, 3> tv_PackedSystem{0, 1, 2};
  std::array<ZdrojTV, 9> tv_Zdroj{};
  float tv_nadrz_hodinZtrata{};
  float tv_nadrz_hodinZtrata_ref{};
  // Humidification and dehumidification
  uint8_t hum_PocetZarizeni{};
  std::array<ZarizeniHum, 3> hum_Zarizeni{};
  uint8_t dehum_PocetZarizeni{};
  std::array<ZarizeniDeHum, 3> dehum_Zarizeni{};
  // Solar thermal collectors
  bool sk_KolektoryZadany{};
  bool sk_PrimoZadanaProdukce{};
  float sk_ObjemNadrze{};
  float sk_ZtrataNadrze{};
  float sk_DelkaRozvodu{};
  float sk_ZtrataRozvodu{};
  float sk_UcinnostKolektoru{};
  float sk_TepVykonKolektoru{};
  int16_t sk_PocetKolektoru{};
  float sk_PlochaKolektoru{};
  int16_t sk_PouzitiKolektoru{};
  uint8_t sk_PouzitPrebytkyKolektoru{};
  float sk_MaxKapacitaZasobniku{};
  float sk_TeploVZasobniku{};
  float sk_NevyuzTeplo{};
  uint8_t sk_TypAkumulace{};
  bool VymenikOn{};
  // Ventilation shares and heat transfer coefficients
  float PodilPrirozVetrani{};
  float p_ref{};
  float p_ref_ref{};
  float Hv{};
  Monthly12 Hv_H{};
  Monthly12 Hv_C{};
  float Hv_ref{};
  Monthly12 Hv_ref_H{};
  Monthly12 Hv_ref_C{};
  float Hv_arg{};
  Monthly12 Hv_arg_m{};
  float Hv_arg_ref{};
  Monthly12 Hv_arg_ref_m{};
  float Hv_lea{};
  Monthly12 Hv_lea_H{};
  Monthly12 Hv_lea_C{};
  float HV_lea_ref{};
  Monthly12 Hv_lea_ref_H{};
  Monthly12 Hv_lea_ref_C{};
  float Hv_sup{};
  Monthly12 Hv_sup_H{};
  Monthly12 Hv_sup_C{};
  float Hv_sup_ref{};
  Monthly12 Hv_sup_ref_H{};
  Monthly12 Hv_sup_ref_C{};
  float Hv_ztu{};
  float Hv_ztu_ref{};
  float PrutokIN{};
  Monthly12 PrutokIN_m{};
  float PrutokOUT{};
  Monthly12 PrutokOUT_m{};
  float PrumUcinnostZZT_vetrani{};
  float PrumUcinnostZZT_vetrani_ref{};
  float Hd{};
  float Hd_ref{};
  float Hd_ABC{};
  float HdTJ{};
  float HdTJ_ref{};
  float HdTJ_ABC{};
  float Hg{};
  Monthly12 HgM_H{};
  Monthly12 HgM_C{};
  float Hg_ref{};
  Monthly12 HgM_ref_H{};
  Monthly12 HgM_ref_C{};
  float Hg_ABC{};
  float HgTJ{};
  float Hu{};
  float Hu_ref{};
  float Hu_ABC{};
  float HuTJ{};
  float HtConstTemp{};
  Monthly12 HtConstTemp_H{};
  Monthly12 HtConstTemp_C{};
  float HtConstTemp_ref{};
  Monthly12 HtConstTemp_ref_H{};
  Monthly12 HtConstTemp_ref_C{};
  float HtConstTemp_ABC{};
  float Ztrata_proTZB{};
  float Zisk_proTZB{};
  // Photovoltaics and waste heat
  bool fv_PanelyZadany{};
  bool fv_PrimoZadanaProdukce{};
  float fv_UcinnostFV{};
  int16_t fv_PocetFV{};
  float fv_PlochaFV{};
  float fv_ObjemZasobnikuProFV{};
  float fv_KapacitaBateriiFV{};
  uint8_t fv_TypAkumulace{};
  float fv_MaxKapacitaZasobniku{};
  float fv_TeploVZasobniku{};
  float fv_UcinnostOhrevuTV{};
  uint8_t fv_ZpusobVyuziti{};
  float fv_bat_ZtrataKonverzeACDC{};
  float fv_bat_ZtrataDobijeni{};
  float fv_bat_ZtrataKonverzeDCAC{};
  float fv_NahraditelnaSpotreba{};
  float fv_EnergieVBaterii{};
  float fv_NevyuzEnergie{};
  float fv_OdberZeSite{};
  float UcinnostPremenyOdpTepla{};
  int16_t VyuzitiOdpTepla_in{};
  int16_t VyuzitiOdpTepla_out{};
  // Values of the current hour
  float akt_Vypoctena_Ti_oper{};
  float akt_Vypoctena_Ti_vzduch{};
  float akt_Potreba_Vytapeni{};
  float akt_Potreba_Chlazeni{};
  float akt_VyuzitelneOdpadTeplo{};
  float akt_Potreba_Zvlhcovani{};
  float akt_Potreba_Odvlhcovani{};
  float akt_QscTV{};
  float akt_QscH{};
  float akt_QscC{};
  float akt_QW_zzt{};
  float akt_QW_distr{};
  float akt_QH_distr{};
  float akt_VhumH_in{};
  float akt_VhumH_rc{};
  float akt_VAhuAuxH{};
  float akt_QC_distr{};
  float akt_VAhuAuxC{};
  float akt_VhumC_in{};
  float akt_VhumC_rc{};
  float akt_QfuelH_okoli{};
  float akt_QfuelH_solar{};
  float akt_QfuelC_okoli{};
  float akt_QfuelC_solar{};
  float akt_QfuelW_okoli{};
  float akt_QfuelW_solar{};
  float akt_QfuelW_fv{};
  float akt_QfuelF_vytap{};
  float akt_QfuelF_chlaz{};
  float akt_QfuelL{};
  float akt_QfuelA{};
  float akt_QfuelAuxC{};
  float akt_QfuelAuxF{};
  float akt_QfuelAuxH{};
  float akt_QfuelAuxRH{};
  float akt_QfuelAuxW{};
  float akt_Qfuel{};
  float akt_QelCHP{};
  float akt_Qfv{};
  float akt_QfvProExport{};
  float akt_Qfv_FinExport{};
  float akt_QelCHPproExport{};
  float akt_QelCHP_FinExport{};
  // Monthly and annual results
  Monthly12 PridavnyZisk{};
  Monthly13 Qt_H{};
  Monthly13 Qv_H{};
  Monthly13 Qinf_H{};
  Monthly13 UtF_H{};
  Monthly13 QgOsoby_H{};
  Monthly13 QgSpotr_H{};
  Monthly13 QgRozvody_H{};
  Monthly13 Qgi_H{};
  Monthly13 Qg_ztu_H{};
  Monthly13 Qs_steny_H{};
  Monthly13 Qs_steny_ref_H{};
  Monthly13 Qs_okna_H{};
  Monthly13 Qs_okna_ref_H{};
  Monthly13 Qs_ztu_H{};
  Monthly13 Qs_ztu_ref_H{};
  Monthly13 Fh{};
  Monthly13 Qh{};
  float Qh_max{};
  float Qh_ABC{};
  Monthly13 Qt_C{};
  Monthly13 Qv_C{};
  Monthly13 Qinf_C{};
  Monthly13 UtF_C{};
  Monthly13 Qgi_C{};
  Monthly13 QgOst_C{};
  Monthly13 Qg_ztu_C{};
  Monthly13 Qs_steny_C{};
  Monthly13 Qs_steny_ref_C{};
  Monthly13 Qs_okna_C{};
  Monthly13 Qs_okna_ref_C{};
  Monthly13 Qs_ztu_C{};
  Monthly13 Qs_ztu_ref_C{};
  Monthly13 Fc{};
  Monthly13 Qc{};
  float Qc_max{};
  Monthly13 QscIni{};
  Monthly13 Qsc{};
  Monthly13 Qfv{};
  MonthlySum13 QfuelL{};
  Monthly13 QfuelAppl{};
  Monthly13 QW_need{};
  Monthly13 QW_cirk{};
  Monthly13 QW_distr{};
  MonthlySum13 QfuelW_total{};
  Monthly13 QfuelW_solar{};
  Monthly13 QfuelW_okoli{};
  Monthly13 QfuelW_odpad{};
  Monthly13 QfuelW_fv{};
  uint8_t QW_zzt_vyuziti{};
  Monthly13 QH_distr{};
  MonthlySum13 QfuelH_total{};
  Monthly13 QfuelH_solar{};
  Monthly13 QfuelH_okoli{};
  Monthly13 QfuelH_odpad{};
  Monthly13 QC_distr{};
  MonthlySum13 QfuelC_total{};
  Monthly13 QfuelC_solar{};
  Monthly13 QfuelC_okoli{};
  Monthly13 QHum_nd{};
  Monthly13 QHum_distr{};
  MonthlySum13 QfuelHum{};
  Monthly13 QDehum_nd{};
  Monthly13 QDehum_distr{};
  MonthlySum13 QfuelDehum{};
  MonthlySum13 QfuelF_total{};
  MonthlySum13 QfuelF_vytap{};
  MonthlySum13 QfuelF_chlaz{};
  MonthlySum13 QfuelA{};
  MonthlySum13 QfuelAuxH{};
  MonthlySum13 QfuelAuxC{};
  MonthlySum13 QfuelAuxW{};
  MonthlySum13 QfuelAuxRH{};
  MonthlySum13 QfuelAuxF{};
  MonthlySum13 QfuelAuxS{};
  Monthly13 QelCHP{};
  float pom_Qel{};
  float pom_Qp{};
  float pom_CO2{};
  float kvet_fNPE_zona{};
  float kvet_fCO2_zona{};
  float akt_kvet_fNPE_zona{};
  float akt_kvet_fCO2_zona{};
  MonthlySum13 Qfuel{};
  Monthly13 QfvProExport{};
  Monthly13 Qfv_FinExport{};
  Monthly13 QelCHPproExport{};
  Monthly13 QelCHP_FinExport{};
  uint8_t ZdrojElektriny{};
  GeneratorElektriny Elektrocentrala;
  MonthlySum13 QfuelG_total{};
  float RedukceNPE_ABC{};
  // Equation vectors and elements
  std::array<float, kMaxZoneUnknowns> vectorX{};
  std::array<float, kMaxZoneUnknowns> vectorX_1{};
  ElementList<OpaqueConstruction, kMaxOpaqueElements> NK;  // element i at [i - 1]
  int32_t PocetNK{};
  ElementList<TransparentConstruction, kMaxTransparentElements> PK;  // element i at [i - 1]
  int32_t PocetPK{};

};

// The zones of a run; zone n (1..99, the number in the zone's file names) is At(n). A zone record takes
// about 80 KB (most of it the two node vectors) and its elements, so a zone is allocated when it
// is first touched: a run of three zones holds three records, not ninety-nine.
class ZoneArray {
 public:
  ZoneArray() : zones_(kMaxZones) {}
  // Asked for in every zone-hour: the look-up stays a few instructions at its callers, the allocation
  // and the faults out of line.
  [[nodiscard]] Zone& At(int zone) {
    auto& slot = zones_[Slot(zone)];
    if (!slot) [[unlikely]]
      return Allocate(slot);
    return *slot;
  }
  // Reading a zone that no stage has touched is a fault of the caller: LoadZones touches every zone
  // 1..ZoneCount, and no stage reads above ZoneCount.
  [[nodiscard]] const Zone& At(int zone) const {
    const auto& slot = zones_[Slot(zone)];
    if (!slot) [[unlikely]]
      NotLoaded();
    return *slot;
  }
  // Number of zone records allocated so far.
  [[nodiscard]] int AllocatedCount() const {
    int count = 0;
    for (const auto& slot : zones_) count += slot ? 1 : 0;
    return count;
  }

 private:
  static std::size_t Slot(int zone) {
    if (zone < 1 || zone > kMaxZones) [[unlikely]]
      OutsideRange();
    return static_cast<std::size_t>(zone - 1);
  }
  [[gnu::noinline]] static Zone& Allocate(std::unique_ptr<Zone>& slot) {
    slot = std::make_unique<Zone>();
    return *slot;
  }
  [[noreturn, gnu::noinline, gnu::cold]] static void NotLoaded() {
    throw std::logic_error("zone read before it was loaded");
  }
  [[noreturn, gnu::noinline, gnu::cold]] static void OutsideRange() {
    throw std::out_of_range("zone number outside 1..99");
  }
  std::vector<std::unique_ptr<Zone>> zones_;
};

// Heat transfer between an ordered pair of zones (a, b): air flowing into a from b, transmission through
// their common constructions, thermal bridges and the ground (W/K), and the area between them (m2).
struct ZoneInterfaceCell {
  float Hv{};        // air flowing into zone a from zone b
  float Ht{};        // transmission, evaluated building (constructions, bridges, ground)
  float Ht_ref{};    // transmission with reference U, without the ground (both reference variants)
  float HtTJ{};      // the thermal-bridge part of Ht
  float HtNK_ref{};  // the construction part of Ht_ref
  float SumaA{};     // area of the constructions between the zones
};

// ZoneInterfaceMatrix: cell (a, b) for zones a, b = 1..size. Sized for the task's zones when it is
// filled; a matrix never filled (fewer than two included zones) is empty and every cell reads as zero.
class ZoneInterfaceMatrix {
 public:
  void Reset(int zone_count) {
    size_ = zone_count;
    cells_.assign(static_cast<std::size_t>(zone_count) * static_cast<std::size_t>(zone_count), ZoneInterfaceCell{});
  }
  [[nodiscard]] int Size() const { return size_; }
  [[nodiscard]] ZoneInterfaceCell& At(int a, int b) { return cells_.at(Index(a, b)); }
  [[nodiscard]] ZoneInterfaceCell Cell(int a, int b) const {
    if (a < 1 || b < 1 || a > size_ || b > size_) return {};
    return cells_[Index(a, b)];
  }

 private:
  [[nodiscard]] std::size_t Index(int a, int b) const {
    if (a < 1 || b < 1 || a > size_ || b > size_) throw std::out_of_range("zone pair outside the matrix");
    return static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(b - 1);
  }
  int size_ = 0;
  std::vector<ZoneInterfaceCell> cells_;
};

// Task-wide values of the zone model, set while the task and zone records are read and the envelope
// is measured, and read by every later stage.
struct ZoneModelState {
  int IncludedZoneCount = 0;     // zones with Zahrnout
  bool SystemsIncomplete = false;  // an included zone lacks a named source or device its inputs ask for
  float BuildingFacadeArea = 0;  // vertical external walls and openings of the included zones [m2]
  float BuildingWindowArea = 0;  // vertical external windows, doors and glazing of curtain walls [m2]
};

// Task-wide values that loading the zones sets for the delivered-energy stage.
struct SupplyTaskValues {
  bool OwnProductionSharedFlag = false;
  std::array<std::string, 5> PvUseOrder{};
  std::array<std::string, 5> ChpUseOrder{};
  Monthly12 SurplusMonthlyShares{};  // [%], January at 0
  uint8_t SharedCollectorUse = 1;
  bool CollectorSurplusShared = false;
  uint8_t WasteHeatUseOut = 0;
  std::array<float, 11> BuildingEnergyTotals{};
  float MeanBatteryDischargeLoss = 0;  // [%]
};

// Index in the packed system arrays of the record's system n (0-based), -1 when it has none.
[[nodiscard]] inline int PackedSystemIndex(const std::array<int8_t, 3>& packed, int n) {
  return n >= 0 && n < 3 ? packed[static_cast<std::size_t>(n)] : -1;
}

// The entry of a packed system array for the record's system n; zero for a system without a place.
template <class T>
[[nodiscard]] T PackedSystemValue(const std::array<int8_t, 3>& packed, const std::array<T, 3>& values, int n) {
  const int k = PackedSystemIndex(packed, n);
  return k < 0 ? T{} : values[static_cast<std::size_t>(k)];
}

}  // namespace calc
