// The windowed new-document template chooser.
#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"
#include "shell/docroad/pvtemplatechooser.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/frame/pvwxui.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

namespace {

constexpr int kTemplateId = 1070;
constexpr int kListId = 1071;
constexpr int kTabsId = 1072;
constexpr PVUInt16 kMsgTitle = 3087;
constexpr int kIconSize = 32;

}  // namespace

PVWxTemplateChooserDialog::PVWxTemplateChooserDialog(wxWindow* parent, PVNewDocChooserDlg& chooser)
    : wxDialog(parent, kTemplateId, pvToWx(pvLoadMessage(kMsgTitle)), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      chooser_(chooser) {
  // The chooser must be initialised first, because the pages below are built from its tabs and
  // current tab.
  chooser_.OnInitDialog();
  notebook_ = new wxNotebook(this, kTabsId);
  const wxSize iconSize(kIconSize, kIconSize);
  for (const std::u16string& tab : chooser_.GetTabs()) {
    auto* list = new wxListCtrl(notebook_, kListId, wxDefaultPosition, wxDefaultSize, wxLC_ICON | wxLC_SINGLE_SEL);
    // One icon serves every item.
    auto* images = new wxImageList(kIconSize, kIconSize, true, 1);
    images->Add(wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_OTHER, iconSize));
    // AssignImageList hands the image list over to the control, which deletes it; SetImageList
    // would leave that to this dialog.
    list->AssignImageList(images, wxIMAGE_LIST_NORMAL);
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
      // FillPage selects items itself and so raises this event too. The flag keeps those events
      // from changing the chooser while its items are being copied.
      if (!filling_) chooser_.SetCurrentItem(static_cast<int>(event.GetIndex()));
    });
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) {
      // The activated item is made current first, so OnDoubleClick acts on it. The dialog stays
      // open when OnDoubleClick returns false.
      chooser_.SetCurrentItem(static_cast<int>(event.GetIndex()));
      if (chooser_.OnDoubleClick()) EndModal(wxID_OK);
    });
    notebook_->AddPage(list, pvToWx(tab));
  }
  // ChangeSelection, unlike SetSelection, sends no page-changed event. A negative current tab
  // leaves the notebook as it is.
  if (chooser_.GetCurrentTab() >= 0) notebook_->ChangeSelection(static_cast<std::size_t>(chooser_.GetCurrentTab()));
  notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    if (filling_) return;
    chooser_.SelectTab(event.GetSelection());
    FillPage();
  });
  Bind(wxEVT_CHAR_HOOK, &PVWxTemplateChooserDialog::OnCharHook, this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(notebook_, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(8)));
  column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border(wxALL, FromDIP(8)));
  SetSizer(column);
  SetSize(FromDIP(wxSize(520, 380)));
  FillPage();
  CentreOnParent();
}

// Null for a tab outside the notebook: with three pages, -1 and 3 both give null.
wxListCtrl* PVWxTemplateChooserDialog::GetList(int tab) const {
  if (tab < 0 || static_cast<std::size_t>(tab) >= notebook_->GetPageCount()) return nullptr;
  return dynamic_cast<wxListCtrl*>(notebook_->GetPage(static_cast<std::size_t>(tab)));
}

// Rebuilds the list of the chooser's current tab. The chooser leads and the notebook follows, so a
// tab changed by key is brought to the front here. Without a list for the tab nothing is touched.
void PVWxTemplateChooserDialog::FillPage() {
  wxListCtrl* list = GetList(chooser_.GetCurrentTab());
  if (!list) return;
  filling_ = true;
  if (notebook_->GetSelection() != chooser_.GetCurrentTab())
    notebook_->ChangeSelection(static_cast<std::size_t>(chooser_.GetCurrentTab()));
  list->DeleteAllItems();
  const auto& items = chooser_.GetItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The last argument is the image index; the list has a single image, at 0. Items go in by
    // their order in the chooser, so a row's index can be passed straight to SetCurrentItem.
    const long index = list->InsertItem(static_cast<long>(i), pvToWx(items[i].label), 0);
    const long state = (items[i].selected ? wxLIST_STATE_SELECTED : 0) | (items[i].focused ? wxLIST_STATE_FOCUSED : 0);
    list->SetItemState(index, state, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  }
  filling_ = false;
}

void PVWxTemplateChooserDialog::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // The chooser decides whether the key switches tabs. A key it does not take is skipped, so that
  // Enter, Escape and the arrows keep their usual effect.
  const bool taken = chooser_.OnTabKey(event.ControlDown(), event.ShiftDown(), key == WXK_TAB,
                                       key == WXK_PAGEUP, key == WXK_PAGEDOWN);
  if (!taken) {
    event.Skip();
    return;
  }
  FillPage();
}

bool PVWxShellDialogs::RunTemplateChooser(PVNewDocChooserDlg& chooser) {
  PVWxTemplateChooserDialog dialog(pvDialogOwner(), chooser);
  // The call is queued and runs once the modal loop handles events, while the dialog still exists
  // on this stack frame.
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  if (dialog.ShowModal() != wxID_OK) return false;
  // The OK button and an activated item both end the dialog with wxID_OK, so OnOK runs here for
  // either; any other result skips it.
  return chooser.OnOK();
}
