// hourly_pass_test_fixture.h: one zone for the tests of the hourly passes, written with the task
// builder: a brick wall with external insulation of 20 m2 (R of the layers 3.1 m2K/W) facing an
// outdoor air of 0 degC all year, no sun, no wind, no ventilation, thermal bridges of 10 W/K and
// constant internal gains. The zone reaches a steady state within the warm-up, which the tests
// compare with the hand-solved two-node network written out below.
#pragma once

#include <memory>
#include <string>

#include "calc/model/hourly_file_access.h"
#include "calc/zones/element_test_fixture.h"
#include "common/records/opaque_record.h"
#include "common/records/zone_record.h"

namespace calc {

class HourlyPassTest : public ElementBuilderTest {
 protected:
  static constexpr float kArea = 20.0f;
  static constexpr float kBridgeH = 10.0f;

  // The zone record (DT2) and the wall; more records may be added before Start.
  void AddZone() {
    zoneRecord = &builder.add<common::records::ZoneRecordLayout>();
    zoneRecord->set_u8("Zahrnout", 1);
    AddLayered("Zdivo", {{0.3f, 0.5f, 900.0f, 1500.0f}, {0.1f, 0.04f, 1270.0f, 20.0f}});
    auto& wall = builder.add_to_zone<common::records::OpaqueRecordLayout>(1);
    wall.set_i16("IncludeInCalculation", 1);
    wall.set_text("TypeName", "Zdivo");
    wall.set_f32("NetSurface", kArea);
    wall.set_f32("Slope", 90.0f);
    wall.set_i16("Orientation", 2);
    wall.set_f32("TemperatureReductionFactor", 1.0f);
  }

  // Writes the task, makes the run and the hourly tables: `gains` W of additional sources and the
  // heating and cooling set points in every hour.
  RunContext& Start(float gains, float heating_setpoint = 20.0f, float cooling_setpoint = 26.0f,
                    bool five_node = false) {
    RunContext& run = Run(1, five_node);
    run.report.SetWorkerRunning(true);
    Zone& z = run.Zones.At(1);
    z.VnitrniKapacita = 0.01f;  // MJ/K
    z.VazbyPriblizne = true;
    z.HdTJ = kBridgeH;
    files.ClimateCsv.set_has_column_names(true);
    auto table = std::make_unique<platform::csv::CsvTable>();
    table->set_has_column_names(true);
    for (int row = 0; row < 8760; ++row) {
      table->set_cell(row, 1, std::to_string(heating_setpoint));
      table->set_cell(row, 2, std::to_string(cooling_setpoint));
      table->set_cell(row, 12, std::to_string(gains));
      table->set_cell(row, 16, "100");  // heating system 1 takes the whole need ...
      table->set_cell(row, 17, "100");  // ... from its first source
    }
    files.ZoneCsv[0] = std::move(table);
    return run;
  }

  [[nodiscard]] std::string Cell(int n, int column) const {
    return files.ZoneCsv[0]->cell(kEvaluatedBlockStart + n, column);
  }
  [[nodiscard]] double Value(int n, int column) const { return std::stod(Cell(n, column)); }

  // Steady operative temperature per watt of a power split 0.4 convective / 0.6 radiative, from the
  // two-node network: with a = A hci, b = A Us (Us = 1 / (R + 1/(hce + hre)), the wall's conductance
  // from its internal surface to the outdoor air) and H the bridges,
  //   air:     0.4 P = a (ta - ts) + H ta
  //   surface: 0.6 P + a (ta - ts) = b ts
  // so ts [(a + b) - a^2/(a + H)] = 0.6 P + 0.4 a P/(a + H), ta = (0.4 P + a ts)/(a + H) and the
  // operative temperature is (ta + ts)/2 (one surface: the mean radiant temperature is ts).
  [[nodiscard]] double SteadyOperativePerWatt() const {
    const double hci = 1.0 / 0.13 - 5.13;
    const double us = 1.0 / (3.1 + 1.0 / 25.0);
    const double a = kArea * hci, b = kArea * us, h = kBridgeH;
    const double ts = (0.6 + 0.4 * a / (a + h)) / ((a + b) - a * a / (a + h));
    const double ta = (0.4 + a * ts) / (a + h);
    return (ta + ts) / 2.0;
  }

  common::records::ZoneRecord* zoneRecord = nullptr;
  HourlyFiles files;
};

}  // namespace calc
