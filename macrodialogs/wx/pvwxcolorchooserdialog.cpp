/*
 * Shows the modal colour chooser and returns the picked colour. One current colour feeds the six
 * number fields, the two swatches and the Add and Cut buttons; a click, typing, a spin button or
 * the system dialog changes it and the rest follows. Settings and custom palettes come from the
 * registry when the dialog is built. Settings go back when the user accepts, while palette changes
 * are stored as they are made. Flags tell the event handlers when the program, not the user, is
 * changing a control.
 */
#include "macrodialogs/wx/pvwxcolorchooserdialog.h"

#include "macrodialogs/colorchooser/pvcolorfields.h"
#include "macrodialogs/colorchooser/pvcolorgrid.h"
#include "macrodialogs/colorchooser/pvcustompalettes.h"
#include "macrodialogs/colorchooser/pvextrasprofile.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvresources.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <functional>

namespace {

// Numbers of string resources. The tips for red, green and blue are reached as kTipRed + 0 to 2,
// so those three must stay consecutive.
enum TextId : std::uint16_t {
  kPaletteName = 63676,
  kSelectPalette = 63677,
  kSavePalettes = 63678,
  kNoPaletteName = 63679,
  kNoPaletteToDelete = 63680,
  kDeletePalette = 63681,
  kTipNew = 64950,
  kTipDelete = 64952,
  kTipCut = 64953,
  kTipAdd = 64954,
  kTipSafe = 64957,
  kTipRed = 64958,
  kTipEasy = 64961,
  kTipAdvanced = 64962,
  kTipSystem = 64963,
};

// A missing resource gives an empty text, so the dialog still opens.
wxString resourceText(std::uint16_t number) {
  const auto found = pvResourceString(number);
  return found ? pvToWx(*found) : wxString();
}

wxColour wxOf(const PVColorEntry& c) { return wxColour(c.red, c.green, c.blue); }

// Indexed by the numeric value of PVColorKey, and its positions in the first list are stored as
// sortColor1, so the order must match the enum.
const wxString kKeyNames[] = {"red", "green", "blue", "hue", "luminance", "saturation"};

// A custom-painted panel: the grid, the palette strip or a swatch.
class Painted final : public wxPanel {
public:
  using Paint = std::function<void(wxDC&, wxSize)>;
  using Click = std::function<void(wxPoint, wxSize)>;
  // The caller supplies the drawing and the mouse actions; an empty click or doubleClick is simply
  // not bound.
  Painted(wxWindow* parent, wxSize size, Paint paint, Click click, std::function<void()> doubleClick)
      : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE) {
    // The paint handler clears the whole area itself, and this style stops wx from erasing it
    // first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this, paint](wxPaintEvent&) {
      wxPaintDC dc(this);
      dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
      dc.Clear();
      paint(dc, GetClientSize());
    });
    if (click) Bind(wxEVT_LEFT_DOWN, [this, click](wxMouseEvent& e) { click(e.GetPosition(), GetClientSize()); });
    // A double click arrives after an ordinary left press, so the click has already picked the
    // colour when this accepts it.
    if (doubleClick) Bind(wxEVT_LEFT_DCLICK, [doubleClick](wxMouseEvent&) { doubleClick(); });
  }
};

