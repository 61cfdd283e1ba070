/*
 * Runs the options dialog against a settings store in a temporary folder and an in-memory
 * UserSettings, on a headless host. A test seeds the store or the options, queues the answers of
 * message boxes and file dialogs, and gives a handler that plays the user while the dialog is
 * modal. The handler checks control states and closes the dialog by a button; the test then reads
 * back the stored text and the options. An answer must be queued before the click that asks for
 * it.
 */
#include "main/shell/options_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "common/program_folder.h"
#include "platform/draw/bmp.h"
#include "platform/draw/display_list.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace shell {
namespace {

namespace ui = vbf::ui;
using vbf::MsgResult;

// Whether the preview box shows a picture.
bool ShowsPicture(vbf::PictureBox& box) {
  // Other drawing operations can share the list, so one PictureOp anywhere in it is enough.
  for (const auto& op : box.canvas().displayList().ops)
    if (std::holds_alternative<platform::draw::PictureOp>(op)) return true;
  return false;
}

class OptionsDialogTest : public testsupport::HeadlessTest {
 protected:
  std::string stored(const SettingKey& key) const { return store.get(kAppKey, key.section, key.key, "<none>"); }
  // Shows the dialog modally; the handler must close it.
  void run(std::function<void(frmVolby&)> handler, bool restricted = false) {
    // Registered before show(true), which hands the form to the handler and returns once the
    // dialog is closed.
    host.onModal("frmVolby", [handler](vbf::Form& f) { handler(dynamic_cast<frmVolby&>(f)); });
    frmVolby dialog(rt, store, options);
    dialog.load();
    if (restricted) dialog.Restrict();
    dialog.show(true);
  }

