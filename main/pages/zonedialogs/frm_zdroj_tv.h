// frm_zdroj_tv.h: frmZdrojTV, the heat source of one hot-water system of a zone: one of the task's heat
// sources for hot water on the heat-source display, shared by percentages, by ranges of the water
// temperature (each source heats from the upper temperature of the one before) or as main and
// supplementary sources.
#pragma once

#include "main/pages/zonedialogs/frm_zdroj_vytap.h"

namespace zonedialogs {

// A heat source whose use includes hot water, with the efficiency or factor for hot water it needs.
[[nodiscard]] bool ListsAsHotWaterSource(const EquipmentRecord& r);

// The temperature ranges are in order: each source starts where the one before started at the
// earliest and ends at or above its own start (`lower`/`upper` of `rows` sources).
[[nodiscard]] bool TemperatureRangesInOrder(const std::array<float, 3>& lower, const std::array<float, 3>& upper, int rows);

class frmZdrojTV : public frmZdrojVytap {
 public:
  frmZdrojTV(vbf::Runtime& rt, DialogEnvironment env);

  vbf::ControlArray<vbf::TextBox> txtNumbT;       // txtNumb(3)/(4), (6)/(7), (8)/(9): from and to [°C]
  vbf::ControlArray<vbf::Label> Label60, Label80, Label90;
  vbf::Frame Frame4;
  vbf::ControlArray<vbf::Label> Label100, Label110;

  // The text box of txtNumb(i), 0..9.
  [[nodiscard]] vbf::TextBox& field(int i) { return i <= 2 ? txtNumb[i] : i == 5 ? txtNumb5[5] : txtNumbT[i]; }

 protected:
  [[nodiscard]] bool Lists(const EquipmentRecord& r) const override { return ListsAsHotWaterSource(r); }
  [[nodiscard]] ShownPurposeValues ShownPurposes(int use) const override;
  [[nodiscard]] float NominalOutput() const override;
  [[nodiscard]] RoleRows Roles() override { return {Frame4, Label100, Label110}; }
  void ShowModeFrames(int mode) override;
  [[nodiscard]] std::string ShareRefusal(const std::array<float, 3>& shares, int rows) const override;
  void InitSettings() override;
  void PresentSettings(const SourceRequest& request, int rows, const std::string& handled) override;
  void TakeSettings(SourceChoice& choice) const override;

 private:
  void WireTemperatures();
  [[nodiscard]] float value(int i) const;
  [[nodiscard]] int rows() const;
};

}  // namespace zonedialogs
