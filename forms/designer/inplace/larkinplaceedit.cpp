/*
 * Lets the user edit an object's text in a control laid over it on the form. StartEdit checks that
 * editing is possible, scales the font and area to the zoom and shows the control. Keys and
 * commands then either act within the control or reach Finish through EndEdit. Finish removes the
 * control and, on a commit that changes the text, writes it back as an undo step. The edited
 * object and its control are held together from StartEdit to Finish.
 */
#include "forms/designer/inplace/larkinplaceedit.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/draw/larkfontmetrics.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/objects/larkchildwindow.h"

#include <cstdlib>

namespace {

// The standard edit commands and what the open editor does with them.
constexpr PVUInt32 kEditClear = 57632, kEditCopy = 57634, kEditCut = 57635, kEditPaste = 57637, kEditUndo = 57643;
constexpr PVUInt32 kEditFirst = 57632, kEditLast = 57644;
// The text must be this high on the screen to be edited in place: zoom ≥ 900 / font height.
constexpr PVInt32 kSmallestEditedHeightTimes100 = 900;
// A font of no height of its own is drawn as the form's default one.
constexpr PVInt32 kFallbackFontHeight = 16;

// Heights may be negative, hence the absolute values. The result is never 0, which StartEdit
// relies on when it divides by it.
PVInt32 fontHeightOf(const CLarkOb& object) {
  LarkLogFont font;
  object.GetFont(font);
  if (font.lfHeight != 0) return std::abs(font.lfHeight);
  const PVInt32 fallback = std::abs(LarkGetSettings()->m_defaultFont.m_logFont.lfHeight);
  return fallback != 0 ? fallback : kFallbackFontHeight;
}

// Tells whether the editor opens with the object's text or with the typed character in its place.
// Return, Escape, Insert and Delete keep the text even when they come with a character.
bool startsWithOldText(PVUInt32 key, char typed) {
  if (typed == 0) return true;
  return key == CLarkInPlaceEdit::kVkReturn || key == CLarkInPlaceEdit::kVkEscape ||
         key == CLarkInPlaceEdit::kVkInsert || key == CLarkInPlaceEdit::kVkDelete;
}

}  // namespace

CLarkInPlaceEdit::~CLarkInPlaceEdit() = default;

LarkRect CLarkInPlaceEdit::EditArea(const CLarkOb& object) const {
  LarkRect area = object.GetTextRect();
  if (area.IsEmpty()) area = object.GetDrawRect(nullptr);
  area.Normalize();
  return area;
}

bool CLarkInPlaceEdit::StartEdit(LarkPoint logical, CLarkOb* object, PVUInt32 key, char typed) {
  // An edit already open is committed first, and stays committed even if the new one is refused
  // below.
  if (IsEditing()) EndEdit(true, 0);
  if (!object || key == kVkTab || typed == '\t' || !object->HasText()) return false;
  // Without a key or character the start comes from a point, which must lie on the object; a start
  // from the keyboard ignores the point.
  if (key == 0 && typed == 0) {
    LarkRect outer = object->GetDrawRect(nullptr);
    outer.Normalize();
    if (!outer.Contains(logical)) return false;
  }
  const PVInt32 zoom = m_view.GetZoom();
  const PVInt32 height = fontHeightOf(*object);
  // Integer division sets the limit: a font 16 high needs a zoom of at least 900 / 16 = 56.
  if (zoom < kSmallestEditedHeightTimes100 / height) return false;
  ILarkDesignWindow* window = m_view.GetDesignWindow();
  std::unique_ptr<ILarkInPlaceControl> control = window ? window->CreateInPlaceControl() : nullptr;
  if (!control) return false;

  LarkLogFont font;
  object->GetFont(font);
  if (font.lfHeight == 0) font.lfHeight = -height;
  // The product is formed in 64 bits so that a large height times the zoom cannot overflow. A
  // height of -16 at 150 per cent becomes -24.
  font.lfHeight = PVInt32(static_cast<long long>(font.lfHeight) * zoom / 100);
  std::unique_ptr<ILarkDC> screen = LarkMakeMeasureSurface();
  screen->SetFont(font);
  // Measured with the zoomed font and scaled back, because the area it is compared with is in
  // logical units.
  const PVInt32 textHeight = zoom > 0 ? screen->GetTextExtent("Xg").cy * 100 / zoom : 0;

  LarkRect area = EditArea(*object);
  if (area.Height() < textHeight + 2) area.bottom = area.top + textHeight + 2;
  m_rcControl = m_view.LogicalToDevice(area);

  std::string text;
  if (startsWithOldText(key, typed)) object->GetText(text);
  else text.assign(1, typed);
  // Stored only after the checks have passed, so a refused start leaves no object or control
  // behind.
  m_pObject = object;
  m_pControl = std::move(control);
  m_pControl->Show(m_rcControl, font, object->AllowsLineBreaks(),
                   object->GetEditStyle() | kLarkEsMultiline | kLarkEsAutoVScroll, text);
  return true;
}

