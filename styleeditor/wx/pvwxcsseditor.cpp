/*
 * Puts the style sheet editor's model into a wxWidgets dialog and installs that dialog as the
 * editor's runner. The constructor builds the widgets from the model's page tables and keeps them
 * in controls_ under the model's control numbers; Start then loads the sheet and may fail, in
 * which case nothing is shown. Each user action is written to the model's fields, the model is
 * told, and Mirror copies the fields back to the widgets. While Mirror runs, mirroring_ keeps the
 * choice and text handlers from treating its updates as input. The editor decides when the run
 * ends, and EndWhenDone closes the dialog after that.
 */
#include "styleeditor/wx/pvwxcsseditor.h"

#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvsystemcolors.h"
#include "platform/wx/pvwxtext.h"
#include "styleeditor/csseditor/pvcsseditorcontrols.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"
#include "styleeditor/pvstyleeditorhost.h"
#include "styleeditor/wx/pvwxcreateselector.h"
#include "styleeditor/wx/pvwxcsseditorlayout.h"
#include "styleeditor/wx/pvwxstylepreview.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using namespace pvcsseditor;

constexpr PVUInt16 kMsgSheetFilter = 30104;
constexpr PVUInt16 kMsgSaveAsTitle = 30140;
constexpr int kPreviewPlace = 5210;
constexpr int kElementLabel = 5083;
constexpr int kAddFamily = 5013, kRemoveFamily = 5014;
constexpr int kFamilyList = 5007, kAlternatives = 5047;
// Numbers of the model, not of the toolkit; wxIdOf translates them.
constexpr int kOk = 1, kCancel = 2;
// The position in this array is the side number given to SelectBorderSide, so the order matters.
// The first entry also starts the radio group.
constexpr int kRadioSides[] = {5219, 5220, 5221, 5222};
// The window's controls outside the pages, left to right under them.
constexpr int kBottomButtons[] = {kUndo, kRedo, kSave, kMoreLess};
// The edits that take a longer text than a number.
constexpr int kWideEdits[] = {5066, 5240, 5071, 5073};

PVWxCssEditorDlg* gRunningEditor = nullptr;

// The toolkit's number of a control: the standard ones for OK and Cancel;
// the others away from its standard numbers (which its own handlers serve:
// a text field disables a control numbered as "Cut" while nothing is
// selected) and inside its range.
int wxIdOf(int id) {
  if (id == kOk) return wxID_OK;
  if (id == kCancel) return wxID_CANCEL;
  return id < 10000 ? id + 10000 : id - 40000;
}

wxString message(PVUInt16 number) { return pvToWx(pvU16View(pvLoadMessage(number))); }

std::vector<std::u16string> installedFamilies() {
  std::vector<std::u16string> families;
  for (const wxString& face : wxFontEnumerator::GetFacenames()) families.push_back(pvFromWx(face));
  return families;
}

bool isWideEdit(int id) { return std::find(std::begin(kWideEdits), std::end(kWideEdits), id) != std::end(kWideEdits); }

}  // namespace

