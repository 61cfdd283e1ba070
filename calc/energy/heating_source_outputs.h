// heating_source_outputs.h: what the heating and cooling routines need of the sources' hourly outputs:
// the output a source still has in the hour (Wh), looked up by the source's trimmed name and drawn down
// zone after zone. A run reads and writes the equipment file through EquipmentFileOutputs
// (source_outputs.h); tests may use the in-memory pool below. Names are compared after trimming blanks
// and control characters.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "calc/energy/source_outputs.h"

namespace calc {

// Output of a source with no output given in the equipment file, and the value below which an output
// counts as not given: the equipment file's own markers.
inline constexpr float kNoOutputGiven = kOutputNotGiven;
inline constexpr float kNoOutputThreshold = kOutputGivenThreshold;

enum class OutputKind { Heating, Cooling };

// The name without leading and trailing blanks and control characters.
[[nodiscard]] std::string TrimmedName(std::string_view name);
// The same as a view into `name`. Inline: the zone-hours compare source names by it some ten times
// each, nearly all of them names without a blank to trim.
[[nodiscard]] inline std::string_view TrimmedNameView(std::string_view name) {
  const auto blank_or_control = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!name.empty() && blank_or_control(name.front())) name.remove_prefix(1);
  while (!name.empty() && blank_or_control(name.back())) name.remove_suffix(1);
  return name;
}

class SourceHourOutputs {
 public:
  virtual ~SourceHourOutputs() = default;
  // The equipment file exists.
  [[nodiscard]] virtual bool FileExists() const = 0;
  // The file holds at least one record.
  [[nodiscard]] virtual bool HasRecords() const = 0;
  // Output left in the hour of the first record of that trimmed name; nullopt when there is none.
  [[nodiscard]] virtual std::optional<float> Output(OutputKind kind, std::string_view name) const = 0;
  // Writes the output left back into that record (no record: nothing changes).
  virtual void SetOutput(OutputKind kind, std::string_view name, float wh) = 0;
};

// The pool held in memory (tests).
class MemorySourceOutputs final : public SourceHourOutputs {
 public:
  MemorySourceOutputs() = default;
  explicit MemorySourceOutputs(bool file_exists) : exists_(file_exists) {}
  void Add(std::string_view name, float heating_wh, float cooling_wh = kNoOutputGiven);
  [[nodiscard]] bool FileExists() const override { return exists_; }
  [[nodiscard]] bool HasRecords() const override { return !records_.empty(); }
  [[nodiscard]] std::optional<float> Output(OutputKind kind, std::string_view name) const override;
  void SetOutput(OutputKind kind, std::string_view name, float wh) override;

 private:
  struct Outputs {
    float heating = kNoOutputGiven;
    float cooling = kNoOutputGiven;
  };
  bool exists_ = true;
  std::map<std::string, Outputs, std::less<>> records_;
};

// The hourly outputs read from and written to the task's equipment file (source_outputs.h), so heating,
// cooling and hot water draw on the one store: OutputKind::Heating is a source's heating output of the
// hour, OutputKind::Cooling its cooling output. Made on a task prefix, every call opens the file afresh;
// made on the run context, it works on the run's copy of the file (source_outputs.h).
class EquipmentFileOutputs final : public SourceHourOutputs {
 public:
  explicit EquipmentFileOutputs(std::string task_prefix) : prefix_(std::move(task_prefix)) {}
  explicit EquipmentFileOutputs(RunContext& rc);
  [[nodiscard]] bool FileExists() const override;
  [[nodiscard]] bool HasRecords() const override;
  [[nodiscard]] std::optional<float> Output(OutputKind kind, std::string_view name) const override;
  void SetOutput(OutputKind kind, std::string_view name, float wh) override;

 private:
  std::string prefix_;  // without a run; on a run its own prefix counts
  RunContext* rc_ = nullptr;
};

}  // namespace calc
