/*
 * Loads the help table into memory and answers lookups from that copy. A topic is found by the
 * number in a control's tag or by its title, and its raw value fields are split into lines only
 * when asked for. Failures are not reported as errors: a database that cannot be opened or queried
 * gives an empty list, and a search without a match gives nullptr.
 */
#include "main/pages/framework/help_database.h"

#include <charconv>

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "platform/db/database.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace db = platform::db;

constexpr int kValueFields = 90;
constexpr std::string_view kSectionMarker = "---#@#---";

// A missing field and a null one both become "", which later ends the value list.
std::string textOf(const db::RecordSet& rows, std::string_view field) {
  auto value = rows.field(field);
  return value && !db::is_null(value.value()) ? db::to_text(value.value()) : std::string();
}

HelpTopic topicOf(const db::RecordSet& rows) {
  HelpTopic topic;
  auto index = rows.field("HelpIndex");
  if (index) topic.index = static_cast<int>(db::to_number(index.value()).value_or(0));
  topic.title = textOf(rows, "HelpTitle");
  topic.text = textOf(rows, "HelpX");
  auto only = rows.field("HelpOnly");
  topic.helpOnly = only && db::to_number(only.value()).value_or(0) != 0;
  for (int i = 1; i <= kValueFields; ++i) topic.valueFields.push_back(textOf(rows, "hl" + std::to_string(i)));
  return topic;
}

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

std::optional<std::filesystem::path> FindHelpDatabase(const std::string& program_folder) {
  return common::FindFileIgnoringCase(common::JoinPath(kHelpDatabaseName, program_folder));
}

std::vector<HelpTopic> ReadHelpTopics(const std::filesystem::path& database) {
  std::vector<HelpTopic> topics;
  auto opened = db::Database::open(database, db::Access::ReadOnly);
  if (!opened) return topics;
  auto rows = opened->open_recordset("SELECT * FROM help");
  if (!rows) return topics;
  for (; !rows->eof(); (void)rows->move_next()) topics.push_back(topicOf(rows.value()));
  return topics;
}

// The pointer leads into the caller's vector, so it holds only while that vector lives unchanged.
const HelpTopic* FindTopicByIndex(const std::vector<HelpTopic>& topics, int index) {
  for (const HelpTopic& t : topics)
    if (t.index == index) return &t;
  return nullptr;
}

const HelpTopic* FindTopicByTitle(const std::vector<HelpTopic>& topics, std::string_view title) {
  for (const HelpTopic& t : topics)
    if (t.title == title) return &t;
  return nullptr;
}

std::vector<HelpValueLine> LoadHelpValueList(const HelpTopic& topic) {
  std::vector<HelpValueLine> lines;
  std::string section;
  for (const std::string& field : topic.valueFields) {
    if (field == "*" || field.empty()) break;
    // Tested before the blank, because a marker field such as "x---#@#---S" has none and would
    // otherwise end the list.
    if (const auto marker = field.find(kSectionMarker); marker != std::string::npos) {
      section = trimmed(field.substr(marker + kSectionMarker.size()));
      continue;
    }
    const auto blank = field.find(' ');
    if (blank == std::string::npos) break;
    // Lines before the first marker get a section of just the two blanks.
    lines.push_back({field.substr(0, blank), trimmed(field.substr(blank + 1)), "  " + section});
  }
  return lines;
}

std::optional<int> HelpIndexOfTag(std::string_view tag) {
  const std::string t = trimmed(tag);
  // The 16-bit type limits the range: "9002" is accepted, "40000" gives nullopt.
  int16_t n = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return n;
}

}  // namespace pages
