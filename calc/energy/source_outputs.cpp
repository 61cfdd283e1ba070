/*
 * Keeps the hour outputs of the equipment records in two parallel ways that share the same refill
 * rules, field choice and bitwise change test. The functions on a task prefix read the file and
 * write a changed record at once; those on the run context change the copy in memory and only mark
 * it changed. A refill overwrites whatever the last hour left, so it has to come before the draws
 * of its hour. A draw finds a record by trimmed name and hands its output to the caller's update,
 * which decides the new value.
 */
#include "calc/energy/source_outputs.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "calc/energy/heating_source_outputs.h"
#include "calc/energy/zone_hour_hand_on.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/model/calc_record_files.h"
#include "calc/run/input_data_message.h"
#include "calc/run/reporting.h"
#include "calc/model/run_context.h"
#include "calc/model/trimmed.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

using common::records::EquipmentRecord;
using common::records::EquipmentRecordLayout;
using common::records::RecordFile;

// Must stay ascending and in the order of the six curve values in the record, because
// OutputCurveValue pairs the two arrays by index and takes the first bound that is not below the
// temperature.
constexpr std::array<float, 6> kCurveTemperatures{-15, -7, -2, 2, 7, 15};
// These codes belong to different fields: the first two are compared with DeviceKind, kHeatPump
// with HeatSourceType, and the last two with HeatSourceUse. Equal numbers are therefore not
// interchangeable.
constexpr int kHeatSource = 0;
constexpr int kColdSource = 1;
constexpr int kHeatPump = 1;
constexpr int kHeatingOnly = 0;
constexpr int kHotWaterOnly = 1;

const char* const kCannotCalculate = "Výpočet nelze provést.";
const char* const kAskForHeatOutput =
    "Doplňte prosím tepelný výkon zdroje, nebo zvolte, že výkony nemají být ve výpočtu zohledněny.";
const char* const kAskForColdOutput =
    "Doplňte prosím chladící výkon zdroje, nebo zvolte, že výkony nemají být ve výpočtu zohledněny.";

// Does not return, so a caller's refill ends here before it stores anything in the record.
[[noreturn]] void StopOnMissingOutput(const std::string& source_kind, const std::string& name,
                                      const std::string& reason, const char* request) {
  ErrorHalt(std::string(kCannotCalculate) + "\r\n" + source_kind + " \"" + Trimmed(name) + "\" " + reason +
            "\r\n\r\n" + request);
}

// The values are in kW like the rated outputs; the caller converts them to W.
std::array<float, 6> OutputCurve(const EquipmentRecord& r, bool heating) {
  std::array<float, 6> values{};
  for (std::size_t i = 0; i < 6; ++i) values[i] = heating ? r.f32("HeatingOutputCurve", i) : r.f32("DhwOutputCurve", i);
  return values;
}

// Works on local values and stores them only at the end, so a stop on a missing output leaves this
// record untouched. Rated 24 kW becomes 24000 W.
void RefillHeatSource(EquipmentRecord& r, float te, bool use_capacities) {
  float heating = r.f32("RatedHeatingOutput") * 1000.0f;
  float hot_water = r.f32("RatedDhwOutput") * 1000.0f;
  // The flag is stored as a float, hence the rounding before the comparison. With curves on, both
  // rated outputs are replaced, so a hot-water curve of zeros counts as not given even when a
  // rated hot-water output exists.
  if (r.i16("HeatSourceType") == kHeatPump && std::lround(r.f32("UsePerformanceCurves")) == 1) {
    heating = OutputCurveValue(OutputCurve(r, true), te) * 1000.0f;
    hot_water = OutputCurveValue(OutputCurve(r, false), te) * 1000.0f;
  }
  const bool stop_when_missing = use_capacities && r.i16("InUse") == 1;
  const int use = r.i16("HeatSourceUse");
  // Written as a negated comparison so that a NaN also counts as not given.
  if (!(heating > 0)) {
    heating = kOutputNotGiven;
    // A source for hot water only needs no heating output. This check comes first, so a source
    // that lacks both outputs and serves both uses is reported for heating.
    if (use != kHotWaterOnly && stop_when_missing)
      StopOnMissingOutput("Pro zdroj tepla", r.text("Name"),
                          "není zadán tepelný výkon pro vytápění, ačkoli má být výpočet proveden se zohledněním "
                          "výkonů zdrojů.",
                          kAskForHeatOutput);
  }
  if (!(hot_water > 0)) {
    hot_water = kOutputNotGiven;
    if (use != kHeatingOnly && stop_when_missing)
      StopOnMissingOutput("Pro zdroj tepla", r.text("Name"),
                          "není zadán tepelný výkon pro přípravu teplé vody, ačkoli má být výpočet proveden se "
                          "zohledněním výkonů zdrojů.",
                          kAskForHeatOutput);
  }
  r.set_f32("AvailableHeatingPower", heating);
  r.set_f32("AvailableDhwPower", hot_water);
}

