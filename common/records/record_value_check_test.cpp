// Tests of the number gate of the records and of its domain table.
#include <gtest/gtest.h>

#include <limits>

#include "common/records/record_kinds.h"
#include "common/records/record_value_check.h"

namespace common::records {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

template <class L>
std::optional<RecordValueFault> Check(const Record<L>& r) {
  return check_record_values(Record<L>::layout(), r.bytes());
}

// Every entry names a number field of a record kind that the task files hold.
TEST(FieldDomains, NameNumberFieldsOfTheTaskFiles) {
  for (const FieldDomain& d : field_domains()) {
    const Field* found = nullptr;
    for (const auto& kinds :
         {std::span<const RecordKind>(kTaskWideRecordKinds), std::span<const RecordKind>(kZoneRecordKinds)})
      for (const RecordKind& kind : kinds)
        if (kind.layout.name == d.layout)
          for (const Field& f : kind.layout.fields)
            if (f.name == d.field) found = &f;
    ASSERT_NE(found, nullptr) << d.layout << "." << d.field;
    EXPECT_TRUE(found->type != FieldType::Text && found->type != FieldType::Bytes) << d.layout << "." << d.field;
    EXPECT_LT(d.lowest, d.highest) << d.layout << "." << d.field;
    EXPECT_FALSE(d.why.empty()) << d.layout << "." << d.field;
  }
}

// The records the pages create pass: the gate refuses no value a real task starts with.
TEST(RecordValueCheck, NewRecordsPass) {
  EXPECT_EQ(Check(new_zone_record()), std::nullopt);
  EXPECT_EQ(Check(new_composition_record()), std::nullopt);
  EXPECT_EQ(Check(new_opaque_record(true)), std::nullopt);
  EXPECT_EQ(Check(new_transparent_record(1.0f, true)), std::nullopt);
  EXPECT_EQ(Check(new_floor_record(4.0f)), std::nullopt);
  EXPECT_EQ(Check(new_equipment_record({{1.0f, 0.2f}, {2.1f, 0.86f}})), std::nullopt);
  EXPECT_EQ(Check(new_unheated_space_record()), std::nullopt);
  EXPECT_EQ(Check(Record<TaskRecordLayout>()), std::nullopt);
}

TEST(RecordValueCheck, NamesTheFirstBadFieldAndElement) {
  auto zone = new_zone_record();
  zone.set_f32("chlaz_Ti", kNaN, 4);
  zone.set_f32("Tim", std::numeric_limits<float>::infinity());
  auto fault = Check(zone);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->field, "Tim");  // field order: Tim comes first
  EXPECT_EQ(fault->count, 1u);
  EXPECT_EQ(fault->domain, nullptr);

  zone.set_f32("Tim", 20.0f);
  fault = Check(zone);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->field, "chlaz_Ti");
  EXPECT_EQ(fault->element, 4u);
  EXPECT_EQ(fault->count, 13u);

  zone.set_f32("chlaz_Ti", 26.0f, 4);
  zone.set_u8("Vytapeni", 255);
  fault = Check(zone);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->field, "Vytapeni");
  EXPECT_EQ(fault->value, 255.0);
  ASSERT_NE(fault->domain, nullptr);
  EXPECT_EQ(fault->domain->highest, 1.0);
}

