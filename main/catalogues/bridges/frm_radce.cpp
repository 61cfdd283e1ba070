// frm_radce.cpp
#include "main/catalogues/bridges/frm_radce.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>

#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/file_open.h"
#include "common/number_format.h"
#include "common/string_table.h"
#include "main/catalogues/bridges/bridge_catalogue.h"
#include "main/catalogues/bridges/bridge_fields.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/bridges/bridge_texts.h"
#include "main/catalogues/bridges/detail_mesh.h"
#include "main/catalogues/bridges/form_layouts.h"
#include "main/catalogues/bridges/frm_kat_mosty.h"
#include "main/catalogues/bridges/frm_quick.h"
#include "main/catalogues/bridges/psi_evaluation.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/shell/window_placement.h"
#include "platform/draw/color.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace bridges {
namespace {

namespace fs = std::filesystem;
using common::str;

// Written into the psi boxes as a mark that RunDetailWizard looks for after the dialog has ended.
// A value shown by showStep has three decimals, so even a psi of -5000 would not read the same as
// this text.
constexpr const char* kCancelled = "-5000";
constexpr const char* kSolver = "q_tornx";

}  // namespace

// The catalogue is kept by reference and must outlive the wizard. The fields are filled before
// wireFields attaches the handlers, so filling them does not run Check; texts set after
// construction, such as the stem from RunDetailWizard, do reach the handlers.
frmRadce::frmRadce(vbf::Runtime& rt, frmKatMosty& catalogue)
    : vbf::Form(rt, "frmRadce"), Panel3D1(*this, "Panel3D1"), pnl(*this, "pnl", {0, 1, 2}, &Panel3D1),
      Label2(*this, "Label2", {0, 1, 2}), Label1(*this, "Label1", {0, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}),
      SSPanel1(*this, "SSPanel1", {0, 1}), cmdQuick(*this, "cmdQuick", &pnl[0]), cmdVypocet(*this, "cmdVypocet", &pnl[1]),
      Image1(*this, "Image1", {0, 1}), Frame1(*this, "Frame1", {0, 1}), Shape1(*this, "Shape1"),
      cmbKategorie(*this, "cmbKategorie", &pnl[2]), txtJmeno(*this, "txtJmeno", &pnl[2]),
      txtPsiE(*this, "txtPsiE", &pnl[2]), txtPsiI(*this, "txtPsiI", &pnl[2]), txtPsiIC(*this, "txtPsiIC", &pnl[2]),
      txtPozn(*this, "txtPozn", &pnl[2]), txtHD(*this, "txtHD", &pnl[2]), cmdOK(*this, "cmdOK"),
      cmdZpet(*this, "cmdZpet"), cmdDalsi(*this, "cmdDalsi"), cmdZrusit(*this, "cmdZrusit"), catalogue_(catalogue),
      session_(catalogue.session()) {
  // Every label but the step numbers lies on its step's panel.
  for (int i : {0, 2, 3, 4}) Label1[i].setContainer(&pnl[0]);
  for (int i : {5, 7, 8}) Label1[i].setContainer(&pnl[1]);
  for (int i = 9; i <= 21; ++i) Label1[i].setContainer(&pnl[2]);
  for (int i = 0; i < 3; ++i) Label2[i].setContainer(&pnl[i]);
  SSPanel1[0].setContainer(&pnl[0]);
  SSPanel1[1].setContainer(&pnl[1]);
  // The arrow indices run against the steps: Image1(1) belongs to step 1 and Image1(0) to step 2.
  Image1[1].setContainer(&pnl[0]);
  Image1[0].setContainer(&pnl[1]);
  Frame1[0].setContainer(&pnl[0]);
  Frame1[1].setContainer(&pnl[1]);
  for (int i = 0; i < 3; ++i) {
    vbf::Font big = Label2[i].font();
    big.size = 24;
    big.bold = true;
    Label2[i].setFont(big);
  }
  for (vbf::TextBox* box : {&txtPsiE, &txtPsiI, &txtPsiIC}) box->setLocked(true);
  txtPozn.setMultiLine(true);  // a long note wraps; Enter stays refused, so it is still one line
  // The positions in the table count from the step panels, so the containers are assigned before
  // it is applied.
  vbf::applyLayout(*this, kDetailWizardLayout);
  LoadResources();
  drawArrows();
  cmdQuick.setFlatBorder(true);
  cmdVypocet.setFlatBorder(true);
  // The categories are the nodes of the tree of changeable details that have children, in node order.
  auto& tree = catalogue_.TreeView1[1];
  // Nodes are numbered from 1. A category without details has no children and is therefore not
  // offered, but the user can still type a name of his own.
  for (int i = 1; i <= tree.nodeCount(); ++i)
    if (tree.node(i).childCount() > 0) cmbKategorie.addItem(tree.node(i).text);
  txtJmeno.setText(catalogue_.txtNazev.text());
  txtPozn.setText(catalogue_.tNotes[0].text());
  txtPsiE.setText(catalogue_.txtPsi[0].text());
  txtPsiI.setText(catalogue_.txtPsi[1].text());
  txtPsiIC.setText(catalogue_.txtPsi[2].text());
  showStep(0);
  wireFields();
  cmdQuick.Click += [this] { onQuick(); };
  cmdVypocet.Click += [this] { onCalculate(); };
  cmdDalsi.Click += [this] { onNext(); };
  cmdZpet.Click += [this] { onBack(); };
  cmdOK.Click += [this] { onOK(); };
  cmdZrusit.Click += [this] { onCancel(); };
  QueryUnload += [this](bool&) {  // the close box ends the wizard like Storno: no work file stays
    // After a successful save the psi boxes must keep their values, because RunDetailWizard takes
    // the cancel mark in txtPsiE as "nothing stored".
    if (!saved_) {
      for (vbf::TextBox* box : {&txtPsiE, &txtPsiI, &txtPsiIC}) box->setText(kCancelled);
      DeletePrac();
    }
  };
}

