/*
 * Translates editor callbacks into macro runs. The four validation slots share
 * RunValidationMacros, which differs only in the two macro names it is given, while view changes
 * and clicks run a single named macro.
 */
#include "shell/docroad/pvdocevents.h"

#include "shell/docroad/pvdocservices.h"

PVValidationFlags& pvValidationFlags() {
  // One set of flags serves all documents, so a stop stays in force until goOn is set again.
  static PVValidationFlags flags;
  return flags;
}

bool PVDocEvents::RunValidationMacros(const char16_t* applicationMacro, const char16_t* documentMacro) {
  PVValidationFlags& flags = pvValidationFlags();
  // False here means that the document's macro did not run; it says nothing about the outcome,
  // which is kept in the valid flag.
  if (!flags.goOn) return false;
  services_.FireEventMacro(applicationMacro);
  // An application macro may have stopped the run: the document's then stays quiet.
  if (!flags.goOn) return false;
  return services_.RunNamedMacro(documentMacro);
}

bool PVDocEvents::BeforeDocumentValidate() {
  return RunValidationMacros(u"On_Application_Before_Document_Validate", u"On_Before_Document_Validate");
}

bool PVDocEvents::BeforeSelectionValidate() {
  return RunValidationMacros(u"On_Application_Before_Selection_Validate", u"On_Before_Selection_Validate");
}

bool PVDocEvents::AfterDocumentValidate() {
  return RunValidationMacros(u"On_Application_After_Document_Validate", u"On_After_Document_Validate");
}

bool PVDocEvents::AfterSelectionValidate() {
  return RunValidationMacros(u"On_Application_After_Selection_Validate", u"On_After_Selection_Validate");
}

void PVDocEvents::OnViewChanged() { services_.RunNamedMacro(u"On_View_Change"); }

void PVDocEvents::OnClick(int clickCount) {
  // Any count but 2 runs On_Click, a triple click included.
  services_.RunNamedMacro(clickCount == 2 ? u"On_Double_Click" : u"On_Click");
}
