/*
 * Wraps one toolkit window for each control record of a dialog and lets the dialog handle
 * different kinds through the same calls. The record's class and style choose the kind, the kind
 * chooses the window and its events, and events go back to the dialog as the control's id with a
 * notification code. Most setters and getters probe the window's type, so a call that doesn't suit
 * the kind does nothing or returns an empty result. Setters that change content or selection raise
 * the shared flag gDynCommandsSuspended meanwhile. A list is a report control whose columns stand
 * for the tab-separated parts of an entry, with the whole entries kept in rows_.
 */
#include "panes/wx/pvwxdyncontrol.h"

#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynheader.h"
#include "panes/dialogkit/pvdynlist.h"
#include "panes/dialogkit/pvdynunits.h"
#include "panes/wx/pvwxdynpainter.h"
#include "panes/wx/pvwxdynsystem.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>
#include <cwctype>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Notification codes sent to the dialog with the control's id. A code has meaning only together
// with the kind of control: 1 comes from lists, choices and combos alike.
constexpr int kClicked = 0;
constexpr int kEditChange = 0x0300;
constexpr int kSelChange = 1;
constexpr int kDoubleClick = 2;
constexpr int kComboEditChange = 5;

// What the program does to a control is no command of the author's.
class CommandsSuspended {
public:
  // The former state is kept rather than assumed false, so scopes can nest: an inner one puts back
  // true, and only the outermost one lifts the suspension.
  CommandsSuspended() : previous_(gDynCommandsSuspended) { gDynCommandsSuspended = true; }
  ~CommandsSuspended() { gDynCommandsSuspended = previous_; }
  CommandsSuspended(const CommandsSuspended&) = delete;
  CommandsSuspended& operator=(const CommandsSuspended&) = delete;

private:
  bool previous_;
};

}  // namespace

PVWxDynControl::Kind PVWxDynControl::KindOf(const PVDynControlRecord& record) {
  const std::u16string& c = record.className;
  auto is = [&](const char16_t* name) {
    // Class names compare without regard to case. The form with both end iterators also fails on
    // different lengths, so a name that merely begins like another doesn't match.
    return std::equal(c.begin(), c.end(), name, name + std::char_traits<char16_t>::length(name),
                      [](char16_t a, char16_t b) { return std::towupper(a) == std::towupper(b); });
  };
  if (is(pvdyn::kButton)) {
    // The button type is a number in the masked bits, not a set of flags, so it is compared as a
    // whole; other style bits don't matter.
    switch (record.style & pvdyn::kButtonTypeMask) {
      case pvdyn::kCheckBox:
      case pvdyn::kAutoCheckBox: return Kind::kCheck;
      case pvdyn::kRadioButton: return Kind::kRadio;
      case pvdyn::kGroupBox: return Kind::kGroup;
      case pvdyn::kOwnerDrawButton: return Kind::kOwnerDrawn;
      default: return Kind::kButton;
    }
  }
  if (is(pvdyn::kEdit)) return Kind::kEdit;
  if (is(pvdyn::kListBox)) return Kind::kList;
  if (is(pvdyn::kComboBox))
    return (record.style & pvdyn::kComboTypeMask) == pvdyn::kDropDownList ? Kind::kChoice : Kind::kCombo;
  if (is(pvdyn::kScrollBar)) return Kind::kScrollBar;
  // A class that matches none of the above becomes a static text.
  return Kind::kText;
}

// The order matters: Create switches on kind_, and BindEvents needs the window that Create made.
// The record is read only during construction.
PVWxDynControl::PVWxDynControl(wxWindow* parent, PVDynDialog& dialog, const PVDynControlRecord& record)
    : dialog_(dialog), id_(record.id), kind_(KindOf(record)) {
  Create(parent, record);
  window_->SetFont(pvDynWxFont());
  BindEvents();
}

PVWxDynControl::~PVWxDynControl() {
  // Without destroyWindow_ the window is left alone, for when something else ends its life.
  if (destroyWindow_) window_->Destroy();
}

