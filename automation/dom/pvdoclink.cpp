/*
 * Gives a link's default answers from its editor; without an editor, path and title are empty and
 * a new title is dropped.
 */
#include "automation/dom/pvdoclink.h"

#include "engine/editor/pvdoceditor.h"

std::u16string PVDocLink::GetPath() const {
  PVDocEditor* editor = GetDocEditor();
  return editor ? editor->GetDocumentPath() : std::u16string();
}

std::u16string PVDocLink::GetTitle() const {
  PVDocEditor* editor = GetDocEditor();
  return editor ? editor->GetTitle() : std::u16string();
}

void PVDocLink::SetTitle(std::u16string_view title) {
  // The copy supplies the terminating null that a string view does not guarantee.
  if (PVDocEditor* editor = GetDocEditor()) editor->SetTitle(std::u16string(title).c_str());
}

bool PVDocLink::SaveAs(const std::u16string*, bool) { return false; }
