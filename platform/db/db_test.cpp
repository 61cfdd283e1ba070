// Tests of the catalogue databases: a catalogue built at build time by kalorin_catalogue, record
// sets with bound parameters, moving, finding, adding, editing, deleting, clones, and names with
// quotes in them that must stay names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db/czech_collation.h"
#include "platform/db/database.h"

namespace platform::db {
namespace {

namespace fs = std::filesystem;

// Each test works on its own copy of the catalogue, so rows it adds or deletes are not seen by
// other tests. The process id and the test name in the directory name keep tests running at the
// same time apart.
class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("platform_db_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    file_ = dir_ / "TestKatalog.mdb";
    fs::copy_file(KALORIN_TEST_CATALOGUE, file_, fs::copy_options::overwrite_existing);
  }
  // The record sets and databases local to a test body are destroyed before TearDown runs, so its
  // connections are released before the directory goes.
  void TearDown() override { fs::remove_all(dir_); }

  // EXPECT_TRUE and not ASSERT_TRUE, because ASSERT macros return without a value and work only in
  // void functions.
  Database open(Access access = Access::Writable) {
    Result<Database> db = Database::open(file_, access);
    EXPECT_TRUE(db.ok()) << (db.ok() ? "" : db.error().description);
    return std::move(db).value();
  }
  static RecordSet query(const Database& db, std::string_view sql, std::vector<Value> params = {}) {
    Result<RecordSet> rs = db.open_recordset(sql, std::move(params));
    EXPECT_TRUE(rs.ok()) << (rs.ok() ? "" : rs.error().description);
    return std::move(rs).value();
  }
  // An error becomes a text such as "<error N>", so a failed comparison prints the error number in
  // place of the value.
  static std::string text(const RecordSet& rs, std::string_view name) {
    Result<Value> v = rs.field(name);
    return v.ok() ? to_text(v.value()) : "<error " + std::to_string(v.error().number) + ">";
  }

