#include "layout/display/pvdocdisplay.h"

#include "base/commands/pvcommand.h"
#include "base/pvrc/pvinigetters.h"
#include "base/core/pvmessages.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/caret/pvselectoperations.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvmessageboxes.h"
#include "style/pvcolortable.h"
#include "engine/editor/pveditcommands.h"
#include "engine/formats/pvdocformplacement.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/qftforms/pvrunformoperation.h"
#include "layout/display/pvwindowhost.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pventitydocument.h"
#include "engine/operations/pvlabelstateoperations.h"
#include "commands/pvtableresize.h"
#include "layout/flow/pvboxbuilder.h"
#include "layout/display/pvdisplay.h"
#include "layout/root/pvdisplaylayout.h"
#include "layout/input/pvdragselectiontracker.h"
#include "layout/boxes/pvgeneratedcontent.h"
#include "layout/input/pvinputevent.h"
#include "layout/boxes/pvlayoutobject.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/flow/pviconitems.h"
#include "layout/root/pvlinetable.h"
#include "layout/boxes/pvobjectboxes.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablequeries.h"
#include "layout/input/pvselectiontracker.h"
#include "layout/flow/pvstructureicons.h"
#include "layout/display/pvtagtiptext.h"
#include "layout/boxes/pvtaglabelshape.h"
#include "layout/input/pvtrackerchoice.h"
#include "layout/display/pvwindowhost.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "style/pvstyle.h"
#include "style/pvstyleengine.h"

#include <algorithm>
#include <utility>

namespace {
constexpr PVInt32 kLayoutWidthLimit = 1900;
constexpr PVUInt32 kNodeShownAsTagLabel = 0x10;  // the element is shown collapsed
constexpr PVInt32 kCaretWidth = 2;
// The structure view's expanded state of an element, and the sub-kinds of
// its expand and collapse icons and of the pictures of containers.
constexpr PVUInt32 kStructureExpanded = 0x200;
// The icons' sub-kinds: room beside a leaf, a leaf's picture, a
// container's picture, the expand and collapse boxes, markers.
constexpr PVInt32 kPlaceholderIcons = PVPlaceholderItem::kSubKind;
constexpr PVInt32 kLeafPictures = 13;
constexpr PVInt32 kContainerPictures = 14;
constexpr PVInt32 kPlusMinusIcons = PVKind15PictureItem::kSubKind;
constexpr PVInt32 kMarkerIcons = 16;
// The layout root's hit kinds that have tips: the start, end and collapsed
// labels of the tags-on view, and a tracked change.
constexpr PVInt32 kTipHitStartLabel = 1;
constexpr PVInt32 kTipHitEndLabel = 2;
constexpr PVInt32 kTipHitCollapsedLabel = 16;
constexpr PVInt32 kTipHitRevision = 26;

// How far the frame of a node selected as its box stands outside the box.
constexpr PVInt32 kNodeBoxMargin = 2;

// The object a node shows on its line in place of its content: a picture,
// a placeholder picture, a control. Null for anything else, floats
// included (they are not on the line).
const PVLayoutObject* inlineObjectOf(const PVNode* node) {
  const PVLayoutObject* object = node ? pvLayoutObjectOf(node, kFormatInfoName) : nullptr;
  if (!object || !object->ReplacesContent() || object->Floats()) return nullptr;
  const PVInt32 kind = object->GetRecordKind();
  if (kind == PVFormatRecord::kEntityLabel || kind == PVFormatRecord::kRenderedContent) return nullptr;
  return object;
}

// The child a span covers exactly; null unless it covers one child whole.
PVNode* coveredChild(const PVSpan& span) {
  PVNode* container = span.GetContainer();
  if (!container || span.GetEnd() != span.GetStart() + 1) return nullptr;
  PVNode* child = container->FirstChildAtOrAfter(span.GetStart());
  return child && child->GetAnchor() == span.GetStart() ? child : nullptr;
}

// A range end that stands just before (or after) a whole child taking text
// is drawn from that child's first (or last) position: a position between
// blocks has no place of its own on screen, so a selected paragraph would
// show as a sliver.
void descendIntoWholeChildren(PVLayoutSelection& selection) {
  PVLayoutSelection::End& start = selection.start;
  PVLayoutSelection::End& end = selection.end;
  for (int guard = 0; guard < 64 && start.node == end.node && start.offset < end.offset; ++guard) {
    PVNode* first = start.node->FirstChildAtOrAfter(start.offset);
    PVNode* last = start.node->LastChildBefore(end.offset);
    if (!first || !last || first->GetAnchor() != start.offset || last->GetAnchor() + 1 != end.offset) return;
    if (!first->CanTakeText() || !last->CanTakeText() || first->IsHidden() || last->IsHidden()) return;
    start = {first, 0, {}};
    end = {last, last->GetLength(), {}};
    if (first != last) return;
  }
}
}  // namespace

PVDocDisplay::PVDocDisplay(PVDisplay& surface, std::u16string styleSheet, PVInt32 kind)
    : PVDisplayWindow(kind), surface_(surface), styleSheet_(std::move(styleSheet)), kind_(kind) {
  UpdateLabelColours();
  UpdateLabelFont();
}

void PVDocDisplay::UpdateLabelColours() {
  const PVStartupSettings& settings = pvSettings();
  // Settings not read yet take their defaults.
  const auto text = [](const PVSettingText& value, std::u16string_view unset) {
    return value ? std::u16string_view(*value) : unset;
  };
  surface_.labelColours = pvLabelColours(pvColorTable(), text(settings.tag_icon_color, u"000000"),
                                         text(settings.tag_icon_background_color, u"DEDEDE"),
                                         text(settings.entity_icon_color, u""),
                                         text(settings.entity_icon_background_color, u""));
  unpainted_ = Unpainted::kWhole;
}

void PVDocDisplay::UpdateLabelFont() {
  const PVStartupSettings& settings = pvSettings();
  surface_.labelFontName = settings.tag_font_name.value_or(u"Arial");
  // Settings not read yet hold no size.
  surface_.labelFontSize = PVInt16(settings.tag_font_size > 0 ? settings.tag_font_size : 8);
  unpainted_ = Unpainted::kWhole;
}

