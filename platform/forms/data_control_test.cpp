// The data control over a small catalogue: a parameterised record source, bound controls filled
// on each move with Reposition, Validate before each operation (cancel, save, drop), edits and new
// records stored through bound controls, FindFirst/NoMatch, clones that move on their own, and
// a read-only database refusing changes.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/forms/data_control.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

namespace fs = std::filesystem;
namespace db = platform::db;

// A form with two bound text boxes and a bound label that records the data control's events. The
// members are built before the constructor body runs, so binding them there is valid although they
// are declared below it.
struct frmMaterialy : Form {
    explicit frmMaterialy(Runtime& rt, const std::string& file) : Form(rt, "frmMaterialy") {
        datMat.databaseName = file;
        // The order by Hustota fixes the sequence the tests rely on: "Minerální vata" with 100
        // first, "Beton" last, four rows in all.
        datMat.setRecordSource("SELECT * FROM Materialy WHERE Hustota >= ? ORDER BY Hustota", {db::Value{std::int64_t{100}}});
        datMat.bind(txtNazev, "Nazev");
        datMat.bind(txtLambda, "Lambda");
        datMat.bind(lblHustota, "Hustota");
        datMat.Reposition += [this] { ++repositions; };
        datMat.Validate += [this](int& action, bool& save) {
            // Recorded before onValidate runs, so the list holds the values as raised: a cancelled
            // move still appears as MoveNext, not as 0.
            actions.push_back({action, save});
            if (onValidate) onValidate(action, save);
        };
    }
    DataControl datMat{*this, "datMat"};
    TextBox txtNazev{*this, "txtNazev"};
    TextBox txtLambda{*this, "txtLambda"};
    Label lblHustota{*this, "lblHustota"};
    int repositions = 0;
    std::vector<std::pair<int, bool>> actions;
    std::function<void(int&, bool&)> onValidate;
};

