/*
 * Renames, copies and removes the numbered files of a task's zones so that they keep matching the
 * zone records in DT2. Each operation first lets a ZoneFileGuard read DT2, then sends its file
 * steps through one FileTransaction and runs the caller's record callback at a set point among
 * them. Success ends in Finished, which commits; a failed step ends in Failed, which rolls back.
 * The callback changes DT2 outside the transaction, so a failure after it also needs the guard's
 * restore.
 */
#include "main/pages/zone/zone_renumbering.h"

#include <cstdio>

#include "common/records/file_in_other_letters.h"
#include "main/pages/zone/zone_links.h"
#include "common/records/zone_file_name.h"

namespace pages::zone {
namespace {

// The width is a minimum: 3 gives "03", 12 gives "12" and 100 gives "100".
std::string TwoDigits(int zone) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", zone);
  return buf;
}

// The zone file as it was before the operation, put back when a later step fails.
class ZoneFileGuard {
 public:
  // Reads DT2 on construction, so the guard must exist before the record callback runs. dt2_ has
  // to stay declared ahead of before_, whose initialiser reads through it.
  ZoneFileGuard(FileOps& ops, fs::path dt2) : ops_(ops), dt2_(std::move(dt2)), before_(ops.read(dt2_)) {}
  [[nodiscard]] bool ready() const { return before_.has_value(); }
  // Dereferences before_, so ready() must have returned true.
  void restore() { (void)ops_.write(dt2_, *before_); }

 private:
  FileOps& ops_;
  fs::path dt2_;
  std::optional<std::vector<char>> before_;
};

// Files of zones first..last each move one number up, the highest first, so every target is free.
bool ShiftUp(FileTransaction& tx, FileOps& ops, const ZoneTaskPaths& task, int first, int last) {
  // With first 1 and last 3 the order is 3 to 4, 2 to 3, 1 to 2. When first is last + 1, as for a
  // zone added at the end, nothing moves.
  for (int i = last; i >= first; --i) {
    const auto from = task.filesOf(i), to = task.filesOf(i + 1);
    for (std::size_t k = 0; k < from.size(); ++k)
      if (ops.exists(from[k]) && !tx.rename(from[k], to[k])) return false;
  }
  return true;
}

// Files of zones first..last each move one number down, the lowest first.
bool ShiftDown(FileTransaction& tx, FileOps& ops, const ZoneTaskPaths& task, int first, int last) {
  // The files of zone first - 1 must be gone already. Deleting zone 2 of 4 calls this with 3 and
  // 4: 3 becomes 2, then 4 becomes 3.
  for (int i = first; i <= last; ++i) {
    const auto from = task.filesOf(i), to = task.filesOf(i - 1);
    for (std::size_t k = 0; k < from.size(); ++k)
      if (ops.exists(from[k]) && !tx.rename(from[k], to[k])) return false;
  }
  return true;
}

bool RemoveFilesOf(FileTransaction& tx, FileOps& ops, const ZoneTaskPaths& task, int zone) {
  for (const fs::path& p : task.filesOf(zone))
    if (ops.exists(p) && !tx.remove(p)) return false;
  return true;
}

// A task without DT3 counts as success, and bytes that `change` leaves equal are not written.
template <class Change>
bool RewriteLinks(FileTransaction& tx, FileOps& ops, const ZoneTaskPaths& task, Change change) {
  const fs::path dt3 = task.taskFile("DT3");
  if (!ops.exists(dt3)) return true;
  const auto bytes = ops.read(dt3);
  if (!bytes) return tx.failAt(dt3);
  const auto changed = change(*bytes);
  return changed == *bytes || tx.write(dt3, changed);
}

ZoneFilesResult Failed(FileTransaction& tx, ZoneFileGuard* guard) {
  // The failed file is noted before the rollback, and DT2 is put back last. `guard` is null when
  // the record callback has not run yet, as DT2 is then unchanged.
  ZoneFilesResult r{ZoneFilesOutcome::Failed, tx.failedFile()};
  tx.rollback();
  if (guard) guard->restore();
  return r;
}

ZoneFilesResult Finished(FileTransaction& tx) {
  tx.commit();
  return {};
}

}  // namespace

fs::path ZoneTaskPaths::zoneFile(char kind, int zone) const {
  return common::records::file_as_it_stands(base + kind + TwoDigits(zone));
}

fs::path ZoneTaskPaths::hourlyFile(int zone) const {
  // Drops the final "." of base, so "Dum." gives "Dum"; the test for empty keeps size() - 1 from
  // wrapping round.
  return common::records::hourly_zone_file_name(base.substr(0, base.empty() ? 0 : base.size() - 1), zone);
}

