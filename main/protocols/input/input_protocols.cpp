/*
 * Holds the fixed list of protocol writers and runs them one after another for a single
 * calculation. Each writer is paired with a text number, which goes to the progress callback
 * before the write and is collected when the writer reports a failure. The notice function later
 * turns the collected numbers into names through the string table.
 */
#include "main/protocols/input/input_protocols.h"

#include "common/string_table.h"
#include "main/protocols/input/constructions_protocol.h"
#include "main/protocols/input/curtain_wall_types_protocol.h"
#include "main/protocols/input/equipment_protocol.h"
#include "main/protocols/input/usage_profiles_protocol.h"
#include "main/protocols/input/window_types_protocol.h"

namespace protocols {

const std::vector<InputProtocol>& InputProtocols() {
  static const std::vector<InputProtocol> kWriters{
      {19856, WriteConstructionsProtocol}, {19857, WriteWindowTypesProtocol}, {19858, WriteCurtainWallTypesProtocol},
      {19867, WriteEquipmentProtocol},     {19868, WriteUsageProfilesProtocol},
  };
  return kWriters;
}

std::vector<int> WriteInputProtocols(const ProtocolRun& run, const std::function<void(int)>& starting,
                                     const std::function<void()>& done) {
  std::vector<int> failed;
  for (const InputProtocol& p : InputProtocols()) {
    // Both callbacks are optional; calling an empty std::function would throw.
    if (starting) starting(p.progress_text);
    // Only Failed is collected; any other outcome counts as no failure.
    if (p.write(run) == ProtocolOutcome::Failed) failed.push_back(p.progress_text);
    if (done) done();
  }
  return failed;
}

std::string ProtocolsNotWrittenNotice(const std::vector<int>& failed) {
  if (failed.empty()) return {};
  std::string text = "Tyto doplňkové protokoly se nepodařilo vytvořit:";
  for (int id : failed) text += "\r\n- " + common::str(id);
  return text;
}

}  // namespace protocols
