/*
 * Stores, edits and paints a push button, and makes the child window behind it. Painting runs
 * through DrawPlaceholder: it prepares the bitmap, measures the caption, draws the face, asks
 * Place for both positions and then draws the two parts. The steps share m_szBitmap, the prepared
 * surface and two rectangles: m_rcFeedback1 for the content area and m_rcFeedback2 for the caption
 * as last drawn. Update drops the surface, so the next painting on a screen prepares it again.
 * ReleaseBindings makes the window when bindings are set up and takes its text back when they are
 * released.
 */
#include "forms/kinds/larkbutton.h"

#include "forms/framework/draw/larkdrawhelpers.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrlpictures.h"
#include "forms/framework/props/larkpropbitmap.h"
#include "forms/kinds/larkkindpictures.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <algorithm>
#include <cctype>

// The class name doubles as the section tag that both Serialize methods pass on, so changing it
// would break the reading of stored forms.
const LarkFormClass CBtnCtrlOb::kClass = {"CBtnCtrlOb", 0, &CLarkCtrl::kClass, &CBtnCtrlOb::CreateObject};

CLarkVBPSOb* CBtnCtrlOb::CreateObject() { return new CBtnCtrlOb; }

// The surface is released here, ahead of m_bitmap, from which it was made.
CBtnCtrlOb::~CBtnCtrlOb() { m_pBitmapSurface.reset(); }

// The order of the fields is the file format: the reader takes them back in the same sequence, so
// a new field belongs at the end, under a higher kVersion. A colour of -1 is written as 0xFFFFFFFF
// and turns back into -1 on reading.
void CBtnCtrlOb::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteString8(m_strText);
  m_font.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nDefault));
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  m_bitmap.Serialize(archive);
  for (PVInt32 value : {m_nLayout, m_nButtonShape, m_nAlignment, m_nSpacerWidth}) archive.WriteUInt32(PVUInt32(value));
}

void CBtnCtrlOb::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  m_strText = archive.ReadString8();
  m_font.Serialize(archive);
  // A file may hold the disabled window's style bit here; the button's enabling is the object's.
  m_nDefault = PVInt32(archive.ReadUInt32() & ~kLarkWsDisabled);
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  m_bitmap.Serialize(archive);
  m_nLayout = PVInt32(archive.ReadUInt32());
  // Version 0 and later hold the shape without a marker. For a negative version the marker
  // decides, and without a match the shape stays as it was, 0 in a new button.
  if (version >= 0 || CLarkArchiveMarker(archive).ReadMatch()) m_nButtonShape = PVInt32(archive.ReadUInt32());
  // Records of version 0 end before these two fields; a new button then keeps its centred caption
  // and its spacer of 5.
  if (version >= 1) {
    m_nAlignment = PVInt32(archive.ReadUInt32());
    m_nSpacerWidth = PVInt32(archive.ReadUInt32());
  }
}

void CBtnCtrlOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  // An object of another kind passes on just what the base class copied. The control id is left
  // out, since ReleaseBindings allocates one for each window it makes.
  const auto* other = dynamic_cast<const CBtnCtrlOb*>(&base);
  if (!other) return;
  m_strText = other->m_strText;
  m_bitmap.CopyFrom(other->m_bitmap);
  m_nLayout = other->m_nLayout;
  m_nDefault = other->m_nDefault;
  m_nButtonShape = other->m_nButtonShape;
  m_nAlignment = other->m_nAlignment;
  m_nSpacerWidth = other->m_nSpacerWidth;
}

