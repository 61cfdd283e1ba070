#include <gtest/gtest.h>

#include <memory>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/csv/csv_field.h"
#include "platform/csv/csv_table.h"
#include "platform/csv/file_cut.h"

namespace platform::csv {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "csvtestXXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> split_lines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t next = text.find(end, pos);
    if (next == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, next - pos));
    pos = next + end.size();
  }
  return lines;
}

TEST(CsvTable, UnchangedTablesSaveByteForByte) {
  const std::vector<std::string> texts = {
      "",
      "\r\n",
      "den ; mesic ; hodina ; teplota ;\r\n1;1;1;-2,5;\r\n1;1;2;-2,7;\r\n",  // trailing delimiter
      "Hour;A;B\r\n1;;\r\n2;0,5;\r\n",                                      // empty cells
      "a;b\nc;d\n",                                                         // LF line ends
      "a;b\r\nc;d",                                                         // no final line end
      "a\r\n\r\n\r\nb\r\n",                                                 // empty lines are rows
      "a;b\r\nc;d\ne;f\r\n",                                                // mixed line ends
      "\xEF\xBB\xBFx;y\r\n",                                                // byte order mark kept
      "\"a;b\";\"say \"\"hi\"\"\";\"two\r\nlines\"\r\nq\"uote;x\r\n",       // quoted cells
      "lone\rcr;x\r\n",
      "\"unclosed;x\r\ny;z\r\n",
  };
  for (const std::string& text : texts) {
    for (bool names : {false, true}) {
      CsvTable table;
      table.set_has_column_names(names);
      table.load_text(text);
      EXPECT_EQ(table.save_text(), text) << text;
    }
  }
}

// A table that finds the cells of its loaded lines on demand reads, changes and saves them as one that
// splits every line when it loads.
TEST(CsvTable, CellsFoundOnDemandAgreeWithSplitLines) {
  const std::vector<std::string> texts = {
      "", "\r\n", "1;1;1;-2,5;\r\n1;1;2;-2,7;\r\n", "Hour;A;B\r\n1;;\r\n2;0,5;\r\n", "a;b\nc;d\n", "a;b\r\nc;d",
      "a\r\n\r\n\r\nb\r\n", "a;b\r\nc;d\ne;f\r\n", "\"a;b\";\"say \"\"hi\"\"\";x\r\nq\"uote;x\r\n",
      "lone\rcr;x\r\n", ";;\r\n;\n", "0;12,5;-3;7\r\n8;9;10;11\r\n"};
  for (const std::string& text : texts) {
    for (bool names : {false, true}) {
      CsvTable split;
      CsvTable on_demand;
      split.set_has_column_names(names);
      on_demand.set_has_column_names(names);
      on_demand.set_cells_on_demand(true);
      split.load_text(text);
      on_demand.load_text(text);
      ASSERT_EQ(on_demand.save_text(), text) << text;
      ASSERT_EQ(on_demand.row_count(), split.row_count()) << text;
      ASSERT_EQ(on_demand.column_count(), split.column_count()) << text;
      for (int row = -1; row <= split.row_count(); ++row) {
        std::string_view line_a, line_b;
        EXPECT_EQ(on_demand.text_of_row(row, line_a), split.text_of_row(row, line_b));
        EXPECT_EQ(line_a, line_b);
        for (int column = -1; column <= split.column_count(); ++column) {
          EXPECT_EQ(on_demand.cell(row, column), split.cell(row, column)) << text << " " << row << "," << column;
          EXPECT_EQ(on_demand.raw_cell(row, column), split.raw_cell(row, column)) << text << " " << row << "," << column;
        }
      }
      for (int column = 0; column <= split.column_count(); ++column)
        EXPECT_EQ(on_demand.column_name(column), split.column_name(column));
      // Changed lines take their offsets and bytes of their own and go on as the split table's lines; a
      // copy made before keeps the loaded lines.
      const CsvTable copy = on_demand;
      for (int row = 0; row < split.row_count(); row += 2) {
        const std::string cell_of_split(split.raw_cell(row, 1));
        ASSERT_TRUE(split.set_cell(row, 0, cell_of_split));
        ASSERT_TRUE(on_demand.set_cell(row, 0, on_demand.raw_cell(row, 1)));  // a view of the loaded text
        const std::string first_of_split(split.raw_cell(row, 0));
        ASSERT_TRUE(split.set_cell(row, 4, first_of_split));
        ASSERT_TRUE(on_demand.set_cell(row, 4, on_demand.raw_cell(row, 0)));  // a view of the line's own bytes
        ASSERT_TRUE(split.set_cell(row, 1, "x;y"));
        ASSERT_TRUE(on_demand.set_cell(row, 1, "x;y"));
        ASSERT_TRUE(split.set_decimal_cell(row, 3, Decimal{125, 1, true, ','}));
        ASSERT_TRUE(on_demand.set_decimal_cell(row, 3, Decimal{125, 1, true, ','}));
      }
      EXPECT_EQ(on_demand.save_text(), split.save_text()) << text;
      EXPECT_EQ(copy.save_text(), text);
      split.set_delimiter('\t');
      on_demand.set_delimiter('\t');
      EXPECT_EQ(on_demand.save_text(), split.save_text()) << text;
    }
  }
}

TEST(CsvTable, CellsOfHourlyShapedText) {
  CsvTable table;
  table.set_has_column_names(true);
  table.load_text("Hour;Temperature: heating [°C];X;\r\n1;20;;\r\n2;20,5\r\n\r\n");
  EXPECT_EQ(table.row_count(), 3);
  EXPECT_EQ(table.column_count(), 4);
  EXPECT_EQ(table.column_name(1), "Temperature: heating [°C]");
  EXPECT_EQ(table.column_name(3), "");  // the trailing delimiter's empty cell
  EXPECT_EQ(table.cell(0, 0), "1");
  EXPECT_EQ(table.cell(1, 1), "20,5");
  EXPECT_EQ(table.cell(0, 2), "");
  EXPECT_EQ(table.cell(1, 2), "");   // beyond the row's cells
  EXPECT_EQ(table.cell(2, 0), "");   // empty line
  EXPECT_EQ(table.cell(3, 0), "");   // beyond the table
  EXPECT_EQ(table.cell(-1, 0), "");
  EXPECT_EQ(table.cell(0, -1), "");

  table.set_has_column_names(false);  // the same lines seen without a column-name line
  EXPECT_EQ(table.row_count(), 4);
  EXPECT_EQ(table.cell(0, 0), "Hour");
  EXPECT_EQ(table.column_name(0), "");
  EXPECT_FALSE(table.set_column_name(0, "x"));
}

TEST(CsvTable, SetCellGrowsRowsAndCellsAndChangesCellsInPlace) {
  CsvTable table;
  EXPECT_TRUE(table.set_cell(2, 3, "x"));
  EXPECT_EQ(table.save_text(), "\r\n\r\n;;;x\r\n");
  EXPECT_EQ(table.row_count(), 3);

  table.load_text("a;bb;ccc;d\n");
  ASSERT_TRUE(table.set_cell(0, 1, "longer text"));
  ASSERT_TRUE(table.set_cell(0, 2, ""));
  ASSERT_TRUE(table.set_cell(0, 0, "A"));
  EXPECT_EQ(table.cell(0, 3), "d");
  ASSERT_TRUE(table.set_cell(0, 5, "f"));
  ASSERT_TRUE(table.set_cell(1, 0, "new"));
  EXPECT_EQ(table.save_text(), "A;longer text;;d;;f\nnew\n");  // added lines take the file's LF

  EXPECT_FALSE(table.set_cell(-1, 0, "x"));
  EXPECT_FALSE(table.set_cell(0, -1, "x"));
}

