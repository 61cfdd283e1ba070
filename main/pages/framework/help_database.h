// help_database.h: the help database "HELP32.MDB" of the program folder, table `help`: one topic per
// HelpIndex with its title, text, text-only flag and the value fields hl1..hl90. The whole table is
// read with a fixed query and searched in memory, so no index or title ever becomes SQL.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/pages/framework/field_help_window.h"

namespace pages {

inline constexpr const char* kHelpDatabaseName = "HELP32.MDB";

// The help database of the folder, found without regard to case.
[[nodiscard]] std::optional<std::filesystem::path> FindHelpDatabase(const std::string& program_folder);

// Every topic in the table's order; empty when the table cannot be read.
[[nodiscard]] std::vector<HelpTopic> ReadHelpTopics(const std::filesystem::path& database);

// The first topic with this index or this exact title; nullptr for none.
[[nodiscard]] const HelpTopic* FindTopicByIndex(const std::vector<HelpTopic>& topics, int index);
[[nodiscard]] const HelpTopic* FindTopicByTitle(const std::vector<HelpTopic>& topics, std::string_view title);

// The value lines of a topic (LoadHelpValueList): "*", an empty field or a line without a blank ends
// the list; a line holding "---#@#---" starts a section named by the trimmed text after the marker.
[[nodiscard]] std::vector<HelpValueLine> LoadHelpValueList(const HelpTopic& topic);

// A Tag read as a help index; nullopt for an empty or non-numeric Tag.
[[nodiscard]] std::optional<int> HelpIndexOfTag(std::string_view tag);

}  // namespace pages
