/*
 * Builds property items that read and write a live control through its IDispatch.
 * LarkCreateAxPropItem picks the class, whose constructor makes the first reading; Apply later
 * copies the edited value to m_storage and writes it to the control, and OnChanged then saves the
 * control's state. The value passes through m_storage in both directions. A control that refuses a
 * call raises a LarkAxFailure, which is swallowed during the first reading but otherwise reaches
 * the caller.
 */
#include "forms/framework/ocx/larkaxpropitems.h"

#include "forms/framework/controlkinds/larkgenericocx.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "forms/framework/ocx/larkaxfailure.h"
#include "forms/framework/ocx/larkocxdispatch.h"
#include "forms/framework/ocx/larkpicturefiles.h"
#include "platform/com/pvfont.h"
#include "platform/com/pvpicture.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvtypelibdata.h"
#include "platform/com/pvvariant.h"
#include "platform/ui/pvsystemcolors.h"

#include <cstdio>

namespace {

bool isLong(VARTYPE type) { return type == VT_I4 || type == VT_UI4; }

// Null without a child window, even if the control object exists; the readers and writers take
// this as nothing to do.
IDispatch* axDispatchOf(const ILarkAxItem& item) {
  return item.m_pControl && item.m_pControl->GetChildWindow() ? item.m_pControl->GetControlDispatch() : nullptr;
}

// Throws when the control refuses. Otherwise the caller owns the variant and must clear it if it
// holds a string or an object.
VARIANT axGet(IDispatch& control, const ILarkAxItem& item, VARTYPE type) {
  VARIANT value;
  LarkAxCheck(LarkOcxGetProperty(control, item.m_nDispId, type, value), item.m_strProperty);
  return value;
}

// An integer as 32 bits for the long types, else as 16 bits sign-extended.
PVInt32 axReadInteger(IDispatch& control, const ILarkAxItem& item) {
  if (isLong(item.m_nType)) return PVInt32(axGet(control, item, VT_I4).lVal);
  return PVInt32(axGet(control, item, VT_I2).iVal);
}

VARIANT axIntegerVariant(VARTYPE type, PVInt32 value) {
  if (isLong(type)) return pvVariantLong(LONG(value));
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I2;
  // Keeps the low 16 bits: 40000 goes out as -25536, which is also what axReadInteger gives back
  // for it.
  v.iVal = SHORT(PVUInt16(PVUInt32(value) & 0xFFFF));
  return v;
}

// Writes the value; a control that made itself a new window has the view forget the old one.
void axPut(ILarkAxItem& item, const VARIANT& value) {
  IDispatch* control = axDispatchOf(item);
  if (!control) return;
  // Taken before the write, because setting the property may replace the window.
  ILarkChildWindow* before = item.m_pControl->GetChildWindow();
  LarkAxCheck(LarkOcxPutProperty(*control, item.m_nDispId, value), item.m_strProperty);
  if (item.m_pControl->GetChildWindow() != before && item.m_pControl->m_pView)
    item.m_pControl->m_pView->ForgetWindow(before);
}

// The choice's value of a named value's variant: 32 bits for the long types, else 16 sign-extended.
PVInt32 axValueOf(const VARIANT& value) {
  if (value.vt == VT_I4 || value.vt == VT_UI4) return PVInt32(value.lVal);
  VARIANT narrow;
  VariantInit(&narrow);
  // A value that does not convert to 16 bits becomes 0.
  const PVInt32 result = SUCCEEDED(VariantChangeType(&narrow, &value, 0, VT_I2)) ? PVInt32(narrow.iVal) : 0;
  VariantClear(&narrow);
  return result;
}

std::string axChoiceText(int count, PVInt32 value, const std::string& name) {
  // A negative count marks values that are listed by name alone. Otherwise the number leads: with
  // 12 values, value 3 named "Top" gives " 3 - Top".
  if (count < 0) return name;
  char number[24];
  std::snprintf(number, sizeof number, count > 9 || count < -9 ? "%2d - " : "%d - ", int(value));
  return number + name;
}

}  // namespace

