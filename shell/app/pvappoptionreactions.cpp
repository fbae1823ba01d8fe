#include "shell/app/pvappoptionreactions.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "shell/app/pvappdocuments.h"
#include "shell/app/pvappfrontend.h"
#include "platform/registry/pvappprofile.h"
#include "shell/docroad/pvrecentfilelist.h"
#include "shell/scripting/pvformfilefolders.h"
#include "sourceview/controller/pvsourcecontroller.h"

namespace {

constexpr char16_t kLengthSection[] = u"MRU Menu Length";
constexpr char16_t kLengthEntry[] = u"pvapp";

}  // namespace

void PVAppOptionReactions::ForEachEditor(const std::function<void(PVDocEditor&)>& act) const {
  const PVAppDocuments* documents = documents_ ? documents_() : nullptr;
  for (int i = 0; documents && i < documents->GetCount(); ++i)
    if (PVDocEditor* editor = documents->GetEditor(i)) act(*editor);
}

int PVAppOptionReactions::GetRecentFileMenuLength() {
  return profile_ ? pvClampRecentLength(profile_->GetInt(kLengthSection, kLengthEntry, 4)) : 4;
}

void PVAppOptionReactions::StoreRecentFileMenuLength(int length) {
  if (profile_) profile_->WriteInt(kLengthSection, kLengthEntry, length);
}

void PVAppOptionReactions::ShowToolTips(bool show) {
  if (frontEnd_) frontEnd_->ShowToolTips(show);
}

void PVAppOptionReactions::BringRulesCheckingInLine(bool checkingOff) {
  ForEachEditor([checkingOff](PVDocEditor& editor) { editor.SetRulesCheckingOff(checkingOff); });
  if (!gActiveEditor || !gActiveEditor->IsStructureEditable()) return;
  if (gActiveEditor->HasValidationErrors())
    gActiveEditor->ShowValidityInvalid();
  else
    gActiveEditor->ShowValidityValid();
}

void PVAppOptionReactions::ShowInlineImages(bool show) {
  ForEachEditor([show](PVDocEditor& editor) {
    if (editor.GetViewOptions().showInlineImages == show) return;
    editor.GetViewOptions().showInlineImages = show;
    if (show)
      editor.RefreshAllImages();
    else
      editor.DropAllImages();
  });
}

void PVAppOptionReactions::ShowHeadElement(bool /*show*/) {
  ForEachEditor([](PVDocEditor& editor) { editor.ApplyHeadElementState(); });
}

void PVAppOptionReactions::SetMinimizedTagIcons(bool minimize) {
  ForEachEditor([minimize](PVDocEditor& editor) { editor.GetViewOptions().minimizeTagIcons = minimize; });
}

void PVAppOptionReactions::RemakeTagLabelFont() {
  ForEachEditor([](PVDocEditor& editor) { editor.UpdateLabelFont(); });
}

void PVAppOptionReactions::SetRulesRegistryPath(std::u16string_view) { pvGiveFormsTheirFolders(); }

void PVAppOptionReactions::RecomputeTagIcons() {
  ForEachEditor([](PVDocEditor& editor) { editor.UpdateLabelColours(); });
}

void PVAppOptionReactions::RefreshViews(bool restyle, bool relayout, bool sourceView, bool sourceRefresh, bool) {
  if (!(restyle || relayout || sourceView || sourceRefresh)) return;
  ForEachEditor([&](PVDocEditor& editor) {
    // The plain-text view takes its font, colours, tabs and wrapping anew.
    if (PVSourceController* source = editor.GetSourceController()) source->ReloadSettings();
    // Options that change the styles or the layout change the records too.
    if (restyle || relayout)
      editor.RebuildAllAndRefresh();
    else
      editor.RepaintAll();
  });
}
