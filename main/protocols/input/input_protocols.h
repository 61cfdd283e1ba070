// input_protocols.h: the five input-data protocols as the calculation launch writes them after a
// successful run: constructions, window types, curtain-wall types, equipment and usage profiles, in
// this order. A writer that fails leaves no protocol and the run goes on with the next one; the names
// of the protocols not written come back for one notice at the end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "main/protocols/input/protocol_frame.h"

namespace protocols {

struct InputProtocol {
  int progress_text;  // the progress window's text while it is written; it also names it in the notice
  ProtocolOutcome (*write)(const ProtocolRun&);
};

// The five writers in the launch's order.
[[nodiscard]] const std::vector<InputProtocol>& InputProtocols();

// Runs every writer; `starting` gets the progress text before each and `done` is called after each.
// Returns the progress texts of the writers that failed.
[[nodiscard]] std::vector<int> WriteInputProtocols(const ProtocolRun& run, const std::function<void(int)>& starting,
                                                   const std::function<void()>& done);

// The notice that names the protocols not written ("" for none).
[[nodiscard]] std::string ProtocolsNotWrittenNotice(const std::vector<int>& failed);

}  // namespace protocols
