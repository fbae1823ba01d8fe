#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>

class PVDocument;
class PVElementNameProvider;
class PVNode;
class PVSpan;

// The validation run: the parser, in validating mode, reads the markup that
// the document's own tree produces (PVMarkupSource), so that attribute and
// content checks come out as the parser's numbered messages, recorded as the
// document's validation messages. No tree is built. One run at a time; no
// other parse may be running. True when the document is valid.
bool pvRunValidation(PVDocument& document, const PVWChar* path, bool keepMessages, const PVSpan* span,
                     PVElementNameProvider* names, bool quiet);

// Makes pvRunValidation the run behind PVDocument::Validate.
void pvInstallValidationRun();

// One value check of a run that is not quiet, as the program sees it: the
// element whose attribute or text is checked, the value, the document
// type's result and its message (the text after the "Attribute 'name': "
// or "Element 'name': " prefix, which the program may rewrite within
// messageSize characters).
struct PVValueCheck {
  PVDocument* document = nullptr;
  PVNode* element = nullptr;
  PVInt16 elementId = -1;
  PVInt16 attributeId = -1;                // -1 for an element's text
  const PVWChar* attributeName = nullptr;  // null for an element's text
  const PVWChar* value = nullptr;
  PVInt32 result = 0;
  PVWChar* message = nullptr;
  std::size_t messageSize = 0;
};
// Answers the final result of the check; null leaves the document type's.
using PVValueCheckHook = PVInt32 (*)(PVValueCheck& check);
void pvSetValueCheckHook(PVValueCheckHook hook);
