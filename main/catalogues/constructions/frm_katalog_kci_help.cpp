// frm_katalog_kci_help.cpp: the field help of the catalogue window (F1): every editor field carries its
// help topic in its Tag; F1 shows the topic of the focused field with its value list, and a chosen value
// goes into the field as if typed. The window has no page record to store first.
#include <charconv>

#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "main/dialogs/field_help.h"
#include "platform/forms/error.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/runtime.h"

namespace constructions {

namespace {

template <class A>
void TagAll(A& array, int topic) {
  for (int k : array.indexes()) array[k].setTag(std::to_string(topic));
}

}  // namespace

void frmKatalogKci::AssignFieldHelpTopics() {
  auto tag = [](vbf::Control& c, int topic) { c.setTag(std::to_string(topic)); };
  tag(cmbTypZadaniNK, 543);
  TagAll(chkVrstva, 470);
  TagAll(txtJmeno, 471);
  TagAll(txtD, 472);
  TagAll(txtLambda, 473);
  TagAll(txtC, 474);
  TagAll(txtRo, 475);
  TagAll(txtMi, 867);
  TagAll(chkU, 476);
  for (auto [k, topic] : {std::pair{0, 477}, {1, 478}, {2, 469}, {3, 805}, {4, 805}, {5, 90}, {6, 90}})
    tag(txtNumberNK[k], topic);
  tag(txtU, 544);
  TagAll(chk2plast, 791);
  tag(cmbTypKce, 820);
  tag(cmbUsporadani, 821);
  tag(cmbZadaniU, 543);
  for (auto [k, topic] : {std::pair{0, 34}, {1, 35}, {2, 483}, {3, 488}, {13, 488}, {4, 259}, {14, 259}, {5, 491},
                          {6, 258}, {7, 493}, {15, 493}, {8, 257}, {16, 257}, {11, 349}, {19, 42}, {20, 494},
                          {21, 41}, {22, 625}})
    tag(txtNumber[k], topic);
  tag(chkProcento, 481);
  tag(chkStand, 482);
  TagAll(optWIn, 484);
  tag(chkPoutec, 485);
  tag(cmbPoutec, 486);
  TagAll(optTyp, 487);
  tag(chkDruhaVypln, 490);
  tag(chkPlnaVypln, 799);
  tag(chkParapet, 495);
  tag(cmbTypVypoctu, 565);
  tag(chkVlivDopadu, 822);
  tag(cmbPocetSkel, 823);
  tag(cmbTypPokoveni, 824);
  tag(cmbZadaniU_LOP, 567);
  tag(cmbVolbaU, 572);
  for (auto [k, topic] : {std::pair{0, 568}, {1, 569}, {2, 570}, {3, 571}, {4, 573}, {5, 574}, {6, 575}, {7, 576},
                          {19, 591}, {20, 592}, {21, 593}, {22, 579}, {23, 579}, {24, 579}, {25, 580}, {26, 580},
                          {27, 580}, {28, 596}, {29, 625}, {30, 625}, {31, 90}})
    tag(txtNumberLOP[k], topic);
  for (int k = 8; k <= 16; ++k) tag(txtNumberLOP[k], 582 + (k - 8));
  tag(cmbPocetSloupku, 577);
  tag(cmbPocetPricniku, 578);
  TagAll(cmbTyp, 581);
  tag(chkVlivDopaduLOP, 822);
  tag(cmbPocetSkelLOP, 823);
  tag(cmbTypPokoveniLOP, 824);
  tag(tNotes, 598);
}

void frmKatalogKci::ShowCatalogueFieldHelp() {
  vbf::Control* field = activeControl();
  const bool database = dialogs::HelpDatabaseFile().has_value();
  // A missing help database is reported whatever has the focus; a field without a topic has no help.
  if (database && (field == nullptr || field->tag().empty())) return;
  dialogs::FieldHelpRequest request;
  auto* box = dynamic_cast<vbf::TextBox*>(field);
  auto* combo = dynamic_cast<vbf::ComboBox*>(field);
  if (field != nullptr) {
    const std::string& t = field->tag();
    std::from_chars(t.data(), t.data() + t.size(), request.topic);
  }
  if (box) request.currentText = box->text();
  if (combo) request.currentText = combo->text();
  const dialogs::FieldHelpAnswer answer = dialogs::ShowFieldHelpWindow(runtime(), state_, request);
  if (!answer.changed) return;
  // A read-only field keeps its value. A list of fixed items takes a picked value only when it is one
  // of its items; any other value leaves the choice as it was.
  if (box && !box->locked()) box->setText(answer.text);
  if (combo) {
    try {
      combo->setText(answer.text);
    } catch (const vbf::Error&) {
    }
  }
}

}  // namespace constructions