void PVWxDynControl::Create(wxWindow* parent, const PVDynControlRecord& record) {
  const wxPoint at(record.pixels.left, record.pixels.top);
  const wxSize size(record.pixels.Width(), record.pixels.Height());
  const wxString text = pvToWx(record.text);
  switch (kind_) {
    case Kind::kButton: window_ = new wxButton(parent, wxID_ANY, text, at, size); break;
    case Kind::kOwnerDrawn: window_ = pvNewWxDynOwnerDrawn(parent, dialog_, id_, record.pixels); break;
    case Kind::kCheck: window_ = new wxCheckBox(parent, wxID_ANY, text, at, size); break;
    case Kind::kRadio: window_ = new wxRadioButton(parent, wxID_ANY, text, at, size); break;
    case Kind::kGroup: window_ = new wxStaticBox(parent, wxID_ANY, text, at, size); break;
    // Keeps the size of the record when SetText changes the label later.
    case Kind::kText: window_ = new wxStaticText(parent, wxID_ANY, text, at, size, wxST_NO_AUTORESIZE); break;
    case Kind::kEdit: window_ = new wxTextCtrl(parent, wxID_ANY, text, at, size); break;
    case Kind::kList: {
      // Several rows can be selected only with the extended style; wxListCtrl allows it unless
      // told otherwise.
      const long selection = record.style & pvdyn::kListExtendedSel ? 0 : wxLC_SINGLE_SEL;
      auto* list = new wxListCtrl(parent, wxID_ANY, at, size, wxLC_REPORT | wxLC_NO_HEADER | selection);
      // One column as wide as the control makes it look like a plain list; more are added when an
      // entry or a layout call needs them.
      list->AppendColumn(wxString(), wxLIST_FORMAT_LEFT, size.GetWidth());
      window_ = list;
      break;
    }
    // A height of -1 leaves the closed control at the toolkit's own height; the record's height is
    // not used for choices and combos.
    case Kind::kChoice: window_ = new wxChoice(parent, wxID_ANY, at, wxSize(size.GetWidth(), -1)); break;
    case Kind::kCombo: window_ = new wxComboBox(parent, wxID_ANY, text, at, wxSize(size.GetWidth(), -1)); break;
    case Kind::kScrollBar: window_ = new wxScrollBar(parent, wxID_ANY, at, size); break;
  }
}

void PVWxDynControl::Command(int code) { dialog_.OnControlCommand(id_, code); }

void PVWxDynControl::BindEvents() {
  switch (kind_) {
    case Kind::kButton: window_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Command(kClicked); }); break;
    case Kind::kCheck: window_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Command(kClicked); }); break;
    case Kind::kRadio: window_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Command(kClicked); }); break;
    case Kind::kEdit: window_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Command(kEditChange); }); break;
    case Kind::kChoice: window_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Command(kSelChange); }); break;
    case Kind::kCombo:
      window_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { Command(kSelChange); });
      window_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Command(kComboEditChange); });
      break;
    case Kind::kList: {
      // Header events go to the list object rather than through Command. It is looked up by id at
      // each event, and an id that is no PVDynList is ignored.
      auto header = [this](int code, int column, int width) {
        if (gDynCommandsSuspended) return;
        if (auto* list = dynamic_cast<PVDynList*>(dialog_.FindById(id_))) list->OnHeaderNotify(code, column, width);
      };
      window_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { Command(kSelChange); });
      window_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { Command(kDoubleClick); });
      window_->Bind(wxEVT_LIST_COL_END_DRAG, [this, header](wxListEvent& event) {
        event.Skip();
        const int column = event.GetColumn();
        // The header reports the new width once the drag is over.
        window_->CallAfter([this, header, column] {
          header(PVDynList::kHeaderEndTrack, column, static_cast<wxListCtrl*>(window_)->GetColumnWidth(column));
        });
      });
      // A click carries no width, so -1 is passed.
      window_->Bind(wxEVT_LIST_COL_CLICK,
                    [header](wxListEvent& event) { header(PVDynList::kHeaderItemClick, event.GetColumn(), -1); });
      break;
    }
    // The remaining kinds, such as group boxes, texts and scroll bars, have no event bound here.
    default: break;
  }
}

// ChangeValue is used where there is an editable text, as it sends no text event. Choices and
// lists ignore the call, and the other kinds take the text as their label.
void PVWxDynControl::SetText(const std::u16string& text) {
  const CommandsSuspended suspended;
  const wxString value = pvToWx(text);
  if (auto* edit = dynamic_cast<wxTextCtrl*>(window_))
    edit->ChangeValue(value);
  else if (auto* combo = dynamic_cast<wxComboBox*>(window_))
    combo->ChangeValue(value);
  else if (kind_ != Kind::kChoice && kind_ != Kind::kList)
    window_->SetLabel(value);
}

