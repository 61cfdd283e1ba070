// certificate_schema.h: what the generator knows of each block of the certificate's data file: the
// Czech heading it prints, how the block is laid out, the column heads (with units) of its table or
// the labels of its values, and which fields must be numbers.
#pragma once

#include <string>
#include <vector>

namespace pdfgen {

enum class BlockKind {
  Section,    // a section's title; no value lines
  Subheading, // a heading inside a section; no value lines
  Values,     // every field of every line beside its label
  Table,      // one row per line under column heads
  Text,       // lines as paragraphs
  Pie,        // "label|share|#colour" rows drawn as a pie
  Bars,       // the same rows drawn as bars
  Monthly,    // an axis caption line, the months line, then "name|#colour|12 values" per series
  Envelope,   // the group's total area, then a construction table
  TextThenTable,  // the first line as a paragraph, then a table
  Mixed,      // lines with "|" as table rows under the heads, others as paragraphs
  Purposes,   // per line: leading fields naming it, then a group of values for each purpose of use;
              // printed turned: one row per purpose, a column group per line
  Hidden,     // not printed (the chart group's own placeholder)
};

// Field kinds in `fields`: 't' text, 'n' number ("-", empty and a trailing " %" allowed), 'c' colour.
struct BlockSchema {
  const char* name;  // the block's placeholder without "$$" and without "_NeniRelevantni"
  const char* heading;
  BlockKind kind;
  std::vector<std::string> labels;  // column heads or value labels
  std::string fields;               // per column or per value; shorter: the rest is text
  int leadingFields = 0;            // Purposes: the fields that name a line
  // Table rows named in a first column under `rowHead`, the n-th row of the block by rowNames[n].
  std::string rowHead = {};
  std::vector<std::string> rowNames = {};
  // The texts of a block (between the marker lines) each under its name, the n-th by textNames[n].
  std::vector<std::string> textNames = {};
};

// The purposes of use in the order the purpose tables give them.
[[nodiscard]] const std::vector<std::string>& PurposesOfUse();

// The block's schema; nullptr for a name the generator does not know.
[[nodiscard]] const BlockSchema* FindCertificateBlock(const std::string& name);

// The blocks every certificate data file has (their absence means a damaged file).
[[nodiscard]] const std::vector<std::string>& RequiredCertificateBlocks();

// "Yes"/"No" of the data file as the document prints them.
[[nodiscard]] std::string PrintedField(const std::string& field);

}  // namespace pdfgen
