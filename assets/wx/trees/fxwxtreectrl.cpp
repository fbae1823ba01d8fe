#include "assets/wx/trees/fxwxtreectrl.h"

#include "assets/trees/fxnamespacetree.h"
#include "assets/trees/fxtreecommands.h"
#include "platform/wx/pvwxtext.h"

#include <wx/artprov.h>
#include <wx/arrstr.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/utils.h>

namespace {

constexpr long kTreeStyle = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_EDIT_LABELS | wxTR_SINGLE | wxBORDER_NONE;

// Counts the changes the model makes while it lives.
class Programmatic {
public:
  explicit Programmatic(int& depth) : depth_(depth) { ++depth_; }
  ~Programmatic() { --depth_; }
  Programmatic(const Programmatic&) = delete;
  Programmatic& operator=(const Programmatic&) = delete;

private:
  int& depth_;
};

bool isNavigationKey(int code) {
  switch (code) {
    case WXK_UP: case WXK_DOWN: case WXK_LEFT: case WXK_RIGHT: case WXK_HOME: case WXK_END:
    case WXK_PAGEUP: case WXK_PAGEDOWN: case WXK_NUMPAD_UP: case WXK_NUMPAD_DOWN: return true;
    default: return false;
  }
}

// The tree's commands on their usual keys; 0 for other keys.
int commandOfKey(const wxKeyEvent& key) {
  const int code = key.GetKeyCode();
  if (key.ControlDown() && !key.AltDown()) {
    if (code == 'X') return fxcmd::kCut;
    if (code == 'C') return fxcmd::kCopy;
    return 0;
  }
  switch (code) {
    case WXK_DELETE: return fxcmd::kDelete;
    case WXK_F2: return fxcmd::kRename;
    case WXK_F5: return fxcmd::kRefresh;
    case WXK_BACK: return fxcmd::kUpOneLevel;
    default: return 0;
  }
}

bool isVerticalArrow(int code) {
  return code == WXK_UP || code == WXK_DOWN || code == WXK_NUMPAD_UP || code == WXK_NUMPAD_DOWN;
}

}  // namespace

class FXWxTreeCtrl::ItemData : public wxTreeItemData {
public:
  explicit ItemData(std::u16string path) : path(std::move(path)) {}
  std::u16string path;
  bool expandedOnce = false;
};

FXWxTreeCtrl::FXWxTreeCtrl(wxWindow* parent) : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, kTreeStyle) {
  SetImageList(&images_);
  BindEvents();
}

FXWxTreeCtrl::~FXWxTreeCtrl() {
  for (auto& [id, timer] : timers_) timer->Stop();
  model_ = nullptr;
}

void FXWxTreeCtrl::BindEvents() {
  Bind(wxEVT_TREE_ITEM_EXPANDING, [this](wxTreeEvent& event) {
    if (model_ && !programmatic_) model_->OnItemExpanding(ToItem(event.GetItem()));
  });
  Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
    const bool byKeyboard = keyboardMove_;
    keyboardMove_ = false;
    if (model_ && !programmatic_ && event.GetItem().IsOk()) model_->OnSelectionChanged(ToItem(event.GetItem()), byKeyboard);
  });
  Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, [this](wxTreeEvent& event) {
    if (!model_ || !model_->OnBeginLabelEdit(ToItem(event.GetItem()))) {
      event.Veto();
      return;
    }
    editing_ = event.GetItem();
  });
  Bind(wxEVT_TREE_END_LABEL_EDIT, [this](wxTreeEvent& event) {
    const FXTreeItem item = ToItem(event.GetItem());
    std::optional<std::u16string> text;
    if (!event.IsEditCancelled()) text = pvFromWx(event.GetLabel());
    editing_ = wxTreeItemId();
    // The model sets the label itself when it takes the name; it may re-read
    // the tree, which is done once the edit control has gone.
    event.Veto();
    CallAfter([this, item, text] {
      if (model_) model_->OnEndLabelEdit(item, text);
    });
  });
  Bind(wxEVT_TREE_KEY_DOWN, [this](wxTreeEvent& event) {
    const int code = event.GetKeyCode();
    if (const int command = model_ ? commandOfKey(event.GetKeyEvent()) : 0) {
      const int routed = command == fxcmd::kUpOneLevel ? upCommand_ : command;
      if (model_->UpdateCommand(routed).value_or(routed == fxcmd::kRefresh)) {
        model_->OnCommand(routed);
        return;
      }
    }
    keyboardMove_ = isNavigationKey(code);
    if (isVerticalArrow(code)) OnArrowKey(true);
    event.Skip();
  });
  Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) {
    if (isVerticalArrow(event.GetKeyCode())) OnArrowKey(false);
    event.Skip();
  });
  Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
    SetFocus();
    OnContextClick(ItemAt(event.GetPosition()), event.GetPosition());
  });
  Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
    // Only the keyboard's menu key comes here: the right button was taken above.
    if (event.GetPosition() == wxDefaultPosition) OnContextClick(kFXNoItem, wxPoint(1, 1));
  });
  Bind(wxEVT_TREE_BEGIN_DRAG, [this](wxTreeEvent& event) { OnDragItem(ToItem(event.GetItem())); });
}

