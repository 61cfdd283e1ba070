// frm_filebox24.h: frmFilebox24, the solar collector page over the zone's file base + "K" + NN (one
// CollectorSystemRecord per group of identical collectors): the collector with its 17 presets, type,
// aperture and efficiency coefficients, the incidence-angle modifier curves (entered, derived from the
// 50° value or estimated by type, drawn on one scale), orientation, tilt, shading, the fluid's mean
// temperature and the count. Closing checks the forms and runs every system hour by hour over the
// task's climate data (collector_production_run.h), handing the zone's monthly heat to the zone page.
// The preview differs from the calculation's heat as collector_production_run.h explains.
#pragma once

#include <array>
#include <map>
#include <string>

#include "common/records/collector_system_record.h"
#include "main/pages/collectors/collector_presets.h"
#include "main/ui/data_page.h"
#include "main/ui/solar_page_fields.h"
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

struct CollectorPageContext {
  std::string taskBase;              // the task path without extension, ending with the dot
  ZonePageLink* zonePage = nullptr;  // txtFN and txtKolektProd
  SolarPageTaskValues task;
};

class frmFilebox24 : public DataPage {
 public:
  frmFilebox24(vbf::Runtime& rt, PageServices& services, CollectorPageContext context);

  static PageTraits Traits();
  static constexpr int kFirstNumber = 2, kLastNumber = 10;

  vbf::Frame Frame1, Frame2, Frame5;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> Label2, lblUhelKL, lblUhelKT;
  vbf::Label Label23;
  vbf::ComboBox cmbTypPanelu;  // the name, with the presets in its list
  vbf::ControlArray<vbf::TextBox> txtNumber, txtKL, txtKT;
  vbf::ControlArray<vbf::CommandButton> cmdNumber, cmdKL, cmdKT;
  vbf::ComboBox cmbTypKolektoru, cmbZadaniKL, cmbZadaniKT, cmbOrientace, cmbStineni;
  // The rectangles round the six one-line lists: cmbTypPanelu, cmbTypKolektoru, cmbOrientace,
  // cmbStineni, cmbZadaniKL, cmbZadaniKT.
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::PictureBox pctKL, pctKT;
  vbf::Panel3D SSPanel4;
  vbf::PictureBox pctProdukce;
  vbf::Label lblNazev, lblProd;
  vbf::ProgressBar ProgressBar1;

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void FormStored() override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;

  void RefreshCurrentLine();
  void ApplyCollectorPreset();
  void ChooseCollectorType(int index);
  void ChooseLongitudinalEntry(int index);
  void ChooseTransverseEntry(int index);
  void SetModifierTabs(bool single_curve);
  void EstimateLongitudinalModifiers();
  void EstimateTransverseModifiers();
  void DeriveLongitudinalModifiersFrom50();
  void DrawModifierCurves();
  void HideFieldWarnings();
  // The closing (QueryUnload): false keeps the page open.
  bool ClosePage();
  [[nodiscard]] const std::array<float, 12>& MonthlyCollectorYield() const { return monthly_; }

 private:
  void loadTexts();
  void fitFramesToScreen(int dpi);
  void wireFields();
  void wireModifiers(vbf::ControlArray<vbf::TextBox>& fields, vbf::ControlArray<vbf::CommandButton>& warnings,
                     bool longitudinal);
  void checkValueAt50();
  [[nodiscard]] double number(const vbf::TextBox& box) const;
  [[nodiscard]] collectors::ModifierCurve curve(const vbf::ControlArray<vbf::TextBox>& fields) const;
  void writeCurve(vbf::ControlArray<vbf::TextBox>& fields, const collectors::ModifierCurve& values);
  bool checkFormsOnClose();

  CollectorPageContext context_;
  int16_t zone_ = 0;
  std::array<float, 12> monthly_{};
  // What ShowFormRecord put into each number field: a field still showing it keeps the stored bytes.
  std::map<const vbf::TextBox*, std::string> shown_;
};

}  // namespace pages
