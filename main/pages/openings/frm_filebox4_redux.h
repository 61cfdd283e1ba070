// frm_filebox4_redux.h: frmFilebox4_redux, the new-opening page: one new window or door described
// while openings are placed in an opaque construction. Loading appends the new opening to the zone's
// opening file under the next opening id (or takes over the file's only, empty record); closing asks
// whether to use it: kept() is true when it stays as the file's last record for the construction, and
// a discarded opening leaves the file as it was (its only record blanked).
//
// This page holds the opening's basic data: type, dimensions, count, U, g, orientation, slope and the
// requirement code with its three values; the rest of the record keeps the blank opening's values.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/records/transparent_record.h"
#include "main/pages/framework/page_services.h"
#include "main/pages/openings/window_type_list.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages::openings {

struct NewOpeningRequest {
  std::filesystem::path openingFile;  // base + "O" + NN
  std::string taskBase;               // for the window types (DT7)
  int orientation = 0;                // the construction's orientation
  int calculationType = 0;            // the task page's calculation type (list position)
  float* lastOpeningId = nullptr;     // the task's last opening id, raised by one for the new opening
  float zoneTemperature = 20;         // the zone's design interior temperature, for the required U
};

class frmFilebox4_redux : public vbf::Form {
 public:
  frmFilebox4_redux(vbf::Runtime& rt, PageServices& services, NewOpeningRequest request);

  vbf::Menu mnuKonec;
  vbf::CheckBox chkZahrnout;
  vbf::ControlArray<vbf::Label> Label2, lblJ;
  vbf::ComboBox txtString, Combo1, cmbTyp, cmbTyp_KOD;
  vbf::Label lblID;
  vbf::TextBox txtKomentar, txtArea;
  vbf::ControlArray<vbf::TextBox> txtNumber;

  // True after closing when the new opening is to be placed in the construction.
  [[nodiscard]] bool kept() const { return kept_; }
  [[nodiscard]] const common::records::TransparentRecord& opening() const { return record_; }

  void ChooseWindowType(int index);
  // The requirement code chosen (cmbTyp): the three required values locked and computed, or open
  // for hand entry (a cold store, the user's own type) when the task is evaluated hourly.
  void RequirementTypeClicked();
  // The closing's question and checks; false keeps the page open.
  bool CloseChecks();

 private:
  void loadTexts();
  void wireFields();
  void initOpening();
  void showRecord();
  void gather();
  void store();
  void discard();
  void updateArea();
  [[nodiscard]] double number(int i) const;

  PageServices& services_;
  NewOpeningRequest request_;
  std::vector<WindowTypeEntry> types_;
  common::records::TransparentRecord record_;
  std::size_t recordNumber_ = 0;  // the opening's record in the file, from 1
  bool kept_ = false;
};

}  // namespace pages::openings
