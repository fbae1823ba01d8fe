/*
 * Provides the windows for managing macros and for storing a recorded one, on a shared base that
 * holds the list, the name field and the shortcut fields. The rules live in separate dialog
 * objects: a window passes them each user action and then redraws from their answer, and a refusal
 * keeps the window open. loading_ marks the times when code, not the user, changes the controls,
 * so that their events are not taken for edits. At the end, an installed object opens these
 * windows for the engine, collecting the macro sets afresh for every call.
 */
#include "cmdbars/wx/pvwxmacrosdialog.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvbuttonimages.h"
#include "cmdbars/pviconsets.h"
#include "cmdbars/wx/pvbuttonimagedialog.h"
#include "engine/host/pvloginname.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "platform/wx/pvwxtext.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>

#include <memory>

namespace {

constexpr int kMacrosList = 1060;
constexpr int kMacrosName = 1061;
constexpr int kMacrosCtrl = 1062;
constexpr int kMacrosAlt = 1063;
constexpr int kMacrosShift = 1064;
constexpr int kMacrosKeyCombo = 1065;
constexpr int kMacrosRun = 1066;
constexpr int kMacrosDelete = 1067;
constexpr int kMacrosTarget = 1024;
constexpr int kMacrosChangeImage = 1026;
constexpr int kListImageWidth = 18;
constexpr int kListImageHeight = 16;
constexpr int kMacrosCloseCaption = 3798;
constexpr int kMacrosDialogTitle = 7095;
constexpr int kMacrosNotAKey = 7060;

wxString macrosMessage(int number) { return pvToWx(pvLoadMessage(static_cast<PVUInt16>(number))); }

}  // namespace

PVWxMacroFieldsDialog::PVWxMacroFieldsDialog(wxWindow* parent, const wxString& title,
                                             const PVMacroDialogContext& context, PVMacroImageSource images)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      context_(context),
      images_(std::move(images)) {
  list_ = new wxListCtrl(this, kMacrosList, wxDefaultPosition, wxSize(420, 200), wxLC_REPORT | wxLC_SINGLE_SEL);
  // AssignImageList hands the image list to the control, which deletes it. It exists only when an
  // image source was given, and other methods test for it before they ask for an image.
  if (images_) list_->AssignImageList(new wxImageList(kListImageWidth, kListImageHeight), wxIMAGE_LIST_SMALL);
  const std::pair<int, int> columns[] = {{7051, images_ ? 180 : 128}, {7052, 90}, {7053, 70}, {7054, 60}};
  for (int i = 0; i < 4; ++i) list_->InsertColumn(i, macrosMessage(columns[i].first), wxLIST_FORMAT_LEFT, columns[i].second);
  name_ = new wxTextCtrl(this, kMacrosName);
  ctrl_ = new wxCheckBox(this, kMacrosCtrl, "Ctrl");
  alt_ = new wxCheckBox(this, kMacrosAlt, "Alt");
  shift_ = new wxCheckBox(this, kMacrosShift, "Shift");
  key_ = new wxComboBox(this, kMacrosKeyCombo, wxEmptyString, wxDefaultPosition, wxSize(110, -1));

  auto* keys = new wxBoxSizer(wxHORIZONTAL);
  for (wxWindow* box : {static_cast<wxWindow*>(ctrl_), static_cast<wxWindow*>(alt_), static_cast<wxWindow*>(shift_)})
    keys->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  keys->Add(key_, 1);
  auto* fields = new wxFlexGridSizer(2, 6, 8);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(this, wxID_ANY, "&Name:"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(name_, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, "&Shortcut:"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(keys, 1, wxEXPAND);
  if (images_) {
    changeImage_ = new wxButton(this, kMacrosChangeImage, "Change &Image...");
    fields->AddSpacer(0);
    fields->Add(changeImage_, 0);
  }
  // The button row stays empty here; the derived constructors fill it and then fit the window to
  // its contents.
  buttons_ = new wxBoxSizer(wxHORIZONTAL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(list_, 1, wxEXPAND | wxALL, 8);
  sizer->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  sizer->Add(buttons_, 0, wxEXPAND | wxALL, 8);
  SetSizer(sizer);

  // Name, modifiers and a key picked from the list go straight to OnFieldsEdited, which the
  // derived class supplies. Typed key text takes the way through OnKeyTyped.
  auto edited = [this](wxCommandEvent&) {
    if (!loading_) OnFieldsEdited();
  };
  name_->Bind(wxEVT_TEXT, edited);
  for (wxCheckBox* box : {ctrl_, alt_, shift_}) box->Bind(wxEVT_CHECKBOX, edited);
  key_->Bind(wxEVT_COMBOBOX, edited);
  key_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (!loading_) OnKeyTyped();
  });
  // The list offers the keys that are free for the modifiers as they stand.
  key_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    RefillKeys();
    event.Skip();
  });
  // Checks the key text when the user leaves the box. Nothing is said when the focus goes to no
  // known window, to the dialog itself or to Cancel, or when the box is empty.
  key_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    const wxWindow* next = event.GetWindow();
    const std::u16string typed = pvFromWx(key_->GetValue());
    if (!next || next == this || next->GetId() == wxID_CANCEL || typed.empty()) return;
    // An empty result for the text without modifiers means that it names no key.
    if (!pvMacroKeyText(false, false, false, typed).empty()) return;
    // A message box moves the focus itself, so it is shown only after this focus change has
    // finished, and the focus then goes back to the key box.
    CallAfter([this] {
      wxMessageBox(macrosMessage(kMacrosNotAKey), GetTitle(), wxOK | wxICON_EXCLAMATION, this);
      key_->SetFocus();
    });
  });
}

