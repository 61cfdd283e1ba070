// task_page_texts.cpp: the task page's captions, lists and tool tips from the string table, in one
// pass whose order keeps the lists' own handlers consistent: the level gets its position while the
// requirement is still empty, the use list is filled before the building type selects in it.
#include <initializer_list>
#include <utility>

#include "common/string_table.h"
#include "main/pages/task/frm_filebox1.h"

namespace pages {
namespace {

using common::str;

void fill(vbf::ComboBox& combo, std::initializer_list<int> ids, bool empty_first = true) {
  if (empty_first) combo.clear();
  for (const int id : ids) combo.addItem(str(id));
}

template <class A>
void captions(A& array, std::initializer_list<std::pair<int, int>> element_ids) {
  for (const auto& [element, id] : element_ids) array[element].setCaption(str(id));
}

}  // namespace

void frmFilebox1::LoadTaskPageTexts() {
  // Window title and menus.
  setCaption(str(691));
  mnuUpravy.setCaption(str(658));
  captions(mnuUpravyItem, {{0, 659}, {1, 660}, {3, 661}, {4, 662}, {5, 663}});
  mnuPomucky.setCaption(str(676));
  captions(mnuPomuckyItem, {{0, 677}, {1, 681}, {5, 683}});
  mnuKonec.setCaption(str(690));
  // General data and the evaluation type.
  Frame1.setCaption(str(694));
  Label1[0].setCaption(str(695));
  Label2[0].setCaption(str(19872));
  Label3[0].setCaption(str(697));
  Label4[0].setCaption(str(698));
  Frame3.setCaption(str(693));
  Label3[3].setCaption(str(17604));
  // The page buttons.
  const std::pair<vbf::CommandButton*, std::pair<int, int>> buttons[] = {
      {&cmdZony, {727, 1386}},     {&cmdSpoje, {728, 1387}},    {&cmdGaraze, {8605, 8606}},
      {&cmdKce, {15884, 15885}},   {&cmdOkna, {16031, 16032}},  {&cmdLOP, {17682, 17683}},
      {&cmdZdroje, {17684, 17685}}, {&cmdProvozy, {17686, 17687}}};
  for (const auto& [button, ids] : buttons) {
    button->setCaption(str(ids.first));
    button->setToolTipText(str(ids.second));
  }
  // Site and wind.
  captions(LT, {{12, 16887}, {3, 19784}, {4, 19785}, {13, 16888}, {14, 16916}, {16, 16917}, {15, 16921}});
  Label2[2].setCaption(str(15580));
  fill(cmbTeren, {16918, 16919, 16920});
  cmbTeren.setListIndex(0);
  fill(cmbKryti, {16922, 16923, 16924});
  cmbKryti.setListIndex(0);
  // Requirement level and requirement.
  Frame5.setCaption(str(17578));
  Label3[1].setCaption(str(17579));
  Label3[2].setCaption(str(17583));
  fill(cmbUroven, {17580, 17581, 17582}, false);
  cmbUroven.setListIndex(1);
  fill(cmbPozadavek, {17584, 17585, 17586, 17587, 17588}, false);
  cmbPozadavek.setListIndex(0);
  // Climate data and the calculation type.
  captions(LT, {{17, 17589}, {19, 15548}, {18, 17603}});
  fill(cmbKlimaData, {17590, 17594}, false);
  fill(cmbTypVypoctu, {700, 9206, 7001});
  // The main tabs.
  const int main_tabs[] = {17605, 8925, 17639, 17668};
  for (int i = 0; i < 4; ++i) SSTab2.setTabCaption(i, "  " + str(main_tabs[i]));
  // Certificate number and date.
  Frame2.setCaption(str(17614));
  captions(Label1, {{66, 15523}, {67, 16794}});
  chkDatum.setCaption(str(16793));
  // Building tabs, address and use.
  const int building_tabs[] = {17611, 17612, 17613};
  for (int i = 0; i < 3; ++i) SSTab3.setTabCaption(i, str(building_tabs[i]));
  captions(Label1, {{15, 9492}, {1, 17615}, {14, 9491}, {3, 17616}, {2, 17617}, {4, 8918}, {5, 17618},
                    {6, 17619}, {7, 17627}, {63, 17628}});
  fill(cmbTypVyuziti, {9480, 9481, 9482, 9483, 9484, 9485, 9486, 9487, 9488, 18985, 18986, 9489});
  // Heritage protection.
  captions(Label3, {{4, 17620}, {5, 17624}});
  fill(cmbOchranaBudovy, {17621, 17622, 17623});
  cmbOchranaBudovy.setListIndex(0);
  fill(cmbOchranaUzemi, {17621, 17625, 17626});
  cmbOchranaUzemi.setListIndex(0);
  // Project documentation.
  chkProjekt.setCaption(str(17629));
  captions(Label1, {{8, 17630}, {9, 17631}, {10, 17632}, {11, 17633}, {12, 17634}, {13, 17633}, {16, 17635},
                    {17, 17636}});
  // Data kind and the recommendation tabs.
  Label3[6].setCaption(str(17640));
  fill(cmbTypDat, {17641, 17642, 20149});
  cmbTypDat.setListIndex(0);
  const int recommendation_tabs[] = {17643, 17667, 17666};
  for (int i = 0; i < 3; ++i) SSTab4.setTabCaption(i, str(recommendation_tabs[i]));
  captions(Label3, {{15, 17652}, {7, 17644}, {14, 17651}, {8, 17645}, {9, 17646}, {10, 17647}, {11, 17648},
                    {12, 17649}, {13, 17650}, {16, 17653}, {22, 17654}, {21, 17664}, {20, 17655}, {19, 17656},
                    {18, 17657}, {23, 17658}, {24, 17659}, {25, 17660}, {26, 17661}, {27, 17662}, {17, 17651}});
  Label1[34].setCaption(str(17665));
  for (vbf::ControlArray<vbf::ComboBox>* column : {&cmbTP, &cmbEP, &cmbEko}) {
    for (int i = 0; i < 4; ++i) {
      fill((*column)[i], {15448, 15400});
      (*column)[i].addItem(" ");
      (*column)[i].setListIndex(2);
    }
  }
  // Energy specialist.
  Frame8.setCaption(str(17668) + ":");
  Frame9.setCaption(str(17676));
  captions(Label3, {{39, 20156}, {28, 17669}, {29, 17670}, {32, 17673}, {33, 17674}, {34, 17678}, {35, 17677},
                    {36, 17670}, {37, 19222}});
  // Page groups.
  Label5[0].setCaption(str(17680));
  Label5[1].setCaption(str(17681));
  // Building type (the use list is filled: its handler selects in it), first day, purpose.
  Label4[1].setCaption(str(17714));
  fill(cmbTypBudovy, {17715, 17716, 17717});
  cmbTypBudovy.setListIndex(0);
  LT[20].setCaption(str(15789));
  fill(cmbPrvniDen, {15790, 15791, 15792, 15793, 15794, 15795, 15796});
  cmbPrvniDen.setListIndex(0);
  Label3[30].setCaption(str(19071));
  fill(cmbUcelPENB, {19072, 19073, 19074, 19075, 19076, 19077, 19486, 19078, 19079, 19080, 19081, 19082});
  cmbUcelPENB.setText("");
  // Description-length hints.
  Label3[31].setCaption(str(19212));
  Label3[38].setCaption(str(19233));
  for (int i = 0; i <= 8; ++i) cmdInText[i].setToolTipText(str(16735));
  for (int i = 0; i <= 6; ++i) Image1[i].setToolTipText(str(i <= 2 ? 19235 : 19236));
  // The climate tab.
  SSTab1.setTabCaption(0, str(19595));
  SSTab1.setTabCaption(1, str(19596));
  cmdClimData.setCaption(str(15581));
  captions(Label2, {{4, 15583}, {6, 19586}, {7, 19588}});
  Label2[8].setCaption(str(15540) + ":");
  captions(LT, {{0, 19597}, {1, 19598}, {2, 19599}});
  static constexpr const char* kMonths[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  for (int m = 0; m < 12; ++m) {
    LMJ[m].setCaption(kMonths[m]);
    LMJ[m].setAlignment(2);
  }
  // Units of the boundary conditions.
  const std::pair<int, const char*> units[] = {{0, "°"}, {5, "°"}, {6, "h"}, {1, "°C"}, {2, "m/s"}, {3, "°C"}};
  for (const auto& [element, unit] : units) LJ[element].setCaption(unit);
  // Kind of energy specialist.
  fill(cmbSpecialista, {20157, 20158});
  cmbSpecialista.setListIndex(0);
}

}  // namespace pages