PVDocDisplay::~PVDocDisplay() = default;

PVStyleEngine* PVDocDisplay::GetStyleEngine() {
  const std::u16string& sheet = tagsOn_ && !tagsOnSheet_.empty() ? tagsOnSheet_ : styleSheet_;
  if (styleEngine_ || !editor_ || !editor_->GetDocument() || sheet.empty()) return styleEngine_.get();
  PVDocument* document = editor_->GetDocument();
  styleEngine_ = std::make_unique<PVStyleEngine>(PVCssContext{document->GetDocType()}, sheet);
  engineBeforeReset_ = editor_->IsLayoutDeferred();
  styleEngine_->LoadSheets(document, 0);
  surface_.blockStartTagsOnly = kind_ == kStructureDisplay && styleEngine_->HasStartOnlyTags();
  if (authorSheets_)
    for (const std::u16string& sheet : authorSheets_()) styleEngine_->RuleSet(3).LoadFile(sheet);
  return styleEngine_.get();
}

// A display attached while the editor waits for its reset after a load
// lays out when that reset asks, not here.
bool PVDocDisplay::LaysOutNow() const { return editor_ && !editor_->IsLayoutDeferred(); }

void PVDocDisplay::SetEditor(PVDocEditor* editor) {
  editor_ = editor;
  DeleteLayout();
  if (LaysOutNow()) Relayout(true);
}

void PVDocDisplay::SetTagsOn(bool on) {
  if (tagsOn_ == on) return;
  tagsOn_ = on;
  surface_.tagsOn = on;
  if (LaysOutNow()) Relayout(true);
  // The styles of the other view's sheet must not outlive the switch.
  else if (!tagsOnSheet_.empty()) DeleteLayout();
}

void PVDocDisplay::SetTagsOnSheet(std::u16string sheet) {
  if (sheet == styleSheet_) sheet.clear();
  if (sheet == tagsOnSheet_) return;
  tagsOnSheet_ = std::move(sheet);
  if (tagsOn_) DeleteLayout();
}

void PVDocDisplay::ReplaceStyleSheet(const std::u16string& read, const std::u16string& written) {
  if (styleSheet_ == read) styleSheet_ = written;
  if (tagsOnSheet_ == read) tagsOnSheet_ = written;
}

void PVDocDisplay::DeleteLayout() {
  unpainted_ = Unpainted::kWhole;
  layoutRoot_.reset();
  styleEngine_.reset();
  engineBeforeReset_ = false;
}

// The scroll position is kept; the style engine reads its sheets anew.
void PVDocDisplay::RebuildLayout() {
  SetLayoutBusy(false);
  Relayout(false);
  Refresh();
}

void PVDocDisplay::Relayout(bool fill) {
  // The engine the window made to see that its sheet reads, while the
  // editor waited for its reset after the load, read the sheets moments
  // ago: the reset's layout takes it.
  std::unique_ptr<PVStyleEngine> fresh = engineBeforeReset_ && !layoutRoot_ ? std::move(styleEngine_) : nullptr;
  DeleteLayout();
  styleEngine_ = std::move(fresh);
  if (!editor_ || !editor_->GetDocument() || !GetStyleEngine()) return;
  if (kind_ == kStructureDisplay) layoutRoot_ = std::make_unique<PVStructureLayoutRoot>(editor_->GetDocument(), *this);
  else layoutRoot_ = std::make_unique<PVDocumentLayoutRoot>(editor_->GetDocument(), *this);
  ++layoutsMade_;
  if (!fill) return;
  EnsureLaidOut();
  scrollY_ = 0;
  ClampScrollY(0);
  ClampScrollX(scrollX_);
  RecomputeSelectionRects();
  unpainted_ = Unpainted::kNothing;
  PVDisplayWindow::InvalidateDocRect(nullptr);
}

void PVDocDisplay::SetPrintWidth(PVInt32 width) {
  if (printWidth_ == width) return;
  printWidth_ = width;
  if (!layoutRoot_ || !layoutRoot_->CheckWidth()) return;
  RecomputeSelectionRects();
  if (width != 0) return;
  Rescroll();
  PVDisplayWindow::InvalidateDocRect(nullptr);
}

bool PVDocDisplay::PointToPosition(PVInt32 x, PVInt32 y, PVNode** node, PVUInt32* offset) {
  if (!layoutRoot_) return false;
  const PVLayoutHit& hit = layoutRoot_->HitTest(x + scrollX_, y + scrollY_, false);
  if (!hit.node) return false;
  *node = hit.node;
  *offset = hit.offset;
  return true;
}

bool PVDocDisplay::ScrollPage(bool down) {
  OnScroll(down ? kScrollPageDown : kScrollPageUp, 0, true);
  return true;
}

PVNode* PVDocDisplay::StartTagAt(PVInt32 x, PVInt32 y) {
  if (!layoutRoot_) return nullptr;
  const PVLayoutHit& hit = layoutRoot_->HitTest(x + scrollX_, y + scrollY_, false);
  if (hit.info.kind != kHitStartTag || !hit.info.node) return nullptr;
  return const_cast<PVNode*>(hit.info.node);
}

bool PVDocDisplay::MoveCaretToPoint(PVInt32 x, PVInt32 y) {
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  if (!editor_ || x < 0 || y < 0 || x >= GetClientWidth() || y >= GetClientHeight()) return false;
  if (!PointToPosition(x, y, &node, &offset)) return false;
  editor_->SetSelection(PVCaretPos(PVSpan(node, offset, offset), editor_, false));
  RecomputeSelectionRects();
  return true;
}