template <class Base, class Storage>
void CPropAxItem<Base, Storage>::OnChanged() {
  // If the control refuses the value, this throws and no state is saved.
  Apply();
  if (!m_pControl) return;
  // Without a state item in the list, the state goes straight into the control object's own m_ocx.
  if (!m_pReference) {
    m_pControl->SaveControlState(nullptr);
    return;
  }
  CExtOcx state;
  // The item's bytes are replaced only after a successful, non-empty save.
  if (m_pControl->SaveControlState(&state)) m_pReference->m_value = state.m_state;
}

template <class Base, class Storage>
void CPropAxItem<Base, Storage>::FirstRead() {
  // Run from the constructors of the concrete classes, because ReadFromControl is still pure
  // virtual while the base is being built. Without a window nothing is read and nothing fails, so
  // the item exists with its default value.
  try {
    ReadFromControl();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    m_bReadFailed = true;
    this->m_nControlId = 0;
  }
  // Value and initial value start out equal, so a new item does not look edited.
  this->m_value = this->m_saved = m_storage;
}

CPropAxLong::CPropAxLong(CGenericOcx& control, const LarkPropertyRecord& record) : CPropAxItem(control, record) {
  FirstRead();
}

void CPropAxLong::ReadFromControl() {
  if (IDispatch* control = axDispatchOf(*this)) m_storage = axReadInteger(*control, *this);
}

void CPropAxLong::WriteToControl() {
  if (!m_bReadOnly) axPut(*this, axIntegerVariant(m_nType, m_storage));
}

CPropAxDbl::CPropAxDbl(CGenericOcx& control, const LarkPropertyRecord& record) : CPropAxItem(control, record) {
  FirstRead();
}

void CPropAxDbl::ReadFromControl() {
  IDispatch* control = axDispatchOf(*this);
  if (!control) return;
  // The property's own type decides the width asked for; a single is widened to double.
  m_storage = m_nType == VT_R8 ? axGet(*control, *this, VT_R8).dblVal : double(axGet(*control, *this, VT_R4).fltVal);
}

void CPropAxDbl::WriteToControl() {
  if (m_bReadOnly) return;
  if (m_nType == VT_R8) {
    axPut(*this, pvVariantDouble(m_storage));
    return;
  }
  VARIANT single;
  VariantInit(&single);
  single.vt = VT_R4;
  // A single-precision property gets the value rounded to float.
  single.fltVal = float(m_storage);
  axPut(*this, single);
}

CPropAxStr::CPropAxStr(CGenericOcx& control, const LarkPropertyRecord& record) : CPropAxItem(control, record) {
  FirstRead();
}

void CPropAxStr::ReadFromControl() {
  IDispatch* control = axDispatchOf(*this);
  if (!control) return;
  VARIANT value = axGet(*control, *this, VT_BSTR);
  // A null BSTR is a valid empty string.
  m_storage = LarkFromUtf16(value.bstrVal ? std::u16string_view(value.bstrVal) : std::u16string_view());
  VariantClear(&value);
}

void CPropAxStr::WriteToControl() {
  if (m_bReadOnly) return;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = pvAllocBstr(LarkToUtf16(m_storage));
  // The variant owns the allocated string, so it must be freed on the failure path too before the
  // failure goes on.
  try {
    axPut(*this, value);
  } catch (Failure*) {
    VariantClear(&value);
    throw;
  }
  VariantClear(&value);
}

CPropAxCombo::CPropAxCombo(CGenericOcx& control, const LarkPropertyRecord& record) : CPropAxItem(control, record) {
  for (const LarkValueItem& item : record.values) {
    std::string name = item.name;
    // One leading underscore is dropped from the shown name: "_Flat" is listed as "Flat".
    if (name.starts_with('_')) name.erase(0, 1);
    const PVInt32 value = axValueOf(item.value);
    AddChoice(axChoiceText(record.valueCount, value, name), value);
  }
  if (record.type == VT_BOOL) {
    AddChoice(kStrOff, 0);
    AddChoice(kStrOn, 1);
  }
  FirstRead();
}

void CPropAxCombo::ReadFromControl() {
  IDispatch* control = axDispatchOf(*this);
  if (!control) return;
  // COM's true is -1; it is turned into 1 to match the choice added for on.
  m_storage = m_nType == VT_BOOL ? (axGet(*control, *this, VT_BOOL).boolVal ? 1 : 0) : axReadInteger(*control, *this);
}

