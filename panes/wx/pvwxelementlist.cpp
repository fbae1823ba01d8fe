/*
 * Shows an element list as a panel with tabs, a virtual list, mode and apply buttons, and a
 * description. User actions go to the PVElementList behind it, and the Show methods and
 * EnableApply bring its state back to the controls. The panel registers itself as the list's face
 * at the end of its constructor and withdraws in its destructor; handlers check the list pointer
 * because events can still arrive after that. Children are placed by hand in LayoutChildren,
 * whenever the size, the description or the selected row changes.
 */
#include "panes/wx/pvwxelementlist.h"

#include "base/core/pvmessages.h"
#include "panes/pvpanetable.h"
#include "panes/wx/pvwxdynsystem.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

#include <algorithm>

namespace {

constexpr PVUInt16 kInsertCaption = 3973;
constexpr PVUInt16 kChangeCaption = 5078;
constexpr PVUInt16 kApplyCaption = 3792;
constexpr int kButtonExtra = 20;
constexpr int kButtonHeight = 20;
constexpr int kTabHeight = 22;
constexpr int kTextMargin = 9;

}  // namespace

// A tab's page shows nothing: the list below belongs to every tab. The
// notebook focuses the page it selects, the first one as it is added; while
// the panel is made, which may be while the author works elsewhere, the
// focus stays where it is.
class PVWxTabPage : public wxPanel {
public:
  // The flag is held by reference: pages added while the panel is being made see it turn true
  // later and then take the focus as usual.
  PVWxTabPage(wxWindow* parent, const bool& made)
      : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0)), made_(made) {}

  void SetFocus() override {
    if (made_) wxPanel::SetFocus();
  }

private:
  const bool& made_;
};

// The list: virtual, one column, no header; its rows come from the panel.
class PVWxElementListCtrl : public wxListCtrl {
public:
  explicit PVWxElementListCtrl(PVWxElementList& owner)
      : wxListCtrl(&owner, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SUNKEN),
        owner_(owner) {
    // Report mode shows rows through columns, so one is needed even without a header.
    InsertColumn(0, wxString());
    italic_.SetFont(pvDynWxFont().Italic());
    bold_.SetFont(pvDynWxFont().Bold());
  }

  wxString OnGetItemText(long item, long) const override {
    const auto& labels = owner_.GetLabels();
    // ShowItems replaces the labels before it sets the new count, so the control may ask for a row
    // that is already gone; it gets an empty text.
    return item >= 0 && item < static_cast<long>(labels.size()) ? pvToWx(labels[item]) : wxString();
  }
  wxListItemAttr* OnGetItemAttr(long item) const override {
    // The control does not take over the returned attribute, so both live as members. An extra
    // item shows italic even if it is also required.
    if (owner_.IsExtraItem(item)) return &italic_;
    if (owner_.IsRequiredItem(item)) return &bold_;
    return nullptr;
  }

private:
  PVWxElementList& owner_;
  mutable wxListItemAttr italic_, bold_;
};