bool PVDocDisplay::ShowDropCaretAt(PVInt32 x, PVInt32 y) {
  constexpr PVInt32 kDropCaretWidth = 2;
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  PVCaretPoint point;
  const bool placed = x >= 0 && y >= 0 && x < GetClientWidth() && y < GetClientHeight() &&
                      PointToPosition(x, y, &node, &offset) && GetCaretPoint(node, offset, false, nullptr, &point);
  const std::optional<PVDocRect> caret =
      placed ? std::optional<PVDocRect>(PVDocRect{point.x, point.y, kDropCaretWidth, point.height}) : std::nullopt;
  if (caret != dropCaret_) {
    if (dropCaret_) InvalidateDocRect(*dropCaret_);
    dropCaret_ = caret;
    if (dropCaret_) InvalidateDocRect(*dropCaret_);
  }
  return placed;
}

void PVDocDisplay::HideDropCaret() {
  if (!dropCaret_) return;
  InvalidateDocRect(*dropCaret_);
  dropCaret_.reset();
}

std::optional<PVDocRect> PVDocDisplay::GetDropCaret() const {
  if (!dropCaret_) return std::nullopt;
  return PVDocRect{dropCaret_->left - scrollX_, dropCaret_->top - scrollY_, dropCaret_->width, dropCaret_->height};
}

PVHoverRecord PVDocDisplay::HitTestForTip(PVInt32 x, PVInt32 y) {
  if (!layoutRoot_ || x < 0 || y < 0 || x >= GetClientWidth() || y >= GetClientHeight()) return {};
  const PVLayoutHit& hit = layoutRoot_->HitTest(x + scrollX_, y + scrollY_, true);
  if (hit.info.kind == kTipHitRevision && hit.revisionMark) return {PVHoverRecord::kRevisionMark, hit.revisionMark};
  const PVInt32 kind = hit.info.kind;
  if (kind != kTipHitStartLabel && kind != kTipHitEndLabel && kind != kTipHitCollapsedLabel) return {};
  const PVNode* node = hit.info.node ? hit.info.node : hit.node;
  if (!node || !node->IsElement()) return {};
  return {PVHoverRecord::kNode, node};
}

std::u16string PVDocDisplay::BuildTipText(const PVHoverRecord& hover) {
  if (!hover.object || !editor_ || !editor_->GetDocument()) return {};
  if (hover.kind == PVHoverRecord::kRevisionMark) {
    auto* mark = static_cast<PVRevisionMark*>(const_cast<void*>(hover.object));
    return pvRevisionTipText(*mark, pvIsDeletionMark(mark));
  }
  auto* element = static_cast<PVElement*>(const_cast<void*>(hover.object));
  PVDocType* doctype = editor_->GetDocument()->GetDocType();
  const PVWChar* name = element->GetQualifiedElementName(doctype);
  return pvElementTipText(*element, doctype, name ? name : u"", true);
}

// ---- The editor's display ----

void PVDocDisplay::EnsureLaidOut() {
  if (!layoutRoot_) return;
  if (firstScreenFirst_) layoutRoot_->EnsureFirstScreen(scrollY_ + GetClientHeight());
  else layoutRoot_->EnsureLaidOut();
}

bool PVDocDisplay::IsFirstScreenOnly() const { return layoutRoot_ && layoutRoot_->IsFirstScreenOnly(); }

bool PVDocDisplay::LaysOutBeforeOtherViews() const {
  return layoutRoot_ && layoutRoot_->LaysOutBeforeOtherViews();
}

bool PVDocDisplay::ContinueLayout(std::chrono::nanoseconds slice, std::function<bool()> othersWait) {
  if (!IsFirstScreenOnly()) return false;
  if (!layoutRoot_->ContinueLayout(slice, std::move(othersWait))) return true;
  Refresh();
  return false;
}

std::chrono::nanoseconds PVDocDisplay::WaitBeforeSlice() const {
  return layoutRoot_ ? layoutRoot_->WaitBeforeSlice(std::chrono::steady_clock::now()) : std::chrono::nanoseconds{};
}

void PVDocDisplay::Refresh() {
  // Changes that ran while the displays were held told nothing of their end.
  if (IsLayoutBusy()) {
    SetLayoutBusy(false);
    if (layoutRoot_) RebuildUnlessFollowed(layoutRoot_->FinishRangeChange());
  }
  BringUpToDate();
  unpainted_ = Unpainted::kNothing;
  PVDisplayWindow::InvalidateDocRect(nullptr);
}

void PVDocDisplay::RefreshAfterEdit() {
  if (std::exchange(unpainted_, Unpainted::kNothing) == Unpainted::kPatchedLines && !IsLayoutBusy()) {
    BringUpToDate();
    return;
  }
  Refresh();
}

// The selection's rectangles were computed and drawn as the selection
// moved (OnSelectionChanged), and the caret shows as the update ends: only
// a change not yet repainted asks for more.
void PVDocDisplay::RefreshAfterMove() {
  if (unpainted_ == Unpainted::kWhole || IsLayoutBusy()) Refresh();
}

void PVDocDisplay::BringUpToDate() {
  EnsureLaidOut();
  Rescroll();
  RecomputeSelectionRects();
}

void PVDocDisplay::RefreshAfterPatch(bool patched) {
  if (!patched) {
    if (layoutRoot_) layoutRoot_->Rebuild();
    Refresh();
  } else if (!layoutRoot_->PatchRepaintedItsLines()) {
    Refresh();
  } else {
    BringUpToDate();
    if (unpainted_ == Unpainted::kNothing) unpainted_ = Unpainted::kPatchedLines;
  }
}

// The layout follows a change of a span in place: the boxes of the span go
// before it and those of its new content come after it.
PVInt32 PVDocDisplay::InvalidateSpan(const PVSpan& widened, const PVSpan& /*span*/) {
  unpainted_ = Unpainted::kWhole;
  SetLayoutBusy(true);
  if (layoutRoot_) layoutRoot_->BeginRangeChange(widened);
  return 0;
}

void PVDocDisplay::RelayoutSpan(const PVSpan& /*widened*/, const PVSpan& /*span*/) {}

