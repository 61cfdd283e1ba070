// heating_source_outputs.cpp: trimming of source names and the in-memory pool of hourly outputs.
#include "calc/energy/heating_source_outputs.h"

namespace calc {

namespace {
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::string TrimmedName(std::string_view name) {
  while (!name.empty() && IsBlankOrControl(name.front())) name.remove_prefix(1);
  while (!name.empty() && IsBlankOrControl(name.back())) name.remove_suffix(1);
  return std::string(name);
}

void MemorySourceOutputs::Add(std::string_view name, float heating_wh, float cooling_wh) {
  records_.try_emplace(TrimmedName(name), Outputs{heating_wh, cooling_wh});
}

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

}  // namespace calc
