#pragma once

#include "output/pagesetup/pvpagesettings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// How the font dialog draws its sample.
struct SampleFont {
  std::string face;
  int points = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  long rgb = 0;  // 0xRRGGBB
};

struct SampleArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The font dialog of one header or footer part without its window: the
// face, style, size and colour lists, what each choice changes, and the
// sample. Values the user did not change go back as they came, even when
// a fallback was shown for them.
class CCellFontDlg {
public:
  CCellFontDlg(std::string title, const CellFont& font);

  // The window is made with the screen's font families, sorted, and the
  // face the screen uses for its own texts: a screen without the fallback
  // face shows that one (or else its first) rather than none.
  void Start(std::vector<std::string> faces, std::string_view screenFace = {});

  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Faces() const { return faces_; }
  static std::span<const std::string_view> Styles();
  static std::span<const std::string_view> Sizes();
  int FaceSelection() const { return face_; }
  int StyleSelection() const { return style_; }
  int SizeSelection() const { return size_; }
  int ColorSelection() const { return color_; }

  void ChooseFace(int entry);
  void ChooseStyle(int entry);
  void ChooseSize(int entry);
  // A colour outside the table shows "Unexpected Error".
  void ChooseColor(int entry);
  void SetUnderline(bool on) { font_.underline = on; }

  // The values as the dialog holds them, for OK.
  const CellFont& Result() const { return font_; }
  SampleFont Sample() const;
  // Where the sample is drawn in a client area of that size.
  static SampleArea SampleAreaIn(int clientWidth, int clientHeight);

private:
  std::string title_;
  CellFont font_;
  std::vector<std::string> faces_;
  int face_ = -1;
  int style_ = -1;
  int size_ = -1;
  int color_ = -1;
};

// The style entry shown for a weight and a style, blanks around them
// aside: "Bold Italic", "Bold", "Italic", or "Normal" for anything else
// (both empty among it).
std::string_view styleEntryFor(std::string weight, std::string style);
// The weight and style an entry sets.
void weightAndStyleOf(std::string_view entry, std::string& weight, std::string& style);