  fs::path dir_, file_;
};

// The three ways an open can go: no such file, a file of another format, and a real catalogue
// opened read-only.
TEST_F(DbTest, OpeningMissingForeignAndReadOnlyFiles) {
  EXPECT_EQ(Database::open(dir_ / "HELP32.MDB", Access::ReadOnly).error().number, kCannotOpen);
  const fs::path access_file = dir_ / "WinFixShad.mdb";
  // The explicit length 20 keeps the NULs inside the literal. With the 500 bytes after it the file
  // is longer than the 16 bytes read, so it is refused for its content, not its size. The
  // temporary stream closes at the end of the statement, before the file is opened.
  std::ofstream(access_file, std::ios::binary) << std::string("\0\1\0\0Standard Jet DB\0", 20) << std::string(500, 'x');
  EXPECT_EQ(Database::open(access_file, Access::Writable).error().number, kUnrecognisedFormat);

  Database ro = open(Access::ReadOnly);
  EXPECT_TRUE(ro.read_only());
  RecordSet rs = query(ro, "SELECT * FROM hodnoty ORDER BY nazev");
  // SELECT * covers every column, so only the read-only connection makes this record set not
  // updatable.
  EXPECT_FALSE(rs.updatable());
  EXPECT_EQ(rs.add_new().number(), kReadOnly);
  EXPECT_EQ(rs.edit().number(), kReadOnly);
  EXPECT_EQ(rs.remove().number(), kReadOnly);
  EXPECT_EQ(rs.record_count(), 4u);
}

// Walks off both ends of a record set: one step past the first or last row is allowed and sets bof
// or eof, a second one is an error.
TEST_F(DbTest, MovingThroughRowsWithEofAndBof) {
  Database db = open();
  RecordSet rs = query(db, "SELECT * FROM hodnoty ORDER BY kategorie, nazev");
  EXPECT_TRUE(rs.updatable());
  EXPECT_EQ(rs.field_count(), 5u);
  // The name is spelled as the table declares it, while the loop below reads the same field as
  // "nazev".
  EXPECT_EQ(rs.field_name(0), "Nazev");
  std::vector<std::string> names;
  for (; !rs.eof(); (void)rs.move_next()) names.push_back(text(rs, "nazev"));  // names ignore letter case
  EXPECT_EQ(names, (std::vector<std::string>{"Čistá skla", "Markýza", "Žaluzie vnější", "O'Brienova roleta"}));
  // The loop stopped at eof, which has no current row: moving on and reading a field both fail,
  // but move_previous returns to the last row.
  EXPECT_EQ(rs.move_next().number(), kNoCurrentRecord);
  EXPECT_EQ(rs.field("Nazev").error().number, kNoCurrentRecord);
  ASSERT_TRUE(rs.move_previous());
  EXPECT_EQ(text(rs, "Nazev"), "O'Brienova roleta");
  ASSERT_TRUE(rs.move_first());
  // Standing on the first row is not yet bof; the move before it is what sets it.
  EXPECT_FALSE(rs.bof());
  ASSERT_TRUE(rs.move_previous());
  EXPECT_TRUE(rs.bof());
  EXPECT_EQ(rs.move_previous().number(), kNoCurrentRecord);
  ASSERT_TRUE(rs.move_last());
  EXPECT_EQ(text(rs, "Kategorie"), "Rolety");
  // There is a current row here, so an unknown column gives its own error number, not
  // kNoCurrentRecord.
  EXPECT_EQ(rs.field("Neni").error().number, kItemNotFound);

  ASSERT_TRUE(rs.move_first());
  // A null field is a successful read that holds null; value() would have nothing to return if it
  // were an error.
  EXPECT_TRUE(is_null(rs.field("Poznamka").value()));
  EXPECT_TRUE(is_null(rs.field("Cinitel").value()));
  ASSERT_TRUE(rs.move_next());
  EXPECT_EQ(to_number(rs.field("Cinitel").value()), 0.4);
  EXPECT_EQ(to_number(rs.field("OknoStineno").value()), 0.0);

  RecordSet none = query(db, "SELECT * FROM hodnoty WHERE Nazev = ?", {std::string("nic")});
  // With no rows eof and bof are both true, and even move_first fails.
  EXPECT_TRUE(none.eof());
  EXPECT_TRUE(none.bof());
  EXPECT_EQ(none.record_count(), 0u);
  EXPECT_EQ(none.move_first().number(), kNoCurrentRecord);
}

// Checks that a value stays data on each path: bound in a SELECT, given to find_first, and written
// by the record set's own statements.
TEST_F(DbTest, ValuesWithQuotesAreBoundAndCannotChangeTheStatement) {
  Database db = open();
  EXPECT_EQ(query(db, "SELECT * FROM hodnoty WHERE Nazev = ?", {std::string("O'Brienova roleta")}).record_count(), 1u);
  // Placed in the SQL text, the first value would turn the condition into Nazev = 'x' OR '1'='1',
  // true for every row. Bound, it is a name that no row has.
  for (const char* attack : {"x' OR '1'='1", "x'; DELETE FROM hodnoty; --", "\" OR 1=1 --"}) {
    RecordSet rs = query(db, "SELECT * FROM hodnoty WHERE Nazev = ?", {std::string(attack)});
    EXPECT_EQ(rs.record_count(), 0u) << attack;
    RecordSet all = query(db, "SELECT * FROM hodnoty");
    // find_first succeeds when the search could be made; whether a row was found is told by
    // no_match.
    ASSERT_TRUE(all.find_first({"Nazev", Compare::Equal, std::string(attack)}));
    EXPECT_TRUE(all.no_match()) << attack;
  }
  EXPECT_EQ(query(db, "SELECT * FROM hodnoty").record_count(), 4u);
  // Three refusals at different steps of open_recordset: a statement that writes, one parameter
  // too few, and a table that SQLite cannot find while preparing.
  EXPECT_FALSE(db.open_recordset("DELETE FROM hodnoty").ok());
  EXPECT_FALSE(db.open_recordset("SELECT * FROM hodnoty WHERE Nazev = ?", {}).ok()) << "parameter count";
  EXPECT_FALSE(db.open_recordset("SELECT * FROM nosuchtable").ok());
  // Still four rows, so the refused DELETE was never run.
  EXPECT_EQ(query(db, "SELECT * FROM hodnoty").record_count(), 4u);

  // Table and column names with quotes work in every statement the record set writes.
  RecordSet odd = query(db, "SELECT * FROM \"ka\"\"t'alog\"");
  // In SQL a doubled quote inside a quoted name stands for one quote, so the table is ka"t'alog
  // and its first column na"zev.
  ASSERT_TRUE(odd.updatable());
  EXPECT_EQ(odd.field_name(0), "na\"zev");
  ASSERT_TRUE(odd.edit());
  ASSERT_TRUE(odd.set_field("na\"zev", std::string("c'd\"e")));
  ASSERT_TRUE(odd.update());
  ASSERT_TRUE(odd.add_new());
  // Only "it's" is set in the new row; the other column is left to the table.
  ASSERT_TRUE(odd.set_field("it's", std::int64_t{2}));
  ASSERT_TRUE(odd.update());
  RecordSet again = query(db, "SELECT * FROM \"ka\"\"t'alog\" ORDER BY \"it's\"");
  EXPECT_EQ(text(again, "na\"zev"), "c'd\"e");
  // Sorted by "it's", the edited row comes first and the added row, with 2, last.
  ASSERT_TRUE(again.move_last());
  EXPECT_EQ(text(again, "it's"), "2");
}

TEST_F(DbTest, FindFirstWithNoMatch) {
  Database db = open(Access::ReadOnly);
  RecordSet help = query(db, "SELECT * FROM help");
  // Starting on the last row shows that find_first searches from the first row and not from the
  // current one.
  ASSERT_TRUE(help.move_last());
  ASSERT_TRUE(help.find_first({"HelpIndex", Compare::Equal, std::int64_t{102}}));
  EXPECT_FALSE(help.no_match());
  EXPECT_EQ(text(help, "HelpOnly"), "1") << "the first of two rows with the index";
  ASSERT_TRUE(help.find_first({"HelpIndex", Compare::Equal, std::int64_t{999}}));
  EXPECT_TRUE(help.no_match());
  EXPECT_EQ(text(help, "HelpIndex"), "102") << "without a match the current row stays";
  // The field is a number, so satisfies compares as numbers and the text "101" matches 101.
  ASSERT_TRUE(help.find_first({"HelpIndex", Compare::Equal, std::string("101")}));
  EXPECT_FALSE(help.no_match()) << "a number given as text";
  // A column that does not exist is an error of the call, not a search without a match.
  EXPECT_EQ(help.find_first({"Nic", Compare::Equal, std::int64_t{1}}).number(), kItemNotFound);

  // Without a collation names sort by bytes: Markýza, O'Brienova roleta, Čistá skla, Žaluzie
  // vnější, as Č and Ž are encoded with bytes above the ASCII letters.
  RecordSet rs = query(db, "SELECT * FROM hodnoty ORDER BY nazev");
  struct Case { Criterion c; const char* found; };
  // Each case names the first matching row in that order, or nullptr for no match. Cinitel <= 0.15
  // passes over Čistá skla, whose Cinitel is null, and stops at Žaluzie vnější.
  const Case cases[] = {
      {{"Nazev", Compare::Equal, std::string("čISTÁ skla")}, "Čistá skla"},  // letter case ignored
      {{"nazev", Compare::Equal, std::string("O'Brienova roleta")}, "O'Brienova roleta"},
      {{"Cinitel", Compare::Greater, 0.2}, "Markýza"},
      {{"Cinitel", Compare::LessOrEqual, 0.15}, "Žaluzie vnější"},
      {{"Poznamka", Compare::NotEqual, std::string(" ")}, "O'Brienova roleta"},  // null never matches
      {{"Cinitel", Compare::Equal, Value()}, nullptr},
      {{"Kategorie", Compare::Equal, std::string("Žádná")}, nullptr},
  };
  // All cases use one record set; as each search starts at the first row, where the previous one
  // stopped does not matter.
  for (const Case& c : cases) {
    ASSERT_TRUE(rs.find_first(c.c));
    EXPECT_EQ(rs.no_match(), c.found == nullptr) << c.c.column;
    if (c.found) {
      EXPECT_EQ(text(rs, "Nazev"), c.found) << c.c.column;
    }
  }
}

TEST_F(DbTest, AddEditUpdateAndDelete) {
  Database db = open();
  RecordSet rs = query(db, "SELECT * FROM hodnoty ORDER BY nazev");
  // Fields can be set only between edit() or add_new() and the update() or cancel_update() that
  // ends it.
  EXPECT_EQ(rs.set_field("Nazev", std::string("x")).number(), kUpdateWithoutEdit);
  EXPECT_EQ(rs.update().number(), kUpdateWithoutEdit);

  // AddNew: the row goes to the end, the current row stays, unset columns take the table's defaults.
  ASSERT_TRUE(rs.add_new());
  EXPECT_EQ(rs.edit_mode(), EditMode::Add);
  ASSERT_TRUE(rs.set_field("Nazev", std::string("Aaa nová")));
  ASSERT_TRUE(rs.set_field("Cinitel", 0.25));
  ASSERT_TRUE(rs.update());
  EXPECT_EQ(rs.edit_mode(), EditMode::None);
  EXPECT_EQ(rs.record_count(), 5u);
  EXPECT_EQ(text(rs, "Nazev"), "Markýza");
  ASSERT_TRUE(rs.move_last());
  EXPECT_EQ(text(rs, "Nazev"), "Aaa nová");
  // Poznamka was not set, so this space is the table's default, visible in the record set before
  // any requery.
  EXPECT_EQ(text(rs, "Poznamka"), " ");
  ASSERT_TRUE(rs.move_first());
  ASSERT_TRUE(rs.move_to_last_modified());
  EXPECT_EQ(text(rs, "Nazev"), "Aaa nová");
  // The SELECT runs again and the first row becomes current; "Aaa nová" now sorts before Markýza.
  ASSERT_TRUE(rs.requery());
  EXPECT_EQ(text(rs, "Nazev"), "Aaa nová") << "sorted in after a requery";

  // Edit changes exactly the current row; CancelUpdate drops a change.
  ASSERT_TRUE(rs.find_first({"Nazev", Compare::Equal, std::string("Markýza")}));
  ASSERT_TRUE(rs.edit());
  ASSERT_TRUE(rs.set_field("Poznamka", std::string("pevná")));
  // A pending change can be read back before update() writes it.
  EXPECT_EQ(text(rs, "Poznamka"), "pevná");
  ASSERT_TRUE(rs.update());
  ASSERT_TRUE(rs.edit());
  ASSERT_TRUE(rs.set_field("Poznamka", std::string("zahozeno")));
  rs.cancel_update();
  // Only the second edit is dropped; "pevná" was already written by the update before it.
  EXPECT_EQ(text(rs, "Poznamka"), "pevná");

  // Delete: no current row until the next move, which goes to the row after the deleted one.
  ASSERT_TRUE(rs.find_first({"Nazev", Compare::Equal, std::string("O'Brienova roleta")}));
  // The rows now run Aaa nová, Markýza, O'Brienova roleta, Čistá skla, Žaluzie vnější; with the
  // third removed, move_next lands on Čistá skla.
  ASSERT_TRUE(rs.remove());
  EXPECT_EQ(rs.field("Nazev").error().number, kNoCurrentRecord);
  EXPECT_EQ(rs.remove().number(), kNoCurrentRecord);
  ASSERT_TRUE(rs.move_next());
  EXPECT_EQ(text(rs, "Nazev"), "Čistá skla");
  // Four rows to start with, one added and one removed.
  EXPECT_EQ(rs.record_count(), 4u);

  // Everything reached the file.
  Database reopened = open(Access::ReadOnly);
  RecordSet check = query(reopened, "SELECT Nazev, Poznamka FROM hodnoty ORDER BY nazev");
  EXPECT_FALSE(check.updatable()) << "not every column of the table";
  std::vector<std::string> rows;
  for (; !check.eof(); (void)check.move_next()) rows.push_back(text(check, "Nazev") + "|" + text(check, "Poznamka"));
  // Čistá skla has a null Poznamka, which to_text gives as an empty text; the default of Aaa nová
  // is a space. The two must stay distinct.
  EXPECT_EQ(rows, (std::vector<std::string>{"Aaa nová| ", "Markýza|pevná", "Čistá skla|", "Žaluzie vnější|venkovní"}));
}

// Two rows with the same values cannot be told apart by a condition on those values, so an update
// that relied on it alone would change both.
TEST_F(DbTest, EditOfOneOfTwoEqualRowsChangesOne) {
  Database db = open();
  RecordSet help = query(db, "SELECT * FROM help");
  ASSERT_TRUE(help.add_new());
  for (auto [name, value] : {std::pair<const char*, Value>{"HelpIndex", std::int64_t{7}}, {"HelpTitle", std::string("t")}}) {
    ASSERT_TRUE(help.set_field(name, value));
  }
  ASSERT_TRUE(help.update());
  ASSERT_TRUE(help.add_new());
  ASSERT_TRUE(help.set_field("HelpIndex", std::int64_t{7}));
  ASSERT_TRUE(help.set_field("HelpTitle", std::string("t")));
  ASSERT_TRUE(help.update());
  // Added rows go to the end, so this is the second of the two equal rows.
  ASSERT_TRUE(help.move_last());
  ASSERT_TRUE(help.edit());
  ASSERT_TRUE(help.set_field("HelpTitle", std::string("u")));
  ASSERT_TRUE(help.update());
  // One row left with "t" and one with "u"; had both been changed, the counts would be 0 and 2.
  EXPECT_EQ(query(db, "SELECT * FROM help WHERE HelpIndex = ? AND HelpTitle = ?", {std::int64_t{7}, std::string("t")}).record_count(), 1u);
  EXPECT_EQ(query(db, "SELECT * FROM help WHERE HelpIndex = ? AND HelpTitle = ?", {std::int64_t{7}, std::string("u")}).record_count(), 1u);
}

// A clone sees the rows that the other record set adds but keeps its own current row.
TEST_F(DbTest, ClonesShareRowsButNotThePosition) {
  Database db = open();
  RecordSet rs = query(db, "SELECT * FROM hodnoty ORDER BY nazev");
  RecordSet copy = rs.clone();
  EXPECT_EQ(copy.field("Nazev").error().number, kNoCurrentRecord) << "a new clone has no current row";
  ASSERT_TRUE(copy.move_last());
  // Moving the clone to the last row left rs on its first.
  EXPECT_EQ(text(rs, "Nazev"), "Markýza");
  EXPECT_EQ(text(copy, "Nazev"), "Žaluzie vnější");
  ASSERT_TRUE(rs.add_new());
  ASSERT_TRUE(rs.set_field("Nazev", std::string("Nová")));
  ASSERT_TRUE(rs.update());
  EXPECT_EQ(copy.record_count(), 5u);
  // The clone stood on the last of the four old rows, so the next one is the row added through rs.
  ASSERT_TRUE(copy.move_next());
  EXPECT_EQ(text(copy, "Nazev"), "Nová");
  EXPECT_TRUE(copy.updatable());

  // All five columns appear, but Cinitel only inside an expression, for which SQLite reports no
  // origin column.
  RecordSet computed = query(db, "SELECT Nazev, Cinitel * 2 AS Dvojnasobek, Kategorie, OknoStineno, Poznamka FROM hodnoty");
  EXPECT_FALSE(computed.updatable()) << "a computed column";
  EXPECT_EQ(to_number(computed.field("Dvojnasobek").value()), 0.3);
}

// Czech order: "ch" after "h", the háček letters after their base letter; the table's own order
// without the collation.
TEST_F(DbTest, CzechCollationOrdersAsCzechDictionaries) {
  Database db = open();
  // The table is emptied so that the ten names below are its only rows.
  ASSERT_TRUE(db.execute("DELETE FROM hodnoty").ok());
  const std::vector<std::string> names{"Žula", "Zdivo", "Chladivo", "Hliník", "Čedič",
                                       "Cihly", "Šamot", "Sklo", "Řezivo", "Rákos"};
  for (const std::string& name : names) {
    // The name goes into both columns, so the two sort keys of the query below agree.
    Result<int> added = db.execute("INSERT INTO hodnoty (Nazev, Kategorie) VALUES (?, ?)", {Value(name), Value(name)});
    ASSERT_TRUE(added.ok()) << added.error().description;
    EXPECT_EQ(added.value(), 1);
  }
  // A query that fails gives an empty list, so the comparison fails without reading a record set
  // that is not there.
  auto read = [&](const std::string& sql) {
    Result<RecordSet> rows = db.open_recordset(sql);
    std::vector<std::string> out;
    for (; rows.ok() && !rows->eof(); (void)rows->move_next()) out.push_back(to_text(rows->field("Nazev").value()));
    return out;
  };
  EXPECT_EQ(read("SELECT * FROM hodnoty ORDER BY Kategorie COLLATE CS_CZ, Nazev COLLATE CS_CZ"),
            (std::vector<std::string>{"Cihly", "Čedič", "Hliník", "Chladivo", "Rákos", "Řezivo", "Sklo", "Šamot",
                                      "Zdivo", "Žula"}));
  // Without ORDER BY the names come back as they were inserted, so the order above is the work of
  // the collation.
  EXPECT_EQ(read("SELECT * FROM hodnoty"), names);
  // Byte order would put "chrám" first, since "c" is before "h"; the Czech order takes "ch" as a
  // letter after "h".
  EXPECT_LT(czech_compare("hrad", "chrám"), 0);
  EXPECT_GT(czech_compare("Šamot", "Sklo"), 0);
}

// FOLD selects as FindFirst matches: letter case (Czech letters too) does not count, quotes are data.
TEST_F(DbTest, FoldDeletesAsFindMatchesAndReadOnlyRefuses) {
  Database db = open();
  // Both sides are folded, so "CLONY" deletes the two rows of that category whatever their letter
  // case.
  Result<int> gone = db.execute("DELETE FROM hodnoty WHERE FOLD(Kategorie) = FOLD(?)", {Value(std::string("CLONY"))});
  ASSERT_TRUE(gone.ok());
  EXPECT_EQ(gone.value(), 2);
  Result<int> none = db.execute("DELETE FROM hodnoty WHERE FOLD(Kategorie) = FOLD(?)",
                                {Value(std::string("x' OR '1'='1"))});
  ASSERT_TRUE(none.ok());
  // The quotes are part of the bound text, which equals no category: the statement succeeds and
  // changes nothing.
  EXPECT_EQ(none.value(), 0);
  // The file is the same one that db holds open for writing; the refusal comes from the access
  // this second connection was opened with.
  Result<int> refused = open(Access::ReadOnly).execute("DELETE FROM hodnoty");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().number, kReadOnly);
}

}  // namespace
}  // namespace platform::db
