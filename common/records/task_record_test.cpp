/*
 * Checks the defaults of a new task record, the cutting and character conversion of texts, and the
 * bounds of array fields, partly through raw bytes.
 */
#include "common/records/task_record.h"

#include <gtest/gtest.h>


namespace common::records {
namespace {

TEST(TaskRecord, NewRecordDefaults) {
  const TaskRecord r2022 = new_task_record(2022);
  EXPECT_EQ(r2022.text("Verze"), "2022");
  EXPECT_EQ(r2022.i16("Uroven"), 2);
  EXPECT_EQ(new_task_record(2021).i16("Uroven"), 1);
  EXPECT_FLOAT_EQ(r2022.f32("TeNavrhova"), -15.0f);
  EXPECT_FLOAT_EQ(r2022.f32("ZemSirka"), 49.74f);
  EXPECT_EQ(r2022.i16("AktualniDatum"), 1);
  EXPECT_EQ(r2022.text("NazevBudovy"), "");
  // Texts are blank-padded, the reserved tail is zero bytes.
  EXPECT_EQ(r2022.bytes()[10], ' ');
  // Covers Rezerva and the 30 texts of 500 bytes from 17420 to the end at 32420, which are left
  // out of the blanking.
  for (std::size_t i = 16628; i < TaskRecord::kLength; ++i) ASSERT_EQ(r2022.bytes()[i], '\0') << i;
}

TEST(TaskRecord, TextIsCutToItsFieldAndCzechSurvives) {
  TaskRecord r;
  const std::string long_name(151, 'x');
  r.set_text("NazevBudovy", long_name);
  EXPECT_EQ(r.text("NazevBudovy"), std::string(150, 'x'));
  EXPECT_EQ(r.bytes()[160], '\0');  // the next field is untouched
  // The arrow cannot be stored and comes back as '?', while the Czech letters survive.
  r.set_text("Obec", "Šťáhlavy ůžasné → ok");
  EXPECT_EQ(r.text("Obec"), "Šťáhlavy ůžasné ? ok");
}

TEST(TaskRecord, ArrayFieldsIndexAndRefuseOutOfRange) {
  TaskRecord r;
  // Index 11 occupies bytes 684 to 687, right before RH at 688.
  r.set_f32("Te", 21.5f, 11);
  EXPECT_FLOAT_EQ(r.f32("Te", 11), 21.5f);
  EXPECT_FLOAT_EQ(r.f32("RH", 0), 0.0f);  // December's temperature did not spill into humidity
  EXPECT_THROW(r.f32("Te", 12), std::out_of_range);
  EXPECT_EQ(TaskRecord::count("RezervaTexty"), 30u);
}

}  // namespace
}  // namespace common::records