class DataControlTest : public testsupport::HeadlessTest {
protected:
    void SetUp() override {
        // The test's name in the file name gives each test its own copy, so stored edits reach
        // neither the source catalogue nor another test.
        file = fs::temp_directory_path() / ("vbf_data_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".mdb");
        fs::copy_file(KALORIN_FORMS_TEST_CATALOGUE, file, fs::copy_options::overwrite_existing);
        f = std::make_unique<frmMaterialy>(rt, file.string());
        f->show();
        // Raises the first Reposition but no Validate, so the actions list is still empty when a
        // test begins.
        f->datMat.refresh();
    }
    void TearDown() override {
        // The form goes first, which ends its record set before the file is deleted and before the
        // base class tears down.
        f.reset();
        fs::remove(file);
        HeadlessTest::TearDown();
    }
    fs::path file;
    std::unique_ptr<frmMaterialy> f;
};

TEST_F(DataControlTest, MovesFillTheBoundControlsAndRaiseReposition) {
    DataRecordset& rs = f->datMat.recordset();
    EXPECT_EQ(f->txtNazev.text(), "Minerální vata");
    EXPECT_EQ(f->txtLambda.text(), "0.04");
    EXPECT_EQ(f->lblHustota.caption(), "100");
    EXPECT_FALSE(f->txtNazev.dataChanged);
    rs.moveNext();
    EXPECT_EQ(f->txtNazev.text(), "O'Brienova deska");
    rs.moveLast();
    EXPECT_EQ(f->txtNazev.text(), "Beton");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(f->txtNazev.text(), "");
    // The set already stands past the last record, so the move itself fails; it is thrown before
    // showCurrent and adds no Reposition.
    EXPECT_THROW(rs.moveNext(), Error);  // 3021: no current record
    rs.moveFirst();
    EXPECT_EQ(rs.recordCount(), 4u);
    // Refresh, moveNext, moveLast, the moveNext to the end and moveFirst make five; the throwing
    // move is not counted.
    EXPECT_EQ(f->repositions, 5);
    EXPECT_EQ(f->actions.front(), (std::pair{dataAction::MoveNext, false}));
    EXPECT_EQ(rs.fieldText("Hustota"), "100");
    EXPECT_THROW((void)rs.fields("Neni"), Error);
}

TEST_F(DataControlTest, ValidateCanCancelSaveOrDropTheChanges) {
    DataRecordset& rs = f->datMat.recordset();
    ui::type(f->txtLambda, "5");  // typed at the start: "50.04"
    EXPECT_TRUE(f->txtLambda.dataChanged);
    f->onValidate = [](int& action, bool&) { action = dataAction::Cancel; };
    rs.moveNext();
    EXPECT_EQ(f->txtNazev.text(), "Minerální vata");  // stayed
    EXPECT_EQ(f->actions.back(), (std::pair{dataAction::MoveNext, true}));

    f->onValidate = [](int&, bool& save) { save = false; };
    // Leaves the record without storing "50.04"; coming back rereads the field, which shows that
    // nothing was written.
    rs.moveNext();
    rs.movePrevious();
    EXPECT_EQ(f->txtLambda.text(), "0.04");  // dropped

    f->onValidate = nullptr;
    // The field holds a number, so valueOf turns the comma into a dot; reading back "0.045" below
    // shows that a number was stored, not the typed text.
    f->txtLambda.setText("0,045");  // code counts as a change too
    rs.moveNext();
    // Looks up the record just left without moving the control, so the stored value can be checked
    // while the form stays on the next one.
    auto check = rs.clone();
    ASSERT_TRUE(check.find_first({"Nazev", db::Compare::Equal, db::Value{std::string("Minerální vata")}}).ok());
    EXPECT_EQ(db::to_text(check.field("Lambda").value()), "0.045");
    EXPECT_EQ(f->txtNazev.text(), "O'Brienova deska");  // the clone moved on its own
}

TEST_F(DataControlTest, AddNewUpdateDeleteAndFindFirst) {
    DataRecordset& rs = f->datMat.recordset();
    EXPECT_TRUE(rs.updatable());
    rs.addNew();
    EXPECT_EQ(rs.editMode(), EditMode::Add);
    EXPECT_EQ(f->txtNazev.text(), "");
    f->txtNazev.setText("Dřevo");
    // Hustota has a bound label, but is set directly. The save inside update adds the typed Nazev
    // to the same pending record and stores both.
    rs.setField("Hustota", db::Value{std::int64_t{500}});
    rs.update();
    EXPECT_EQ(rs.editMode(), EditMode::None);
    // The add was noticed before the save, so update refilled the controls from the earlier
    // record.
    EXPECT_EQ(f->txtNazev.text(), "Minerální vata");  // the record before AddNew
    EXPECT_EQ(rs.recordCount(), 5u);

    // Lower case on purpose: the search finds "Dřevo" regardless of case.
    rs.findFirst({"Nazev", db::Compare::Equal, db::Value{std::string("dřevo")}});
    EXPECT_FALSE(rs.noMatch());
    EXPECT_EQ(f->lblHustota.caption(), "500");
    rs.findFirst({"Nazev", db::Compare::Equal, db::Value{std::string("Sklo")}});
    EXPECT_TRUE(rs.noMatch());
    // A failed search keeps the last found record on show.
    EXPECT_EQ(f->txtNazev.text(), "Dřevo");

    rs.remove();
    EXPECT_EQ(f->actions.back().first, dataAction::Delete);
    rs.moveFirst();
    f->datMat.refresh();
    // Four rows, plus the added one, less the removed one.
    EXPECT_EQ(rs.recordCount(), 4u);
    rs.edit();
    rs.setField("Nazev", db::Value{std::string("Vata")});
    // No bound control changed, so Validate has nothing to save and the pending edit is stored by
    // update itself.
    rs.update();
    f->datMat.refresh();
    EXPECT_EQ(f->txtNazev.text(), "Vata");
}

TEST_F(DataControlTest, ReadOnlyControlRefusesChangesAndParametersStayValues) {
    f->datMat.readOnly = true;
    f->datMat.setRecordSource("SELECT * FROM Materialy WHERE Nazev = ?", {db::Value{std::string("O'Brienova deska")}});
    // The changed access mode and query take effect here, not when they are set. The apostrophe
    // has to reach the query as part of the value for the one row to match.
    f->datMat.refresh();
    DataRecordset& rs = f->datMat.recordset();
    EXPECT_EQ(rs.recordCount(), 1u);
    EXPECT_FALSE(rs.updatable());
    EXPECT_THROW(rs.addNew(), Error);
    f->datMat.databaseName = (file.parent_path() / "neni.mdb").string();
    try {
        f->datMat.refresh();
        // Reached only if refresh did not throw. The try block is used instead of EXPECT_THROW so
        // that the error number can be checked too.
        ADD_FAILURE() << "a missing database opened";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), db::kCannotOpen);
    }
}

}  // namespace
}  // namespace vbf
