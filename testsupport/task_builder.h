// task_builder.h: builds a task directory from C++ for tests and example tasks: the central task file,
// the task-wide record files (DT1..DT9) and the per-zone files (base + letter + zone number). Every
// record goes through the layouts of common/records, so a test never writes an offset of its own.
//
//   testsupport::TaskBuilder b(dir.path(), "Dum");
//   b.task().set_text("NazevBudovy", "Rodinný dům");
//   b.add<ZoneRecordLayout>();                        // zone 1 (DT2)
//   b.add_to_zone<OpaqueRecordLayout>(1).set_f32(...);  // base + "S01"
//   auto kux = b.write();
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/records/record.h"
#include "common/records/task_record.h"

namespace testsupport {

class TaskBuilder {
 public:
  TaskBuilder(std::filesystem::path dir, std::string task_name = "Uloha", int current_year = 2023);

  // The single DT1 record, starting from the defaults of a new task.
  common::records::TaskRecord& task() { return task_; }

  // Appends a record to the task-wide file of L (kFileSuffix "DT2".."DT9"); a zero record unless given.
  template <class L>
  common::records::Record<L>& add(common::records::Record<L> initial = {}) {
    return append<L>(std::string(L::kFileSuffix), std::move(initial));
  }

  // Appends a record to the per-zone file of L (kFileSuffix a letter) of zone `zone` (1..99).
  template <class L>
  common::records::Record<L>& add_to_zone(int zone, common::records::Record<L> initial = {}) {
    return append<L>(zone_suffix(L::kFileSuffix, zone), std::move(initial));
  }

  TaskBuilder& comment(std::string text) { comment_ = std::move(text); return *this; }
  // Zone count written to the central task file; by default the number of DT2 records.
  TaskBuilder& zone_count(int n) { zone_count_ = n; return *this; }

  // "<dir>/<name>." — every task file is named base + suffix.
  std::filesystem::path base() const;
  std::filesystem::path central_file() const;

  // Writes every file and returns the path of the central task file.
  std::filesystem::path write() const;

  static std::string zone_suffix(std::string_view letter, int zone);

 private:
  struct Holder {
    virtual ~Holder() = default;
    virtual std::span<const char> bytes() const = 0;
  };
  template <class L>
  struct TypedHolder : Holder {
    explicit TypedHolder(common::records::Record<L> r) : rec(std::move(r)) {}
    std::span<const char> bytes() const override { return rec.bytes(); }
    common::records::Record<L> rec;
  };

  template <class L>
  common::records::Record<L>& append(const std::string& suffix, common::records::Record<L> initial) {
    auto holder = std::make_unique<TypedHolder<L>>(std::move(initial));
    auto& rec = holder->rec;
    files_[suffix].records.push_back(std::move(holder));
    files_[suffix].record_length = L::kLength;
    return rec;
  }

  struct File {
    std::size_t record_length = 0;
    std::vector<std::unique_ptr<Holder>> records;
  };

  std::filesystem::path dir_;
  std::string name_;
  common::records::TaskRecord task_;
  std::string comment_;
  int zone_count_ = -1;
  std::map<std::string, File> files_;
};

}  // namespace testsupport
