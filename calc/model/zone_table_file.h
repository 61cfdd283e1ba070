// zone_table_file.h: the input rows of a zone's hourly file written into its working file ahead of the
// save. A zone file's save is its column-name line and hour rows as the file holds them, then the
// result blocks; the first part is known from the load on. Written while the run calculates, its bytes
// reach the disk then, and the end of the run (whose commit waits for the saved files' data) waits only
// for the result blocks.
//
// The working file has no name until the save (an unnamed file of the zone file's folder): a run that
// stops or fails leaves nothing of it in the folder, even while it is being written.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

namespace calc {

// The bytes of a zone file's column-name line and hour rows, which the run holds as numbers only once
// they are checked, and writes from the file itself when it saves the table: how many they are and
// their fingerprint, so that a file changed meanwhile never gets the run's results.
struct ZoneInputHead {
  std::size_t bytes = 0;  // 0: the table holds those bytes itself
  std::size_t fingerprint = 0;
};

// A zone file's input rows in an unnamed working file of its folder; none (no file) when they could not
// be written ahead. Closed with it.
class PreparedZoneRows {
 public:
  PreparedZoneRows() = default;
  PreparedZoneRows(int descriptor, std::size_t bytes) : descriptor_(descriptor), bytes_(bytes) {}
  ~PreparedZoneRows();
  PreparedZoneRows(PreparedZoneRows&& other) noexcept;
  PreparedZoneRows& operator=(PreparedZoneRows&& other) noexcept;
  PreparedZoneRows(const PreparedZoneRows&) = delete;
  PreparedZoneRows& operator=(const PreparedZoneRows&) = delete;

  [[nodiscard]] int descriptor() const { return descriptor_; }  // -1: none
  [[nodiscard]] std::size_t bytes() const { return bytes_; }
  // Whether the file holds exactly `rows` (read back and compared).
  [[nodiscard]] bool Holds(std::string_view rows) const;

 private:
  int descriptor_ = -1;
  std::size_t bytes_ = 0;
};

// The kept input rows of the zone file at `path` (its first head.bytes bytes, with the line end the
// save gives a last hour row that ends the file without one) in an unnamed working file beside it, its
// write to the disk started; none where any of it fails, or where the rows stay in the table.
[[nodiscard]] PreparedZoneRows PrepareZoneRows(const std::filesystem::path& path, const ZoneInputHead& head);

// The zones' rows written ahead on a thread of its own, off the calculation's way. Stops and waits for
// its thread when it goes.
class ZoneRowsAhead {
 public:
  struct Zone {
    int zone = 0;  // 1..99
    std::filesystem::path path;
    ZoneInputHead head;
  };

  ZoneRowsAhead() = default;
  ~ZoneRowsAhead();
  ZoneRowsAhead(const ZoneRowsAhead&) = delete;
  ZoneRowsAhead& operator=(const ZoneRowsAhead&) = delete;

  // Starts writing the zones' rows; once per set of tables (a later call does nothing). Where no thread
  // can be had, nothing is written ahead.
  void Start(std::vector<Zone> zones);
  [[nodiscard]] bool Started() const { return started_; }
  // Waits for the writes; then each zone's rows are taken once (none for a zone not written ahead).
  void Wait();
  [[nodiscard]] PreparedZoneRows Take(int zone);

 private:
  void CloseUntaken();

  std::thread thread_;
  std::atomic<bool> stop_{false};
  bool started_ = false;
  std::array<PreparedZoneRows, 99> prepared_;  // zone n at [n - 1], the thread's until it ends
};

}  // namespace calc