TEST(CsvTable, LineWithoutFinalLineEndGetsOneWhenRowsFollow) {
  CsvTable table;
  table.load_text("a;b\r\nc;d");
  ASSERT_TRUE(table.set_cell(2, 0, "e"));
  EXPECT_EQ(table.save_text(), "a;b\r\nc;d\r\ne\r\n");
}

TEST(CsvTable, CellsWithDelimiterQuoteOrLineBreakSurviveSaveAndLoad) {
  const std::vector<std::string> values = {"a;b", "\"quoted\"", "two\r\nlines", "line\nfeed",
                                           "in\"side", "", " spaced ", "cr\r"};
  CsvTable table;
  for (std::size_t i = 0; i < values.size(); ++i) {
    ASSERT_TRUE(table.set_cell(static_cast<int>(i), 1, values[i]));
  }
  CsvTable loaded;
  loaded.load_text(table.save_text());
  EXPECT_EQ(loaded.row_count(), static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(loaded.cell(static_cast<int>(i), 1), values[i]);
    EXPECT_EQ(loaded.cell(static_cast<int>(i), 0), "");
  }
}

// The bytes that need quotes follow the delimiter of each call, also when calls change it back and forth.
TEST(CsvField, QuotesFollowTheDelimiterOfEachCall) {
  struct Case {
    const char* text;
    char delimiter;
    bool quoted;
  };
  const Case cases[] = {{"1,5", ';', false}, {"1,5", ',', true}, {"a;b", ',', false}, {"a;b", ';', true},
                        {"a\tb", '\t', true}, {"a,b", '\t', false}, {"a\nb", ',', true}, {"a\rb", ';', true},
                        {"\"a", ';', true},    {"a\"b", ';', false}, {"", ';', false},    {"a;b", ';', true}};
  for (const Case& c : cases) EXPECT_EQ(field_needs_quotes(c.text, c.delimiter), c.quoted) << c.text << " " << c.delimiter;
}

TEST(CsvTable, ChangingTheDelimiterRewritesTheCells) {
  CsvTable table;
  table.load_text("a;\"b,c\";d\r\n");
  table.set_delimiter(',');
  EXPECT_EQ(table.cell(0, 1), "b,c");
  EXPECT_EQ(table.save_text(), "a,\"b,c\",d\r\n");
  table.set_delimiter(';');
  table.load_text("x,y\r\n");
  EXPECT_EQ(table.cell(0, 0), "x,y");
}

TEST(CsvTable, DeleteRow) {
  CsvTable table;
  table.set_has_column_names(true);
  table.load_text("h\r\n0\r\n1\r\n2\r\n");
  ASSERT_TRUE(table.delete_row(1));
  EXPECT_EQ(table.save_text(), "h\r\n0\r\n2\r\n");
  EXPECT_FALSE(table.delete_row(2));
  EXPECT_FALSE(table.delete_row(-1));
  ASSERT_TRUE(table.delete_row(0));
  ASSERT_TRUE(table.delete_row(0));
  EXPECT_EQ(table.row_count(), 0);
  EXPECT_EQ(table.save_text(), "h\r\n");
}

TEST(CsvTable, DeleteRowsDropsARangeAtOnce) {
  CsvTable table;
  table.set_has_column_names(true);
  table.load_text("h\r\n0\r\n1\r\n2\r\n3\r\n4\r\n");
  ASSERT_TRUE(table.delete_rows(1, 2));
  EXPECT_EQ(table.save_text(), "h\r\n0\r\n3\r\n4\r\n");
  ASSERT_TRUE(table.delete_rows(1, 100));  // more than are left: to the end
  EXPECT_EQ(table.save_text(), "h\r\n0\r\n");
  EXPECT_FALSE(table.delete_rows(1, 1));
  EXPECT_FALSE(table.delete_rows(-1, 1));
  ASSERT_TRUE(table.delete_rows(0, 0));
  EXPECT_EQ(table.row_count(), 1);
}

TEST(CsvTable, ColumnStampChangesWithTheColumnOnly) {
  CsvTable table;
  EXPECT_EQ(table.column_stamp(0), 0u);
  table.load_text("1;2\r\n3;4\r\n");
  const auto loaded = table.column_stamp(1);
  EXPECT_NE(loaded, 0u);
  ASSERT_TRUE(table.set_cell(5, 0, "x"));  // another column, new rows
  EXPECT_EQ(table.column_stamp(1), loaded);
  ASSERT_TRUE(table.set_cell(0, 1, "7"));
  const auto written = table.column_stamp(1);
  EXPECT_NE(written, loaded);
  CsvTable later = table;  // a copy holds the same cells, so it may keep the stamp
  ASSERT_TRUE(later.set_cell(0, 1, "8"));
  EXPECT_NE(later.column_stamp(1), written);
  for (auto change : {+[](CsvTable& t) { (void)t.delete_row(0); }, +[](CsvTable& t) { t.set_delimiter(','); },
                      +[](CsvTable& t) { t.set_has_column_names(true); }, +[](CsvTable& t) { t.load_text("1"); }}) {
    const auto before = table.column_stamp(1);
    change(table);
    EXPECT_NE(table.column_stamp(1), before);
  }
}

