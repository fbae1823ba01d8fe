// The editor's view options and the folding they ask for.
#include "engine/editor/pvviewoptions.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvtableelement.h"

PVViewOptions PVViewOptions::FromSettings(const PVStartupSettings& settings) {
  PVViewOptions options;
  options.tagsWanted = options.tagsShown = settings.view_for_open == 1;
  options.formatTags = settings.format_tags;
  options.expandEntities = settings.expand_entities_in_tags_on_view_too || settings.view_for_open != 1;
  options.showComments = settings.show_comments;
  options.keepViewsInSync = settings.keep_sv_mv_in_sync_by_default;
  options.showIgnoredSections = settings.show_ignored_marked_sections;
  options.showUrls = options.tagsWanted && settings.show_urls;
  options.showInlineImages = settings.show_inline_images;
  options.minimizeTagIcons = settings.minimize_tag_icons;
  return options;
}

bool PVDocEditor::ShouldFold(const PVNode* node) const {
  if (!node || viewOptions_.sourceMode) return false;
  switch (node->GetKind()) {
    case kKindComment:
      return !viewOptions_.tagsWanted || !viewOptions_.showComments;
    case kKindMarkedSection:
      return node->IsIgnoredSection() && !viewOptions_.showIgnoredSections;
    default:
      // What the display computes as display: none is the layout's to fold.
      return !viewOptions_.tagsWanted && IsHiddenByCustomization(node);
  }
}

bool PVDocEditor::IsHiddenByCustomization(const PVNode* node) const {
  const PVDocType* docType = GetDocType();
  return docType && node && node->IsElement() && node->GetElementId() >= 0 &&
         docType->IsHiddenInNormalView(node->GetElementId());
}

bool PVDocEditor::SetShown(PVNode* node, bool shown) {
  if (!node || node->IsShown() == shown) return false;
  BeginViewUpdate();
  if (shown)
    node->Show(false);
  else
    node->Hide(false);
  NoticeNodeChanged(node);
  EndViewUpdate(true);
  return true;
}

namespace {

// Parts of a table's own information (other than type 6) keep their state
// when elements are folded by type.
bool underTableInformation(const PVNode* node) {
  const PVNode* parent = node->GetParent();
  return parent && parent->GetKind() == kKindTableInfoElement &&
         static_cast<const PVTableInfoElement*>(parent)->GetValue() != 6;
}

}  // namespace

bool PVDocEditor::FoldElementsOfType(const PVSpan* span, PVInt16 elementId, bool fold) {
  PVDocument* document = GetDocument();
  if (!document) return false;
  PVNode* top = document->GetRoot();
  PVUInt32 first = 0, last = top->GetLength();
  if (span && span->GetContainer() && !span->IsCollapsed()) {
    top = span->GetContainer();
    first = span->GetStart();
    last = span->GetEnd();
  }
  bool matched = false;
  BeginViewUpdate();
  for (PVNode* child = top->FirstChildAtOrAfter(first); child && child->GetAnchor() < last; child = child->GetNext()) {
    for (PVNode* n = child; n;) {
      if (n->GetElementId() != elementId || underTableInformation(n)) {
        n = n->NextInSubtree(child);
        continue;
      }
      matched = true;
      SetShown(n, !fold);
      // What lies inside a matched node keeps its own state.
      n = n == child ? nullptr : n->NextAfterSubtreeWithin(child);
    }
  }
  if (matched) {
    ClearDrawFrozen();
    MoveSelectionOutOfFolded(false);
  }
  EndViewUpdate(false);
  return matched;
}

bool PVDocEditor::FoldIgnoredSections(bool fold) {
  PVDocument* document = GetDocument();
  if (!document) return false;
  PVNode* root = document->GetRoot();
  bool matched = false;
  BeginViewUpdate();
  for (PVNode* n = root->GetFirstChild(); n;) {
    if (!n->IsIgnoredSection()) {
      n = n->NextInSubtree(root);
      continue;
    }
    matched = true;
    SetShown(n, !fold);
    // What lies inside a matched section keeps its own state.
    n = n->NextAfterSubtreeWithin(root);
  }
  if (matched) {
    ClearDrawFrozen();
    MoveSelectionOutOfFolded(false);
  }
  EndViewUpdate(false);
  return matched;
}

bool PVDocEditor::ApplySectionState(PVNode* node, bool refresh) {
  if (!node) return false;
  bool changed = false;
  if (node->GetKind() == kKindMarkedSection) {
    const bool hide = node->IsIgnoredSection() && !viewOptions_.showIgnoredSections;
    changed = SetShown(node, !hide);
  }
  if (refresh && node->GetParent()) {
    NoticeNodeChangeStart(node);
    NoticeNodeChanged(node);
    ResyncSelection();
  }
  return changed;
}

bool PVDocEditor::ApplySectionStates(bool refresh) {
  PVDocument* document = GetDocument();
  if (!document) return false;
  PVNode* root = document->GetRoot();
  bool changed = false;
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) changed |= ApplySectionState(n, false);
  if (changed && refresh) {
    ResyncSelection();
    NotifyDisplaysOfSelection();
  }
  return changed;
}