void CPropAxCombo::WriteToControl() {
  if (m_bReadOnly) return;
  axPut(*this, m_nType == VT_BOOL ? pvVariantBool(m_storage != 0) : axIntegerVariant(m_nType, m_storage));
}

CPropAxColor::CPropAxColor(CGenericOcx& control, const LarkPropertyRecord& record) : CPropAxItem(control, record) {
  FirstRead();
}

void CPropAxColor::ReadFromControl() {
  IDispatch* control = axDispatchOf(*this);
  if (!control) return;
  const LONG color = axGet(*control, *this, VT_I4).lVal;
  // The storage then holds plain RGB, so a later apply writes that number and not the system
  // colour's index.
  m_storage = PVInt32(pvOleColorToRgb(std::uint32_t(color)));
}

void CPropAxColor::WriteToControl() {
  if (!m_bReadOnly) axPut(*this, pvVariantLong(LONG(m_storage)));
}

// Works on the height without its sign: -16 at 96 pixels an inch gives 16 * 720000 / 96 = 120000,
// which is 12 points. A resolution of zero or less gives 0.
LONGLONG LarkFontSizeOfHeight(PVInt32 lfHeight, PVInt32 pixelsPerInch) {
  const LONGLONG height = lfHeight < 0 ? -LONGLONG(lfHeight) : LONGLONG(lfHeight);
  return pixelsPerInch > 0 ? height * 720000 / pixelsPerInch : 0;
}

PVInt32 LarkFontHeightOfSize(LONGLONG size, PVInt32 pixelsPerInch) {
  // Adding half the divisor rounds to the nearest pixel: 100000 (10 points) at 96 is 13.33 and
  // gives -13. That height converts back to 97500, so a size need not survive the round trip.
  return -PVInt32((size * pixelsPerInch + 360000) / 720000);
}

CPropAxFont::CPropAxFont(CGenericOcx& control, const LarkPropertyRecord& record) : CPropAxItem(control, record) {
  FirstRead();
}

void CPropAxFont::ReadFromControl() {
  IDispatch* control = axDispatchOf(*this);
  if (!control) return;
  VARIANT value = axGet(*control, *this, VT_DISPATCH);
  // The pointer is borrowed from value, which must stay uncleared until the last part is read.
  IDispatch* font = value.pdispVal;
  if (font) {
    LarkLogFont& log = m_storage.m_logFont;
    VARIANT part;
    // The parts are read independently: a name, size, weight or charset that fails keeps its
    // earlier value, while a style flag that fails becomes 0.
    if (SUCCEEDED(LarkOcxGetProperty(*font, DISPID_FONT_NAME, VT_BSTR, part))) {
      log.lfFaceName = LarkFromUtf16(part.bstrVal ? std::u16string_view(part.bstrVal) : std::u16string_view());
      VariantClear(&part);
    }
    if (SUCCEEDED(LarkOcxGetProperty(*font, DISPID_FONT_SIZE, VT_CY, part))) log.lfHeight = LarkFontHeightOfSize(part.cyVal.int64);
    LONG number = 0;
    if (SUCCEEDED(LarkOcxGetLong(*font, DISPID_FONT_WEIGHT, number))) log.lfWeight = PVInt32(number);
    if (SUCCEEDED(LarkOcxGetLong(*font, DISPID_FONT_CHARSET, number))) log.lfCharSet = PVUInt8(number);
    const auto flag = [&](DISPID id) {
      VARIANT on;
      return SUCCEEDED(LarkOcxGetProperty(*font, id, VT_BOOL, on)) && on.boolVal ? PVUInt8(1) : PVUInt8(0);
    };
    log.lfItalic = flag(DISPID_FONT_ITALIC);
    log.lfUnderline = flag(DISPID_FONT_UNDER);
    log.lfStrikeOut = flag(DISPID_FONT_STRIKE);
  }
  VariantClear(&value);
}

void CPropAxFont::WriteToControl() {
  // Checked up front so that no font object is made when there is no control to take it.
  if (m_bReadOnly || !axDispatchOf(*this)) return;
  const LarkLogFont& log = m_storage.m_logFont;
  PVFontDescription description;
  description.name = LarkToUtf16(log.lfFaceName);
  description.size.int64 = LarkFontSizeOfHeight(log.lfHeight);
  description.weight = SHORT(log.lfWeight);
  description.charset = SHORT(log.lfCharSet);
  description.italic = log.lfItalic != 0;
  description.underline = log.lfUnderline != 0;
  description.strikethrough = log.lfStrikeOut != 0;
  PVComPtr<IFontDisp> font;
  if (FAILED(pvCreateFontDisp(description, font.Put()))) return;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_DISPATCH;
  // The variant borrows the reference that the smart pointer holds, so it must not be cleared
  // here; that would release the font twice.
  value.pdispVal = font.Get();
  axPut(*this, value);
}