// Writes with no read in between share one stamp; what a reader saw must still change with each write
// after its read, whichever column drew the shared stamp.
TEST(CsvTable, EveryWriteAfterAReadChangesTheStampThatReadSaw) {
  CsvTable table;
  table.load_text("1;2;3\r\n");
  const auto a_seen = table.column_stamp(0);
  ASSERT_TRUE(table.set_cell(0, 1, "x"));  // another column draws the stamp
  ASSERT_TRUE(table.set_cell(0, 0, "y"));  // shares it
  const auto a_after = table.column_stamp(0);
  EXPECT_NE(a_after, a_seen);
  ASSERT_TRUE(table.set_cell(0, 0, "z"));  // the first write after that read
  EXPECT_NE(table.column_stamp(0), a_after);
  const auto b_seen = table.column_stamp(1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(table.set_cell(i, 2, "w"));
  EXPECT_EQ(table.column_stamp(1), b_seen);
  ASSERT_TRUE(table.set_cell(1, 1, "v"));
  EXPECT_NE(table.column_stamp(1), b_seen);
  // A copy read, then the original written and copied again: the second copy must not show the first
  // copy's stamp with other cells.
  ASSERT_TRUE(table.set_cell(0, 1, "u"));  // unread: the next write may share this stamp
  const CsvTable first_copy = table;
  const auto copy_seen = first_copy.column_stamp(1);
  ASSERT_TRUE(table.set_cell(0, 1, "t"));
  const CsvTable second_copy = table;
  EXPECT_NE(second_copy.column_stamp(1), copy_seen);
}

// A table written by one thread after another (the crew hands the zones' tables round): each thread
// draws its stamps from a run of its own, and a thread whose run was taken before the run of the
// table's last writer must still give a write a stamp that changes what a reader saw, in the whole
// table's and in a band's range.
TEST(CsvTable, WritesOnAnotherThreadChangeTheStampsThatReadsSaw) {
  CsvTable early;
  ASSERT_TRUE(early.set_cell(0, 0, "1"));  // this thread's run is taken by now
  CsvTable table;
  table.set_stamp_band_rows(2);
  for (int round = 0; round < 3; ++round) {
    std::thread later_writer([&] {  // a run above this thread's
      for (int i = 0; i < 5; ++i) {
        (void)table.column_stamp(0);
        ASSERT_TRUE(table.set_cell(2, 0, "2"));
        ASSERT_TRUE(table.set_cell(0, 0, "0"));  // the table's latest stamp in another band
      }
    });
    later_writer.join();
    const auto whole_seen = table.column_stamp(0);
    const auto band_seen = table.column_stamp(0, 2, 3);
    const auto rows_seen = table.rows_stamp(2, 3);
    ASSERT_TRUE(table.set_cell(3, 0, "3"));
    EXPECT_NE(table.column_stamp(0), whole_seen) << round;
    EXPECT_NE(table.column_stamp(0, 2, 3), band_seen) << round;
    EXPECT_NE(table.rows_stamp(2, 3), rows_seen) << round;
  }
}

// Reads of some bands' stamps and writes to others, interleaved at random over six bands: every write
// changes each stamp a reader saw of a range holding it, however the writes between share their stamps.
TEST(CsvTable, EveryWriteAfterAReadOfItsBandChangesWhatThatReadSaw) {
  struct Seen {
    int column;  // -1: the rows' stamp
    int first_row, last_row;
    std::uint64_t stamp;
  };
  CsvTable table;
  table.set_stamp_band_rows(10);
  std::uint32_t random = 12345;
  const auto next = [&random](int below) {
    random = random * 1103515245u + 12345u;
    return static_cast<int>((random >> 16) % static_cast<std::uint32_t>(below));
  };
  const auto stamp_of = [&table](const Seen& s) {
    return s.column < 0 ? table.rows_stamp(s.first_row, s.last_row) : table.column_stamp(s.column, s.first_row, s.last_row);
  };
  std::vector<Seen> seen;
  for (int step = 0; step < 4000; ++step) {
    if (next(2) == 0) {
      Seen s{next(4) - 1, next(60), 0, 0};
      s.last_row = s.first_row + next(15);
      s.stamp = stamp_of(s);
      seen.push_back(s);
      continue;
    }
    const int row = next(60);
    const int column = next(3);
    switch (next(3)) {
      case 0: ASSERT_TRUE(table.set_cell(row, column, "x")); break;
      case 1: ASSERT_TRUE(table.set_decimal_cell(row, column, Decimal{static_cast<std::uint32_t>(step), 1, false, '.'})); break;
      default: {
        const DecimalCell cells[] = {{column, Decimal{7, 0, false, '.'}, false}};
        ASSERT_TRUE(table.set_decimal_cells(row, cells));
      }
    }
    std::vector<Seen> kept;
    for (const Seen& s : seen) {
      const bool covered = (s.column < 0 || s.column == column) && row / 10 >= s.first_row / 10 && row / 10 <= s.last_row / 10;
      if (!covered) {
        kept.push_back(s);
        continue;
      }
      EXPECT_NE(stamp_of(s), s.stamp) << "step " << step << ": row " << row << ", column " << column;
    }
    seen.swap(kept);
  }
}

TEST(CsvTable, RangeStampsFollowTheirBandsOnly) {
  CsvTable table;
  table.set_stamp_band_rows(10);
  const auto block0 = table.column_stamp(2, 0, 9);
  const auto block1 = table.column_stamp(2, 10, 19);
  ASSERT_TRUE(table.set_cell(15, 2, "1"));
  EXPECT_EQ(table.column_stamp(2, 0, 9), block0);
  EXPECT_NE(table.column_stamp(2, 10, 19), block1);
  EXPECT_NE(table.column_stamp(2, 5, 12), block0);  // a range across both bands
  EXPECT_NE(table.column_stamp(2), block1);
}

TEST(CsvTable, LinesLongerThan64KiB) {
  CsvTable table;
  const std::string wide(70000, 'w');
  ASSERT_TRUE(table.set_cell(0, 0, wide));
  ASSERT_TRUE(table.set_cell(0, 1, "after"));
  ASSERT_TRUE(table.set_cell(0, 0, "short"));
  ASSERT_TRUE(table.set_cell(0, 2, wide));
  EXPECT_EQ(table.cell(0, 1), "after");
  EXPECT_EQ(table.cell(0, 2), wide);
  CsvTable loaded;
  loaded.load_text("x;" + wide + ";y\r\n");
  EXPECT_EQ(loaded.cell(0, 1), wide);
  EXPECT_EQ(loaded.cell(0, 2), "y");
}

// The zone file as the main program creates it, a producer's column, and the calculation's result
// block written below the input block with three unwritten rows between them.
TEST(CsvTable, HourlyZoneFileOnDisk) {
  TempFolder folder;
  const fs::path path = folder.path() / "Dum_HodinovaData_Zona07.csv";
  {
    CsvTable table;
    table.set_has_column_names(true);
    for (int c = 0; c < 69; ++c) {
      ASSERT_TRUE(table.set_column_name(c, c == 0 ? "Hour" : "Col " + std::to_string(c)));
    }
    for (int h = 1; h <= 8760; ++h) ASSERT_TRUE(table.set_cell(h - 1, 0, std::to_string(h)));
    ASSERT_TRUE(table.save_file(path));
  }
  const std::string created = read_bytes(path);
  const auto lines = split_lines(created, "\r\n");
  ASSERT_EQ(lines.size(), 8761U);
  EXPECT_EQ(lines[0].substr(0, 10), "Hour;Col 1");
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[8760], "8760");

  CsvTable producer;
  producer.set_has_column_names(true);
  ASSERT_TRUE(producer.load_file(path));
  ASSERT_EQ(producer.row_count(), 8760);
  for (int r = 0; r < 8760; ++r) ASSERT_TRUE(producer.set_cell(r, 3, "0,5"));
  ASSERT_TRUE(producer.save_file(path));
  const std::string produced = read_bytes(path);

  CsvTable calc;
  calc.set_has_column_names(true);
  ASSERT_TRUE(calc.load_file(path));
  EXPECT_EQ(calc.cell(8759, 0), "8760");
  EXPECT_EQ(calc.cell(8759, 3), "0,5");
  EXPECT_EQ(calc.cell(8759, 2), "");
  ASSERT_TRUE(calc.set_cell(8763, 0, "Hour"));
  for (int h = 1; h <= 8760; ++h) ASSERT_TRUE(calc.set_cell(8763 + h, 0, std::to_string(h)));
  ASSERT_TRUE(calc.save_file(path));

  CsvTable reader;
  reader.set_has_column_names(true);
  ASSERT_TRUE(reader.load_file(path));
  EXPECT_EQ(reader.row_count(), 8763 + 8761);
  EXPECT_EQ(reader.cell(8761, 0), "");
  EXPECT_EQ(reader.cell(8763, 0), "Hour");
  EXPECT_EQ(reader.cell(8763 + 8760, 0), "8760");
  // Cutting the result blocks off gives back the file the producer saved.
  while (reader.row_count() > 8760) ASSERT_TRUE(reader.delete_row(8760));
  EXPECT_EQ(reader.save_text(), produced);
}

