// data_control.h: DataControl, the data control over a catalogue database (platform/db), and the
// record set the windows reach through it. DatabaseName and RecordSource (a SELECT whose values go
// to its "?" parameters, never into the SQL text) are design properties; Refresh opens the record
// set. Bound text boxes and labels (bind) show the current record's fields.
//
// Every move, AddNew, Update, Delete and FindFirst through recordset() first raises
// Validate(Action, Save): Save tells whether a bound control's content changed; the handler may
// set Action to 0 to cancel the operation, or Save to false to drop the changes. Saved changes are
// written to the current record (Edit + Update, or into the record being added) before the
// operation. After the current record changed, the bound controls show it (their DataChanged is
// cleared) and Reposition is raised. Database errors are thrown as vbf::Error with the database's
// number (3021 no current record, 3027 read-only, ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/control.h"

namespace vbf {

class DataControl;
class Label;
class TextBox;

// The Action codes of Validate.
namespace dataAction {
constexpr int Cancel = 0, MoveFirst = 1, MovePrevious = 2, MoveNext = 3, MoveLast = 4, AddNew = 5,
              Update = 6, Delete = 7, Find = 8, Close = 10;
}

// EditMode as the system compares it.
enum class EditMode { None = 0, Edit = 1, Add = 2 };

class DataRecordset {
public:
    explicit DataRecordset(DataControl& control) : control_(control) {}

    [[nodiscard]] bool eof() const;
    [[nodiscard]] bool bof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    [[nodiscard]] std::size_t recordCount() const;

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void remove();  // Delete
    [[nodiscard]] bool updatable() const;
    [[nodiscard]] EditMode editMode() const;

    // Fields(name): the value; setField during Edit or AddNew.
    [[nodiscard]] platform::db::Value fields(std::string_view name) const;
    [[nodiscard]] std::string fieldText(std::string_view name) const;
    void setField(std::string_view name, platform::db::Value value);

    void findFirst(const platform::db::Criterion& criterion);
    [[nodiscard]] bool noMatch() const;
    // A record set of its own over the same rows: moving it moves neither the control nor its
    // bound controls, and raises no events.
    [[nodiscard]] platform::db::RecordSet clone() const;

private:
    DataControl& control_;
};

class DataControl : public Control {
public:
    using Control::Control;

    std::string databaseName;
    bool readOnly = false;
    // The text between the move buttons: the control's name until a caption is set.
    [[nodiscard]] const std::string& caption() const { return caption_.empty() ? name() : caption_; }
    void setCaption(std::string_view text);
    [[nodiscard]] const std::string& recordSource() const { return recordSource_; }
    void setRecordSource(std::string_view select, std::vector<platform::db::Value> parameters = {});

    // Opens the database and runs the record source; the bound controls show the first record.
    void refresh();
    [[nodiscard]] bool isOpen() const { return rows_.has_value(); }
    // Throws Error 91 before the first refresh.
    [[nodiscard]] DataRecordset& recordset();

    // Binds a text box or a label to a field of this control's record set.
    void bind(TextBox& box, std::string_view field);
    void bind(Label& label, std::string_view field);

    // The unload of the form that holds the control: Validate(Close, Save), then the save of the
    // changed bound controls when Save is left true. Nothing happens before the first refresh.
    void close();

    Event<> Reposition;
    Event<int&, bool&> Validate;  // Action, Save

private:
    friend class DataRecordset;
    [[nodiscard]] platform::db::RecordSet& rows();
    [[nodiscard]] const platform::db::RecordSet& rows() const;
    // Validate and the save of changed bound controls; false when the handler cancelled.
    [[nodiscard]] bool validate(int action);
    void saveBound();
    void showCurrent();
    [[nodiscard]] bool anyBoundChanged() const;

    std::string caption_;
    std::string recordSource_;
    std::vector<platform::db::Value> parameters_;
    std::optional<platform::db::RecordSet> rows_;
    std::vector<Control*> bound_;
    DataRecordset recordset_{*this};
};

}  // namespace vbf