PVWxElementList::PVWxElementList(wxWindow* parent, PVElementList& list, View view, int paneSlot)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "Attribute Inspector Wnd"),
      list_(&list), paneSlot_(paneSlot), view_(std::move(view)) {
  SetFont(pvDynWxFont());
  tabs_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP | wxNB_NOPAGETHEME);
  listCtrl_ = new PVWxElementListCtrl(*this);
  change_ = new wxToggleButton(this, wxID_ANY, pvToWx(pvLoadMessage(kChangeCaption)));
  insert_ = new wxToggleButton(this, wxID_ANY, pvToWx(pvLoadMessage(kInsertCaption)));
  apply_ = new wxButton(this, wxID_ANY, pvToWx(pvLoadMessage(kApplyCaption)));
  description_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);
  // Stays off until the list calls EnableApply.
  apply_->Disable();

  Bind(wxEVT_SIZE, [this](wxSizeEvent&) { LayoutChildren(); });
  // The panel has no use for the keyboard itself, so focus given to it moves on to the list.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { listCtrl_->SetFocus(); });
  // The list follows the caret and the document.
  Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
    // Skipped so that other idle handling still runs. The refresh waits until the panel is on
    // screen, which spares a hidden one the work.
    event.Skip();
    if (list_ && IsShownOnScreen()) list_->RefreshIfStale();
  });
  const auto selectItem = [this](wxListEvent& event) {
    if (!list_) return;
    list_->SelectItem(static_cast<int>(event.GetIndex()));
    LayoutChildren();
  };
  // One click can raise both events, so SelectItem may run twice with the same index.
  listCtrl_->Bind(wxEVT_LIST_ITEM_FOCUSED, selectItem);
  listCtrl_->Bind(wxEVT_LIST_ITEM_SELECTED, selectItem);
  listCtrl_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) {
    if (!list_) return;
    list_->SelectItem(static_cast<int>(event.GetIndex()));
    list_->Apply();
    FocusDocumentAfterClick();
  });
  listCtrl_->Bind(wxEVT_KEY_DOWN, &PVWxElementList::OnKey, this);
  tabs_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    // Filling the notebook raises this event too; showingTabs_ keeps those changes from coming
    // back to the list as a choice by the user.
    if (list_ && !showingTabs_ && event.GetSelection() >= 0) list_->ChooseTab(event.GetSelection());
  });
  apply_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (!list_) return;
    list_->Apply();
    FocusDocumentAfterClick();
  });
  insert_->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) {
    if (!list_) return;
    list_->ClickInsert();
    // A toggle button flips by itself when clicked. Setting both from the list's state keeps
    // exactly one of them down, even if the click changed nothing.
    ShowModes(list_->IsInsertMode(), list_->IsChangeEnabled());
  });
  change_->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) {
    if (!list_) return;
    list_->ClickChange();
    ShowModes(list_->IsInsertMode(), list_->IsChangeEnabled());
  });
  // Comes after all children exist, since the list may call the Show methods from here on. made_
  // follows it, so tabs added during this call do not take the focus.
  list_->SetFace(this);
  made_ = true;
}

PVWxElementList::~PVWxElementList() {
  if (list_) {
    // The list lets go of the panel first, then the pointer is cleared, so nothing that
    // DestroyPane sets off can reach the list through this panel. A negative slot means there is
    // no pane to close.
    list_->SetFace(nullptr);
    list_ = nullptr;
    if (paneSlot_ >= 0) gPaneTable.DestroyPane(paneSlot_, 0, false);
  }
  // The children go while this is still a list window: their last events
  // find no list.
  DestroyChildren();
}

wxWindow* PVWxElementList::GetListWindow() const { return listCtrl_; }

bool PVWxElementList::IsRequiredItem(long item) const {
  // The list control can still ask for row attributes after the panel has let go of its list.
  if (!list_) return false;
  const PVElementListEntry* entry = list_->EntryOfItem(static_cast<int>(item));
  return entry && entry->required;
}

