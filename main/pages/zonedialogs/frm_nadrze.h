// frm_nadrze.h: frmNadrzeVyt, frmNadrzeTV and frmNadrzeChladu, the twin dialogs of the sources that cover
// one storage tank of a zone (heating, hot water, cold) and their shares, or "all systems and their
// sources". The tank row comes in the request (names and shares of up to nine sources, the flag); the
// confirmed shares and flag come back in result(), none after Storno (the dialogs have no close box).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "main/pages/zonedialogs/source_dialog.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

enum class TankKind { Heating, HotWater, Cold };

struct TankRequest {
  int tank = 1;                            // 1..5
  std::array<std::string, 9> sources;      // the tank row's names (trimmed, packed from the first)
  std::array<float, 9> shares{};           // their shares [%]
  bool allSystems = false;                 // column 19
};

struct TankChoice {
  std::array<float, 9> shares{};           // the share fields as they stand
  bool allSystems = false;
};

// "Vložit shodné podíly": the first n − 1 of n sources get 100 / n ("##0.0"), the last one the rest to
// 100 of the values so written.
[[nodiscard]] std::vector<std::string> EqualShares(int n, char separator);
// Shares that close to 100: each but the last as its "##0.0" text, the last 100 less the values so
// written (no lower bound).
[[nodiscard]] std::vector<std::string> ClosedShares(const std::vector<float>& values, char separator);

class frmNadrze : public vbf::Form {
 public:
  frmNadrze(vbf::Runtime& rt, TankKind kind, DialogEnvironment env);

  void Present(const TankRequest& request);
  [[nodiscard]] const std::optional<TankChoice>& result() const { return result_; }
  [[nodiscard]] static const char* FormName(TankKind kind);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::Frame Frame1;
  vbf::ControlArray<vbf::Label> Label3;
  vbf::ControlArray<vbf::TextBox> txtZdroj1, txtZdroj3;
  vbf::ControlArray<vbf::Label> Label40, Label4;
  vbf::CommandButton cmdRozdelit;
  vbf::CheckBox chkSoustavy, chkPouzit;
  vbf::Label lblNadrz;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  void InitTexts();
  void UpdateShareTotal();
  void Confirm();
  [[nodiscard]] float value(int i) const;

  TankKind kind_;
  DialogEnvironment env_;
  int count_ = 0;
  std::optional<TankChoice> result_;
};

}  // namespace zonedialogs