TEST(CsvTable, FileErrorsLeaveTheTableAsItWas) {
  TempFolder folder;
  CsvTable table;
  table.load_text("kept\r\n");
  EXPECT_FALSE(table.load_file(folder.path() / "missing.csv"));
  EXPECT_FALSE(table.load_file(folder.path()));
  EXPECT_EQ(table.cell(0, 0), "kept");
  EXPECT_FALSE(table.save_file(folder.path() / "no such folder" / "x.csv"));
  EXPECT_FALSE(table.save_file(folder.path()));
  ASSERT_TRUE(table.save_file(folder.path() / "x.csv"));
  EXPECT_EQ(read_bytes(folder.path() / "x.csv"), "kept\r\n");
}

// The early write-out to the disk is refused for what is no regular file; the save is still a good one.
TEST(CsvTable, SavingToAFileWithoutWriteOutSucceeds) {
  CsvTable table;
  const std::string cell(50, '7');
  for (int row = 0; row < 50000; ++row) ASSERT_TRUE(table.set_cell(row, 0, cell));  // megabytes
  EXPECT_TRUE(table.save_file("/dev/null"));
}

TEST(CsvTable, ReplacingAFileKeepsThePreviousOneWhenTheSaveFails) {
  TempFolder folder;
  const fs::path path = folder.path() / "x.csv";
  CsvTable table;
  ASSERT_TRUE(table.set_cell(0, 0, "1,5"));
  ASSERT_TRUE(table.replace_file(path));
  EXPECT_EQ(read_bytes(path), "1,5\r\n");
  EXPECT_FALSE(fs::exists(folder.path() / "x.csv.part"));
  fs::create_directories(folder.path() / "x.csv.part" / "in the way");  // the working file cannot be made
  ASSERT_TRUE(table.set_cell(0, 0, "2"));
  EXPECT_FALSE(table.replace_file(path));
  EXPECT_EQ(read_bytes(path), "1,5\r\n");
}

}  // namespace
}  // namespace platform::csv

namespace platform::csv {
namespace {

// Written cells come back byte for byte, whether the line keeps them as decimals or as text. Each case
// is the second cell of a line that starts with a decimal, so a text the decimal form cannot hold turns
// a decimal line into text.
// A decimal's text is its digits with the separator before the last `decimals` of them (zeros in front
// where there are fewer), and the sign: at every length of the whole part and across the steps by
// which the digits are written.
TEST(CsvTableDecimals, DecimalTextsAreTheirDigits) {
  const auto expected = [](std::uint32_t digits, int decimals, bool negative) {
    std::string text = std::to_string(digits);
    if (decimals > 0) {
      if (text.size() <= static_cast<std::size_t>(decimals)) text.insert(0, decimals + 1 - text.size(), '0');
      text.insert(text.size() - static_cast<std::size_t>(decimals), 1, ',');
    }
    return negative ? "-" + text : text;
  };
  std::vector<std::uint32_t> all_digits = {0,      1,       9,       10,      99,       100,       999,       1000,
                                           1001,   9999,    10000,   99999,   100000,   999999,    1000000,   1000999,
                                           9999999, 12345678, 99999999, 100000000, 268435455, 999999999, 4294967295U};
  for (std::uint32_t d = 0; d < 3000000; d += 997) all_digits.push_back(d);
  for (const std::uint32_t digits : all_digits)
    for (int decimals = 0; decimals <= 9; ++decimals)
      for (const bool negative : {false, true}) {
        char text[kDecimalTextRoom];
        const std::size_t length = decimal_text(Decimal{digits, static_cast<std::uint8_t>(decimals), negative, ','}, text);
        ASSERT_EQ(std::string(text, length), expected(digits, decimals, negative)) << digits << " " << decimals;
      }
}

TEST(CsvTableDecimals, WrittenCellsKeepTheirBytes) {
  struct Case {
    const char* text;
    bool decimal;
  };
  const Case cases[] = {{"0", true},         {"-0", true},         {"-0.000", true},   {"12.5", true},
                        {"12,50", true},     {"268435455", true},  {"2684354.55", true}, {"268435456", false},
                        {"0.1234", false},   {"007", false},       {"00", false},      {"1.", false},
                        {"+1", false},       {" 1", false},        {"1e5", false},     {".5", false},
                        {"-", false},        {"abc", false},       {"1;5", false},     {"\"1\"", false},
                        {"1234567890", false}, {"123456.789", true}, {"-7.1", true},  {"10", true},
                        {"0,0", true},       {"-0,00", true},      {"0.000", true}};
  for (const Case& c : cases) {
    CsvTable table;
    ASSERT_TRUE(table.set_cell(0, 0, "8760"));
    ASSERT_TRUE(table.set_cell(0, 1, c.text));
    EXPECT_EQ(table.cell(0, 1), c.text);
    Decimal value;
    std::string_view raw;
    EXPECT_EQ(table.read_cell(0, 1, value, raw) == DecimalRead::number, c.decimal) << c.text;
    if (!c.decimal) {
      EXPECT_EQ(raw, table.raw_cell(0, 1));
    }
    const std::string saved = table.save_text();
    CsvTable loaded;
    loaded.load_text(saved);
    EXPECT_EQ(loaded.cell(0, 1), c.text);
    EXPECT_EQ(loaded.cell(0, 0), "8760");
    if (!field_needs_quotes(c.text, ';')) {
      EXPECT_EQ(saved, std::string("8760;") + c.text + "\r\n");
    }
  }
}

TEST(CsvTableDecimals, DecimalLinesAgreeWithTextLines) {
  // The same writes into a fresh table (decimal lines) and into a loaded one (text lines), with gaps,
  // rewrites, empty cells and the two separators; the saved bytes and every cell agree.
  CsvTable written;
  CsvTable text;
  text.load_text("x\r\nx\r\nx\r\nx\r\n");
  for (CsvTable* t : {&written, &text}) {
    ASSERT_TRUE(t->set_cell(0, 3, "1.25"));       // cells 0..2 stay empty
    ASSERT_TRUE(t->set_cell(0, 1, "-3.5"));
    ASSERT_TRUE(t->set_cell(0, 3, "100"));        // rewritten in place
    ASSERT_TRUE(t->set_cell(0, 0, ""));
    ASSERT_TRUE(t->set_cell(1, 0, "2,5"));
    ASSERT_TRUE(t->set_cell(1, 1, "7"));
    ASSERT_TRUE(t->set_cell(2, 0, "1.5"));
    ASSERT_TRUE(t->set_cell(2, 1, "1,5"));        // the other separator: the line turns to text
    ASSERT_TRUE(t->set_cell(3, 0, "4"));
    ASSERT_TRUE(t->set_cell(3, 2, "Energy [Wh]"));  // a caption: the line turns to text
    ASSERT_TRUE(t->set_cell(3, 1, ""));
    ASSERT_TRUE(t->set_decimal_cell(4, 0, Decimal{123456, 3, true, '.'}));
    ASSERT_TRUE(t->set_decimal_cell(4, 1, Decimal{4000000000U, 2, false, ','}));  // too many digits: text
    ASSERT_TRUE(t->set_decimal_cell(5, 0, Decimal{1234567, 5, false, '.'}));      // five decimals: text
  }
  EXPECT_EQ(written.save_text(), text.save_text());
  EXPECT_EQ(written.save_text(), ";-3.5;;100\r\n2,5;7\r\n1.5;1,5\r\n4;;Energy [Wh]\r\n-123.456;40000000,00\r\n12.34567\r\n");
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(written.raw_cell(row, 1), text.raw_cell(row, 1)) << row;  // a view of a decimal line: its text
    for (int column = 0; column < 4; ++column) EXPECT_EQ(written.cell(row, column), text.cell(row, column));
  }
  EXPECT_EQ(written.save_text(), text.save_text());  // reading views changed nothing
  EXPECT_EQ(written.column_count(), 4);
}

// A table whose rows 1..4 are reserved as a decimal block, before any write or after some, answers and
// saves exactly as a table without one, whatever the writes: gaps, rewrites, empty cells, a caption, the
// other separator, a cell beyond the block's room, a number too long for a code, and the rows' count
// (a reserved row exists only once written).
// Lines longer than the cells a save writes out at once, as lines of their own and in a block: their
// bytes are those of the same text loaded, every kind of cell at every place of the line (zeros of
// either sign, empty cells, the longest texts, the last cell empty or not).
TEST(CsvTableDecimals, LongLinesSaveAsTheirText) {
  const char* const texts[] = {"0", "-0,000", "", "268435,455", "-26843545,5", "7", "0,5", "-12", "268435455", "0,00"};
  for (int cells : {59, 60, 61, 121, 200}) {
    for (int shift = 0; shift < 3; ++shift) {
      CsvTable own;
      CsvTable in_block;
      in_block.reserve_decimal_rows(0, 1, 200, ',');
      std::string line;
      for (int c = 0; c < cells; ++c) {
        const char* text = texts[(c * 7 + shift) % 10];
        if (c > 0) line += ';';
        line += text;
        for (CsvTable* t : {&own, &in_block}) ASSERT_TRUE(t->set_cell(0, c, text));
      }
      EXPECT_EQ(own.save_text(), line + "\r\n") << cells << " " << shift;
      EXPECT_EQ(in_block.save_text(), line + "\r\n") << cells << " " << shift;
    }
  }
}

TEST(CsvTableDecimals, BlockLinesAgreeWithLinesOfTheirOwn) {
  const auto first_writes = [](CsvTable& t) {
    ASSERT_TRUE(t.set_cell(0, 0, "Hour"));
    ASSERT_TRUE(t.set_decimal_cell(1, 0, Decimal{1, 0, false, '.'}));
    ASSERT_TRUE(t.set_decimal_cell(1, 2, Decimal{1250, 3, true, ','}));  // cell 1 stays empty
    ASSERT_TRUE(t.set_cell(2, 0, "caption"));                            // a text line before the block
  };
  const auto later_writes = [](CsvTable& t) {
    EXPECT_EQ(t.row_count(), 3);
    ASSERT_TRUE(t.set_decimal_cell(2, 1, Decimal{5, 1, false, ','}));
    ASSERT_TRUE(t.set_decimal_cell(1, 2, Decimal{7, 0, false, '.'}));      // rewritten in place
    ASSERT_TRUE(t.set_cell(1, 3, ""));
    ASSERT_TRUE(t.set_decimal_cell(3, 1, Decimal{25, 1, false, '.'}));     // the other separator
    ASSERT_TRUE(t.set_decimal_cell(3, 0, Decimal{1, 0, false, '.'}));
    ASSERT_TRUE(t.set_decimal_cell(4, 5, Decimal{12, 2, false, ','}));     // beyond a room of 4 cells
    ASSERT_TRUE(t.set_decimal_cell(4, 0, Decimal{4000000000U, 0, false, ','}));  // too long for a code
    ASSERT_TRUE(t.set_cell(6, 1, "-0,5"));                                 // below the block
  };
  CsvTable plain;
  CsvTable before;
  before.reserve_decimal_rows(1, 4, 4, ',');
  CsvTable midway;
  for (CsvTable* t : {&plain, &before, &midway}) {
    first_writes(*t);
    if (t == &midway) {
      t->reserve_decimal_rows(1, 4, 4, ',');
      t->reserve_decimal_rows(1, 4, 4, ',');  // the same block again changes nothing
    }
    EXPECT_EQ(t->row_count(), 3);
    later_writes(*t);
  }
  const std::string expected = "Hour\r\n1;;7;\r\ncaption;0,5\r\n1;2.5\r\n4000000000;;;;;0,12\r\n\r\n;-0,5\r\n";
  for (CsvTable* t : {&plain, &before, &midway}) {
    EXPECT_EQ(t->save_text(), expected);
    EXPECT_EQ(t->row_count(), 7);
    EXPECT_EQ(t->column_count(), 6);
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(t->cell(row, column), plain.cell(row, column)) << row << " " << column;
        Decimal value;
        Decimal plain_value;
        std::string_view raw;
        std::string_view plain_raw;
        const DecimalRead read = t->read_cell(row, column, value, raw);
        ASSERT_EQ(read, plain.read_cell(row, column, plain_value, plain_raw)) << row << " " << column;
        if (read == DecimalRead::number) EXPECT_EQ(decimal_code(value), decimal_code(plain_value));
        EXPECT_EQ(raw, plain_raw);
      }
    }
  }
  for (CsvTable* t : {&before, &midway, &plain}) {
    for (int row = 0; row < 7; ++row)
      EXPECT_EQ(t->raw_cell(row, 2), plain.raw_cell(row, 2)) << row;  // a view takes a line out of its block
    EXPECT_EQ(t->save_text(), expected);
  }
}