// Replaces the typed text by the key name it stands for, when the two differ, and then reports the
// edit once. ChangeValue moves the caret, so it is set to the end again.
void PVWxMacroFieldsDialog::OnKeyTyped() {
  const std::u16string typed = pvFromWx(key_->GetValue());
  const std::u16string key = pvTypedKeyName(typed);
  if (key != typed) {
    loading_ = true;
    key_->ChangeValue(pvToWx(key));
    key_->SetInsertionPointEnd();
    loading_ = false;
  }
  OnFieldsEdited();
}

// Clearing the combo box also drops its text, so the current key is saved first and put back at
// the end. It is passed to the lookup as well, along with the present modifiers.
void PVWxMacroFieldsDialog::RefillKeys() {
  const std::u16string current = pvFromWx(key_->GetValue());
  loading_ = true;
  key_->Clear();
  const PVMacroKeyCheck check = pvMacroKeyCheckFor(context_, nullptr);
  for (const std::u16string& name :
       pvFreeMacroKeyNames(check, ctrl_->GetValue(), alt_->GetValue(), shift_->GetValue(), current))
    key_->Append(pvToWx(name));
  key_->ChangeValue(pvToWx(current));
  loading_ = false;
}

PVMacroKeyFields PVWxMacroFieldsDialog::GetFields() const {
  return {pvFromWx(name_->GetValue()), ctrl_->GetValue(), alt_->GetValue(), shift_->GetValue(),
          pvFromWx(key_->GetValue())};
}

// loading_ is a plain flag, not a counter: it is false on return, even if the caller had set it. A
// caller that still needs the guard must set it again.
void PVWxMacroFieldsDialog::ShowFields(const PVMacroKeyFields& fields, bool enabled) {
  loading_ = true;
  name_->ChangeValue(pvToWx(fields.name));
  ctrl_->SetValue(fields.ctrl);
  alt_->SetValue(fields.alt);
  shift_->SetValue(fields.shift);
  key_->ChangeValue(pvToWx(fields.keyName));
  for (wxWindow* field : {static_cast<wxWindow*>(name_), static_cast<wxWindow*>(ctrl_), static_cast<wxWindow*>(alt_),
                          static_cast<wxWindow*>(shift_), static_cast<wxWindow*>(key_)})
    field->Enable(enabled);
  loading_ = false;
}

