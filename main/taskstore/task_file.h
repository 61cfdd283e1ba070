// task_file.h: the central task file (<name>.kux), lines of code page 1250 text ended by CR LF:
// header, format version, comment, zone count, last opening identifier, mark ("ZORODOR"/"INPUT"), an
// additional text (the recommended variant of the certificate) and then what the certificate dialog
// keeps with the task: the registration number and the two signature files, written only when one of
// them is not empty. A file of seven lines reads with the three empty. The reader checks the header
// and version and re-synchronises the opening identifier with the task's opening files; the writer
// creates or replaces the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/host/host.h"

namespace taskstore {

inline constexpr const char* kTaskFileHeader = "KalorinCentralDataFile";
inline constexpr const char* kTaskFileVersion = "2023.0";
inline constexpr const char* kMarkZorodor = "ZORODOR";
inline constexpr const char* kMarkInput = "INPUT";

// Lines 3 to 7. The reader leaves a field unchanged when its line could not be read, so callers
// pass in the values they want kept in that case (ZoneCount and LastOpeningId when opening).
// What the certificate dialog offers again at its next run on the task.
struct CertificateChoices {
  std::string registration_number;
  std::string first_page_signature;
  std::string last_page_signature;
  bool operator==(const CertificateChoices&) const = default;
};

struct TaskFileContents {
  std::string comment;
  int16_t zone_count = 0;
  float opening_id = 0.0f;
  bool mark = false;  // "ZORODOR"
  std::string last_line;
  CertificateChoices certificate;
};

struct TaskFileReadStatus {
  bool wrong_format = false;  // not a central task file of this version (missing files included)
  bool failed = false;        // the file is missing, unreadable or too short, or line 4 is no number
};

// Reads the central task file into `contents`. With `show_messages`, a wrong format beeps and shows
// texts 17519 and 17520 (error icon, title 28). Callers show text 76 on `failed`.
[[nodiscard]] TaskFileReadStatus ReadTaskFile(vbf::Host& host, const std::filesystem::path& path,
                                              TaskFileContents& contents, bool show_messages);

// Writes the lines (the certificate's three only when one of them is not empty), creating or replacing the file (a last line under 4 characters is written
// empty). Returns false after the file-error prompt and the warning text 306 when the file cannot be
// opened, and also, silently, when writing the lines fails (a full disk).
[[nodiscard]] bool WriteTaskFile(vbf::Host& host, const std::filesystem::path& path, const TaskFileContents& contents);

// The largest opening identifier in the task's "O" files (base + "O" + NN) whose length is a
// multiple of the opening record's length; 0 when there is none. Never fails.
float GetMaxOpeningId(const std::string& task_path);

}  // namespace taskstore
