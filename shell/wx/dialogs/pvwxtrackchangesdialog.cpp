/*
 * Lets the user choose how inserted and deleted text is marked and coloured, with a live sample of
 * each. The page fills its lists from the profile, and the samples read the lists whenever they
 * are painted, so a choice shows before it is stored. On OK the dialog first has the page write
 * and save the profile and refresh the shared PVRevisionStyles, then lets the toolkit close it.
 * List positions serve as the stored values throughout, so the order of the entries matters. The
 * last two functions run this dialog and the track review dialog modally.
 */
#include "shell/wx/dialogs/pvwxtrackchangesdialog.h"

#include "base/core/pvmessages.h"
#include "panes/pvpanedispatch.h"
#include "panes/wx/pvwxtrackreviewdlg.h"
#include "engine/host/pvhelprequests.h"
#include "platform/wx/pvwxtext.h"
#include "platform/registry/pvappprofile.h"
#include "shell/views/pvtrackoptions.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/frame/pvwxui.h"
#include "style/pvrevisionstyles.h"

#include <wx/bmpcbox.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace to = pvtrackoptions;

namespace {

constexpr int kSwatchWidth = 15, kSwatchHeight = 13;
constexpr int kSampleFontPoints = 10;

wxString message(int number) { return pvToWx(pvLoadMessage(static_cast<PVUInt16>(number))); }

// One colour sample for the lists. The black outline counts towards the size, so of 15 by 13
// pixels the inner 13 by 11 show the colour.
wxBitmap swatch(const to::Colour& colour) {
  wxBitmap bitmap(kSwatchWidth, kSwatchHeight);
  wxMemoryDC dc(bitmap);
  dc.SetBrush(wxBrush(wxColour(colour.red, colour.green, colour.blue)));
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawRectangle(0, 0, kSwatchWidth, kSwatchHeight);
  return bitmap;
}

template <std::size_t N>
void fillMarks(wxChoice& list, const std::array<to::Choice, N>& marks, int selected) {
  // Entries keep the order of the array, so a list position is also the index of the mark.
  for (const to::Choice& mark : marks) list.Append(message(mark.message));
  list.SetSelection(selected);
}

// Entry i takes its name from colour i and its picture from swatch i. The swatches must therefore
// have been added in the order of Colours() before this runs.
void fillColours(wxBitmapComboBox& list, wxImageList& swatches, int selected) {
  for (std::size_t i = 0; i < to::kColourCount; ++i)
    list.Append(message(to::Colours()[i].choice.message), swatches.GetBitmap(static_cast<int>(i)));
  list.SetSelection(selected);
}

wxWindow* makeSample(wxWindow* parent, int id) {
  auto* sample = new wxWindow(parent, id, wxDefaultPosition, wxSize(-1, 40));
  // wxAutoBufferedPaintDC needs this style: the background is not erased separately, and the paint
  // handler must cover the whole area.
  sample->SetBackgroundStyle(wxBG_STYLE_PAINT);
  return sample;
}

// A white area with a black frame and one centred line in the sample font.
void paintSample(wxWindow& sample, int colourIndex, const wxString& text, wxFontWeight weight, wxFontStyle style,
                 bool underlined, bool struck) {
  wxAutoBufferedPaintDC dc(&sample);
  const wxRect area(sample.GetClientSize());
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawRectangle(area);
  // With no text only the white area and its frame are drawn; the deleted sample uses this.
  if (text.empty()) return;
  wxFont font(wxFontInfo(kSampleFontPoints).FaceName("Times New Roman").Family(wxFONTFAMILY_ROMAN));
  font.SetWeight(weight);
  font.SetStyle(style);
  font.SetUnderlined(underlined);
  font.SetStrikethrough(struck);
  dc.SetFont(font);
  const to::Colour colour = to::SampleColour(colourIndex);
  dc.SetTextForeground(wxColour(colour.red, colour.green, colour.blue));
  // Keeps the white area behind the letters instead of filling a text background.
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawLabel(text, area, wxALIGN_CENTER);
}

void addRow(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, wxWindow* control) {
  grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(control, 1, wxEXPAND);
}

}  // namespace