void frmRadce::LoadResources() {
  setCaption(str(1000));
  const std::pair<int, int> labels[] = {{0, 1001}, {2, 1003}, {3, 1004}, {4, 1005}, {5, 1017}, {7, 1019}, {8, 1005},
                                        {9, 1007}, {10, 1008}, {11, 1009}, {12, 1010}, {13, 1011}, {14, 1012},
                                        {15, 1013}, {19, 1014}, {20, 1015}, {21, 1016}};
  for (const auto& [label, text] : labels) Label1[label].setCaption(str(text));
  for (int i : {16, 17, 18}) Label1[i].setCaption("W/mK");
  for (int i = 0; i < 3; ++i) Label2[i].setCaption(std::to_string(i + 1) + ".");
  SSPanel1[0].setCaption(str(1002));
  SSPanel1[1].setCaption(str(1018));
  cmdQuick.setCaption(str(1006));
  cmdVypocet.setCaption(str(1020));
  cmdOK.setCaption(str(257));
  cmdZpet.setCaption(str(490));
  cmdDalsi.setCaption(str(491));
  cmdZrusit.setCaption(str(25));
}

// A right-pointing arrow before the button that the step's text asks for, on the panel's face.
void frmRadce::drawArrows() {
  constexpr auto kInk = platform::draw::rgb(0, 0, 128);
  for (int i = 0; i < 2; ++i) {
    vbf::PictureBox& box = Image1[i];
    box.borderStyle = 0;
    box.autoRedraw = true;
    box.setBackColor(pnl[0].backColor());
    platform::draw::Canvas& c = box.canvas();
    // One unit is one pixel at 96 dpi, where a pixel is 15 twips: the box of 600 by 315 twips
    // gives 40 by 21.
    c.scale(0, 0, 40, 21);
    c.fillBox(4, 9, 26, 12, kInk);
    // The column at x = 26 runs from y = 2 to 19 and the last, at x = 34, from 10 to 11. The two
    // ends add up to 21 in every column, as do the shaft's 9 and 12, which keeps the head centred
    // on the shaft.
    for (int k = 0; k <= 8; ++k) c.line(26 + k, 2 + k, 26 + k, 19 - k, kInk);  // the head, a column a pixel
  }
}