// A 16 x 16 button image centred in the list's 18 x 16 cell; blank without one.
wxBitmap PVWxMacroFieldsDialog::ListImage(int imageId) const {
  // Callers must have an image source, since images_ is called without a test. Both callers check
  // the control's image list first.
  wxBitmap cell(kListImageWidth, kListImageHeight);
  wxMemoryDC dc(cell);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const wxBitmap image = images_(imageId);
  // A 16-wide image starts at (18 - 16) / 2 = 1, leaving one white pixel on either side.
  if (image.IsOk()) dc.DrawBitmap(image, (kListImageWidth - image.GetWidth()) / 2, 0, true);
  // The bitmap has to be released from the device context before it is handed out.
  dc.SelectObject(wxNullBitmap);
  return cell;
}

int PVWxMacroFieldsDialog::ChooseImage() {
  PVButtonImageDialog dialog(this, pvButtonImageCategories(pvIconSets()), images_);
  return dialog.Choose();
}

// Relies on FillList, which adds one image per row in row order, so that a row's index is also its
// image's index. Without an image list, or with an index out of range, nothing happens.
void PVWxMacroFieldsDialog::ShowItemImage(int index, int imageId) {
  wxImageList* images = list_->GetImageList(wxIMAGE_LIST_SMALL);
  if (!images || index < 0 || index >= images->GetImageCount()) return;
  images->Replace(index, ListImage(imageId));
  list_->RefreshItem(index);
}

// Rebuilds rows and images together so that their positions agree. The list's selection is lost,
// so the Macros dialog calls ShowSelection afterwards.
void PVWxMacroFieldsDialog::FillList(const PVMacroList& list) {
  loading_ = true;
  list_->DeleteAllItems();
  wxImageList* images = list_->GetImageList(wxIMAGE_LIST_SMALL);
  if (images) images->RemoveAll();
  for (int i = 0; i < list.Count(); ++i) {
    const PVMacroListRow& row = list.Rows()[static_cast<std::size_t>(i)];
    // The image list follows the rows: an item's image is at its position.
    if (images) list_->InsertItem(i, pvToWx(row.name), images->Add(ListImage(row.imageId)));
    else list_->InsertItem(i, pvToWx(row.name));
    list_->SetItem(i, 1, pvToWx(row.key));
    list_->SetItem(i, 2, pvToWx(row.set));
    list_->SetItem(i, 3, pvToWx(row.file));
  }
  loading_ = false;
}

// --- the Macros dialog ---

PVWxMacrosDialog::PVWxMacrosDialog(wxWindow* parent, PVMacrosDialog& dialog, const PVMacroDialogContext& context,
                                   PVMacroImageSource images)
    : PVWxMacroFieldsDialog(parent, macrosMessage(kMacrosDialogTitle), context, std::move(images)), dialog_(dialog) {
  // These buttons join the base's row; the window is sized after the last one is added. The list
  // is filled before its events are bound.
  run_ = new wxButton(this, kMacrosRun, "&Run");
  delete_ = new wxButton(this, kMacrosDelete, "&Delete");
  buttons_->Add(run_, 0, wxRIGHT, 6);
  buttons_->Add(delete_, 0, wxRIGHT, 6);
  buttons_->AddStretchSpacer();
  buttons_->Add(new wxButton(this, wxID_OK, macrosMessage(kMacrosCloseCaption)), 0, wxRIGHT, 6);
  buttons_->Add(new wxButton(this, wxID_CANCEL), 0);
  GetSizer()->SetSizeHints(this);
  FillList(dialog_.List());
  ShowSelection();

  list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
    if (!loading_) OnSelected(static_cast<int>(event.GetIndex()));
  });
  // Sorting moves the rows, so the list is refilled and the selection is taken again from dialog_.
  list_->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) {
    dialog_.SortByColumn(event.GetColumn());
    FillList(dialog_.List());
    ShowSelection();
  });
  list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
    // Run returns no value when nothing is to be run, and the window then stays open.
    if ((chosen_ = dialog_.Run())) EndDialog(wxID_OK);
  });
  list_->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
    if (event.GetKeyCode() != WXK_DELETE) return event.Skip();
    // The list is refilled only if something was deleted, but the fields and buttons are brought
    // up to date either way.
    if (dialog_.Delete()) FillList(dialog_.List());
    ShowSelection();
  });
  run_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if ((chosen_ = dialog_.Run())) EndDialog(wxID_OK);
  });
  delete_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (dialog_.Delete()) FillList(dialog_.List());
    ShowSelection();
  });
  if (changeImage_) changeImage_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    const int selected = dialog_.GetSelection();
    if (selected < 0) return;
    const int chosen = ChooseImage();
    if (chosen == PVButtonImageDialog::kCancelled) return;
    dialog_.SetImage(chosen);
    // The image is read back from the row, so the list shows what the dialog object stored rather
    // than the raw choice.
    ShowItemImage(selected, dialog_.List().Rows()[static_cast<std::size_t>(selected)].imageId);
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // OK closes the window only if Accept takes the pending edits.
    if (dialog_.Accept()) EndDialog(wxID_OK);
  }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    dialog_.Cancel();
    EndDialog(wxID_CANCEL);
  }, wxID_CANCEL);
}

