#pragma once

#include "styleeditor/propsheet/pvstyleproppage.h"

#include <string>

// The font page: family, style, size, text decoration and colours.
class PVStyleFontPage : public PVStylePropPage {
public:
  static constexpr int kTemplate = 1706;
  enum Control : int {
    kFamily = 1000, kFamilyList = 1001, kFontStyle = 1002, kFontStyleList = 1003, kSize = 1004, kSizeList = 1005,
    kOverline = 1006, kUnderline = 1007, kLineThrough = 1008, kInheritDecoration = 1009, kColor = 1010,
    kChooseColor = 1011, kBackground = 1012, kChooseBackground = 1013, kPreview = 1014,
  };

  // The controls' contents.
  std::u16string family, fontStyle, size, color, background;
  bool overline = false, underline = false, lineThrough = false, inheritDecoration = false;
  // Set when a decoration box was clicked since the load: only then is the
  // decoration written (one the boxes cannot show, "blink", stays).
  bool decorationChanged = false;

  int HelpTopic() const override { return 152; }
  std::u16string PreviewSample() const override { return u"Sample"; }
  // The fixed entries of the style and size lists.
  static const std::u16string* StyleEntries(int* count);
  static const std::u16string* SizeEntries(int* count);

protected:
  void Load(const PVCssNode& rule) override;
  void Write(PVCssNode& rule) const override;

private:
  void WriteFontStyle(PVCssNode& rule) const;
  void WriteDecoration(PVCssNode& rule) const;

  std::u16string loadedStyle_;
};