std::u16string PVWxDynControl::GetText() const {
  if (auto* edit = dynamic_cast<wxTextCtrl*>(window_)) return pvFromWx(edit->GetValue());
  if (auto* combo = dynamic_cast<wxComboBox*>(window_)) return pvFromWx(combo->GetValue());
  return pvFromWx(window_->GetLabel());
}

void PVWxDynControl::Enable(bool enable) { window_->Enable(enable); }
void PVWxDynControl::Show(bool show) { window_->Show(show); }
bool PVWxDynControl::HasFocus() const { return window_->HasFocus(); }
void PVWxDynControl::SetFocus() { window_->SetFocus(); }

void PVWxDynControl::SetRect(const PVDynRect& rect) {
  // Choices and combos keep their own height here as in Create, whatever the rectangle says.
  window_->SetSize(rect.left, rect.top, rect.Width(), kind_ == Kind::kChoice || kind_ == Kind::kCombo ? -1 : rect.Height());
}

bool PVWxDynControl::GetCheck() const {
  if (auto* check = dynamic_cast<wxCheckBox*>(window_)) return check->GetValue();
  if (auto* radio = dynamic_cast<wxRadioButton*>(window_)) return radio->GetValue();
  return false;
}

void PVWxDynControl::SetCheck(bool check) {
  const CommandsSuspended suspended;
  if (auto* box = dynamic_cast<wxCheckBox*>(window_)) box->SetValue(check);
  if (auto* radio = dynamic_cast<wxRadioButton*>(window_)) radio->SetValue(check);
}

// Only for lists, as the cast is unchecked. Adds columns up to the count and never removes one, so
// widths and titles already set survive.
void PVWxDynControl::EnsureColumns(int count) {
  auto* list = static_cast<wxListCtrl*>(window_);
  while (list->GetColumnCount() < count) list->AppendColumn(wxString());
}

void PVWxDynControl::ResetContent() {
  const CommandsSuspended suspended;
  // rows_ mirrors the list's items by index and has to be emptied with them. Columns stay, so tab
  // stops set earlier apply to the next content.
  rows_.clear();
  if (auto* list = dynamic_cast<wxListCtrl*>(window_)) list->DeleteAllItems();
  if (auto* items = dynamic_cast<wxItemContainer*>(window_)) items->Clear();
}

void PVWxDynControl::InsertEntry(int index, const std::u16string& text) {
  const CommandsSuspended suspended;
  const int count = GetEntryCount();
  // An index outside the entries appends: with 3 entries, both -1 and 7 become 3.
  if (index < 0 || index > count) index = count;
  if (auto* list = dynamic_cast<wxListCtrl*>(window_)) {
    // An entry "a", tab, "b" fills two cells of one row, and a missing second column is added
    // first.
    const std::vector<std::u16string> cells = SplitAtTabs(text);
    EnsureColumns(static_cast<int>(cells.size()));
    const long row = list->InsertItem(index, pvToWx(cells[0]));
    for (std::size_t column = 1; column < cells.size(); ++column)
      list->SetItem(row, static_cast<int>(column), pvToWx(cells[column]));
    // The entry is kept whole, tabs included, at the same index as its row, so GetEntry can return
    // it without joining cells.
    rows_.insert(rows_.begin() + index, text);
  } else if (auto* items = dynamic_cast<wxItemContainer*>(window_)) {
    items->Insert(pvToWx(text), static_cast<unsigned>(index));
  }
}

int PVWxDynControl::GetEntryCount() const {
  if (auto* list = dynamic_cast<wxListCtrl*>(window_)) return list->GetItemCount();
  if (auto* items = dynamic_cast<wxItemContainer*>(window_)) return static_cast<int>(items->GetCount());
  return 0;
}

std::u16string PVWxDynControl::GetEntry(int index) const {
  if (index < 0 || index >= GetEntryCount()) return {};
  // The list itself would give only the first cell; rows_ has the full text.
  if (kind_ == Kind::kList) return rows_[index];
  if (auto* items = dynamic_cast<wxItemContainer*>(window_)) return pvFromWx(items->GetString(index));
  return {};
}