// Brings the list, fields and buttons in line with dialog_, which owns the selection. The guard
// keeps selecting the row here from coming back through OnSelected; it is lifted before
// ShowFields, which sets its own.
void PVWxMacrosDialog::ShowSelection() {
  const int selected = dialog_.GetSelection();
  loading_ = true;
  if (selected >= 0) {
    list_->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list_->EnsureVisible(selected);
  }
  loading_ = false;
  ShowFields(dialog_.Fields(), dialog_.AreFieldsEnabled());
  const bool any = dialog_.List().Count() > 0;
  list_->Enable(any);
  run_->Enable(any);
  delete_->Enable(any && dialog_.AreFieldsEnabled());
  if (changeImage_) changeImage_->Enable(any && dialog_.AreFieldsEnabled());
  // With no macros the list and its buttons are disabled, so the focus is given to a control that
  // can hold it.
  if (!any) FindWindow(wxID_CANCEL)->SetFocus();
}

// The correction is deferred so that the list can finish its own selection change first; made at
// once, it would run inside the list's event.
void PVWxMacrosDialog::OnSelected(int index) {
  // A refused move puts the selection back on the macro whose edits did not pass.
  if (!dialog_.Select(index)) CallAfter([this] { ShowSelection(); });
  else ShowSelection();
}

// Only the two list cells are refreshed, from the row as dialog_ now has it. Calling ShowFields
// here would rewrite the text and disturb the caret while the user types.
void PVWxMacrosDialog::OnFieldsEdited() {
  dialog_.Edit(GetFields());
  const int selected = dialog_.GetSelection();
  if (selected < 0) return;
  const PVMacroListRow& row = dialog_.List().Rows()[static_cast<std::size_t>(selected)];
  list_->SetItem(selected, 0, pvToWx(row.name));
  list_->SetItem(selected, 1, pvToWx(row.key));
}

// --- the new-macro dialog ---