void FXWxTreeCtrl::SetOwnImages(const std::vector<wxBitmap>& images) {
  images_.RemoveAll();
  themedImages_.clear();
  for (const wxBitmap& image : images) images_.Add(image);
  ownImages_ = static_cast<int>(images.size());
}

int FXWxTreeCtrl::ImageIndex(const FXTreeImage& image) {
  if (image.index >= 0) return image.index < ownImages_ ? image.index : -1;
  if (image.themed.empty()) return -1;
  const auto known = themedImages_.find(image.themed);
  if (known != themedImages_.end()) return known->second;
  wxBitmap bitmap;
  for (const wxString& name : wxSplit(wxString::FromUTF8(image.themed), ',')) {
    bitmap = wxArtProvider::GetBitmap(name, wxART_OTHER, wxSize(16, 16));
    if (bitmap.IsOk()) break;
  }
  if (!bitmap.IsOk()) bitmap = wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, wxSize(16, 16));
  if (bitmap.IsOk() && (bitmap.GetWidth() != 16 || bitmap.GetHeight() != 16))
    bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(16, 16, wxIMAGE_QUALITY_HIGH));
  const int index = bitmap.IsOk() ? images_.Add(bitmap) : -1;
  themedImages_[image.themed] = index;
  return index;
}

FXWxTreeCtrl::ItemData& FXWxTreeCtrl::Data(FXTreeItem item) const {
  return *static_cast<ItemData*>(GetItemData(ToId(item)));
}

FXTreeItem FXWxTreeCtrl::InsertItem(FXTreeItem parent, std::size_t position, const FXTreeItemSpec& spec) {
  const Programmatic change(programmatic_);
  const int image = ImageIndex(spec.image), selected = ImageIndex(spec.selectedImage);
  auto* data = new ItemData(spec.path);
  const wxString text = pvToWx(spec.text);
  wxTreeItemId id;
  if (parent == kFXNoItem) {
    DeleteAllItems();
    id = AddRoot(text, image, selected, data);
  } else if (position >= GetChildrenCount(ToId(parent), false)) {
    id = AppendItem(ToId(parent), text, image, selected, data);
  } else {
    id = wxTreeCtrl::InsertItem(ToId(parent), position, text, image, selected, data);
  }
  SetItemHasChildren(id, spec.hasChildren);
  return ToItem(id);
}

void FXWxTreeCtrl::DeleteItem(FXTreeItem item) {
  const Programmatic change(programmatic_);
  if (editing_.IsOk()) EndLabelEdit();
  Delete(ToId(item));
}

void FXWxTreeCtrl::DeleteChildren(FXTreeItem item) {
  const Programmatic change(programmatic_);
  wxTreeCtrl::DeleteChildren(ToId(item));
}

FXTreeItem FXWxTreeCtrl::GetRoot() const { return ToItem(GetRootItem()); }

FXTreeItem FXWxTreeCtrl::GetParentItem(FXTreeItem item) const { return ToItem(GetItemParent(ToId(item))); }

std::vector<FXTreeItem> FXWxTreeCtrl::GetChildren(FXTreeItem item) const {
  std::vector<FXTreeItem> children;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(ToId(item), cookie); child.IsOk(); child = GetNextChild(ToId(item), cookie))
    children.push_back(ToItem(child));
  return children;
}

