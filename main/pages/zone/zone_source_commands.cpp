#include "main/pages/zone/zone_source_commands.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/servicedialogs/frm_vzt.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_lists.h"
#include "main/pages/zone/zone_system_shares.h"
#include "main/pages/zone/zone_tank_coverage.h"
#include "main/pages/zonedialogs/equipment_types.h"
#include "main/pages/zonedialogs/frm_nadrze.h"
#include "main/pages/zonedialogs/frm_zdroj_chlaz.h"
#include "main/pages/zonedialogs/frm_zdroj_tv.h"
#include "main/pages/zonedialogs/frm_zdroj_vlhkost.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/runtime.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::zone {
namespace {

using common::str;

void Refuse(vbf::Host& host, const std::string& text) {
  host.beep();
  host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

EquipmentGrid GridOf(frmFilebox2& page, EquipmentKind kind) {
  return {page.ctl<vbf::Grid>("grdTZB", KindInfo(kind).grid), kind, page.services().decimalSeparator()};
}

// The systems of the kind whose tanks list the sources (the number of systems chosen on the page).
int SystemsOf(frmFilebox2& page, int grid) {
  for (const SystemKind& k : SystemKinds())
    if (k.grid == grid) return std::max(1, page.ctl<vbf::ComboBox>("cmbPocetSoustav", k.countChoice).listIndex() + 1);
  return 1;
}

zonedialogs::DialogEnvironment Environment(frmFilebox2& page) {
  return {page.TaskBase(), page.services().decimalSeparator(), &page.services().shell, page.EquipmentTypeOpener()};
}

// The dialog shown modally; the zone page shows the hourglass from its preparation until it returns
// (the page's own pointer: the user works in the dialog with the normal one). Afterwards the stored
// zone is read back from its file and shown again (on the same tab of the kind's systems, when it has
// them): the equipment page, which the dialog can open, rewrites the zone records that name its types
// when it closes, and the next store must keep what it wrote.
void ShowItemDialog(frmFilebox2& page, zonedialogs::ChoiceDialogForm& dialog, const zonedialogs::SourceRequest& request,
                    int systemTabs) {
  page.setMousePointer(vbf::kHourglassPointer);
  dialog.Present(request);
  dialog.show(true);
  page.setMousePointer(0);
  auto* tabs = systemTabs >= 0 ? &page.ctl<vbf::TabControl>("SSTab1", systemTabs) : nullptr;
  const int tab = tabs ? tabs->tab() : 0;
  page.ShowCurrentForm(0);
  if (tabs) tabs->setTab(tab);
}

// The shares of the system's sources after the dialog: mode 0 the share fields, otherwise the main
// source 100 and the supplementary ones −100; a lone source 100.
std::array<float, 3> SharesAfter(const zonedialogs::SourceChoice& c, int rows) {
  if (rows <= 1) return {100, 0, 0};
  if (c.shareMode == 0) return c.shares;
  return {100, -100, -100};
}

// The values of the items after the dialog: the share (hot water: the first assignment value) and the
// second value (ventilation: the extract-air share; hot water: the upper temperature of a range).
std::pair<std::array<float, 3>, std::array<float, 3>> ValuesAfter(EquipmentKind kind, const zonedialogs::SourceChoice& c,
                                                                   int rows) {
  const std::array<float, 3> whole{100, 0, 0}, none{};
  if (kind == EquipmentKind::Ventilation) return {SharesAfter(c, rows), rows <= 1 ? whole : c.exhaustShares};
  if (kind != EquipmentKind::HotWater) return {SharesAfter(c, rows), none};
  switch (c.shareMode) {
    case 0: return {rows <= 1 ? whole : c.shares, none};
    case 1: return {none, c.upperTemperatures};
    default: return {rows <= 1 ? whole : std::array<float, 3>{100, -100, -100}, none};
  }
}

// The request of a dialog for system s of the grid: the names, the count, the stored mode (none for
// devices) and shares (a lone item shown at 100).
zonedialogs::SourceRequest RequestOf(const EquipmentGrid& g, int s, bool adding, int slot, int modeColumn,
                                     int shareColumn) {
  zonedialogs::SourceRequest r;
  r.system = s;
  r.adding = adding;
  r.count = g.count(s);
  r.slot = slot;
  r.systemNames = g.names(s);
  r.shareMode = r.count == 0 || modeColumn < 1 ? 0 : g.whole(g.row(s, 1), modeColumn);
  for (int k = 1; k <= 3; ++k) r.shares[static_cast<std::size_t>(k - 1)] = k <= r.count ? g.number(g.row(s, k), shareColumn) : 0;
  if (r.count == 1 && adding) r.shares = {100, 0, 0};
  return r;
}

}  // namespace

void LoadItemRow(frmFilebox2& page, EquipmentKind kind, const ItemValues& v) {
  EquipmentGrid g = GridOf(page, kind);
  const int row = g.row(v.system, v.slot);
  const auto type = zonedialogs::FindEquipmentType(zonedialogs::EquipmentFile(page.TaskBase()), v.name);
  if (!type) {
    if (!platform::text::trim_blanks(v.name).empty()) Refuse(page.runtime().host(), str(KindInfo(kind).loadError));
    g.clearRow(row);
    return;
  }
  g.writeItem(*type, v);
  if (kind == EquipmentKind::Heating || kind == EquipmentKind::HotWater || kind == EquipmentKind::Cooling) {
    const int grid = KindInfo(kind).grid;
    SyncTankSources(g.grid(), SystemsOf(page, grid), CoverageSync::AddSource, g.name(v.system, v.slot));
  }
}

namespace {

// What tells the kinds of items apart on the page: their dialog, their grid columns, the tab strip of
// their systems and the refusal of a fourth item.
struct ItemSpec {
  EquipmentKind kind;
  std::function<std::unique_ptr<zonedialogs::ChoiceDialogForm>(frmFilebox2&)> dialog;
  int systemTabs = -1;      // SSTab1(systemTabs); none for devices
  int modeColumn = 0;       // the share mode, read from the system's first source; none for devices
  int locationColumn = 0;   // then the outside-distribution efficiency and the changed flag; none for devices
  std::string full;         // "at most three" + line break + "no further one"
  int shareColumn = 2;      // the share (hot water: the first assignment value, the second beside it)
};

template <class Dialog, class... Args>
std::function<std::unique_ptr<zonedialogs::ChoiceDialogForm>(frmFilebox2&)> Make(Args... args) {
  return [args...](frmFilebox2& page) { return std::make_unique<Dialog>(page.runtime(), args..., Environment(page)); };
}

const ItemSpec& SpecOf(EquipmentKind kind) {
  using zonedialogs::HumidityPurpose;
  static const ItemSpec specs[] = {
      {EquipmentKind::Heating, Make<zonedialogs::frmZdrojVytap>(), 0, 23, 16, str(18449) + "\r\n" + str(18450)},
      {EquipmentKind::Ventilation, Make<servicedialogs::frmVZT>(), -1, 0, 0,
       "V zóně mohou být maximálně 3 zařízení pro dopravu vzduchu.\r\nDalší ventilační zařízení nelze přidat."},
      {EquipmentKind::Humidification, Make<zonedialogs::frmZdrojVlhkost>(HumidityPurpose::Humidification), -1, 0, 0,
       "V zóně mohou být maximálně 3 zdroje zvlhčování vzduchu.\r\nDalší zdroj zvlhčování nelze přidat."},
      {EquipmentKind::Dehumidification, Make<zonedialogs::frmZdrojVlhkost>(HumidityPurpose::Dehumidification), -1, 0, 0,
       "V zóně mohou být maximálně 3 zařízení na odvlhčování vzduchu.\r\nDalší zařízení pro odvlhčování nelze přidat."},
      {EquipmentKind::HotWater, Make<zonedialogs::frmZdrojTV>(), 4, 2, 18,
       "V systému přípravy teplé vody mohou být maximálně 3 zdroje tepla.\r\nDalší zdroj tepla nelze přidat.", 3},
      {EquipmentKind::Cooling, Make<zonedialogs::frmZdrojChlaz>(), 1, 19, 13,
       "V chladícím systému mohou být maximálně 3 zdroje chladu.\r\nDalší zdroj chladu nelze přidat."},
  };
  return specs[static_cast<int>(kind)];
}

}  // namespace

void EnterItem(frmFilebox2& page, EquipmentKind kind, int s, int slot) {
  const ItemSpec& spec = SpecOf(kind);
  const EquipmentGrid g = GridOf(page, kind);
  const int n = g.count(s);
  const bool adding = slot == 0;
  if (adding && n >= 3) return Refuse(page.runtime().host(), spec.full);
  if (!adding && (slot < 1 || slot > n)) return;
  const int k = adding ? n + 1 : slot;
  auto request = RequestOf(g, s, adding, k, spec.modeColumn, spec.shareColumn);
  if (!adding) {
    const int row = g.row(s, slot);
    request.editedName = g.name(s, slot);
    if (spec.locationColumn > 0) {
      request.location = g.whole(row, spec.locationColumn);
      request.outsideEfficiency = g.number(row, spec.locationColumn + 1);
      request.changed = g.whole(row, spec.locationColumn + 2);
    }
    if (kind == EquipmentKind::Ventilation) request.changed = g.whole(row, 22);
  }
  if (kind == EquipmentKind::Ventilation) {  // the extract-air shares and the zone's mean flows
    for (int i = 1; i <= 3; ++i)
      request.exhaustShares[static_cast<std::size_t>(i - 1)] = i <= n ? g.number(g.row(s, i), 3) : 0;
    if (n == 1 && adding) request.exhaustShares = {100, 0, 0};
    const char sep = page.services().decimalSeparator();
    request.supplyFlow = common::TextToNumber(page.ctl<vbf::TextBox>("txtNum", 13).text(), sep);
    request.exhaustFlow = common::TextToNumber(page.ctl<vbf::TextBox>("txtNum", 14).text(), sep);
  }
  if (kind == EquipmentKind::HotWater) {  // the zone's water temperatures and the sources' upper ones
    const char sep = page.services().decimalSeparator();
    request.coldWaterText = page.ctl<vbf::TextBox>("txtNumber", 96).text();
    request.hotWaterText = page.ctl<vbf::TextBox>("txtNumber", 97).text();
    request.coldWater = common::TextToNumber(request.coldWaterText, sep);
    request.hotWater = common::TextToNumber(request.hotWaterText, sep);
    for (int i = 1; i <= n; ++i) request.upperTemperatures[static_cast<std::size_t>(i - 1)] = g.number(g.row(s, i), 4);
  }
  const auto dialog = spec.dialog(page);
  ShowItemDialog(page, *dialog, request, spec.systemTabs);
  if (const auto& c = dialog->result()) {
    const int rows = adding ? n + 1 : n;
    EquipmentGrid after = GridOf(page, kind);
    const auto [first, second] = ValuesAfter(kind, *c, rows);
    const bool twoValues = kind == EquipmentKind::Ventilation || kind == EquipmentKind::HotWater;
    for (int i = 1; i <= rows; ++i) {
      if (i == k) continue;
      after.setNumber(after.row(s, i), spec.shareColumn, first[static_cast<std::size_t>(i - 1)]);
      if (twoValues) after.setNumber(after.row(s, i), spec.shareColumn + 1, second[static_cast<std::size_t>(i - 1)]);
    }
    ItemValues v{c->name, k, s, c->shareMode, first[static_cast<std::size_t>(k - 1)], second[static_cast<std::size_t>(k - 1)],
                 c->location, c->outsideEfficiency, c->changed};
    LoadItemRow(page, kind, v);
  }
  if (dialog->loaded()) (void)dialog->unload();
  page.RefreshSourceLists();
}

void EditTankSources(frmFilebox2& page, EquipmentKind kind, int tank) {
  EquipmentGrid g = GridOf(page, kind);
  const int row = 13 + tank;
  zonedialogs::TankRequest request;
  request.tank = tank;
  int listed = 0;
  for (int j = 1; j <= 9; ++j) {
    request.sources[static_cast<std::size_t>(j - 1)] = std::string(platform::text::trim_blanks(g.grid().textMatrix(row, 2 * j - 1)));
    request.shares[static_cast<std::size_t>(j - 1)] = g.number(row, 2 * j);
    if (!request.sources[static_cast<std::size_t>(j - 1)].empty()) ++listed;
  }
  request.allSystems = g.whole(row, 19) == 1;
  const auto tankKind = kind == EquipmentKind::Heating    ? zonedialogs::TankKind::Heating
                        : kind == EquipmentKind::HotWater ? zonedialogs::TankKind::HotWater
                                                          : zonedialogs::TankKind::Cold;
  zonedialogs::frmNadrze dialog(page.runtime(), tankKind, Environment(page));
  dialog.Present(request);
  dialog.show(true);
  if (const auto& c = dialog.result()) {
    for (int j = 1; j <= listed; ++j) g.setNumber(row, 2 * j, c->shares[static_cast<std::size_t>(j - 1)]);
    g.grid().setTextMatrix(row, 19, c->allSystems ? "1" : "0");
  }
  if (dialog.loaded()) (void)dialog.unload();
  page.RefreshSourceLists();
}

namespace {

// The selected line (1-based) of the list lstTZB(list) when the page has it, else 0.
int SelectedLine(frmFilebox2& page, int list) {
  auto* view = dynamic_cast<vbf::ListView*>(page.findControl("lstTZB", list));
  if (view == nullptr || view->selectedItem() == nullptr) return 0;
  return view->selectedItem()->index;
}

}  // namespace

namespace {

struct RemovalTexts {
  const char* before;
  const char* after;
  const char* title;
};

RemovalTexts RemovalTextsOf(EquipmentKind kind) {
  switch (kind) {
    case EquipmentKind::Heating:
      return {"Chcete skutečně odstranit zdroj tepla", "z otopné soustavy?", "Odstranit zdroj tepla z otopné soustavy"};
    case EquipmentKind::Ventilation:
      return {"Chcete skutečně odstranit ventilační zařízení", "ze zóny?", "Odstranit ventilační zařízení ze zóny"};
    case EquipmentKind::Humidification:
      return {"Chcete skutečně odstranit zdroj zvlhčování", "ze zóny?", "Odstranit zdroj zvlhčování"};
    case EquipmentKind::Dehumidification:
      return {"Chcete skutečně odstranit zařízení pro odvlhčování vzduchu", "ze zóny?", "Odstranit zařízení pro odvlhčování"};
    case EquipmentKind::HotWater:
      return {"Chcete skutečně odstranit zdroj tepla", "ze systému přípravy teplé vody?", "Odstranit zdroj tepla ze systému"};
    case EquipmentKind::Cooling: break;
  }
  return {"Chcete skutečně odstranit zdroj chladu", "z chladícího systému?", "Odstranit zdroj chladu z chladícího systému"};
}

// The shares of what remains of `n` items after one was removed.
void ReshareAfterRemoval(frmFilebox2& page, EquipmentGrid& g, const ItemSpec& spec, int s, int n) {
  const int first = g.row(s, 1), second = g.row(s, 2), col = spec.shareColumn;
  const std::string hot = page.ctl<vbf::TextBox>("txtNumber", 97).text();
  if (n == 2) {
    g.grid().setTextMatrix(first, col, "100");
    if (spec.kind == EquipmentKind::Ventilation) g.grid().setTextMatrix(first, 3, "100");
    if (spec.kind == EquipmentKind::HotWater) g.grid().setTextMatrix(first, 4, hot);
    return;
  }
  if (n != 3) return;
  const int mode = spec.modeColumn > 0 ? g.whole(first, spec.modeColumn) : 0;
  if (mode == 0) {
    g.setNumber(first, col, 100 - g.number(second, col));
    if (spec.kind == EquipmentKind::Ventilation) g.setNumber(first, 3, 100 - g.number(second, 3));
  } else if (spec.kind == EquipmentKind::HotWater && mode == 1) {
    g.grid().setTextMatrix(second, 4, hot);
    if (common::TextToNumber(hot, page.services().decimalSeparator()) < g.number(first, 4)) g.grid().setTextMatrix(first, 4, hot);
  } else {
    g.grid().setTextMatrix(second, col, "-100");
    g.grid().setTextMatrix(first, col, "100");
  }
}

}  // namespace

void RemoveItem(frmFilebox2& page, EquipmentKind kind, int s, int slot) {
  EquipmentGrid g = GridOf(page, kind);
  const int n = g.count(s);
  if (slot < 1 || slot > n) return;
  const RemovalTexts t = RemovalTextsOf(kind);
  const std::string name = platform::text::to_upper(g.name(s, slot));
  if (page.runtime().host().msgBox(std::string(t.before) + " '" + name + "' " + t.after, vbf::MsgButtons::YesNo,
                                   vbf::MsgIcon::Question, t.title) != vbf::MsgResult::Yes)
    return;
  g.removeItem(s, slot);
  ReshareAfterRemoval(page, g, SpecOf(kind), s, n);
  if (kind == EquipmentKind::Heating || kind == EquipmentKind::HotWater || kind == EquipmentKind::Cooling)
    SyncTankSources(g.grid(), SystemsOf(page, KindInfo(kind).grid), CoverageSync::SourceRemoved);
  page.RefreshSourceLists();
}

bool HasItemDialog(EquipmentKind kind) { return static_cast<bool>(SpecOf(kind).dialog); }

namespace {

// After an edit or removal of a device the add command of its kind takes the focus when it can.
void FocusDeviceAdd(frmFilebox2& page, EquipmentKind kind) {
  const int add = kind == EquipmentKind::Ventilation ? 3 : kind == EquipmentKind::Humidification ? 4
                  : kind == EquipmentKind::Dehumidification ? 5 : -1;
  if (add < 0) return;
  auto& button = page.ctl<vbf::CommandButton>("cmdPridatTZB", add);
  if (button.visible() && button.enabled()) (void)button.setFocus();
}

// The add and edit commands of an item kind: (button index, kind, system).
struct ItemCommand {
  int button;
  EquipmentKind kind;
  int system;
};

constexpr ItemCommand kAddCommands[] = {
    {0, EquipmentKind::Heating, 1},          {1, EquipmentKind::Heating, 2},          {2, EquipmentKind::Heating, 3},
    {3, EquipmentKind::Ventilation, 1},      {4, EquipmentKind::Humidification, 1},   {5, EquipmentKind::Dehumidification, 1},
    {6, EquipmentKind::HotWater, 1},         {7, EquipmentKind::HotWater, 2},         {8, EquipmentKind::HotWater, 3},
    {9, EquipmentKind::Cooling, 1},          {10, EquipmentKind::Cooling, 2},         {11, EquipmentKind::Cooling, 3},
};

// The edit commands bear their list's index: the selected line is the edited item's slot.
constexpr ItemCommand kEditCommands[] = {
    {0, EquipmentKind::Heating, 1},          {1, EquipmentKind::Heating, 2},          {2, EquipmentKind::Heating, 3},
    {8, EquipmentKind::Ventilation, 1},      {9, EquipmentKind::Humidification, 1},   {10, EquipmentKind::Dehumidification, 1},
    {11, EquipmentKind::HotWater, 1},        {12, EquipmentKind::HotWater, 2},        {13, EquipmentKind::HotWater, 3},
    {19, EquipmentKind::Cooling, 1},         {20, EquipmentKind::Cooling, 2},         {21, EquipmentKind::Cooling, 3},
};

}  // namespace

void WireSourceCommands(frmFilebox2& page) {
  for (const ItemCommand& c : kAddCommands) {
    if (!HasItemDialog(c.kind)) continue;
    page.ctl<vbf::CommandButton>("cmdPridatTZB", c.button).Click += [&page, c] {
      if (!page.StoreCurrentForm()) return;
      EnterItem(page, c.kind, c.system, 0);
      page.RefreshZoneSummaryLine();
    };
  }
  for (const ItemCommand& c : kEditCommands) {
    if (!HasItemDialog(c.kind)) continue;
    page.ctl<vbf::CommandButton>("cmdEditTZB", c.button).Click += [&page, c] {
      if (!page.StoreCurrentForm()) return;
      if (const int slot = SelectedLine(page, c.button); slot >= 1) EnterItem(page, c.kind, c.system, slot);
      FocusDeviceAdd(page, c.kind);
      page.RefreshZoneSummaryLine();  // the rewritten row may leave a system without its source
    };
  }
  // The remove commands share the add commands' indexes; the selected line of the kind's list goes.
  for (const ItemCommand& c : kAddCommands) {
    const int list = kEditCommands[&c - kAddCommands].button;
    page.ctl<vbf::CommandButton>("cmdVymazatTZB", c.button).Click += [&page, c, list] {
      if (!page.StoreCurrentForm()) return;
      if (const int slot = SelectedLine(page, list); slot >= 1) RemoveItem(page, c.kind, c.system, slot);
      FocusDeviceAdd(page, c.kind);
      page.RefreshZoneSummaryLine();
    };
  }
  // The tanks' commands: cmdEditTZB(first + t − 1) for tank t of the kind.
  const std::pair<EquipmentKind, int> tanks[] = {{EquipmentKind::Heating, 3}, {EquipmentKind::HotWater, 14}, {EquipmentKind::Cooling, 22}};
  for (const auto& [kind, first] : tanks)
    for (int t = 1; t <= 5; ++t)
      page.ctl<vbf::CommandButton>("cmdEditTZB", first + t - 1).Click += [&page, kind, t] {
        if (!page.StoreCurrentForm()) return;
        EditTankSources(page, kind, t);
        page.RefreshZoneSummaryLine();
      };
}

void frmFilebox2::RefreshSourceLists() { SourceLists().RefreshAll(); }

}  // namespace pages::zone