std::unique_ptr<CPropOb> CBtnCtrlOb::CreatePropItem(PVUInt32 id, bool fill) {
  // The base class is asked first, so an id it answers never reaches the switch. An id unknown to
  // both gives null, which BuildPropList passes to an append that allows for it.
  if (std::unique_ptr<CPropOb> item = CLarkCtrl::CreatePropItem(id, fill)) return item;
  switch (id) {
    case kPropDefault: return LarkOnOffItem(id, &m_nDefault, 1);
    case kPropShape: return LarkChoiceItem(id, &m_nButtonShape, {{27213, 0}, {27214, 1}, {27215, 2}});
    case kPropText: return std::make_unique<CPropStr>(id, &m_strText);
    case kPropBitmap: return std::make_unique<CPropBitmap>(id, &m_bitmap);
    case kPropLayout:
      return LarkChoiceItem(id, &m_nLayout, {{27270, kLarkBitmapCentred}, {27266, kLarkBitmapLeft}, {27267, kLarkBitmapRight},
                                             {27268, kLarkBitmapAbove}, {27269, kLarkBitmapBelow}});
    case kPropAlignment:
      return LarkChoiceItem(id, &m_nAlignment, {{27161, kLarkCaptionLeft}, {27162, kLarkCaptionCentre}, {27163, kLarkCaptionRight}});
    // The upper limit keeps two spacers narrower than the button: a width of 100 gives 99 / 2 =
    // 49, and 2 * 49 = 98.
    case kPropSpacer: return LarkRangeItem(id, &m_nSpacerWidth, 0, (GetDrawRect(nullptr).Width() - 1) / 2);
    default: return nullptr;
  }
}

void CBtnCtrlOb::BuildPropList(CPropList& list, bool fill) {
  CLarkCtrl::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropDefault, kPropShape, kPropText, kPropBitmap, kPropLayout, kPropAlignment, kPropSpacer})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CBtnCtrlOb::ApplyDefaults() {
  SetRect({0, 0, 100, 30});
  CLarkCtrl::ApplyDefaults();
}

void CBtnCtrlOb::Update(bool recalc, int hint) {
  // Without a surface to draw on, this drops the old surface and restores the bitmap's full size,
  // undoing any cropping by an earlier painting. It comes before the base call so that the base
  // works with the current size.
  PrepareButtonBitmap(nullptr);
  CLarkCtrl::Update(recalc, hint);
}

void CBtnCtrlOb::ReleaseBindings(bool release) {
  if (!release && m_pView) {
    if (GetChildWindow()) {
      // The address is taken before the window is destroyed, because the view needs it afterwards
      // to find the entry to forget.
      const void* gone = GetChildWindow();
      DestroyControlWindow();
      m_pView->ForgetWindow(gone);
    }
    m_nControlId = m_pView->AllocControlId(*this);
    // The window starts out visible just when the form is running and the object is not hidden; in
    // the designer it is made without the visible bit.
    const bool shown = !m_pView->IsDesignMode() && !IsHidden();
    const PVUInt32 style = shown ? GetWindowStyle() | kLarkWsVisible : GetWindowStyle();
    if (MakeChildWindow({LarkChildKind::Button, style, DeviceRect(), m_nControlId, m_strText})) GetChildWindow()->Enable(true);
  }
  // The window's text replaces the stored one before the base class releases its part, so it has
  // to be read while the window is still there.
  if (release && GetChildWindow()) m_strText = GetChildWindow()->GetText();
  CLarkCtrl::ReleaseBindings(release);
}

// The cast keeps characters above 127 positive: 0xE9 gives 233, where a signed char would give
// -23.
PVInt32 CBtnCtrlOb::GetAccelerator() const { return static_cast<unsigned char>(LarkGetMnemonic(m_strText)); }

// m_nDefault goes into the style with all its bits, not just bit 0. That is why reading a record
// strips the disabled bit from it.
PVUInt32 CBtnCtrlOb::GetWindowStyle() const { return CLarkCtrl::GetWindowStyle() | kOwnerDrawn | PVUInt32(m_nDefault); }

int CBtnCtrlOb::GetTextAlignment() const {
  if (m_nAlignment == kLarkCaptionLeft) return 0;
  return m_nAlignment == kLarkCaptionRight ? 2 : 1;
}