std::array<fs::path, 12> ZoneTaskPaths::filesOf(int zone) const {
  std::array<fs::path, 12> out;
  for (std::size_t k = 0; k < kZoneFileKinds.size(); ++k) out[k] = zoneFile(kZoneFileKinds[k], zone);
  out[11] = hourlyFile(zone);
  return out;
}

std::array<fs::path, 12> ZoneTaskPaths::copyTemporaries() const {
  std::array<fs::path, 12> out;
  for (std::size_t k = 0; k < kZoneFileKinds.size(); ++k) out[k] = base + kZoneFileKinds[k] + "xy";
  out[11] = base + "csx";
  return out;
}

ZoneFilesResult InsertZoneFiles(FileOps& ops, const ZoneTaskPaths& task, int position, int count,
                                const std::function<bool()>& insert_record) {
  ZoneFileGuard guard(ops, task.taskFile("DT2"));
  FileTransaction tx(ops);
  if (!guard.ready()) return {ZoneFilesOutcome::Failed, task.taskFile("DT2")};
  if (!insert_record()) return {ZoneFilesOutcome::NothingChanged, {}};
  if (!ShiftUp(tx, ops, task, position, count) ||
      !RewriteLinks(tx, ops, task, [&](const auto& b) { return ShiftZoneLinksUp(b, position); }))
    return Failed(tx, &guard);
  return Finished(tx);
}

ZoneFilesResult CopyZoneFiles(FileOps& ops, const ZoneTaskPaths& task, int chosen, int count,
                              const std::function<int()>& insert_record) {
  ZoneFileGuard guard(ops, task.taskFile("DT2"));
  FileTransaction tx(ops);
  if (!guard.ready()) return {ZoneFilesOutcome::Failed, task.taskFile("DT2")};
  const auto temporaries = task.copyTemporaries();
  for (const fs::path& t : temporaries)
    if (ops.exists(t)) (void)ops.remove(t);  // left by an interrupted copy
  // The sources are copied aside before the record is inserted, because the shift may renumber
  // them. For zone 3 copied to position 1, S03 is copied to Sxy, then S03, S02 and S01 become S04,
  // S03 and S02, and Sxy becomes S01.
  const auto sources = task.filesOf(chosen);
  for (std::size_t k = 0; k < sources.size(); ++k)
    if (ops.exists(sources[k]) && !tx.copy(sources[k], temporaries[k])) return Failed(tx, nullptr);
  const int position = insert_record();
  if (position < 1) {
    tx.rollback();
    return {ZoneFilesOutcome::NothingChanged, {}};
  }
  bool ok = ShiftUp(tx, ops, task, position, count);
  const auto targets = task.filesOf(position);
  for (std::size_t k = 0; ok && k < targets.size(); ++k)
    if (ops.exists(temporaries[k])) ok = tx.rename(temporaries[k], targets[k]);
  ok = ok && RewriteLinks(tx, ops, task, [&](const auto& b) { return ShiftZoneLinksUp(b, position); });
  return ok ? Finished(tx) : Failed(tx, &guard);
}

ZoneFilesResult DeleteZoneFiles(FileOps& ops, const ZoneTaskPaths& task, int deleted, int count,
                                const std::function<bool()>& delete_record) {
  ZoneFileGuard guard(ops, task.taskFile("DT2"));
  FileTransaction tx(ops);
  if (!guard.ready()) return {ZoneFilesOutcome::Failed, task.taskFile("DT2")};
  if (!delete_record()) return {ZoneFilesOutcome::NothingChanged, {}};
  if (!RemoveFilesOf(tx, ops, task, deleted) || !ShiftDown(tx, ops, task, deleted + 1, count) ||
      !RewriteLinks(tx, ops, task, [&](const auto& b) { return RemoveZoneLinks(b, deleted); }))
    return Failed(tx, &guard);
  return Finished(tx);
}

ZoneFilesResult ClearZoneFiles(FileOps& ops, const ZoneTaskPaths& task, const std::function<bool()>& clear_record) {
  ZoneFileGuard guard(ops, task.taskFile("DT2"));
  FileTransaction tx(ops);
  if (!guard.ready()) return {ZoneFilesOutcome::Failed, task.taskFile("DT2")};
  // The files go before the record is cleared, so a refusal by clear_record has to bring them back
  // through the rollback.
  if (!RemoveFilesOf(tx, ops, task, 1)) return Failed(tx, nullptr);
  if (!clear_record()) {
    tx.rollback();
    return {ZoneFilesOutcome::NothingChanged, {}};
  }
  return Finished(tx);
}

}  // namespace pages::zone
