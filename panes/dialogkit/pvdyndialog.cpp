/*
 * Turns a chain of item objects into a window and passes the window's events back to them. The
 * first Show builds the template from the chain, then hands the dialog to the installed window
 * system, which answers through OnWindowCreated, OnControlCommand, OnDrawItem and
 * OnWindowDestroyed. While a window exists, live_ points to it and control lookups go through it;
 * modelessWindow_ is used for modeless dialogs and also marks that the engine knows the window.
 * Calls made without a live window change stored state, which AttachAll and the template bring to
 * the controls later.
 */
#include "panes/dialogkit/pvdyndialog.h"

#include "base/core/pvfailure.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "panes/dialogkit/pvdynedit.h"
#include "panes/dialogkit/pvdynitem.h"
#include "panes/dialogkit/pvdynlist.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplatelibrary.h"
#include "panes/dialogkit/pvdyntext.h"
#include "panes/dialogkit/pvdynunits.h"

#include <algorithm>
#include <new>

PVDynDialog* gDynDialogInCreation = nullptr;
int gDynNotifyCode = 0;
bool gDynCommandsSuspended = false;

namespace {

constexpr PVUInt16 kCancelId = 2;

// Not owned. While it is null, showing a dialog builds the template but opens no window.
PVDynWindowSystem* gSystem = nullptr;

// Keeps the program's current failure aside while a window event is handled.
class FailureAside {
public:
  FailureAside() : kept_(gCurrentFailure) { pvSetFailure(nullptr); }
  // Puts back the failure that was current before the event, replacing whatever the handler left
  // set.
  ~FailureAside() { pvSetFailure(kept_); }
  FailureAside(const FailureAside&) = delete;
  FailureAside& operator=(const FailureAside&) = delete;

private:
  Failure* kept_;
};

}  // namespace

// Returns the system installed before, so that a caller can put it back afterwards.
PVDynWindowSystem* pvSetDynWindowSystem(PVDynWindowSystem* system) {
  PVDynWindowSystem* previous = gSystem;
  gSystem = system;
  return previous;
}

PVDynWindowSystem* pvDynWindowSystem() { return gSystem; }

// Margins and gaps follow the dialog font: with base units of 8 by 16 pixels the horizontal ones
// are 16 and the vertical ones 8. The templateName pointer is kept as given, so its string must
// stay valid as long as the dialog may still build its template.
PVDynDialog::PVDynDialog(const PVWChar* text, void* owner, const PVDynPoint* position, const PVDynSize* size,
                         PVInt32 kind, PVUInt16 id, int, bool modal, bool addStatusLine,
                         const PVWChar* templateName, PVUInt16 focusId)
    : PVDynTopWindow(text, position, size, kind, id),
      owner_(owner),
      modal_(modal),
      focusId_(focusId),
      templateName_(templateName),
      hMargin_(static_cast<PVInt16>(2 * GetDialogBaseUnitX())),
      vMargin_(static_cast<PVInt16>(GetDialogBaseUnitY() / 2)),
      vGap_(static_cast<PVInt16>(GetDialogBaseUnitY() / 2)),
      hGap_(static_cast<PVInt16>(2 * GetDialogBaseUnitX())),
      addStatusLine_(addStatusLine) {}

PVDynDialog::~PVDynDialog() {
  // Without the pane's window handle the window is gone already (the pane table's contract).
  if (modelessWindow_ && window) {
    if (gEngine) gEngine->RemoveModelessWindow(modelessWindow_);
    if (gSystem) gSystem->DestroyModeless(*this, modelessWindow_);
  }
  // The status line is in this chain too, so it needs no delete of its own. The link is read
  // before the delete because it lives in the object.
  for (PVDynWindow* object = next_; object;) {
    PVDynWindow* following = object->next_;
    delete object;
    object = following;
  }
}