// What moves or rewrites lines (a deleted row, another delimiter, a load, a copy) leaves a block's cells
// as a table without blocks has them.
TEST(CsvTableDecimals, BlockLinesSurviveDeletesDelimitersLoadsAndCopies) {
  const auto filled = [](bool reserved) {
    CsvTable t;
    if (reserved) t.reserve_decimal_rows(0, 3, 3, ',');
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        EXPECT_TRUE(t.set_decimal_cell(row, column, Decimal{static_cast<std::uint32_t>(10 * row + column), 1, row == 1, ','}));
    return t;
  };
  for (const char delimiter : {'\t', ',', '-'}) {
    CsvTable with_block = filled(true);
    CsvTable without = filled(false);
    const CsvTable copy = with_block;
    with_block.set_delimiter(delimiter);
    without.set_delimiter(delimiter);
    EXPECT_EQ(with_block.save_text(), without.save_text()) << delimiter;
    EXPECT_EQ(copy.save_text(), "0,0;0,1;0,2\r\n-1,0;-1,1;-1,2\r\n2,0;2,1;2,2\r\n");
  }
  CsvTable with_block = filled(true);
  ASSERT_TRUE(with_block.delete_row(0));
  EXPECT_EQ(with_block.save_text(), "-1,0;-1,1;-1,2\r\n2,0;2,1;2,2\r\n");
  ASSERT_TRUE(with_block.set_cell(2, 0, "x"));
  EXPECT_EQ(with_block.row_count(), 3);
  with_block = filled(true);
  with_block.load_text("a;b\r\n");
  ASSERT_TRUE(with_block.set_cell(1, 1, "1,5"));
  EXPECT_EQ(with_block.save_text(), "a;b\r\n;1,5\r\n");
}