void PVDocDisplay::ApplySpanUpdate(const PVSpan& widened) {
  if (layoutRoot_) {
    const bool followed = layoutRoot_->EndRangeChange(widened);
    // The change this one was part of lays out when it ends.
    if (layoutRoot_->IsInRangeChange()) return;
    RebuildUnlessFollowed(followed);
  }
  SetLayoutBusy(false);
  Refresh();
}

// Records the editor replaced during the change may still be shown by boxes
// outside the span: only a whole layout lets go of them all.
void PVDocDisplay::RebuildUnlessFollowed(bool followed) {
  if (!followed || (editor_ && editor_->RetiredRecordCount() > 0)) layoutRoot_->Rebuild();
}

void PVDocDisplay::CharInserted(PVNode* node, PVUInt32 offset, PVWChar c) {
  RefreshAfterPatch(layoutRoot_ && layoutRoot_->PatchInsertedChar(node, offset, c));
}

void PVDocDisplay::CharDeleted(PVNode* node, PVUInt32 index, PVWChar /*c*/) {
  RefreshAfterPatch(layoutRoot_ && layoutRoot_->PatchDeletedChars(node, index, 1));
}

// ---- The layout's view ----

PVInt16 PVDocDisplay::GetLayoutWidth() const {
  return PVInt16(std::clamp(printWidth_ > 0 ? printWidth_ : GetClientWidth(), 1, kLayoutWidthLimit));
}

PVStyleEngine* PVDocDisplay::StyleEngineFor(const PVNode* node, int pseudo) {
  PVStyleEngine* engine = GetStyleEngine();
  if (!engine || node->GetKind() == kKindDocRoot) return nullptr;
  // Most elements have no generated content: no empty style is made for them.
  if (pseudo != 0 && !pvMayGenerateContent(*engine, node, editor_->GetDocument()->GetDocType(), pseudo)) return nullptr;
  return engine;
}

bool PVDocDisplay::HighlightsRevisionMarks() const {
  return kind_ != kStructureDisplay && pvGetIniBool(u"revisionMarkHighlighted_Debug", true);
}

std::unique_ptr<PVStyle> PVDocDisplay::ComputeStyle(const PVNode* node, int pseudo) {
  PVStyleEngine* engine = StyleEngineFor(node, pseudo);
  return engine ? engine->ComputeStyle(node, editor_->GetDocument()->GetDocType(), pseudo) : nullptr;
}

std::shared_ptr<const PVStyle> PVDocDisplay::ComputeSharedStyle(const PVNode* node, int pseudo, PVStylePool& pool) {
  PVStyleEngine* engine = StyleEngineFor(node, pseudo);
  return engine ? engine->ComputeSharedStyle(node, editor_->GetDocument()->GetDocType(), pseudo, pool) : nullptr;
}

// Between edits the layout is current: the selection's rectangles follow it
// at once. A display still laid out anew picks it up in its refresh.
void PVDocDisplay::OnSelectionChanged() {
  if (!layoutRoot_ || IsLayoutBusy()) return;
  RecomputeSelectionRects();
  DrawSelection();
}

PVInt32 PVDocDisplay::GetDisplayValue(const PVNode* node) {
  const std::unique_ptr<PVStyle> style = node && editor_ ? ComputeStyle(node, 0) : nullptr;
  return style ? pvDisplayOf(*style) : -1;
}

PVCssSiblingReach PVDocDisplay::GetSiblingReach() const {
  return styleEngine_ ? styleEngine_->SiblingReach() : PVCssSiblingReach{};
}
bool PVDocDisplay::HasPlusMinus() const { return styleEngine_ && styleEngine_->HasPlusMinus(); }
bool PVDocDisplay::HasStructureViewIcons() const { return styleEngine_ && styleEngine_->HasStructureViewIcons(); }

bool PVDocDisplay::HasStartOnlyTags() const { return styleEngine_ && styleEngine_->HasStartOnlyTags(); }

PVFormatInfo* PVDocDisplay::GetStructureIcon(PVStructureIcon icon) {
  if (kind_ != kStructureDisplay) return nullptr;
  if (!structureIcons_) structureIcons_ = std::make_unique<PVStructureIcons>();
  return structureIcons_->Get(icon);
}

std::unique_ptr<PVLineTable> PVDocDisplay::CreateLineTable(PVLayoutBox& root, PVDocument* document) {
  return std::make_unique<PVDisplayLayout>(root, surface_, *this, document);
}

bool PVDocDisplay::GetKeptLinesArea(PVInt32* top, PVInt32* bottom) const {
  // Three screens above the window and below it: paging and the wheel find
  // their lines laid out. A layout for print keeps them all: its pages
  // are painted one after the other.
  constexpr PVInt32 kScreensAround = 3;
  const PVInt32 height = GetClientHeight();
  if (height <= 0 || printWidth_ > 0) return false;
  *top = scrollY_ - kScreensAround * height;
  *bottom = scrollY_ + (kScreensAround + 1) * height;
  return true;
}

// ---- The window ----

PVInt32 PVDocDisplay::GetContentHeight() const { return layoutRoot_ ? layoutRoot_->GetTotalHeight() : 0; }

void PVDocDisplay::PaintContent(const PVRect16& rect) {
  if (!layoutRoot_) return;
  surface_.scrollX = scrollX_;
  surface_.scrollY = scrollY_;
  pvClipDocFormHosts(&surface_, rect.left, rect.top, rect.right, rect.bottom);
  layoutRoot_->ForwardPaintRequest(
      {rect.left + scrollX_, rect.top + scrollY_, rect.right - rect.left, rect.bottom - rect.top});
  pvPlaceDocFormHosts(&surface_);
}

// The windows of in-document forms move with the content.
void PVDocDisplay::OnContentScrolled(PVInt32 dx, PVInt32 dy) { pvScrollDocFormHosts(&surface_, dx, dy); }

void* PVDocDisplay::GetNativeWindow() { return GetHost() ? GetHost()->GetNativeWindow() : nullptr; }

// ---- Caret geometry ----