// Everything is reset first, so a button without a picture, or a surface that cannot be made,
// leaves no stale state behind. When the surface fails, the prepared flag stays false and
// GetBitmapRect falls back to the size alone.
void CBtnCtrlOb::PrepareButtonBitmap(ILarkDC* like) {
  m_pBitmapSurface.reset();
  m_bBitmapPrepared = false;
  m_szBitmap = {};
  if (!HasBitmap()) return;
  if (like) {
    m_pBitmapSurface = m_bitmap.SelectInto(*like, m_szBitmap);
    m_bBitmapPrepared = m_pBitmapSurface != nullptr;
  } else {
    // Without a surface to draw on, the size decides; a picture without pixels draws as the placeholder.
    m_szBitmap = m_bitmap.IsEmpty() ? LarkSize{40, 28} : m_bitmap.GetDimensions();
    m_bBitmapPrepared = true;
  }
}

LarkSize CBtnCtrlOb::MeasureCaption(ILarkDC& dc) {
  LarkRect content = m_rcFeedback1;
  if (2 * m_nSpacerWidth < content.Width()) content.Inflate(-m_nSpacerWidth, -m_nSpacerWidth);
  const LarkRect start = LarkIntersectRect(m_rcFeedback2, content);
  if (!HasCaption()) return {start.Width(), start.Height()};
  dc.SetFont(m_font.m_logFont);
  const LarkSize lines = LarkMeasureCaptionLines(dc, m_strText);
  // The 2 units match LarkDrawCaptionLines, which starts its text 1 unit inside the rectangle.
  return {lines.cx + 2, lines.cy + 2};
}

LarkButtonPlacement CBtnCtrlOb::Place(const LarkRect& area, std::optional<LarkSize> caption) const {
  // A missing part is passed as nullopt and not as a zero size, because the layout centres the
  // remaining part when one is absent. m_szBitmap must have been prepared by now.
  const std::optional<LarkSize> bitmap = HasBitmap() ? std::optional<LarkSize>(m_szBitmap) : std::nullopt;
  return LarkLayoutBitmapAndCaption(area, m_nLayout, bitmap, caption, m_nAlignment, m_nSpacerWidth);
}

LarkRect CBtnCtrlOb::GetBitmapRect() {
  if (!HasBitmap()) return {};
  if (!m_bBitmapPrepared) PrepareButtonBitmap(nullptr);
  // With no drawing surface to measure on, the caption's size is the one the last painting left in
  // m_rcFeedback2.
  const std::optional<LarkSize> caption =
      HasCaption() ? std::optional<LarkSize>(LarkSize{m_rcFeedback2.Width(), m_rcFeedback2.Height()}) : std::nullopt;
  const LarkPoint at = Place(m_rcFeedback1, caption).bitmap;
  return {at.x, at.y, at.x + m_szBitmap.cx, at.y + m_szBitmap.cy};
}

PVUInt32 CBtnCtrlOb::CurrentDrawFlags() const {
  if (!m_pView || m_pView->IsDesignMode()) return (m_nDefault & 1) ? kDrawDefault : 0;
  PVUInt32 flags = m_nCurrentControlId != -1 ? m_nCurrentItemState : 0;
  // The focused button also gets the default outline: a state of 0x11, pressed and focused,
  // becomes 0x4011.
  if (flags & kDrawFocus) flags |= kDrawDefault;
  return flags;
}

