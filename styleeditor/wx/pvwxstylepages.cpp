/*
 * Builds the tabbed pages of a style dialog and moves values between their controls and page
 * models. Showing a page hands the sheet's current rule to its model and refills the controls if
 * the model had a load pending. From then on a text or check box edit goes through Changed:
 * FromControls copies the widgets into the model, and ShowPreview has the sheet rebuild its result
 * and draws it. Filling the controls uses calls that send no change events, so loading does not
 * look like an edit. Each derived page holds its own typed reference to the model the base also
 * refers to.
 */
#include "styleeditor/wx/pvwxstylepages.h"

#include "base/core/pvmessages.h"
#include "engine/html/pvcolorchooser.h"
#include "layout/wx/pvwxfontfaces.h"
#include "platform/wx/pvwxtext.h"
#include "styleeditor/propsheet/pvstylepreviewtext.h"
#include "styleeditor/propsheet/pvstylepropsheet.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Captions are message numbers, and the layout page counts on their order: the margins take 64008
// to 64011 and the alignments run up from 64013, so each run must stay unbroken.
enum Label : PVUInt16 {
  kFamily = 63525, kStyle = 63526, kSize = 63527, kOverline = 63528, kUnderline = 63529, kLineThrough = 64000,
  kInheritDecoration = 64001, kColor = 64002, kBackground = 64003, kChoose = 64004, kDisplay = 64005,
  kInline = 64006, kBlock = 64007, kMarginLeft = 64008, kTextAlign = 64012, kAlignLeft = 64013,
  kWhiteSpace = 64017, kContent = 64018,
};

wxString pageText(PVUInt16 number) {
  const PVWChar* found = pvLoadMessage(number);
  return found ? pvToWx(found) : wxString();
}

wxStaticText* label(wxWindow* parent, PVUInt16 number) { return new wxStaticText(parent, wxID_ANY, pageText(number)); }

wxArrayString entries(const std::u16string* first, int count) {
  wxArrayString list;
  for (int i = 0; i < count; ++i) list.Add(pvToWx(first[i]));
  return list;
}

// One row of an edit with its list beneath, as the font page has three.
wxTextCtrl* editWithList(wxWindow* parent, wxFlexGridSizer& grid, PVUInt16 caption, int editId, int listId,
                         const wxArrayString& choices, wxListBox** list) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(label(parent, caption));
  auto* edit = new wxTextCtrl(parent, editId);
  column->Add(edit, 0, wxEXPAND | wxTOP, 2);
  *list = new wxListBox(parent, listId, wxDefaultPosition, wxSize(-1, 90), choices);
  column->Add(*list, 1, wxEXPAND | wxTOP, 2);
  grid.Add(column, 1, wxEXPAND | wxALL, 4);
  return edit;
}