  // Declared before the store, which is built from its path; members are destroyed in reverse
  // order, so the folder outlives the store.
  testsupport::TempDir dir;
  SettingsStore store{dir.path()};
  // Shared by the runs of one test: what OK changes here is what the next dialog starts from.
  UserSettings options;
};

// Two runs over one store. The first clicks chkKontrola and OK, which turns the limit check off
// and stores "0"; the second clicks it again but leaves by Storno, so the option and the store
// must still say off.
TEST_F(OptionsDialogTest, OkStoresEveryValueAndStornoNothing) {
  options.ViewerChoice = "/opt/editor/pise";
  // The outer blanks are there to be trimmed: the label and the value stored for the last page
  // come out without them.
  ASSERT_TRUE(WriteText(store, keys::SpecSignature, " /podpisy/prvni.jpg "));
  run([](frmVolby& d) {
    EXPECT_EQ(d.caption(), "Možnosti a nastavení");
    EXPECT_TRUE(d.optTyp[1].value());
    EXPECT_EQ(d.txtJmeno2.text(), "/opt/editor/pise");  // the path as stored, capitals count
    EXPECT_EQ(d.lblPodpis[1].caption(), "/podpisy/prvni.jpg");  // the last page offers the first one
    EXPECT_EQ(d.Combo2.listIndex(), 0);
    ui::click(d.chkKontrola);
    // The list index is not the stored number: index 2 gives mode 1 in the options and "1" in the
    // store.
    ui::choose(d.Combo2, 2);
    ui::click(d.cmdOK);
  });
  EXPECT_FALSE(options.CheckLimits);
  EXPECT_EQ(options.FormPositionMode, 1);
  EXPECT_EQ(options.ViewerChoice, "/opt/editor/pise");
  EXPECT_EQ(stored(keys::Control), "0");
  EXPECT_EQ(stored(keys::FormPosition), "1");
  EXPECT_EQ(stored(keys::Edit), "/opt/editor/pise");
  // This key was not seeded: OK stores the offered first-page path as the last page's own value.
  EXPECT_EQ(stored(keys::SpecSignatureLastPage), "/podpisy/prvni.jpg");
  // A check box value, "1" when ticked; switches such as InsertDesigner are stored as "-1" when
  // on.
  EXPECT_EQ(stored(keys::CenterName), "1");

  run([](frmVolby& d) {
    ui::click(d.chkKontrola);
    ui::click(d.cmdZrusit);
  });
  EXPECT_FALSE(options.CheckLimits);
  EXPECT_EQ(stored(keys::Control), "0");
}

// The print box needs both chkUkazovat and chkInterni; the editor path needs the first on, the
// second off and optTyp[1] chosen. The two picture-folder boxes exclude each other: ticking one
// disables the other.
TEST_F(OptionsDialogTest, ViewerChoiceAndPictureDirectoriesFollowTheirBoxes) {
  run([](frmVolby& d) {
    ui::chooseTab(d.SSTab1, 1);
    EXPECT_TRUE(d.chkTisk.enabled());  // shown and internal viewer
    EXPECT_FALSE(d.Frame4.visible());
    ui::click(d.chkInterni);
    EXPECT_FALSE(d.chkTisk.enabled());
    EXPECT_TRUE(d.Frame4.visible());
    EXPECT_FALSE(d.txtJmeno2.enabled());  // WordPad chosen
    d.optTyp[1].setValue(true);
    EXPECT_TRUE(d.txtJmeno2.enabled());
    ui::click(d.chkUkazovat);
    EXPECT_FALSE(d.chkInterni.enabled());
    EXPECT_FALSE(d.txtJmeno2.enabled());

    EXPECT_TRUE(d.chkObrazek.enabled());
    EXPECT_FALSE(d.cmdAdresarObrazku.enabled());
    ui::click(d.chkAdresarObrazku);
    EXPECT_FALSE(d.chkObrazek.enabled());
    EXPECT_TRUE(d.cmdAdresarObrazku.enabled());
    // Unticked first, because chkObrazek stays disabled while the fixed folder is on.
    ui::click(d.chkAdresarObrazku);
    ui::click(d.chkObrazek);
    EXPECT_EQ(d.chkAdresarObrazku.value(), 0);
    EXPECT_FALSE(d.chkAdresarObrazku.enabled());
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(stored(keys::UseLastPathToImage), "-1");
  EXPECT_EQ(stored(keys::UseFixedPathToImage), "0");
  EXPECT_FALSE(options.ShowSetting);
}

// Typing and pasting are cleaned at different moments: a key filter drops forbidden characters as
// they are typed, while text set as a whole stays until the field loses focus and is then
// corrected with a message.
TEST_F(OptionsDialogTest, FieldFiltersRemoveWhatWouldBreakRecordsAndLists) {
  run([this](frmVolby& d) {
    ui::click(d.txtJmeno);
    ui::type(d.txtJmeno, "Novák{}\\");
    EXPECT_EQ(d.txtJmeno.text(), "Novák");
    d.txtJmeno.setText("Novák, Jan");  // pasted
    // Queued before the tab changes, since the focus leaves txtJmeno on the way to txtString[2].
    // The name is then cut at its comma: "Novák, Jan" becomes "Novák".
    host.expectMsgBox(vbf::Text("Jméno nesmí obsahovat čárku!"), vbf::Title("Informace"), MsgResult::OK);
    ui::chooseTab(d.SSTab1, 4);
    ui::click(d.chkProjektant);
    ui::click(d.txtString[2]);
    EXPECT_EQ(d.txtJmeno.text(), "Novák");
    ui::type(d.txtString[2], "A<b>&c");
    EXPECT_EQ(d.txtString[2].text(), "Abc");
    // Leaving the field removes the angle brackets and the outer blanks but keeps the inner one.
    d.txtString[2].setText(" Projekt <s.r.o.> ");
    host.expectMsgBox(vbf::Title("Informace"), MsgResult::OK);
    ui::click(d.txtString[3]);
    EXPECT_EQ(d.txtString[2].text(), "Projekt s.r.o.");
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(stored(keys::User), "Novák");
  EXPECT_EQ(stored(keys::MainDesigner), "Projekt s.r.o.");
  EXPECT_EQ(stored(keys::InsertDesigner), "-1");
}

// With the starting kind, field 14 is open and field 10 locked; index 2 of Combo3 opens both and
// makes the second page of SSTab2 reachable.
TEST_F(OptionsDialogTest, SpecialistKindDecidesWhichFieldsAreEditable) {
  run([](frmVolby& d) {
    ui::chooseTab(d.SSTab1, 3);
    EXPECT_EQ(d.chkSpecialista.value(), 1);
    EXPECT_FALSE(d.txtString[14].locked());
    EXPECT_TRUE(d.txtString[10].locked());
    EXPECT_FALSE(d.SSTab2.tabEnabled(1));
    ui::choose(d.Combo3, 2);
    EXPECT_FALSE(d.txtString[10].locked());
    EXPECT_FALSE(d.txtString[14].locked());
    ui::chooseTab(d.SSTab2, 1);
    EXPECT_EQ(d.SSTab2.tab(), 1);
    // Chosen while page 1 is open, so the dialog has to move SSTab2 back to page 0 by itself.
    ui::choose(d.Combo3, 0);
    EXPECT_EQ(d.SSTab2.tab(), 0);
    ui::click(d.chkSpecialista);
    EXPECT_TRUE(d.txtString[14].locked());
    EXPECT_FALSE(d.Combo3.enabled());
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(stored(keys::InsertSpecialist), "0");
  // The kind is stored even though the specialist is switched off.
  EXPECT_EQ(stored(keys::SpecType), "0");
}

TEST_F(OptionsDialogTest, RestrictedModeKeepsTheTaskRelatedSettings) {
  ASSERT_TRUE(WriteText(store, keys::SpecNameP, "Ing. Dvořák"));
  ASSERT_TRUE(WriteSwitch(store, keys::InsertDesigner, true));
  // With the starting kind field 10 would be locked anyway, and finding it unusable would say
  // nothing about Restrict.
  ASSERT_TRUE(WriteNumber(store, keys::SpecType, 2));
  options.InsertDate = false;
  options.InsertSpecialist = true;  // both kinds editable in the full mode
  run(
      [](frmVolby& d) {
        EXPECT_FALSE(d.chkDatum.enabled());
        EXPECT_FALSE(d.txtJmeno.enabled());
        EXPECT_FALSE(d.Combo3.enabled());
        EXPECT_FALSE(d.txtString[2].enabled());
        for (int field : {6, 10, 14}) EXPECT_FALSE(d.txtString[field].usable()) << field;
        ui::click(d.chkKontrola);
        ui::click(d.cmdOK);
      },
      true);
  EXPECT_EQ(stored(keys::SpecNameP), "Ing. Dvořák");
  EXPECT_EQ(stored(keys::InsertDesigner), "-1");
  // Nothing was seeded under this key, so the "0" shows that OK writes the value of a disabled box
  // too.
  EXPECT_EQ(stored(keys::Date), "0");
  EXPECT_EQ(stored(keys::Control), "0");
}

// Programs here have no ".exe": the editor's chooser lists every file, and the chosen program is
// stored as the editor.
TEST_F(OptionsDialogTest, EditorChooserListsProgramsWithoutAnExtension) {
  // With the setting shown and the internal viewer off, the editor's controls can be used as soon
  // as the tab opens.
  options.ShowSetting = true;
  options.InsiderSetting = false;
  host.expectFileDialog(std::string("/usr/bin/pise"));
  run([](frmVolby& d) {
    ui::chooseTab(d.SSTab1, 1);
    ui::click(d.optTyp[1]);
    ui::click(d.cmdProhledat);
    EXPECT_EQ(d.txtJmeno2.text(), "/usr/bin/pise");
    ui::click(d.cmdOK);
  });
  // An assertion that stops the test, because the next lines index the list.
  ASSERT_EQ(host.fileDialogs().size(), 1u);
  EXPECT_EQ(host.fileDialogs()[0].filter, "programy (*)|*");
  EXPECT_EQ(host.fileDialogs()[0].title, "Nalezení editoru");
  EXPECT_EQ(stored(keys::Edit), "/usr/bin/pise");
}

TEST_F(OptionsDialogTest, SignatureRowsPreviewTheirPathAndTheListsHaveTheirRectangles) {
  const auto signature = dir.path() / "podpis.bmp";
  ASSERT_TRUE(platform::draw::saveBmp(platform::draw::Image({40, 10}, platform::draw::Color{0}), signature));
  ASSERT_TRUE(WriteText(store, keys::SpecSignature, signature.string()));
  // Chosen later for row 1. No such file is created, so that row loses its picture while row 0
  // keeps its own.
  host.expectFileDialog((dir.path() / "chybi.jpg").string());
  run([](frmVolby& d) {
    for (int i : {0, 1, 2}) EXPECT_EQ(d.Shape5[i].height(), 339) << i;  // 96 dpi
    for (const vbf::Control* b : {&d.cmdPodpis[0], &d.cmdPodpis[1], &d.cmdProhledat, &d.cmdHledat})
      EXPECT_TRUE(b->flatBorder());
    EXPECT_TRUE(d.Shape5[2].visible());
    // Both rows show the first-page signature: the last page offers it.
    for (int row : {0, 1}) EXPECT_TRUE(ShowsPicture(d.Picture1[row])) << row;
    ui::chooseTab(d.SSTab1, 3);
    ui::click(d.chkPodpis[1]);
    ui::click(d.cmdPodpis[1]);  // a file that is not there empties the preview
    EXPECT_FALSE(ShowsPicture(d.Picture1[1]));
    EXPECT_TRUE(ShowsPicture(d.Picture1[0]));
    ui::click(d.chkSpecialista);
    EXPECT_FALSE(d.Shape5[2].visible());
    EXPECT_FALSE(d.lblString[2].enabled());  // the designer's captions follow its box
    ui::click(d.cmdZrusit);
  });
  // Storno ended the first run, so the specialist box is on again and the missing rectangle is due
  // to the restricted mode.
  run([](frmVolby& d) {
    EXPECT_FALSE(d.Shape5[2].visible());
    EXPECT_TRUE(d.Shape5[0].visible());
    ui::click(d.cmdZrusit);
  }, true);
}

// The option decides the preview: 0 shows the standard panel picture, 1 the file named in txtPict,
// 2 nothing. The same number is stored as the background setting.
TEST_F(OptionsDialogTest, PanelPreviewFollowsThePictureOptionAndThePathField) {
  const auto picture = dir.path() / "panel.bmp";
  ASSERT_TRUE(platform::draw::saveBmp(platform::draw::Image({40, 10}, platform::draw::Color{0}), picture));
  ASSERT_TRUE(WriteNumber(store, keys::Background, 0));
  ASSERT_TRUE(WriteCheckBox(store, keys::CenterName, false));
  run([&picture](frmVolby& d) {
    ui::chooseTab(d.SSTab1, 2);
    EXPECT_EQ(d.Image1.picture(), common::StandardPanelPicturePath());
    EXPECT_FALSE(d.cmdHledat.enabled());
    EXPECT_EQ(d.Label4.caption(), "NÁZEV ÚLOHY");  // the sample name whose alignment the box shows
    EXPECT_EQ(d.Label4.alignment(), 1);  // not centred: right
    ui::click(d.chkJmeno2);
    EXPECT_EQ(d.Label4.alignment(), 2);
    // A path put into the field is previewed at once, whatever option is chosen.
    d.txtPict.setText(" " + picture.string() + " ");
    EXPECT_EQ(d.Image1.picture(), picture.string());
    // Option 2 clears the preview but not the path, which is why option 1 brings the same picture
    // back.
    ui::click(d.optPict[2]);
    EXPECT_EQ(d.Image1.picture(), "");
    ui::click(d.optPict[1]);
    EXPECT_TRUE(d.cmdHledat.enabled());
    EXPECT_EQ(d.Image1.picture(), picture.string());
    d.txtPict.setText((picture.parent_path() / "chybi.bmp").string());
    EXPECT_EQ(d.Image1.picture(), "");
    d.txtPict.setText(" " + picture.string());
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(stored(keys::Background), "1");
  EXPECT_EQ(stored(keys::BackgroundName), " " + picture.string());  // as typed, blanks included
  EXPECT_EQ(stored(keys::CenterName), "1");
}

TEST_F(OptionsDialogTest, PictureFolderIsChosenThroughTheShellsChooser) {
  // Uses the shell's constructor and a store of its own in a subfolder, so run() and the fixture's
  // store play no part here.
  ShellState state{SettingsStore(dir.path() / "shell"), dir.path().string()};
  std::string started_in;
  state.tasks.choosePictureDirectory = [&](const std::string& start) {
    // Remembers the start directory the dialog passed; the returned path has outer blanks that
    // must be gone from both the label and the store.
    started_in = start;
    return std::string(" /obrazky/budovy ");
  };
  host.onModal("frmVolby", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVolby&>(f);
    ui::chooseTab(d.SSTab1, 1);
    ui::click(d.chkAdresarObrazku);
    ui::click(d.cmdAdresarObrazku);
    EXPECT_EQ(d.lblAdresarObrazku.caption(), "/obrazky/budovy");
    ui::click(d.cmdOK);
  });
  frmVolby dialog(rt, state);
  dialog.load();
  dialog.show(true);
  EXPECT_EQ(started_in, std::filesystem::current_path().string());  // no folder stored yet
  EXPECT_EQ(ReadText(state.store, keys::FixedPathToImage), "/obrazky/budovy");
  EXPECT_EQ(ReadText(state.store, keys::UseFixedPathToImage), "-1");
}

}  // namespace
}  // namespace shell
