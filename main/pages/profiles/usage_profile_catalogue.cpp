// usage_profile_catalogue.cpp: the usage-profile page and the profile catalogue: a catalogue profile
// taken into the shown profile, and the shown profile added to the catalogue as an own profile.
#include <ctime>

#include "common/document_date.h"
#include "common/file_paths.h"
#include "common/file_name_check.h"
#include "main/catalogues/profiles/frm_add_profile.h"
#include "main/catalogues/profiles/frm_kat_hod_prof.h"
#include "main/catalogues/profiles/own_profile_table.h"
#include "main/catalogues/profiles/profile_file_loader.h"
#include "main/catalogues/profiles/usage_profile_file.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/shell/window_placement.h"
#include "main/ui/number_pattern.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::UsageProfileRecord;

}  // namespace

void frmFilebox32::OpenCatalogue() {
  if (!StoreCurrentForm()) return;
  const std::string& folder = services().shell.dirs.UsageProfileCatalogueDir;
  if (folder.empty() || !std::filesystem::is_directory(folder)) {
    host().beep();
    host().msgBox(text(20010) + "\r\n" + text(97), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return;
  }
  ::profiles::ProfileCatalogueContext context{
      folder, true,
      [this](const std::vector<std::string>& categories) { return AddProfileToCatalogue(categories); },
      services().decimalSeparator(), &services().shell.store};
  std::optional<std::filesystem::path> chosen;
  {
    ::profiles::frmKatHodProf catalogue(runtime(), std::move(context));
    shell::RestoreFormPosition(catalogue, "frmKatHodProf", services().shell.placement());
    setHourglass(true);
    catalogue.show(true);
    setHourglass(false);
    chosen = catalogue.chosen();
    if (catalogue.loaded()) (void)catalogue.unload();
  }
  if (chosen) TakeCatalogueProfile(*chosen);
}

void frmFilebox32::TakeCatalogueProfile(const std::filesystem::path& path) {
  // A profile file that is no longer there leaves the shown profile as it is, without a word.
  if (!common::FileExists(path)) return;
  const auto file = ::profiles::UsageProfileFile::Load(path);
  if (!file) {
    // A profile that is there but cannot be read leaves the shown profile as it is, and says so.
    host().beep();
    host().msgBox("Pro vybraný profil užívání nebylo možné načíst soubor s daty:\r\n" + path.filename().string() +
                      "\r\n\r\nParametry profilu zůstávají beze změny.",
                  vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return;
  }
  GatherFormControls();
  auto r = bufferAs<UsageProfileRecord>();
  const auto taken = ::profiles::ApplyProfileFile(*file, r);
  setBuffer(r);
  ShowFormRecord(kShowOnLoad);
  // The vapour and the fresh air per person come over with two decimals, as the catalogue gives them.
  const char sep = services().decimalSeparator();
  Number(2).setText(PatternText(r.f32("VapourPerPerson"), 2, 2, sep));
  Number(3).setText(PatternText(r.f32("FreshAirPerPerson"), 2, 2, sep));
  // So do the air-change rates of the ventilation.
  Number(62).setText(PatternText(r.f32("NaturalVentilation.RateWithoutPersons"), 2, 2, sep));
  Number(63).setText(PatternText(r.f32("NaturalVentilation.RateFullOccupancy"), 2, 2, sep));
  Number(77).setText(PatternText(r.f32("ForcedVentilation.RateOutsideOperation"), 2, 2, sep));
  // Every quantity now has the file's courses, also a service the profile does not provide: its
  // covered boxes hold what the courses give, ready for when the service is switched on.
  for (const profiles::ProfileSection& s : profiles::ProfileSections()) FillMonthlyAverages(s.quantity);
  // The profile brings the daily hot-water use of its own basis only: the other box follows from it as
  // if it had been typed, and a use per general unit has no use per person.
  switch (cmbVychTV.listIndex()) {
    case 0: HotWaterUseChanged(208); break;
    case 1: HotWaterUseChanged(209); break;
    case 2: Number(208).setText(""); break;
    default: break;
  }
  GatherFormControls();
  if (taken.extraordinaryOperation)
    host().msgBox(text(20076) + "\r\n" + text(20077), vbf::MsgButtons::OK, vbf::MsgIcon::Information, text(20078));
}

std::optional<std::pair<std::string, std::string>> frmFilebox32::AddProfileToCatalogue(
    const std::vector<std::string>& categories) {
  GatherFormControls();
  const auto r = bufferAs<UsageProfileRecord>();
  if (::profiles::HasMonthlyEntry(r)) {
    host().beep();
    host().msgBox(text(20061) + "\r\n" + text(20062), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return std::nullopt;
  }
  const std::string folder = services().shell.dirs.UsageProfileCatalogueDir;
  ::profiles::OwnProfileTitle title;
  {
    ::profiles::frmAddProfile dialog(runtime(), services().shell.store, folder, categories);
    shell::RestoreFormPosition(dialog, "frmAddProfile", services().shell.placement());  // where it was closed last
    dialog.show(true);
    const auto trimmed = [](const std::string& s) { return std::string(platform::text::trim_blanks(s)); };
    title = {trimmed(dialog.Combo1.text()), trimmed(dialog.Text1.text()), trimmed(dialog.Text2.text()),
             common::DocumentDateText(std::time(nullptr))};
    if (dialog.loaded()) (void)dialog.unload();
  }
  if (title.category.empty()) return std::nullopt;
  const auto path = common::JoinCheckedName(folder, ::profiles::OwnProfileFileName(title.category, title.name));
  if (!path || !::profiles::SaveProfileTable(::profiles::OwnProfileTable(r, title), *path)) {
    host().beep();
    host().msgBox(text(20072), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return std::nullopt;
  }
  return std::make_pair(title.category, title.name);
}

}  // namespace pages