LarkRect CBtnCtrlOb::DrawFace(ILarkDC& dc, PVUInt32 drawFlags) {
  const LarkRect rect = GetDrawRect(&dc);
  const LarkColor face = dc.GetSysColor(LarkSysColor::ButtonFace);
  const LarkColor back = m_clrBack == kLarkNoColor ? face : LarkColor(m_clrBack);
  dc.FillRect(rect, back);
  // Focus and disabling do not alter the frame; DrawCaption and DrawPlaceholder deal with them.
  const PVUInt32 frameFlags = drawFlags & (kDrawPressed | kDrawDefault);
  PVInt32 frameWidth = 3;
  // Shapes 1 and 2 are passed on as 0 and 1; other values get the ordinary frame. The width noted
  // here tells the refill below how much of the edge to spare.
  if (m_nButtonShape == 1 || m_nButtonShape == 2) {
    LarkDrawShapedFrame(dc, rect, frameFlags, m_nButtonShape - 1);
  } else {
    LarkDrawButtonFrame(dc, rect, frameFlags);
    frameWidth = (frameFlags & kDrawDefault) ? 2 : 1;
  }
  // The frame paints the system's face: a button of its own colour takes it back inside the frame.
  if (back != face) {
    LarkRect inside = rect;
    inside.Inflate(-frameWidth, -frameWidth);
    dc.FillRect(inside, back);
  }
  LarkRect content = rect;
  // The inset of 4 exceeds the widest frame, 3, so the content stays clear of it: a face of 100 by
  // 30 leaves 92 by 22.
  content.Inflate(-kFaceInset, -kFaceInset);
  return content;
}

void CBtnCtrlOb::DrawCaption(ILarkDC& dc, LarkPoint at, LarkSize size, PVUInt32 drawFlags) {
  // DrawPlaceholder has already cut the bitmap's part off m_rcFeedback1, so this clipping keeps
  // the caption out of it. The shift for a pressed button comes after the clipping.
  LarkRect rect = LarkIntersectRect({at.x, at.y, at.x + size.cx, at.y + size.cy}, m_rcFeedback1);
  if (drawFlags & kDrawPressed) rect.Offset(1, 1);
  PVInt32 fore = 0;
  // Disabled comes before the button's own colour, and -1 stands for the system's text colour. The
  // comma expression lets GetForeColor fill fore before it is read.
  const LarkColor text = (drawFlags & kDrawDisabled) ? dc.GetSysColor(LarkSysColor::ButtonShadow)
                         : m_clrFore == kLarkNoColor ? dc.GetSysColor(LarkSysColor::ButtonText)
                         : (GetForeColor(fore), LarkColor(fore));
  dc.SetTextColor(text);
  dc.SetBackground(false, kLarkNoColor);
  dc.SetPen({LarkPenStyle::Solid, 1, text});
  LarkDrawCaptionLines(dc, rect, m_strText, m_nAlignment);
  if ((drawFlags & kDrawFocus) && !LarkGetSettings()->m_bNoFocusRects) {
    LarkRect focus = GetDrawRect(&dc);
    focus.Inflate(-kFaceInset, -kFaceInset);
    dc.SetPen({LarkPenStyle::Dot, 1, dc.GetSysColor(LarkSysColor::ButtonText)});
    // The null brush keeps Rectangle from painting over the caption just drawn.
    dc.SetBrush({LarkBrush::Null, 0, 0});
    dc.Rectangle(focus);
  }
}

