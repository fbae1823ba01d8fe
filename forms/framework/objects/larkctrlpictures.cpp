/*
 * Paints still pictures of scroll bars, check boxes and radio buttons through an ILarkDC, and
 * supplies mnemonics and character choices to the control kinds. The functions keep no state
 * between calls, but the drawing ones leave their pen and brush selected in the device context.
 * The scroll bar painter also cuts the caller's rectangle down to what remains for the content, so
 * it has to run before the content is laid out.
 */
#include "forms/framework/objects/larkctrlpictures.h"

#include "forms/framework/draw/larkdrawhelpers.h"
#include "forms/framework/larkpropitems.h"

#include <string>

namespace {

enum class Arrow { Left, Right, Up, Down };

// An inactive arrow button: a raised face with a grey triangle.
void drawArrowButton(ILarkDC& dc, const LarkRect& rect, Arrow arrow) {
  dc.FillRect(rect, dc.GetSysColor(LarkSysColor::ButtonFace));
  LarkDrawButtonFrame(dc, rect, 0);
  const LarkColor grey = dc.GetSysColor(LarkSysColor::ButtonShadow);
  const PVInt32 cx = (rect.left + rect.right) / 2;
  const PVInt32 cy = (rect.top + rect.bottom) / 2;
  LarkPoint points[3];
  switch (arrow) {
    // The tip lies 2 units from the centre and the base 1 unit behind it, 6 units long. In a
    // button from 0 to 16 the centre is 8,8, so the left arrow has its tip at 6,8 and its base
    // from 9,5 to 9,11.
    case Arrow::Left: points[0] = {cx - 2, cy}, points[1] = {cx + 1, cy - 3}, points[2] = {cx + 1, cy + 3}; break;
    case Arrow::Right: points[0] = {cx + 2, cy}, points[1] = {cx - 1, cy - 3}, points[2] = {cx - 1, cy + 3}; break;
    case Arrow::Up: points[0] = {cx, cy - 2}, points[1] = {cx - 3, cy + 1}, points[2] = {cx + 3, cy + 1}; break;
    case Arrow::Down: points[0] = {cx, cy + 2}, points[1] = {cx - 3, cy - 1}, points[2] = {cx + 3, cy - 1}; break;
  }
  dc.SetPen({LarkPenStyle::Solid, 1, grey});
  dc.SetBrush({LarkBrush::Solid, grey, 0});
  dc.Polygon(points);
}

}  // namespace

void LarkDrawScrollBars(ILarkDC& dc, LarkRect& rect, bool horizontal, bool vertical) {
  const PVInt32 size = kLarkScrollBarSize;
  const LarkColor track = dc.GetSysColor(LarkSysColor::ButtonHighlight);
  if (horizontal) {
    // With both bars each one stops a strip short, leaving the corner free. A rectangle 0,0 to
    // 100,80 gives a horizontal bar from 0,64 to 84,80, a vertical one from 84,0 to 100,64 and a
    // corner from 84,64 to 100,80.
    const LarkRect bar{rect.left, rect.bottom - size, rect.right - (vertical ? size : 0), rect.bottom};
    dc.FillRect(bar, track);
    drawArrowButton(dc, {bar.left, bar.top, bar.left + size, bar.bottom}, Arrow::Left);
    drawArrowButton(dc, {bar.right - size, bar.top, bar.right, bar.bottom}, Arrow::Right);
  }
  if (vertical) {
    const LarkRect bar{rect.right - size, rect.top, rect.right, rect.bottom - (horizontal ? size : 0)};
    dc.FillRect(bar, track);
    drawArrowButton(dc, {bar.left, bar.top, bar.right, bar.top + size}, Arrow::Up);
    drawArrowButton(dc, {bar.left, bar.bottom - size, bar.right, bar.bottom}, Arrow::Down);
  }
  if (horizontal && vertical) {
    const LarkRect corner{rect.right - size, rect.bottom - size, rect.right, rect.bottom};
    dc.FillRect(corner, dc.GetSysColor(LarkSysColor::ButtonFace));
    dc.FrameRect(corner, dc.GetSysColor(LarkSysColor::Window));
  }
  // The rectangle shrinks last, because both bars and the corner are measured from its full size.
  if (horizontal) rect.bottom -= size;
  if (vertical) rect.right -= size;
}

void LarkDrawCheckBox(ILarkDC& dc, const LarkRect& box, bool set, LarkColor text) {
  dc.FillRect(box, dc.GetSysColor(LarkSysColor::Window));
  dc.FrameRect(box, text);
  if (!set) return;
  dc.SetPen({LarkPenStyle::Solid, 1, text});
  // The diagonals are drawn between corners one unit inside right and bottom: a box from 0 to 13
  // is crossed from 0,0 to 12,12 and from 12,0 to 0,12.
  dc.MoveTo({box.left, box.top});
  dc.LineTo({box.right - 1, box.bottom - 1});
  dc.MoveTo({box.right - 1, box.top});
  dc.LineTo({box.left, box.bottom - 1});
}

void LarkDrawRadioButton(ILarkDC& dc, const LarkRect& box, bool set, LarkColor text) {
  dc.SetPen({LarkPenStyle::Solid, 1, text});
  dc.SetBrush({LarkBrush::Solid, dc.GetSysColor(LarkSysColor::Window), 0});
  dc.Ellipse(box);
  if (!set) return;
  dc.SetBrush({LarkBrush::Solid, text, 0});
  // The dot needs a box wider and higher than 6 units; a box from 0 to 12 gets a dot from 3 to 9.
  dc.Ellipse({box.left + 3, box.top + 3, box.right - 3, box.bottom - 3});
}

char LarkGetMnemonic(std::string_view text) {
  std::string stripped(text);
  // The helper edits its argument, hence the copy, and the index counts in the stripped text. A
  // negative index or one past the end yields 0.
  const int index = LarkStripMnemonic(stripped);
  return index < 0 || std::size_t(index) >= stripped.size() ? 0 : stripped[std::size_t(index)];
}

std::size_t LarkAppendMnemonic(std::string_view text, std::vector<PVUInt16>& words) {
  // A blank after the mark is not taken as a mnemonic. The cast through unsigned char stops sign
  // extension where char is signed: 0xE4 is stored as 0x00E4, not 0xFFE4.
  if (const char mnemonic = LarkGetMnemonic(text); mnemonic != 0 && mnemonic != ' ')
    words.push_back(PVUInt16(static_cast<unsigned char>(mnemonic)));
  return words.size();
}

int LarkAddCharChoices(CPropCombo& item) {
  int added = 0;
  // The choice's value is the character code, so "A" stands for 65.
  auto add = [&](int c) {
    item.AddChoice(std::string(1, char(c)), c);
    ++added;
  };
  add(' ');
  for (int c = 0x21; c <= 0x60; ++c) add(c);
  for (int c = 0x7B; c <= 0x7E; ++c) add(c);
  return added;
}
