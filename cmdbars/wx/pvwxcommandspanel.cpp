/*
 * Shows the Commands page as a category list beside the shown category's buttons, and for a macro
 * category also its macros and their fields. User input goes to the page object first, and the
 * controls are then refilled from it by ShowState or ShowMacroFields. Every category has its own
 * bar, built once in the constructor and shown or hidden afterwards. Dragging a button starts in
 * OnPress, runs through the drag object shared with the frame, and ends in OnRelease, which defers
 * the drop and what follows it.
 */
#include "cmdbars/wx/pvwxcommandspanel.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvbuttonimages.h"
#include "cmdbars/pvcommandspage.h"
#include "cmdbars/pviconsets.h"
#include "cmdbars/wx/pvbuttonimagedialog.h"
#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pvtoolbarmanager.h"
#include "cmdbars/wx/pvtoolindex.h"
#include "cmdbars/wx/pvwxcategorybar.h"
#include "platform/wx/pvwxtext.h"

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kCategories = 1012;
constexpr int kNote = 1027;
constexpr int kMacroList = 1029;
constexpr int kMacroToolTip = 1031;
constexpr int kMacroDescription = 1033;
constexpr int kChangeImage = 1026;

// The tip of a command: its message text after the line feed, else all of it.
wxString tipOf(int command) {
  // A text such as "Opens a file\nOpen" gives the tip "Open".
  const std::u16string text = pvLoadMessage(static_cast<PVUInt16>(command));
  const std::size_t feed = text.find(u'\n');
  return pvToWx(feed == std::u16string::npos ? text : text.substr(feed + 1));
}

}  // namespace

PVWxCommandsPanel::PVWxCommandsPanel(wxWindow* parent, PVCommandsPage& page, PVToolBarManager& manager,
                                     PVCommandsPanelSetup setup)
    : wxPanel(parent), page_(page), manager_(manager), setup_(std::move(setup)) {
  categories_ = new wxListBox(this, kCategories, wxDefaultPosition, wxSize(160, 220));
  barPlace_ = new wxBoxSizer(wxVERTICAL);
  // List rows and bars are added in the same order as the page's categories, so one index serves
  // all three.
  for (std::size_t i = 0; i < page_.Categories().size(); ++i) {
    categories_->Append(pvToWx(page_.Categories()[i].name));
    AddCategoryBar(static_cast<int>(i), page_.Categories()[i].macros);
  }
  macros_ = new wxListBox(this, kMacroList);
  toolTip_ = new wxTextCtrl(this, kMacroToolTip);
  description_ = new wxTextCtrl(this, kMacroDescription);
  auto* changeImage = new wxButton(this, kChangeImage, "Change &Image...");
  note_ = new wxStaticText(this, kNote, wxEmptyString);

  auto* fields = new wxFlexGridSizer(2, 4, 6);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(this, wxID_ANY, "&Tip:"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(toolTip_, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, "&Description:"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(description_, 1, wxEXPAND);
  fields->AddSpacer(0);
  fields->Add(changeImage, 0);
  auto* shown = new wxBoxSizer(wxVERTICAL);
  shown->Add(new wxStaticText(this, wxID_ANY, "Buttons:"), 0, wxBOTTOM, 4);
  shown->Add(barPlace_, 0, wxEXPAND | wxBOTTOM, 4);
  shown->Add(macros_, 1, wxEXPAND | wxBOTTOM, 4);
  shown->Add(fields, 0, wxEXPAND | wxBOTTOM, 4);
  shown->Add(note_, 0, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(categories_, 0, wxEXPAND | wxALL, 8);
  sizer->Add(shown, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizer(sizer);

  categories_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    page_.ShowCategory(event.GetInt());
    ShowState();
  });
  macros_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    page_.SelectMacro(event.GetInt());
    ShowMacroFields();
  });
  // showing_ keeps text that ShowMacroFields puts into the fields from being written back to the
  // page as an edit.
  toolTip_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (!showing_) page_.SetMacroToolTip(pvFromWx(toolTip_->GetValue()));
  });
  description_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (!showing_) page_.SetMacroDescription(pvFromWx(description_->GetValue()));
  });
  changeImage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    PVButtonImageDialog dialog(this, pvButtonImageCategories(pvIconSets()), setup_.commandImage);
    const int chosen = dialog.Choose();
    // Cancelling leaves the macro's image as it was.
    if (chosen == PVButtonImageDialog::kCancelled) return;
    page_.SetMacroImage(chosen);
    ShowState();
  });
}