bool PVDocDisplay::GetCaretPoint(PVNode* node, PVUInt32 offset, bool lineStart, const PVCaretGoal* /*goal*/,
                                 PVCaretPoint* point) {
  if (!layoutRoot_ || !node) return false;
  EnsureLaidOut();
  PVLayoutPoint at;
  if (!layoutRoot_->FindPositionPoint(node, offset, lineStart, &at)) return false;
  *point = {at.x, at.y, at.height};
  return true;
}

bool PVDocDisplay::HitPosition(PVInt32 x, PVInt32 y, PVNode** node, PVUInt32* offset) {
  if (!layoutRoot_) return false;
  const PVLayoutHit& hit = layoutRoot_->HitTest(x, y, false);
  if (!hit.node) return false;
  *node = hit.node;
  *offset = hit.offset;
  return true;
}

bool PVDocDisplay::GetLineBoundary(PVNode* node, PVUInt32 offset, bool lineStart, bool end, PVNode** outNode,
                                   PVUInt32* outOffset) {
  if (!layoutRoot_ || !node) return false;
  EnsureLaidOut();
  const PVLayoutRoot::LineBoundary boundary =
      end ? layoutRoot_->GetLineEnd(node, offset, lineStart) : layoutRoot_->GetLineStart(node, offset, lineStart);
  if (!boundary.node) return false;
  *outNode = boundary.node;
  *outOffset = boundary.offset;
  return true;
}

bool PVDocDisplay::GetNeighbourLinePosition(PVInt32 x, PVNode* node, PVUInt32 offset, bool up, PVNode** outNode,
                                            PVUInt32* outOffset) {
  if (!layoutRoot_ || !node) return false;
  EnsureLaidOut();
  return layoutRoot_->GetNeighbourLinePosition(x, node, offset, up, outNode, outOffset);
}

void PVDocDisplay::ScrollCaretIntoView() {
  const PVCaretPos* selection = editor_ ? editor_->GetSelection() : nullptr;
  PVCaretPoint caret;
  if (!selection || !GetCaretPoint(selection->GetContainer(), selection->ActiveOffset(),
                                   selection->IsAtLineStart(), nullptr, &caret))
    return;
  const PVInt32 height = GetClientHeight();
  if (caret.y < scrollY_)
    ScrollToY(caret.y);
  // A window lower than the caret's line (still being laid out) stays where it is.
  else if (height >= caret.height && caret.y + caret.height > scrollY_ + height)
    ScrollToY(caret.y + caret.height - height);
  // A caret that has just moved is shown at once, whatever the blink phase.
  ShowCaretNow();
}

PVViewPlace PVDocDisplay::GetViewPlace() {
  PVViewPlace place;
  PVCaretPoint line;
  if (scrollY_ == 0 || !HitPosition(scrollX_, scrollY_, &place.node, &place.offset) ||
      !GetCaretPoint(place.node, place.offset, true, nullptr, &line))
    return {};
  place.below = scrollY_ - line.y;
  return place;
}

void PVDocDisplay::ReturnToViewPlace(const PVViewPlace& place) {
  PVCaretPoint line;
  if (!place.node || !GetCaretPoint(place.node, place.offset, true, nullptr, &line)) return;
  ScrollToY(line.y + place.below);
}

std::optional<std::vector<PVDocRect>> PVDocDisplay::NodeBoxRects(const PVSpan& span) {
  PVNode* child = coveredChild(span);
  const PVLayoutObject* object = inlineObjectOf(child);
  PVLayoutPoint at;
  if (!object || !layoutRoot_ || !layoutRoot_->FindPositionPoint(child, 0, false, &at)) return std::nullopt;
  if (object->GetRecordKind() == PVFormatRecord::kControl) return std::vector<PVDocRect>{};
  const PVInt32 width = pvObjectWidth(*object, surface_);
  const PVInt32 height = at.height;
  return std::vector<PVDocRect>{{at.x - kNodeBoxMargin, at.y - kNodeBoxMargin, width + 2 * kNodeBoxMargin,
                                 height + 2 * kNodeBoxMargin}};
}

std::vector<PVDocRect> PVDocDisplay::RectsOf(const PVSpan& span, bool lineStart) {
  std::vector<PVDocRect> rects;
  if (!layoutRoot_ || !span.GetContainer()) return rects;
  if (span.IsCollapsed()) {
    const PVLayoutPoint at = layoutRoot_->PositionToPoint(span.GetContainer(), span.GetStart(), lineStart, nullptr);
    rects.push_back({at.x, at.y, kCaretWidth, at.height});
    return rects;
  }
  PVLayoutSelection selection;
  selection.start = {span.GetContainer(), span.GetStart(), {}};
  selection.end = {span.GetContainer(), span.GetEnd(), {}};
  descendIntoWholeChildren(selection);
  pendingRects_.clear();
  layoutRoot_->GetSelectionRects(selection);
  rects.swap(pendingRects_);
  return rects;
}

std::vector<PVDocRect> PVDocDisplay::CellRectsOf(const std::vector<PVSpan>& cells) {
  std::vector<PVDocRect> rects;
  if (!layoutRoot_ || cells.empty()) return rects;
  PVLayoutSelection selection;
  for (const PVSpan& cell : cells)
    selection.cells.push_back({{cell.GetContainer(), cell.GetStart(), {}}, {cell.GetContainer(), cell.GetEnd(), {}}});
  selection.start = selection.cells.front().first;
  selection.end = selection.cells.back().second;
  pendingRects_.clear();
  layoutRoot_->GetSelectionRects(selection);
  rects.swap(pendingRects_);
  return rects;
}

PVDocDisplay::SelectionShape PVDocDisplay::ShapeOf(const PVSpan& span, const std::vector<PVSpan>& cells,
                                                   bool lineStart) {
  if (!cells.empty()) return {CellRectsOf(cells), true};
  if (std::optional<std::vector<PVDocRect>> box = NodeBoxRects(span)) return {std::move(*box), true};
  return {RectsOf(span, lineStart), false};
}

void PVDocDisplay::ShowShape(SelectionShape shape) {
  framed_ = shape.framed;
  SetSelectionRects(std::move(shape.rects));
}