void PVDocEditor::MoveSelectionOutOfFolded(bool after) {
  PVDocument* document = GetDocument();
  if (!document || !selection_ || !selection_->GetContainer()) return;
  PVNode* root = document->GetRoot();
  PVNode* outer = nullptr;
  for (PVNode* n = selection_->GetContainer(); n && n != root; n = n->GetParent())
    if (!n->IsShown()) outer = n;
  if (!outer) return;
  const PVUInt32 at = outer->GetAnchor() + (after ? 1 : 0);
  SetSelection(PVCaretPos(PVSpan(outer->GetParent(), at, at), this, true));
}

bool PVDocEditor::ApplyFolding() {
  if (!GetDocument()) return false;
  // In the tags-on view the head element follows its own setting.
  if (viewOptions_.headElementName.empty()) FindHeadElementName();
  headOfOwnSetting_ = viewOptions_.tagsWanted ? GetHeadElement() : nullptr;
  bool changed = ChangeEveryNode([](PVDocEditor& editor, PVNode* node) {
    return node != editor.headOfOwnSetting_ && editor.SetShown(node, !editor.ShouldFold(node));
  });
  headOfOwnSetting_ = nullptr;
  changed |= ApplyHeadElementState();
  if (!changed) return false;
  // A caret inside a folded node goes just after its outermost folded ancestor.
  MoveSelectionOutOfFolded(true);
  // Held by a caller, the displays lay the document out when it lets them go.
  if (!IsDisplayHeld()) ShowChangedNodes();
  return true;
}

bool PVDocEditor::ApplyViewMode() {
  bool changed = viewOptions_.tagsShown != viewOptions_.tagsWanted;
  viewOptions_.tagsShown = viewOptions_.tagsWanted;
  const PVStartupSettings& settings = pvSettings();
  const bool expand = settings.expand_entities_in_tags_on_view_too || !viewOptions_.tagsWanted;
  bool recordsChanged = false;
  if (expand != viewOptions_.expandEntities) {
    // Entity references show their content or their name: new records.
    viewOptions_.expandEntities = expand;
    if (GetDocument()) recordsChanged = ChangeEveryNode([](PVDocEditor& editor, PVNode* node) {
      if (node->GetKind() != kKindEntityRef) return false;
      editor.RebuildNodeFormatInView(node, RecordMode::kNormal);
      return true;
    });
    changed = true;
  }
  viewOptions_.showComments = viewOptions_.tagsWanted && settings.show_comments;
  // The folding lays the document out again when it changes a node; new
  // records alone need it too.
  const bool folded = ApplyFolding();
  changed |= folded;
  if (recordsChanged && !folded && !IsDisplayHeld()) ShowChangedNodes();
  // Without tags the caret goes where text may be typed.
  if (!viewOptions_.tagsShown && selection_) {
    PVCaretPos placed(*selection_);
    if (NormalizeCaret(placed, selection_->GetActiveEnd() != 0)) SetSelection(placed);
  }
  const bool showUrls = viewOptions_.tagsWanted && settings.show_urls;
  changed |= showUrls != viewOptions_.showUrls;
  viewOptions_.showUrls = showUrls;
  ApplyTagsFlag();
  viewOptions_.sourceMode = false;
  return changed;
}

void PVDocEditor::ApplyTagsFlag() {
  if (PVDocument* document = GetDocument())
    document->SetTagsFlag(viewOptions_.tagsShown && !pvSettings().tags_on_graphical_tables);
}

void PVDocEditor::ToggleShowComments() {
  viewOptions_.showComments = !viewOptions_.showComments;
  ApplyFolding();
}

void PVDocEditor::ToggleShowIgnoredSections() {
  viewOptions_.showIgnoredSections = !viewOptions_.showIgnoredSections;
  ApplySectionStates(true);
}

bool PVDocEditor::RunActivationMacro(std::u16string_view name) {
  PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  if (!host) return false;
  // Commands the macro runs are its own, not the user's: the watch word is
  // cleared while it runs.
  const PVInt32 word = watchWord_;
  watchWord_ = 0;
  const bool ran = host->RunNamedMacro(name);
  watchWord_ = word;
  return ran;
}

bool PVDocEditor::OnDocumentActivate() {
  ResyncSelection();
  // A document whose text did not parse is shown as plain text: its
  // parser's messages say it is not valid.
  if ((IsStructureEditable() || IsSourceMode()) && HasValidationErrors())
    ShowValidityInvalid();
  else
    ShowValidityValid();
  const bool ran = RunActivationMacro(u"On_Document_Activate");
  OnUpdateDone();
  // As after a command, the target counts as having produced an operation.
  SetProducedOperation();
  return ran;
}

bool PVDocEditor::OnDocumentDeactivate() { return RunActivationMacro(u"On_Document_Deactivate"); }

void PVDocEditor::SetViewMode(PVInt32 mode) {
  viewOptions_.sourceMode = mode == 0;
  viewOptions_.tagsWanted = viewOptions_.tagsShown = mode == 1;
}