// The visible panel is the wizard's whole record of where it is; step() reads it back, so the
// panels must be switched here and exactly one shown. s runs from 0 to 2.
void frmRadce::showStep(int s) {
  for (int i = 0; i < 3; ++i) pnl[i].setVisible(i == s);
  setCaption(str(s == 0 ? 1000 : s == 1 ? 1030 : 1031));
  switch (s) {
    case 0:
      cmdZpet.setEnabled(false);
      cmdOK.setEnabled(false);
      cmdDalsi.setEnabled(true);
      cmdVypocet.setEnabled(false);
      break;
    case 1:
      // Looked up at every entry to step 2, also when coming back from step 3, because the input
      // file belongs to whatever path the session holds at that moment.
      cmdVypocet.setEnabled(common::FindFileIgnoringCase(base() + "trn").has_value());
      cmdZpet.setEnabled(true);
      cmdDalsi.setEnabled(true);
      cmdOK.setEnabled(false);
      break;
    default: {
      const char sep = catalogue_.state().decimalSeparator();
      // Refilled from the session at each entry to step 3, so a calculation repeated after going
      // back shows its new values. This also replaces the catalogue's texts that the constructor
      // put in.
      txtPsiE.setText(common::FormatPattern(session_.psi[0], "######0.000", sep));
      txtPsiI.setText(common::FormatPattern(session_.psi[1], "######0.000", sep));
      txtPsiIC.setText(common::FormatPattern(session_.psi[2], "######0.000", sep));
      cmdDalsi.setEnabled(false);
      cmdZpet.setEnabled(true);
      Check();
    }
  }
}

int frmRadce::step() const {
  for (int i = 0; i < 3; ++i)
    if (pnl[i].visible()) return i;
  return 0;
}

// Cuts a three-letter extension but keeps the dot: ".../roh.apf" becomes ".../roh.", to which
// callers add "trn" or "tep". Once onQuick has moved the session to the work copy, the result
// names the work files. A path shorter than three characters gives an empty string.
std::string frmRadce::base() const {
  const std::string& path = session_.detailFilePath;
  return path.substr(0, path.size() >= 3 ? path.size() - 3 : 0);
}

// The change handlers call this in any step, also before a calculation. The two flags then keep
// cmdOK disabled, however completely the text fields are filled.
void frmRadce::Check() {
  cmdOK.setEnabled(!Trim(txtJmeno.text()).empty() && !Trim(cmbKategorie.text()).empty() &&
                   !Trim(txtHD.text()).empty() && inputReady_ && calculated_);
}

// Has to bear repetition: onOK, onCancel or the close box call it, and WorkFilesCleanup removes
// the same files again afterwards.
void frmRadce::DeletePrac() { RemoveWorkFiles(catalogue_.folder()); }

void frmRadce::warn(const std::string& text, bool beep) {
  if (beep) runtime().host().beep();
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
}