PVInt32 PVDocDisplay::GetSelectionDrawKind(PVInt32 /*style*/) const { return framed_ ? 1 : 0; }

void PVDocDisplay::RecomputeSelectionRects() {
  const PVCaretPos* selection = editor_ ? editor_->GetSelection() : nullptr;
  if (!selection) return;
  // The cells of a block selection are shown while the selection is still
  // the block's (its first cell); a caret moved since shows as a caret.
  std::vector<PVSpan> cells;
  const auto& ranges = editor_->GetMultiCellRanges();
  const bool block = !ranges.empty() && ranges.front() && ranges.front()->GetContainer() == selection->GetContainer() &&
                     ranges.front()->GetStart() == selection->GetStart() && ranges.front()->GetEnd() == selection->GetEnd();
  for (const auto& range : ranges)
    if (block && range) cells.push_back(*range);
  ShowShape(ShapeOf(*selection, cells, selection->IsAtLineStart()));
}

void PVDocDisplay::ShowProvisionalSelection(const PVSpan& span, const std::vector<PVSpan>& cells) {
  ShowShape(ShapeOf(span, cells));
  DrawSelection();
}

void PVDocDisplay::CommitMouseSelection(const PVSpan& span, const std::vector<PVSpan>& cells) {
  if (!editor_) return;
  editor_->SetSelection(PVCaretPos(span, editor_, true));
  auto& ranges = editor_->GetMultiCellRanges();
  ranges.clear();
  for (const PVSpan& cell : cells) ranges.push_back(std::make_unique<PVSpan>(cell.GetContainer(), cell.GetStart(), cell.GetEnd()));
  RecomputeSelectionRects();
  ShowCaretNow();
}

// ---- Border drags of tables ----

bool PVDocDisplay::GetColumnGeometry(const PVNode* table, PVColumnGeometry* out) {
  PVInt32 x = 0, y = 0;
  PVLineTable* lines = layoutRoot_ ? layoutRoot_->GetLineTable() : nullptr;
  const PVTableBlock* block = lines ? lines->FindTableBlock(table, &x, &y) : nullptr;
  if (!block || block->ColumnCount() == 0) return false;
  out->edges.clear();
  for (PVInt32 c = 0; c <= block->ColumnCount(); ++c) out->edges.push_back(x + block->ColumnX(c) - scrollX_);
  out->top = y + block->GridTop() - scrollY_;
  out->height = block->GridHeight();
  return true;
}

bool PVDocDisplay::GetRowBand(const PVNode* table, PVInt32 row, PVInt32 pressY, PVRowBand* out) {
  PVInt32 x = 0, y = 0;
  PVLineTable* lines = layoutRoot_ ? layoutRoot_->GetLineTable() : nullptr;
  const PVTableBlock* block = lines ? lines->FindTableBlock(table, &x, &y) : nullptr;
  PVRowGeometry geometry;
  if (!block || !block->GetRowGeometry(row, &geometry)) return false;
  out->top = y + block->RowY(row) - scrollY_;
  out->left = x + geometry.left - scrollX_;
  out->right = x + geometry.right - scrollX_;
  out->band = std::max(3, geometry.handleWidth);
  (void)pressY;
  return true;
}

void PVDocDisplay::StartResize(const PVHitInfo& hit, PVNode* node, const PVInputEvent& event) {
  PVNode* table = const_cast<PVNode*>(hit.node);
  if (!table && editor_) table = pvEnclosingTable(*editor_, node);
  if (!table) return;
  if (hit.kind == kHitColumnHandle) {
    PVColumnGeometry geometry;
    if (!GetColumnGeometry(table, &geometry)) return;
    auto tracker = std::make_unique<PVColumnResizeTracker>(*this, table, std::move(geometry), hit.offset,
                                                           GetClientWidth(), GetClientHeight());
    if (tracker->CanTrack()) RunCaptureTracker(std::move(tracker), event.x, event.y);
    return;
  }
  PVRowBand band;
  if (!GetRowBand(table, hit.offset, event.y, &band)) return;
  RunCaptureTracker(std::make_unique<PVRowResizeTracker>(*this, table, band, hit.offset, event.y, GetClientHeight()),
                    event.x, event.y);
}

void PVDocDisplay::ShowFocusRect(const std::optional<PVDocRect>& rect) {
  const auto invalidate = [this](const std::optional<PVDocRect>& r) {
    if (!r) return;
    const PVDocRect doc{r->left + scrollX_ - 1, r->top + scrollY_ - 1, r->width + 2, r->height + 2};
    PVDisplayWindow::InvalidateDocRect(&doc);
  };
  invalidate(focusRect_);
  focusRect_ = rect;
  invalidate(focusRect_);
  // The line follows the mouse at once where the window can paint at once.
  if (host_) host_->UpdateNow();
}

void PVDocDisplay::ResizeColumn(PVNode* table, const PVColumnGeometry& geometry, PVInt32 column, PVInt32 width) {
  PVInt32 x = 0, y = 0;
  PVLineTable* lines = layoutRoot_ ? layoutRoot_->GetLineTable() : nullptr;
  const PVTableBlock* block = lines ? lines->FindTableBlock(table, &x, &y) : nullptr;
  if (!editor_ || !block) return;
  PVColumnResize request;
  request.table = table;
  request.tableWidth = block->tableWidth;
  request.referenceWidth = block->BetweenOffsets();
  request.correction = block->cellExtra + block->cellSpacing;
  for (std::size_t c = 0; c + 1 < geometry.edges.size(); ++c) request.widths.push_back(geometry.edges[c + 1] - geometry.edges[c]);
  request.column = column;
  request.newWidth = width;
  PVCommand command(kCmdResizeColumn, &request, nullptr);
  pvDispatchCommand(*editor_, command);
}