// No value means the command is not the editor's to answer: nothing is being edited, or the id is
// outside the edit range. Ids in the range without a case of their own are reported as disabled.
std::optional<bool> CLarkInPlaceEdit::IsEditCommandEnabled(PVUInt32 id) const {
  if (!IsEditing() || id < kEditFirst || id > kEditLast) return std::nullopt;
  switch (id) {
    case kEditClear:
    case kEditCopy:
    case kEditCut: return m_pControl->HasSelection();
    case kEditPaste: return m_pControl->CanPaste();
    case kEditUndo: return m_pControl->CanUndo();
    default: return false;
  }
}

// Edit commands act on the control and leave it open, whatever commit says; any other id finishes
// the edit.
bool CLarkInPlaceEdit::EndEdit(bool commit, PVUInt32 commandId) {
  if (!IsEditing()) return false;
  if (commandId >= kEditFirst && commandId <= kEditLast) {
    switch (commandId) {
      case kEditClear: m_pControl->Clear(); break;
      case kEditCopy: m_pControl->Copy(); break;
      case kEditCut: m_pControl->Cut(); break;
      case kEditPaste: m_pControl->Paste(); break;
      case kEditUndo: m_pControl->Undo(); break;
      default: break;  // the other edit commands mean nothing in the control
    }
    return true;
  }
  Finish(commit, commandId);
  return true;
}

void CLarkInPlaceEdit::Finish(bool commit, PVUInt32 commandId) {
  const std::string text = m_pControl->GetText();
  // The control goes first: its loss of the focus must not end the edit twice.
  std::unique_ptr<ILarkInPlaceControl> control = std::move(m_pControl);
  control.reset();
  CLarkOb* object = std::exchange(m_pObject, nullptr);
  // The cancelling command discards the text even when commit is true.
  if (!commit || commandId == kCmdCancelEditing || !object) return;
  std::string old;
  object->GetText(old);
  // Only a change that the object takes is an undo step.
  if (text == old) return;
  if (!m_view.IsInserting() && !m_view.AcceptsObjectText(*object, text)) return;
  // Made before SetText, so that the step precedes the change. If the object turns out to have
  // kept its old text, the step is dropped without being pushed.
  std::unique_ptr<CLarkUndoStep> step = m_view.MakeUndoStep(kLarkUndoInPlaceText);
  object->SetText(text);
  std::string taken;
  object->GetText(taken);
  if (taken == old) return;
  object->Update(true, 0);
  m_view.PushUndoStep(std::move(step), false);
  m_view.InvalidateWindow(true);
}

bool CLarkInPlaceEdit::OnKeyDown(PVUInt32 key, bool ctrl, bool shift) {
  if (!IsEditing()) return false;
  if (key == kVkEscape) return EndEdit(false, 0);
  if (key != kVkReturn) return false;
  // Ctrl, Shift or the setting asks for a line break, but an object that allows none has its edit
  // committed instead.
  const bool held = ctrl || shift || PVUInt32(LarkGetSettings()->m_nEnterKey) == kEnterAlwaysBreaks;
  if (held && m_pObject->AllowsLineBreaks()) {
    m_pControl->NewLine();
    return true;
  }
  return EndEdit(true, 0);
}

bool CLarkInPlaceEdit::HitTestEdit(LarkPoint logical) const {
  // Uses the object's area in logical units, since m_rcControl is in device units.
  return IsEditing() && m_pObject && EditArea(*m_pObject).Contains(logical);
}
