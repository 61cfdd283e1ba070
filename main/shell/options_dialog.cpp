/*
 * Builds a tabbed options form, fills it when the form loads and saves it when OK is pressed.
 * Values come from two places: the options struct held in memory and the settings store. Controls
 * themselves hold the edits in between, so Cancel simply unloads and changes neither source. Click
 * and Change handlers call small methods that recompute which controls are enabled, visible or
 * locked from the present ticks and selections, and loading ends by calling the same methods.
 * Restrict sets a flag that three of these methods consult, so the barred sections stay barred
 * whatever is ticked.
 */
#include "main/shell/options_dialog.h"

#include "main/shell/form_layouts.h"

#include <algorithm>
#include <filesystem>

#include "common/file_paths.h"
#include "common/placement/window_placement.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/shell/picture_preview.h"
#include "main/taskstore/text_helpers.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace shell {
namespace {

using common::str;

// The high bit marks a system colour number, here 5 and 15, instead of a red-green-blue mix.
constexpr vbf::Color kWindowBackground{0x80000005};
constexpr vbf::Color kButtonFace{0x8000000F};
// The sum of two bits, 4 and 8. Leaving the current directory alone matters here because the
// picture directory button falls back to that directory as its starting point.
constexpr long kOpenFlags = 12;  // read-only box hidden, current directory unchanged
// These serve both as positions in Combo3 and as tab numbers of SSTab2, so list and tabs must keep
// the same order. Position 2 of the list stands for both kinds and has no tab of its own.
constexpr int kPhysical = 0, kLegal = 1;
// The numbers here and in the next two arrays are element indexes of txtString and lblString; a
// field moved to another index must be changed in the key tables, the captions and the frames as
// well.
constexpr int kSpecialistPersonFields[] = {14, 15, 16, 17};
constexpr int kSpecialistCompanyFields[] = {10, 11, 12, 13};
constexpr int kDesignerFields[] = {2, 3, 8, 9};
constexpr int kSignatureRows[] = {0, 1};

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// The programs of this system carry no ".exe": under that pattern the editor's chooser would list no
// program at all, so it lists every file under the text's description of programs.
std::string ProgramFilter() {
  std::string filter = str(645);
  // Five is the length of "*.exe". The search resumes one past the asterisk just written, so a
  // filter such as "Programs (*.exe)|*.exe" becomes "Programs (*)|*" and the loop ends.
  for (std::size_t at = filter.find("*.exe"); at != std::string::npos; at = filter.find("*.exe", at + 1))
    filter.replace(at, 5, "*");
  return filter;
}

// Check boxes carry numbers, not booleans: 1 is ticked and 0 is not. A box with some other value
// counts as not ticked when it is read back.
int tick(bool on) { return on ? 1 : 0; }
bool ticked(const vbf::CheckBox& box) { return box.value() == 1; }

// The specialist and designer fields with their keys.
struct FieldKey {
  int index;
  // Points at a key object in the keys namespace, so the tables hold no copies of keys. Such an
  // object must have static storage for the tables to remain constexpr.
  const SettingKey* key;
};
// Loading and storing both walk this table, which keeps the field a value is shown in and the key
// it is saved under from drifting apart. Fields of both kinds of specialist are listed, whichever
// kind is chosen.
constexpr FieldKey kSpecialistKeys[] = {
    {14, &keys::SpecNameP}, {15, &keys::SpecAuthorizP}, {16, &keys::SpecTelephoneP}, {17, &keys::SpecEmailP},
    {10, &keys::SpecNameC}, {11, &keys::SpecAuthorizC}, {12, &keys::SpecTelephoneC}, {13, &keys::SpecEmailC},
    {6, &keys::SpecRespPerson}, {7, &keys::SpecRespPersAuth}};
// Mind the second pair: the name sits in field 9 and its ID in field 8, while in the first pair
// the name has the lower index.
constexpr FieldKey kDesignerKeys[] = {
    {2, &keys::MainDesigner}, {3, &keys::ID_MainDesigner}, {9, &keys::ResponsibleDesigner}, {8, &keys::ID_RespDesigner}};

}  // namespace

