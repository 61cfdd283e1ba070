// mdichild_hestu.cpp: the task window's controls (their geometry is mdichild_hestu_layout.cpp) and the
// menus' design shape.
#include "main/taskwindow/mdichild_hestu.h"

#include <charconv>

#include "common/program_folder.h"
#include "main/shell/user_settings.h"
#include "main/taskwindow/form_layouts.h"
#include "main/taskwindow/results_panel.h"

namespace taskwindow {

// The members are initialised in the order the header declares them, so a parent must stand above
// its children there: Label2 takes &pnlResult[0], which needs the array to exist already. A
// control without a third argument belongs to the form itself. The number lists are the index
// values of the control arrays and may have gaps: mnuVypocetItem has no 1, 2, 3 or 10, so loops
// over it must name existing indexes instead of counting up.
MDIchildHestu::MDIchildHestu(TaskWindowContext& context)
    : Form(context.rt, "MDIchildHestu"),
      wrkTaskName(*this, "wrkTaskName"),
      PZ(*this, "PZ"),
      constrID(*this, "constrID"),
      lblDopVar(*this, "lblDopVar"),
      lblPicture(*this, "lblPicture"),
      Panel3D1(*this, "Panel3D1"),
      SSPanel2(*this, "SSPanel2", &Panel3D1),
      Image1(*this, "Image1", &SSPanel2),
      Label4(*this, "Label4", &SSPanel2),
      SSPanel3(*this, "SSPanel3", &Panel3D1),
      Label1(*this, "Label1", &SSPanel3),
      SSPanel4(*this, "SSPanel4", &Panel3D1),
      txtKomentar(*this, "txtKomentar", &Panel3D1),
      Panel3D3(*this, "Panel3D3", &Panel3D1),
      imgData(*this, "imgData", &Panel3D3),
      imgVypocet(*this, "imgVypocet", &Panel3D3),
      imgProtokol(*this, "imgProtokol", &Panel3D3),
      Picture1(*this, "Picture1", &Panel3D3),
      SSPanel5(*this, "SSPanel5", &Panel3D3),
      imgReadImage(*this, "imgReadImage", &Panel3D3),
      imgDeleteImage(*this, "imgDeleteImage", &Panel3D3),
      imgGrafika(*this, "imgGrafika", &Panel3D3),
      imgPENB(*this, "imgPENB", &Panel3D3),
      imgEC(*this, "imgEC", &Panel3D3),
      cmdPENB(*this, "cmdPENB", &Panel3D3),
      cmdESOB(*this, "cmdESOB", &Panel3D3),
      SSPanel1(*this, "SSPanel1"),
      Label7(*this, "Label7", &SSPanel1),
      pnlResult(*this, "pnlResult", {0, 1, 2, 3}, &SSPanel1),
      Label2(*this, "Label2", &pnlResult[0]),
      Label3(*this, "Label3", &pnlResult[1]),
      Label5(*this, "Label5", &pnlResult[2]),
      Label6(*this, "Label6", &pnlResult[3]),
      Image3(*this, "Image3", {0, 1, 2, 3}, &SSPanel1),
      Text1(*this, "Text1"),
      cmdExpand(*this, "cmdExpand"),
      cmdInputData(*this, "cmdInputData"),
      cmdResults(*this, "cmdResults"),
      cmdCollaps(*this, "cmdCollaps"),
      TreeView1(*this, "TreeView1"),
      ComDialog(*this, "ComDialog"),
      Image2(*this, "Image2"),
      mnuSoubor(*this, "mnuSoubor"),
      mnuSouborItem(*this, "mnuSouborItem", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, &mnuSoubor),
      mnuRecentFile(*this, "mnuRecentFile", {0, 1, 2, 3, 4}, &mnuSoubor),
      mnuData(*this, "mnuData"),
      mnuDataItem(*this, "mnuDataItem", {0, 1, 2, 3}, &mnuData),
      mnuVypocet(*this, "mnuVypocet"),
      mnuVypocetItem(*this, "mnuVypocetItem", {0, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
                     &mnuVypocet),
      mnuProtokolOkna(*this, "mnuProtokolOkna", &mnuVypocetItem[4]),
      mnuProtokolKce(*this, "mnuProtokolKce", &mnuVypocetItem[4]),
      mnuNZU1(*this, "mnuNZU1", &mnuVypocetItem[17]),
      mnuNZUA3_33(*this, "mnuNZUA3_33", &mnuNZU1),
      mnuNZUA2bd_21(*this, "mnuNZUA2bd_21", &mnuNZU1),
      mnuNZU2(*this, "mnuNZU2", &mnuVypocetItem[17]),
      mnuNZUB3_3(*this, "mnuNZUB3_3", &mnuNZU2),
      mnuNZUB3bd(*this, "mnuNZUB3bd", &mnuNZU2),
      mnuNZU3(*this, "mnuNZU3", &mnuVypocetItem[17]),
      mnuNZUC3_3(*this, "mnuNZUC3_3", &mnuNZU3),
      mnuNZUC2bd_21(*this, "mnuNZUC2bd_21", &mnuNZU3),
      mnuGrafika(*this, "mnuGrafika"),
      mnuGrafikaItem(*this, "mnuGrafikaItem", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, &mnuGrafika),
      mnuOkna(*this, "mnuOkna"),
      mnuOknaItem(*this, "mnuOknaItem", {0, 1, 2}, &mnuOkna),
      mnuKatalogy(*this, "mnuKatalogy"),
      mnuKatalItem(*this, "mnuKatalItem", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, &mnuKatalogy),
      mnuHelp(*this, "mnuHelp"),
      mnuHelpItem(*this, "mnuHelpItem", {0, 1, 2, 3, 4, 5}, &mnuHelp),
      ctx_(context) {
  setMdiParent(context.main);
  buildControls();
  buildMenus();
  wireHandlers();
}

// Gives the controls their containers, places, fonts and first visibility. Most captions are not
// set here; LoadResources applies those on loading.
void MDIchildHestu::buildControls() {
  // Each picture sits in its indicator's panel, so the panel's tooltip shows over the picture too.
  for (int i = 0; i < 4; ++i) Image3[i].setContainer(&pnlResult[i]);
  // Until the tree's first call sets the panel, each indicator shows the fulfilled picture.
  for (int i = 0; i < 4; ++i) Image3[i].setPicture(IndicatorPicture(IndicatorState::Fulfilled));
  // The table's positions for Image3 are meant inside its result cell, not inside SSPanel1:
  // Image3(1) at left 825 with width 240 fits in pnlResult(1), which is 1815 wide. A change of
  // container above therefore needs new numbers in the table.
  vbf::applyLayout(*this, kTaskWindowLayout);
  // These labels are storage and not display: their captions carry the task's state, and
  // taskBase() reads wrkTaskName from here. Hiding them keeps the state usable, while removing one
  // would break the windows that read it by name.
  for (vbf::Label* hidden : {&wrkTaskName, &PZ, &constrID, &lblDopVar, &lblPicture}) hidden->setVisible(false);
  Image1.setStretch(true);
  // Changes a copy of the label's current font and hands it back, so the typeface stays and just
  // the weight and size differ.
  vbf::Font bold = Label4.font();
  bold.bold = true;
  bold.size = 12;
  Label4.setFont(bold);
  // The panel's rectangle lies wholly within that of Picture1 (2400 to 3945 inside 2280 to 4080
  // across), so it would cover part of the preview if it were shown from the start.
  SSPanel5.setVisible(false);
  // The button is 300 twips wide, which leaves room for a single letter.
  imgDeleteImage.setCaption("X");
  ComDialog.setVisible(false);
  Image2.setVisible(false);
  Image2.setPicture(common::StandardPanelPicturePath());
}

// Sets the design shape of the menus: separators, items hidden from the start and the captions of
// the mnuNZU entries. Each index used here must be in the list given to that array in the
// constructor.
void MDIchildHestu::buildMenus() {
  // A caption of a single hyphen turns a menu item into a separator line, as in Visual Basic.
  for (int i : {3, 7, 9, 12}) mnuSouborItem[i].setCaption("-");
  mnuSouborItem[6].setVisible(false);
  // Goes through the array's own index list, so a longer list of recent files needs no change
  // here.
  for (int i : mnuRecentFile.indexes()) mnuRecentFile[i].setVisible(false);
  mnuDataItem[2].setCaption("-");
  for (int i : {6, 9, 14, 18, 20}) mnuVypocetItem[i].setCaption("-");
  // Items 4 and 17 are parents, so hiding them also puts the mnuProtokol and mnuNZU entries out of
  // reach. Item 18 was made a separator just above and is hidden together with its neighbours 17
  // and 19.
  for (int i : {4, 11, 13, 17, 18, 19}) mnuVypocetItem[i].setVisible(false);
  // Several entries share the same text, for instance this one, mnuNZUB3_3 and mnuNZUC3_3. What
  // tells them apart is the parent menu, so code must go by the control and not by the caption.
  mnuNZUA3_33.setCaption("3. výzva pro RD (verze SW, září 2020)");
  mnuNZUA2bd_21.setCaption("2. výzva pro BD (verze SW, září 2020)");
  mnuNZUB3_3.setCaption("3. výzva pro RD (verze SW, září 2020)");
  mnuNZUB3bd.setCaption("3. výzva pro BD (verze SW, září 2020)");
  mnuNZUC3_3.setCaption("3. výzva pro RD (verze SW, září 2020)");
  mnuNZUC2bd_21.setCaption("2. výzva pro BD (verze SW, září 2020)");
  for (int i : {1, 5, 9}) mnuGrafikaItem[i].setCaption("-");
  for (int i : {3, 8, 10, 12}) mnuKatalItem[i].setCaption("-");
  mnuKatalItem[5].setVisible(false);
  for (int i : {2, 4}) mnuHelpItem[i].setCaption("-");
  mnuOkna.windowList = true;
}

// Reads the leading digits of the tag and does not look at the parse result: "12" gives 12 and
// "12a" also gives 12. An empty tag, a leading blank or a number too large for int leaves the
// initial 0.
int MDIchildHestu::slotNumber() const {
  int slot = 0;
  const std::string& text = tag();
  std::from_chars(text.data(), text.data() + text.size(), slot);
  return slot;
}

// Cuts the extension but keeps the dot: "Dum.abc" gives "Dum.", to which callers append an
// extension directly. A caption shorter than three bytes gives an empty string, which also keeps
// the subtraction from wrapping below zero. The cut counts bytes, so the extension must be three
// ASCII characters.
std::string MDIchildHestu::taskBase() const {
  const std::string& path = wrkTaskName.caption();
  return path.size() < 3 ? std::string() : path.substr(0, path.size() - 3);
}

}  // namespace taskwindow