// Rows taken whole from a copy of the table that went on on its own: the lines of the copy's block, its
// text lines and its lines as loaded (their bytes borrowed from the copy's text, which may go) land in the
// range, in a block or past the end of this table; the rows outside keep theirs, and a reader of a column
// sees it change. The copy's block comes over whole where this table has none over its lines, and the
// table then reads, writes and saves those rows as it does rows it was given one by one.
TEST(CsvTableDecimals, RowsTakenWholeFromAnotherTable) {
  for (const bool block_here : {true, false}) {
    SCOPED_TRACE(block_here ? "a block over the rows here" : "no block here");
    CsvTable table;
    table.set_cells_on_demand(true);
    table.load_text("a;b\r\n1;2\r\n3;4\r\n");
    auto other = std::make_unique<CsvTable>();
    other->set_cells_on_demand(true);
    other->load_text("a;b\r\n1;2\r\n");
    other->reserve_decimal_rows(2, 3, 2, ',');
    for (const int row : {2, 3, 4})
      ASSERT_TRUE(other->set_decimal_cell(row, 0, Decimal{static_cast<std::uint32_t>(row == 4 ? 7 : 1), 0, false, ','}));
    ASSERT_TRUE(other->set_decimal_cell(2, 1, Decimal{55, 1, false, ','}));
    ASSERT_TRUE(other->set_cell(3, 0, "x"));  // leaves the block
    ASSERT_TRUE(other->set_decimal_cell(3, 1, Decimal{4, 0, false, ','}));
    ASSERT_TRUE(other->set_decimal_cell(4, 1, Decimal{6, 0, false, ','}));
    ASSERT_TRUE(table.set_cell(0, 0, "kept"));
    if (block_here) table.reserve_decimal_rows(2, 2, 2, ',');
    const std::uint64_t stamp = table.column_stamp(1);
    table.take_rows_from(*other, 1, 5);
    EXPECT_EQ(other->save_text(), "a;b\r\n\r\n\r\n\r\n\r\n");
    other.reset();
    const std::string expected = "kept;b\r\n1;2\r\n1;5,5\r\nx;4\r\n7;6\r\n";
    EXPECT_EQ(table.save_text(), expected);
    EXPECT_EQ(table.row_count(), 5);
    EXPECT_EQ(table.cell(4, 1), "6");
    Decimal value;
    std::string_view raw;
    EXPECT_EQ(table.read_cell(2, 1, value, raw), DecimalRead::number);
    EXPECT_EQ(value.digits, 55u);
    EXPECT_NE(table.column_stamp(1), stamp);
    CsvTable nothing;
    table.take_rows_from(nothing, 0, 3);  // nothing to take
    EXPECT_EQ(table.save_text(), expected);
    ASSERT_TRUE(table.set_decimal_cell(4, 1, Decimal{25, 1, false, ','}));
    ASSERT_TRUE(table.set_cell(2, 0, "y"));
    EXPECT_EQ(table.save_text(), "kept;b\r\n1;2\r\ny;5,5\r\nx;4\r\n7;2,5\r\n");
  }
}

// Rows taken from a table of several bands leave what a reader derived from the table's other bands
// valid (a result block moved out must not make the input block read anew), and move the stamps of
// the band they were taken from in both tables.
TEST(CsvTableDecimals, RowsTakenMoveTheStampsOfTheirBandOnly) {
  CsvTable source;
  source.set_stamp_band_rows(3);
  source.load_text("1;2\r\n3;4\r\n5;6\r\n7;8\r\n9;10\r\n");
  const std::uint64_t input_rows = source.rows_stamp(0, 2);
  const std::uint64_t input_column = source.column_stamp(1, 0, 2);
  const std::uint64_t taken_column = source.column_stamp(1, 3, 4);
  CsvTable taker;
  taker.set_stamp_band_rows(3);
  const std::uint64_t taker_column = taker.column_stamp(1, 3, 4);
  taker.take_rows_from(source, 3, 2);
  EXPECT_EQ(source.rows_stamp(0, 2), input_rows);
  EXPECT_EQ(source.column_stamp(1, 0, 2), input_column);
  EXPECT_NE(source.column_stamp(1, 3, 4), taken_column);
  EXPECT_NE(taker.column_stamp(1, 3, 4), taker_column);
  EXPECT_EQ(source.cell(4, 1), "");
  EXPECT_EQ(taker.cell(4, 1), "10");
  EXPECT_EQ(source.cell(2, 1), "6");
}

// Cells of a row set in one go end as set one by one, in a block row with room for them all, in one
// without (a cell beyond its room, the other separator) and in a row of its own; a negative column
// fails as it does alone.
TEST(CsvTableDecimals, RowCellsInOneGoAsOneByOne) {
  const std::vector<DecimalCell> cells = {
      {0, {8760, 0, false, '.'}, false}, {2, {15, 1, true, ','}, false}, {1, {}, true}, {2, {3, 0, false, '.'}, false}};
  const std::vector<DecimalCell> other_separator = {{0, {1, 0, false, '.'}, false}, {1, {15, 1, false, '.'}, false}};
  const std::vector<DecimalCell> beyond_room = {{0, {1, 0, false, '.'}, false}, {3, {15, 1, false, ','}, false}};
  for (const auto& set : {cells, other_separator, beyond_room}) {
    CsvTable one_by_one;
    for (const DecimalCell& cell : set)
      ASSERT_TRUE(cell.empty ? one_by_one.set_cell(1, cell.column, "") : one_by_one.set_decimal_cell(1, cell.column, cell.value));
    for (const bool reserved : {false, true}) {
      CsvTable table;
      if (reserved) table.reserve_decimal_rows(0, 4, 3, ',');
      ASSERT_TRUE(table.set_decimal_cells(1, set));
      EXPECT_EQ(table.save_text(), one_by_one.save_text());
    }
  }
  // Each column written in one go changes its stamp, as a write of it alone does; the others keep theirs.
  CsvTable stamped;
  stamped.reserve_decimal_rows(0, 4, 3, ',');
  ASSERT_TRUE(stamped.set_decimal_cells(0, cells));
  const std::uint64_t before[] = {stamped.column_stamp(0), stamped.column_stamp(1), stamped.column_stamp(2)};
  const std::vector<DecimalCell> two = {{2, {1, 0, false, '.'}, false}, {0, {2, 0, false, '.'}, false}};
  ASSERT_TRUE(stamped.set_decimal_cells(1, two));
  EXPECT_NE(stamped.column_stamp(0), before[0]);
  EXPECT_EQ(stamped.column_stamp(1), before[1]);
  EXPECT_NE(stamped.column_stamp(2), before[2]);

  CsvTable table;
  table.reserve_decimal_rows(0, 4, 3, ',');
  const std::vector<DecimalCell> negative = {{0, {1, 0, false, '.'}, false}, {-1, {2, 0, false, '.'}, false}};
  EXPECT_FALSE(table.set_decimal_cells(0, negative));
  EXPECT_EQ(table.save_text(), "1\r\n");
}

