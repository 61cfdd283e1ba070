// input_value_gate.cpp: the messages and stops of the input number gate.
#include "calc/model/input_value_gate.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/run/parallel_work.h"
#include "common/hourly_zone_columns.h"
#include "platform/text/cp1250.h"
#include "platform/text/decimal_text.h"

namespace calc {

namespace {

constexpr const char* kCannotCalculate = "\r\nVýpočet nelze provést.";
constexpr int kHoursOfYear = 8760;

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

std::string FileName(const std::filesystem::path& file) { return Quoted(file.filename().string()); }

// Elements are held from 0 and shown from 1: element 9 of an array field reads "prvek č. 10". A
// field with a single element gets no number.
std::string FieldText(const common::records::RecordValueFault& fault) {
  std::string text = "položka " + std::string(fault.field);
  if (fault.count > 1) text += " (prvek č. " + std::to_string(fault.element + 1) + ")";
  return text;
}

// The column's name from the header line (code page 1250 on disk), or its number when there is none.
std::string ColumnText(const platform::csv::CsvTable& table, int column) {
  const std::string name = platform::text::utf8_from_cp1250(table.column_name(column));
  if (name.empty()) return "č. " + std::to_string(column + 1);
  return Quoted(name);
}

// The table's hours checked in ranges of rows side by side (a table's check reads nothing another
// range writes); the fault is the first one in the rows' order, as one check from the top would find it.
std::optional<common::HourlyTableFault> CheckHoursSideBySide(const platform::csv::CsvTable& table,
                                                            std::span<const common::HourlyColumnRule> rules,
                                                            common::HourlyTableNumbers* numbers) {
  if (numbers) common::PrepareHourlyTableNumbers(*numbers, kHoursOfYear, rules);
  const int parts = HourCheckParts();
  // One slot per range: each task writes only its own, so no lock is needed, and the slots stay in
  // row order whichever task ends first.
  std::vector<std::optional<common::HourlyTableFault>> faults(static_cast<std::size_t>(parts));
  RethrowFirstFault(RunInParallel(faults.size(), [&](std::size_t part) {
    // Each end is computed by the same formula as the next start, so no row is skipped or taken
    // twice even when the division leaves a remainder. With 8 parts the ranges are 0 to 1095, 1095
    // to 2190 and so on up to 8760, end excluded.
    const int first = kHoursOfYear * static_cast<int>(part) / parts;
    const int end = kHoursOfYear * (static_cast<int>(part) + 1) / parts;
    faults[part] = common::CheckHourlyTableRows(table, first, end, rules, numbers);
  }));
  // With 8 parts, faults in rows 7000 and 6000 fall into ranges 6 and 5, counted from 0; slot 5
  // comes first, so row 6000 is reported.
  for (auto& fault : faults)
    if (fault) return std::move(fault);
  return std::nullopt;
}

void StopOnFault(const std::filesystem::path& file, const platform::csv::CsvTable& table,
                 std::span<const common::HourlyColumnRule> rules, HourNumbers* numbers) {
  static_assert(HourNumbers::kRows == kHoursOfYear);
  // The numbers are gathered in a local and moved to the caller only after the whole table has
  // passed, so on a throw the caller's object is left as it was. Without a caller's object nothing
  // is gathered.
  common::HourlyTableNumbers read;
  if (const auto fault = CheckHoursSideBySide(table, rules, numbers ? &read : nullptr))
    throw FatalError(HourlyTableMessage(file, table, *fault));
  if (numbers) numbers->Adopt(table, std::move(read));
}

}  // namespace

int HourCheckParts() {
  constexpr int kRowsOfACheckPart = 1024;
  // 8760 / 1024 is 8, so 4 threads give 4 parts and 16 threads give 8, of 1095 rows each.
  // std::clamp needs an upper bound not below the lower one, so WorkThreadCount must be at least
  // 1.
  return std::clamp(kHoursOfYear / kRowsOfACheckPart, 1, static_cast<int>(WorkThreadCount()));
}

std::string ValueText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return platform::text::with_decimal_separator(platform::text::general_decimal(value, 7), ',');
}