TEST(RecordValueCheck, DomainsRefuseOnlyTheImpossible) {
  using Task = Record<TaskRecordLayout>;
  struct Case {
    const char* name;
    void (*set)(Task&);
    bool refused;
  };
  const Case cases[] = {
      {"latitude at the pole", [](Task& t) { t.set_f32("ZemSirka", 90.0f); }, false},
      {"latitude beyond the pole", [](Task& t) { t.set_f32("ZemSirka", -90.5f); }, true},
      {"time zone -12 h", [](Task& t) { t.set_f32("CasovePasmo", -12.0f); }, false},
      {"time zone 14.5 h", [](Task& t) { t.set_f32("CasovePasmo", 14.5f); }, true},
      {"design temperature -50 °C", [](Task& t) { t.set_f32("TeNavrhova", -50.0f); }, false},
      {"design temperature -300 °C", [](Task& t) { t.set_f32("TeNavrhova", -300.0f); }, true},
      {"negative solar energy", [](Task& t) { t.set_f32("Sol", -1.0f, 11); }, true},
      {"requirement code 5", [](Task& t) { t.set_i16("Pozadavek", 5); }, true},
      {"reference level 2", [](Task& t) { t.set_i16("Uroven", 2); }, false},
      {"reference level 32767", [](Task& t) { t.set_i16("Uroven", 32767); }, true},
      {"longitude -180°", [](Task& t) { t.set_f32("ZemDelka", -180.0f); }, false},
      {"longitude -3.4e38", [](Task& t) { t.set_f32("ZemDelka", -3.4e38f); }, true},
      {"outdoor temperature -89 °C", [](Task& t) { t.set_f32("Te", -89.0f, 0); }, false},
      {"outdoor temperature -200 °C", [](Task& t) { t.set_f32("Te", -200.0f, 0); }, true},
      // Fields without an entry of their own: any code up to 9999, any quantity up to 10^12.
      {"first weekday code 6", [](Task& t) { t.set_i16("PrvniDen", 6); }, false},
      {"heritage code 9999", [](Task& t) { t.set_i16("OchranaBudovy", 9999); }, false},
      {"heritage code 32767", [](Task& t) { t.set_i16("OchranaBudovy", 32767); }, true},
  };
  for (const Case& c : cases) {
    Task task;
    c.set(task);
    EXPECT_EQ(Check(task).has_value(), c.refused) << c.name;
  }
  auto zone = new_zone_record();
  zone.set_f32("VnitrniKapacita", 1e11f);
  EXPECT_EQ(Check(zone), std::nullopt) << "a large quantity without an entry";
  zone.set_f32("VnitrniKapacita", 1e30f);
  ASSERT_TRUE(Check(zone).has_value()) << "1e30 in a quantity without an entry";
  EXPECT_EQ(Check(zone)->field, "VnitrniKapacita");
  // A supplementary source beside the main one holds -100 as its share; below that nothing is a share.
  using ZoneShare = void (*)(decltype(zone)&, float);
  const std::pair<const char*, ZoneShare> shares[] = {
      {"vyt_PodilZdroje", [](decltype(zone)& z, float v) { z.set_f32("vyt_PodilZdroje", v, 1); }},
      {"tv_PodilZdroje", [](decltype(zone)& z, float v) { z.set_f32("tv_PodilZdroje", v, 1); }},
      {"chl_PodilZdroje", [](decltype(zone)& z, float v) { z.set_f32("chl_PodilZdroje", v, 1); }},
  };
  for (const auto& [name, set] : shares) {
    auto sources = new_zone_record();
    set(sources, -100.0f);
    EXPECT_EQ(Check(sources), std::nullopt) << name << " -100";
    set(sources, -100.5f);
    EXPECT_TRUE(Check(sources).has_value()) << name << " -100.5";
  }
  auto wall = new_opaque_record(true);
  auto huge_area = wall;
  huge_area.set_f32("NetSurface", 1e30f);
  EXPECT_TRUE(Check(huge_area).has_value()) << "area 1e30";
  auto huge_u = wall;
  huge_u.set_f32("UValue", 1e30f);
  EXPECT_TRUE(Check(huge_u).has_value()) << "U 1e30";
  wall.set_f32("TemperatureReductionFactor", 100.0f);
  EXPECT_TRUE(Check(wall).has_value()) << "reduction factor 100";

  // What the pages only warn about is stored: a psi of 50 W/(m·K) (warned beyond ±100 only), and a
  // neighbour of a constant 5 °C, written as 100 005.
  auto bridges = Record<ThermalBridgeRecordLayout>();
  bridges.set_f32("LinearPsi", 150.0f, 0);
  bridges.set_f32("PointChi", -150.0f, 0);
  EXPECT_EQ(Check(bridges), std::nullopt) << "psi and chi beyond the pages' warnings";
  bridges.set_f32("LinearPsi", 2000.0f, 0);
  EXPECT_TRUE(Check(bridges).has_value()) << "psi 2000";
  auto space = new_unheated_space_record();
  space.set_f32("ApproxFactorB", 100005.0f);
  EXPECT_EQ(Check(space), std::nullopt) << "a constant neighbour temperature";
  space.set_f32("ApproxFactorB", 200000.0f);
  EXPECT_TRUE(Check(space).has_value()) << "a constant temperature of 100 000 °C";

  auto layers = new_composition_record();
  layers.set_f32("D", 10.0f, 19);
  EXPECT_EQ(Check(layers), std::nullopt) << "a 10 m layer";
  layers.set_f32("D", 10.01f, 19);
  ASSERT_TRUE(Check(layers).has_value());
  EXPECT_EQ(Check(layers)->element, 19u);
}

TEST(RecordValueCheck, ReservedFieldsAreCarriedUnchecked) {
  auto opaque = new_opaque_record(false);
  opaque.set_f32("ReservedValues", kNaN, 7);
  opaque.set_f32("Reserved1", kNaN);
  EXPECT_EQ(Check(opaque), std::nullopt);
}

}  // namespace
}  // namespace common::records