// Only builds the widgets. Loading is left to Start, which can report a failure as a constructor's
// return cannot. The editor is held by reference and must outlive the dialog.
PVWxCssEditorDlg::PVWxCssEditorDlg(wxWindow* parent, PVCssEditorWnd& editor)
    : wxDialog(parent, wxID_ANY, "Cascading Style Sheet Editor", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      editor_(editor) {
  Build();
  gRunningEditor = this;
}

PVWxCssEditorDlg::~PVWxCssEditorDlg() {
  if (gRunningEditor == this) gRunningEditor = nullptr;
}

PVWxCssEditorDlg* PVWxCssEditorDlg::GetRunning() { return gRunningEditor; }

// Null for a number no widget was made for.
wxWindow* PVWxCssEditorDlg::Control(int id) const {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second;
}

// --- Building ------------------------------------------------------------------

void PVWxCssEditorDlg::Build() {
  top_ = new wxBoxSizer(wxVERTICAL);
  auto* element = new wxBoxSizer(wxHORIZONTAL);
  element->Add(MakeControl(this, kElementLabel), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  element->Add(MakeControl(this, kElementList), 1, wxALIGN_CENTER_VERTICAL);
  // Both sections are kept as sizers so that ShowSections can swap one for the other.
  elementSection_ = element;
  auto* rules = new wxBoxSizer(wxVERTICAL);
  rules->Add(MakeControl(this, kRuleList), 1, wxEXPAND);
  ruleSection_ = rules;
  // The text goes to the model and to the widget by hand, because MirrorControl does not copy the
  // text of plain labels.
  editor_.Fields().SetText(kElementLabel, u"Element:");
  static_cast<wxStaticText*>(Control(kElementLabel))->SetLabel("Element:");
  top_->Add(element, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  top_->Add(rules, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

  auto* middle = new wxBoxSizer(wxHORIZONTAL);
  pages_ = new wxNotebook(this, wxIdOf(5004));
  // Pages are added in table order, so the notebook's page index is also the index ShowPage
  // expects.
  for (int page = 0; page < kCssEditorPageCount; ++page) {
    auto* panel = new wxPanel(pages_);
    panel->SetSizer(BuildPage(panel, page));
    pages_->AddPage(panel, std::string(pvCssEditorPages()[page].title));
  }
  // Bound after the pages are in, so adding them does not reach the editor. Skip lets the notebook
  // handle the change as well.
  pages_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    editor_.ShowPage(event.GetSelection());
    event.Skip();
  });
  middle->Add(pages_, 1, wxEXPAND | wxRIGHT, 8);
  preview_ = pvMakeStylePreview(this, wxIdOf(kPreviewPlace));
  wxWindow* previewWindow = preview_ ? preview_->GetWindow() : nullptr;
  if (previewWindow) {
    // Set only if there is a preview window; otherwise an empty sunken label keeps its place in
    // the layout. The callback uses this dialog and is valid only while the dialog lives.
    editor_.SetPreview([this](const std::u16string& page) { preview_->SetPage(page); });
  } else {
    previewWindow = new wxStaticText(this, wxIdOf(kPreviewPlace), "", wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
  }
  previewWindow->SetMinSize(wxSize(260, 200));
  middle->Add(previewWindow, 0, wxEXPAND);
  top_->Add(middle, 1, wxEXPAND | wxALL, 8);

  top_->Add(MakeControl(this, kPathField), 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(MakeControl(this, kAutomaticPreview), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  for (int id : kBottomButtons) buttons->Add(MakeControl(this, id), 0, wxRIGHT, 4);
  buttons->AddStretchSpacer();
  buttons->Add(MakeControl(this, kOk), 0, wxRIGHT, 4);
  buttons->Add(MakeControl(this, kCancel), 0);
  top_->Add(buttons, 0, wxEXPAND | wxALL, 8);
  SetSizer(top_);
  // Enter then presses OK.
  static_cast<wxButton*>(Control(kOk))->SetDefault();
}

// Lays out one page from its table: a grid with the label on the left and the row's controls side
// by side on the right, where the extra width goes.
wxSizer* PVWxCssEditorDlg::BuildPage(wxWindow* page, int index) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  for (const PVCssEditorRow& row : pvCssEditorPages()[index].rows) {
    wxWindow* label = MakeControl(page, row.label);
    // A row's label need not be plain text: its field kind can also make it a check box or another
    // button, which takes the caption through the general SetLabel.
    if (auto* text = dynamic_cast<wxStaticText*>(label)) text->SetLabel(wxString::FromUTF8(row.text.data(), row.text.size()));
    else label->SetLabel(wxString::FromUTF8(row.text.data(), row.text.size()));
    // Not every label has a field in the model, so this is tested before the text is stored.
    if (editor_.Fields().Has(row.label)) editor_.Fields().SetText(row.label, pvFromUtf8(std::string(row.text)));
    grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    auto* controls = new wxBoxSizer(wxHORIZONTAL);
    for (int id : row.controls) controls->Add(MakeControl(page, id), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    grid->Add(controls, 0, wxEXPAND);
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 1, wxEXPAND | wxALL, 8);
  return sizer;
}

// The kind of the model's field picks the widget; a number without a field becomes a plain label.
// The widget is entered in controls_ and its events are bound here, so a number should be made
// only once: a second widget would replace the first in the map, and Mirror would no longer update
// the first.
wxWindow* PVWxCssEditorDlg::MakeControl(wxWindow* parent, int id) {
  const PVEditorFieldKind kind = editor_.Fields().Has(id) ? editor_.Fields()[id].kind : PVEditorFieldKind::Static;
  const std::string_view buttonText = pvCssEditorButtonText(id);
  const wxString caption = wxString::FromUTF8(buttonText.data(), buttonText.size());
  wxWindow* control = nullptr;
  switch (kind) {
    case PVEditorFieldKind::Combo:
      control = new wxChoice(parent, wxIdOf(id));
      control->SetMinSize(wxSize(id == kElementList ? 220 : 180, -1));
      break;
    case PVEditorFieldKind::Edit:
      control = new wxTextCtrl(parent, wxIdOf(id));
      control->SetMinSize(wxSize(isWideEdit(id) ? 240 : 80, -1));
      break;
    case PVEditorFieldKind::ListBox:
      control = new wxListBox(parent, wxIdOf(id));
      control->SetMinSize(wxSize(id == kRuleList ? 400 : 150, id == kRuleList ? 120 : 60));
      break;
    case PVEditorFieldKind::Button:
      // The kind Button covers four widgets: check box, radio button, push button, and a plain
      // label if there is no caption. wxRB_GROUP on the first side makes the other three join its
      // group.
      if (pvCssEditorIsCheckBox(id)) control = new wxCheckBox(parent, wxIdOf(id), caption);
      else if (pvCssEditorIsRadio(id)) control = new wxRadioButton(parent, wxIdOf(id), caption, wxDefaultPosition, wxDefaultSize, id == kRadioSides[0] ? wxRB_GROUP : 0);
      else if (!caption.empty()) control = new wxButton(parent, wxIdOf(id), caption);
      else control = new wxStaticText(parent, wxIdOf(id), "");
      break;
    default:
      control = new wxStaticText(parent, wxIdOf(id), "");
      break;
  }
  controls_[id] = control;
  BindControl(control, id);
  return control;
}

// Picks the events by the widget's real type, so plain labels get none.
void PVWxCssEditorDlg::BindControl(wxWindow* control, int id) {
  if (auto* choice = dynamic_cast<wxChoice*>(control)) {
    choice->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent& event) { OnChoice(id, event.GetSelection()); });
  } else if (auto* list = dynamic_cast<wxListBox*>(control)) {
    list->Bind(wxEVT_LISTBOX, [this, id](wxCommandEvent& event) { OnChoice(id, event.GetSelection()); });
  } else if (auto* text = dynamic_cast<wxTextCtrl*>(control)) {
    text->Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { OnText(id); });
  } else if (dynamic_cast<wxCheckBox*>(control)) {
    control->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent& event) {
      // The field is set before the editor is told, because the editor works from its fields. The
      // preview box changes no rule, so it only refreshes the preview.
      editor_.Fields().Check(id, event.IsChecked());
      if (id == kAutomaticPreview) editor_.RefreshPreview();
      else editor_.OnPagesChanged();
      Mirror();
    });
  } else if (dynamic_cast<wxRadioButton*>(control)) {
    control->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
      // Turns the control number back into a side: 5221 stands third in kRadioSides and selects
      // side 2.
      for (int side = 0; side < 4; ++side)
        if (kRadioSides[side] == id) editor_.SelectBorderSide(side);
      Mirror();
    });
  } else if (dynamic_cast<wxButton*>(control)) {
    control->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnButton(id); });
  }
  if (dynamic_cast<wxTextCtrl*>(control) || dynamic_cast<wxChoice*>(control)) {
    control->Bind(wxEVT_SET_FOCUS, [this, id](wxFocusEvent& event) {
      // The editor is told which field has the focus, and 0 when it is lost. Skip is needed in
      // both focus handlers, since the native control has its own work to do on these events.
      editor_.SetFocusOwner(id);
      event.Skip();
    });
    control->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
      editor_.SetFocusOwner(0);
      // Put off until the focus event has been handled, because Mirror may refill, disable or hide
      // widgets while the focus is still moving.
      CallAfter([this] {
        editor_.OnPagesChanged();
        Mirror();
      });
      event.Skip();
    });
  }
}