// The chooser may be an empty function; the directory button then does nothing. The txtString and
// lblString arrays are created without a container because their elements belong to five different
// frames, which placeControls assigns.
frmVolby::frmVolby(vbf::Runtime& rt, SettingsStore& store, UserSettings& options,
                   std::function<std::string(const std::string&)> choose_picture_directory)
    : vbf::Form(rt, "frmVolby"),
      SSTab1(*this, "SSTab1"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      chkKontrola(*this, "chkKontrola"), chkRada(*this, "chkRada"), chkForms(*this, "chkForms"),
      chkDatum(*this, "chkDatum"), chkJmeno(*this, "chkJmeno"), lblJmeno(*this, "lblJmeno"),
      txtJmeno(*this, "txtJmeno"), chkZmenaDat(*this, "chkZmenaDat"), lblPozice(*this, "lblPozice"),
      lblPodzony(*this, "lblPodzony"), Combo2(*this, "Combo2"), Combo1(*this, "Combo1"),
      chkStineni(*this, "chkStineni"), chkStineniSten(*this, "chkStineniSten"), chkVlozKatJm(*this, "chkVlozKatJm"),
      chkPosledniClona(*this, "chkPosledniClona"), lblZorodor(*this, "lblZorodor"),
      chkZorodorKce(*this, "chkZorodorKce"), chkZorodorPopis(*this, "chkZorodorPopis"),
      chkZorodorFsh(*this, "chkZorodorFsh"),
      chkUkazovat(*this, "chkUkazovat"), chkInterni(*this, "chkInterni"), chkTisk(*this, "chkTisk"),
      Label2(*this, "Label2"), Frame4(*this, "Frame4"), optTyp(*this, "optTyp", {0, 1}, &Frame4),
      Label1(*this, "Label1"), txtJmeno2(*this, "txtJmeno2"), cmdProhledat(*this, "cmdProhledat"),
      chkGrey(*this, "chkGrey"), chkOK(*this, "chkOK"), chkVolbyVypoctu(*this, "chkVolbyVypoctu"),
      chkVyhod(*this, "chkVyhod"), chkObrazek(*this, "chkObrazek"), chkAdresarObrazku(*this, "chkAdresarObrazku"),
      lblAdresarObrazku(*this, "lblAdresarObrazku"), cmdAdresarObrazku(*this, "cmdAdresarObrazku"),
      chkImplAdr(*this, "chkImplAdr"), framePict(*this, "framePict"),
      optPict(*this, "optPict", {0, 1, 2}, &framePict), txtPict(*this, "txtPict", &framePict),
      cmdHledat(*this, "cmdHledat", &framePict), chkJmeno2(*this, "chkJmeno2"), frameNahled(*this, "frameNahled"),
      Image1(*this, "Image1", &frameNahled), Label4(*this, "Label4", &frameNahled), lblPoznamka(*this, "lblPoznamka"),
      chkSpecialista(*this, "chkSpecialista"), lblSpecTyp(*this, "lblSpecTyp"), Combo3(*this, "Combo3"),
      SSTab2(*this, "SSTab2"), SSTab3(*this, "SSTab3"), fraSpecP(*this, "fraSpecP"), fraSpecC(*this, "fraSpecC"),
      fraSpecResp(*this, "fraSpecResp"), lblSpecResp(*this, "lblSpecResp", &fraSpecResp),
      txtString(*this, "txtString", {2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
      lblString(*this, "lblString", {2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}), fraPodpis(*this, "fraPodpis"),
      chkPodpis(*this, "chkPodpis", {0, 1}, &fraPodpis), lblPodpisRow(*this, "lblPodpisRow", {0, 1}, &fraPodpis),
      lblPodpis(*this, "lblPodpis", {0, 1}, &fraPodpis), Picture1(*this, "Picture1", {0, 1}, &fraPodpis),
      cmdPodpis(*this, "cmdPodpis", {0, 1}, &fraPodpis),
      chkProjektant(*this, "chkProjektant"), Frame1(*this, "Frame1"), Frame3(*this, "Frame3"),
      Shape5(*this, "Shape5", {0, 1, 2}), store_(store), options_(options),
      choose_picture_directory_(std::move(choose_picture_directory)) {
  // Handlers are attached last, so the placing and styling done here cannot run them while the
  // form is half built.
  placeControls();
  // A pure drop-down list accepts no typed text, which suits store(): it saves the position of the
  // choice, not its wording.
  for (vbf::ComboBox* combo : {&Combo1, &Combo2, &Combo3}) combo->setStyle(vbf::ComboStyle::DropDownList);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  wire();
}

// Nests the controls from the outside in, then applies the layout once each has its container. The
// specialist page goes three levels deep: SSTab1 holds SSTab2, whose second tab holds SSTab3,
// whose two tabs hold the company and the responsible person.
void frmVolby::placeControls() {
  SSTab1.setTabs(5);
  SSTab2.setTabs(2);
  SSTab3.setTabs(2);
  const auto put = [this](int tab, std::initializer_list<vbf::Control*> controls) {
    for (vbf::Control* c : controls) SSTab1.addToTab(tab, *c);
  };
  put(0, {&Shape5[0], &Shape5[1]});
  put(3, {&Shape5[2]});
  put(0, {&chkKontrola, &chkRada, &chkForms, &chkDatum, &chkJmeno, &lblJmeno, &txtJmeno, &chkZmenaDat, &lblPozice,
          &Combo2, &lblPodzony, &Combo1, &chkStineni, &chkStineniSten, &chkVlozKatJm, &chkPosledniClona, &lblZorodor,
          &chkZorodorKce, &chkZorodorPopis, &chkZorodorFsh});
  put(1, {&chkUkazovat, &chkInterni, &chkTisk, &Label2, &Frame4, &Label1, &txtJmeno2, &cmdProhledat, &chkGrey, &chkOK,
          &chkVolbyVypoctu, &chkVyhod, &chkObrazek, &chkAdresarObrazku, &lblAdresarObrazku, &cmdAdresarObrazku});
  put(2, {&chkImplAdr, &framePict, &chkJmeno2, &frameNahled, &lblPoznamka});
  put(3, {&chkSpecialista, &lblSpecTyp, &Combo3, &SSTab2, &fraPodpis});
  put(4, {&chkProjektant, &Frame1, &Frame3});
  SSTab2.addToTab(kPhysical, fraSpecP);
  SSTab2.addToTab(kLegal, SSTab3);
  SSTab3.addToTab(0, fraSpecC);
  SSTab3.addToTab(1, fraSpecResp);
  // Moves a text box together with the label of the same index, so caption and field end up in the
  // same frame.
  const auto into = [this](vbf::Frame& frame, std::initializer_list<int> fields) {
    for (int i : fields) {
      txtString[i].setContainer(&frame);
      if (lblString.exists(i)) lblString[i].setContainer(&frame);
    }
  };
  into(fraSpecP, {14, 15, 16, 17});
  into(fraSpecC, {10, 11, 12, 13});
  into(fraSpecResp, {6, 7});
  into(Frame1, {2, 3});
  into(Frame3, {8, 9});
  // These labels are the working memory for the signature paths: choosing a file writes the
  // caption, and OK saves the caption. They must exist even though the user does not see them.
  for (int row : kSignatureRows) lblPodpis[row].setVisible(false);
  vbf::applyLayout(*this, kOptionsDialogLayout);
  Image1.setStretch(true);  // as the task window stretches the picture over its panel
  // The sample name in the bold type of the task panel's name, so that its alignment shows as there.
  vbf::Font bold = Label4.font();
  bold.bold = true;
  bold.size = 12;
  Label4.setFont(bold);
}

// Takes everything the dialog needs from the shell's state and hands it to the main constructor,
// so the two ways of creating the form behave alike.
frmVolby::frmVolby(vbf::Runtime& rt, ShellState& state)
    : frmVolby(rt, state.store, state.options, state.tasks.choosePictureDirectory) {}

vbf::Host& frmVolby::host() const { return runtime().host(); }

void frmVolby::wire() {
  // Texts come before values because loadTexts fills the combo lists; a position selected in a
  // list that is still empty would have no item to refer to.
  Load += [this] {
    const vbf::Twips rectangle = placement::FrameShapeHeight(host().screen().dpi);
    for (int i : {0, 1, 2}) Shape5[i].setHeight(rectangle);
    for (vbf::Control* button : std::initializer_list<vbf::Control*>{&cmdPodpis[0], &cmdPodpis[1], &cmdProhledat,
                                                                     &cmdHledat})
      vbf::SetFlatBorder(*button);
    loadTexts();
    loadValues();
  };
  // The apply methods take no note of which control was clicked. They work out the result from the
  // current state, so several controls can share one and calling it twice does no harm.
  chkJmeno.Click += [this] { applyUserName(); };
  for (vbf::CheckBox* box : {&chkUkazovat, &chkInterni}) box->Click += [this] { applyViewer(); };
  optTyp.wire([this](vbf::OptionButton& o) { o.Click += [this] { applyViewer(); }; });
  chkObrazek.Click += [this] { onPictureLast(); };
  chkAdresarObrazku.Click += [this] { onPictureFixed(); };
  optPict.wire([this](vbf::OptionButton& o) { o.Click += [this] { applyPictureOption(); }; });
  // A typed or chosen path is previewed at once, whichever option is chosen.
  txtPict.Change += [this] { showBackgroundPreview(); };
  // The same pair, 2 when ticked and 1 when not, is used at the end of loadValues; change both
  // places together.
  chkJmeno2.Click += [this] { Label4.setAlignment(ticked(chkJmeno2) ? 2 : 1); };
  chkPodpis.wire([this](vbf::CheckBox& box) { box.Click += [this, &box] { applySignatureRow(box.index()); }; });
  // The path labels stay hidden; each new path redraws its row's preview.
  lblPodpis.wire([this](vbf::Label& path) {
    // Loading a stored path and choosing a new file both go through the caption, so this one
    // handler covers both. The result of the drawing is dropped, and a path that cannot be drawn
    // raises no message from here.
    path.Change += [this, &path] { (void)DrawPicturePreview(Picture1[path.index()], path.caption()); };
  });
  chkProjektant.Click += [this] { applyDesigner(); };
  chkSpecialista.Click += [this] { applySpecialist(); };
  // The tab is switched before applySpecialist runs, because that call disables the tab of the
  // other kind. With position 2, both kinds, the current tab is left as it is.
  Combo3.Click += [this] {
    const int kind = Combo3.listIndex();
    if (kind == kPhysical || kind == kLegal) SSTab2.setTab(kind);
    if (kind == kLegal) SSTab3.setTab(0);
    applySpecialist();
  };
  SSTab2.Click += [this](int previous) {
    // The kind's tab strip can be switched only for a specialist of both kinds; otherwise it stays on
    // the tab of the kind (or, with both kinds and no specialist, where it was).
    if (reverting_tab_ || (ticked(chkSpecialista) && Combo3.listIndex() == 2)) return;
    const int kind = Combo3.listIndex();
    // For example, with the physical kind chosen (0) a click on tab 1 gives wanted 0, and the
    // strip goes back to 0. With both kinds (2) and the specialist box unticked, wanted is the tab
    // left behind.
    const int wanted = kind == kPhysical || kind == kLegal ? kind : previous;
    if (SSTab2.tab() == wanted) return;
    // Setting the tab can raise Click again. Without the flag, a return from tab 1 to 0 with both
    // kinds chosen would enter the handler with previous equal to 1, move forward again and keep
    // bouncing.
    reverting_tab_ = true;
    SSTab2.setTab(wanted);
    reverting_tab_ = false;
  };
  cmdProhledat.Click += [this] {
    chooseFile(ProgramFilter(), 646, [this](const std::string& p) { txtJmeno2.setText(p); });
  };
  cmdHledat.Click += [this] { chooseFile(str(888), 889, [this](const std::string& p) { txtPict.setText(p); }); };
  cmdPodpis.wire([this](vbf::CommandButton& button) {
    button.Click += [this, &button] {
      const int row = button.index();
      // The row is captured by value, and the caption change redraws that row's preview. If the
      // file dialog is cancelled the caption keeps its earlier path.
      chooseFile(str(19336), 19337, [this, row](const std::string& p) { lblPodpis[row].setCaption(p); });
    };
  });
  cmdAdresarObrazku.Click += [this] {
    // An empty function means no chooser was supplied.
    if (!choose_picture_directory_) return;
    std::string start = trimmed(lblAdresarObrazku.caption());
    if (start.empty()) start = std::filesystem::current_path().string();
    const std::string chosen = trimmed(choose_picture_directory_(start));
    // An empty or blank answer leaves the current directory setting untouched.
    if (!chosen.empty()) lblAdresarObrazku.setCaption(chosen);
  };
  // Storing has to come first, since it reads the values out of the form's controls.
  cmdOK.Click += [this] {
    store();
    unload();
  };
  cmdZrusit.Click += [this] { unload(); };
  wireFieldFilters();
}

// Input is checked at two moments. KeyPress refuses single characters as they are typed, while the
// later events deal with text that arrived in another way, such as by pasting.
void frmVolby::wireFieldFilters() {
  const auto select_all = [](vbf::TextBox& field) {
    field.GotFocus += [&field] {
      field.setSelStart(0);
      field.setSelLength(static_cast<int>(field.text().size()));
    };
  };
  // Makes a KeyPress handler for one set of characters. The handler keeps a string_view, not a
  // copy, so pass string literals or other text that outlives the form.
  const auto refuse = [this](std::string_view refused) {
    return [this, refused](int& key) {
      // The range test protects the cast to char. A key code of 379 would be cut to its low byte,
      // 123, and be refused as an opening brace.
      if (key > 0 && key < 128 && refused.find(static_cast<char>(key)) != std::string_view::npos) {
        host().beep();
        // The key is passed by reference; zero swallows the character.
        key = 0;
      }
    };
  };
  txtJmeno.KeyPress += refuse("{,}\\");
  txtJmeno.LostFocus += [this] { leaveNameField(txtJmeno); };
  txtJmeno2.KeyPress += refuse(",");
  txtJmeno2.LostFocus += [this] { leaveNameField(txtJmeno2); };
  select_all(txtJmeno);
  select_all(txtJmeno2);
  txtString.wire([this, refuse, select_all](vbf::TextBox& field) {
    field.KeyPress += refuse("}{\\><&");
    const auto strip = [&field] {
      const std::string clean = taskstore::StripControlChars(field.text());
      // Writing back only on a difference keeps an ordinary key or click from replacing the text
      // the user is working in.
      if (clean != field.text()) field.setText(clean);
    };
    field.KeyUp += [strip](int&, int) { strip(); };
    field.MouseUp += [strip](int, int, vbf::Twips, vbf::Twips) { strip(); };
    // The final pass on leaving the field: outer blanks go first, then RemoveMarkupChars edits the
    // local copy in place, and the result is put back even when nothing changed.
    field.LostFocus += [this, &field] {
      std::string text = trimmed(field.text());
      taskstore::RemoveMarkupChars(host(), text, true);
      field.setText(text);
    };
    select_all(field);
  });
}

// Keeps what stands before the first comma and tells the user so: "abc,def" becomes "abc", and a
// leading comma leaves the field empty. Text without a comma passes silently.
void frmVolby::leaveNameField(vbf::TextBox& field) {
  const std::string text = field.text();
  const auto comma = text.find(',');
  if (comma == std::string::npos) return;
  host().beep();
  host().msgBox(str(347), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
  field.setText(text.substr(0, comma));
}

// Calls take just when the user picked a file, and does so before returning, so a cancelled dialog
// leaves the target control as it was. The title is given as a string table number, the filter as
// finished text.
void frmVolby::chooseFile(const std::string& filter, int title_id,
                          const std::function<void(const std::string&)>& take) {
  vbf::FileDialogSpec spec;
  spec.kind = vbf::FileDialogKind::Open;
  spec.filter = filter;
  spec.title = str(title_id);
  spec.flags = kOpenFlags;
  if (auto chosen = host().fileDialog(spec)) take(*chosen);
}

void frmVolby::loadTexts() {
  setCaption(str(19386));
  cmdOK.setCaption(str(24));
  cmdZrusit.setCaption(str(25));
  // Listed in tab order; the count must match the five tabs set up in placeControls.
  const int tabs[] = {19383, 19384, 19385, 19368, 19369};
  for (int i = 0; i < 5; ++i) SSTab1.setTabCaption(i, str(tabs[i]));
  const std::pair<vbf::CheckBox*, int> boxes[] = {
      {&chkKontrola, 332}, {&chkRada, 333}, {&chkForms, 17259}, {&chkDatum, 334}, {&chkJmeno, 335},
      {&chkZmenaDat, 15312}, {&chkStineni, 19217}, {&chkStineniSten, 19370}, {&chkVlozKatJm, 19373},
      {&chkPosledniClona, 20171}, {&chkZorodorKce, 19321}, {&chkZorodorPopis, 19423}, {&chkZorodorFsh, 19425},
      {&chkUkazovat, 635}, {&chkInterni, 636}, {&chkTisk, 637}, {&chkGrey, 9726}, {&chkOK, 19216},
      {&chkVolbyVypoctu, 19387}, {&chkVyhod, 19352}, {&chkObrazek, 19407}, {&chkAdresarObrazku, 20166},
      {&chkImplAdr, 15531}, {&chkJmeno2, 885}, {&chkSpecialista, 17679}, {&chkPodpis[0], 19342},
      {&chkPodpis[1], 20155}, {&chkProjektant, 19371}};
  for (auto [box, id] : boxes) box->setCaption(str(id));
  const std::pair<vbf::Label*, int> labels[] = {{&lblJmeno, 336}, {&lblPozice, 19348}, {&lblPodzony, 18969},
                                                {&lblZorodor, 19424}, {&Label2, 644}, {&Label1, 643},
                                                {&lblPoznamka, 887}, {&lblSpecTyp, 20156},
                                                {&lblPodpisRow[0], 19334}, {&lblPodpisRow[1], 19334}};
  for (auto [label, id] : labels) label->setCaption(str(id));
  Frame4.setCaption(str(639));
  optTyp[0].setCaption(str(640));
  optTyp[1].setCaption(str(641));
  cmdProhledat.setCaption(str(642));
  cmdAdresarObrazku.setCaption(str(20167));
  framePict.setCaption(str(881));
  optPict[0].setCaption(str(882));
  optPict[1].setCaption(str(883));
  optPict[2].setCaption(str(884));
  cmdHledat.setCaption(str(642));
  frameNahled.setCaption(str(886));
  // A sample task name as the task panel writes names, in capitals: "Název úlohy:" without its colon.
  std::string sample = trimmed(str(19870));
  // The emptiness test comes first because back() on an empty string is undefined. The trim in the
  // next step removes a blank that may have stood before the colon.
  if (!sample.empty() && sample.back() == ':') sample.pop_back();
  Label4.setCaption(platform::text::to_upper(trimmed(sample)));
  cmdPodpis[0].setCaption(str(19335));
  cmdPodpis[1].setCaption(str(19406));
  SSTab2.setTabCaption(kPhysical, str(20160));
  SSTab2.setTabCaption(kLegal, str(20161));
  SSTab3.setTabCaption(0, str(17668));
  SSTab3.setTabCaption(1, str(17676));
  Frame1.setCaption(str(17634));
  Frame3.setCaption(str(17635));
  fraSpecP.setCaption(str(20162));
  fraSpecC.setCaption(str(20164));
  fraSpecResp.setCaption(str(17676));
  lblSpecResp.setCaption(str(17678));
  fraPodpis.setCaption(str(19343));
  // Some numbers recur on purpose: fields 15, 11 and 7 share one caption, as do the telephone and
  // e-mail fields of the two kinds.
  const std::pair<int, int> field_captions[] = {{14, 20163}, {15, 17670}, {16, 17673}, {17, 17674}, {10, 20165},
                                                {11, 17670}, {12, 17673}, {13, 17674}, {6, 17677},  {7, 17670},
                                                {2, 17634},  {3, 8922},  {9, 17635}, {8, 17636}};
  for (auto [field, id] : field_captions) lblString[field].setCaption(str(id));
  // The order of the items carries meaning, because positions and not texts are saved: Combo2
  // feeds FormPositionMode, Combo1 VolumeInput and Combo3 the specialist type. Reordering a list
  // would give saved numbers a different sense.
  for (auto [combo, items] : {std::pair<vbf::ComboBox*, std::vector<int>>{&Combo2, {19349, 19350, 19351}},
                              {&Combo1, {18970, 18971}}, {&Combo3, {20157, 20158, 20159}}}) {
    // Emptying first keeps the items from doubling if the texts are loaded again.
    combo->clear();
    for (int id : items) combo->addItem(str(id));
  }
  // Gives the handlers a valid kind to read until loadValues selects the stored one.
  Combo3.setListIndex(0);
}

// Setting a control can run its handler while later controls still hold old values. Enabled and
// visible states reached on the way are therefore provisional, and the block at the end settles
// them.
void frmVolby::loadValues() {
  const UserSettings& o = options_;
  chkKontrola.setValue(tick(o.CheckLimits));
  chkRada.setValue(tick(o.ShowAdvice));
  chkForms.setValue(tick(o.CheckFormsOnClose));
  chkDatum.setValue(tick(o.InsertDate));
  chkJmeno.setValue(tick(o.InsertName));
  txtJmeno.setText(trimmed(o.UserName));
  chkZmenaDat.setValue(tick(o.DataChangeCheck));
  chkSpecialista.setValue(tick(o.InsertSpecialist));
  chkZorodorKce.setValue(tick(ReadSwitch(store_, keys::ZorodorName)));

  const std::string first = trimmed(ReadText(store_, keys::SpecSignature));
  std::string last = trimmed(ReadText(store_, keys::SpecSignatureLastPage));
  // This is more than a display default: OK saves the caption of the second row, so the copied
  // path then becomes the stored last page signature.
  if (last.empty() && !first.empty()) last = first;  // the last page offers the first page's signature
  lblPodpis[0].setCaption(first);
  lblPodpis[1].setCaption(last);
  chkPodpis[0].setValue(tick(ReadSwitch(store_, keys::UseSpecSignature)));
  chkPodpis[1].setValue(tick(ReadSwitch(store_, keys::UseSpecSignatureLastPage)));

  // A stored number outside the list is pulled to the nearest end: 7 selects position 2 and -1
  // selects position 0.
  Combo3.setListIndex(std::clamp<int>(ReadInt16(store_, keys::SpecType), 0, 2));
  for (const FieldKey& f : kSpecialistKeys) txtString[f.index].setText(trimmed(ReadText(store_, *f.key)));
  // The mode runs from -1 to 1 and the list from 0 to 2, hence the shift by one that store()
  // undoes. A mode of 5 becomes 6 and is limited to 2.
  Combo2.setListIndex(std::clamp(o.FormPositionMode + 1, 0, 2));
  chkStineni.setValue(tick(o.ImplicitShading));
  chkStineniSten.setValue(tick(o.ImplicitShadingWalls));
  Combo1.setListIndex(std::min<int>(o.VolumeInput, 1));
  chkProjektant.setValue(tick(ReadSwitch(store_, keys::InsertDesigner)));
  for (const FieldKey& f : kDesignerKeys) txtString[f.index].setText(trimmed(ReadText(store_, *f.key)));
  chkVlozKatJm.setValue(tick(ReadSwitch(store_, keys::InsertCatName)));

  chkInterni.setValue(tick(o.InsiderSetting));
  chkUkazovat.setValue(tick(o.ShowSetting));
  chkTisk.setValue(tick(o.PrintSetting));
  chkGrey.setValue(tick(o.GreyScale));
  // "WRITE" in capitals is a reserved word for the first option; other text is taken as a program
  // path. An empty setting therefore selects the second option with an empty path field.
  if (trimmed(o.ViewerChoice) != "WRITE") {
    optTyp[1].setValue(true);
    // As stored: file names here tell capitals apart, so a path shown in capitals would name
    // another program once OK stores it back.
    txtJmeno2.setText(trimmed(o.ViewerChoice));
  } else {
    optTyp[0].setValue(true);
  }
  chkImplAdr.setValue(tick(o.UseImplicitDirectory));
  chkOK.setValue(tick(o.ShowMessages));
  chkVyhod.setValue(tick(ReadSwitch(store_, keys::ShowDirectiveEval)));
  // Both switches may be set in the store, though the form allows one at a time. The fixed
  // directory then wins: its box is ticked, the other is cleared and disabled, and the directory
  // button is enabled.
  const bool use_last = ReadSwitch(store_, keys::UseLastPathToImage);
  const bool use_fixed = ReadSwitch(store_, keys::UseFixedPathToImage);
  lblAdresarObrazku.setCaption(trimmed(ReadText(store_, keys::FixedPathToImage)));
  chkVolbyVypoctu.setValue(tick(ReadSwitch(store_, keys::ShowReportOptions)));
  chkPosledniClona.setValue(tick(ReadSwitch(store_, keys::UseLastData)));
  chkJmeno2.setValue(tick(ReadSwitch(store_, keys::CenterName)));
  txtPict.setText(ReadText(store_, keys::BackgroundName));
  // The chosen position decides the background: 0 is the standard picture, 1 the file named in
  // txtPict, 2 none.
  optPict[std::clamp<int>(ReadInt16(store_, keys::Background), 0, 2)].setValue(true);
  chkZorodorPopis.setValue(tick(ReadSwitch(store_, keys::ZorodorAddress)));
  chkZorodorFsh.setValue(tick(ReadSwitch(store_, keys::ZorodorShading)));

  // The states that depend on the values just loaded.
  chkObrazek.setValue(tick(use_last && !use_fixed));
  chkAdresarObrazku.setValue(tick(use_fixed));
  chkObrazek.setEnabled(!use_fixed);
  chkAdresarObrazku.setEnabled(!(use_last && !use_fixed));
  cmdAdresarObrazku.setEnabled(use_fixed);
  applyUserName();
  applyViewer();
  // Needed after the path was loaded, since a change of txtPict previews that file even when
  // option 0 or 2 is selected.
  applyPictureOption();
  Label4.setAlignment(ticked(chkJmeno2) ? 2 : 1);
  for (int row : kSignatureRows) applySignatureRow(row);
  applyDesigner();
  applySpecialist();
}

void frmVolby::applyUserName() {
  const bool on = ticked(chkJmeno) && !restricted_;
  lblJmeno.setEnabled(on);
  txtJmeno.setEnabled(on);
}

// The insider box swaps two parts of the page: ticked, it hides the viewer choice and lets the
// print box be used; unticked, it does the reverse. With chkUkazovat off, the controls handled
// here are disabled regardless.
void frmVolby::applyViewer() {
  const bool show = ticked(chkUkazovat);
  const bool insider = ticked(chkInterni);
  const bool other = optTyp[1].value();
  // The casts give the braced list one element type; with mixed pointer types the loop would not
  // compile.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&chkInterni), static_cast<vbf::Control*>(&optTyp[0]),
                          static_cast<vbf::Control*>(&optTyp[1]), static_cast<vbf::Control*>(&Frame4),
                          static_cast<vbf::Control*>(&Label2)}) {
    c->setEnabled(show);
  }
  chkTisk.setEnabled(show && insider);
  Label2.setVisible(!insider);
  Frame4.setVisible(!insider);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label1), static_cast<vbf::Control*>(&txtJmeno2),
                          static_cast<vbf::Control*>(&cmdProhledat)}) {
    c->setEnabled(show && other);
  }
}

