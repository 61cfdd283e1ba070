// insertion_dialogs.h: the two questions on which side of the current item something is inserted:
// frmVlozZonu for a copy of the selected zone (zone page), frmVlozRadku for a new row of the layer
// table (construction-type page). Neither changes any data; the caller inserts.
#pragma once

#include <cstdint>

#include "main/dialogs/before_after_choice.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace dialogs {

class frmVlozZonu : public BeforeAfterChoice {
 public:
  explicit frmVlozZonu(vbf::Runtime& rt);
};

// InsertRowPosition: 0 cancelled, 1 before the current row, 2 after it.
enum class InsertRowPosition : std::int16_t { Cancelled = 0, Before = 1, After = 2 };

class frmVlozRadku : public vbf::Form {
 public:
  frmVlozRadku(vbf::Runtime& rt, InsertRowPosition& position);
  vbf::Frame Frame3D1;
  vbf::OptionButton optPred, optZa;
  vbf::Label Label1;
  vbf::CommandButton cmdOK, cmdZrus;

 private:
  InsertRowPosition& position_;
};

enum class ZoneCopySide { Cancelled, Before, After };

// The zone page's exchange: placed, modal; "ANO" with optPred is before, with optZa after.
[[nodiscard]] ZoneCopySide AskZoneCopySide(vbf::Runtime& rt, const shell::ShellState& state);

enum class InsertedRow { FromClipboard, Empty };

// The layer table's exchange: the caption names the row's kind; "after" cannot be chosen on the
// table's last row, where a row after it would fall off the table.
[[nodiscard]] InsertRowPosition AskInsertRowPosition(vbf::Runtime& rt, const shell::ShellState& state,
                                                     InsertedRow row, bool on_last_row);

}  // namespace dialogs