// In a list with several selected rows this gives the first of them. With nothing selected it is
// -1, for lists and item containers alike, and also for kinds that have no entries.
int PVWxDynControl::GetSelection() const {
  if (auto* list = dynamic_cast<wxListCtrl*>(window_))
    return static_cast<int>(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
  if (auto* items = dynamic_cast<wxItemContainer*>(window_)) return items->GetSelection();
  return -1;
}

void PVWxDynControl::SetSelection(int index) {
  const CommandsSuspended suspended;
  if (auto* list = dynamic_cast<wxListCtrl*>(window_)) {
    // Clears the old selection row by row, since a list with multiple selection would otherwise
    // keep it beside the new one. An index out of range therefore leaves a list with nothing
    // selected.
    for (long row = -1; (row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;)
      list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    if (index >= 0 && index < list->GetItemCount()) {
      list->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
      list->EnsureVisible(index);
    }
  } else if (auto* items = dynamic_cast<wxItemContainer*>(window_)) {
    // Here a negative index clears the selection, while one past the end leaves it as it was.
    if (index < static_cast<int>(items->GetCount())) items->SetSelection(index < 0 ? wxNOT_FOUND : index);
  }
}

// Changes this one row and does not clear the others first, unlike SetSelection. It applies to
// lists only.
void PVWxDynControl::SetEntrySelected(int index, bool on) {
  const CommandsSuspended suspended;
  if (auto* list = dynamic_cast<wxListCtrl*>(window_); list && index >= 0 && index < list->GetItemCount())
    list->SetItemState(index, on ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
}

int PVWxDynControl::GetItemHeight() const { return window_->GetCharHeight(); }

// Turns the stops, measured from the left edge, into widths, each being the distance from the stop
// before. With a base unit of 8, stops 40 and 100 give columns of 80 and 120 pixels.
void PVWxDynControl::SetTabStops(const std::vector<int>& stops) {
  auto* list = dynamic_cast<wxListCtrl*>(window_);
  if (!list || stops.empty()) return;
  EnsureColumns(static_cast<int>(stops.size()));
  // Tab stops count quarters of the average character width.
  int previous = 0;
  for (std::size_t column = 0; column < stops.size(); ++column) {
    list->SetColumnWidth(static_cast<int>(column), (stops[column] - previous) * GetDialogBaseUnitX() / 4);
    previous = stops[column];
  }
}

// Takes pixels, as GetColumnWidths returns them, so widths read there can be put back unchanged.
void PVWxDynControl::SetColumnWidths(const std::vector<int>& widths) {
  auto* list = dynamic_cast<wxListCtrl*>(window_);
  if (!list) return;
  EnsureColumns(static_cast<int>(widths.size()));
  for (std::size_t column = 0; column < widths.size(); ++column) list->SetColumnWidth(static_cast<int>(column), widths[column]);
}

std::vector<int> PVWxDynControl::GetColumnWidths() const {
  std::vector<int> widths;
  if (auto* list = dynamic_cast<wxListCtrl*>(window_))
    for (int column = 0; column < list->GetColumnCount(); ++column) widths.push_back(list->GetColumnWidth(column));
  return widths;
}

void PVWxDynControl::SetColumnTitles(const std::vector<std::u16string>& titles) {
  auto* list = dynamic_cast<wxListCtrl*>(window_);
  if (!list) return;
  // Lists are created without a header, so it has to be switched on before titles can show.
  list->SetSingleStyle(wxLC_NO_HEADER, false);
  EnsureColumns(static_cast<int>(titles.size()));
  for (std::size_t column = 0; column < titles.size(); ++column) {
    wxListItem item;
    // Limits the change to the title; the column's width and alignment stay.
    item.SetMask(wxLIST_MASK_TEXT);
    item.SetText(pvToWx(titles[column]));
    list->SetColumn(static_cast<int>(column), item);
  }
}

void PVWxDynControl::SetLimit(int limit) {
  // wxTextEntry is the base shared by edit and combo boxes, so one cast covers both; other kinds
  // ignore the limit.
  if (auto* entry = dynamic_cast<wxTextEntry*>(window_)) entry->SetMaxLength(static_cast<unsigned long>(limit));
}

// The end is not included: 0 and 3 select the first three characters. In wxWidgets -1 for both
// selects the whole text.
void PVWxDynControl::SelectText(int start, int end) {
  if (auto* entry = dynamic_cast<wxTextEntry*>(window_)) entry->SetSelection(start, end);
}
