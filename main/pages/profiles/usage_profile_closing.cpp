// usage_profile_closing.cpp: the usage-profile page's in-use marks when it opens, its closing (unique
// names, stored) and the rename of a profile that sub-zones use.
#include "common/records/sub_zone_record.h"
#include "common/string_table.h"
#include "main/calculators/frm_change_name.h"
#include "main/ui/type_references.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::UsageProfileRecord;

constexpr int kMaxRenamePasses = 100;

// Sub-zones name their own usage profile (renamed wherever it is named).
const std::array kProfileReferences{
    TypeReferenceField{'D', {}, common::records::SubZoneRecord::layout(), "OwnProfileName"},
};
// A profile is in use as the own profile of a non-residential sub-zone that takes its own profile.
const std::array kProfileUses{
    TypeReferenceField{.letter = 'D', .layout = common::records::SubZoneRecord::layout(), .field = "OwnProfileName",
                       .onlyWhenField = "SubZoneKind", .onlyWhenValue = 1, .alsoWhenField = "ProfileKind",
                       .alsoWhenValue = 1},
};
// The seasonal calculation of residential buildings has no sub-zones with profiles of their own.
constexpr int kSeasonalCalculation = 2;

calculators::ChangeNameRequest ProfileRenameRequest() {
  calculators::ChangeNameRequest r;
  r.caption = common::str(19060);
  r.prompt = common::str(19061);
  r.takenMessage = common::str(17777);
  return r;
}

}  // namespace

void frmFilebox32::markProfilesInUse() {
  setHourglass(true);
  const ReferencedNames used = context_.calculationType == kSeasonalCalculation
                                    ? ReferencedNames{}
                                    : ReadReferencedNames(context_.taskBase, kProfileUses);
  std::vector<UsageProfileRecord> all = readAll();
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto& r = all[i];
    const int16_t flag = used.names.contains(TypeNameKey(r.text("Name"))) ? 1 : 0;
    // A file that could not be read never clears a mark.
    if (flag == r.i16("Used") || (flag == 0 && !used.unreadable.empty())) continue;
    r.set_i16("Used", flag);
    (void)pageFile()->write(i + 1, r.bytes());
  }
  setHourglass(false);
}

bool frmFilebox32::makeNamesUnique() {
  NameSuffixSource& source = context_.suffixes != nullptr ? *context_.suffixes : ProgramNameSuffixSource();
  std::vector<UsageProfileRecord> all = readAll();
  std::vector<std::string> names;
  for (const auto& r : all) names.emplace_back(platform::text::trim_blanks(r.text("Name")));
  const auto answer = [&](std::size_t i) {
    return MakeUniqueName(names, static_cast<int>(i), names[i], kTypeNameKept, source);
  };
  bool unique = true;
  for (std::size_t i = 0; i < all.size() && unique; ++i)
    unique = all[i].i16("Used") != 0 || TypeNameKey(answer(i)) == TypeNameKey(names[i]);
  if (!unique) {
    host().beep();
    const std::string question =
        "Název jednoho či více profilů není jedinečný.\r\n\r\nVrátíte-li se k zadávání, můžete nepřípustné, červeně "
        "označené názvy sami změnit. Jinak je upraví automaticky sám program.\r\n\r\nChcete skutečně opustit zadávání dat?";
    if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) != vbf::MsgResult::Yes)
      return false;
  }
  bool changed = true;
  int passes = 0;
  for (; changed && passes < kMaxRenamePasses; ++passes) {
    changed = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].i16("Used") != 0) continue;
      const std::string renamed(platform::text::trim_blanks(answer(i)));
      if (TypeNameKey(renamed) == TypeNameKey(names[i])) continue;
      names[i] = renamed;
      all[i].set_text("Name", renamed);
      (void)pageFile()->write(i + 1, all[i].bytes());
      changed = true;
    }
  }
  ShowCurrentFormAfterClosingStep(kShowOnLoad);
  RefreshFormList();
  // A hundredth pass means the names kept changing up to the last ones: they are not taken as settled.
  if (changed || passes == kMaxRenamePasses) {
    host().beep();
    host().msgBox("Nelze automaticky upravit všechna jména zadaných profilů užívání tak, aby se žádné neopakovalo "
                  "(např. proto, že některé profily, jejichž jméno by se mělo upravit, jsou již použity v jednotlivých "
                  "zónách).\r\n\r\nUpravte prosím jména profilů manuálně.",
                  vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return false;
  }
  return true;
}

void frmFilebox32::askNewName() {
  // The rename stores the form with its new name: one the store refuses renames nothing elsewhere.
  if (!StoreCurrentForm()) return;
  auto request = ProfileRenameRequest();
  request.currentName = txtString.text();
  const std::vector<UsageProfileRecord> all = readAll();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (static_cast<int32_t>(i + 1) != CurrentForm()) request.otherNames.push_back(all[i].text("Name"));
  const std::string newName = calculators::AskNewTypeName(runtime(), std::move(request), services().shell.placement());
  if (!newName.empty()) RenameProfile(newName);
}

void frmFilebox32::RenameProfile(const std::string& newName) {
  setHourglass(true);
  const auto failed = RenameTypeReferences(context_.taskBase, kProfileReferences, txtString.text(), newName);
  setHourglass(false);
  txtString.setText(newName);
  StoreCurrentForm();
  RefreshFormList();
  if (!failed.empty()) {
    std::string list;
    for (const auto& f : failed) list += "\r\n" + f.filename().string();
    host().beep();
    host().msgBox(text(6505) + list, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
  }
}

bool frmFilebox32::CloseChecks() {
  // A form that cannot be stored keeps the page open unless the user closes it all the same.
  if (!StoreBeforeClosing()) return false;
  if (!makeNamesUnique()) return false;
  // Sub-zones: the profiles' values reach the sub-zones that use them.
  if (!checkHeatingOrCooling()) return false;
  if (services().shell.options.CheckFormsOnClose && !confirmIncompleteProfiles()) return false;
  return propagateToSubZones();
}

}  // namespace pages