void frmVolby::onPictureLast() {
  if (ticked(chkObrazek)) {
    // Clearing the other box may run onPictureFixed, which sets enabled states of its own. The two
    // lines after it must follow, so that the states meant here are the ones that remain.
    chkAdresarObrazku.setValue(0);
    chkAdresarObrazku.setEnabled(false);
    cmdAdresarObrazku.setEnabled(false);
  } else {
    chkAdresarObrazku.setEnabled(true);
    cmdAdresarObrazku.setEnabled(true);
  }
}

void frmVolby::onPictureFixed() {
  if (ticked(chkAdresarObrazku)) {
    // Same order as in onPictureLast: clear the partner first, then set the enabled states,
    // because its handler may touch the button and this box too.
    chkObrazek.setValue(0);
    chkObrazek.setEnabled(false);
    cmdAdresarObrazku.setEnabled(true);
  } else {
    cmdAdresarObrazku.setEnabled(false);
    chkObrazek.setEnabled(true);
  }
}

void frmVolby::applyPictureOption() {
  cmdHledat.setEnabled(optPict[1].value());
  // The second option shows the file from txtPict. Otherwise the standard picture is shown for the
  // first option, and an empty path clears the image for the third.
  if (optPict[1].value()) showBackgroundPreview();
  else Image1.setPicture(optPict[0].value() ? common::StandardPanelPicturePath() : "");
}