wxTextCtrl* editWithButton(wxWindow* parent, wxSizer& sizer, PVUInt16 caption, int editId, int buttonId) {
  sizer.Add(label(parent, caption), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  auto* edit = new wxTextCtrl(parent, editId);
  sizer.Add(edit, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  sizer.Add(new wxButton(parent, buttonId, pageText(kChoose)), 0, wxLEFT, 4);
  return edit;
}

}  // namespace

// --- PVWxStylePage ---------------------------------------------------------

PVWxStylePage::PVWxStylePage(wxWindow* parent, PVStylePropSheet& sheet, PVStylePropPage& model)
    : wxPanel(parent), sheet_(sheet), model_(model) {}

int PVWxStylePage::HelpTopic() const { return model_.HelpTopic(); }

// NeedsLoad is read after SetRule, which may bring another rule, and before Activate, so the
// answer tells whether the controls are out of date. Without a pending load the controls keep what
// they hold.
void PVWxStylePage::Shown() {
  model_.SetRule(&sheet_.GetCandidates(), sheet_.GetCurrent());
  const bool loads = model_.NeedsLoad();
  model_.Activate();
  if (loads) ToControls();
  ShowPreview();
}

void PVWxStylePage::Changed() {
  FromControls();
  ShowPreview();
}

// A null preview is kept as it is, and ShowPreview then does nothing. The window is a child of
// this page, while preview_ owns the object wrapping it and is released before the wxPanel base.
void PVWxStylePage::AddPreview(wxSizer& sizer, int id) {
  preview_ = pvMakeStylePreview(this, id);
  if (preview_) sizer.Add(preview_->GetWindow(), 1, wxEXPAND | wxALL, 4);
}

void PVWxStylePage::ShowPreview() {
  // While a load is pending the model's fields may not belong to the current rule yet, so building
  // now could mix the two. A page without a preview leaves here as well, before BuildResult, so
  // its edits reach the result at a later build.
  if (!preview_ || model_.NeedsLoad()) return;
  sheet_.BuildResult();
  if (const PVCssNode* result = sheet_.GetResult()) preview_->SetPage(pvStylePreviewPage(*result, model_.PreviewSample()));
}

// --- PVWxStyleFontPage -----------------------------------------------------

PVWxStyleFontPage::PVWxStyleFontPage(wxWindow* parent, PVStylePropSheet& sheet, PVStyleFontPage& model)
    : PVWxStylePage(parent, sheet, model), model_(model) {
  using P = PVStyleFontPage;
  auto* page = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  for (int c = 0; c < 3; ++c) grid->AddGrowableCol(c, 1);
  // Empty names and names starting with @ are left out; on Windows the @ marks a face turned for
  // vertical text.
  wxArrayString families;
  for (const std::u16string& face : pvInstalledFaces(false))
    if (!face.empty() && face.front() != u'@') families.Add(pvToWx(face));
  int count = 0;
  const std::u16string* styles = P::StyleEntries(&count);
  const wxArrayString styleList = entries(styles, count);
  const std::u16string* sizes = P::SizeEntries(&count);
  const wxArrayString sizeList = entries(sizes, count);
  family_ = editWithList(this, *grid, kFamily, P::kFamily, P::kFamilyList, families, &families_);
  style_ = editWithList(this, *grid, kStyle, P::kFontStyle, P::kFontStyleList, styleList, &styles_);
  size_ = editWithList(this, *grid, kSize, P::kSize, P::kSizeList, sizeList, &sizes_);
  page->Add(grid, 0, wxEXPAND);

  auto* boxes = new wxBoxSizer(wxHORIZONTAL);
  overline_ = new wxCheckBox(this, P::kOverline, pageText(kOverline));
  underline_ = new wxCheckBox(this, P::kUnderline, pageText(kUnderline));
  lineThrough_ = new wxCheckBox(this, P::kLineThrough, pageText(kLineThrough));
  inherit_ = new wxCheckBox(this, P::kInheritDecoration, pageText(kInheritDecoration));
  for (wxCheckBox* box : {overline_, underline_, lineThrough_, inherit_}) boxes->Add(box, 0, wxALL, 4);
  page->Add(boxes);

  auto* colours = new wxBoxSizer(wxHORIZONTAL);
  color_ = editWithButton(this, *colours, kColor, P::kColor, P::kChooseColor);
  background_ = editWithButton(this, *colours, kBackground, P::kBackground, P::kChooseBackground);
  page->Add(colours, 0, wxEXPAND | wxALL, 4);
  AddPreview(*page, P::kPreview);
  SetSizer(page);

  // Command events climb from the controls to this panel, so one binding serves all the edits on
  // the page. Programmatic fills use ChangeValue, which sends no wxEVT_TEXT.
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Changed(); });
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    // Every check box on this page is a decoration box, so no id test is needed. The flag must be
    // set before Changed, which may build the result from the model.
    model_.decorationChanged = true;
    Changed();
  });
  Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    const wxString entry = event.GetString();
    if (entry.empty()) return;
    // The unit is added here, so a picked 12 is written as 12pt. The other two lists copy their
    // entry unchanged.
    if (event.GetId() == P::kSizeList) size_->ChangeValue(entry + "pt");
    else (event.GetId() == P::kFamilyList ? family_ : style_)->ChangeValue(entry);
    Changed();
  });
  // Focus events do not climb to the parent, so this is bound to the size edit itself. The unit is
  // completed on leaving, not while typing, where it would get in the way of a half-typed number;
  // Skip lets the control do its own focus handling.
  size_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    const wxString withUnit = pvToWx(pvWithPointUnit(pvFromWx(size_->GetValue())));
    if (withUnit == size_->GetValue()) return;
    size_->ChangeValue(withUnit);
    Changed();
  });
  // The binding covers the id range from kChooseColor to kChooseBackground, so the ids must ascend
  // and no other button may lie between them; it would be treated as the background button.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    ChooseColor(event.GetId() == P::kChooseColor ? color_ : background_);
  }, P::kChooseColor, P::kChooseBackground);
}

