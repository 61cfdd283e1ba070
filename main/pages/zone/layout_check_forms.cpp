#include "main/pages/zone/layout_check_forms.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/transparent_record.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/shell/shell_state.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zone/zone_sources_fixture.h"  // source lists
#include "platform/forms/list_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages::zone {
namespace {

// The page over a task of two zones in a folder of its own, shown at zone 1 with an opening and a
// sub-zone, so the envelope overview and the sub-zone panel show lines.
struct ZonePageFakes {
  ZonePageFakes() {
    namespace r = common::records;
    r::TransparentRecord opening;
    opening.set_i16("IncludeInCalculation", 1);
    opening.set_text("WindowTypeName", "Okno obývacího pokoje");
    opening.set_text("RequirementCode", "WinExtVe11");
    opening.set_i16("WindowCount", 2);
    opening.set_f32("Width", 1.2f);
    opening.set_f32("Height", 1.5f);
    opening.set_f32("UValue", 1.1f);
    opening.set_f32("RequiredU20", 1.5f);
    (void)r::write_records<r::TransparentRecordLayout>(task.base + "O01", std::vector{opening});
    r::SubZoneRecord sub = r::new_sub_zone_record();
    sub.set_text("Name", "Obytné místnosti");
    sub.set_f32("Volume", 400);
    sub.set_f32("AirVolume", 320);
    sub.set_f32("ReferenceFloorSpace", 120);
    sub.set_f32("InternalFloorSpace", 100);
    sub.set_f32("DesignInternalTemperature", 20);
    sub.set_u8("Heated", 1);
    (void)r::write_records<r::SubZoneRecordLayout>(task.base + "D01", std::vector{sub});
    // Monthly operating values, so the charts of the hourly tab show bars.
    auto zone = testing::CompleteZone("Byt");
    zone.set_u8("Chlazeni", 1);
    zone.set_u8("Zvlhcovani", 1);
    for (std::size_t m = 1; m <= 12; ++m) {
      const float winter = m <= 3 || m >= 10 ? 1.0f : 0.0f;
      zone.set_f32("vyt_Ti", 19.5f + 1.5f * winter, m);
      zone.set_f32("chlaz_Ti", 24.0f + 0.25f * static_cast<float>(m), m);
      zone.set_f32("osv_OsvetlenostDen", 150.0f + 20.0f * static_cast<float>(m), m);
      zone.set_f32("osv_OsvetlenostNoc", 40.0f, m);
      zone.set_f32("ZiskOsoby", 2.5f + winter, m);
      zone.set_f32("PodilPritomnostiOsob", 60.0f + 10.0f * winter, m);
      zone.set_f32("tv_ObjemTV", 4.0f + winter, m);
      zone.set_f32("hum_RH", 30.0f + 10.0f * winter, m);
    }
    zone.set_f32("vyt_Ti", 20.0f, 0);  // the yearly values beside the grids
    zone.set_f32("chlaz_Ti", 25.6f, 0);
    zone.set_f32("osv_OsvetlenostDen", 280.0f, 0);
    zone.set_f32("osv_OsvetlenostNoc", 40.0f, 0);
    zone.set_f32("ZiskOsoby", 2.9f, 0);
    zone.set_f32("PodilPritomnostiOsob", 64.0f, 0);
    zone.set_f32("tv_ObjemTV", 54.0f, 0);
    zone.set_f32("hum_RH", 34.0f, 0);
    task.WriteZones({zone, testing::CompleteZone("Garáž")});
  }
  testing::ZonePageTask task;
};

constexpr int kCogenerationPicture = -1;

// `tab`: the page of SSTab5 shown, so the check sees each of them.
class CheckedZonePage : private ZonePageFakes, public frmFilebox2 {
 public:
  CheckedZonePage(vbf::Runtime& rt, int tab) : frmFilebox2(rt, task.services(), task.context()) {
    Load += [this, tab] {
      if (tab == kCogenerationPicture) {  // the note in place of the cogeneration settings
        SSTab3.setTab(7);
        ctl<vbf::TabControl>("SSTab1", kProducedUseControl).setTab(kCogenerationUsePage);
      } else if (tab >= kMainTab) {
        SSTab3.setTab(tab - kMainTab);
      } else {
        SSTab5.setTab(tab);
      }
    };
  }
};

// The second page of an inner tab control of SSTab5 (SSTab25 on the lighting page, SSTab27 on the
// appliances page).
class InnerTabZonePage : private ZonePageFakes, public frmFilebox2 {
 public:
  InnerTabZonePage(vbf::Runtime& rt, int page, std::string tabs) : frmFilebox2(rt, task.services(), task.context()) {
    Load += [this, page, tabs] {
      SSTab5.setTab(page);
      ctl<vbf::TabControl>(tabs).setTab(1);
    };
  }
};

// The further settings of the produced energy with a generator as the source of electricity.
class ElectricityZonePage : private ZonePageFakes, public frmFilebox2 {
 public:
  explicit ElectricityZonePage(vbf::Runtime& rt) : frmFilebox2(rt, task.services(), task.context()) {
    Load += [this] {
      SSTab3.setTab(7);
      ctl<vbf::TabControl>("SSTab1", 7).setTab(2);
      ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 0).setListIndex(1);
    };
  }
};

