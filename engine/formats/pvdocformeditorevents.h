#pragma once

#include "engine/editor/pvembeddeditems.h"

#include <vector>

class PVDocFormHost;
class PVNode;

// The editor behind the events of one in-document form: the other forms of
// its document in document order, the editor's macros, selection, typing,
// messages and help.
class PVDocFormEditorEvents final : public PVFormEventHost {
public:
  explicit PVDocFormEditorEvents(PVDocFormHost& host) : host_(host) {}

  bool IsShiftDown() override;
  bool RunMacro(std::u16string_view name) override;
  int FormCount() override;
  int HostFormIndex() override;
  int CurrentFormIndex() override;
  void SelectFormStart(int form) override;
  void SelectEndOfHostContent() override;
  void TypeCharacter(PVWChar c) override;
  void ShowFocusRect(int form, int position) override;
  void ShowMessage(std::u16string_view text) override;
  void ShowHelp(PVInt32 helpId) override;

private:
  std::vector<PVNode*> FormElements() const;
  // The host of the form at the index of FormElements; null when none.
  PVDocFormHost* HostOfForm(int form) const;
  int IndexOf(const PVNode* element) const;

  PVDocFormHost& host_;
};

// How the events read the Shift key; without a reader it is up.
using PVShiftKeyReader = bool (*)();
void pvSetFormShiftKeyReader(PVShiftKeyReader reader);