// Rows written straight into their room hold their columns up to the highest one written, and each
// write reaches the stamps of its own band: rows of two bands written one after another with no reader
// in between (one stamp drawn for them all), then a row after a reader.
TEST(CsvTableDecimals, RowsWrittenIntoTheirRoomStampTheirBands) {
  CsvTable table;
  table.reserve_decimal_rows(0, 4, 3, ',');
  table.set_stamp_band_rows(2);
  const auto write = [&table](int row, CsvTable::WrittenColumns columns, std::uint32_t value) {
    const CsvTable::DecimalRowRoom room = table.decimal_row_room(row);
    ASSERT_NE(room.codes, nullptr);
    for (int column = 0; column < room.width; ++column)
      if ((columns >> column) & 1U) room.codes[column] = decimal_code({value, 0, false, '.'});
    table.decimal_row_written(row, columns);
  };
  const std::uint64_t unwritten = table.column_stamp(0, 2, 3);
  write(0, 0b111, 1);
  write(1, 0b001, 2);
  write(2, 0b001, 3);
  EXPECT_NE(table.column_stamp(0, 2, 3), unwritten);  // band 1's column 0, with the stamp band 0 had already
  EXPECT_EQ(table.column_stamp(1, 2, 3), unwritten);
  const std::uint64_t first_band = table.column_stamp(1, 0, 1);
  const std::uint64_t second_band = table.column_stamp(1, 2, 3);
  write(3, 0b010, 4);
  EXPECT_EQ(table.column_stamp(1, 0, 1), first_band);
  EXPECT_NE(table.column_stamp(1, 2, 3), second_band);
  EXPECT_EQ(table.save_text(), "1;1;1\r\n2\r\n3\r\n;4\r\n");
}

TEST(CsvTableDecimals, NumbersAreQuotedWhereTheDelimiterStandsInThem) {
  CsvTable table;
  table.set_delimiter(',');
  ASSERT_TRUE(table.set_cell(0, 0, "1,5"));
  ASSERT_TRUE(table.set_cell(0, 1, "2"));
  EXPECT_EQ(table.save_text(), "\"1,5\",2\r\n");

  CsvTable later;
  ASSERT_TRUE(later.set_cell(0, 0, "1,5"));
  ASSERT_TRUE(later.set_cell(0, 1, "-2"));
  later.set_delimiter(',');
  EXPECT_EQ(later.save_text(), "\"1,5\",-2\r\n");
  later.set_delimiter('-');
  EXPECT_EQ(later.cell(0, 1), "-2");
  EXPECT_EQ(later.save_text(), "1,5-\"-2\"\r\n");
}

// A zone's table holds long runs of lines without cells of their own: empty lines (here of both line ends,
// the runs spanning several pages of the table's lines) read, write, copy, delete and save as the other
// lines do, whichever way the table was loaded.
TEST(CsvTableBareLines, RunsOfEmptyLinesActAsLinesOfTheirOwn) {
  std::vector<std::string> lines = {"h;a;b\r\n"};
  lines.insert(lines.end(), 150, "\n");
  lines.push_back("t;1;2\r\n");
  lines.insert(lines.end(), 70, "\r\n");
  lines.push_back("end");  // no line end
  const auto joined = [](const std::vector<std::string>& all) {
    std::string text;
    for (const std::string& line : all) text += line;
    return text;
  };
  const std::string text = joined(lines);
  for (const bool on_demand : {false, true}) {
    SCOPED_TRACE(on_demand ? "cells on demand" : "cells split");
    CsvTable table;
    table.set_has_column_names(true);
    table.set_cells_on_demand(on_demand);
    table.load_text(text);
    EXPECT_EQ(table.save_text(), text);
    EXPECT_EQ(table.row_count(), 222);
    EXPECT_EQ(table.column_count(), 3);
    struct Read {
      int row;
      std::string first_cell;
    };
    for (const Read& read : {Read{0, ""}, Read{63, ""}, Read{64, ""}, Read{149, ""}, Read{150, "t"}, Read{151, ""},
                             Read{220, ""}, Read{221, "end"}}) {
      EXPECT_EQ(table.cell(read.row, 0), read.first_cell) << read.row;
      EXPECT_EQ(table.raw_cell(read.row, 0), read.first_cell) << read.row;
      EXPECT_EQ(table.raw_cell(read.row, 1), read.row == 150 ? "1" : "") << read.row;
      std::string_view bytes;
      ASSERT_TRUE(table.text_of_row(read.row, bytes)) << read.row;
      EXPECT_EQ(bytes, lines[static_cast<std::size_t>(read.row) + 1].substr(0, bytes.size())) << read.row;
      Decimal value;
      std::string_view raw;
      EXPECT_EQ(table.read_cell(read.row, 0, value, raw), DecimalRead::no) << read.row;
    }

    const CsvTable copy = table;
    ASSERT_TRUE(table.set_cell(100, 1, "x"));                            // inside a run, mid-page
    ASSERT_TRUE(table.set_decimal_cell(30, 0, Decimal{5, 0, false, '.'}));  // a number into an empty line
    ASSERT_TRUE(table.set_cell(200, 0, ""));                             // an empty cell: the same bytes
    ASSERT_TRUE(table.set_cell(224, 0, "new"));                          // past the end, after a run added
    std::vector<std::string> expected = lines;
    expected[101] = ";x\n";
    expected[31] = "5\n";
    expected.back() += "\r\n";
    expected.insert(expected.end(), {"\r\n", "\r\n", "new\r\n"});
    EXPECT_EQ(table.save_text(), joined(expected));
    EXPECT_EQ(table.row_count(), 225);
    EXPECT_EQ(table.cell(100, 1), "x");
    EXPECT_EQ(table.cell(99, 1), "");
    EXPECT_EQ(copy.save_text(), text);  // the copy keeps its lines

    ASSERT_TRUE(table.delete_rows(60, 50));  // across pages, the written line among them
    expected.erase(expected.begin() + 61, expected.begin() + 111);
    EXPECT_EQ(table.save_text(), joined(expected));
    table.set_delimiter(',');
    EXPECT_EQ(table.cell(100, 1), "1");
    EXPECT_EQ(table.save_text().substr(0, 6), "h,a,b\r");
  }
}

