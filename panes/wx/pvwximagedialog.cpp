/*
 * Shows and edits an image's attributes as a view over a PVImageDialog model, which holds the
 * values and decides what is acceptable. ShowValues copies the model into the controls and
 * TakeValues copies the controls back. Typing and button presses first take the values and then
 * refresh the buttons, so the model's answers fit what is on screen. pvRunImageDialogOnElement
 * ties it together: it fills a model, runs the dialog and changes the page only if the model ends
 * up accepted.
 */
#include "panes/wx/pvwximagedialog.h"

#include "base/core/pvmessages.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvdropmarkup.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvhelprequests.h"
#include "engine/html/pvhtmlqueries.h"
#include "model/nodes/pvnode.h"
#include "panes/wx/pvwxdescriptiondialog.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/wx/pvwxtext.h"


#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString message(PVUInt16 number) { return pvToWx(pvLoadMessage(number)); }

wxStaticText* styledText(wxWindow* parent, PVUInt16 id, PVUInt16 text, int points, bool bold) {
  auto* label = new wxStaticText(parent, id, message(text));
  label->SetForegroundColour(wxColour(0x00, 0x00, 0xC0));
  label->SetFont(wxFont(wxFontInfo(points).Bold(bold)));
  return label;
}

}  // namespace

PVWxImageDialog::PVWxImageDialog(wxWindow* parent, PVImageDialog& model, PVDocEditor* editor)
    : wxDialog(parent, wxID_ANY, message(PVImageDialog::kCaption)), model_(model), editor_(editor) {
  // A null template name leaves the window with its default name.
  if (const char16_t* name = model_.TemplateName()) SetName(pvToWx(name));
  // Build comes first because ShowValues and UpdateButtons use the controls it creates, including
  // align_ and ok_, without checking for null.
  Build();
  ShowValues();
  UpdateButtons();
  Bind(wxEVT_BUTTON, &PVWxImageDialog::OnCommand, this);
  // Text events from the edits and the combo box bubble up to the dialog, so one handler serves
  // them all and the OK button follows each keystroke.
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    TakeValues();
    UpdateButtons();
  });
}

