#include "calc/zones/zone_record_reading.h"

#include <algorithm>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

using common::records::ZoneRecordLayout;

constexpr int kSystemsPerPart = 3;
constexpr int kSourcesPerSystem = 3;

bool Blank(const ZoneRecord& r, ZoneRecord::Txt field, std::size_t i) { return TrimmedText(r, field, i).empty(); }

// Some system of the part names none of its three sources.
bool SomeSystemWithoutSource(const ZoneRecord& r, ZoneRecord::U8 count_less_one, ZoneRecord::Txt names) {
  for (int s = 0; s < SystemCount(r, count_less_one); ++s) {
    bool named = false;
    for (int k = 0; k < kSourcesPerSystem; ++k) named = named || !Blank(r, names, SystemSlot(s, k));
    if (!named) return true;
  }
  return false;
}

bool NoDeviceNamed(const ZoneRecord& r, ZoneRecord::Txt names) {
  for (std::size_t d = 0; d < 3; ++d)
    if (!Blank(r, names, d)) return false;
  return true;
}

bool MechanicallyVentilated(const ZoneRecord& r) {
  const int16_t mode = r.i16("TypVetrani");
  return mode == 1 || mode == 2;
}

common::records::RecordFile OpenZoneRecords(const std::string& task_prefix) {
  auto file = common::records::RecordFile::open(common::records::task_file_path(task_prefix, "DT2"),
                                                ZoneRecordLayout::kLength,
                                                common::records::RecordFile::Mode::ReadOnly);
  if (!file) throw FatalError(kInputDataMessage);
  return std::move(*file);
}

}  // namespace

int SystemCount(const ZoneRecord& r, ZoneRecord::U8 stored_count_less_one) {
  return std::min(r.u8(stored_count_less_one) + 1, kSystemsPerPart);
}

std::string TrimmedText(const ZoneRecord& r, ZoneRecord::Txt field, std::size_t i) {
  return std::string(platform::text::trim_blanks(r.text(field, i)));
}

ZoneRecord ReadPreparedZoneRecord(const std::string& task_prefix, int zone) {
  const auto file = OpenZoneRecords(task_prefix);
  if (zone < 1 || static_cast<std::size_t>(zone) > file.count()) throw FatalError(kInputDataMessage);
  auto record = file.read_record<ZoneRecordLayout>(static_cast<std::size_t>(zone));
  if (!record) throw FatalError(kInputDataMessage);
  PrepareZoneRecordValues(*record);
  return std::move(*record);
}

std::vector<int> MissingSystemTexts(const ZoneRecord& r) {
  std::vector<int> texts;
  if (r.u8("Zahrnout") != 1) return texts;
  const bool heating = r.u8("Vytapeni") == 1;
  const bool cooling = r.u8("Chlazeni") == 1;
  const bool hot_water = (r.f32("tv_TTeple") - r.f32("tv_TStudene")) * r.f32("tv_ObjemTV", 0) > 0;
  const auto missing = [&texts](bool lacks, int text) {
    if (lacks) texts.push_back(text);
  };
  missing(heating && SomeSystemWithoutSource(r, "vyt_PocetSoustav_idx", "vyt_Zdroj.Nazev"), 18794);
  missing(cooling && SomeSystemWithoutSource(r, "chl_PocetSoustav_idx", "chl_Zdroj.Nazev"), 18796);
  missing(hot_water && SomeSystemWithoutSource(r, "tv_PocetSoustav_idx", "tv_Zdroj.Nazev"), 18797);
  missing(MechanicallyVentilated(r) && NoDeviceNamed(r, "vent_Zarizeni.Nazev"), 18798);
  missing(r.u8("Zvlhcovani") == 1 && NoDeviceNamed(r, "hum_Zarizeni.Nazev"), 18800);
  missing(r.u8("Odvlhcovani") == 1 && NoDeviceNamed(r, "dehum_Zarizeni.Nazev"), 18801);
  missing(heating && r.u8("vyt_TypSoustavy") == 1 && Blank(r, "vyt_TypVZT", 0), 18802);
  missing(cooling && r.u8("chl_TypSoustavy") == 1 && Blank(r, "chl_TypVZT", 0), 18803);
  return texts;
}

bool SystemsIncomplete(const ZoneRecord& r) { return !MissingSystemTexts(r).empty(); }

bool LoadZoneRecord(const RunContext& rc, int zone) {
  return SystemsIncomplete(ReadPreparedZoneRecord(rc.options.TaskPrefix, zone));
}

void CountIncludedZones(RunContext& rc) {
  const auto file = OpenZoneRecords(rc.options.TaskPrefix);
  int included = 0;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    if (static_cast<std::size_t>(zone) > file.count()) throw FatalError(kInputDataMessage);
    auto record = file.read_record<ZoneRecordLayout>(static_cast<std::size_t>(zone));
    if (!record) throw FatalError(kInputDataMessage);
    if (record->u8("Zahrnout") == 1) ++included;
  }
  rc.zoneModel.IncludedZoneCount = included;
  if (included == 0) throw FatalError("Do výpočtu není zahrnuta žádná zóna - výpočet nelze provést.");
}

bool NoAirDeviceNamed(const RunContext& rc, int zone) {
  const ZoneRecord r = ReadPreparedZoneRecord(rc.options.TaskPrefix, zone);
  return r.u8("Zahrnout") == 1 && MechanicallyVentilated(r) && NoDeviceNamed(r, "vent_Zarizeni.Nazev");
}

std::string InputStopMessage(const std::string& text) {
  return text + "\r\n\r\nVýpočet nelze provést, opravte prosím zadání.";
}

}  // namespace calc