// detailBase is a result of base() and ends in its dot, which is cut off to get the stem. A file
// is copied when its name is the stem, a dot and exactly three more characters, whatever the case:
// for "roh", "ROH.TRN" is taken and "roh_2.trn" is not. On false, files copied before the failure
// stay behind until the wizard's cleanup.
bool frmRadce::copyToWorkFiles(const std::string& detailBase) {
  const fs::path folder = catalogue_.folder();
  const std::string stem = fs::path(detailBase.substr(0, detailBase.size() - 1)).filename().string();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file(ec) || name.size() != stem.size() + 4 || Upper(name.substr(0, stem.size() + 1)) != Upper(stem + "."))
      continue;
    // The extension is lowered because onQuick afterwards names the work file with ".apf" in small
    // letters; a source "ROH.APF" would otherwise not be found under that name where case counts.
    const fs::path to = folder / (std::string(kWorkStem) + "." + Lower(name.substr(stem.size() + 1)));
    // A failed copy offers the file-error prompt; Retry repeats that copy, any other answer ends. An
    // error the prompt has no message for still tells the user that the edit did not start.
    for (;;) {
      // Cleared before every attempt, so that an error left by an earlier call is not reported as
      // the cause of this one.
      errno = 0;
      if (CopyFileAtomically(e.path(), to)) break;
      const auto action = common::FileErrorPrompt(runtime().host(), common::FileErrorCodeFromErrno(errno, to));
      if (action == common::FileErrorAction::Retry) continue;
      if (action == common::FileErrorAction::NotAFileError) warn(str(306));
      return false;
    }
  }
  return true;
}

// Moves the session from the catalogue's detail to the work copy and opens the editor on that, so
// the stored detail stays as it was until step 3 saves.
void frmRadce::onQuick() {
  std::error_code ec;
  if (!fs::is_regular_file(session_.detailFilePath, ec)) {
    warn(str(1032) + Upper(session_.detailFilePath) + str(1033) + "\r\n" + str(1022));
    return;
  }
  // Opened just as a test, before anything is copied; the result is not kept.
  if (!common::OpenInputFile(runtime().host(), session_.detailFilePath)) return;
  const fs::path work = fs::path(catalogue_.folder()) / (std::string(kWorkStem) + ".apf");
  // When the button is pressed again the session already points to the work copy. It is edited
  // further rather than copied anew, which would discard the earlier changes.
  if (fs::path(session_.detailFilePath) != work) {
    if (!copyToWorkFiles(base())) return;
    // Switched after the whole copy has succeeded, so a failed copy leaves the session on the
    // original. From here on base() leads the calculation to the work files too.
    session_.detailFilePath = work.string();
  }
  session_.quickEditAccepted = true;
  RunQuickEditor(runtime(), catalogue_.state(), session_);
}

void frmRadce::onCalculate() {
  // Reset first, so that every early return below leaves cmdOK disabled in step 3, even if an
  // earlier run had succeeded.
  calculated_ = false;
  // A detail's files are named alike whatever the case of their extensions ("trn" and "TRN").
  const auto trn = common::FindFileIgnoringCase(base() + "trn");
  std::error_code ec;
  if (!trn) return warn(str(1034) + "\r\n" + str(1022));
  // On an error file_size returns the largest unsigned value, not 0, so a size that cannot be read
  // is not reported as an empty file.
  if (fs::file_size(*trn, ec) == 0) return warn(str(1035) + "\r\n" + str(1022));
  // The input is opened as every input file is: a file error offers Retry before the command gives up.
  if (!common::OpenInputFile(runtime().host(), *trn)) return warn(str(1036) + "\r\n" + str(1022), false);
  const fs::path solver = fs::path(catalogue_.state().binFolder) / kSolver;
  if (!fs::is_regular_file(solver, ec)) return warn(str(1037) + "\r\n" + str(308), false);
  // The copied result of the unchanged detail must not pass for this run's, in whatever case it is named.
  common::DeleteFileIgnoringCase(base() + "tep");
  // The solver gets the path with its trailing dot and without an extension. Its success is judged
  // by the result file alone, which is why the old one had to be deleted before the run.
  runtime().host().runAndWait({solver.string(), base()});
  const auto tep = common::FindFileIgnoringCase(base() + "tep");
  if (!tep) return;
  calculated_ = true;
  // The input and the result are read back as every input file is: a file error offers Retry before
  // the values give up (0, 0, 0) with the message of the file that could not be read.
  if (!common::OpenInputFile(runtime().host(), *trn)) {
    session_.psi = {};
    return warn(str(306));
  }
  if (!common::OpenInputFile(runtime().host(), *tep)) {
    session_.psi = {};
    return warn(str(1021) + "\r\n" + str(1022));
  }
  // Combines the files of this run with the points and groups held in the session. The values
  // reach the text boxes later, when showStep enters step 3.
  const PsiResult r = RecalcPsi(base(), session_.detail.points, session_.groups);
  session_.psi = r.psi;
  if (r.inputFailed) warn(str(306));
  else if (r.readFailed) warn(str(1021) + "\r\n" + str(1022));
  // A skipped group does not stop the others; the user gets one message for each, with its number.
  for (int group : r.skippedGroups)
    warn(std::string(texts::kGroupWithoutU) + std::to_string(group) + std::string(texts::kGroupWithoutUReason));
}

