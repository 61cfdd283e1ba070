// usage_profile_propagation.cpp: the closing's last steps: a profile without heating and without
// cooling is refused; when the profile file changed while the page was open (it differs from its
// working copy, or there is none), the own profiles are carried into the sub-zones that use them and
// the zones of the rewritten sub-zone files are rebuilt with their progress on the page's panel.
#include <filesystem>

#include "common/file_paths.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/ui/page_skeleton.h"
#include "platform/text/fixed_text.h"
#include "main/ui/open_data_page.h"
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

// A profile the calculation cannot use, or one whose values from the persons come out as zeros, is
// closed over only when the user says so.
bool frmFilebox32::confirmIncompleteProfiles() {
  const std::vector<common::records::UsageProfileRecord> all = readAll();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& r = all[i];
    const std::string form = std::to_string(i + 1);
    std::string question;
    if (subzones::IsProfileIncomplete(r))
      question = "Na formuláři č. " + form + " (" + std::string(platform::text::trim_blanks(r.text("Name"))) +
                 ") nejsou zadány potřebné parametry profilu užívání.\r\n\r\nJedná se o závažnou chybu, kvůli které "
                 "nebude možné tento profil zohlednit ve výpočtu.";
    else if (!(r.f32("FloorAreaPerPerson") > 0) && subzones::ProfileNeedsPersons(r))
      question = "Na formuláři č. " + form +
                 " je zadána nulová podlahová plocha připadající na 1 osobu, ačkoli se má některý z parametrů profilu "
                 "užívání (např. průtok větracího vzduchu či vnitřní zisky od osob) stanovit na základě přítomnosti "
                 "osob.\r\n\r\nVšechny parametry profilu závislé na přítomnosti osob budou nulové.";
    else
      continue;
    host().beep();
    if (host().msgBox(question + "\r\n\r\n" + text(794), vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) !=
        vbf::MsgResult::Yes)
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
  const auto outcome = subzones::PropagateOwnProfiles(host(), context_.taskBase, readAll(), context_.openingZone > 0,
                                                      [this] { setHourglass(false); });
  setHourglass(false);
  if (!outcome) return false;
  // A zone that fails has told why; the others are still rebuilt. A raised maximum humidity is told
  // once, after all of them.
  bool humidity_raised = false;
  for (int zone : outcome->rewritten_zones) {
    const bool rebuild = context_.updateAllZones || (context_.openingZone > 0 && zone != context_.openingZone);
    if (rebuild && context_.rebuildZone) (void)rebuildZoneShown(zone, humidity_raised);
  }
  main_hourly::ShowRaisedLimits(host(), false, humidity_raised);
  if (outcome->missing_nominal_flow) subzones::ShowMissingNominalFlow(host());
  return true;
}

// The page is locked while zones are rebuilt: the progress panel takes the place of the constants,
// the tabs, the header strip (navigation, list, adding, import), the name block's name, catalogue and
// rename, and the menus wait, so that nothing changes the profiles or the sub-zones while the closing
// carries the one into the other.
void frmFilebox32::lockForRebuild(bool locked) {
  Frame1.setVisible(!locked);
  PageSkeleton& s = skeleton();
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{
           &SSTab1, &SSTab2, &s.ToolBack, &s.ToolNext, &s.ToolFirst, &s.ToolLast, &s.ToolMove, &s.ToolBegin,
           &s.ToolEnd, &s.ToolPaste, &s.ToolCut, &s.ToolDelete, &s.ToolHelp, &s.tlbAdd, &s.list, &s.cmdEnlarge,
           &s.cmdReduce, &cmdImportKalorin, &txtString, &cmdKatalog, &cmdChangeName})
    c->setEnabled(!locked);
  for (vbf::Menu* menu : {&s.mnuUpravy, &s.mnuFormular, &s.mnuPomucky, &s.mnuPosuny, &s.mnuKonec})
    menu->setEnabled(!locked);
  pnlProces.setVisible(locked);
  refresh();
}

bool frmFilebox32::rebuildZoneShown(int zone, bool& humidity_raised) {
  const auto zones = common::records::read_records<common::records::ZoneRecordLayout>(
      common::records::task_file_path(context_.taskBase, "DT2"));
  const bool named = zones && zone >= 1 && zone <= static_cast<int>(zones->size());
  lblZona.setCaption(text(1758) + " " + std::to_string(zone) + ": " +
                     (named ? std::string(platform::text::trim_blanks((*zones)[static_cast<std::size_t>(zone - 1)].text("Nazev")))
                            : std::string()));
  lblNazev.setCaption(text(19679));
  ProgressBar1.setValue(0);
  ProgressBar2.setValue(0);
  lockForRebuild(true);
  int shown = -1;
  main_hourly::SubZoneColumnsWatch watch;
  watch.day = [&](main_hourly::SubZonePass pass, int day) {
    const main_hourly::SubZonePassProgress progress = main_hourly::ProgressOfPass(pass, day);
    if (static_cast<int>(pass) != shown) {
      shown = static_cast<int>(pass);
      lblNazev.setCaption(text(progress.caption));
      pnlProces.refresh();
    }
    ProgressBar1.setValue(day);
    ProgressBar2.setValue(progress.overall);
    host().doEvents();
  };
  watch.humidity_raised = [&humidity_raised] { humidity_raised = true; };
  const bool rebuilt = context_.rebuildZone(zone, &watch);
  lockForRebuild(false);
  return rebuilt;
}

}  // namespace pages
