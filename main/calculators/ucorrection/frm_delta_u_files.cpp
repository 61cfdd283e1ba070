// frm_delta_u_files.cpp: the calculation of frmDeltaU with the messages of the section checks, the data
// file of the bridge tab and the protocol.
#include <optional>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/ucorrection/correction_protocol.h"
#include "main/calculators/ucorrection/frm_delta_u.h"
#include "main/calculators/ucorrection/section_data_file.h"
#include "main/calculators/ucorrection/u_corrections.h"
#include "platform/forms/error.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/rtf/rtf_code_page.h"

namespace calculators {
namespace {

constexpr int kHeadFields[kSectionDataHeadLines] = {7, 8, 9, 10, 11, 13, 14};

void CheckMessage(vbf::Host& host, SectionCheck check) {
  int first = 0;
  switch (check) {
    case SectionCheck::SharesNot100:
      first = 3215;
      break;
    case SectionCheck::ShareNotPositive:
      first = 3217;
      break;
    case SectionCheck::FirstNotPrevailing:
      first = 3219;
      break;
    case SectionCheck::ThicknessesDiffer:
      first = 3224;
      break;
    default:
      return;
  }
  host.beep();
  host.msgBox(common::str(first) + "\r\n" + common::str(first + 1), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
              common::str(28));
}

}  // namespace

void frmDeltaU::Calculate() {
  vbf::Host& host = runtime().host();
  const BridgeCorrection bridges = CalculateCorrections(ReadSectionInputs(), sections, context_.page);
  CheckMessage(host, bridges.check);
  if (bridges.differsFromPage) {
    host.beep();
    host.msgBox(common::str(3221) + "\r\n\r\n" + common::str(3222) + "\r\n\r\n" + common::str(3223),
                vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
  }
  if (bridges.limitsApart) {
    host.beep();
    host.msgBox(common::str(3288) + " " + common::str(3289) + " " + common::str(3290) + " " + common::str(3291),
                vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(3287));
  }
  int level = -1;
  for (int i = 0; i < 3; ++i)
    if (optNetes[i].value()) level = i;
  const float gaps = AirGapCorrection(level, number(0), number(1), number(2), number(3));
  FastenerInput f;
  f.chiKnown = chkChi.value() == 1;
  f.type = cmbSpara.listIndex();
  f.lambdaOrChi = number(4), f.count = number(5), f.areaMm2 = number(6), f.d0 = number(21), f.recess = number(18);
  f.r1 = number(19), f.rt = number(20);
  const float fasteners = FastenerCorrection(f);
  const float roof = InvertedRoofCorrection(number(12), number(15), number(16), number(17));
  lblUm.setCaption(pattern(bridges.deltaU, "###0.000"));
  lblUg.setCaption(pattern(gaps, "###0.000"));
  lblUf.setCaption(pattern(fasteners, "###0.000"));
  lblUi.setCaption(pattern(roof, "###0.000"));
  lblU.setCaption(pattern(bridges.deltaU + gaps + fasteners + roof, "###0.000"));
}

std::string frmDeltaU::askFile(bool save, int filter, int title) {
  CMDialog1.cancelError = false;
  CMDialog1.fileName.clear();
  CMDialog1.filter = common::str(filter);
  CMDialog1.dialogTitle = common::str(title);
  CMDialog1.initDir = context_.dataDirectory;
  CMDialog1.flags = 14;
  const bool chosen = save ? CMDialog1.showSave() : CMDialog1.showOpen();
  return chosen ? CMDialog1.fileName : std::string();
}

void frmDeltaU::SaveDataFile() {
  const std::string path = askFile(true, 3210, 3211);
  if (path.empty()) return;
  std::array<std::string, kSectionDataHeadLines> head;
  for (int i = 0; i < kSectionDataHeadLines; ++i) head[i] = txtNumber[kHeadFields[i]].text();
  setMousePointer(vbf::kHourglassPointer);
  const bool written = WriteFileReplacing(path, SectionDataFileText(head, sections, separator_));
  setMousePointer(0);
  if (!written) {
    // The data file, not the task, failed: the message says so; the old file is still whole.
    runtime().host().beep();
    runtime().host().msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
  }
}

void frmDeltaU::OpenDataFile() {
  const std::string path = askFile(false, 3210, 3212);
  if (path.empty()) return;
  setMousePointer(vbf::kHourglassPointer);
  const auto bytes = LoadFileBytes(path);
  const auto content = bytes ? ParseSectionDataFile(*bytes, separator_) : std::nullopt;
  setMousePointer(0);
  if (!content) {
    // Read whole before anything is applied: a file that is missing or ends early changes nothing.
    runtime().host().beep();
    runtime().host().msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
    return;
  }
  for (int i = 0; i < kSectionDataHeadLines; ++i) txtNumber[kHeadFields[i]].setText(content->head[i]);
  for (int s = 0; s < kSectionCount; ++s)
    for (int l = 0; l < content->layersPerSection; ++l) sections[s][l] = content->table[s][l];
  // A field whose text came back unchanged raised no change, yet the layers may differ: the results
  // of the earlier inputs are cleared all the same, so that OK cannot hand a stale correction back.
  resetResults();
}

void frmDeltaU::WriteProtocol() {
  const std::string path = askFile(true, 3226, 3227);
  if (path.empty()) return;
  const std::string text = CorrectionProtocolText(ReadSectionInputs(), sections, context_.programLine, separator_);
  vbf::Host& host = runtime().host();
  // The file is opened as every protocol is: a file error offers Retry before the dialog gives up.
  std::optional<common::TextOutputFile> out = common::OpenOutputFile(host, path);
  bool written = false;
  if (out) {
    out->Write(platform::rtf::rtf_bytes_from_utf8(text));
    written = out->Close();
    out.reset();
    if (!written) common::DeleteFileIfExists(path);  // no half protocol is left to be shown later
  }
  if (!written) {
    host.beep();
    host.msgBox(common::str(306), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
    return;
  }
  if (context_.showProtocol) context_.showProtocol(path);
}

}  // namespace calculators