// Sets the cooling field only; the heating and hot-water fields of a cold source keep what they
// held.
void RefillColdSource(EquipmentRecord& r, bool use_capacities) {
  float cooling = r.f32("RatedCoolingOutput") * 1000.0f;
  if (!(cooling > 0)) {
    cooling = kOutputNotGiven;
    if (use_capacities && r.i16("InUse") == 1)
      StopOnMissingOutput("Pro zdroj chladu", r.text("Name"),
                          "není zadán chladící výkon, ačkoli má být výpočet proveden se zohledněním výkonů "
                          "zdrojů.",
                          kAskForColdOutput);
  }
  r.set_f32("AvailableCoolingPower", cooling);
}

// Without a default branch the compiler can warn when a new kind is added; Cooling leaves the
// switch and takes the final return.
EquipmentRecord::F32 OutputField(HourOutputKind kind) {
  switch (kind) {
    case HourOutputKind::Heating: return "AvailableHeatingPower";
    case HourOutputKind::HotWater: return "AvailableDhwPower";
    case HourOutputKind::Cooling: break;
  }
  return "AvailableCoolingPower";
}

std::filesystem::path FilePath(const std::string& task_prefix) {
  return TaskFileOf<EquipmentRecordLayout>(task_prefix);
}

RecordFile OpenForUpdate(const std::filesystem::path& path) {
  auto file = RecordFile::open(path, EquipmentRecordLayout::kLength, RecordFile::Mode::ReadWrite);
  if (!file) ErrorHalt(kInputDataMessage);
  return std::move(*file);
}

// Record numbers start at 1, as the loops over the file do, while indexes into the run's copy
// start at 0.
EquipmentRecord ReadOrStop(const RecordFile& file, std::size_t n) {
  auto record = file.read_record<EquipmentRecordLayout>(n);
  if (!record) ErrorHalt(kInputDataMessage);
  return std::move(*record);
}

void WriteOrStop(RecordFile& file, std::size_t n, const EquipmentRecord& r) {
  if (!file.write_record(n, r)) ErrorHalt(kInputDataMessage);
}

// Refills the hour outputs of one record (its kind decides which).
void RefillRecord(EquipmentRecord& r, float te, bool use_capacities) {
  // A record of another device kind passes through unchanged.
  const int kind = r.i16("DeviceKind");
  if (kind == kHeatSource) RefillHeatSource(r, te, use_capacities);
  if (kind == kColdSource) RefillColdSource(r, use_capacities);
}

// The bit patterns of the three hour outputs: a record whose outputs keep their bits is unchanged.
std::array<std::uint32_t, 3> OutputBits(const EquipmentRecord& r) {
  // Comparing bits rather than floats keeps an unchanged NaN from looking changed, and tells 0
  // from -0.
  return {std::bit_cast<std::uint32_t>(r.f32("AvailableHeatingPower")),
          std::bit_cast<std::uint32_t>(r.f32("AvailableDhwPower")),
          std::bit_cast<std::uint32_t>(r.f32("AvailableCoolingPower"))};
}

// Refills every record of the existing equipment file and returns them. Each record is written as soon as
// its outputs change (only then), so a stop on a missing output leaves the records before it refilled.
std::vector<EquipmentRecord> RefillFile(const std::filesystem::path& path, float te, bool use_capacities) {
  RecordFile file = OpenForUpdate(path);
  std::vector<EquipmentRecord> records;
  for (std::size_t n = 1; n <= file.count(); ++n) {
    records.push_back(ReadOrStop(file, n));
    // This reference holds only until the next push_back, which may move the records.
    EquipmentRecord& r = records.back();
    const auto before = OutputBits(r);
    RefillRecord(r, te, use_capacities);
    if (OutputBits(r) != before) WriteOrStop(file, n, r);
  }
  return records;
}

// Index of the first record of the memo with that trimmed name.
std::optional<std::size_t> FindByName(const EquipmentFileMemo& memo, std::string_view name) {
  // The index found in the names is used on the records, so both lists of the memo must have the
  // same order.
  const std::string_view sought = TrimmedNameView(name);
  for (std::size_t i = 0; i < memo.Names().size(); ++i)
    if (TrimmedNameView(memo.Names()[i]) == sought) return i;
  return std::nullopt;
}

}  // namespace