// --- Starting and ending ---------------------------------------------------------

bool PVWxCssEditorDlg::Start() {
  // The prompts are set before InitEditor, which may already have to ask for a selector. The
  // prompt splits the current path at its last slash: "/tmp/a.css" opens folder "/tmp" with the
  // name "a.css", and a path without a slash is taken as the name alone.
  editor_.SetSaveAsPrompt([this](std::u16string_view current) -> std::optional<std::u16string> {
    const std::u16string path(current);
    const std::size_t slash = path.find_last_of(u'/');
    wxFileDialog dialog(this, message(kMsgSaveAsTitle), pvToWx(slash == std::u16string::npos ? u"" : path.substr(0, slash)),
                        pvToWx(slash == std::u16string::npos ? path : path.substr(slash + 1)), message(kMsgSheetFilter),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return pvFromWx(dialog.GetPath());
  });
  editor_.SetSelectorPrompt(
      [this](const PVCssSheetDoc& sheet) { return pvRunCreateSelectorDlg(GetParent(), sheet); });
  // False means there is nothing to edit, and the caller must not show the dialog.
  if (!editor_.InitEditor(installedFamilies())) return false;
  SetTitle(pvToWx(editor_.Caption()));
  // Bold text is wider and Mirror hides one of the two sections, so both come before Fit measures
  // the window.
  for (int id : editor_.BoldSupportedLabels())
    if (wxWindow* label = Control(id)) label->SetFont(label->GetFont().Bold());
  Mirror();
  Fit();
  return true;
}

void PVWxCssEditorDlg::EndWhenDone() {
  // Called after each button. As long as the editor has not ended, the window stays open,
  // whichever button was pressed.
  if (!editor_.HasEnded()) return;
  EndModal(editor_.WasCancelled() ? wxID_CANCEL : wxID_OK);
}

// --- Changes from the widgets ----------------------------------------------------

void PVWxCssEditorDlg::OnChoice(int id, int selection) {
  if (mirroring_) return;
  // The selection is stored first, because the calls below read it from the field. What follows
  // depends on the list: the element and rule lists load another rule, the property list shows its
  // value, the family list only changes what is enabled, the alternatives need no more, and the
  // others count as an edit of the rule.
  editor_.Fields().Select(id, selection);
  if (id == kElementList || id == kRuleList) editor_.OnSelectionChanged(id == kElementList);
  else if (id == kOtherProperties) editor_.ShowOtherValue();
  else if (id == kFamilyList) editor_.EnableEditors(editor_.IsEditable());
  else if (id != kAlternatives) editor_.OnPagesChanged();
  Mirror();
}

void PVWxCssEditorDlg::OnText(int id) {
  if (mirroring_) return;
  auto* text = static_cast<wxTextCtrl*>(Control(id));
  PVEditorField& field = editor_.Fields()[id];
  long from = 0, to = 0;
  // The caret is stored with the text so that MirrorControl can put it back if the editor changes
  // the text and the widget has to be rewritten.
  text->GetSelection(&from, &to);
  field.caretStart = int(from);
  field.caretEnd = int(to);
  // This one value goes through the editor's own setter; the other edits are plain field texts.
  if (id == kOtherValue) editor_.SetOtherValue(pvFromWx(text->GetValue()));
  else field.text = pvFromWx(text->GetValue());
  editor_.OnPagesChanged();
  Mirror();
}

void PVWxCssEditorDlg::OnButton(int id) {
  switch (id) {
    case kAddFamily: editor_.AddAlternativeFamily(); break;
    case kRemoveFamily: editor_.RemoveAlternativeFamily(); break;
    case kUndo: editor_.Undo(); break;
    case kRedo: editor_.Redo(); break;
    case kSave:
      editor_.SaveSheet();
      // Saving may ask for a new file name, and the caption is read again to follow it.
      SetTitle(pvToWx(editor_.Caption()));
      break;
    case kMoreLess: ToggleMoreLess(); break;
    case kOk: editor_.OnOK(); break;
    case kCancel: editor_.OnCancel(); break;
    default: break;
  }
  // The widgets are updated before the dialog may close, so EndWhenDone stays last.
  Mirror();
  EndWhenDone();
}

// The rule list's section stands in for the element list's: the window
// grows or shrinks by the difference of their heights, so that More then
// Less gives the size it had.
void PVWxCssEditorDlg::ToggleMoreLess() {
  // The controls' own sizes: a hidden section's sizer measures nothing.
  const int elementRow = std::max(Control(kElementList)->GetBestSize().y, Control(kElementLabel)->GetBestSize().y);
  // With a rule list 120 high and an element row of 30 the difference is 90: More adds 90 and Less
  // takes the same 90 away. It is worked out from sizes that do not depend on which section is
  // visible.
  const int difference = Control(kRuleList)->GetMinSize().y - elementRow;
  const bool expand = !editor_.IsExpanded();
  editor_.SetExpanded(expand);
  // The sections are swapped before the window is resized, so that Layout shares out the new
  // height among the visible ones.
  ShowSections();
  const wxSize size = GetSize();
  SetSize(size.x, size.y + (expand ? difference : -difference));
  Layout();
}

// --- Showing the model -----------------------------------------------------------

void PVWxCssEditorDlg::ShowSections() {
  // Exactly one of the two sections is visible.
  const bool expanded = editor_.IsExpanded();
  top_->Show(elementSection_, !expanded, true);
  top_->Show(ruleSection_, expanded, true);
}

void PVWxCssEditorDlg::Mirror() {
  // Filling the widgets can raise the events the user's input raises; OnChoice and OnText return
  // at once while this is set.
  mirroring_ = true;
  for (const auto& [id, control] : controls_) MirrorControl(id, control);
  // Save is the one control whose field also decides whether it is shown, so the layout has to be
  // redone afterwards.
  if (Control(kSave)) Control(kSave)->Show(editor_.Fields()[kSave].shown);
  ShowSections();
  Layout();
  mirroring_ = false;
}

void PVWxCssEditorDlg::MirrorControl(int id, wxWindow* control) {
  if (!editor_.Fields().Has(id)) return;
  const PVEditorField& field = editor_.Fields()[id];
  // These four ignore the field's enabled state and stay usable, even when no rule can be edited.
  if (id != kOk && id != kCancel && id != kMoreLess && id != kAutomaticPreview) control->Enable(field.enabled);
  auto mirrorEntries = [&](wxItemContainer& items) {
    // Remembers the entries last put into the widget, so a list is refilled only when they differ.
    // Mirror runs after every keystroke, and refilling each time would lose the scroll position.
    std::vector<std::u16string>& shown = shownEntries_[id];
    if (shown != field.entries) {
      items.Clear();
      for (const std::u16string& entry : field.entries) items.Append(pvToWx(entry));
      shown = field.entries;
    }
  };
  if (auto* choice = dynamic_cast<wxChoice*>(control)) {
    mirrorEntries(*choice);
    // An index past the end shows no selection; -1 is wxNOT_FOUND already and passes through.
    choice->SetSelection(field.selection < int(field.entries.size()) ? field.selection : wxNOT_FOUND);
  } else if (auto* list = dynamic_cast<wxListBox*>(control)) {
    mirrorEntries(*list);
    if (field.selection >= 0 && field.selection < int(field.entries.size())) list->SetSelection(field.selection);
    else list->SetSelection(wxNOT_FOUND);
  } else if (auto* text = dynamic_cast<wxTextCtrl*>(control)) {
    // The text is replaced only if it differs, so ordinary typing does not move the caret.
    // ChangeValue sends no text event, and the stored caret is restored only in the field that has
    // the focus.
    if (pvFromWx(text->GetValue()) != field.text) {
      text->ChangeValue(pvToWx(field.text));
      if (text->HasFocus()) text->SetSelection(field.caretStart, field.caretEnd);
    }
  } else if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
    box->SetValue(field.checked);
  } else if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
    // Buttons are only switched on: the toolkit turns off the others of the group by itself.
    if (field.checked) radio->SetValue(true);
  } else if (id == kMoreLess || id == kPathField) {
    control->SetLabel(pvToWx(field.text));
  }
}

// --- Installing ------------------------------------------------------------------

void pvInstallWxCssEditor(wxWindow* parent) {
  // Gives the editor the desktop's button colour as one number, with red in the lowest byte.
  pvSetButtonFaceColorSource([] { return std::uint32_t(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE).GetRGB()); });
  // The window given with a request wins over the one from installation, which serves when it is
  // null. It arrives as void*, so the caller must have passed a wxWindow pointer and not one of
  // another type. The installed parent has to live as long as the runner is in place.
  pvSetCssEditorRunner([parent](PVCssEditorWnd& editor, void* given) {
    PVWxCssEditorDlg dialog(given ? static_cast<wxWindow*>(given) : parent, editor);
    // If Start fails, the runner returns without ending the editor, which the host reports as
    // cancelled.
    if (dialog.Start()) dialog.ShowModal();
  });
}