// Creates the controls, lays them out, fills them and only then binds the events. The profile may
// be null: the lists then open with default values and OnOK stores nothing.
PVWxTrackChangesPage::PVWxTrackChangesPage(wxWindow* parent, PVAppProfile* profile)
    : wxPanel(parent, kTemplateId), profile_(profile),
      swatches_(std::make_unique<wxImageList>(kSwatchWidth, kSwatchHeight, false)) {
  const wxSize width(170, -1);
  insertedColour_ = new wxBitmapComboBox(this, kInsertedColourId, "", wxDefaultPosition, width, 0, nullptr, wxCB_READONLY);
  insertedMark_ = new wxChoice(this, kInsertedMarkId, wxDefaultPosition, width);
  deletedColour_ = new wxBitmapComboBox(this, kDeletedColourId, "", wxDefaultPosition, width, 0, nullptr, wxCB_READONLY);
  deletedMark_ = new wxChoice(this, kDeletedMarkId, wxDefaultPosition, width);
  insertedSample_ = makeSample(this, kInsertedSampleId);
  deletedSample_ = makeSample(this, kDeletedSampleId);

  auto* inserted = new wxFlexGridSizer(2, 6, 8);
  inserted->AddGrowableCol(1);
  addRow(this, inserted, "Mark:", insertedMark_);
  addRow(this, inserted, "Colour:", insertedColour_);
  auto* deleted = new wxFlexGridSizer(2, 6, 8);
  deleted->AddGrowableCol(1);
  addRow(this, deleted, "Mark:", deletedMark_);
  addRow(this, deleted, "Colour:", deletedColour_);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, "Inserted text"), 0, wxLEFT | wxTOP | wxRIGHT, 12);
  column->Add(inserted, 0, wxEXPAND | wxALL, 12);
  column->Add(insertedSample_, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
  column->Add(new wxStaticText(this, wxID_ANY, "Deleted text"), 0, wxLEFT | wxTOP | wxRIGHT, 12);
  column->Add(deleted, 0, wxEXPAND | wxALL, 12);
  column->Add(deletedSample_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizer(column);
  // Needs all four lists to exist, as it appends to them and selects in them.
  Fill();

  insertedSample_->Bind(wxEVT_PAINT, &PVWxTrackChangesPage::PaintInsertedSample, this);
  deletedSample_->Bind(wxEVT_PAINT, &PVWxTrackChangesPage::PaintDeletedSample, this);
  // A wxChoice and a wxBitmapComboBox report a new selection by different events, so the event is
  // picked by which list it is. The handler only asks for a repaint; the paint handler reads the
  // new selection.
  for (wxWindow* list : {static_cast<wxWindow*>(insertedColour_), static_cast<wxWindow*>(insertedMark_)})
    list->Bind(list == insertedMark_ ? wxEVT_CHOICE : wxEVT_COMBOBOX, [this](wxCommandEvent&) { insertedSample_->Refresh(); });
  for (wxWindow* list : {static_cast<wxWindow*>(deletedColour_), static_cast<wxWindow*>(deletedMark_)})
    list->Bind(list == deletedMark_ ? wxEVT_CHOICE : wxEVT_COMBOBOX, [this](wxCommandEvent&) { deletedSample_->Refresh(); });
}

// The lists go before the swatches they show.
PVWxTrackChangesPage::~PVWxTrackChangesPage() { DestroyChildren(); }

// The swatches go in first, because both colour lists copy their pictures from them by index.
void PVWxTrackChangesPage::Fill() {
  for (const to::Colour& colour : to::Colours()) swatches_->Add(swatch(colour));
  const to::Selection selection = profile_ ? to::ReadSelection(*profile_) : to::Selection();
  fillMarks(*insertedMark_, to::InsertedMarks(), selection.insertedMark);
  fillMarks(*deletedMark_, to::DeletedMarks(), selection.deletedMark);
  fillColours(*insertedColour_, *swatches_, selection.insertedColor);
  fillColours(*deletedColour_, *swatches_, selection.deletedColor);
}

// The position in the mark list picks one effect: 1 is bold, 2 italic, 3 underlined, and any other
// plain. For position 2 the weight stays normal, the style is italic and no underline is drawn.
void PVWxTrackChangesPage::PaintInsertedSample(wxPaintEvent&) {
  const int mark = insertedMark_->GetSelection();
  paintSample(*insertedSample_, insertedColour_->GetSelection(), message(3362) + " " + message(3952),
              mark == 1 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, mark == 2 ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
              mark == 3, false);
}

// Only position 1 shows text, struck through. Any other mark passes an empty string, which leaves
// the framed area blank.
void PVWxTrackChangesPage::PaintDeletedSample(wxPaintEvent&) {
  const bool struck = deletedMark_->GetSelection() == 1;
  paintSample(*deletedSample_, deletedColour_->GetSelection(), struck ? message(8808) : wxString(),
              wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false, struck);
}

void PVWxTrackChangesPage::OnOK() {
  if (!profile_) return;
  // The values are matched by position: inserted colour, inserted mark, deleted colour, deleted
  // mark.
  to::WriteSelection(*profile_, {insertedColour_->GetSelection(), insertedMark_->GetSelection(),
                                 deletedColour_->GetSelection(), deletedMark_->GetSelection()});
  profile_->Save();
  // The options are read back from the profile after the write, so the shared styles follow what
  // was stored.
  PVRevisionStyles::Instance().SetOptions(to::ReadOptions(*profile_));
}

PVWxTrackChangesDialog::PVWxTrackChangesDialog(wxWindow* parent, PVAppProfile* profile)
    : wxDialog(parent, kTemplateId, "Track Changes Options") {
  auto* column = new wxBoxSizer(wxVERTICAL);
  sheet_ = new wxNotebook(this, wxID_ANY);
  // The sheet is the page's parent, as a notebook requires of its pages, and so deletes it too.
  page_ = new PVWxTrackChangesPage(sheet_, profile);
  sheet_->AddPage(page_, "Track Changes");
  column->Add(sheet_, 1, wxEXPAND | wxALL, 8);
  column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL | wxHELP), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);
  CentreOnParent();
  // Stores before the dialog closes. Skip then passes the event on to the dialog's own OK
  // handling; without it the dialog would stay open.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    page_->OnOK();
    event.Skip();
  }, wxID_OK);
  // Not skipped and not ending the dialog, so help opens while the choices stay as they are.
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) { pvShowHelpContext(161); }, wxID_HELP);
}

// True when closed with OK; by then the page has already stored its values, so the caller need not
// do so.
bool PVWxShellDialogs::RunTrackChangesOptions(PVAppProfile* profile) {
  PVWxTrackChangesDialog dialog(pvDialogOwner(), profile);
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  return dialog.ShowModal() == wxID_OK;
}

bool PVWxShellDialogs::RunTrackReview(PVDocEditor& editor) {
  // Declared before the dialog that uses it, so it is destroyed after it.
  PVTrackReview review(editor, &pvDispatchPaneCommand);
  PVWxTrackReviewDlg dialog(pvDialogOwner(), review);
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  // This dialog reports wxID_CLOSE rather than wxID_OK, so that is the result that counts as true.
  return dialog.ShowModal() == wxID_CLOSE;
}