void PVWxImageDialog::Build() {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  if (model_.HasAccessibilityItems()) {
    sizer->Add(styledText(this, PVImageDialog::kTitle, PVImageDialog::kTitleText, 12, true), 0, wxALIGN_CENTER | wxALL, 6);
    sizer->Add(styledText(this, PVImageDialog::kIntro, PVImageDialog::kIntroText, 8, false), 0, wxLEFT | wxRIGHT, 8);
  }
  // The cells fill row by row in three columns: label, input, and a button or spacer. A row that
  // adds only two cells would pull the next label into its third column and shift everything after
  // it.
  auto* grid = new wxFlexGridSizer(3, 6, 6);
  grid->AddGrowableCol(1);
  // Adds only the first two cells of a row; the caller must add the third.
  const auto addField = [&](PVUInt16 id, PVUInt16 label, int width) {
    grid->Add(new wxStaticText(this, wxID_ANY, message(label)), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxSize(width * 8, -1));
    grid->Add(edit, 1, wxEXPAND);
    return edit;
  };
  addField(PVImageDialog::kSource, PVImageDialog::kSourceLabel, 30);
  grid->Add(new wxButton(this, PVImageDialog::kChoose, message(PVImageDialog::kChooseText)));
  addField(PVImageDialog::kAlternative, PVImageDialog::kAlternativeLabel, 30);
  grid->AddSpacer(0);
  grid->Add(new wxStaticText(this, wxID_ANY, message(PVImageDialog::kAlignLabel)), 0, wxALIGN_CENTER_VERTICAL);
  align_ = new wxComboBox(this, PVImageDialog::kAlign, wxEmptyString, wxDefaultPosition, wxSize(160, -1));
  for (const char16_t* alignment : PVImageDialog::kAlignments) align_->Append(pvToWx(alignment));
  grid->Add(align_);
  grid->AddSpacer(0);
  for (const auto& [id, label] : {std::pair{PVImageDialog::kWidth, PVImageDialog::kWidthLabel},
                                  std::pair{PVImageDialog::kHeight, PVImageDialog::kHeightLabel},
                                  std::pair{PVImageDialog::kBorder, PVImageDialog::kBorderLabel}}) {
    grid->Add(new wxStaticText(this, wxID_ANY, message(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxSize(80, -1)));
    grid->AddSpacer(0);
  }
  sizer->Add(grid, 0, wxEXPAND | wxALL, 8);
  if (model_.HasAccessibilityItems()) {
    auto* access = new wxBoxSizer(wxHORIZONTAL);
    access->Add(new wxButton(this, PVImageDialog::kLongDescription, message(PVImageDialog::kLongDescriptionText)), 0, wxRIGHT, 6);
    access->Add(new wxButton(this, PVImageDialog::kAccessHelp, message(PVImageDialog::kAccessHelpText)), 0, wxRIGHT, 6);
    if (model_.IsValidating())
      access->Add(new wxButton(this, PVImageDialog::kNoDescription, message(PVImageDialog::kNoDescriptionText)));
    sizer->Add(access, 0, wxLEFT | wxRIGHT, 8);
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  ok_ = new wxButton(this, wxID_OK);
  buttons->Add(ok_, 0, wxRIGHT, 6);
  auto* editMap = new wxButton(this, PVImageDialog::kEditMap, message(PVImageDialog::kEditMapText));
  editMap->Disable();
  buttons->Add(editMap, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_HELP));
  sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
  SetSizerAndFit(sizer);
}

// Gives null when no control has the id, as FindWindow does. Pass only ids of text edits, since
// the cast is unchecked; the alignment combo box goes through align_.
wxTextCtrl* PVWxImageDialog::Edit(PVUInt16 id) const { return static_cast<wxTextCtrl*>(FindWindow(id)); }

// ChangeValue is used because SetValue would send a text event. The handler would then run
// TakeValues with the controls half filled: after setting a new source, it would read the old
// width from its edit into the model, and since values refers to the model, the later line would
// show that old width again.
void PVWxImageDialog::ShowValues() {
  const PVImageValues& values = model_.Values();
  Edit(PVImageDialog::kSource)->ChangeValue(pvToWx(values.source));
  // An empty ALT is shown as a prompt text, which TakeValues recognises and turns back into an
  // empty value.
  const bool prompt = values.alternative.empty();
  Edit(PVImageDialog::kAlternative)->ChangeValue(prompt ? message(PVImageDialog::kAlternativePrompt) : pvToWx(values.alternative));
  align_->ChangeValue(pvToWx(values.align));
  Edit(PVImageDialog::kWidth)->ChangeValue(pvToWx(values.width));
  Edit(PVImageDialog::kHeight)->ChangeValue(pvToWx(values.height));
  Edit(PVImageDialog::kBorder)->ChangeValue(pvToWx(values.border));
  if (model_.IsValidating()) {
    // With the whole text selected, the first character typed replaces the prompt.
    Edit(PVImageDialog::kAlternative)->SetFocus();
    Edit(PVImageDialog::kAlternative)->SelectAll();
  }
}

void PVWxImageDialog::TakeValues() {
  PVImageValues& values = model_.Values();
  values.source = pvFromWx(Edit(PVImageDialog::kSource)->GetValue());
  values.alternative = pvFromWx(Edit(PVImageDialog::kAlternative)->GetValue());
  // The prompt is no alternative text.
  if (values.alternative == pvLoadMessage(PVImageDialog::kAlternativePrompt)) values.alternative.clear();
  values.align = pvFromWx(align_->GetValue());
  values.width = pvFromWx(Edit(PVImageDialog::kWidth)->GetValue());
  values.height = pvFromWx(Edit(PVImageDialog::kHeight)->GetValue());
  values.border = pvFromWx(Edit(PVImageDialog::kBorder)->GetValue());
}

void PVWxImageDialog::UpdateButtons() {
  // The description button exists only when the model has accessibility items, so it is looked up
  // each time and may be absent.
  if (wxWindow* describe = FindWindow(PVImageDialog::kLongDescription)) describe->Enable(model_.CanDescribe());
  ok_->Enable(model_.CanAccept());
}

bool PVWxImageDialog::TryAccept() {
  // Taken again here so that a direct call, without a button event through OnCommand, also checks
  // what is on screen.
  TakeValues();
  // An empty result means the model accepted the values. Otherwise it names a message and the
  // field it concerns; the message is shown, that field gets the focus and the dialog stays open.
  const std::optional<PVImageDialog::Problem> problem = model_.Accept(editor_);
  if (!problem) return true;
  pvErrorBox(problem->message.c_str());
  if (wxTextCtrl* field = Edit(problem->field)) field->SetFocus();
  return false;
}

void PVWxImageDialog::EditLongDescription() {
  TakeValues();
  const std::u16string& source = model_.Values().source;
  // A description needs a picture that resolves to a local file. With no source, no editor or no
  // such file the command quietly does nothing.
  if (source.empty() || !editor_) return;
  const std::optional<std::u16string> file = editor_->ResolveToLocalFile(source);
  if (!file || file->empty()) return;
  PVLongDescriptionLink& link = model_.Link();
  // The link must be looked up before the description dialog is built, because GetPage supplies
  // the page that dialog starts from.
  link.FindLink(*editor_, model_.NodeAfterImage());
  PVDescriptionDialog description(*file, PVDescribedKind::kImage, link.GetPage());
  PVWxDescriptionDialog window(this, description);
  window.ShowModal();
  if (description.IsCancelled()) {
    // Cancelling drops the link's pending state, since pvRunImageDialogOnElement still calls Apply
    // on this link if the image dialog itself is accepted.
    link.DropPending();
    return;
  }
  // True only if the selection's container is itself the body element; a container nested inside
  // body gives false. With no selection or no container the test stops before the document is
  // touched.
  const PVCaretPos* selection = editor_->GetSelection();
  const PVNode* holder = selection ? selection->GetContainer() : nullptr;
  const bool inBody = holder && pvIsHtmlElementNamed(*editor_->GetDocument(), holder, u"body");
  link.DescriptionWritten(description.pagePath, *file, inBody);
}

// Receives all button clicks of the dialog. The cases handled here do not call Skip, so wxDialog's
// default handling does not see them; Cancel falls to the default branch, is skipped and closes
// the dialog the usual way.
void PVWxImageDialog::OnCommand(wxCommandEvent& event) {
  TakeValues();
  UpdateButtons();
  switch (event.GetId()) {
    case wxID_OK:
      // When the values are refused the click ends here, which keeps the dialog open for
      // correction.
      if (TryAccept()) EndModal(wxID_OK);
      return;
    case PVImageDialog::kChoose: {
      wxFileDialog chooser(this, message(PVImageDialog::kSourceLabel), wxEmptyString, wxEmptyString,
                           "Images|*.gif;*.png;*.jpg;*.jpeg;*.bmp|*|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
      if (chooser.ShowModal() != wxID_OK) return;
      // The chosen path is turned into an address suited to the document before the model takes
      // it. The model's values have then changed behind the controls, so they must be shown again
      // before the next TakeValues overwrites them.
      model_.TakeChosenPicture(editor_, pvFileAddressFor(editor_, pvFromWx(chooser.GetPath())));
      ShowValues();
      UpdateButtons();
      return;
    }
    case PVImageDialog::kLongDescription:
      EditLongDescription();
      return;
    case PVImageDialog::kAccessHelp:
      pvShowHelpContext(PVImageDialog::kAccessHelpTopic);
      return;
    case wxID_HELP:
      pvShowHelpContext(PVImageDialog::kHelpTopic);
      return;
    case PVImageDialog::kNoDescription:
      model_.DeclineDescription();
      // Closes with the cancel code although a choice was made, so callers must ask the model for
      // the outcome rather than rely on ShowModal's result.
      EndModal(wxID_CANCEL);
      return;
    default:
      event.Skip();
  }
}

bool pvRunImageDialogOnElement(wxWindow* owner, PVDocEditor& editor, PVElement& image, bool validating) {
  // The dialog keeps a reference to the model, so the model is declared first and destroyed last.
  PVImageDialog model(validating, pvAccessibilityPrompting());
  model.Fill(&editor);
  PVWxImageDialog dialog(owner, model, &editor);
  dialog.ShowModal();
  // The model decides here, not the modal result. Returning early leaves both the image and its
  // description link unapplied.
  if (!model.IsAccepted()) return false;
  model.ApplyTo(editor, image);
  model.Link().Apply(editor);
  return true;
}