// For the curve 1, 2, 3, 4, 5, 6 and 0 °C, the first bound not below 0 is 2 °C, so the result lies
// halfway between 3 and 4: 3.5. A NaN temperature fails every comparison and gives the last value.
float OutputCurveValue(const std::array<float, 6>& curve, float te) {
  if (te < kCurveTemperatures[0]) return curve[0];
  for (std::size_t i = 1; i < 6; ++i) {
    if (te <= kCurveTemperatures[i])
      return InterpolateLinear(kCurveTemperatures[i - 1], kCurveTemperatures[i], curve[i - 1], curve[i], te);
  }
  return curve[5];
}

void CheckSourceCapacities(const std::string& task_prefix, float te, bool use_capacities) {
  const auto path = FilePath(task_prefix);
  if (std::filesystem::exists(path)) (void)RefillFile(path, te, use_capacities);
}

// Only memory changes here. When a missing output stops the refill, the records before it are
// refilled in the copy but not on disk, unlike in the function on a task prefix.
void CheckSourceCapacities(RunContext& rc, float te, bool use_capacities) {
  EquipmentFileMemo& memo = rc.equipmentFile;
  memo.Load(rc.options.TaskPrefix);
  for (EquipmentRecord& r : memo.Records()) {
    const auto before = OutputBits(r);
    RefillRecord(r, te, use_capacities);
    if (OutputBits(r) != before) memo.MarkChanged();
  }
}

HourOutputLookup UpdateHourOutput(const std::string& task_prefix, const std::string& name, HourOutputKind kind,
                                  HourOutputUpdate update) {
  const auto path = FilePath(task_prefix);
  if (!std::filesystem::exists(path)) return HourOutputLookup::NoFile;
  RecordFile file = OpenForUpdate(path);
  const std::string sought = TrimmedName(name);
  for (std::size_t n = 1; n <= file.count(); ++n) {
    EquipmentRecord r = ReadOrStop(file, n);
    if (TrimmedName(r.text("Name")) != sought) continue;
    const float before = r.f32(OutputField(kind));
    // The update works on a copy, so the old value stays available for the change test.
    float value = before;
    update(value);
    // Found is also the answer when the update changed nothing; it does not mean that a record was
    // written.
    if (std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(before)) return HourOutputLookup::Found;
    r.set_f32(OutputField(kind), value);
    WriteOrStop(file, n, r);
    return HourOutputLookup::Found;
  }
  return HourOutputLookup::NotFound;
}

int EquipmentRecordCount(const std::string& task_prefix) {
  return static_cast<int>(ReadCalcRecords<EquipmentRecordLayout>(FilePath(task_prefix)).size());
}

// The index 0 returned with NoFile or NotFound points at nothing, so the lookup has to be checked
// first.
EquipmentRecordRef FindEquipmentRecord(RunContext& rc, std::string_view name) {
  EquipmentFileMemo& memo = rc.equipmentFile;
  memo.Load(rc.options.TaskPrefix);
  if (!memo.Exists()) return {HourOutputLookup::NoFile, 0};
  const auto index = FindByName(memo, name);
  if (!index) return {HourOutputLookup::NotFound, 0};
  return {HourOutputLookup::Found, *index};
}

// Does not load the copy itself: the reference must come from FindEquipmentRecord on the same run
// context. NoFile and NotFound are passed back without calling the update.
HourOutputLookup UpdateHourOutput(RunContext& rc, const EquipmentRecordRef& record, HourOutputKind kind,
                                  HourOutputUpdate update) {
  if (record.lookup != HourOutputLookup::Found) return record.lookup;
  EquipmentFileMemo& memo = rc.equipmentFile;
  EquipmentRecord& r = memo.Records()[record.index];
  const float before = r.f32(OutputField(kind));
  float value = before;
  update(value);
  if (std::bit_cast<std::uint32_t>(value) != std::bit_cast<std::uint32_t>(before)) {
    r.set_f32(OutputField(kind), value);
    MarkEquipmentChanged(memo);
  }
  return HourOutputLookup::Found;
}

HourOutputLookup UpdateHourOutput(RunContext& rc, std::string_view name, HourOutputKind kind,
                                  HourOutputUpdate update) {
  return UpdateHourOutput(rc, FindEquipmentRecord(rc, name), kind, update);
}

// A const context cannot load the copy, so before the first load the records are counted from the
// file.
int EquipmentRecordCount(const RunContext& rc) {
  if (!rc.equipmentFile.Loaded()) return EquipmentRecordCount(rc.options.TaskPrefix);
  return static_cast<int>(rc.equipmentFile.Records().size());
}

std::string EquipmentFilePath(const std::string& task_prefix) { return Trimmed(FilePath(task_prefix).string()); }

}  // namespace calc
