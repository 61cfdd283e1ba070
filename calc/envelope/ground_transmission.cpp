// ground_transmission.cpp: the ground-contact constructions of a zone, record by record.
#include "calc/envelope/ground_transmission.h"

#include "calc/envelope/ground_cases.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {

using common::records::FloorRecord;
using common::records::FloorType;

namespace {

// Puts a line break between messages but not after the last, for the text of the exception.
std::string joined(const std::vector<std::string>& messages) {
  std::string out;
  for (const std::string& m : messages) out += (out.empty() ? "" : "\n") + m;
  return out;
}

// Included must be exactly 1. Records that fail the test are neither computed nor rewritten.
bool takes_part(const FloorRecord& r) {
  return r.i16("Included") == 1 && !common::records::is_empty_floor_record(r);
}

// Does not return: each message is shown on its own, then the exception carries them all. An empty
// sink is skipped, so a caller may run without warnings.
void reject(const std::vector<std::string>& messages, const WarningSink& warn) {
  for (const std::string& m : messages)
    if (warn) warn(m);
  throw GroundInputRejected(messages);
}

}  // namespace

// The base class is initialised first, so joined reads the messages before they are moved into the
// member.
GroundInputRejected::GroundInputRejected(std::vector<std::string> messages)
    : ShownFatalError(joined(messages)), messages_(std::move(messages)) {}

std::vector<std::string> AddGroundRecord(FloorRecord& r, const GroundZoneConditions& zone, GroundCoefficients& sums) {
  // The reduction factor takes precedence over the floor type and reports no messages.
  if (r.i16("CalcMethod") != 0) {
    AddGroundByReductionFactor(r, zone, sums);
    return {};
  }
  switch (static_cast<FloorType>(r.i16("FloorType"))) {
    case FloorType::SlabOnGround: return AddSlabOnGround(r, zone, sums);
    case FloorType::SuspendedFloor: return AddSuspendedFloor(r, zone, sums);
    case FloorType::HeatedBasement: return AddHeatedBasement(r, zone, sums);
    case FloorType::UnheatedBasement: return AddUnheatedBasement(r, zone, sums);
  }
  // Reached by an unknown floor type, which adds nothing to the sums.
  return {};
}

GroundCoefficients ComputeGroundTransmission(const std::filesystem::path& task_base, const GroundZoneConditions& zone,
                                             const WarningSink& warn) {
  using common::records::RecordFile;
  using common::records::RecordFileError;
  GroundCoefficients sums;
  const std::filesystem::path path = common::records::zone_file_path(task_base, 'P', zone.zone);
  // Opened read-only first, so a zone without usable data never needs write access.
  auto file = RecordFile::open(path, FloorRecord::kLength, RecordFile::Mode::ReadOnly);
  if (!file) {
    if (file.error().kind == RecordFileError::Kind::NotFound) return sums;
    throw FatalError(kInputFileMessage);
  }
  // All records are loaded before the first one is written, because the check for usable data
  // needs the whole set.
  std::vector<FloorRecord> records;
  // Record numbers in the file start at 1, hence the i + 1 when writing.
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto rec = file->read_record<common::records::FloorRecordLayout>(n);
    if (!rec) throw FatalError(kInputFileMessage);
    records.push_back(std::move(*rec));
  }
  if (!common::records::zone_has_ground_contact_data(records)) return sums;

  auto out = RecordFile::open(path, FloorRecord::kLength, RecordFile::Mode::ReadWrite);
  if (!out) throw FatalError(kInputFileMessage);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!takes_part(records[i])) continue;
    const std::vector<std::string> messages = AddGroundRecord(records[i], zone, sums);
    // Stops the run at the first rejected record. Records computed before it have already been
    // written back; the rejected one has not.
    if (!messages.empty()) reject(messages, warn);
    if (!out->write_record(i + 1, records[i])) throw FatalError(kInputFileMessage);
  }
  return sums;
}

}  // namespace calc