void frmVolby::showBackgroundPreview() {
  const std::string path = trimmed(txtPict.text());
  // While a path is being typed it mostly names no file, so the preview stays blank until the text
  // matches an existing one.
  Image1.setPicture(common::FileExists(path) ? path : "");
}

// Unticking merely hides the row. The path stays in its label, reappears with the next tick and is
// still saved by OK.
void frmVolby::applySignatureRow(int row) {
  const bool on = ticked(chkPodpis[row]);
  lblPodpisRow[row].setVisible(on);
  Picture1[row].setVisible(on);
  cmdPodpis[row].setVisible(on);
}

// The restriction outranks the tick. Disabled fields keep their text, so OK writes the designer's
// data back and does not erase it.
void frmVolby::applyDesigner() {
  const bool on = ticked(chkProjektant) && !restricted_;
  Frame1.setEnabled(on);
  Frame3.setEnabled(on);
  for (int i : kDesignerFields) {
    lblString[i].setEnabled(on);
    txtString[i].setEnabled(on);
  }
}

// Locks the fields first and then opens those of the chosen kind, so fields left over from an
// earlier choice do not stay editable. With the box ticked and kind 0, fields 14 to 17 open, 10 to
// 13 and 6 and 7 stay locked, and the second tab is disabled.
void frmVolby::applySpecialist() {
  const bool on = ticked(chkSpecialista);
  const int kind = Combo3.listIndex();
  lblSpecTyp.setEnabled(on && !restricted_);
  Combo3.setEnabled(on && !restricted_);
  Shape5[2].setVisible(on && !restricted_);
  SSTab2.setTabEnabled(kPhysical, kind != kLegal);
  SSTab2.setTabEnabled(kLegal, kind != kPhysical);
  for (int i : kSpecialistPersonFields) txtString[i].setLocked(true);
  for (int i : kSpecialistCompanyFields) txtString[i].setLocked(true);
  // The responsible person belongs to the legal kind, so these two fields open for kind 1 or 2 and
  // just while the specialist is switched on.
  for (int i : {6, 7}) txtString[i].setLocked(!on || kind == kPhysical);
  const auto editable = [&](std::initializer_list<int> fields) {
    for (int i : fields) {
      txtString[i].setLocked(false);
      // Undoes the grey that the branch for an unticked box may have left behind.
      txtString[i].setBackColor(kWindowBackground);
    }
  };
  if (on) {
    if (kind != kLegal) editable({14, 15, 16, 17});
    if (kind != kPhysical) editable({10, 11, 12, 13});
  } else {
    const auto fields = kind == kLegal ? std::vector<int>{10, 11, 12, 13} : std::vector<int>{14, 15, 16, 17};
    for (int i : fields) txtString[i].setBackColor(kButtonFace);
  }
}