CPropAxImage::CPropAxImage(CGenericOcx& control, const LarkPropertyRecord& record) : CPropAxItem(control, record) {
  m_strDisplay = LarkString(kStrNone);
  FirstRead();
}

void CPropAxImage::ReadFromControl() {
  // The path is dropped from storage, value and initial value together, so a file name does not
  // linger once the control has its picture.
  m_storage.clear();
  m_value.clear();
  m_saved.clear();
  m_strDisplay = LarkString(kStrNone);
  IDispatch* control = axDispatchOf(*this);
  if (!control) return;
  VARIANT value = axGet(*control, *this, VT_DISPATCH);
  // Starts below PICTYPE_NONE, so a picture whose type cannot be read keeps the "none" text.
  LONG type = -1;
  if (value.pdispVal && SUCCEEDED(LarkOcxGetLong(*value.pdispVal, DISPID_PICT_TYPE, type)) && type >= PICTYPE_NONE &&
      type <= PICTYPE_ICON)
    m_strDisplay = LarkString(kLarkStrSet);
  VariantClear(&value);
}

// The first loader that takes the file; none of them: an empty picture.
void CPropAxImage::WriteToControl() {
  if (m_bReadOnly || !axDispatchOf(*this)) return;
  // No path means no file was chosen: the control keeps its picture and only the shown text is
  // refreshed. An apply after a successful write ends here too, since the reading emptied the
  // path.
  if (m_storage.empty()) {
    ReadFromControl();
    return;
  }
  // Each loader runs only if those before it did not take the file.
  std::optional<LarkPictureFile> file = LarkLoadMetafileFile(m_storage);
  if (!file) file = LarkLoadCursorFile(m_storage);
  if (!file) file = LarkLoadBitmapFile(m_storage);
  if (!file) file = LarkPictureFile{};
  PVComPtr<IPictureDisp> picture;
  if (FAILED(pvCreatePicture(file->type, std::move(file->bytes), file->width, file->height, picture.Put()))) return;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_DISPATCH;
  value.pdispVal = picture.Get();
  axPut(*this, value);
  // Updates the shown text from the control and empties the path.
  ReadFromControl();
}

std::unique_ptr<CPropOb> LarkCreateAxPropItem(CGenericOcx& control, const LarkPropertyRecord& record) {
  std::unique_ptr<CPropOb> item;
  const VARTYPE type = record.type;
  // The order of the tests matters. Named values win over the type's GUID, so a colour property
  // that has them becomes a choice, and a negative count qualifies as well. The GUIDs come before
  // the plain types, because a colour would otherwise match the integer test and be edited as a
  // number.
  if (type == VT_BOOL || record.valueCount != 0)
    item = std::make_unique<CPropAxCombo>(control, record);
  else if (record.typeGuid == GUID_OleColor)
    item = std::make_unique<CPropAxColor>(control, record);
  else if (record.typeGuid == IID_IFontDisp)
    item = std::make_unique<CPropAxFont>(control, record);
  else if (record.typeGuid == IID_IPictureDisp)
    item = std::make_unique<CPropAxImage>(control, record);
  else if (type == VT_I2 || type == VT_UI2 || type == VT_I4 || type == VT_UI4)
    item = std::make_unique<CPropAxLong>(control, record);
  else if (type == VT_R4 || type == VT_R8)
    item = std::make_unique<CPropAxDbl>(control, record);
  else if (type == VT_BSTR || control.IsStringType(type))
    item = std::make_unique<CPropAxStr>(control, record);
  else
    return control.CreateOtherPropItem(record);
  // The cast crosses from CPropOb to the ILarkAxItem side of the same object. Items from
  // CreateOtherPropItem have already been returned and do not pass this check.
  if (dynamic_cast<ILarkAxItem&>(*item).ReadFailed()) return nullptr;
  return item;
}
