// layout_check_forms.cpp: the heat-source dialog adding a second source to heating system 1 at 70/30
// (no task files: the choice list stays empty); a third cooling source as a supplementary one; a
// second hot-water source by temperature range; the first of two
// dehumidifiers edited;
// a heating tank covered by three sources; the monthly averages of a zone with three sub-zones.
#include "main/pages/zonedialogs/layout_check_forms.h"

#include "main/pages/zonedialogs/frm_info_mes_hodnoty.h"
#include "main/pages/zonedialogs/frm_nadrze.h"
#include "main/pages/zonedialogs/frm_zdroj_chlaz.h"
#include "main/pages/zonedialogs/frm_zdroj_tv.h"
#include "main/pages/zonedialogs/frm_zdroj_vlhkost.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "main/pages/zonedialogs/frm_zmena_t.h"

namespace zonedialogs {

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmZmenaT",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<frmZmenaT>(rt, 20.0f, ','); }},
          {"Kalorin2023", "frmInfoMesHodnoty", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmInfoMesHodnoty>(rt);
             const char* tabs[] = {"Teplá voda", "Vytápění", "Chlazení"};
             for (int t = 0; t < 3; ++t) dialog->SSTab1.setTabCaption(t, tabs[t]);
             for (int i = 0; i < 12; ++i) dialog->txtTe[12 + i].setText(i < 4 || i > 8 ? "20,4" : "19,8");
             return dialog;
           }},
          {"Kalorin2023", "frmZdrojVytap", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmZdrojVytap>(rt, DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             SourceRequest request;
             request.count = 1;
             request.slot = 2;
             request.systemNames = {"Kotel", "", ""};
             dialog->Present(request);
             dialog->txtNumb[1].setText("30");
             return dialog;
           }},
          {"Kalorin2023", "frmZdrojChlaz", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmZdrojChlaz>(rt, DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             SourceRequest request;
             request.count = 2;
             request.slot = 3;
             request.shareMode = 1;
             request.systemNames = {"Chladič", "Split", ""};
             dialog->Present(request);
             return dialog;
           }},
          {"Kalorin2023", "frmZdrojTV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmZdrojTV>(rt, DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             SourceRequest request;  // a second source by temperature range beside one up to 35 °C
             request.count = 1;
             request.slot = 2;
             request.shareMode = 1;
             request.upperTemperatures = {35, 0, 0};
             request.systemNames = {"Tepelné čerpadlo", "", ""};
             dialog->Present(request);
             return dialog;
           }},
          {"Kalorin2023", "frmZdrojOdvlhc", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmZdrojVlhkost>(rt, HumidityPurpose::Dehumidification,
                                                             DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             SourceRequest request;
             request.adding = false;
             request.count = 2;
             request.slot = 1;
             request.shares = {60, 40, 0};
             request.editedName = "Odvlhčovač";
             dialog->Present(request);
             return dialog;
           }},
          {"Kalorin2023", "frmNadrzeVyt", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmNadrze>(rt, TankKind::Heating, DialogEnvironment{"", ',', nullptr, {}});
             TankRequest request;
             request.sources = {"Kotel", "Tepelné čerpadlo", "Kotel soustavy 2"};
             request.shares = {50, 30, 20};
             dialog->Present(request);
             return dialog;
           }}};
}

}  // namespace zonedialogs