// The drag belongs to the frame and may still name one of these bars as its source. It is
// cancelled before the bars are destroyed, or it would keep a dangling pointer.
PVWxCommandsPanel::~PVWxCommandsPanel() {
  for (const CategoryBar& category : bars_)
    if (setup_.drag && setup_.drag->GetSourceBar() == category.bar.get()) setup_.drag->Cancel();
}

// A category's bar, hidden until its category is shown; a macro category's
// one button shows the selected macro's image and tip.
void PVWxCommandsPanel::AddCategoryBar(int index, bool macros) {
  auto* toolbar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxAUI_TB_PLAIN_BACKGROUND | wxAUI_TB_HORZ_LAYOUT | wxAUI_TB_OVERFLOW);
  // Bar ids count down from the first: index 0 gets 59567, index 3 gets 59564.
  auto bar = std::make_unique<PVWxCategoryBar>(
      manager_, PVWxCategoryBar::kFirstCategoryBarId - index, *toolbar,
      [this, macros](int id) {
        // The selected macro's image is looked up when the bar is painted, not when it is built,
        // so a repaint picks up a new selection or image.
        const int image = macros ? page_.GetMacroFields().imageId : id;
        return setup_.commandImage ? setup_.commandImage(image) : wxBitmap();
      },
      [this, macros](int id) { return macros ? pvToWx(page_.GetMacroFields().toolTip) : tipOf(id); });
  // A macro category's button is left to ShowState, which asks the page for its id each time the
  // category is shown.
  if (!macros) bar->SetButtons(page_.Categories()[static_cast<std::size_t>(index)].ids);
  toolbar->Hide();
  barPlace_->Add(toolbar, 0, wxEXPAND);
  bars_.push_back({toolbar, std::move(bar)});
  const auto at = static_cast<std::size_t>(index);
  // The handlers keep the position, not a reference, because bars_ may move its elements as
  // further categories are added.
  toolbar->Bind(wxEVT_LEFT_DOWN, [this, at](wxMouseEvent& event) { OnPress(bars_[at], event); });
  toolbar->Bind(wxEVT_LEFT_UP, [this, at](wxMouseEvent& event) { OnRelease(bars_[at], event); });
  // Capture taken in OnPress can be lost without a button release, for instance to another window;
  // the drag must then end here.
  toolbar->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this, at](wxMouseCaptureLostEvent&) {
    if (setup_.drag && setup_.drag->GetSourceBar() == bars_[at].bar.get()) setup_.drag->Cancel();
  });
}

const PVWxCommandsPanel::CategoryBar* PVWxCommandsPanel::ShownBar() const {
  const int index = page_.GetShownCategory();
  return index >= 0 && index < static_cast<int>(bars_.size()) ? &bars_[static_cast<std::size_t>(index)] : nullptr;
}

