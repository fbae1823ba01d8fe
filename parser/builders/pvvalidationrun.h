#pragma once

#include "base/core/pvtypes.h"

class PVDocument;
class PVElementNameProvider;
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
