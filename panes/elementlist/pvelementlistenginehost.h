#pragma once

#include "panes/elementlist/pvelementlist.h"

#include <functional>

// The element list's host over the running engine: the active editor, the
// engine's macros and the command dispatch. The window layer fills in what
// only it knows.
class PVElementListEngineHost : public PVElementListHost {
public:
  PVDocEditor* ActiveEditor() override;
  int ActiveViewType() override;
  void RunEventMacro(std::u16string_view name) override;
  bool RunNamedMacro(std::u16string_view name) override;
  void Dispatch(PVDocEditor& editor, PVCommand& command) override;
  void FocusDocument() override;
  bool IncludeRequiredElements() override;
  bool AskNewElement(NewElement& element, bool (*accept)(const NewElement&)) override;

  std::function<int()> viewType;  // without it: plain text in source mode, else styled
  std::function<void()> focusDocument;
  std::function<bool(NewElement&, bool (*)(const NewElement&))> askNewElement;
};