// The six number fields share one index throughout: 0 to 2 are red, green, blue and 3 to 5 are
// hue, luminance, saturation. Controls, spin buttons, typed_ and valueOf all rely on it.
class ColorChooserDialog final : public wxDialog {
public:
  ColorChooserDialog(wxWindow* owner, const PVColorEntry& initial)
      : wxDialog(owner, wxID_ANY, "Choose Color", wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
        current_(initial), grid_(pvBrowserSafeGrid()) {
    // Without a registry the dialog runs on default settings and stores nothing.
    registry_ = pvClassRegistry();
    if (registry_) {
      settings_ = pvReadColorChooserSettings(*registry_);
      palettes_ = pvReadCustomPalettes(*registry_);
    }
    // The controls must exist before the calls below, which set their values and ranges.
    Build();
    // The caller's colour wins over the stored option: (0, 100, 0) turns it off instead of being
    // snapped to (0, 102, 0).
    if (settings_.safe && !pvIsBrowserSafe(current_)) settings_.safe = false;
    ApplySettings();
    WriteFields();
    RefillPalettes();
    UpdateButtons();
  }

  const PVColorEntry& Current() const { return current_; }

private:
  void Build() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(BuildGridGroup(), 1, wxEXPAND | wxALL, 5);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(BuildColorGroup(), 0, wxEXPAND | wxALL, 5);
    right->Add(BuildPaletteGroup(), 0, wxEXPAND | wxALL, 5);
    columns->Add(right, 0, wxEXPAND);
    top->Add(columns, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK);
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxALL, 5);
    auto* help = new wxButton(this, wxID_HELP, "&Help");
    help->Disable();
    buttons->Add(help, 0, wxALL, 5);
    top->Add(buttons, 0, wxEXPAND);
    SetSizerAndFit(top);
    ok->SetDefault();
    // Takes the place of the wx handling of OK, so the dialog ends only after Accept has taken in
    // the fields and stored the settings.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Accept(); }, wxID_OK);
    // Closing the window counts as Cancel, after a question about unsaved palettes.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
      AskToSavePalettes();
      EndModal(wxID_CANCEL);
    });
  }

  wxSizer* BuildGridGroup() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Browser Safe Palette");
    wxWindow* parent = box->GetStaticBox();
    gridPanel_ = new Painted(
        parent, wxSize(36 * 12, 6 * 24), [this](wxDC& dc, wxSize size) { PaintGrid(dc, size); },
        [this](wxPoint at, wxSize size) {
          // Uses the same whole-pixel cell width as PaintGrid. A width of 440 gives 12 pixels per
          // column, so x = 435 lands on 36 and is held at the last column, 35. The maximum with 1
          // avoids dividing by zero in a very narrow panel.
          const int column = std::min(at.x / std::max(1, size.x / kPVColorGridColumns), kPVColorGridColumns - 1);
          const int row = std::min(at.y / std::max(1, size.y / kPVColorGridRows), kPVColorGridRows - 1);
          // The last painting left grid_ in the order shown on screen, so the index finds the
          // colour under the mouse.
          SetCurrent(grid_[row * kPVColorGridColumns + column]);
        },
        [this] { Accept(); });
    box->Add(gridPanel_, 1, wxEXPAND | wxALL, 4);

    auto* sorting = new wxBoxSizer(wxHORIZONTAL);
    sorting->Add(new wxStaticText(parent, wxID_ANY, "Sorting:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    easy_ = new wxRadioButton(parent, wxID_ANY, "&Easy", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    advanced_ = new wxRadioButton(parent, wxID_ANY, "&Advanced");
    easy_->SetToolTip(resourceText(kTipEasy));
    advanced_->SetToolTip(resourceText(kTipAdvanced));
    sorting->Add(easy_, 0, wxRIGHT, 6);
    sorting->Add(advanced_, 0, wxRIGHT, 18);
    const char* constants[] = {"&Red", "&Green", "&Blue"};
    for (int i = 0; i < 3; ++i) {
      // wxRB_GROUP on the first button starts a new group; otherwise these three would switch off
      // Easy and Advanced.
      constant_[i] = new wxRadioButton(parent, wxID_ANY, constants[i], wxDefaultPosition, wxDefaultSize,
                                       i == 0 ? wxRB_GROUP : 0);
      constant_[i]->SetToolTip(resourceText(static_cast<std::uint16_t>(kTipRed + i)));
      sorting->Add(constant_[i], 0, wxRIGHT, 6);
      constant_[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
        settings_.sortColor1 = i;
        // The second key is a position in a list that depends on the first key, so it goes back to
        // the start when the first changes.
        settings_.sortColor2 = 0;
        ApplySortKeys();
      });
    }
    box->Add(sorting, 0, wxALL, 4);

    auto* keys = new wxFlexGridSizer(3, 3, 4, 6);
    const wxString directions[] = {"ascending", "descending"};
    const char* labels[] = {"&first by:", "se&cond by:", "last b&y:"};
    for (int i = 0; i < 3; ++i) {
      keyLabels_[i] = new wxStaticText(parent, wxID_ANY, labels[i]);
      keys->Add(keyLabels_[i], 0, wxALIGN_CENTER_VERTICAL);
      if (i == 0) {
        firstKey_ = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 6, kKeyNames);
        keys->Add(firstKey_);
        firstKey_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
          settings_.sortColor1 = firstKey_->GetSelection();
          settings_.sortColor2 = 0;
          ApplySortKeys();
        });
      } else if (i == 1) {
        secondKey_ = new wxChoice(parent, wxID_ANY);
        keys->Add(secondKey_);
        secondKey_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
          // This is 0 or 1, a position in what pvSecondKeys returns, not a PVColorKey.
          settings_.sortColor2 = secondKey_->GetSelection();
          ApplySortKeys();
        });
      } else {
        // Read-only, because the first two keys leave just one possible last key.
        lastKey_ = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
        keys->Add(lastKey_);
      }
      direction_[i] = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, directions);
      direction_[i]->SetToolTip(resourceText(64955) + " / " + resourceText(64956));
      keys->Add(direction_[i]);
      direction_[i]->Bind(wxEVT_CHOICE, [this, i](wxCommandEvent&) {
        settings_.ascending[i] = direction_[i]->GetSelection() == 0;
        ApplySortKeys();
      });
    }
    box->Add(keys, 0, wxALL, 4);
    easy_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetAdvanced(false); });
    advanced_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetAdvanced(true); });
    return box;
  }

  wxSizer* BuildColorGroup() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Color to Use");
    wxWindow* parent = box->GetStaticBox();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    swatch_ = new Painted(
        parent, wxSize(64, 64), [this](wxDC& dc, wxSize size) { PaintSwatch(dc, size); }, nullptr,
        [this] { Accept(); });
    row->Add(swatch_, 0, wxALL, 4);
    auto* fields = new wxFlexGridSizer(3, 6, 4, 4);
    const char* names[] = {"Red:", "Hue:", "Green:", "Lum:", "Blue:", "Sat:"};
    // Turns the place in the layout into a field index, since each row pairs an RGB field with an
    // HLS one: place 1 is "Hue:", field 3.
    const int order[] = {0, 3, 1, 4, 2, 5};
    for (int k = 0; k < 6; ++k) {
      const int field = order[k];
      fields->Add(new wxStaticText(parent, wxID_ANY, names[k]), 0, wxALIGN_CENTER_VERTICAL);
      field_[field] = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxSize(48, -1));
      // Only hue wraps round at its ends, as it is an angle on a circle.
      spin_[field] = new wxSpinButton(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_VERTICAL | (field == 3 ? wxSP_WRAP : 0));
      fields->Add(field_[field]);
      fields->Add(spin_[field]);
      field_[field]->Bind(wxEVT_TEXT, [this, field](wxCommandEvent&) { Typed(field); });
      field_[field]->Bind(wxEVT_KILL_FOCUS, [this, field](wxFocusEvent& e) {
        Left(field);
        // Skip lets the text control do its own work on losing the focus, such as hiding the
        // caret.
        e.Skip();
      });
      spin_[field]->Bind(wxEVT_SPIN, [this, field](wxSpinEvent& e) { Spun(field, e.GetPosition()); });
    }
    row->Add(fields, 0, wxALL, 4);
    box->Add(row);
    auto* options = new wxBoxSizer(wxHORIZONTAL);
    decimal_ = new wxRadioButton(parent, wxID_ANY, "Deci&mal", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    hex_ = new wxRadioButton(parent, wxID_ANY, "He&x");
    safe_ = new wxCheckBox(parent, wxID_ANY, "&Safe");
    safe_->SetToolTip(resourceText(kTipSafe));
    auto* system = new wxButton(parent, wxID_ANY, "&Other...");
    system->SetToolTip(resourceText(kTipSystem));
    options->Add(decimal_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    options->Add(hex_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    options->Add(safe_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    options->Add(system, 0, wxALL, 4);
    box->Add(options);
    // The texts are rewritten at once, because Read interprets them in the system that is set at
    // that moment.
    auto numberSystem = [this](PVNumberSystem chosen) {
      settings_.numberSystem = chosen;
      WriteFields();
    };
    decimal_->Bind(wxEVT_RADIOBUTTON, [numberSystem](wxCommandEvent&) { numberSystem(PVNumberSystem::kDecimal); });
    hex_->Bind(wxEVT_RADIOBUTTON, [numberSystem](wxCommandEvent&) { numberSystem(PVNumberSystem::kHexadecimal); });
    safe_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetSafe(safe_->GetValue()); });
    system->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunSystemDialog(); });
    return box;
  }

  wxSizer* BuildPaletteGroup() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Custom Palette");
    wxWindow* parent = box->GetStaticBox();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    paletteName_ = new wxComboBox(parent, wxID_ANY, "", wxDefaultPosition, wxSize(160, -1));
    newPalette_ = new wxButton(parent, wxID_ANY, "New", wxDefaultPosition, wxSize(56, -1));
    deletePalette_ = new wxButton(parent, wxID_ANY, "Delete", wxDefaultPosition, wxSize(56, -1));
    newPalette_->SetToolTip(resourceText(kTipNew));
    deletePalette_->SetToolTip(resourceText(kTipDelete));
    row->Add(paletteName_, 1, wxALL, 2);
    row->Add(newPalette_, 0, wxALL, 2);
    row->Add(deletePalette_, 0, wxALL, 2);
    box->Add(row, 0, wxEXPAND);
    auto* strip = new wxBoxSizer(wxHORIZONTAL);
    swatch2_ = new Painted(
        parent, wxSize(24, 24), [this](wxDC& dc, wxSize size) { PaintSwatch(dc, size); }, nullptr,
        [this] { Accept(); });
    add_ = new wxButton(parent, wxID_ANY, "Add", wxDefaultPosition, wxSize(48, -1));
    cut_ = new wxButton(parent, wxID_ANY, "Cut", wxDefaultPosition, wxSize(48, -1));
    add_->SetToolTip(resourceText(kTipAdd));
    cut_->SetToolTip(resourceText(kTipCut));
    strip_ = new Painted(
        parent, wxSize(200, 24), [this](wxDC& dc, wxSize size) { PaintStrip(dc, size); },
        [this](wxPoint at, wxSize size) {
          const PVCustomPalette* palette = palettes_.CurrentPalette();
          if (!palette || palette->colors.empty()) return;
          const int n = static_cast<int>(palette->colors.size());
          // Colours share the width evenly: 200 pixels and 3 colours give 66 each, so x = 199
          // works out as 3 and is held at 2, the last.
          SetCurrent(palette->colors[std::min(at.x / std::max(1, size.x / n), n - 1)]);
        },
        [this] { Accept(); });
    strip->Add(swatch2_, 0, wxALL, 2);
    strip->Add(add_, 0, wxALL, 2);
    strip->Add(cut_, 0, wxALL, 2);
    strip->Add(strip_, 1, wxALL | wxEXPAND, 2);
    box->Add(strip, 0, wxEXPAND);
    newPalette_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NewPalette(); });
    deletePalette_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeletePalette(); });
    add_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddColor(); });
    cut_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CutColor(); });
    paletteName_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
      // Picking a stored palette ends the naming begun by New.
      nameEditable_ = false;
      palettes_.Select(paletteName_->GetSelection());
      strip_->Refresh();
      UpdateButtons();
    });
    // Typing outside New is undone by putting the current name back. refilling_ keeps this handler
    // from answering the changes that the dialog makes itself.
    paletteName_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
      // The name may be typed only after New.
      if (!nameEditable_ && !refilling_) ShowCurrentPaletteName();
    });
    return box;
  }

  // Painting.
  void PaintGrid(wxDC& dc, wxSize size) {
    // Sorting happens while painting, so a change of order needs only a Refresh.
    pvSortColorGrid(grid_, Order());
    const int w = size.x / kPVColorGridColumns, h = size.y / kPVColorGridRows;
    dc.SetPen(*wxBLACK_PEN);
    for (int i = 0; i < static_cast<int>(grid_.size()); ++i) {
      dc.SetBrush(wxBrush(wxOf(grid_[i])));
      // One extra pixel each way lets neighbouring borders overlap into a single line.
      dc.DrawRectangle(i % kPVColorGridColumns * w, i / kPVColorGridColumns * h, w + 1, h + 1);
    }
  }
  void PaintStrip(wxDC& dc, wxSize size) {
    const PVCustomPalette* palette = palettes_.CurrentPalette();
    // With no palette or no colours the strip stays blank, and the division by n below is never
    // reached with 0.
    if (!palette || palette->colors.empty()) return;
    const int n = static_cast<int>(palette->colors.size());
    const int w = size.x / n;
    dc.SetPen(*wxBLACK_PEN);
    for (int i = 0; i < n; ++i) {
      dc.SetBrush(wxBrush(wxOf(palette->colors[i])));
      dc.DrawRectangle(i * w, 0, w + 1, size.y);
    }
  }
  void PaintSwatch(wxDC& dc, wxSize size) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxOf(current_)));
    dc.DrawRectangle(0, 0, size.x, size.y);
  }

  // Sorting and modes.
  PVColorOrder Order() const {
    PVColorOrder order;
    order.first = static_cast<PVColorKey>(settings_.sortColor1);
    order.second = pvSecondKeys(order.first)[settings_.sortColor2];
    std::copy(std::begin(settings_.ascending), std::end(settings_.ascending), order.ascending);
    return order;
  }
  // Setting a radio button or check box from code sends no event, so the ranges and the sorting
  // mode are applied by explicit calls.
  void ApplySettings() {
    (settings_.numberSystem == PVNumberSystem::kHexadecimal ? hex_ : decimal_)->SetValue(true);
    safe_->SetValue(settings_.safe);
    SetSpinRanges();
    SetAdvanced(settings_.advanced);
  }
  // Easy mode overwrites the sort settings and doesn't keep the old ones: sorting by hue, key 3,
  // becomes red, and going back to Advanced stays on red with descending directions.
  void SetAdvanced(bool advanced) {
    settings_.advanced = advanced;
    (advanced ? advanced_ : easy_)->SetValue(true);
    if (!advanced) {
      // Easy mode: red, green or blue first, every direction descending.
      if (settings_.sortColor1 > 2) settings_.sortColor1 = 0;
      std::fill(std::begin(settings_.ascending), std::end(settings_.ascending), false);
      constant_[settings_.sortColor1]->SetValue(true);
    }
    for (wxRadioButton* radio : constant_) radio->Show(!advanced);
    for (int i = 0; i < 3; ++i) {
      keyLabels_[i]->Show(advanced);
      direction_[i]->Show(advanced);
    }
    firstKey_->Show(advanced);
    secondKey_->Show(advanced);
    lastKey_->Show(advanced);
    ApplySortKeys();
    // Hidden controls take no room in the sizers, so the rest must be laid out again.
    Layout();
  }
  // Brings the lists in line with settings_ and repaints the grid. The second list is rebuilt
  // before its selection is set, since its two entries depend on the first key.
  void ApplySortKeys() {
    firstKey_->SetSelection(settings_.sortColor1);
    secondKey_->Clear();
    for (PVColorKey key : pvSecondKeys(static_cast<PVColorKey>(settings_.sortColor1)))
      secondKey_->Append(kKeyNames[static_cast<int>(key)]);
    secondKey_->SetSelection(settings_.sortColor2);
    const PVColorOrder order = Order();
    // ChangeValue sets the text without sending a text event.
    lastKey_->ChangeValue(kKeyNames[static_cast<int>(pvLastKey(order.first, order.second))]);
    for (int i = 0; i < 3; ++i) direction_[i]->SetSelection(settings_.ascending[i] ? 0 : 1);
    gridPanel_->Refresh();
  }

  // The current colour and its fields.
  static int maxOf(int field) { return field < 3 ? kPVColorMaxRgb : field == 3 ? kPVColorMaxHue : kPVColorMaxLumSat; }
  int valueOf(int field) const {
    const int values[] = {current_.red, current_.green, current_.blue,
                          current_.hue, current_.luminance, current_.saturation};
    return values[field];
  }
  // The way in for a whole new colour; it rewrites the six texts, so a half-typed entry is lost.
  void SetCurrent(const PVColorEntry& color) {
    current_ = color;
    WriteFields();
    UpdateButtons();
  }
  void WriteFields() {
    // While this is set, Typed returns at once and can't take the program's own writing for user
    // input.
    writing_ = true;
    for (int field = 0; field < 6; ++field) {
      field_[field]->ChangeValue(pvFormatField(valueOf(field), settings_.numberSystem));
      // With the Safe option on, the RGB spin buttons count steps of 51, so red 204 is position 4.
      const int step = settings_.safe && field < 3 ? kPVSafeStep : 1;
      spin_[field]->SetValue(valueOf(field) / step);
    }
    writing_ = false;
    swatch_->Refresh();
    swatch2_->Refresh();
  }
  PVFieldReading Read(int field) const {
    return pvReadField(field_[field]->GetValue().ToStdString(), maxOf(field), settings_.numberSystem);
  }
  // Runs on each change of a field's text and follows the colour while the user types.
  void Typed(int field) {
    if (writing_) return;
    // Set before the checks, so that Left later tidies up even a text that was refused here.
    typed_[field] = true;
    const int first = field < 3 ? 0 : 3;
    PVFieldReading readings[3];
    for (int k = 0; k < 3; ++k) {
      readings[k] = Read(first + k);
      // A half-finished entry leaves the colour alone until the three fields of its group can all
      // be read.
      if (!readings[k].valid) return;
    }
    if (first == 3) SetSafe(false);
    const PVColorEntry color = first == 0 ? PVColorEntry(readings[0].value, readings[1].value, readings[2].value)
                                          : PVColorEntry::FromHls(readings[0].value, readings[1].value, readings[2].value);
    if (first == 0 && settings_.safe && !pvIsBrowserSafe(color)) SetSafe(false);
    current_ = color;
    // The group typed in keeps its texts; the other group follows.
    writing_ = true;
    for (int k = 0; k < 3; ++k) {
      const int other = (first == 0 ? 3 : 0) + k;
      field_[other]->ChangeValue(pvFormatField(valueOf(other), settings_.numberSystem));
    }
    for (int f = 0; f < 6; ++f) spin_[f]->SetValue(valueOf(f) / (settings_.safe && f < 3 ? kPVSafeStep : 1));
    writing_ = false;
    swatch_->Refresh();
    swatch2_->Refresh();
    UpdateButtons();
  }
  // Takes the clamped values even from an invalid text, so with a maximum of 255 a typed 300
  // becomes 255. A field that was not typed in changes nothing; otherwise merely tabbing through
  // could shift the colour by converting it again.
  void Left(int field) {
    if (!typed_[field]) return;
    typed_[field] = false;
    const int first = field < 3 ? 0 : 3;
    int values[3];
    for (int k = 0; k < 3; ++k) values[k] = Read(first + k).value;
    SetCurrent(first == 0 ? PVColorEntry(values[0], values[1], values[2])
                          : PVColorEntry::FromHls(values[0], values[1], values[2]));
  }
  // SetValue, unlike ChangeValue, sends a text event, so Typed runs and updates the colour. With
  // Safe on, position 4 is written as 204.
  void Spun(int field, int position) {
    const int value = settings_.safe && field < 3 ? position * kPVSafeStep : position;
    field_[field]->SetValue(pvFormatField(value, settings_.numberSystem));
  }
  // Five steps of 51 reach 255, hence the short RGB range when the Safe option is on.
  void SetSpinRanges() {
    for (int field = 0; field < 6; ++field)
      spin_[field]->SetRange(0, field < 3 && settings_.safe ? 5 : maxOf(field));
  }
  void SetSafe(bool safe) {
    if (settings_.safe == safe) return;
    settings_.safe = safe;
    safe_->SetValue(safe);
    // Ranges come before WriteFields: on leaving the option, red 204 moves from position 4 to 204,
    // which the old range of 0 to 5 would not hold.
    SetSpinRanges();
    if (safe) current_ = pvSnapToSafe(current_);
    WriteFields();
    UpdateButtons();
  }
  void RunSystemDialog() {
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(wxOf(current_));
    wxColourDialog dialog(this, &data);
    // Cancel in the system dialog keeps the current colour.
    if (dialog.ShowModal() != wxID_OK) return;
    const wxColour chosen = dialog.GetColourData().GetColour();
    SetCurrent(PVColorEntry(chosen.Red(), chosen.Green(), chosen.Blue()));
  }

  // Custom palettes.
  void RefillPalettes() {
    // Keeps the text handler quiet while the list is emptied and filled. ShowCurrentPaletteName
    // clears the flag when it ends, so it must come after the loop.
    refilling_ = true;
    paletteName_->Clear();
    for (const PVCustomPalette& palette : palettes_.Palettes()) paletteName_->Append(wxString::FromUTF8(palette.name));
    refilling_ = false;
    ShowCurrentPaletteName();
    strip_->Refresh();
  }
  void ShowCurrentPaletteName() {
    refilling_ = true;
    // A current index of -1 means no palette, shown as an empty name.
    if (palettes_.Current() >= 0)
      paletteName_->SetSelection(palettes_.Current());
    else
      paletteName_->ChangeValue(wxString());
    refilling_ = false;
  }
  // Only prepares the name; a palette comes into being with the first Add. Selecting -1 matters,
  // as Add would otherwise put the colour into the palette that was current.
  void NewPalette() {
    palettes_.Select(-1);
    nameEditable_ = true;
    refilling_ = true;
    paletteName_->SetSelection(wxNOT_FOUND);
    paletteName_->ChangeValue(resourceText(kPaletteName));
    refilling_ = false;
    paletteName_->SetFocus();
    // Selecting the suggested name lets the first key typed replace it.
    paletteName_->SelectAll();
    strip_->Refresh();
    UpdateButtons();
  }
  void AddColor() {
    const std::string name = paletteName_->GetValue().ToStdString(wxConvUTF8);
    // A blank name is reported and nothing is stored, so the user can still correct it.
    if (palettes_.Add(name, current_) == PVCustomPalettes::AddResult::kNoName) {
      wxMessageBox(resourceText(kNoPaletteName), GetTitle(), wxOK, this);
      return;
    }
    nameEditable_ = false;
    SavePalettes();
  }
  // Cutting a palette's last colour removes the palette, and SavePalettes then refills the list
  // without it.
  void CutColor() {
    palettes_.Cut(current_);
    SavePalettes();
  }
  void DeletePalette() {
    const int selected = paletteName_->GetSelection();
    if (selected == wxNOT_FOUND) {
      wxMessageBox(resourceText(kNoPaletteToDelete), GetTitle(), wxOK, this);
      return;
    }
    wxString question = resourceText(kDeletePalette);
    // The resource text holds %1 where the palette's name belongs.
    question.Replace("%1", paletteName_->GetString(selected));
    if (wxMessageBox(question, GetTitle(), wxYES_NO, this) != wxYES) return;
    palettes_.Delete(selected);
    SavePalettes();
  }
  void SavePalettes() {
    if (registry_) {
      pvWriteCustomPalettes(*registry_, palettes_);
      registry_->Save();
    }
    // Marked as saved even without a registry, so the dialog doesn't ask again on closing.
    palettes_.MarkSaved();
    RefillPalettes();
    UpdateButtons();
  }
  // Must run after a change of colour or palette, because Cut and Add depend on both. Delete looks
  // at the selection in the name box, so that has to be up to date first.
  void UpdateButtons() {
    cut_->Enable(palettes_.CanCut(current_));
    add_->Enable(palettes_.CanAdd(current_));
    deletePalette_->Enable(paletteName_->GetSelection() != wxNOT_FOUND);
  }
  // Answering No leaves the palettes modified, which Accept checks afterwards.
  void AskToSavePalettes() {
    if (!palettes_.Modified()) return;
    if (wxMessageBox(resourceText(kSavePalettes), GetTitle(), wxYES_NO, this) == wxYES) SavePalettes();
  }

  void Accept() {
    // Enter or a double click can accept while a field still has the focus, so pending entries are
    // taken in here first.
    for (int field = 0; field < 6; ++field) Left(field);
    AskToSavePalettes();
    if (registry_) {
      // The index is stored only when the stored list matches the one in memory; after a No it
      // could point at a palette the registry doesn't hold.
      if (!palettes_.Modified()) pvWriteCurrentPalette(*registry_, palettes_);
      pvWriteColorChooserSettings(*registry_, settings_);
      registry_->Save();
    }
    EndModal(wxID_OK);
  }

  PVColorEntry current_;
  // Holds the same colours throughout; PaintGrid only changes their order.
  PVColorGrid grid_;
  // Borrowed from pvClassRegistry and not freed here; null when there is none.
  PVRegistry* registry_ = nullptr;
  PVColorChooserSettings settings_;
  PVCustomPalettes palettes_;
  // True from New until a colour is added or another palette is picked.
  bool nameEditable_ = false;
  bool refilling_ = false;
  bool writing_ = false;
  // Marks the fields typed in since they were last left.
  bool typed_[6] = {};

  // The controls belong to their parent windows, which destroy them, so these pointers are never
  // deleted here.
  Painted* gridPanel_ = nullptr;
  Painted* strip_ = nullptr;
  Painted* swatch_ = nullptr;
  Painted* swatch2_ = nullptr;
  wxRadioButton* easy_ = nullptr;
  wxRadioButton* advanced_ = nullptr;
  wxRadioButton* constant_[3] = {};
  wxStaticText* keyLabels_[3] = {};
  wxChoice* firstKey_ = nullptr;
  wxChoice* secondKey_ = nullptr;
  wxTextCtrl* lastKey_ = nullptr;
  wxChoice* direction_[3] = {};
  wxTextCtrl* field_[6] = {};
  wxSpinButton* spin_[6] = {};
  wxRadioButton* decimal_ = nullptr;
  wxRadioButton* hex_ = nullptr;
  wxCheckBox* safe_ = nullptr;
  wxComboBox* paletteName_ = nullptr;
  wxButton* newPalette_ = nullptr;
  wxButton* deletePalette_ = nullptr;
  wxButton* add_ = nullptr;
  wxButton* cut_ = nullptr;
};

}  // namespace

// Gives an empty result unless the user accepted. Cancel drops changed settings, but palettes
// altered by Add, Cut or Delete were already stored and stay so.
std::optional<PVColorEntry> pvRunWxColorChooser(wxWindow* owner, const PVColorEntry& initial) {
  ColorChooserDialog dialog(owner, initial);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.Current();
}
