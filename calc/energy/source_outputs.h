// source_outputs.h: the hourly output budget of every heat and cooling source, held in the three working
// fields of the task's equipment file: refilled at the start of every hour from the nominal outputs (or a
// heat pump's output curves at the hour's outdoor temperature), and drawn down by the routines that take
// heat or cold from a named source in that hour. A zone sees what the zones before it left. The
// functions on a task prefix open the file for every access; those on the run context work on the run's
// copy of the file (RunContext::equipmentFile), which the run writes back once when it is complete.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <string>
#include <string_view>

namespace calc {

struct RunContext;

// Marks an output that is not given; a consumer treats any value below kOutputGivenThreshold so.
inline constexpr float kOutputNotGiven = -1000.0f;
inline constexpr float kOutputGivenThreshold = -100.0f;

// Value of a six-point curve (outdoor -15, -7, -2, 2, 7, 15 °C) at `te`: linear between the neighbouring
// points, each interval including its upper bound, the end values outside the range.
[[nodiscard]] float OutputCurveValue(const std::array<float, 6>& curve, float te);

// Refills the hour outputs of every record of task_prefix + "DT5" for outdoor temperature `te` [°C]:
// heat sources get heating and hot-water outputs [W], cooling sources a cooling output; a missing or
// non-positive output becomes kOutputNotGiven. With `use_capacities`, a used source whose needed output
// is missing stops the run (FatalError) with its Czech message. No file: nothing happens.
void CheckSourceCapacities(const std::string& task_prefix, float te, bool use_capacities);

enum class HourOutputKind { Heating, HotWater, Cooling };

// A callable borrowed for one call that changes an hour output in place. The zone-hours pass lambdas
// capturing a few references, called at once: holding them by address needs no copy and no allocation.
class HourOutputUpdate {
 public:
  template <class F>
    requires std::invocable<F&, float&> && (!std::same_as<std::remove_cvref_t<F>, HourOutputUpdate>)
  HourOutputUpdate(F&& f)  // NOLINT(google-explicit-constructor): taken as the callers' lambda
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* object, float& value) { (*static_cast<std::remove_reference_t<F>*>(object))(value); }) {}

  void operator()(float& value) const { call_(object_, value); }

 private:
  void* object_;
  void (*call_)(void*, float&);
};
enum class HourOutputLookup { NoFile, NotFound, Found };

// Finds the first record whose trimmed name equals the trimmed `name`, passes its hour output of `kind`
// (W, may be kOutputNotGiven) to `update` and writes the record back. An unreadable or unwritable file
// stops the run with the input-data message.
[[nodiscard]] HourOutputLookup UpdateHourOutput(const std::string& task_prefix, const std::string& name,
                                                HourOutputKind kind, HourOutputUpdate update);

// Records in the equipment file; 0 when it is missing.
[[nodiscard]] int EquipmentRecordCount(const std::string& task_prefix);

// The same on the run's copy of the equipment file (RunContext::equipmentFile), read on first use. Every
// writer of the sources' outputs during a run goes through these or through the copy itself.
void CheckSourceCapacities(RunContext& rc, float te, bool use_capacities);
[[nodiscard]] HourOutputLookup UpdateHourOutput(RunContext& rc, std::string_view name, HourOutputKind kind,
                                                HourOutputUpdate update);
// The record a name finds in the run's copy (read on first use), for a caller that draws on the same
// source again and again: the run changes no record's name, so the look-up holds for the whole run.
struct EquipmentRecordRef {
  HourOutputLookup lookup = HourOutputLookup::NoFile;  // Found: the record at `index`
  std::size_t index = 0;
};
[[nodiscard]] EquipmentRecordRef FindEquipmentRecord(RunContext& rc, std::string_view name);
// UpdateHourOutput on the record found.
[[nodiscard]] HourOutputLookup UpdateHourOutput(RunContext& rc, const EquipmentRecordRef& record, HourOutputKind kind,
                                                HourOutputUpdate update);
[[nodiscard]] int EquipmentRecordCount(const RunContext& rc);

// The equipment file's path as the messages show it.
[[nodiscard]] std::string EquipmentFilePath(const std::string& task_prefix);

}  // namespace calc
