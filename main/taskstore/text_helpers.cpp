#include "main/taskstore/text_helpers.h"

#include <cmath>

#include "common/records/zone_file_name.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/task_record.h"
#include "common/records/unheated_space_record.h"
#include "common/string_table.h"
#include "main/taskstore/task_naming.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace taskstore {
namespace {

constexpr float kDefaultDesignTemperature = -15.0f;
constexpr int kStrippedNotice = 835;
constexpr int kInformationTitle = 167;

// Cuts out every character of `chars`, one character kind after the other; true when any was found.
bool remove_each(std::string& text, std::string_view chars) {
  const auto before = text.size();
  for (char c : chars) std::erase(text, c);
  return text.size() != before;
}

std::string remove_and_notify(vbf::Host& host, std::string& text, std::string_view chars, bool notify) {
  if (remove_each(text, chars) && notify) {
    host.beep();
    host.msgBox(common::str(kStrippedNotice), vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                common::str(kInformationTitle));
  }
  return text;
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (!platform::text::next_code_point(text, pos)) pos = start + 1;
    out.emplace_back(text.substr(start, pos - start));
  }
  return out;
}

}  // namespace

std::string RemoveReservedChars(vbf::Host& host, std::string& text, bool notify) {
  return remove_and_notify(host, text, "&<>\\}{,", notify);
}

std::string RemoveMarkupChars(vbf::Host& host, std::string& text, bool notify) {
  return remove_and_notify(host, text, "&<>\\", notify);
}

std::string StripControlChars(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 32) out += c;
  }
  return out;
}

int FindTextNoCase(std::string_view text, std::string_view sought) {
  const std::string hay = platform::text::to_upper(platform::text::trim_blanks(text));
  const std::string needle = platform::text::to_upper(platform::text::trim_blanks(sought));
  if (hay.empty() || needle.empty()) return 0;
  const auto at = hay.find(needle);
  if (at == std::string::npos) return 0;
  return static_cast<int>(characters(std::string_view(hay).substr(0, at)).size()) + 1;
}

std::string RightThreeChars(std::string_view text) {
  const auto chars = characters(text);
  std::string out;
  for (std::size_t i = chars.size() > 3 ? chars.size() - 3 : 0; i < chars.size(); ++i) out += chars[i];
  return out;
}

float GetDesignOutdoorTemperature(vbf::Host& host, const std::string& task_base) {
  using common::records::TaskRecordLayout;
  const std::string path = common::records::task_file_path(task_base, "DT1").string();
  if (!common::FileExists(path)) return kDefaultDesignTemperature;
  auto file = common::OpenRandomFile(host, path, TaskRecordLayout::kLength);
  if (!file || file->count() < 1) return kDefaultDesignTemperature;
  auto record = file->read_record<TaskRecordLayout>(1);
  if (!record) return kDefaultDesignTemperature;
  const float value = record->f32("TeNavrhova");
  return std::isfinite(value) ? value : kDefaultDesignTemperature;
}

int FindUnheatedSpaceInOtherZones(vbf::Host& host, const std::string& task_base, int zone_count,
                                  const std::string& own_path, const std::string& name, std::string& zone_list) {
  using common::records::UnheatedSpaceRecordLayout;
  const std::string wanted = platform::text::to_upper(platform::text::trim_blanks(name));
  int count = 0;
  for (int zone = 1; zone <= zone_count; ++zone) {
    const std::string path = ZoneFilePath(task_base, 'Z', zone);
    if (!common::FileExists(path) || common::SamePathText(path, own_path)) continue;
    auto file = common::OpenRandomFile(host, path, UnheatedSpaceRecordLayout::kLength);
    if (!file) continue;
    for (std::size_t n = 1; n <= file->count(); ++n) {
      auto record = file->read_record<UnheatedSpaceRecordLayout>(n);
      if (!record) break;
      if (record->i16("CalcMethod") != common::records::unheated_space::kDetailed) continue;
      if (platform::text::to_upper(platform::text::trim_blanks(record->text("SpaceName"))) != wanted) continue;
      zone_list += ", " + std::to_string(zone);
      ++count;
    }
  }
  return count;
}

}  // namespace taskstore
