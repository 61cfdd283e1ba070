// heating_source_outputs.cpp: trimming of source names, the equipment-file store and the in-memory pool
// of hourly outputs.
#include "calc/energy/heating_source_outputs.h"

#include <filesystem>

#include "calc/model/run_context.h"

namespace calc {

std::string TrimmedName(std::string_view name) { return std::string(TrimmedNameView(name)); }

void MemorySourceOutputs::Add(std::string_view name, float heating_wh, float cooling_wh) {
  // try_emplace keeps the first record of a trimmed name: adding "Z1 " after "Z1" changes nothing,
  // which matches the rule that a lookup answers for the first record.
  records_.try_emplace(TrimmedName(name), Outputs{heating_wh, cooling_wh});
}

// Nullopt means no file or no such record. A record whose output was not given returns its marker
// value instead, so callers must still test the number against kNoOutputThreshold.
std::optional<float> MemorySourceOutputs::Output(OutputKind kind, std::string_view name) const {
  if (!exists_) return std::nullopt;
  const auto it = records_.find(TrimmedName(name));
  if (it == records_.end()) return std::nullopt;
  return kind == OutputKind::Heating ? it->second.heating : it->second.cooling;
}

void MemorySourceOutputs::SetOutput(OutputKind kind, std::string_view name, float wh) {
  const auto it = records_.find(TrimmedName(name));
  if (!exists_ || it == records_.end()) return;
  (kind == OutputKind::Heating ? it->second.heating : it->second.cooling) = wh;
}

namespace {
HourOutputKind FileKind(OutputKind kind) {
  return kind == OutputKind::Heating ? HourOutputKind::Heating : HourOutputKind::Cooling;
}
}  // namespace

// On a run the prefix is the run's own: not copied, as heating and cooling make one of these every zone-hour.
EquipmentFileOutputs::EquipmentFileOutputs(RunContext& rc) : rc_(&rc) {}

bool EquipmentFileOutputs::FileExists() const {
  if (rc_ != nullptr) {
    // The load has to precede the question: Exists() is asked of the run's copy, not of the disk.
    rc_->equipmentFile.Load(rc_->options.TaskPrefix);
    return rc_->equipmentFile.Exists();
  }
  return std::filesystem::exists(EquipmentFilePath(prefix_));
}

bool EquipmentFileOutputs::HasRecords() const {
  return (rc_ != nullptr ? EquipmentRecordCount(*rc_) : EquipmentRecordCount(prefix_)) > 0;
}

std::optional<float> EquipmentFileOutputs::Output(OutputKind kind, std::string_view name) const {
  float found = 0;
  // The lookup hands over the stored value by reference. This callback only copies it out, so
  // reading leaves the record as it was.
  const auto read = [&](float& left) { found = left; };
  const HourOutputLookup lookup = rc_ != nullptr ? UpdateHourOutput(*rc_, name, FileKind(kind), read)
                                                 : UpdateHourOutput(prefix_, std::string(name), FileKind(kind), read);
  // The lookup status decides, not the number: a found source with 0 Wh left returns 0, while an
  // unfound one returns nullopt.
  if (lookup != HourOutputLookup::Found) return std::nullopt;
  return found;
}

void EquipmentFileOutputs::SetOutput(OutputKind kind, std::string_view name, float wh) {
  // Assigning through the reference replaces the output left; it does not subtract. The caller
  // passes the remainder, e.g. 600 after drawing 400 from 1000.
  const auto write = [&](float& left) { left = wh; };
  if (rc_ != nullptr)
    (void)UpdateHourOutput(*rc_, name, FileKind(kind), write);
  else
    (void)UpdateHourOutput(prefix_, std::string(name), FileKind(kind), write);
}

}  // namespace calc
