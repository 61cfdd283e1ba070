// usage_profile_propagation.cpp: the closing's last steps: a profile without heating and without
// cooling is refused; when the profile file changed while the page was open (it differs from its
// working copy, or there is none), the own profiles are carried into the sub-zones that use them and
// the zones of the rewritten sub-zone files are rebuilt, a failure told once at the end.
#include <filesystem>

#include "common/file_paths.h"
#include "common/records/zone_file_name.h"
#include "main/pages/framework/open_data_page.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/pages/subzones/own_profile_propagation.h"

namespace pages {

bool frmFilebox32::checkHeatingOrCooling() {
  const std::vector<common::records::UsageProfileRecord> all = readAll();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].u8("HeatingSetpoint.Method") != 3 || all[i].u8("CoolingSetpoint.Method") != 3) continue;
    host().beep();
    host().msgBox("Na formuláři č. " + std::to_string(i + 1) +
                      " je zadán profil užívání bez vytápění a bez chlazení.\r\nTakový profil nedefinuje provoz v zóně "
                      "s upravovaným vnitřním prostředím a je proto nepřípustný.\r\n\r\nNastavte prosím pro tento "
                      "profil buď parametry vytápění, nebo parametry chlazení.",
                  vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return false;
  }
  return true;
}

bool frmFilebox32::propagateToSubZones() {
  const std::string base = context_.taskBase.string();
  const std::string copy = PageWorkingCopy(base, '9');
  const std::filesystem::path file = common::records::task_file_path(context_.taskBase, "DT9");
  if (common::FileExists(copy) && common::FilesAreEqual(file.string(), copy, true)) return true;
  setHourglass(true);
  const auto outcome = subzones::PropagateOwnProfiles(host(), context_.taskBase, readAll(), context_.openingZone > 0);
  setHourglass(false);
  if (!outcome) return false;
  bool failed = false;
  for (int zone : outcome->rewritten_zones) {
    const bool rebuild = context_.updateAllZones || (context_.openingZone > 0 && zone != context_.openingZone);
    if (rebuild && context_.rebuildZone && !context_.rebuildZone(zone)) failed = true;
  }
  if (failed) {
    host().beep();
    host().msgBox(text(19666), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  }
  if (outcome->missing_nominal_flow) subzones::ShowMissingNominalFlow(host());
  return true;
}

}  // namespace pages