void PVWxStyleFontPage::ChooseColor(wxTextCtrl* edit) {
  const PVWChar* chosen = PVChooseColor(pvFromWx(edit->GetValue()).c_str());
  if (!chosen) return;
  edit->ChangeValue(pvToWx(chosen));
  Changed();
}

void PVWxStyleFontPage::ToControls() {
  family_->ChangeValue(pvToWx(model_.family));
  style_->ChangeValue(pvToWx(model_.fontStyle));
  size_->ChangeValue(pvToWx(model_.size));
  color_->ChangeValue(pvToWx(model_.color));
  background_->ChangeValue(pvToWx(model_.background));
  overline_->SetValue(model_.overline);
  underline_->SetValue(model_.underline);
  lineThrough_->SetValue(model_.lineThrough);
  inherit_->SetValue(model_.inheritDecoration);
}

// Must mirror ToControls: a field missing in either would be lost or go stale when the page is
// reloaded.
void PVWxStyleFontPage::FromControls() {
  model_.family = pvFromWx(family_->GetValue());
  model_.fontStyle = pvFromWx(style_->GetValue());
  model_.size = pvFromWx(size_->GetValue());
  model_.color = pvFromWx(color_->GetValue());
  model_.background = pvFromWx(background_->GetValue());
  model_.overline = overline_->GetValue();
  model_.underline = underline_->GetValue();
  model_.lineThrough = lineThrough_->GetValue();
  model_.inheritDecoration = inherit_->GetValue();
}

// --- PVWxStyleLayoutPage ---------------------------------------------------