void frmRadce::onNext() {
  const int s = step();
  if (s == 0) {
    // Taken on leaving step 1, since the quick editor may have changed which files the session
    // points to. Check reads this flag in step 3.
    inputReady_ = common::FindFileIgnoringCase(base() + "trn").has_value();
    showStep(1);
  } else if (s == 1) {
    Check();
    showStep(2);
  }
}

void frmRadce::onBack() {
  const int s = step();
  if (s == 2) showStep(1);
  else if (s == 1) showStep(0);
}

// A refused or failed save leaves the wizard open with its work files intact, so the user can
// correct the fields and try again. hide() ends the modal show but keeps the object, from which
// RunDetailWizard still reads saved() and txtPsiE.
void frmRadce::onOK() {
  if (!SaveDetail()) return;
  saved_ = true;
  DeletePrac();
  hide();
}

void frmRadce::onCancel() {
  for (vbf::TextBox* box : {&txtPsiE, &txtPsiI, &txtPsiIC}) box->setText(kCancelled);
  DeletePrac();
  hide();
}

// Only details (nodes without children) of the changeable tree bear catalogue names; the search of a
// large catalogue shows the hourglass.
bool frmRadce::IsNameInCatalogue(const std::string& name) {
  runtime().setMousePointer(vbf::kHourglassPointer);
  const std::string wanted = Upper(Trim(name));
  bool found = false;
  // The search ends at the first match, and the pointer is put back on the single way out below.
  for (int i = 1; i <= catalogue_.TreeView1[1].nodeCount() && !found; ++i) {
    const vbf::Node& node = catalogue_.TreeView1[1].node(i);
    found = node.childCount() == 0 && Upper(Trim(node.text)) == wanted;
  }
  runtime().setMousePointer(0);
  return found;
}

