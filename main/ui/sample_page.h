// sample_page.h: frmSamplePage, a data page over the 32-byte SamplePageRecord that shows the page
// framework working with nothing but hooks, traits and field handlers: the framework's tests drive it
// and its demo shows it. Help indexes: 9001 name, 9002 value, 9003 count, 9004 the used flag.
#pragma once

#include <filesystem>

#include "common/records/sample_page_record.h"
#include "main/ui/data_page.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

class frmSamplePage : public DataPage {
 public:
  // The page edits `file`; it opens it when it loads and closes it when it unloads.
  frmSamplePage(vbf::Runtime& rt, PageServices& services, std::filesystem::path file);

  static PageTraits Traits();

  vbf::ControlArray<vbf::Label> Label1;
  vbf::TextBox txtString, txtNumber, txtCount;
  vbf::CheckBox chkUsed;

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  [[nodiscard]] bool IsBlockInUse(int32_t first, int32_t last) override;
  void RenameCopy(int32_t position) override;

 private:
  std::filesystem::path file_;
};

}  // namespace pages
