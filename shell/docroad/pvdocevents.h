#pragma once

class PVDocServices;

// The validation run's two flags: "go on" (a macro may stop the run) and
// "valid" (a macro may give the outcome). The validation driver sets both
// before a run.
struct PVValidationFlags {
  bool goOn = true;
  bool valid = true;
};
PVValidationFlags& pvValidationFlags();

// The event callbacks a document registers with its editor: validation runs,
// view-mode changes and clicks become event macros, the application's one
// first, then the document's.
class PVDocEvents {
public:
  explicit PVDocEvents(PVDocServices& services) : services_(services) {}

  // The four validation slots; each is true when the document's macro ran.
  bool BeforeDocumentValidate();
  bool BeforeSelectionValidate();
  bool AfterDocumentValidate();
  bool AfterSelectionValidate();
  void OnViewChanged();
  // A click with its count (2 for a double click).
  void OnClick(int clickCount);

private:
  bool RunValidationMacros(const char16_t* applicationMacro, const char16_t* documentMacro);

  PVDocServices& services_;
};