void CBtnCtrlOb::DrawPlaceholder(ILarkDC& dc) {
  const PVUInt32 flags = CurrentDrawFlags();
  // The surface is kept from one painting to the next and made again after Update drops it. This
  // must come before Place, which reads the bitmap's size.
  if (HasBitmap() && !m_pBitmapSurface && !dc.IsPrinting()) PrepareButtonBitmap(&dc);
  std::optional<LarkSize> caption;
  if (HasCaption()) caption = MeasureCaption(dc);
  m_rcFeedback1 = DrawFace(dc, flags);
  const LarkButtonPlacement placed = Place(m_rcFeedback1, caption);
  if (HasBitmap()) {
    LarkPoint at = placed.bitmap;
    if (flags & kDrawPressed) ++at.x, ++at.y;
    LarkRect inner = GetDrawRect(&dc);
    inner.Inflate(-2, -2);
    // A bitmap larger than the face is cropped to the face less 2 pixels.
    if (at.x < inner.left) m_szBitmap.cx -= inner.left - at.x + 2, at.x = inner.left;
    // With a draw rectangle from 0 to 100, a centred bitmap 120 wide starts at 4 + (92 - 120) / 2
    // = -10. The left crop moves it to 2 and leaves 106, and this line cuts that to 98 - 2 - 2 =
    // 94.
    if (at.x + m_szBitmap.cx > inner.right) m_szBitmap.cx = inner.right - at.x - 2;
    if (at.y < inner.top) m_szBitmap.cy -= inner.top - at.y + 2, at.y = inner.top;
    if (at.y + m_szBitmap.cy > inner.bottom) m_szBitmap.cy = inner.bottom - at.y - 2;
    // The cropping can leave nothing to draw, and there may be no surface, as when printing; the
    // bitmap's place still counts for the caption below.
    if (m_pBitmapSurface && m_szBitmap.cx > 0 && m_szBitmap.cy > 0) {
      LarkDrawPicture(dc, *m_pBitmapSurface, at, m_szBitmap, m_szBitmap, m_bitmap.m_clrTransparent, nullptr);
      const LarkRect drawn{at.x, at.y, at.x + m_szBitmap.cx, at.y + m_szBitmap.cy};
      if ((flags & kDrawDisabled) && !dc.IsPrinting()) LarkDrawHalftone(dc, drawn, m_clrBack);
    }
    // The pressed shift is taken back so that the caption's room is the same in both states;
    // DrawCaption adds its own shift.
    if (flags & kDrawPressed) --at.x, --at.y;
    // The caption's room is what the bitmap leaves.
    if (m_nLayout == kLarkBitmapLeft) m_rcFeedback1.left = at.x + m_szBitmap.cx;
    if (m_nLayout == kLarkBitmapRight) m_rcFeedback1.right = at.x;
    if (m_nLayout == kLarkBitmapBelow) m_rcFeedback1.bottom = at.y;
    if (m_nLayout == kLarkBitmapAbove) m_rcFeedback1.top = at.y + m_szBitmap.cy;
  }
  if (caption) {
    dc.SetFont(m_font.m_logFont);
    DrawCaption(dc, placed.caption, *caption, flags);
    // Kept for GetBitmapRect and MeasureCaption, without the pressed shift.
    m_rcFeedback2 = LarkIntersectRect(
        {placed.caption.x, placed.caption.y, placed.caption.x + caption->cx, placed.caption.y + caption->cy}, m_rcFeedback1);
  }
}

void CBtnCtrlOb::SetDefaultText(std::string_view name) { LarkSetDefaultCaption(*this, m_strText, kNewCaption, name); }

void CBtnCtrlOb::SetCaption(const std::string& text) {
  m_strText = text;
  // The window must follow, since ReleaseBindings later reads its text back over m_strText.
  if (GetChildWindow()) GetChildWindow()->SetText(text);
}

std::string CBtnCtrlOb::GetBitmapName() const {
  // A picture that is not linked to a file answers an empty name.
  return m_bitmap.m_nKind == CExtDib::kLinked ? m_bitmap.m_strFileName : std::string();
}

void CBtnCtrlOb::SetBitmapFile(const std::string& path) {
  m_bitmap.m_strFileName = path;
  CDib read;
  LarkColor transparent = kLarkNoColor;
  // The kind changes only after both the reading and the taking over of the image succeed, so a
  // failed file leaves HasBitmap answering as before.
  if (!read.ReadFile(path, transparent) || !m_bitmap.SetFileImage(read.GetFileImage())) return;
  m_bitmap.m_nKind = CExtDib::kLinked;
  // The name kept is the file's own, after the last separator of the path, in lower case.
  const std::size_t cut = path.find_last_of("/\\:");
  // A path of C:\Art\Save.BMP leaves save.bmp. The colon counts as a separator for paths such as
  // C:Save.bmp.
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  m_bitmap.m_strFileName = name;
  Refresh(true);
}