// The dialog is the head of its own chain, so an empty chain needs no special case. Adding at the
// end keeps items in creation order, which is also the order they are written to the template.
// Note that next_ links items, while next links one dialog to another.
void PVDynDialog::Append(PVDynWindow* object) {
  PVDynWindow* tail = this;
  while (tail->next_) tail = tail->next_;
  tail->next_ = object;
}

// Null for an empty chain or when the first object is not a PVDynItem. The item loops below use
// the same cast to advance, so they stop at the first object that is not an item.
PVDynItem* PVDynDialog::FirstItem() const { return dynamic_cast<PVDynItem*>(next_); }

PVDynItem* PVDynDialog::OwnerOfId(PVUInt16 id) const {
  PVDynItem* first = FirstItem();
  return first ? first->OwnerOfId(id) : nullptr;
}

PVDynControl* PVDynDialog::ControlOf(PVUInt16 id) const { return live_ ? live_->Control(id) : nullptr; }

void PVDynDialog::SetText(const PVWChar* text) {
  PVDynWindow::SetText(text);
  if (live_) live_->SetCaption(Title(text_));
}

std::u16string PVDynDialog::Title(const std::u16string& text) const {
  return modal_ ? text : pvMakeWindowTitle(text);
}

// ---- The template ----

void PVDynDialog::BuildTemplate() {
  // Set before the work starts: a failed build or an unknown template name also counts as built,
  // and Show then finds template_ null and opens nothing.
  templateBuilt_ = true;
  if (HasTemplateName()) {
    const PVDynTemplate* named = pvFindDynTemplate(templateName_);
    // A private copy, because ShowModeless writes the position into the record and must not change
    // the library's layout.
    template_ = named ? std::make_unique<PVDynTemplate>(*named) : nullptr;
    return;
  }
  try {
    // The order matters: the status line goes below the lowest item, so the items need their final
    // places first, and the size is taken from unionRect after the items have written themselves.
    // A right edge of 200 pixels with a margin of 16 gives the width of 216 pixels in dialog
    // units.
    if (autoLayout_) AutoLayout();
    if (addStatusLine_ && !statusLine_) AddStatusLine();
    template_ = std::make_unique<PVDynTemplate>();
    WriteDialogRecord();
    for (PVDynWindow* object = next_; object; object = object->next_) object->WriteTemplateItem(*template_);
    template_->cx = DynPixelsToUnitsX(template_->unionRect.right + hMargin_);
    template_->cy = DynPixelsToUnitsY(template_->unionRect.bottom + vMargin_);
  } catch (const std::bad_alloc&) {
    // Drops the half-written template so that Show cannot open a dialog with some items missing.
    template_.reset();
    gOutOfMemoryFailure.Report();
  }
}

void PVDynDialog::AddStatusLine() {
  PVInt16 lowest = 0;
  PVUInt16 largestId = 0;
  PVDynWindow* lowestItem = nullptr;
  for (PVDynWindow* object = next_; object; object = object->next_) {
    // The first object is taken whatever its bottom is, so lowestItem is null only for an empty
    // chain.
    if (!lowestItem || object->GetBottom() > lowest) {
      lowest = object->GetBottom();
      lowestItem = object;
    }
    if (object->GetId() != kNoId) largestId = std::max(largestId, object->GetId());
  }
  // Created after the scan, so the line cannot become its own reference. With bottoms 40 and 90,
  // ids 5 and 12 and a gap of 8, it gets id 22 and top 98; in an empty dialog it gets id 10.
  auto* line = new PVDynText(u"", nullptr, nullptr, static_cast<PVUInt16>(largestId + 10), this);
  line->SetVerticalRef(lowestItem, false);
  line->SetHorizontalRef(this, false);
  line->MoveTo({hMargin_, static_cast<PVInt16>(lowest + vGap_)});
  statusLine_ = line;
}

