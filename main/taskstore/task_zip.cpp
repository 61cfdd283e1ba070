#include "main/taskstore/task_zip.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/taskstore/task_naming.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"
#include "platform/zip/zip_archive.h"

namespace taskstore {
namespace fs = std::filesystem;
namespace {

constexpr long kSaveFlags = 12;  // read-only box hidden, current directory unchanged

void report(vbf::Host& host, int number, const std::string& description, const std::string& operation) {
  host.msgBox("Chyba: " + std::to_string(number) + ". " + description, vbf::MsgButtons::OK, vbf::MsgIcon::None,
              "modZipFile." + operation);
}

std::vector<std::string> split(const std::string& list, const std::string& separator) {
  std::vector<std::string> parts;
  if (separator.empty()) return {list};
  std::size_t start = 0;
  for (std::size_t at; (at = list.find(separator, start)) != std::string::npos; start = at + separator.size()) {
    parts.push_back(list.substr(start, at - start));
  }
  parts.push_back(list.substr(start));
  return parts;
}

void append(std::string& list, const std::string& path) {
  if (!list.empty()) list += kZipListSeparator;
  list += path;
}

// The files named after the task in its edit directory (not the lock, not the archive); false when
// the user gave up after a file error. The prompt is shown under the normal pointer.
bool collect_named_files(vbf::Host& host, TaskWindowHost& windows, const std::string& edit_directory,
                         const std::string& task_name, const std::string& archive, std::string& list) {
  for (;;) {
    std::error_code ec;
    std::vector<std::string> found;
    const std::string prefix = task_name + ".";
    for (fs::directory_iterator it(edit_directory, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.size() < prefix.size() || !platform::text::equal_ignoring_case(name.substr(0, prefix.size()), prefix)) {
        continue;
      }
      if (!common::FileExists(it->path())) continue;
      if (platform::text::equal_ignoring_case(name.substr(name.size() - std::min<std::size_t>(3, name.size())),
                                              kLockFileExtension)) {
        continue;
      }
      const std::string path = common::JoinPath(name, edit_directory);
      if (common::UpperCaseText(path) == common::UpperCaseText(archive)) continue;
      found.push_back(path);
    }
    if (!ec) {
      std::sort(found.begin(), found.end());
      for (const auto& path : found) append(list, path);
      return true;
    }
    const int code = common::FileErrorCodeFromErrno(ec.value(), edit_directory);
    windows.SetBusy(false);
    if (common::FileErrorPrompt(host, code) != common::FileErrorAction::Retry) return false;
    windows.SetBusy(true);
  }
}

void collect_stem_files(const std::string& stem, std::string& list) {
  for (const std::string& suffix : FamilyStemSuffixes()) {
    if (auto found = common::FindFileIgnoringCase(stem + suffix)) append(list, found->string());
  }
  for (int zone = 1; zone <= 99; ++zone) {
    if (auto found = common::FindFileIgnoringCase(HourlyZoneFilePath(stem, zone))) append(list, found->string());
  }
}

void report_outcome(vbf::Host& host, const std::string& archive, int count) {
  using common::str;
  if (count > 0) {
    host.msgBox(str(17266) + " " + archive + ".\r\n\r\n" + str(17264) + " " + std::to_string(count) + " " + str(17265),
                vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
    return;
  }
  host.beep();
  host.msgBox(str(17267) + " " + archive + " " + str(17268), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation,
              str(17269));
}

std::string drop_last(const std::string& s, std::size_t n) { return s.size() >= n ? s.substr(0, s.size() - n) : ""; }

// The archive the user means: the chosen path, with ".zip" added when its file name has no extension
// of its own. The suggested name is the task's own name, whose dots belong to the name.
std::string with_zip_extension(const std::string& chosen, const std::string& suggested) {
  const fs::path file = fs::path(chosen).filename();
  const bool suggested_name =
      platform::text::equal_ignoring_case(file.string(), fs::path(suggested).filename().string());
  return file.has_extension() && !suggested_name ? chosen : chosen + ".zip";
}

}  // namespace

bool IsFile(const std::string& path) { return !path.empty() && common::FileExists(path); }

bool CreateZipFileHeader(vbf::Host& host, const std::string& archive) {
  static constexpr std::array<char, 22> kEmptyArchive = {'P', 'K', 5, 6};
  if (IsFile(archive)) {
    std::error_code ec;
    if (!fs::remove(archive, ec)) {
      report(host, common::FileErrorCodeFromErrno(ec.value(), archive), ec.message(), "CreateZipFileHeader");
      return false;
    }
  }
  std::ofstream out(archive, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(kEmptyArchive.data(), kEmptyArchive.size()) || !out.flush()) {
    const int err = errno == 0 ? EACCES : errno;
    report(host, common::FileErrorCodeFromErrno(err, archive), std::generic_category().message(err),
           "CreateZipFileHeader");
    return false;
  }
  return true;
}

int ZipFileAdd(vbf::Host& host, const std::string& archive, const std::string& file_list,
               const std::string& separator) {
  platform::zip::ZipError error;
  auto zip = platform::zip::ZipArchive::open_for_adding(archive, error);
  if (!zip) {
    report(host, error.code, error.message, "ZipFileAdd");
    return 0;
  }
  for (const std::string& part : split(file_list, separator)) {
    const std::string path(platform::text::trim_blanks(part));
    if (!IsFile(path)) continue;
    // A second file of the same name at the top level replaces nothing: the first one stays.
    (void)zip->add_file(path, fs::path(path).filename().string());
  }
  const int count = zip->entry_count();
  if (!zip->close()) {
    report(host, zip->last_error().code, zip->last_error().message, "ZipFileAdd");
    return 0;
  }
  return count;
}

int ZipFileCreate(vbf::Host& host, const std::string& archive, const std::string& file_list,
                  const std::string& separator) {
  if (!CreateZipFileHeader(host, archive) || file_list.empty()) return 0;
  return ZipFileAdd(host, archive, file_list, separator);
}

void ExportTaskToZip(const TaskStoreContext& ctx) {
  vbf::Host& host = ctx.host();
  const auto active = ctx.windows.ActiveTask();
  if (!active) return;

  vbf::FileDialogSpec spec;
  spec.kind = vbf::FileDialogKind::Save;
  spec.fileName = TaskStem(active->caption);
  spec.filter = common::str(15307);
  spec.title = common::str(15306);
  spec.initDir = DialogStartFolder(ctx);
  spec.flags = kSaveFlags;
  spec.defaultExt = "zip";
  const auto chosen = host.fileDialog(spec);
  if (!chosen || chosen->empty()) return;
  const std::string archive = with_zip_extension(*chosen, spec.fileName);
  ctx.session.LastDialogDirectory = common::SplitPath(archive).directory;

  ctx.windows.SetBusy(true);
  common::DeleteFileIfExists(archive);

  const auto [task_file, edit_directory] = common::SplitPath(active->wrk_task_name);
  const std::string task_name = TaskStem(task_file);
  std::string list;
  if (!collect_named_files(host, ctx.windows, edit_directory, task_name, archive, list)) return;
  collect_stem_files(TaskStem(active->wrk_task_name), list);
  if (list.empty()) {
    ctx.windows.SetBusy(false);
    return;
  }
  const int count = common::FileExists(archive) ? ZipFileAdd(host, archive, list, kZipListSeparator)
                                                : ZipFileCreate(host, archive, list, kZipListSeparator);
  report_outcome(host, archive, count);
  ctx.windows.SetBusy(false);
}

}  // namespace taskstore