void PVWxElementList::ShowItems(const std::vector<std::u16string>& labels, int extraCount, int selected) {
  labels_ = labels;
  extraCount_ = extraCount;
  Freeze();
  listCtrl_->SetItemCount(static_cast<long>(labels_.size()));
  // A virtual list keeps its states by row number, so the old highlight would otherwise stay on a
  // row that now holds another entry.
  for (long i = 0; i < listCtrl_->GetItemCount(); ++i)
    listCtrl_->SetItemState(i, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  // A negative index leaves no row selected.
  if (selected >= 0) {
    listCtrl_->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    listCtrl_->EnsureVisible(selected);
  }
  // Measured after the count is set, because a scroll bar that comes or goes changes the client
  // width.
  listCtrl_->SetColumnWidth(0, listCtrl_->GetClientSize().GetWidth());
  listCtrl_->Refresh();
  Thaw();
}

void PVWxElementList::ShowDescription(const std::u16string& text) {
  description_->SetLabel(pvToWx(text));
  // The description's height depends on its text, and the buttons and the list above it move with
  // it.
  LayoutChildren();
}

void PVWxElementList::ShowModes(bool insert, bool changeEnabled) {
  insert_->SetValue(insert);
  change_->SetValue(!insert);
  change_->Enable(changeEnabled);
}

void PVWxElementList::EnableApply(bool enable) { apply_->Enable(enable); }

void PVWxElementList::ShowTabs(const std::vector<std::u16string>& tabs, int selected) {
  showingTabs_ = true;
  // Only the number of tabs is compared: going from three tabs to three others just renames the
  // pages, which avoids the focus and selection changes of a rebuild.
  const bool same = tabs_->GetPageCount() == tabs.size();
  if (!same) {
    tabs_->DeleteAllPages();
    for (const auto& text : tabs) tabs_->AddPage(new PVWxTabPage(tabs_, made_), pvToWx(text));
  } else {
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs_->SetPageText(i, pvToWx(tabs[i]));
  }
  // ChangeSelection, unlike SetSelection, sends no page events.
  if (selected >= 0 && selected < static_cast<int>(tabs_->GetPageCount())) tabs_->ChangeSelection(selected);
  showingTabs_ = false;
}

// The toolkit gives the focus back to the clicked control once its click
// is handled: the document takes it after that, so that the next keys go
// into what was inserted.
void PVWxElementList::FocusDocumentAfterClick() {
  if (view_.focusDocument) CallAfter([this] { view_.focusDocument(); });
}

bool PVWxElementList::IsShown() const { return view_.isVisible ? view_.isVisible() : IsShownOnScreen(); }

void PVWxElementList::OnKey(wxKeyEvent& event) {
  // With no list left, keys take their normal course in the control.
  if (!list_) return event.Skip();
  const bool floating = view_.isFloating && view_.isFloating();
  switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
      // Escape returns to the document in either case, but hides the panel only when it floats; a
      // docked one stays.
      if (view_.focusDocument) view_.focusDocument();
      if (floating && view_.hide) view_.hide();
      return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      list_->Apply();
      // Shift with Enter applies and also closes a floating panel. The key is not skipped, so the
      // list control does not activate the row and apply a second time.
      if (event.ShiftDown() && floating && view_.hide) view_.hide();
      return;
    case WXK_TAB:
      if (event.ShiftDown()) list_->PrevTab();
      else list_->NextTab();
      return;
    default: event.Skip();
  }
}

void PVWxElementList::LayoutChildren() {
  const wxSize size = GetClientSize();
  const int width = size.GetWidth(), height = size.GetHeight();
  // There is nothing to place while the panel has no area, as can happen before its first real
  // size.
  if (width <= 0 || height <= 0) return;
  wxClientDC dc(description_);
  dc.SetFont(description_->GetFont());
  // An empty description is measured as one letter, so its box keeps the height of a line.
  const wxSize text = dc.GetTextExtent(description_->GetLabel().IsEmpty() ? wxString("X") : description_->GetLabel());
  const wxSize changeText = dc.GetTextExtent(pvToWx(pvLoadMessage(kChangeCaption)));
  // An estimate from the unwrapped width: text of 450 pixels in a panel of 209 gives 450 / 200 + 1
  // = 3 lines. At a text height of 13 the box is 3 * 16 = 48 high.
  const int lines = width == 0 ? 2 : text.GetWidth() / (width > 50 ? width - kTextMargin : width) + 1;
  const int descriptionHeight = lines * (text.GetHeight() + 3);
  const int button = changeText.GetWidth() + kButtonExtra;
  const int buttonHeight = std::max(kButtonHeight, apply_->GetBestSize().GetHeight());
  // Heights are taken from the bottom up and the list gets the rest: of 300 pixels, 48 for the
  // description and 25 for the buttons put their top at 227, and tabs of 24 leave the list 203.
  const int buttonTop = height - descriptionHeight - buttonHeight;
  const int tabHeight = std::max(kTabHeight, tabs_->GetBestSize().GetHeight());
  tabs_->SetSize(0, 0, width, tabHeight);
  listCtrl_->SetSize(0, tabHeight, width, std::max(0, buttonTop - tabHeight));
  listCtrl_->SetColumnWidth(0, listCtrl_->GetClientSize().GetWidth());
  change_->SetSize(0, buttonTop, button, buttonHeight);
  insert_->SetSize(button, buttonTop, button, buttonHeight);
  // Apply takes the width the two equal mode buttons leave: 30 of 150 when each is 60 wide, and 0
  // rather than a negative width in a narrow panel.
  apply_->SetSize(2 * button, buttonTop, std::max(0, width - 2 * button), buttonHeight);
  description_->SetSize(0, height - descriptionHeight, width, descriptionHeight);
  // Kept at 1 or more, because a negative width would turn wrapping off.
  description_->Wrap(std::max(1, width - kTextMargin));
  description_->Refresh();
}
