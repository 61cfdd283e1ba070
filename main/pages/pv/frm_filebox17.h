// frm_filebox17.h: frmFilebox17, the photovoltaic page over the zone's file base + "F" + NN (one
// PvSystemRecord per group of identically installed panels): the panel and its temperature and
// low-irradiance models, orientation, mounting and shading, the panel count, the inverter and the
// losses. Closing checks the forms and runs every system hour by hour over the task's climate data
// (pv_production_run.h), charting the run and handing the zone's monthly production to the zone page.
//
// The page's run computes with the solar model of the protocols (kProtocolSolarSystems: solar constant
// 1367, the (1 + cos β) ground factor, 0 for a negative base with a non-integer exponent) and with the
// latitude and albedo copied into the record, while the calculation module uses 1370, (1 − cos β),
// signed powers and the task's own latitude and albedo: the page's monthly production is a preview and
// differs slightly from the production the calculation reports.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/records/pv_system_record.h"
#include "main/ui/data_page.h"
#include "main/ui/zone_page_link.h"
#include "main/ui/zone_solar_pages.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

struct PvPageContext {
  std::string taskBase;            // the task path without extension, ending with the dot
  ZonePageLink* zonePage = nullptr;  // txtFN and txtProdFV
  SolarPageTaskValues task;
};

class frmFilebox17 : public DataPage {
 public:
  frmFilebox17(vbf::Runtime& rt, PageServices& services, PvPageContext context);

  static PageTraits Traits();
  static constexpr int kFirstNumber = 2, kLastNumber = 17;

  vbf::TabControl SSTab1;
  vbf::Frame Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7;
  vbf::Panel3D pnlSchema;
  vbf::ControlArray<vbf::Shape> shpSchema;     // the system's picture: panel, protections, inverter, meter
  vbf::ControlArray<vbf::LineCtl> linSchema;  // and the wires between them
  vbf::ControlArray<vbf::Label> Label2;
  vbf::Label Label23;
  vbf::TextBox cmbTypPanelu;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;
  vbf::ComboBox cmbTypVypTepl, cmbUsporVrstev, cmbTypVypZareni, cmbTechnologie, cmbOrientace, cmbInstalace, cmbStineni,
      cmbOznaceniStridace;
  vbf::ControlArray<vbf::Shape> Shape5;  // the rectangles around the seven choice lists, in their order above
  vbf::CommandButton cmdKatFV;
  vbf::Panel3D SSPanel4;
  vbf::PictureBox pctProdukce;
  vbf::Label lblNazev, lblProd;
  vbf::ProgressBar ProgressBar1;

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void FormStored() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;

  // The selected overview row from the fields on screen.
  void UpdateOverviewLine();
  // The list rules (a click, or a selection set by the page).
  void ChooseTemperatureMethod(int index);
  void ChooseLowIrradianceMethod(int index);
  void ChooseOrientation(int index);
  void ChooseMounting(int index);
  void ChooseShading(int index);
  // The efficiencies of a built-in inverter named in cmbOznaceniStridace.
  void SetInverterEfficiencies();
  // The panel catalogue take-over (cmdKatFV).
  void TakePanelFromCatalogue();
  // The warning button beside txtNumber(i).
  void NumberWarningPressed(int i);
  void HideFieldWarnings();
  // The closing (QueryUnload): false keeps the page open.
  bool ClosePage();
  // The zone's monthly production [kWh] of the last closing's run.
  [[nodiscard]] const std::array<float, 12>& MonthlyPvProduction() const { return monthly_; }

 private:
  void loadTexts();
  void selectDefaultChoices();
  void drawSchema();
  void fitFramesToScreen(int dpi);
  void wireFields();
  [[nodiscard]] double number(int i) const;
  bool checkFormsOnClose();

  PvPageContext context_;
  int16_t zone_ = 0;
  std::array<float, 12> monthly_{};
  // What ShowFormRecord put into each number field: a field still showing it keeps the stored bytes.
  std::array<std::string, kLastNumber + 1> shownNumbers_{};
};

}  // namespace pages