void PVDynDialog::WriteDialogRecord() {
  PVDynTemplate& record = *template_;
  record.style = modal_ ? PVDynTemplate::kModalStyle : PVDynTemplate::kModelessStyle;
  // A modeless dialog at (0, 0) counts as not placed and is marked for centring; ShowModeless
  // works out the real position once it can ask for the owner's rectangle.
  if (modal_ || left_ != 0 || top_ != 0) {
    record.x = DynPixelsToUnitsX(left_);
    record.y = DynPixelsToUnitsY(top_);
  } else {
    record.x = record.y = PVDynTemplate::kCentred;
  }
  record.title = Title(text_);
  record.pointSize = static_cast<PVUInt16>(GetDynDialogFontSize());
  record.face = GetShellDlgFontName();
}

std::unique_ptr<PVDynTemplate> PVDynDialog::CopyTemplate() const {
  if (!template_) return nullptr;
  try {
    return std::make_unique<PVDynTemplate>(*template_);
  } catch (const std::bad_alloc&) {
    pvThrowOutOfMemory();
  }
}

// ---- Showing and closing ----

PVPane* PVDynDialog::Show(bool show) {
  if (!show) {
    // For a modal dialog this only asks for the end; live_ is cleared in ShowModal after RunModal
    // returns.
    closing_ = true;
    if (modal_) {
      if (live_ && gSystem) gSystem->EndModal(*this);
    } else {
      HideModeless();
    }
    return this;
  }
  closing_ = false;
  // Later shows reuse the template, so an item added after the first one needs another
  // BuildTemplate call to appear in it.
  if (!templateBuilt_) BuildTemplate();
  if (!template_) return this;
  if (modal_)
    ShowModal();
  else
    ShowModeless();
  return this;
}

void PVDynDialog::ShowModal() {
  if (!gSystem) return;
  // Stays set for the whole of RunModal, as the window is made inside that call. The modeless
  // windows are disabled for the same span and must be enabled again after it.
  gDynDialogInCreation = this;
  if (gEngine) gEngine->DisableModelessWindows();
  gSystem->RunModal(*this);
  live_ = nullptr;
  if (gEngine) gEngine->EnableModelessWindows();
  gDynDialogInCreation = nullptr;
}

void PVDynDialog::ShowModeless() {
  // The window is already open: it is registered and shown again, and focus is chosen afresh,
  // without creating anything.
  if (modelessWindow_) {
    if (gEngine) gEngine->AddModelessWindow(modelessWindow_);
    Refresh(true);
    modelessWindow_->ShowWindow(true);
    SetFocusItem(kNoId);
    return;
  }
  if (!gSystem) return;
  PVDynTemplate& record = *template_;
  if (record.x == PVDynTemplate::kCentred) {
    const PVDynRect owner = gSystem->GetOwnerRect(owner_).value_or(PVDynRect{});
    // Half of left plus right is the owner's centre. With two pixels to a unit, an owner from 100
    // to 700 gives 400 units, and a dialog 200 wide starts at 100. Vertically the dialog is not
    // centred but starts 90 pixels below the owner's top. This overwrites the centring mark, so
    // after a hide the next show uses the place HideModeless stored.
    record.x = static_cast<PVInt16>((DynPixelsToUnitsX(owner.left + owner.right) - record.cx) / 2);
    record.y = DynPixelsToUnitsY(owner.top + 90);
  } else {
    record.x = DynPixelsToUnitsX(left_);
    record.y = DynPixelsToUnitsY(top_);
  }
  gDynDialogInCreation = this;
  modelessWindow_ = gSystem->CreateModeless(*this);
  gDynDialogInCreation = nullptr;
  if (!modelessWindow_) return;
  // The destructor destroys the window only while both this handle and modelessWindow_ are set, so
  // they are set and cleared together.
  window = modelessWindow_;
  if (gEngine) gEngine->AddModelessWindow(modelessWindow_);
  modelessWindow_->ShowWindow(true);
}