// One-way: nothing here clears the flag again. It can be called before or after loading, since
// loadValues runs the three methods that consult the flag and leaves the controls disabled here
// alone. Their values are kept and go through OK unchanged.
void frmVolby::Restrict() {
  restricted_ = true;
  for (vbf::Control* c : {static_cast<vbf::Control*>(&chkDatum), static_cast<vbf::Control*>(&chkJmeno),
                          static_cast<vbf::Control*>(&chkSpecialista), static_cast<vbf::Control*>(&chkZmenaDat),
                          static_cast<vbf::Control*>(&chkProjektant), static_cast<vbf::Control*>(&SSTab2)}) {
    c->setEnabled(false);
  }
  applyUserName();
  applySpecialist();
  applyDesigner();
}

// Copies the controls into the options in memory and writes the settings to the store. Disabled
// and hidden controls are read like the others, so a switched-off section keeps its data.
void frmVolby::store() {
  UserSettings& o = options_;
  o.CheckLimits = ticked(chkKontrola);
  o.ShowAdvice = ticked(chkRada);
  o.CheckFormsOnClose = ticked(chkForms);
  o.InsertDate = ticked(chkDatum);
  o.InsertName = ticked(chkJmeno);
  o.UserName = trimmed(txtJmeno.text());
  o.DataChangeCheck = ticked(chkZmenaDat);
  o.InsertSpecialist = ticked(chkSpecialista);
  // A store that cannot be written keeps its old values; the options in memory are current anyway.
  (void)WriteSwitch(store_, keys::InsertSpecialist, o.InsertSpecialist);
  (void)WriteNumber(store_, keys::SpecType, Combo3.listIndex());
  // Both kinds are written whatever Combo3 says, so changing the kind does not lose the details of
  // the other.
  for (const FieldKey& f : kSpecialistKeys) (void)WriteText(store_, *f.key, txtString[f.index].text());
  // Reverses the shift made on loading: position 0 is saved as -1. With nothing selected, -1 would
  // become -2, which the next load limits to position 0.
  o.FormPositionMode = static_cast<std::int16_t>(Combo2.listIndex() - 1);
  o.ImplicitShading = ticked(chkStineni);
  o.ImplicitShadingWalls = ticked(chkStineniSten);
  // An empty selection is -1, which would wrap to 255 in an unsigned byte; the lower limit turns
  // it into 0.
  o.VolumeInput = static_cast<std::uint8_t>(std::max(0, Combo1.listIndex()));
  o.InsiderSetting = ticked(chkInterni);
  o.ShowSetting = ticked(chkUkazovat);
  o.PrintSetting = ticked(chkTisk);
  o.GreyScale = ticked(chkGrey);
  o.ViewerChoice = optTyp[0].value() ? "WRITE" : trimmed(txtJmeno2.text());
  o.UseImplicitDirectory = ticked(chkImplAdr);
  // The last member to be filled before WriteUserSettings saves the struct. A member assigned
  // after that call would change in memory but miss the store.
  o.ShowMessages = ticked(chkOK);
  (void)WriteUserSettings(store_, o);
  (void)WriteSwitch(store_, keys::ZorodorName, ticked(chkZorodorKce));
  (void)WriteSwitch(store_, keys::ZorodorAddress, ticked(chkZorodorPopis));
  (void)WriteSwitch(store_, keys::ZorodorShading, ticked(chkZorodorFsh));
  (void)WriteText(store_, keys::SpecSignature, lblPodpis[0].caption());
  (void)WriteText(store_, keys::SpecSignatureLastPage, lblPodpis[1].caption());
  (void)WriteSwitch(store_, keys::UseSpecSignature, ticked(chkPodpis[0]));
  (void)WriteSwitch(store_, keys::UseSpecSignatureLastPage, ticked(chkPodpis[1]));
  (void)WriteSwitch(store_, keys::InsertDesigner, ticked(chkProjektant));
  for (const FieldKey& f : kDesignerKeys) (void)WriteText(store_, *f.key, txtString[f.index].text());
  (void)WriteSwitch(store_, keys::InsertCatName, ticked(chkVlozKatJm));
  (void)WriteSwitch(store_, keys::ShowDirectiveEval, ticked(chkVyhod));
  (void)WriteSwitch(store_, keys::ShowReportOptions, ticked(chkVolbyVypoctu));
  (void)WriteSwitch(store_, keys::UseLastPathToImage, ticked(chkObrazek));
  (void)WriteSwitch(store_, keys::UseFixedPathToImage, ticked(chkAdresarObrazku));
  (void)WriteText(store_, keys::FixedPathToImage, lblAdresarObrazku.caption());
  (void)WriteCheckBox(store_, keys::UseLastData, ticked(chkPosledniClona));
  (void)WriteCheckBox(store_, keys::CenterName, ticked(chkJmeno2));
  // Stays 0, the standard picture, if no option is selected.
  int background = 0;
  for (int i : {0, 1, 2}) {
    if (optPict[i].value()) background = i;
  }
  (void)WriteNumber(store_, keys::Background, background);
  (void)WriteText(store_, keys::BackgroundName, txtPict.text());
}

}  // namespace shell