const std::u16string& FXWxTreeCtrl::GetPath(FXTreeItem item) const { return Data(item).path; }
void FXWxTreeCtrl::SetPath(FXTreeItem item, const std::u16string& path) { Data(item).path = path; }
std::u16string FXWxTreeCtrl::GetText(FXTreeItem item) const { return pvFromWx(GetItemText(ToId(item))); }
void FXWxTreeCtrl::SetText(FXTreeItem item, const std::u16string& text) { SetItemText(ToId(item), pvToWx(text)); }

void FXWxTreeCtrl::SetImages(FXTreeItem item, const FXTreeImage& image, const FXTreeImage& selected) {
  SetItemImage(ToId(item), ImageIndex(image), wxTreeItemIcon_Normal);
  SetItemImage(ToId(item), ImageIndex(selected), wxTreeItemIcon_Selected);
}

bool FXWxTreeCtrl::HasChildrenFlag(FXTreeItem item) const { return ItemHasChildren(ToId(item)); }
void FXWxTreeCtrl::SetHasChildren(FXTreeItem item, bool hasChildren) { SetItemHasChildren(ToId(item), hasChildren); }
bool FXWxTreeCtrl::WasExpandedOnce(FXTreeItem item) const { return Data(item).expandedOnce; }
void FXWxTreeCtrl::SetExpandedOnce(FXTreeItem item, bool once) { Data(item).expandedOnce = once; }
bool FXWxTreeCtrl::IsExpanded(FXTreeItem item) const { return wxTreeCtrl::IsExpanded(ToId(item)); }

void FXWxTreeCtrl::Expand(FXTreeItem item) {
  const Programmatic change(programmatic_);
  wxTreeCtrl::Expand(ToId(item));
}

void FXWxTreeCtrl::Collapse(FXTreeItem item) {
  const Programmatic change(programmatic_);
  if (wxTreeCtrl::IsExpanded(ToId(item))) wxTreeCtrl::Collapse(ToId(item));
}

FXTreeItem FXWxTreeCtrl::GetSelectedItem() const { return ToItem(wxTreeCtrl::GetSelection()); }

void FXWxTreeCtrl::Select(FXTreeItem item) {
  const Programmatic change(programmatic_);
  SelectItem(ToId(item));
}

void FXWxTreeCtrl::EnsureVisible(FXTreeItem item) {
  const Programmatic change(programmatic_);
  wxTreeCtrl::EnsureVisible(ToId(item));
}

void FXWxTreeCtrl::SortChildren(FXTreeItem item,
                                const std::function<bool(const std::u16string&, const std::u16string&)>& less) {
  less_ = less;
  wxTreeCtrl::SortChildren(ToId(item));
  less_ = nullptr;
}

int FXWxTreeCtrl::OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) {
  if (!less_) return wxTreeCtrl::OnCompareItems(a, b);
  const std::u16string& left = GetPath(ToItem(a));
  const std::u16string& right = GetPath(ToItem(b));
  return less_(left, right) ? -1 : less_(right, left) ? 1 : 0;
}

bool FXWxTreeCtrl::HasTreeFocus() const {
  const wxWindow* focus = FindFocus();
  return focus && (focus == this || focus->GetParent() == this);
}

void FXWxTreeCtrl::EditLabel(FXTreeItem item) { wxTreeCtrl::EditLabel(ToId(item)); }

void FXWxTreeCtrl::EndLabelEdit() {
  if (editing_.IsOk()) EndEditLabel(editing_, true);
  editing_ = wxTreeItemId();
}

FXTreeItem FXWxTreeCtrl::ItemAt(const wxPoint& point) const {
  int flags = 0;
  const wxTreeItemId id = HitTest(point, flags);
  return id.IsOk() && (flags & (wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMICON)) ? ToItem(id) : kFXNoItem;
}

std::int64_t FXWxTreeCtrl::NowMs() const { return wxGetLocalTimeMillis().GetValue(); }

void FXWxTreeCtrl::StartTimer(int id, int milliseconds) {
  auto& timer = timers_[id];
  if (!timer) {
    timer = std::make_unique<wxTimer>(this, id);
    Bind(wxEVT_TIMER, [this, id](wxTimerEvent&) {
      if (model_) model_->OnTimer(id);
    }, id);
  }
  timer->Start(milliseconds);
}

void FXWxTreeCtrl::StopTimer(int id) {
  const auto timer = timers_.find(id);
  if (timer != timers_.end()) timer->second->Stop();
}

bool FXWxTreeCtrl::IsShiftDown() const { return wxGetKeyState(WXK_SHIFT); }
