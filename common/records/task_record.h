// task_record.h: TaskRecord, the single record of the task-wide file base + "DT1" (32,420 bytes): the
// task's general data, boundary conditions, climate choice, certificate and specialist data.
#pragma once

#include "common/records/record.h"

namespace common::records {

struct TaskRecordLayout {
  static constexpr std::string_view kName = "TaskRecord";
  static constexpr std::string_view kFileSuffix = "DT1";
  static constexpr std::size_t kLength = 32420;
  static constexpr Field kFields[] = {
      text("Verze", 0, 10),                  // version tag, written as "2022"
      text("NazevBudovy", 10, 150),
      text("Zakazka", 160, 100),
      text("Zpracovatel", 260, 100),
      text("Datum", 360, 20),
      text("UcelPENB", 380, 100),
      i16("TypBudovy", 480),                 // 0 family house, 1 apartment building, 2 other
      i16("TypVypoctu", 482),                // 0 hourly (264/2020), 1 monthly (SK), 2 seasonal (STN)
      i16("Uroven", 484),                    // level of the reference building
      i16("Pozadavek", 486),                 // requirement assessed, 0..4
      i16("KlimaData", 488),                 // 0 uniform national data, 1 chosen locality
      text("NazevLokality", 490, 150),
      f32("Te", 640, 12),                    // monthly mean outdoor air temperature [°C]
      f32("RH", 688, 12),                    // monthly mean relative humidity [%]
      f32("Sol", 736, 12),                   // monthly solar energy on a horizontal surface [kWh/m²]
      f32("TeNavrhova", 784),                // design outdoor temperature in winter [°C]
      f32("ZemSirka", 788),                  // latitude [deg], positive north
      f32("RozdilOblohy", 792),              // sky minus air temperature [°C]
      f32("RychlostVetru", 796),             // wind speed 10 m above terrain [m/s]
      f32("Albedo", 800),                    // ground reflectance, 0..1
      f32("Teren", 804),                     // list index held as a Single
      f32("Kryti", 808),                     // list index held as a Single
      i16("PrvniDen", 812),                  // weekday of 1 January, 0 = Monday
      text("EvidCisloPENB", 814, 100),
      i16("AktualniDatum", 914),
      text("DatumPENB", 916, 20),
      text("Obec", 936, 150),
      text("CastObce", 1086, 150),
      text("PSC", 1236, 20),
      text("Ulice", 1256, 150),
      text("CisloDomu", 1406, 20),
      text("KatastralniUzemi", 1426, 200),
      text("ParcelniCislo", 1626, 150),
      text("TypVyuziti", 1776, 150),
      i16("OchranaBudovy", 1926),
      i16("OchranaUzemi", 1928),
      text("ObdobiVystavby", 1930, 100),
      text("Popis", 2030, 5000),
      i16("Projekt", 7030),
      text("NazevStavby", 7032, 150),
      text("StupenPD", 7182, 100),
      text("Stavebnik", 7282, 150),
      text("ICStavebnika", 7432, 20),
      text("GeneralniProjektant", 7452, 200),
      text("ICProjektanta", 7652, 20),
      text("ZodpovednyProjektant", 7672, 200),
      text("AutorizaceProjektanta", 7872, 20),
      i16("TypDat", 7892),
      text("PopisSnizeni1", 7894, 1000),
      text("PopisSnizeni2", 8894, 1000),
      text("PopisSnizeni3", 9894, 1000),
      i16("TP", 10894, 4),                   // technical feasibility of alternative supplies
      i16("EP", 10902, 4),                   // economic feasibility
      i16("Eko", 10910, 4),                  // ecological feasibility
      text("PopisAltOZE", 10918, 1000),
      text("PopisAltKVET", 11918, 1000),
      text("PopisAltSZTE", 12918, 1000),
      text("PopisAltTC", 13918, 1000),
      text("PopisSouboru", 14918, 1000),
      text("SpecJmeno", 15918, 150),
      text("SpecOpravneni", 16068, 100),
      text("SpecTelefon", 16168, 100),
      text("SpecEmail", 16268, 100),
      i16("Specialista", 16368),
      text("SpecUrcenaOsoba", 16370, 150),
      text("SpecUrcenaOsobaOpravneni", 16520, 100),
      f32("ZemDelka", 16620),                // longitude [deg]
      f32("CasovePasmo", 16624),             // time zone relative to GMT [h]
      bytes("Rezerva", 16628, 792),          // reserved, carried as read
      text("RezervaTexty", 17420, 500, 30),  // reserved texts, carried as read
  };
};

using TaskRecord = Record<TaskRecordLayout>;

// The record a new task receives. `current_year` decides the reference level (2 from 2022 on).
TaskRecord new_task_record(int current_year);

}  // namespace common::records