void PVDocDisplay::ResizeRow(PVNode* table, PVInt32 row, PVInt32 height) {
  if (!editor_) return;
  // The command counts the table's rows, the layout only those it shows.
  PVInt32 x = 0, y = 0;
  PVLineTable* lines = layoutRoot_ ? layoutRoot_->GetLineTable() : nullptr;
  if (const PVTableBlock* block = lines ? lines->FindTableBlock(table, &x, &y) : nullptr)
    row = PVTableQueries::MarkupRowIndex(block->record, block->RowRecord(row), row);
  PVCommand command(kCmdResizeRow, nullptr);
  command.AddObjectArg(table);
  command.AddIntArg(row);
  command.AddIntArg(height);
  pvDispatchCommand(*editor_, command);
}

bool PVDocDisplay::ClickLabelIcon(const PVHitInfo& hit, PVNode* node) {
  if (!node) return false;
  // A start-tag label's icon square lies 5 units right of the label's left
  // edge; the hit gives the point's x inside the label.
  const std::optional<PVLabelPoint> startIcon = PVLabelPoint{5 * surface_.xScale, 0};
  const bool onStartIcon = hit.kind == kHitStartTag && pvHitLabelIcon(startIcon, hit.x, 0);
  const bool collapsed = (node->GetFlags() & kNodeShownAsTagLabel) != 0;
  const PVInt32 command = pvLabelIconCommand(hit.kind, onStartIcon, collapsed, collapsed && onStartIcon);
  return command != 0 && RunLabelCommand(command, node);
}

bool PVDocDisplay::ClickStructureIcon(const PVLayoutHit& hit) {
  if (kind_ != kStructureDisplay || !hit.iconItem || !hit.iconOwner || !editor_) return false;
  const PVIconItem& item = *hit.iconItem;
  const PVInt32 iconKind = item.GetSubKind();
  if (iconKind < kPlaceholderIcons || iconKind > kMarkerIcons) return false;
  const PVItemHit at{iconKind, &item, true, hit.info.x, hit.info.y};
  const bool onItem = item.HitClass(at) == PVIconItem::kOnItem;
  PVNode* element = hit.iconOwner;
  if (onItem && (iconKind == kPlusMinusIcons || iconKind == kContainerPictures)) {
    // Closing and opening go through the editor's commands, so that each is
    // an undo step and every display showing the element follows.
    const PVInt32 command = element->HasFlags(kStructureExpanded) ? PVCmd20920Operation::kCloseInStructure
                                                                     : PVCmd20920Operation::kOpenInStructure;
    RunLabelCommand(command, element);
    return true;
  }
  if (onItem && iconKind == kLeafPictures) {
    PVSpan whole(element, 0, 0);
    whole.SelectNode();
    const PVCaretPos* current = editor_->GetSelection();
    if (current && current->GetContainer() == whole.GetContainer() && current->GetStart() == whole.GetStart() &&
        current->GetEnd() == whole.GetEnd())
      return false;
    SelectFromStructure(whole);
    return true;
  }
  PVNode* parent = element->GetParent();
  if (SelectsBeforeNode(iconKind, item.FurtherTest()) && parent)
    SelectFromStructure(PVSpan(parent, element->GetAnchor(), element->GetAnchor()));
  else
    SelectFromStructure(PVSpan(element, 0, 0));
  return true;
}

bool PVDocDisplay::SelectsBeforeNode(PVInt32 iconKind, bool zoneTest) const {
  if (!zoneTest) return true;
  switch (iconKind) {
    case kPlaceholderIcons: return true;
    case kPlusMinusIcons: return HasStructureViewIcons() || HasStartOnlyTags();
    case kLeafPictures:
    case kContainerPictures: return HasStartOnlyTags();
    default: return false;
  }
}

void PVDocDisplay::SelectFromStructure(const PVSpan& span) {
  PVCaretPos position(span, editor_, true);
  PVCommand command(PVSetSelectionOp::kCommandId, static_cast<PVSpan*>(&position), nullptr);
  // The caret stays where the structure view put it, even where no text may stand.
  pvSetCaretCorrectionSuspended(true);
  pvDispatchCommand(*editor_, command);
  pvSetCaretCorrectionSuspended(false);
  ScrollCaretIntoView();
}

PVNode* PVDocDisplay::BoxHitNode(const PVLayoutHit& hit) const {
  if (hit.info.kind == kHitFloat) return const_cast<PVNode*>(hit.info.node);
  if (hit.info.kind != kHitObject && hit.info.kind != kHitFloatContent) return nullptr;
  return inlineObjectOf(hit.node) ? hit.node : nullptr;
}

bool PVDocDisplay::SelectHitNode(PVInt32 hitKind, PVNode* node) {
  if (!editor_ || !node || !node->GetParent()) return false;
  PVSpan whole(node, 0, 0);
  whole.SelectNode();
  // An end label leaves the caret at the node's start, the others at its end.
  const bool endLabel = hitKind == kHitEndTag || hitKind == kHitCommentEnd || hitKind == kHitPIEnd ||
                        hitKind == kHitMarkedSectionEnd;
  whole.SetActiveEnd(endLabel ? 0 : 1);
  const PVCaretPos* current = editor_->GetSelection();
  if (!current || current->GetContainer() != whole.GetContainer() || current->GetStart() != whole.GetStart() ||
      current->GetEnd() != whole.GetEnd() || current->GetActiveEnd() != whole.GetActiveEnd())
    editor_->SetSelection(PVCaretPos(whole, editor_, false));
  // Shown at once, whatever the caret's blink phase.
  ShowCaretNow();
  return !editor_->GetSelection()->IsCollapsed();
}

bool PVDocDisplay::RunLabelCommand(PVInt32 command, PVNode* node) {
  if (!editor_) return false;
  PVCommand message(command, node, nullptr);
  return pvDispatchCommand(*editor_, message);
}

void PVDocDisplay::OnCaretTimer() {
  if (!editor_ || !editor_->GetSelection() || !editor_->GetSelection()->IsCollapsed()) return;
  CaretOp(kCaretToggle);
}

void PVDocDisplay::SetActive(bool active) {
  PVDisplayWindow::SetActive(active);
  if (active)
    RestartCaretBlink();
  else
    StopCaretBlink();
}