bool frmRadce::SaveDetail() {
  vbf::Host& host = runtime().host();
  const std::string stem = Trim(txtHD.text());
  // The work stem is refused because onOK deletes the files of that stem right after saving; a
  // detail stored under it would vanish at once.
  if (IsWorkStem(stem) || !IsAllowedStem(stem)) {
    host.beep();
    host.msgBox((IsWorkStem(stem) ? str(1023) : std::string(texts::kInvalidStem)) + "\r\n" + str(1024),
                vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return false;
  }
  // A stem in use means replacing that detail, so the user is asked and the catalogue name is not
  // checked: it may well be the replaced detail's own. With a new stem the name must be new too.
  // Example: saving "roh" over itself under the same name needs just a Yes, while saving it as
  // "roh_2" under that name is refused.
  if (StemInUse(catalogue_.folder(), stem)) {
    if (host.msgBox(str(1025) + Upper(stem) + str(1026) + "\r\n" + str(1027), vbf::MsgButtons::YesNo,
                    vbf::MsgIcon::Question, str(28)) != vbf::MsgResult::Yes)
      return false;
  } else {
    const std::string name = Upper(Trim(txtJmeno.text()));
    if (IsNameInCatalogue(name)) {
      host.beep();
      host.msgBox(str(1028) + name + str(1029) + "\r\n" + str(1024), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
      return false;
    }
  }
  BridgeDescriptor d{Trim(txtJmeno.text()), kKindChangeable, Trim(cmbKategorie.text()), {}, session_.psi,
                     Trim(txtPozn.text())};
  // The points are stored as what FindAxisX and FindAxisY give for them in the detail's model, not
  // as raw coordinates.
  for (const DetailPoint& p : session_.detail.points)
    d.reference.points.emplace_back(FindAxisX(session_.detail.model, p.x), FindAxisY(session_.detail.model, p.y));
  d.reference.groups = session_.groups;
  // A failed store offers the file-error prompt of its cause; Retry stores again, any other answer
  // ends with the warning, and the wizard stays open.
  for (;;) {
    // Starts at 0 in every round, so the prompt judges the attempt just made.
    int error = 0;
    if (StoreChangedDetail(catalogue_.folder(), stem, d, &error)) return true;
    const auto record = DetailFileOf(catalogue_.folder(), stem, "psi");
    if (common::FileErrorPrompt(host, common::FileErrorCodeFromErrno(error, record)) != common::FileErrorAction::Retry)
      break;
  }
  common::ShowWarning(host, str(306), "");
  return false;
}

// Commas are handled twice for the name and the category: refused as input, and the text is cut at
// one when the field is left. The file name also refuses the dot, both slashes and the colon, so
// it can carry neither an extension nor a path.
void frmRadce::wireFields() {
  vbf::Host& host = runtime().host();
  RefuseCharacters(host, txtHD, ",.\\/:");
  RefuseCharacters(host, txtJmeno, ",");
  RefuseCharacters(host, cmbKategorie, ",");
  RefuseCharacters(host, txtPozn, "\r");
  CutAtCommaOnLeaving(host, txtJmeno, [this] { return txtJmeno.text(); }, [this](const std::string& t) { txtJmeno.setText(t); });
  CutAtCommaOnLeaving(host, cmbKategorie, [this] { return cmbKategorie.text(); },
                      [this](const std::string& t) { cmbKategorie.setText(t); });
  for (vbf::TextBox* box : {&txtHD, &txtJmeno, &txtPozn}) box->GotFocus += [box] { catalogues::SelectAll(*box); };
  cmbKategorie.GotFocus += [this] { catalogues::SelectAll(cmbKategorie); };
  txtHD.Change += [this] { Check(); };
  txtJmeno.Change += [this] { Check(); };
  cmbKategorie.Change += [this] { Check(); };
  // A category can be typed or picked from the list. A VB combo box reports a pick by Click and
  // not by Change, so both events lead to Check.
  cmbKategorie.Click += [this] { Check(); };
}

namespace {

// The work copy goes however the wizard ends, also when an error breaks the edit off.
class WorkFilesCleanup {
 public:
  // Holds its own copy of the folder name, so the destructor does not depend on the caller's
  // string.
  explicit WorkFilesCleanup(std::string folder) : folder_(std::move(folder)) {}
  ~WorkFilesCleanup() { RemoveWorkFiles(folder_); }
  // A copy would delete the work files when it goes out of scope, while the edit is still using
  // them.
  WorkFilesCleanup(const WorkFilesCleanup&) = delete;
  WorkFilesCleanup& operator=(const WorkFilesCleanup&) = delete;

 private:
  std::string folder_;
};

}  // namespace

bool RunDetailWizard(frmKatMosty& catalogue, const std::string& stem) {
  RemoveWorkFiles(catalogue.folder());  // a work copy of an earlier, broken-off edit is no part of this one
  // Declared before the wizard and therefore destroyed after it, so the form is gone when the
  // files are removed.
  const WorkFilesCleanup cleanup(catalogue.folder());
  frmRadce wizard(catalogue.runtime(), catalogue);
  shell::PlaceForm(wizard, catalogue.state().placement());
  // Proposes the detail's own stem; left unchanged, it leads to the question in SaveDetail whether
  // to replace the detail.
  wizard.txtHD.setText(stem);
  wizard.show(true);
  // show(true) has returned by now, after a save, Storno or the close box; the flag and the mark
  // in txtPsiE tell these apart.
  return wizard.saved() && wizard.txtPsiE.text() != kCancelled;
}

}  // namespace bridges
