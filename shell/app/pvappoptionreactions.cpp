#include "shell/app/pvappoptionreactions.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "shell/app/pvappprofile.h"
#include "shell/docroad/pvrecentfilelist.h"
#include "shell/scripting/pvformfilefolders.h"

namespace {

constexpr char16_t kLengthSection[] = u"MRU Menu Length";
constexpr char16_t kLengthEntry[] = u"pvapp";

}  // namespace

int PVAppOptionReactions::GetRecentFileMenuLength() {
  return profile_ ? pvClampRecentLength(profile_->GetInt(kLengthSection, kLengthEntry, 4)) : 4;
}

void PVAppOptionReactions::StoreRecentFileMenuLength(int length) {
  if (profile_) profile_->WriteInt(kLengthSection, kLengthEntry, length);
}

void PVAppOptionReactions::SetRulesRegistryPath(std::u16string_view) { pvGiveFormsTheirFolders(); }

void PVAppOptionReactions::RecomputeTagIcons() {
  if (!gEngine) return;
  for (int i = 0; i < gEngine->GetDocumentTargetCount(); ++i)
    if (auto* editor = dynamic_cast<PVDocEditor*>(gEngine->GetDocumentTarget(i))) editor->UpdateLabelColours();
}

void PVAppOptionReactions::RefreshViews(bool restyle, bool relayout, bool sourceView, bool sourceRefresh, bool) {
  if (!gEngine || !(restyle || relayout || sourceView || sourceRefresh)) return;
  for (int i = 0; i < gEngine->GetDocumentTargetCount(); ++i)
    if (auto* editor = dynamic_cast<PVDocEditor*>(gEngine->GetDocumentTarget(i))) {
      // Options that change the styles or the layout change the records too.
      if (restyle || relayout)
        editor->RebuildAllAndRefresh();
      else
        editor->RepaintAll();
    }
}
