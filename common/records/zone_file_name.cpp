/*
 * Builds the names of a task's files. zone_file_path checks the zone number, turns letter and
 * number into a three-character suffix and passes it to task_file_path, which leaves the final
 * spelling to file_as_it_stands. The two hourly functions only join strings and look at neither
 * the range nor the disk.
 */
#include "common/records/zone_file_name.h"

#include "common/records/file_in_other_letters.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace common::records {

std::filesystem::path zone_file_path(const std::filesystem::path& task_base, char letter, int zone_number) {
  if (zone_number < kFirstZoneNumber || zone_number > kLastZoneNumber)
    throw std::out_of_range("číslo zóny " + std::to_string(zone_number) + " mimo 1..99");
  std::string suffix(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  // The range check above makes two digits enough: 3 gives '0' and '3', 99 gives '9' and '9'.
  suffix += static_cast<char>('0' + zone_number / 10);
  suffix += static_cast<char>('0' + zone_number % 10);
  return task_file_path(task_base, suffix);
}

std::filesystem::path task_file_path(const std::filesystem::path& task_base, std::string_view suffix) {
  std::filesystem::path p = task_base;
  p += std::string(suffix);  // appended to the name itself, no separator: the base ends with the dot
  return file_as_it_stands(p);
}

std::string hourly_zone_file_name(std::string_view task_stem, int zone_number) {
  std::string number = std::to_string(zone_number);
  // Pads but never cuts: 3 becomes "03", 100 stays "100".
  if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
  return std::string(task_stem) + "_HodinovaData_Zona" + number + ".csv";
}

std::string hourly_building_file_name(std::string_view task_stem) {
  return std::string(task_stem) + std::string(kHourlyBuildingSuffix);
}

}  // namespace common::records
