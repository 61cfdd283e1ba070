// pdf_form.h: the text fields of a written PDF and its lock. The page layout says where the items the
// data file left empty stand; this adds a text field over each, so that the specialist can complete
// them in a PDF viewer, or, for a document handed over as final, makes every field read-only and sets
// the document's permissions so that a viewer offers printing and copying but no editing.
#pragma once

#include <string>
#include <vector>

#include "pdfgen/page_writer.h"

namespace pdfgen {

// Rewrites the PDF at `path` with `fields` added (page coordinates from the top left, A4 points).
// `readonly`: every field read-only, and permissions without editing, annotating or filling in (the
// owner password is random and kept nowhere: nobody can lift the lock). False, with a Czech `error`,
// when the file cannot be read or written.
[[nodiscard]] bool AddFormFields(const std::string& path, const std::vector<FormField>& fields, bool readonly,
                                 std::string& error);

}  // namespace pdfgen
