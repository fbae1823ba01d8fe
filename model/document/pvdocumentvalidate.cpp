// PVDocument::Validate: the entry of the validation run, which the parser
// side installs (the model does not depend on the parser).
#include "model/document/pvdocument.h"

namespace {
PVDocument::ValidationRun gValidationRun = nullptr;
}  // namespace

void PVDocument::SetValidationRun(ValidationRun run) { gValidationRun = run; }

bool PVDocument::Validate(const PVWChar* path, bool keepMessages, const PVSpan* span,
                          PVElementNameProvider* names, bool quiet) {
  if (IsWellFormedMode()) return true;
  // Without the parser there is nothing to check with: not shown as valid.
  if (!gValidationRun) return false;
  return gValidationRun(*this, path ? path : u"", keepMessages, span, names, quiet);
}
