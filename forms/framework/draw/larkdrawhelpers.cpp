#include "forms/framework/draw/larkdrawhelpers.h"

int LarkStripMnemonic(std::string& text) {
  std::string plain;
  int marked = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      plain += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '&') {
      plain += '&';
      ++i;
    } else if (i + 1 < text.size() && marked < 0) {
      marked = int(plain.size());
    }
  }
  text = plain;
  return marked;
}

void LarkTextOutMnemonic(ILarkDC& dc, PVInt32 x, PVInt32 y, PVUInt32 options, const LarkRect* rect,
                         std::string_view caption) {
  std::string text(caption);
  const int marked = LarkStripMnemonic(text);
  dc.TextOut({x, y}, options, rect, text);
  LarkUnderlineCharacter(dc, {x, y}, text, marked);
}

void LarkUnderlineCharacter(ILarkDC& dc, LarkPoint at, std::string_view text, int index) {
  if (index < 0 || std::size_t(index) >= text.size()) return;
  const PVInt32 before = dc.GetTextExtent(text.substr(0, std::size_t(index))).cx;
  const LarkSize character = dc.GetTextExtent(text.substr(std::size_t(index), 1));
  const PVInt32 baseline = at.y + character.cy - 1;
  dc.MoveTo({at.x + before, baseline});
  dc.LineTo({at.x + before + character.cx, baseline});
}

void LarkDrawButtonFrame(ILarkDC& dc, const LarkRect& source, PVUInt32 flags, int highlightLines, int shadowLines) {
  LarkRect rect = source;
  if (flags & kLarkFrameOutline) {
    dc.FrameRect(rect, dc.GetSysColor(LarkSysColor::ButtonText));
    rect.Inflate(-1, -1);
  }
  const bool pressed = (flags & kLarkFramePressed) != 0;
  const LarkColor light = dc.GetSysColor(pressed ? LarkSysColor::ButtonShadow : LarkSysColor::ButtonHighlight);
  const LarkColor dark = dc.GetSysColor(pressed ? LarkSysColor::ButtonHighlight : LarkSysColor::ButtonShadow);
  dc.FillRect(rect, dc.GetSysColor(LarkSysColor::ButtonFace));
  // The lit edges (top and left) and the shaded ones (bottom and right), line by line inwards.
  for (int i = 0; i < highlightLines; ++i) {
    dc.FillRect({rect.left + i, rect.top + i, rect.right - i, rect.top + i + 1}, light);
    dc.FillRect({rect.left + i, rect.top + i, rect.left + i + 1, rect.bottom - i}, light);
  }
  for (int i = 0; i < shadowLines; ++i) {
    dc.FillRect({rect.left + i, rect.bottom - i - 1, rect.right - i, rect.bottom - i}, dark);
    dc.FillRect({rect.right - i - 1, rect.top + i, rect.right - i, rect.bottom - i}, dark);
  }
}

void LarkDrawShapedFrame(ILarkDC& dc, const LarkRect& rect, PVUInt32 flags, int shape) {
  if (shape != 0) return LarkDrawButtonFrame(dc, rect, flags | kLarkFrameOutline, 2, 2);
  const bool pressed = (flags & kLarkFramePressed) != 0;
  const LarkColor light = dc.GetSysColor(pressed ? LarkSysColor::ButtonShadow : LarkSysColor::ButtonHighlight);
  const LarkColor dark = dc.GetSysColor(pressed ? LarkSysColor::ButtonHighlight : LarkSysColor::ButtonShadow);
  const PVInt32 l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
  // The outline with its corners cut by three units, the bevel one unit inside it.
  const LarkPoint outline[] = {{l + 3, t}, {r - 3, t}, {r, t + 3}, {r, b - 3}, {r - 3, b},
                               {l + 3, b}, {l, b - 3}, {l, t + 3}, {l + 3, t}};
  dc.SetPen({LarkPenStyle::Solid, 1, dc.GetSysColor(LarkSysColor::ButtonText)});
  dc.SetBrush({LarkBrush::Solid, dc.GetSysColor(LarkSysColor::ButtonFace), 0});
  dc.Polygon(outline);
  const LarkPoint lit[] = {{l + 1, b - 3}, {l + 1, t + 3}, {l + 3, t + 1}, {r - 3, t + 1}};
  const LarkPoint shaded[] = {{r - 3, t + 1}, {r - 1, t + 3}, {r - 1, b - 3}, {r - 3, b - 1}, {l + 3, b - 1}, {l + 1, b - 3}};
  dc.SetPen({LarkPenStyle::Solid, 1, light});
  dc.Polyline(lit);
  dc.SetPen({LarkPenStyle::Solid, 1, dark});
  dc.Polyline(shaded);
}