void PVDynDialog::HideModeless() {
  if (!modelessWindow_) return;
  // The dialog reopens where it was left.
  const PVDynRect placed = modelessWindow_->GetWindowRect();
  SetRect(placed.left, placed.top, PVDynWindow::GetWidth(), PVDynWindow::GetHeight());
  if (gSystem) gSystem->FocusOwner(owner_);
  if (gEngine) gEngine->RemoveModelessWindow(modelessWindow_);
  PVDynDialogWindow* shown = modelessWindow_;
  // Cleared before the window is destroyed, so that an OnWindowDestroyed call arriving from
  // DestroyModeless returns early and does not unregister the window a second time.
  modelessWindow_ = nullptr;
  window = nullptr;
  if (gSystem) gSystem->DestroyModeless(*this, shown);
  live_ = nullptr;
}

void PVDynDialog::Close() {
  if (!live_) return;
  if (modal_) {
    if (gSystem) gSystem->EndModal(*this);
  } else {
    Show(false);
  }
}

// stayOpen_ counts only for modeless dialogs; a modal one closes regardless.
void PVDynDialog::CloseForItem(PVDynWindow*) {
  if (modal_)
    Close();
  else if (live_ && !stayOpen_)
    Close();
}

// ---- Window events ----

void PVDynDialog::OnWindowCreated(PVDynDialogWindow* window) {
  FailureAside aside;
  // Must come first: the default button, the attaching of items and the focus all reach the
  // controls through live_.
  live_ = window;
  // kNoId changes nothing here; it sends the stored default id to the new window.
  SetDefaultButton(kNoId);
  AttachAll();
  Refresh(true);
  if (modal_ && gSystem) gSystem->CenterOver(*window, owner_);
  window->ShowWindow(true);
  SetFocusItem(focusId_);
}

void PVDynDialog::OnWindowDestroyed() {
  live_ = nullptr;
  if (!modelessWindow_) return;
  // The window went with its owner.
  if (gEngine) gEngine->RemoveModelessWindow(modelessWindow_);
  modelessWindow_ = nullptr;
  window = nullptr;
}

int PVDynDialog::OnControlCommand(PVUInt16 id, int notifyCode) {
  if (gDynCommandsSuspended) return 1;
  FailureAside aside;
  // Set before the item is called, since handlers such as PVDynEdit::OnCommand read the code from
  // this global and not from an argument.
  gDynNotifyCode = notifyCode;
  // The cancel id closes the dialog directly, so an item with id 2 never gets its command from
  // here.
  if (id == kCancelId) {
    Close();
    return 1;
  }
  if (PVDynItem* item = OwnerOfId(id)) item->OnCommand(0, 1, -1);
  return 1;
}

void PVDynDialog::AttachAll() {
  for (PVDynItem* item = FirstItem(); item; item = dynamic_cast<PVDynItem*>(item->next_)) item->Attach();
  if (live_) live_->SetCaption(Title(text_));
}

void PVDynDialog::SetDefaultButton(PVUInt16 id) {
  if (id != kNoId) defaultId_ = id;
  if (live_) live_->SetDefaultButton(defaultId_);
}

// When no item has the id, the hook receives null, so overrides must accept it.
void PVDynDialog::SetCancelButtonById(PVUInt16 id) { SetCancelButton(dynamic_cast<PVDynItem*>(FindById(id))); }

void PVDynDialog::SetStatusText(const PVWChar* text) {
  if (statusLine_) statusLine_->SetString(text ? text : u"");
}