// A decimal block over hundreds of rows (several pages of lines, most of them standing for lines of the
// block: empty lines loaded before the block was reserved, and lines added by writes) holds, saves and
// copies its rows as a table without a block holds them, also after lines left the block (a text, a view
// of a cell, a number in the other separator), and its rows taken whole by another table, with a block
// over them or none, land there as they were.
TEST(CsvTableBareLines, BlocksOverManyPagesAgreeWithLinesOfTheirOwn) {
  const auto empty_lines = [](int count) {
    std::string empty;
    for (int row = 0; row < count; ++row) empty += "\r\n";
    return empty;
  };
  const std::string names = "h;a;b\r\n";
  const std::string head = names + empty_lines(250);
  const auto write_rows = [](CsvTable& table) {
    for (int row = 100; row < 400; row += (row % 50 == 49 ? 2 : 1)) {  // some rows of the block unwritten
      const auto value = [row](int column) { return Decimal{static_cast<std::uint32_t>(row * 10 + column), 1, row % 3 == 0, ','}; };
      const CsvTable::DecimalRowRoom room = table.decimal_row_room(row);
      if (room.codes && row % 2 == 0) {
        for (int column = 0; column < 3; ++column) room.codes[column] = decimal_code(value(column));
        table.decimal_row_written(row, 0b111);
      } else {
        for (int column = 0; column < 3; ++column) ASSERT_TRUE(table.set_decimal_cell(row, column, value(column)));
      }
    }
    ASSERT_TRUE(table.set_cell(250, 1, "text"));
    ASSERT_TRUE(table.set_decimal_cell(350, 0, Decimal{25, 1, false, '.'}));
  };
  // Loaded without the block's rows (its lines all added by writes), or with empty lines in part of them.
  for (const std::string* loaded : {&names, &head}) {
    SCOPED_TRACE(loaded == &names ? "block rows added" : "block rows loaded");
    CsvTable plain;
    plain.set_has_column_names(true);
    plain.load_text(*loaded);
    write_rows(plain);
    CsvTable blocked;
    blocked.set_has_column_names(true);
    blocked.load_text(*loaded);
    blocked.reserve_decimal_rows(100, 300, 3, ',');
    write_rows(blocked);
    EXPECT_EQ(blocked.raw_cell(300, 2), plain.raw_cell(300, 2));  // the line leaves the block
    const std::string expected = plain.save_text();
    ASSERT_EQ(blocked.save_text(), expected);
    EXPECT_EQ(blocked.row_count(), plain.row_count());
    EXPECT_EQ(blocked.column_count(), plain.column_count());
    for (int row : {99, 100, 149, 150, 199, 250, 300, 350, 399, 400}) {
      for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(blocked.cell(row, column), plain.cell(row, column)) << row << " " << column;
        Decimal value;
        Decimal plain_value;
        std::string_view raw;
        std::string_view plain_raw;
        const DecimalRead read = blocked.read_cell(row, column, value, raw);
        ASSERT_EQ(read, plain.read_cell(row, column, plain_value, plain_raw)) << row << " " << column;
        if (read == DecimalRead::number) {
          EXPECT_EQ(decimal_code(value), decimal_code(plain_value));
        }
      }
    }

    for (const bool block_here : {true, false}) {
      SCOPED_TRACE(block_here ? "a block over the rows here" : "no block here");
      CsvTable copy = blocked;
      CsvTable taker;
      taker.set_has_column_names(true);
      taker.load_text(head);
      if (block_here) taker.reserve_decimal_rows(100, 300, 3, ',');
      taker.take_rows_from(copy, 100, 300);
      EXPECT_EQ(taker.save_text(), expected);
      EXPECT_EQ(copy.save_text(), names + empty_lines(400));
      ASSERT_TRUE(copy.set_cell(300, 0, "again"));
      ASSERT_TRUE(taker.set_decimal_cell(120, 0, Decimal{9, 0, false, ','}));
      EXPECT_EQ(copy.cell(300, 0), "again");
      EXPECT_EQ(taker.cell(120, 0), "9");
      EXPECT_EQ(taker.cell(121, 0), plain.cell(121, 0));
      EXPECT_EQ(blocked.save_text(), expected);  // the original keeps its lines
    }
  }
}

// A cut to the end (which moves no line) leaves the table as a table loaded with the lines kept: cut on a
// page boundary or inside a page, before, inside or after a decimal block, among empty lines; rows
// written after the cut, a block reserved anew and a save then agree with that table.
TEST(CsvTableBareLines, CutToTheEndActsAsATableOfTheLinesKept) {
  CsvTable full;
  full.set_has_column_names(true);
  std::string loaded = "h;a;b\r\n";
  for (int row = 0; row < 90; ++row) loaded += row % 7 == 0 ? "t;" + std::to_string(row) + "\r\n" : "\r\n";
  full.load_text(loaded);
  full.reserve_decimal_rows(100, 200, 3, ',');
  for (int row = 95; row < 330; ++row)
    for (int column = 0; column < 3; column += row % 2 + 1)
      ASSERT_TRUE(full.set_decimal_cell(row, column, Decimal{static_cast<std::uint32_t>(row + column), 1, false, ','}));
  ASSERT_TRUE(full.set_cell(150, 1, "text"));  // a line that left the block
  const std::string text = full.save_text();
  const auto kept_text = [&text](int rows) {  // the column-name line and `rows` data lines
    std::size_t pos = 0;
    for (int line = 0; line <= rows; ++line) pos = text.find('\n', pos) + 1;
    return text.substr(0, pos);
  };
  const auto write_after = [](CsvTable& table, int cut) {
    ASSERT_TRUE(table.set_cell(cut + 3, 0, "x"));
    table.reserve_decimal_rows(cut + 5, 80, 2, ',');
    for (int row = cut + 5; row < cut + 85; row += 3)
      ASSERT_TRUE(table.set_decimal_cell(row, 1, Decimal{static_cast<std::uint32_t>(row), 0, true, ','}));
  };
  for (const int cut : {0, 1, 62, 63, 64, 90, 99, 100, 130, 150, 299, 300, 329}) {
    SCOPED_TRACE(cut);
    CsvTable table = full;
    ASSERT_TRUE(table.delete_rows(cut, 1000));
    CsvTable fresh;
    fresh.set_has_column_names(true);
    fresh.load_text(kept_text(cut));
    ASSERT_EQ(table.row_count(), cut);
    EXPECT_EQ(table.save_text(), fresh.save_text());
    EXPECT_EQ(table.cell(cut - 1, 0), fresh.cell(cut - 1, 0));
    write_after(table, cut);
    write_after(fresh, cut);
    EXPECT_EQ(table.save_text(), fresh.save_text());
    EXPECT_EQ(full.save_text(), text);  // the copy cut leaves the original as it was
  }
}

// A file cut in place holds what a load, a delete of the rows beyond and a save leave, with line ends of
// both kinds, empty lines, a lone CR, a quoted cell holding line ends (across the cut and across the
// stretches the file is read in) and no line end at the end; a file with too few rows beyond is not
// written, and one that cannot be read is no cut.
TEST(CsvFileCut, CutInPlaceLeavesWhatALoadDeleteAndSaveLeave) {
  TempFolder folder;
  const fs::path path = folder.path() / "zona.csv";
  std::string long_lines = "h;a\r\n";
  while (long_lines.size() < (std::size_t{3} << 20)) long_lines += std::string(997, '7') + ";\"q\r\nq\"\r\n";
  struct Case {
    std::string text;
    int rows;
    int least_dropped;
  };
  const std::vector<Case> cases = {
      {"h;a\r\n1;2\r\n3;4\r\n5;6\r\n", 1, 1},
      {"h;a\n1;2\r\n\r\n\n5;6", 2, 2},
      {"h;a\r\n1;\"x\r\ny\";z\r\n2\r3;4\r\n5;6\n7", 1, 1},
      {"h;a\r\n1;\"x\r\ny\";z\r\n2\r3;4\r\n5;6\n7", 2, 2},
      {"h;a\r\n1;2\r\n3;4\r\n", 1, 2},  // one row beyond: left
      {"h;a\r\n1;2\r\n", 1, 1},
      {"", 0, 1},
      {"h;a\r\n\"open\r\n1;2\r\n", 0, 1},  // an unclosed quote takes the rest of the file
      {long_lines, 1000, 1},
      {long_lines, 2101, 2},
      {long_lines + "\"last\r\nrow", 2000, 1},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(c);
    const Case& test = cases[c];
    CsvTable table;
    table.set_has_column_names(true);
    table.load_text(test.text);
    const bool dropped = table.row_count() - test.rows >= test.least_dropped;
    if (dropped) {
      ASSERT_TRUE(table.delete_rows(test.rows, table.row_count()));
    }
    {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << test.text;
    }
    EXPECT_EQ(CutFileAfterRows(path, ';', true, test.rows, test.least_dropped),
              dropped ? FileCut::cut : FileCut::unchanged);
    EXPECT_EQ(read_bytes(path), dropped ? table.save_text() : test.text);
  }
  EXPECT_EQ(CutFileAfterRows(folder.path() / "none.csv", ';', true, 0), FileCut::failed);
  EXPECT_EQ(CutFileAfterRows(folder.path(), ';', true, 0), FileCut::failed);
}

}  // namespace
}  // namespace platform::csv