// Rebuilds the controls from the page. A negative category index means none is shown: no bar
// matches, and the macro list and fields are hidden.
void PVWxCommandsPanel::ShowState() {
  const int index = page_.GetShownCategory();
  if (index >= 0) categories_->SetSelection(index);
  macros_->Clear();
  const PVCommandCategory* category =
      index >= 0 ? &page_.Categories()[static_cast<std::size_t>(index)] : nullptr;
  const bool macroCategory = category && category->macros;
  const CategoryBar* shownBar = ShownBar();
  for (const CategoryBar& each : bars_) each.toolbar->Show(&each == shownBar && page_.IsBarShown());
  if (shownBar) {
    // The bar takes over the manager's present customize state, since its buttons are dragged in
    // customize mode.
    shownBar->bar->SetCustomizeMode(manager_.IsCustomizing());
    // SetButtons also repaints, so the bar shows the selected macro's current image and tip.
    if (macroCategory && page_.IsBarShown()) shownBar->bar->SetButtons({page_.MacroButtonId(manager_.GetCmdBarMgr())});
  }
  for (const std::u16string& name : page_.GetMacros()) macros_->Append(pvToWx(name));
  macros_->Show(macroCategory && page_.IsBarShown());
  // The tip field's sizer is the whole grid, so the labels and the image button are shown and
  // hidden with it.
  toolTip_->GetContainingSizer()->ShowItems(macroCategory && page_.IsBarShown());
  note_->SetLabel(pvToWx(page_.GetEmptyNote()));
  note_->Show(!page_.GetEmptyNote().empty());
  ShowMacroFields();
  // Hidden controls take no room, so the sizers must be run again after the changes above.
  Layout();
}

void PVWxCommandsPanel::ShowMacroFields() {
  showing_ = true;
  if (page_.GetSelectedMacro() >= 0) macros_->SetSelection(page_.GetSelectedMacro());
  toolTip_->ChangeValue(pvToWx(page_.GetMacroFields().toolTip));
  description_->ChangeValue(pvToWx(page_.GetMacroFields().description));
  showing_ = false;
}

// A press over no tool, or one the drag does not accept, is passed on to the toolbar as an
// ordinary click.
void PVWxCommandsPanel::OnPress(const CategoryBar& source, wxMouseEvent& event) {
  const int index = pvToolIndexAt(*source.toolbar, event.GetPosition(), false);
  source.bar->SetCustomizeMode(manager_.IsCustomizing());
  if (!setup_.drag || index < 0 || !setup_.drag->Press(*source.bar, index, false)) {
    event.Skip();
    return;
  }
  // With the mouse captured, the release is delivered to this toolbar even when it happens over
  // another bar.
  source.toolbar->CaptureMouse();
}

// Only the bar the drag started from handles the release. Capture is let go first, then the point
// is turned into a drop place in screen coordinates; without dropAt a default PVBarDrop is used.
void PVWxCommandsPanel::OnRelease(const CategoryBar& source, wxMouseEvent& event) {
  if (!setup_.drag || setup_.drag->GetSourceBar() != source.bar.get()) {
    event.Skip();
    return;
  }
  if (source.toolbar->HasCapture()) source.toolbar->ReleaseMouse();
  const PVBarDrop drop =
      setup_.dropAt ? setup_.dropAt(source.toolbar->ClientToScreen(event.GetPosition())) : PVBarDrop();
  // The kind of category is noted now, as the shown category could change before the deferred call
  // runs.
  const int shown = page_.GetShownCategory();
  const bool macroCategory = shown >= 0 && page_.Categories()[static_cast<std::size_t>(shown)].macros;
  // The drop may alter bars and open other windows, so it waits until this mouse event has been
  // handled.
  CallAfter([this, drop, macroCategory] {
    // Cleared just before the drop, so that a true value afterwards means this drop inserted a
    // button.
    gButtonInserted = false;
    setup_.drag->Drop(drop);
    AfterDrop(macroCategory);
  });
}

// Only an inserted macro button has to be tied to its macro. ShowState then asks the page for the
// button id again, so the category's own button does not keep using an outdated one.
void PVWxCommandsPanel::AfterDrop(bool macroCategory) {
  if (!macroCategory || !gButtonInserted) return;
  PVCmdBarMgr& bars = manager_.GetCmdBarMgr();
  page_.BindDroppedMacroButton(bars, bars.GetCustomizeControl());
  ShowState();
}
