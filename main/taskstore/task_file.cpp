#include "main/taskstore/task_file.h"

#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

#include "common/file_name_lookup.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/string_table.h"
#include "main/taskstore/task_naming.h"
#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"

namespace taskstore {
namespace fs = std::filesystem;
namespace {

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// A line break in a kept text would shift the lines after it.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return trimmed(text);
}

std::optional<int16_t> whole_number(std::string_view line) {
  const std::string t = trimmed(line);
  const char* first = t.data();
  if (!t.empty() && t.front() == '+') ++first;
  int value = 0;
  const auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || first == t.data() + t.size()) return std::nullopt;
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) return std::nullopt;
  return static_cast<int16_t>(value);
}

void show_wrong_format(vbf::Host& host) {
  host.beep();
  host.msgBox(common::str(17519) + "\r\n\r\n" + common::str(17520), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
              common::str(28));
}

// Reads the lines after the version check. Returns false when a line that must be there is missing.
bool read_body(common::TextInputFile& in, const std::string& task_path, TaskFileContents& c) {
  bool ok = true;
  if (auto l3 = in.ReadLine()) c.comment = trimmed(platform::text::utf8_from_cp1250(*l3)); else ok = false;
  if (auto l4 = in.ReadLine()) {
    if (auto n = whole_number(*l4)) c.zone_count = *n; else ok = false;
  } else {
    ok = false;
  }
  // Identifiers are whole numbers written as plain digits, the same in every locale.
  if (auto l5 = in.ReadLine()) c.opening_id = common::TextToNumber(*l5, '.'); else ok = false;
  const float max_id = GetMaxOpeningId(task_path);
  if (max_id != c.opening_id) c.opening_id = max_id;
  if (auto l6 = in.ReadLine()) c.mark = common::UpperCaseText(trimmed(*l6)) == kMarkZorodor; else ok = false;
  if (auto l7 = in.ReadLine()) c.last_line = trimmed(platform::text::utf8_from_cp1250(*l7)); else c.last_line.clear();
  for (std::string* kept : {&c.certificate.registration_number, &c.certificate.first_page_signature,
                            &c.certificate.last_page_signature}) {
    const auto line = in.ReadLine();
    *kept = line ? trimmed(platform::text::utf8_from_cp1250(*line)) : std::string();
  }
  return ok && !in.HadError();
}

}  // namespace

TaskFileReadStatus ReadTaskFile(vbf::Host& host, const fs::path& path, TaskFileContents& contents, bool show_messages) {
  TaskFileReadStatus status;
  auto in = common::OpenInputFile(host, path);
  const auto header = in ? in->ReadLine() : std::nullopt;
  const bool header_ok = header && common::UpperCaseText(trimmed(*header)) == "KALORINCENTRALDATAFILE";
  const auto version = header_ok ? in->ReadLine() : std::nullopt;
  if (!header_ok || !version || trimmed(*version) != kTaskFileVersion) {
    status.wrong_format = true;
    status.failed = !header || (header_ok && !version);  // a read that failed, not a foreign file
    if (show_messages) show_wrong_format(host);
    return status;
  }
  status.failed = !read_body(*in, path.string(), contents);
  return status;
}

bool WriteTaskFile(vbf::Host& host, const fs::path& path, const TaskFileContents& c) {
  auto out = common::OpenOutputFile(host, path);
  if (!out) {
    common::ShowWarning(host, common::str(306), "");
    return false;
  }
  out->WriteLine(kTaskFileHeader);
  out->WriteLine(kTaskFileVersion);
  // Every writer's comment and last line stay on their own line, whatever the box held.
  out->WriteLine(platform::text::cp1250_from_utf8(OneLine(c.comment)));
  out->WriteLine(std::to_string(c.zone_count));
  out->WriteLine(common::PlainNumberText(c.opening_id, '.'));
  out->WriteLine(c.mark ? kMarkZorodor : kMarkInput);
  const bool long_enough = platform::text::utf8_length(c.last_line) >= 4;
  out->WriteLine(long_enough ? platform::text::cp1250_from_utf8(OneLine(c.last_line)) : "");
  // A task that kept nothing keeps its seven lines, as every program before wrote them.
  if (c.certificate != CertificateChoices{}) {
    for (const std::string* kept : {&c.certificate.registration_number, &c.certificate.first_page_signature,
                                    &c.certificate.last_page_signature})
      out->WriteLine(platform::text::cp1250_from_utf8(OneLine(*kept)));
  }
  return out->Close();
}

float GetMaxOpeningId(const std::string& task_path) {
  using Layout = common::records::TransparentRecordLayout;
  const std::string base = TaskBase(task_path);
  const auto [base_name, directory] = common::SplitPath(base);
  const std::string wanted = common::UpperCaseText(base_name + "O");
  float result = 0.0f;
  std::error_code ec;
  for (fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 3 || common::UpperCaseText(name.substr(0, wanted.size())) != wanted) continue;
    const std::string last3 = name.substr(name.size() - 3);
    if (common::UpperCaseText(last3) == "OUT") continue;
    // A task brought from elsewhere may carry its opening files in other letters ("dum.o07" beside
    // "DUM.kux"): the name formed from the base is looked up the way every task file is.
    const auto found = common::FindFileIgnoringCase(base + last3);
    if (!found) continue;
    const std::string file = found->string();
    if (common::FileSize(file) % Layout::kLength != 0) continue;
    auto records = common::records::read_records<Layout>(file);
    if (!records) continue;
    for (const auto& r : *records) result = std::max(result, r.f32("OpeningId"));
  }
  return result;
}

}  // namespace taskstore