// Gives focus to the wanted item if it is enabled. Otherwise the first enabled list wins, then the
// first enabled edit or history combo, then the default button, then the first enabled item. With
// an enabled edit 5 followed by an enabled list 8, the loop notes 5 but goes on and ends with 8.
void PVDynDialog::SetFocusItem(PVUInt16 id) {
  auto enabledItem = [this](PVUInt16 wanted) {
    auto* item = dynamic_cast<PVDynItem*>(FindById(wanted));
    return item && item->IsEnabled() ? item : nullptr;
  };
  if (id == kNoId || !enabledItem(id)) {
    id = kNoId;
    for (PVDynItem* item = FirstItem(); item; item = dynamic_cast<PVDynItem*>(item->next_)) {
      if (!item->IsEnabled()) continue;
      if (item->GetKind() == kDynList) {
        id = item->GetId();
        break;
      }
      if (id == kNoId && (item->GetKind() == kDynHistoryCombo || item->GetKind() == kDynEdit)) id = item->GetId();
    }
  }
  if (id == kNoId) {
    if (defaultId_ != 0 && enabledItem(defaultId_)) {
      id = defaultId_;
    } else {
      for (PVDynItem* item = FirstItem(); item; item = dynamic_cast<PVDynItem*>(item->next_))
        if (item->IsEnabled()) {
          id = item->GetId();
          break;
        }
    }
  }
  if (id == kNoId) return;
  if (PVDynControl* control = ControlOf(id)) control->SetFocus();
}

void PVDynDialog::SetItemEnabled(bool enable, PVUInt16 id) {
  if (enable)
    EnableItem(id);
  else
    DisableItem(id);
}

void PVDynDialog::EnableItem(PVUInt16 id) {
  if (next_) next_->Enable(id);
}

void PVDynDialog::DisableItem(PVUInt16 id) {
  if (next_) next_->Disable(id);
}

PVDynList* PVDynDialog::GetListItem(PVUInt16 id) {
  PVDynWindow* found = FindById(id);
  // The kind is checked before the cast, so an id of another kind gives null just like a missing
  // one.
  return found && found->GetKind() == kDynList ? static_cast<PVDynList*>(found) : nullptr;
}

PVDynEdit* PVDynDialog::GetEditItem(PVUInt16 id) {
  PVDynWindow* found = FindById(id);
  return found && found->GetKind() == kDynEdit ? static_cast<PVDynEdit*>(found) : nullptr;
}

void PVDynDialog::SelectListString(const PVWChar* text, bool select, PVUInt16 id) {
  if (PVDynList* list = GetListItem(id)) list->SelectString(text, select);
}

void PVDynDialog::OnDrawItem(PVUInt16 id, PVDynPainter& painter, const PVDynDrawRecord& record) {
  FailureAside aside;
  // The passes run from exact match to label, and the first match ends the search. The cast in the
  // second pass relies on the children of a group being items.
  if (auto* item = dynamic_cast<PVDynItem*>(FindById(id))) return item->DrawItem(painter, record);
  for (PVDynItem* item = FirstItem(); item; item = dynamic_cast<PVDynItem*>(item->next_))
    for (PVDynWindow* child = item->GetChildren(); child; child = child->next_)
      if (child->GetId() == id || child->GetId() + 1 == id) return static_cast<PVDynItem*>(child)->DrawItem(painter, record);
  for (PVDynItem* item = FirstItem(); item; item = dynamic_cast<PVDynItem*>(item->next_))
    if (DynLabelId(item->GetId()) == id) return item->DrawLabel(painter, record);
}

int PVDynDialog::OnHeaderNotify(PVUInt16 headerId, int code, int column, int width) {
  for (PVDynItem* item = FirstItem(); item; item = dynamic_cast<PVDynItem*>(item->next_))
    if (item->GetKind() == kDynList && static_cast<PVDynList*>(item)->GetHeaderId() == headerId)
      return static_cast<PVDynList*>(item)->OnHeaderNotify(code, column, width);
  return 0;
}

// ---- The pane table's visits ----

void RefreshVisible(PVDynDialog* chain) {
  // The walk ends at the first pane that is not a kit dialog. The link is read after the visit, so
  // Refresh must not delete its own dialog; the same holds for CommitEdit below.
  for (PVDynDialog* dialog = chain; dialog; dialog = dialog->GetChainLink())
    if (dialog->IsVisible()) dialog->Refresh(false);
}

void CommitVisible(PVDynDialog* chain) {
  for (PVDynDialog* dialog = chain; dialog; dialog = dialog->GetChainLink())
    if (dialog->IsVisible()) dialog->CommitEdit();
}