// Renewables: the solar tab (both methods "computed" with months) and the two use pages.
class RenewablesZonePage : private ZonePageFakes, public frmFilebox2 {
 public:
  RenewablesZonePage(vbf::Runtime& rt, int use_page) : frmFilebox2(rt, task.services(), task.context()) {
    Load += [this, use_page] {
      ctl<vbf::ComboBox>("cmbVypocetFV").setListIndex(1);
      ctl<vbf::ComboBox>("cmbVypocetSolKol").setListIndex(1);
      for (int m = 0; m < 12; ++m) {
        ctl<vbf::TextBox>("txtProdFV", m).setText(std::to_string(100 + 20 * (6 - std::abs(m - 6))));
        ctl<vbf::TextBox>("txtKolektProd", m).setText(m == 0 ? "0" : "50");
      }
      ctl<vbf::ComboBox>("cmbVyuzitiFV").setListIndex(2);
      ctl<vbf::ComboBox>("cmbUcelFV", 0).setListIndex(2);
      if (use_page < 0) {
        SSTab3.setTab(6);
      } else {
        SSTab3.setTab(7);
        ctl<vbf::TabControl>("SSTab1", kProducedUseControl).setTab(use_page);
      }
    };
  }
};

// The lists that show only in some zones, with their frames: the warm-air and cold-air devices, the
// use of the waste heat from cooling and the use of cogeneration electricity (a cogeneration unit
// heats the zone).
struct FramedListsFakes : ZonePageFakes {
  FramedListsFakes() {
    auto zone = testing::CompleteZone("Byt");
    zone.set_u8("Chlazeni", 1);
    zone.set_u8("vyt_TypSoustavy", 1);
    zone.set_u8("chl_TypSoustavy", 1);
    zone.set_f32("vyt_PodilSoustavy", 100, 0);
    zone.set_u8("vyt_Zdroj.TypZdroje", 2, 0);
    zone.set_i16("VyuzitiOdpTepla_out", 2);
    task.WriteZones({zone, testing::CompleteZone("Garáž")});
  }
};

class FramedListsZonePage : private FramedListsFakes, public frmFilebox2 {
 public:
  FramedListsZonePage(vbf::Runtime& rt, int further_page) : frmFilebox2(rt, task.services(), task.context()) {
    Load += [this, further_page] {
      SSTab3.setTab(7);
      ctl<vbf::TabControl>("SSTab1", 7).setTab(further_page);
      ctl<vbf::TabControl>("SSTab1", kProducedUseControl).setTab(kCogenerationUsePage);
    };
  }
};

// Source lists: a first zone with sources, devices and a tank, shown on a systems page.
struct SourcesFakes : ZonePageFakes {
  SourcesFakes() { task.WriteZones({testing::ZoneWithSources(), testing::CompleteZone("Garáž")}); }
};

class SourcesZonePage : private SourcesFakes, public frmFilebox2 {
 public:
  SourcesZonePage(vbf::Runtime& rt, int page) : frmFilebox2(rt, task.services(), task.context()) {
    Load += [this, page] { SSTab3.setTab(page); };
  }
};

// The airtightness typed as q50: its box in the place of n50's.
class AirPermeabilityZonePage : private ZonePageFakes, public frmFilebox2 {
 public:
  explicit AirPermeabilityZonePage(vbf::Runtime& rt) : frmFilebox2(rt, task.services(), task.context()) {
    Load += [this] {
      SSTab3.setTab(1);
      ctl<vbf::ComboBox>("cmbTypTesnosti").setListIndex(1);
    };
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  std::vector<vbf::LayoutCheckEntry> entries;
  for (int tab = 0; tab < static_cast<int>(BasicsTabCaptions().size()); ++tab) {
    entries.push_back({"Kalorin2023", tab == 0 ? "frmFilebox2" : "frmFilebox2-SSTab5-" + std::to_string(tab),
                       [tab](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                         return std::make_unique<CheckedZonePage>(rt, tab);
                       }});
  }
  for (const auto& [page, tabs] : {std::pair{3, "SSTab25"}, std::pair{5, "SSTab27"}})
    entries.push_back({"Kalorin2023", std::string("frmFilebox2-") + tabs + "-1",
                       [page, tabs](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                         return std::make_unique<InnerTabZonePage>(rt, page, tabs);
                       }});
  entries.push_back({"Kalorin2023", "frmFilebox2-electricity", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                       return std::make_unique<ElectricityZonePage>(rt);
                     }});
  entries.push_back({"Kalorin2023", "frmFilebox2-SSTab3-1", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                       return std::make_unique<CheckedZonePage>(rt, kMainTab + 1);
                     }});
  entries.push_back({"Kalorin2023", "frmFilebox2-cogeneration", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                       return std::make_unique<CheckedZonePage>(rt, kCogenerationPicture);
                     }});
  // Renewables.
  entries.push_back({"Kalorin2023", "frmFilebox2-solar", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                       return std::make_unique<RenewablesZonePage>(rt, -1);
                     }});
  entries.push_back({"Kalorin2023", "frmFilebox2-pv-use", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                       return std::make_unique<RenewablesZonePage>(rt, 0);
                     }});
  entries.push_back({"Kalorin2023", "frmFilebox2-collector-use", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                       return std::make_unique<RenewablesZonePage>(rt, 1);
                     }});
  for (const auto& [name, further_page] : {std::pair{"frmFilebox2-framed-lists", 1}, std::pair{"frmFilebox2-cogeneration-use", 0}})
    entries.push_back({"Kalorin2023", name, [further_page](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                         return std::make_unique<FramedListsZonePage>(rt, further_page);
                       }});
  entries.push_back({"Kalorin2023", "frmFilebox2-q50", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                       return std::make_unique<AirPermeabilityZonePage>(rt);
                     }});
  for (int page : {2, 3, 4, 5})  // source lists
    entries.push_back({"Kalorin2023", "frmFilebox2-sources-" + std::to_string(page),
                       [page](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                         return std::make_unique<SourcesZonePage>(rt, page);
                       }});
  return entries;
}

}  // namespace pages::zone
