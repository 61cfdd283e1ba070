// frm_select_win_id.h: frmSelectWinID, the modal choice of the openings (windows and doors of the zone)
// placed in one opaque construction: the zone's openings of the construction's orientation that no
// other construction holds, in two lists (included in the calculation, left out) with check marks;
// a new opening can be added through the new-opening page and openings deleted from the zone's file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "main/ui/form_growth.h"
#include "main/ui/page_services.h"
#include "main/pages/openings/opening_selection.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"

namespace pages::openings {

// What the opaque page hands over.
struct SelectWinIdRequest {
  std::filesystem::path openingFile;  // base + "O" + NN
  std::vector<float> usedIds;         // placed in the construction being edited
  std::vector<float> forbiddenIds;    // placed in the zone's other constructions
  int orientation = 0;                // the construction's orientation
  // Shows the new-opening page for a new opening of this orientation; true when it was kept as the
  // last record of the opening file. Empty: no new-opening page, the button is disabled.
  std::function<bool(int orientation)> newOpening;
};

class frmSelectWinID : public vbf::Form {
 public:
  frmSelectWinID(vbf::Runtime& rt, PageServices& services, SelectWinIdRequest request);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::ListView lstView, lstView1;
  vbf::CommandButton cmdPridat, cmdDelete, cmdDelete1, cmdOK, cmdZrusit;

  // The ids of the ticked rows, lstView first, at most 100; nullopt when the user cancelled.
  [[nodiscard]] std::optional<std::vector<float>> chosenIds() const;
  [[nodiscard]] int tickCount() const { return ticks_; }

  void AddNewOpening();
  void DeleteSelected(bool includedList);

 private:
  void loadTexts();
  void buildLists();
  void addRow(const SelectableOpening& row);
  void countTick(const vbf::ListItem& item);
  void withChangeCheck(const std::function<void()>& change);

  PageServices& services_;
  SelectWinIdRequest request_;
  FormGrowth growth_;
  int ticks_ = 0;
  bool confirmed_ = false;
};

}  // namespace pages::openings
