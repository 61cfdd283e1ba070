// sample_page_record.h: SamplePageRecord, the 32-byte record of the page framework's sample page (its
// tests and demo): a name, a number, a count, a used flag and a code.
#pragma once

#include "common/records/record.h"

namespace common::records {

struct SamplePageRecordLayout {
  static constexpr std::string_view kName = "SamplePageRecord";
  static constexpr std::size_t kLength = 32;
  static constexpr Field kFields[] = {
      text("Name", 0, 20),  // the form's name
      f32("Value", 20),     // a number field
      i16("Count", 24),     // a whole number
      i16("Used", 26),      // 1: the form may not be deleted (in use)
      i32("Code", 28),      // carried as stored
  };
};

using SamplePageRecord = Record<SamplePageRecordLayout>;

}  // namespace common::records