PVWxNewMacroDialog::PVWxNewMacroDialog(wxWindow* parent, PVNewMacroDialog& dialog,
                                       const PVMacroDialogContext& context, std::u16string text,
                                       PVMacroImageSource images)
    : PVWxMacroFieldsDialog(parent, macrosMessage(PVNewMacroDialog::kTitle), context, std::move(images)),
      dialog_(dialog),
      text_(std::move(text)) {
  target_ = new wxChoice(this, kMacrosTarget);
  // Choices are added in the order of Targets(), so the selected position can be passed to Create
  // as the target index.
  for (const PVNewMacroTarget& target : dialog_.Targets()) target_->Append(pvToWx(target.text));
  target_->SetSelection(dialog_.FirstTarget());
  buttons_->Add(new wxStaticText(this, wxID_ANY, "&Store in:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  buttons_->Add(target_, 1, wxRIGHT, 6);
  auto* ok = new wxButton(this, wxID_OK);
  ok->SetDefault();  // Enter stores the macro
  buttons_->Add(ok, 0, wxRIGHT, 6);
  buttons_->Add(new wxButton(this, wxID_CANCEL), 0);
  GetSizer()->SetSizeHints(this);
  // The macros are there to see; the list does not choose.
  PVMacroList list;
  // This list is only for display: FillList copies its texts into the control, so it may end with
  // the constructor.
  list.Fill(context.document, context.application);
  FillList(list);
  list_->Disable();
  // Only the name is proposed; the shortcut fields keep their default values.
  PVMacroKeyFields proposed;
  proposed.name = dialog_.ProposedName();
  ShowFields(proposed, true);
  target_->SetFocus();
  if (parent) Move(GetPosition() + wxPoint(17, 4));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // If Create refuses, the window stays open with the fields as typed, so the user can correct
    // them.
    if (dialog_.Create(target_->GetSelection(), GetFields(), text_, imageId_)) EndDialog(wxID_OK);
  }, wxID_OK);
  if (changeImage_) changeImage_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { imageId_ = ChooseImage(); });
}

// --- the engine's macro dialogs ---

PVMacroDialogContext PVWxMacroDialogs::Context() const {
  // Built anew for each dialog, so it reflects the macro sets of that moment. Without engine
  // macros, the sets stay at their defaults, and the document type is filled in only when there is
  // a document set.
  PVMacroDialogContext context;
  if (PVEngineMacros* macros = pvEngineMacros()) {
    context.application = macros->GetAppMacroSet();
    context.document = macros->GetDocMacroSet(nullptr);
    if (context.document) context.documentType = context.document->GetLabel();
  }
  context.builtInCode = builtInCode_;
  context.askYesNo = [](const std::u16string& question) {
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // Only Yes counts as agreement; closing the box does not.
    return wxMessageBox(pvToWx(question), macrosMessage(kMacrosDialogTitle), wxYES_NO | wxICON_QUESTION, top) == wxYES;
  };
  context.compare = [](std::u16string_view a, std::u16string_view b) {
    // Compares by the current locale's rules and without regard to case, so "open" and "Open" rank
    // as equal.
    return wxUILocale::GetCurrent().CompareStrings(pvToWx(std::u16string(a)), pvToWx(std::u16string(b)),
                                                   wxCompare_CaseInsensitive);
  };
  return context;
}

std::optional<std::u16string> PVWxMacroDialogs::ChooseMacro() {
  // Declared first and so destroyed last: the context outlives the dialog object and the window
  // that are given it.
  const PVMacroDialogContext context = Context();
  PVMacrosDialog dialog(context);
  PVWxMacrosDialog window(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, dialog, context, images_);
  window.ShowModal();
  return window.GetChosenMacro();
}

void PVWxMacroDialogs::SaveRecordedMacro(std::u16string_view text) {
  const PVMacroDialogContext context = Context();
  PVNewMacroDialog dialog(context, pvLoginName());
  // The view is copied into a string the window owns, so the recorded text need not outlast the
  // caller's buffer.
  PVWxNewMacroDialog window(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, dialog, context, std::u16string(text),
                            images_);
  window.ShowModal();
}

namespace {

// The one owner of the installed object, created on first use and kept until the program ends.
std::unique_ptr<PVWxMacroDialogs>& installedDialogs() {
  static std::unique_ptr<PVWxMacroDialogs> dialogs;
  return dialogs;
}

}  // namespace

// Installing again replaces and destroys the former object. The engine is given only a plain
// pointer, so ownership stays with installedDialogs().
void pvInstallWxMacroDialogs(PVWxMacroDialogs::BuiltInCode builtInCode) {
  installedDialogs() = std::make_unique<PVWxMacroDialogs>(std::move(builtInCode));
  pvSetMacroDialogs(installedDialogs().get());
}

void pvSetWxMacroDialogImages(PVMacroImageSource images) {
  // Has no effect before pvInstallWxMacroDialogs, so the images must be set after it, and again
  // after a new install.
  if (installedDialogs()) installedDialogs()->SetImages(std::move(images));
}
