#pragma once

#include "platform/text/pvwchar.h"

#include <cstdint>
#include <string>

class PVDocSite;
class PVDocument;
class PVNode;

// The request record of a new-document or open call. The application keeps a
// default one and makes a caller's record the pending one while its call runs.
class PVRules;

struct PVOpenRequest {
  bool fromTemplate = false;       // File Open Template
  bool newPage = false;            // File New Page
  std::u16string templatePath;     // the template a new document starts from; empty: the author chooses
  // Open from a string: the markup, whether to edit it as well-formed, the
  // file name the document gets, and whether it counts as a template (no
  // file of its own).
  bool fromString = false;
  std::u16string inputString;
  bool editAsWellFormed = false;
  std::u16string stringFileName;
  bool treatAsTemplate = false;
  PVDocSite* result = nullptr;     // the document that resulted; null when none
  // The rules the new document is to use (one reference taken for it); null
  // to find them from the file.
  PVRules* rules = nullptr;
};

// A value check handed to the check macros: which element or attribute, the
// value, the document type's message in the caller's buffer (its size in
// characters, the terminator included; the final message on return), the
// document type's answer (kept when no macro runs or the macro fails), and
// two integers for the macro.
struct PVCheckRequest {
  std::int16_t elementNumber = -1;
  std::int16_t attributeNumber = -1;
  const PVWChar* attributeName = nullptr;   // null: an element's simple content
  const PVWChar* value = nullptr;           // the text checked
  const PVWChar* automationString = nullptr;
  PVWChar* buffer = nullptr;
  std::size_t bufferSize = 0;
  int defaultResult = 0;
  std::int32_t first = 0;
  std::int32_t second = 0;
  PVDocument* document = nullptr;  // the document and the element checked
  PVNode* element = nullptr;
};