std::string RecordValueMessage(const std::filesystem::path& file, std::size_t record,
                               const common::records::RecordValueFault& fault) {
  std::string text = "Soubor vstupních dat " + FileName(file) + ", záznam č. " + std::to_string(record) + ": " +
                     FieldText(fault);
  // A null domain marks a value that is no finite number. Only a fault with a domain has a reason
  // to quote, so this test must come before domain->why is read.
  if (!fault.domain)
    text += " neobsahuje platné číslo (" + ValueText(fault.value) + ").";
  else
    text += " má nepřípustnou hodnotu " + ValueText(fault.value) + " (" + std::string(fault.domain->why) + ").";
  return text + kCannotCalculate;
}

void CheckRecordValues(const std::filesystem::path& file, const common::records::LayoutView& layout,
                       std::span<const std::vector<char>> records) {
  for (std::size_t n = 0; n < records.size(); ++n)
    if (const auto fault = common::records::check_record_values(layout, records[n]))
      throw FatalError(RecordValueMessage(file, n + 1, *fault));
}

std::string HourlyTableMessage(const std::filesystem::path& file, const platform::csv::CsvTable& table,
                               const common::HourlyTableFault& fault) {
  using Kind = common::HourlyTableFault::Kind;
  const std::string line = std::to_string(fault.data_row + 2);  // the header line is line 1
  std::string text = "Hodinový soubor " + FileName(file);
  switch (fault.kind) {
    case Kind::MissingRows:
      text += " je neúplný: končí před řádkem " + line + ", ale má obsahovat " + std::to_string(kHoursOfYear) +
              " hodinových řádků za řádkem záhlaví.";
      break;
    case Kind::MissingNumber:
      text += ": v řádku " + line + " chybí ve sloupci " + ColumnText(table, fault.column) + " číselný údaj.";
      break;
    case Kind::NotANumber:
      text += ": v řádku " + line + " je ve sloupci " + ColumnText(table, fault.column) +
              " údaj, který není číslem: \"" + platform::text::utf8_from_cp1250(fault.text) + "\".";
      break;
    case Kind::OutsideDomain:
      // The cell's own text is quoted here, not the parsed number, so the user sees what the file
      // holds. The rule is read for this kind of fault only.
      text += ": v řádku " + line + " je ve sloupci " + ColumnText(table, fault.column) + " nepřípustná hodnota " +
              platform::text::utf8_from_cp1250(fault.text) + " (" + std::string(fault.rule->why) + ").";
      break;
  }
  return text + kCannotCalculate;
}

void CheckClimateTable(const std::filesystem::path& file, const platform::csv::CsvTable& table,
                       HourNumbers* numbers) {
  StopOnFault(file, table, common::ClimateColumnRules(), numbers);
}

void CheckZoneInputTable(const std::filesystem::path& file, const platform::csv::CsvTable& table,
                         HourNumbers* numbers) {
  StopOnFault(file, table, common::ZoneInputColumnRules(), numbers);
}

void CheckZoneLineWidths(const std::filesystem::path& file, std::string_view text) {
  // Cells are counted as the table splits them: a delimiter or line feed inside quotes belongs to its cell.
  int limit = 0;
  int line = 1;
  int cells = 1;
  bool quoted = false;
  const auto line_ended = [&] {
    if (line == 1) {
      limit = std::max(cells, common::kHourlyZoneInputColumns);
    } else if (cells > limit) {
      throw FatalError("Hodinový soubor " + FileName(file) + ": řádek " + std::to_string(line) + " má " +
                       std::to_string(cells) + " údajů, ale soubor má jen " + std::to_string(limit) +
                       " sloupců (podle řádku záhlaví)." + kCannotCalculate);
    }
  };
  for (const char c : text) {
    if (c == '"') {
      // A doubled quote inside a quoted cell flips the state twice and so leaves it unchanged.
      quoted = !quoted;
    } else if (!quoted && c == ';') {
      ++cells;
    } else if (!quoted && c == '\n') {
      // Must run before the counters move on, since it judges the line by the current values of
      // line and cells.
      line_ended();
      ++line;
      cells = 1;
    }
  }
  // A last line without a line feed has not been judged in the loop. Text that ends in a line feed
  // has no open line, and empty text has no line at all.
  if (!text.empty() && text.back() != '\n') line_ended();
}

}  // namespace calc
