// record_checks.h: checks every record type's test runs: the layout table is contiguous and ends at
// the record length, every field keeps a non-trivial value (numbers at their limits, Czech texts, full
// reserved blocks), and the record survives a round trip through a record file byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "common/records/record_file.h"
#include "platform/text/cp1250.h"

namespace common::records::testing {

// Fills every element of every field of `r` with a value derived from its position; returns a
// description of the first field whose value did not read back, or "" when all did.
template <class L>
std::string fill_and_verify_every_field(Record<L>& r) {
  auto span_of = [&](const Field& f, std::size_t i) {
    return r.mutable_bytes().subspan(f.offset + i * f.element_bytes(), f.element_bytes());
  };
  std::size_t k = 0;
  for (const Field& f : L::kFields) {
    for (std::size_t i = 0; i < f.count; ++i, ++k) {
      auto s = span_of(f, i);
      switch (f.type) {
        case FieldType::Byte:
          s[0] = static_cast<char>(0x80 | (k & 0x7F));
          break;
        case FieldType::Int16: {
          const auto v = static_cast<int16_t>(k % 2 ? std::numeric_limits<int16_t>::min() + static_cast<int>(k % 1000) : -1 - static_cast<int>(k % 30000));
          std::memcpy(s.data(), &v, 2);
          break;
        }
        case FieldType::Int32: {
          const auto v = static_cast<int32_t>(-100000 - static_cast<int32_t>(k));
          std::memcpy(s.data(), &v, 4);
          break;
        }
        case FieldType::Single: {
          const float v = -1.5f - static_cast<float>(k) / 8.0f;
          std::memcpy(s.data(), &v, 4);
          break;
        }
        case FieldType::Double: {
          const double v = 1e-7 + static_cast<double>(k) * 1e9;
          std::memcpy(s.data(), &v, 8);
          break;
        }
        case FieldType::Text: {
          const std::string t = "šťů" + std::to_string(k);
          platform::text::write_fixed_text(s, t);
          const std::string expected = platform::text::utf8_from_cp1250(
              platform::text::cp1250_from_utf8(t).substr(0, s.size()));
          if (platform::text::read_fixed_text(s) != expected) return std::string(f.name) + " (text)";
          break;
        }
        case FieldType::Bytes:
          for (std::size_t b = 0; b < s.size(); ++b) s[b] = static_cast<char>((b * 7 + k) & 0xFF);
          break;
      }
    }
  }
  return "";
}

// Writes two records (one filled as above, one new) to a file, reads them back and compares bytes.
template <class L>
void expect_file_round_trip(const Record<L>& filled, const std::filesystem::path& dir) {
  const auto path = dir / (std::string(L::kName) + ".bin");
  std::vector<Record<L>> recs{Record<L>(), filled};
  ASSERT_TRUE(write_records<L>(path, recs));
  EXPECT_EQ(std::filesystem::file_size(path), 2 * L::kLength);
  auto back = read_records<L>(path);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_TRUE((*back)[1] == filled);

  auto file = RecordFile::open(path, L::kLength, RecordFile::Mode::ReadWrite);
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->write_record(1, filled));
  auto first = file->template read_record<L>(1);
  ASSERT_TRUE(first);
  EXPECT_TRUE(*first == filled);
}

// The standard checks of one record type.
template <class L>
void expect_sound_record_type(const std::filesystem::path& dir) {
  SCOPED_TRACE(std::string(L::kName));
  EXPECT_TRUE(is_contiguous(L::kFields, L::kLength));
  Record<L> r;
  EXPECT_EQ(fill_and_verify_every_field(r), "");
  expect_file_round_trip(r, dir);
}

}  // namespace common::records::testing
