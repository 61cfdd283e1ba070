// data_control.cpp: the data control's record set, Validate before and Reposition after each
// operation, and the bound controls filled from and saved to the current record.
#include "platform/forms/data_control.h"

#include <charconv>

#include "platform/forms/error.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/text/decimal_text.h"

namespace vbf {
namespace {

namespace db = platform::db;

// Turns a failed status into an Error carrying the database's own number and text. As it throws,
// steps written after a checked call are skipped: a failed move does not reach showCurrent.
void check(const db::Status& status) {
    if (!status.ok()) throw Error(status.number(), status.error().description);
}

// The pointer cast yields null for a label, and the reference cast after it throws std::bad_cast
// for a control that is neither kind. A further kind of bound control needs a branch here, in
// contentOf and in show.
DataBound& boundOf(Control* c) {
    if (auto* t = dynamic_cast<TextBox*>(c)) return *t;
    return dynamic_cast<Label&>(*c);
}

std::string contentOf(Control* c) {
    if (auto* t = dynamic_cast<TextBox*>(c)) return t->text();
    return dynamic_cast<Label&>(*c).caption();
}

void show(Control* c, const std::string& text) {
    if (auto* t = dynamic_cast<TextBox*>(c)) {
        t->showDataText(text);
        return;
    }
    dynamic_cast<Label&>(*c).setCaption(text);
    // Cleared after the caption is set, so that filling a label does not count as an edit in
    // anyBoundChanged.
    boundOf(c).dataChanged = false;
}

// A control's text as a field value of the kind the field holds now: numbers stay numbers (an
// empty text is null), texts stay texts.
db::Value valueOf(const std::string& text, const db::Value& current) {
    // The kind comes from the value held now, not from a column type, so a field holding null
    // takes the text path.
    const bool numeric = std::holds_alternative<std::int64_t>(current) || std::holds_alternative<double>(current);
    if (text.empty()) return numeric ? db::Value{} : db::Value{std::string()};
    if (std::holds_alternative<std::int64_t>(current)) {
        std::int64_t v = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be consumed: "0,5" stops at the comma and "12a" at the letter.
        // These, and a number too large for 64 bits, go on to the decimal parse.
        if (ec == std::errc() && end == text.data() + text.size()) return v;
    }
    if (numeric) {
        // Works on a copy, so "0,045" parses as 0.045 while a text that is no number is returned
        // below as it was typed.
        std::string dotted = text;
        for (char& ch : dotted)
            if (ch == ',') ch = '.';
        if (const auto v = platform::text::parse_decimal(dotted)) return *v;
    }
    return text;
}

}  // namespace

// --- DataControl ----------------------------------------------------------------------------

void DataControl::setRecordSource(std::string_view select, std::vector<db::Value> parameters) {
    // Stored for the next refresh; a record set already open keeps its rows.
    recordSource_ = std::string(select);
    parameters_ = std::move(parameters);
}

void DataControl::setCaption(std::string_view text) {
    // Compares with the shown caption, which falls back to the name, so setting the name on an
    // unset caption raises no change.
    if (text == caption()) return;
    caption_ = std::string(text);
    changed("Caption");
}

void DataControl::refresh() {
    // Both results stay local until they have succeeded, so a failed open or query throws with the
    // former record set still in place. No Validate is raised here: unsaved content of bound
    // controls is overwritten by showCurrent.
    auto database = db::Database::open(databaseName, readOnly ? db::Access::ReadOnly : db::Access::Writable);
    if (!database) throw Error(database.error().number, database.error().description);
    auto opened = database->open_recordset(recordSource_, parameters_);
    if (!opened) throw Error(opened.error().number, opened.error().description);
    rows_.emplace(std::move(opened.value()));
    showCurrent();
}

// The returned object looks up rows_ through its control at each call, so a reference taken
// earlier works on the new rows after another refresh.
DataRecordset& DataControl::recordset() {
    if (!rows_) throw ErrorAbout(err::ObjectNotSet, "ovládací prvek dat nemá sadu záznamů (nejprve Refresh)");
    return recordset_;
}

db::RecordSet& DataControl::rows() {
    if (!rows_) throw ErrorAbout(err::ObjectNotSet, "ovládací prvek dat nemá sadu záznamů (nejprve Refresh)");
    return *rows_;
}

const db::RecordSet& DataControl::rows() const { return const_cast<DataControl*>(this)->rows(); }

// Keeps a plain pointer without owning the box, which must live as long as records are shown or
// saved. The box is filled at the next showCurrent, not here.
void DataControl::bind(TextBox& box, std::string_view field) {
    box.dataSource = this;
    box.dataField = std::string(field);
    bound_.push_back(&box);
}

void DataControl::bind(Label& label, std::string_view field) {
    label.dataSource = this;
    label.dataField = std::string(field);
    bound_.push_back(&label);
}

bool DataControl::anyBoundChanged() const {
    for (Control* c : bound_)
        if (boundOf(c).dataChanged) return true;
    return false;
}

// The handler gets both values by reference. Setting the action to 0 stops the caller; another
// code has no effect, as callers go on with their own operation. The save runs before the caller
// moves, while the record being left is still current.
bool DataControl::validate(int action) {
    bool save = anyBoundChanged();
    Validate(action, save);
    if (action == dataAction::Cancel) return false;
    if (save) saveBound();
    return true;
}

// The result is dropped because there is no operation to stop; cancelling here just skips the
// save.
void DataControl::close() {
    if (!rows_) return;
    (void)validate(dataAction::Close);
}

void DataControl::saveBound() {
    db::RecordSet& r = rows();
    // A pending Edit or AddNew is joined, so values given through setField and bound content are
    // stored by the same update. Otherwise an edit is started, unless there is no record to write
    // to.
    if (r.edit_mode() == db::EditMode::None) {
        if (!r.has_current()) return;
        check(r.edit());
    }
    for (Control* c : bound_) {
        DataBound& b = boundOf(c);
        if (!b.dataChanged) continue;
        // Read first because valueOf picks the new value's kind from the present one.
        auto current = r.field(b.dataField);
        if (!current) throw Error(current.error().number, current.error().description);
        check(r.set_field(b.dataField, valueOf(contentOf(c), current.value())));
        b.dataChanged = false;
    }
    check(r.update());
}

void DataControl::showCurrent() {
    db::RecordSet& r = rows();
    for (Control* c : bound_) {
        std::string text;
        // Past either end or in an empty set, the controls get empty text instead of an error.
        if (r.has_current()) {
            auto value = r.field(boundOf(c).dataField);
            if (!value) throw Error(value.error().number, value.error().description);
            text = db::to_text(value.value());
        }
        show(c, text);
    }
    // Raised last, so that handlers find the controls already filled.
    Reposition();
}

// --- DataRecordset --------------------------------------------------------------------------

bool DataRecordset::eof() const { return control_.rows().eof(); }
bool DataRecordset::bof() const { return control_.rows().bof(); }
std::size_t DataRecordset::recordCount() const { return control_.rows().record_count(); }
bool DataRecordset::updatable() const { return control_.rows().updatable(); }
bool DataRecordset::noMatch() const { return control_.rows().no_match(); }
db::RecordSet DataRecordset::clone() const { return control_.rows().clone(); }

EditMode DataRecordset::editMode() const {
    switch (control_.rows().edit_mode()) {
        case db::EditMode::Edit: return EditMode::Edit;
        case db::EditMode::Add: return EditMode::Add;
        default: return EditMode::None;
    }
}

// The order holds for the four moves: validate and save on the old record, move, then show. A
// cancelled or failing move leaves the controls as they are and raises no Reposition.
void DataRecordset::moveFirst() {
    if (!control_.validate(dataAction::MoveFirst)) return;
    check(control_.rows().move_first());
    control_.showCurrent();
}

void DataRecordset::moveLast() {
    if (!control_.validate(dataAction::MoveLast)) return;
    check(control_.rows().move_last());
    control_.showCurrent();
}

void DataRecordset::moveNext() {
    if (!control_.validate(dataAction::MoveNext)) return;
    check(control_.rows().move_next());
    control_.showCurrent();
}

void DataRecordset::movePrevious() {
    if (!control_.validate(dataAction::MovePrevious)) return;
    check(control_.rows().move_previous());
    control_.showCurrent();
}

void DataRecordset::addNew() {
    if (!control_.validate(dataAction::AddNew)) return;
    check(control_.rows().add_new());
    // Blanks the controls directly, without reading the new record's fields as showCurrent would.
    for (Control* c : control_.bound_) show(c, "");
    control_.Reposition();
}

void DataRecordset::edit() { check(control_.rows().edit()); }

void DataRecordset::update() {
    db::RecordSet& r = control_.rows();
    // Read before validate, whose save may complete the add and reset the mode.
    const bool adding = r.edit_mode() == db::EditMode::Add;
    if (!control_.validate(dataAction::Update)) return;  // a save there has stored the record
    // Still pending when validate saved nothing, for example after edit and setField with no bound
    // control changed.
    if (r.edit_mode() != db::EditMode::None) check(r.update());
    if (adding) control_.showCurrent();  // the record current before AddNew is shown again
}

void DataRecordset::cancelUpdate() {
    control_.rows().cancel_update();
    control_.showCurrent();
}

// The controls are not refilled here; they keep the removed record's text until a later move or
// refresh.
void DataRecordset::remove() {
    if (!control_.validate(dataAction::Delete)) return;
    check(control_.rows().remove());
}

db::Value DataRecordset::fields(std::string_view name) const {
    auto value = control_.rows().field(name);
    if (!value) throw Error(value.error().number, value.error().description);
    return value.value();
}

std::string DataRecordset::fieldText(std::string_view name) const { return db::to_text(fields(name)); }

void DataRecordset::setField(std::string_view name, db::Value value) {
    check(control_.rows().set_field(name, std::move(value)));
}

void DataRecordset::findFirst(const db::Criterion& criterion) {
    if (!control_.validate(dataAction::Find)) return;
    check(control_.rows().find_first(criterion));
    // Without a match the controls stay as they were and no Reposition is raised.
    if (!control_.rows().no_match()) control_.showCurrent();
}

}  // namespace vbf
