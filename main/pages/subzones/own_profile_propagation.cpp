/*
 * Puts the current values of the task's own usage profiles into the sub-zone records that name
 * them, in two passes. PropagateOwnProfiles first goes through the sub-zone files, matches records
 * to profiles and recomputes them in memory, giving up on the first profile that is not usable or
 * value that is not finite. Only when that pass has ended does the second one open the files and
 * store the changed records. IsProfileUsable, built on the two other predicates, decides whether a
 * profile may be applied. A missing nominal flow does not stop the work; it is handed back in the
 * outcome, and ShowMissingNominalFlow is left for the caller to call.
 */
#include "main/pages/subzones/own_profile_propagation.h"

#include <cmath>
#include <cstring>
#include <string>

#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/string_table.h"
#include "main/ui/type_page_support.h"
#include "main/pages/subzones/subzone_profiles.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::subzones {
namespace {

namespace rec = common::records;
using rec::SubZoneRecord;
using rec::UsageProfileRecord;

// Only element 0 of the field is looked at; a value held in a later element alone does not count
// as given.
bool Positive(const UsageProfileRecord& p, rec::UsageProfileRecord::F32 field) { return p.f32(field, 0) > 0; }

// The first profile of the name, trimmed and without regard to case.
const UsageProfileRecord* ProfileNamed(const std::vector<UsageProfileRecord>& profiles, std::string_view name) {
  // With two profiles of the same name the later one is never reached. The pointer returned leads
  // into the caller's vector and holds only while that vector is unchanged.
  for (const UsageProfileRecord& p : profiles)
    if (SameTypeName(p.text("Name"), name)) return &p;
  return nullptr;
}

// Every Single of the record is a number (a derived value that overflowed is not).
bool AllNumbersFinite(const SubZoneRecord& r) {
  // The fields come from the record's layout table, so a Single added there is checked without a
  // change here. The bytes are copied into a float because a field's offset need not be aligned
  // for one.
  for (const rec::Field& f : rec::SubZoneRecordLayout::kFields) {
    if (f.type != rec::FieldType::Single) continue;
    for (std::size_t i = 0; i < f.count; ++i) {
      float v = 0;
      std::memcpy(&v, r.bytes().data() + f.offset + 4 * i, 4);
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

void ShowUnusableProfile(vbf::Host& host, std::string_view name) {
  host.beep();
  host.msgBox("Pro typ profil užívání s označením " + platform::text::to_upper(platform::text::trim_blanks(name)) +
                  " jsou zadány nepřípustné parametry (např. obsazenost, teploty, provozní doby).\r\n\r\n"
                  "Protože tento typ byl již použit při zadávání některé podzóny, je nezbytné jeho parametry opravit.",
              vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

void ShowOverflow(vbf::Host& host, std::string_view sub_zone) {
  host.beep();
  host.msgBox("Hodnoty odvozené z profilu užívání pro podzónu " + std::string(platform::text::trim_blanks(sub_zone)) +
                  " přesahují přípustný rozsah.\r\n\r\nZkontrolujte prosím parametry profilu a rozměry podzóny. "
                  "Žádná podzóna nebyla změněna.",
              vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

}  // namespace

bool IsProfileIncomplete(const UsageProfileRecord& p) {
  // The ventilation type picks which air values count: with type 0 a leftover forced flow does not
  // make the profile complete, and with another type a leftover natural air change does not.
  const bool natural = p.u8("VentilationType") == 0;
  // A setpoint or minimum humidity whose method is 3 is ignored even when its number is positive:
  // a heating setpoint of 20 with method 3 gives nothing.
  bool any = p.f32("DesignIndoorTemperature") > 0 || Positive(p, "Occupancy.Monthly") ||
             (p.u8("HeatingSetpoint.Method") != 3 && Positive(p, "HeatingSetpoint.Monthly")) ||
             (!natural && (Positive(p, "ForcedVentilation.MonthlyExhaust") || Positive(p, "ForcedVentilation.MonthlySupply"))) ||
             (natural && Positive(p, "NaturalVentilation.Monthly")) || Positive(p, "PersonGains.Monthly") ||
             Positive(p, "ApplianceGains.Monthly") || Positive(p, "MoistureProduction.Monthly") ||
             Positive(p, "HotWater.Monthly") || Positive(p, "Lighting.MonthlyDay") || Positive(p, "Lighting.MonthlyNight") ||
             (p.u8("MinHumidity.Method") != 3 && Positive(p, "MinHumidity.Monthly"));
  // The upper humidity limit works the other way round, since 100 % limits nothing: 70 counts as a
  // given parameter, 100 does not.
  if (p.u8("MaxHumidity.Method") != 3 && p.f32("MaxHumidity.Monthly", 0) < 100) any = true;
  return !any;
}

bool ProfileNeedsPersons(const UsageProfileRecord& p) {
  // Method 0 marks a value taken from the persons. For the forced flow it matters only with
  // ventilation type 1, so a flow method of 0 in a naturally ventilated profile asks for no floor
  // area.
  return p.u8("HotWater.AnnualMethod") == 0 || (p.u8("ForcedVentilation.FlowMethod") == 0 && p.u8("VentilationType") == 1) ||
         p.u8("PersonGains.GainMethod") == 0 || p.u8("MoistureProduction.ProductionMethod") == 0;
}

bool IsProfileUsable(const UsageProfileRecord& p) {
  // Example: a profile with a design temperature of 20, a floor area per person of 0 and a gain
  // method of 0 is refused; with none of its values following from the persons, the same profile
  // passes.
  return !IsProfileIncomplete(p) && (p.f32("FloorAreaPerPerson") > 0 || !ProfileNeedsPersons(p));
}

std::optional<PropagationOutcome> PropagateOwnProfiles(vbf::Host& host, const std::filesystem::path& task_base,
                                                       const std::vector<UsageProfileRecord>& profiles,
                                                       bool sub_zone_page_open,
                                                       const std::function<void()>& before_message) {
  // The callback is optional, and calling an empty std::function would throw, hence the test.
  const auto message_follows = [&] {
    if (before_message) before_message();
  };
  struct Rewrite {
    std::filesystem::path path;
    int zone;
    std::vector<SubZoneRecord> records;
    std::vector<std::size_t> changed;  // positions of the records taking a profile
  };
  // Holds the prepared files until all zones have been checked; an early return drops them and so
  // leaves the disk as it was.
  std::vector<Rewrite> rewrites;
  PropagationOutcome outcome;
  const int first_weekday = TaskFirstWeekday(task_base);
  for (const ZoneFile& file : ZoneFilesOf(task_base, 'D', rec::SubZoneRecordLayout::kLength)) {
    auto records = rec::read_records<rec::SubZoneRecordLayout>(file.path);
    if (!records) continue;
    std::vector<std::size_t> changed;
    for (std::size_t j = 0; j < records->size(); ++j) {
      SubZoneRecord& r = (*records)[j];
      const std::string own_profile = r.text("OwnProfileName");  // the trimmed view below looks into it
      const std::string_view name = platform::text::trim_blanks(own_profile);
      // Records of another kind, or without an own profile's name, stay as they are.
      if (r.u8("SubZoneKind") != 1 || r.u8("ProfileKind") != 1 || name.empty()) continue;
      const UsageProfileRecord* profile = ProfileNamed(profiles, name);
      // A name that matches no profile is no error: the record keeps the values it has.
      if (profile == nullptr) continue;
      // Checked only for a profile that some sub-zone uses, so an unfinished profile nobody refers
      // to does not block the others.
      if (!IsProfileUsable(*profile)) {
        message_follows();
        ShowUnusableProfile(host, profile->text("Name"));
        return std::nullopt;
      }
      // The record's own spelling of the name is put back after the profile is applied, so a name
      // differing in case or blanks stays as the sub-zone had it.
      const std::string kept_name(r.text("OwnProfileName"));
      ApplyOwnProfileToSubZone(r, *profile, false, first_weekday, true);
      r.set_text("OwnProfileName", kept_name);
      if (!AllNumbersFinite(r)) {
        message_follows();
        ShowOverflow(host, r.text("Name"));
        return std::nullopt;
      }
      // Flow method 2 takes shares of the nominal flow. The flag is raised only if neither flow is
      // above zero: supply 0 with exhaust 300 does not raise it.
      if (profile->u8("VentilationType") == 1 && profile->u8("ForcedVentilation.FlowMethod") == 2 &&
          !(r.f32("NominalSupplyFlow") > 0) && !(r.f32("NominalExhaustFlow") > 0) && !sub_zone_page_open)
        outcome.missing_nominal_flow = true;
      changed.push_back(j);
    }
    // A file in which no record took a profile is not opened for writing at all.
    if (!changed.empty()) rewrites.push_back({file.path, file.zone, std::move(*records), std::move(changed)});
  }
  // Written in place, record by record: the sub-zone page that opened the profile page holds its file
  // open, and a file replaced under it would take that page's later stores into the replaced file.
  for (const Rewrite& w : rewrites) {
    const auto written = [&w] {
      auto file = rec::RecordFile::open(w.path, rec::SubZoneRecordLayout::kLength, rec::RecordFile::Mode::ReadWrite);
      if (!file) return false;
      // Positions count from 0 and record numbers from 1, so position 0 is stored as record 1.
      // Records that took no profile are not written.
      for (std::size_t j : w.changed)
        if (!file->write_record(j + 1, w.records[j])) return false;
      return true;
    };
    // A failed file is reported and left out of rewritten_zones, and the loop goes on with the
    // next one. An outcome that is not nullopt therefore does not prove that every file was
    // stored.
    if (!written()) {
      message_follows();
      host.beep();
      host.msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
      continue;
    }
    outcome.rewritten_zones.push_back(w.zone);
  }
  return outcome;
}

void ShowMissingNominalFlow(vbf::Host& host) {
  host.msgBox("V jedné či více podzónách není zadán jmenovitý průtok přiváděného a/nebo odváděného vzduchu, ačkoli je "
              "v nich použit vlastní profil užívání, u kterého se konkrétní hodinový průtok stanovuje jako procentuální "
              "podíl ze jmenovitého průtoku.\r\n\r\nZkontrolujte prosím podzóny a chybějící jmenovité průtoky v nich "
              "doplňte.",
              vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, "Chybějící jmenovitý průtok");
}

}  // namespace pages::subzones
