#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The controls of one page of the preferences sheet, reached by control id.
// The sheet's logic knows no layout beyond these ids: whatever control a page
// carries under a record's id is filled from that record and stored back.
class PVPrefControls {
public:
  virtual ~PVPrefControls() = default;

  virtual bool Has(int id) const = 0;
  virtual std::u16string GetText(int id) const = 0;
  virtual void SetText(int id, std::u16string_view text) = 0;
  virtual bool IsChecked(int id) const = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool IsEnabled(int id) const = 0;
  virtual void Enable(int id, bool enable) = 0;
  virtual void Show(int id, bool show) = 0;
  // Shifts the control by the amounts, its size kept.
  virtual void Move(int id, int dx, int dy) = 0;
  virtual void Focus(int id) = 0;
  // Combo boxes: the items, and the one selected (-1: none). A combo box's
  // text is the text of its selected item.
  virtual void SetItems(int id, const std::vector<std::u16string>& items) = 0;
  virtual void Select(int id, int index) = 0;
  // The range of an up-down control.
  virtual void SetRange(int id, int minimum, int maximum) = 0;
  // A colour control's cell changed: it is drawn again.
  virtual void RepaintColour(int id) = 0;
};

// A colour as red, green and blue bytes.
struct PVPrefColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const PVPrefColour&) const = default;
};

// What the sheet asks of the world around it: font families and the
// choosers. Each chooser gives nothing when it is cancelled or not available.
class PVPrefServices {
public:
  virtual ~PVPrefServices() = default;
  // Family names in sorted order; only fixed-pitch families when asked.
  virtual std::vector<std::u16string> FontFamilies(bool /*fixedPitchOnly*/) { return {}; }
  // The face a font name shows in: the installed face of the name, else
  // the one that stands in for it.
  virtual std::u16string ShownFace(std::u16string_view name, bool /*fixedPitch*/) { return std::u16string(name); }
  virtual std::optional<PVPrefColour> ChooseColour(PVPrefColour) { return std::nullopt; }
  virtual std::optional<std::u16string> ChooseFolder(std::u16string_view /*start*/) { return std::nullopt; }
  // A program or document file; `pattern` such as "*.exe", empty for the
  // document types of the program.
  virtual std::optional<std::u16string> ChooseFile(std::u16string_view /*start*/, std::u16string_view /*title*/,
                                                   std::u16string_view /*pattern*/) {
    return std::nullopt;
  }
  // Whether the active customization package fixes the variable.
  virtual bool IsFixed(std::u16string_view name);
};
