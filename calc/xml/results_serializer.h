// results_serializer.h: the exact bytes of the results file from a document of platform/xml. The
// consumers of the file read it by element paths, and golden files pin its form, so the layout is ours
// and not the DOM library's: the declaration <?xml version="1.0" encoding="UTF-8"?>, UTF-8, every line
// ended by CR LF, every element on its own line indented two spaces per level (the root at the margin),
// <a/> for an empty element, <a>value</a> for a value, and for an element holding a value and children
// (Ti_Heating) the value right after the start tag, the children on their own lines and the end tag on
// a line of its own. Texts escape &, < and >; a control character in a text is written as a blank.
// SaveResultsDocument writes under a working name and renames, so the results file is either the
// previous one or the whole new one, never half of it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/xml/xml_document.h"

namespace calc {

[[nodiscard]] std::string SerializeResultsDocument(const platform::xml::Document& document);

// Writes the bytes to path + ".part" and renames it over path; false (and no working file left) when
// either step fails.
[[nodiscard]] bool ReplaceFileContents(const std::filesystem::path& path, const std::string& bytes);
[[nodiscard]] bool SaveResultsDocument(const platform::xml::Document& document, const std::filesystem::path& path);

}  // namespace calc
