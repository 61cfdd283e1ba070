// zone_page_fixture.h: a task folder for the zone page in tests and the layout check: the zone file
// of a few zones built from the record layout, per-zone files, a data folder for the scratch file and
// the shell state over settings in the same temporary folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/records/zone_record.h"
#include "main/pages/framework/page_services.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/shell/shell_state.h"
#include "testsupport/temp_dir.h"

namespace pages::zone::testing {

namespace fs = std::filesystem;
using common::records::ZoneRecord;

// A complete included zone: named, with dimensions, heated by a source of system 1.
inline ZoneRecord CompleteZone(const std::string& name) {
  ZoneRecord r = common::records::new_zone_record();
  r.set_text("Nazev", name);
  r.set_u8("Zahrnout", 1);
  r.set_f32("Tim", 20);
  r.set_f32("V", 400);
  r.set_f32("EnVztPlocha", 120);
  r.set_f32("CistaPodlPlocha", 100);
  r.set_f32("VypoctenyPocetOsob", 3.4f);
  r.set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  r.set_text("tv_Zdroj.Nazev", "Kotel", 0);
  r.set_text("chl_Zdroj.Nazev", "Chladič", 0);
  return r;
}

inline std::vector<char> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& p, const std::vector<char>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ZonePageTask {
 public:
  explicit ZonePageTask(std::vector<ZoneRecord> zones = {CompleteZone("Byt"), CompleteZone("Garáž")}) {
    fs::create_directories(data);
    fs::create_directories(tasks);
    state.dirs.DataDirectory = data.string();
    WriteZones(zones);
  }

  void WriteZones(const std::vector<ZoneRecord>& zones) {
    std::vector<char> bytes;
    for (const auto& z : zones) bytes.insert(bytes.end(), z.bytes().begin(), z.bytes().end());
    WriteBytes(base + "DT2", bytes);
    zoneCount = static_cast<int16_t>(zones.size());
  }
  [[nodiscard]] std::vector<ZoneRecord> Zones() const {
    const auto all = ReadBytes(base + "DT2");
    std::vector<ZoneRecord> zones;
    for (std::size_t at = 0; at + ZoneRecord::kLength <= all.size(); at += ZoneRecord::kLength)
      zones.push_back(ZoneRecord::from_bytes(std::span<const char>(all).subspan(at, ZoneRecord::kLength)));
    return zones;
  }

  PageServices& services() { return services_; }
  ZonePageContext context() {
    ZonePageContext c;
    c.taskBase = base;
    c.zoneCount = zoneCount;
    c.closed = [this](int16_t zones) { closedWith = zones; };
    return c;
  }

  testsupport::TempDir tmp;
  fs::path data = tmp.path() / "data";
  fs::path tasks = tmp.path() / "tasks";
  std::string base = (tasks / "Dum.").string();
  int16_t zoneCount = 0;
  int16_t closedWith = -1;
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), (tmp.path() / "program").string()};
  PageGlobals globals;

 private:
  PageServices services_{state, globals, {}};
};

}  // namespace pages::zone::testing