PVWxStyleLayoutPage::PVWxStyleLayoutPage(wxWindow* parent, PVStylePropSheet& sheet, PVStyleLayoutPage& model)
    : PVWxStylePage(parent, sheet, model), model_(model) {
  using P = PVStyleLayoutPage;
  auto* page = new wxBoxSizer(wxVERTICAL);
  auto* display = new wxBoxSizer(wxHORIZONTAL);
  display->Add(label(this, kDisplay), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  inline_ = new wxCheckBox(this, P::kInline, pageText(kInline));
  block_ = new wxCheckBox(this, P::kBlock, pageText(kBlock));
  display->Add(inline_, 0, wxALL, 4);
  display->Add(block_, 0, wxALL, 4);
  page->Add(display);

  auto* margins = new wxFlexGridSizer(4, 2, 4);
  for (int m = 0; m < 4; ++m) {
    margins->Add(label(this, PVUInt16(kMarginLeft + m)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    margins_[m] = new wxTextCtrl(this, P::kMarginLeft + m);
    margins->Add(margins_[m]);
  }
  page->Add(margins, 0, wxALL, 4);

  auto* align = new wxBoxSizer(wxHORIZONTAL);
  align->Add(label(this, kTextAlign), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  // align_ has four slots, so kAlignments must not exceed 4; a = 3 takes caption 64016, right
  // below kWhiteSpace.
  for (int a = 0; a < P::kAlignments; ++a) {
    align_[a] = new wxCheckBox(this, P::kAlignLeft + a, pageText(PVUInt16(kAlignLeft + a)));
    align->Add(align_[a], 0, wxALL, 4);
  }
  page->Add(align);

  auto* whiteSpace = new wxBoxSizer(wxHORIZONTAL);
  whiteSpace->Add(label(this, kWhiteSpace), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  int count = 0;
  const std::u16string* values = P::WhiteSpaceEntries(&count);
  whiteSpace_ = new wxChoice(this, P::kWhiteSpace, wxDefaultPosition, wxDefaultSize, entries(values, count));
  whiteSpace->Add(whiteSpace_, 0, wxALL, 4);
  page->Add(whiteSpace);
  AddPreview(*page, P::kPreview);
  SetSizer(page);

  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Changed(); });
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    // The display boxes exclude each other, and so do the alignment boxes.
    if (event.IsChecked()) {
      // Clearing a box with SetValue sends no event, so this does not re-enter. Only checking
      // clears the others; unchecking can leave the whole group empty.
      if (event.GetId() == P::kInline) block_->SetValue(false);
      if (event.GetId() == P::kBlock) inline_->SetValue(false);
      // The id test keeps the display boxes from clearing the alignments, which needs their ids to
      // lie below kAlignLeft. Checking align_[2] clears 0, 1 and 3.
      for (wxCheckBox* box : align_)
        if (event.GetId() >= P::kAlignLeft && box->GetId() != event.GetId()) box->SetValue(false);
    }
    Changed();
  });
  whiteSpace_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    model_.whiteSpaceChanged = true;
    FromControls();
  });
}

void PVWxStyleLayoutPage::ToControls() {
  inline_->SetValue(model_.displayInline);
  block_->SetValue(model_.displayBlock);
  for (int a = 0; a < PVStyleLayoutPage::kAlignments; ++a) align_[a]->SetValue(model_.align[std::size_t(a)]);
  for (int m = 0; m < 4; ++m) margins_[m]->ChangeValue(pvToWx(model_.margins[std::size_t(m)]));
  whiteSpace_->SetSelection(model_.whiteSpace);
}

void PVWxStyleLayoutPage::FromControls() {
  model_.displayInline = inline_->GetValue();
  model_.displayBlock = block_->GetValue();
  for (int a = 0; a < PVStyleLayoutPage::kAlignments; ++a) model_.align[std::size_t(a)] = align_[a]->GetValue();
  for (int m = 0; m < 4; ++m) model_.margins[std::size_t(m)] = pvFromWx(margins_[m]->GetValue());
  // No selection gives wxNOT_FOUND (-1), which is stored as entry 0.
  model_.whiteSpace = std::max(0, whiteSpace_->GetSelection());
}

// --- PVWxStyleContentPage --------------------------------------------------

PVWxStyleContentPage::PVWxStyleContentPage(wxWindow* parent, PVStylePropSheet& sheet, PVStyleContentPage& model)
    : PVWxStylePage(parent, sheet, model), model_(model) {
  auto* page = new wxBoxSizer(wxVERTICAL);
  page->Add(label(this, kContent), 0, wxALL, 4);
  content_ = new wxTextCtrl(this, model.EditControl());
  page->Add(content_, 0, wxEXPAND | wxALL, 4);
  SetSizer(page);
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Changed(); });
}

void PVWxStyleContentPage::ToControls() {
  // The text goes in before the caret is placed, since replacing it resets the insertion point.
  content_->ChangeValue(pvToWx(model_.content));
  // An empty string is typed into between its quotes.
  if (model_.content == u"\"\"") content_->SetInsertionPoint(1);
}

void PVWxStyleContentPage::FromControls() { model_.content = pvFromWx(content_->GetValue()); }
