// frm_filebox4.cpp: the windows page's own controls and texts (the opening's controls are OpeningTabs),
// its overview list and field wiring.
#include "main/pages/windows/frm_filebox4.h"

#include <utility>

#include "common/string_table.h"
#include "main/pages/windows/form_layouts.h"
#include "main/ui/list_marks.h"
#include "platform/forms/control_helpers.h"

namespace pages {
namespace {

using common::str;

}  // namespace

PageTraits frmFilebox4::Traits() {
  PageTraits t;
  t.key = "FB4";
  t.recordLength = common::records::TransparentRecordLayout::kLength;
  t.height = 11940;  // the designed height: the page fits a screen of 800 pixels
  t.listColumns = {2000, 1050, 1500, 800, 1100, 1100, 1100, 1100, 800, 900, 1600, 3000};
  t.position.lastFormPicture = "10";
  t.position.nextFormPicture = "16";
  return t;
}

// Members are built in the order the header declares them, so context_ already holds the moved-in
// context when handOver_ takes tempFolder from it. The body must read context_ too, because the
// parameter has been moved from by then.
frmFilebox4::frmFilebox4(vbf::Runtime& rt, PageServices& services, WindowsPageContext context)
    : DataPage(rt, "frmFilebox4", services, Traits()), OpeningTabs(*this, services),
      ToolKatDet(*this, "ToolKatDet"), pnlTip(*this, "pnlTip"), Label23(*this, "Label23"), context_(std::move(context)),
      handOver_(*this, [this](int16_t row) -> std::optional<BridgeRowTarget> {
        // Row 4 leads to txtNumber[3] and row 6 to txtNumber[5]; row 7 has no target. The pointer
        // handed out stays valid as long as handOver_ itself, since both belong to this page.
        if (row < 4 || row > 6) return std::nullopt;  // the jamb, head and sill junctions, txtNumber(3..5)
        return BridgeRowTarget{&txtNumber[row - 1], nullptr, BridgeKind::Linear};
      }, context_.tempFolder) {
  shadingCatalogues = context_.movableShading;
  requirement.taskBase = context_.taskBase;
  // The design temperature and the zone's text are passed as functions, so they are worked out
  // when asked for and not fixed at construction. Without a zone page the text is empty.
  requirement.designTemperature = [this] { return referenceFactor().designTemperature; };
  zoneTemperatureText = [this] { return context_.zonePage != nullptr ? context_.zonePage->txtNum(0) : std::string(); };
  onChange = [this] { RefreshCurrentListRow(); };
  // The wiring comes last, so texts and geometry set before it cannot run the handlers added
  // there.
  loadTexts();
  vbf::applyLayout(*this, windows::kWindowsPageLayout);
  LayoutApplied();
  SetToolGlyphs(skeleton());
  vbf::SetFlatBorder(ToolKatDet);
  wireFields();
  wireDeletion();
  wireLifecycle();
  wireTools();
}

void frmFilebox4::loadTexts() {
  skeleton().list.setToolTipText(str(18898));
  Label23.setCaption(str(5070));
  pnlTip.bevelOuter = 1;
  const std::string columns[] = {str(18854), str(1339),         str(18899),        str(17028),
                                 "U [W/(m2K)]", "U,N,20 [W/(m2K)]", "U,ref [W/(m2K)]", "U,rq,ČSN [W/(m2K)]",
                                 "b [-]",      str(18392),        str(18393),        str(874)};
  // Twelve headings stand against the twelve widths of listColumns in Traits(), so a new column
  // needs an entry in both. The test for 11 means the last column and has to move with it; the
  // first and last differ in alignment from the ten between them.
  for (std::size_t k = 0; k < std::size(columns); ++k)
    skeleton().list.addColumn(columns[k], 1000, k == 0 || k == 11 ? 0 : 1);
  // An opening placed in one of the zone's constructions is marked as in use there.
  static constexpr ListMarkPicture kMarks[] = {{"4", kCompleteMarkPicture},
                                               {"15", kInUseMarkPicture},
                                               {"13", kIncompleteMarkPicture},
                                               {"14", kExcludedMarkPicture}};
  LoadOverviewListMarks(kMarks);
}

void frmFilebox4::wireFields() {
  txtString.Click += [this] { WindowTypeClicked(); };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) { WindowTypeMenu(m.key); };
  Combo1.Click += [this] { OrientationClicked(); };
  Combo1.GotFocus += [this] { OrientationFocused(); };
}

}  // namespace pages
