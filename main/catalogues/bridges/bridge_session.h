// bridge_session.h: the detail data the catalogue window, the wizard and the quick editor share: the
// detail with its reference points (the preview fills it, the editor edits it, the wizard evaluates
// and stores it), the constructions and transmittances of the displayed changeable detail, and the
// detail file the wizard and the editor work on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "main/catalogues/bridges/bridge_descriptor.h"
#include "main/catalogues/bridges/detail_editing.h"

namespace bridges {

struct BridgeSession {
  EditedDetail detail;
  std::vector<TransmittanceGroup> groups;
  std::array<float, 3> psi{};
  std::string detailFilePath;
  bool quickEditAccepted = false;
};

}  // namespace bridges