bool PVDocDisplay::Dispatch(PVInt32 command, const PVInputEvent* event) {
  if (!editor_) return false;
  PVCommand message(command, event);
  return pvDispatchCommand(*editor_, message);
}

bool PVDocDisplay::RunKeyCommand(const PVInputEvent& event) { return Dispatch(event.command, &event); }

bool PVDocDisplay::IsRecordingMacro() const { return gEngine && gEngine->GetMacroRecording().IsRecordingMacro(); }

void PVDocDisplay::Beep() { pvBeep(); }

void PVDocDisplay::ShowInfoMessage(PVUInt32 number) { pvInfoBox(pvLoadMessage(number)); }

void PVDocDisplay::OnCharacter(const PVInputEvent& event) {
  if (event.IsPress() && event.command == kTypedCharacter) Dispatch(PVCommand::kTypedCharacter, &event);
}

bool PVDocDisplay::IsInSelection(PVInt32 x, PVInt32 y) {
  const PVCaretPos* selection = editor_ ? editor_->GetSelection() : nullptr;
  if (!selection || selection->IsCollapsed()) return false;
  for (const PVDocRect& rect : ShapeOf(*selection, {}).rects) {
    if (x >= rect.left && x < rect.left + rect.width && y >= rect.top && y < rect.top + rect.height) return true;
  }
  return false;
}

void PVDocDisplay::OnHover(PVInt32 x, PVInt32 y) {
  if (!editor_ || !gEngine || !layoutRoot_ || x < 0 || y < 0 || x >= GetClientWidth() || y >= GetClientHeight()) return;
  const PVLayoutHit& hit = layoutRoot_->HitTest(x + scrollX_, y + scrollY_, false);
  PVNode* node = hit.info.node ? const_cast<PVNode*>(hit.info.node) : hit.node;
  PVEngineDropState& state = gEngine->GetDropState();
  if (!node || node == state.GetMouseOverNode(editor_)) return;
  PVEngineHost* host = gEngine->GetHost();
  if (host) host->MouseOut();
  state.SetMouseOverNode(*editor_, node);
  if (host) host->MouseOver();
}

std::unique_ptr<PVMouseTracker> PVDocDisplay::CreateMouseTracker(const PVInputEvent& event, PVInt32 clicks) {
  // The first click put the caret there: a form declared to run on a
  // double click for that element (or one above it) runs in place of the
  // word selection.
  if (kind_ == kDocumentDisplay && event.kind == kInputLeftButton && clicks == 2 &&
      pvRunFormForElement(editor_, kFormDoubleClickMode))
    return nullptr;
  PVPressFacts facts;
  facts.eventKind = event.kind;
  facts.clicks = clicks;
  PVLayoutHit layoutHit;
  if (layoutRoot_) layoutHit = layoutRoot_->HitTest(event.x + scrollX_, event.y + scrollY_, false);
  PVNode* hitNode = layoutHit.node;
  const PVHitInfo& hitInfo = layoutHit.info;
  facts.hit = hitNode != nullptr;
  facts.hitKind = hitInfo.kind;
  // A box shows a node of its own, except a list item's marker; a control
  // is not selected by a click.
  PVNode* boxNode = BoxHitNode(layoutHit);
  const bool boxKind = hitInfo.kind == kHitObject || hitInfo.kind == kHitFloatContent || hitInfo.kind == kHitFloat;
  facts.isMarkerHit = boxKind && !boxNode;
  const PVLayoutObject* boxObject = boxNode ? pvLayoutObjectOf(boxNode, kFormatInfoName) : nullptr;
  facts.formControl = boxObject && boxObject->GetRecordKind() == PVFormatRecord::kControl;
  // A block of cells is no selection to drag: a press in one of its cells
  // starts a new selection.
  facts.insideSelection = (!editor_ || editor_->GetMultiCellRanges().empty()) &&
                          IsInSelection(event.x + scrollX_, event.y + scrollY_);
  // The label's own node: the element whose tag was hit.
  PVNode* labelNode = const_cast<PVNode*>(hitInfo.node);
  const auto clickIcon = [&] {
    if (kind_ == kStructureDisplay) return ClickStructureIcon(layoutHit);
    return tagsOn_ && ClickLabelIcon(hitInfo, labelNode ? labelNode : hitNode);
  };
  switch (pvChoosePressAction(facts, clickIcon)) {
    case PVPressAction::kWordTracker: return std::make_unique<PVSelectionTracker>(this, editor_, true);
    case PVPressAction::kExtendTracker: return std::make_unique<PVExtendTracker>(this, editor_);
    case PVPressAction::kLineTracker: return std::make_unique<PVLineTracker>(this, editor_);
    case PVPressAction::kColumnResize:
    case PVPressAction::kRowResize: StartResize(hitInfo, hitNode, event); return nullptr;
    case PVPressAction::kNoTracker: return nullptr;
    case PVPressAction::kOpenHit:
      if (editor_) pvOpenEntityReference(*editor_, labelNode ? labelNode : hitNode);
      return nullptr;
    case PVPressAction::kSelectLabelNode: {
      // A label or a box selects its node whole; the press may drag it out.
      PVNode* node = pvIsLabelHit(hitInfo.kind) ? (labelNode ? labelNode : hitNode) : boxNode;
      if (!SelectHitNode(hitInfo.kind, node)) return nullptr;
      return std::make_unique<PVDragSelectionTracker>(this, editor_, false);
    }
    case PVPressAction::kDragSelection: return std::make_unique<PVDragSelectionTracker>(this, editor_);
    case PVPressAction::kBaseTracker: return std::make_unique<PVMouseTracker>(this, editor_);
    default: return std::make_unique<PVSelectionTracker>(this, editor_, false);
  }
}

void PVDocDisplay::RunPostedCommand(const PVPostedCommand& command) {
  if (command.command == kCmdRunEventMacro) {
    if (runMacro_) runMacro_(command.text);
    return;
  }
  Dispatch(command.command, nullptr);
}
