// zone_sources_fixture.h: a zone whose systems have sources, devices and tanks as a user would give
// them: a boiler and a heat pump at 70/30 with one tank whose coverage does not add up, hot water by
// temperature ranges, an absorption chiller beside a free-cooling source, a ventilation unit and a
// dehumidifier with its own carrier.
#pragma once

#include "common/records/zone_record.h"
#include "main/pages/zone/zone_page_fixture.h"

namespace pages::zone::testing {

inline ZoneRecord ZoneWithSources() {
  ZoneRecord r = CompleteZone("Dům se zdroji");
  r.set_text("Verze", common::records::kZoneRecordVersion);
  r.set_u8("Chlazeni", 1);
  r.set_u8("Odvlhcovani", 1);
  r.set_i16("TypVetrani", 1);
  // Heating: system 1 a boiler and a heat pump; one tank covered 30/30.
  r.set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  r.set_f32("vyt_PodilZdroje", 70, 0);
  r.set_f32("vyt_Zdroj.Ucinnost", 92, 0);
  r.set_u8("vyt_Zdroj.Energonositel", 0, 0);
  r.set_text("vyt_Zdroj.Nazev", "Tepelné čerpadlo", 3);
  r.set_f32("vyt_PodilZdroje", 30, 3);
  r.set_u8("vyt_Zdroj.TypZdroje", 1, 3);
  r.set_f32("vyt_Zdroj.COP", 3.25f, 3);
  r.set_u8("vyt_Zdroj.Energonositel", 5, 3);
  r.set_u8("vyt_Zdroj.Umisteni", 1, 3);
  r.set_u8("vyt_Zdroj.MenenyZdroj", 1, 3);
  r.set_u8("vyt_nadrz_Pocet", 1);
  r.set_f32("vyt_nadrz_Objem", 500, 0);
  r.set_f32("vyt_nadrz_MernaZtrata", 0.2f, 0);
  for (std::size_t t = 0; t < 5; ++t) {
    r.set_text("vyt_nadrz_Zdroj", "Kotel", t);
    r.set_f32("vyt_nadrz_PodilZdroje", 30, t);
    r.set_text("vyt_nadrz_Zdroj", "Tepelné čerpadlo", t + 5);
    r.set_f32("vyt_nadrz_PodilZdroje", 30, t + 5);
  }
  // Hot water: the heat pump to 35 °C, the boiler on to 55 °C.
  r.set_f32("tv_TStudene", 10);
  r.set_f32("tv_TTeple", 55);
  const char* water[] = {"Tepelné čerpadlo", "Kotel"};
  const float upper[] = {35, 55};
  for (std::size_t k = 0; k < 2; ++k) {
    r.set_text("tv_Zdroj.Nazev", water[k], 3 * k);
    r.set_u8("tv_TypPodiluZdroju", 1, 3 * k);
    r.set_f32("tv_RozmeziDo", upper[k], 3 * k);
    r.set_u8("tv_Zdroj.TypZdroje", k == 0 ? 1 : 0, 3 * k);
    r.set_f32("tv_Zdroj.COP", 2.8f, 3 * k);
    r.set_f32("tv_Zdroj.Ucinnost", 90, 3 * k);
    r.set_u8("tv_Zdroj.Energonositel", k == 0 ? 5 : 0, 3 * k);
  }
  // Cooling: an absorption chiller and free cooling, main and supplementary.
  r.set_text("chl_Zdroj.Nazev", "Absorpce", 0);
  r.set_u8("chl_Zdroj.TypZdroje", 12, 0);
  r.set_f32("chl_Zdroj.EER", 0.7f, 0);
  r.set_f32("chl_Zdroj.UcinnostVyrTepla", 80, 0);
  r.set_u8("chl_Zdroj.Energonositel", 10, 0);
  r.set_text("chl_Zdroj.Nazev", "Volné chlazení", 3);
  r.set_u8("chl_Zdroj.TypZdroje", 10, 3);
  r.set_u8("chl_Zdroj.Energonositel", 5, 3);
  for (std::size_t k : {0u, 3u}) r.set_u8("chl_TypPodiluZdroju", 1, k);
  r.set_f32("chl_PodilZdroje", 100, 0);
  r.set_f32("chl_PodilZdroje", -100, 3);
  // A ventilation unit (computed weighting factor) and a dehumidifier on its own carrier.
  r.set_text("vent_Zarizeni.Nazev", "VZT jednotka", 0);
  for (std::size_t m = 0; m <= 12; ++m) {
    r.set_f32("vent_Zarizeni.Podil_IN", 100, 3 * m);
    r.set_f32("vent_Zarizeni.Podil_OUT", 100, 3 * m);
    r.set_f32("dehum_Zarizeni.Podil", 100, 3 * m);
  }
  r.set_u8("vent_Zarizeni.Typ", 3);
  r.set_f32("vent_Zarizeni.ZZT", 75);
  r.set_f32("vent_Zarizeni.MernyPrikon", 1800);
  r.set_f32("vent_Zarizeni.PodilSPF", 0.5f, 0);
  r.set_f32("vent_Zarizeni.PodilSPF", 0.95f, 21);
  r.set_u8("vent_Zarizeni.Energonositel", 5);
  r.set_text("dehum_Zarizeni.Nazev", "Odvlhčovač");
  r.set_f32("dehum_Zarizeni.Ucinnost", 95.5f);
  r.set_u8("dehum_Zarizeni.Energonositel", 13);
  r.set_text("dehum_Zarizeni.VlastniEN", "bioplyn");
  return r;
}

}  // namespace pages::zone::testing
