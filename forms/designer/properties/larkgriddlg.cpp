/*
 * Loads a packed option word, a packed grid size and an optional margin rectangle into text
 * fields, and writes them back once the texts have passed validation. Open does the unpacking.
 * OnSnapClicked and OnOK both go through Validate, which reads numbers with ReadInteger, shows a
 * message for the first bad one and records its control. The caller's variables are held by
 * reference or pointer, and only OnOK writes to them, after the whole set is accepted.
 */
#include "forms/designer/properties/larkgriddlg.h"

#include "forms/designer/properties/larkpropeditdlg.h"
#include "forms/designer/properties/larkpropnumbers.h"
#include "platform/text/pvmsgformat.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

namespace {

// The grid shown, objects snapped to it, the grid locked.
constexpr PVUInt32 kShownBit = 2, kSnapBit = 4, kLockedBit = 8;
constexpr PVInt32 kMinSpacing = 2, kMaxSpacing = 1000, kMaxMargin = 1000;

void warn(std::u16string text, unsigned icon) { pvUserInterface().ShowMessageBox(text, u"", pvmb::kOk | icon); }

std::u16string resourceText(PVUInt32 id) { return std::u16string(pvResourceString(PVUInt16(id)).value_or(u"")); }

}  // namespace

LarkGridFields CLarkGridDlg::Open() const {
  LarkGridFields fields;
  fields.shown = (m_options & kShownBit) != 0;
  fields.snap = (m_options & kSnapBit) != 0;
  fields.locked = (m_options & kLockedBit) != 0;
  // The low 16 bits hold the horizontal spacing and the high 16 bits the vertical one: 0x000C000A
  // opens as 10 and 12.
  fields.horizontal = std::to_string(m_size & 0xFFFF);
  fields.vertical = std::to_string(m_size >> 16);
  const LarkRect margins = m_pMargins ? *m_pMargins : LarkRect{};
  fields.left = std::to_string(margins.left);
  fields.right = std::to_string(margins.right);
  fields.top = std::to_string(margins.top);
  fields.bottom = std::to_string(margins.bottom);
  return fields;
}

// Leaves out untouched on refusal. Text that is no integer and a number outside the inclusive
// limits get different messages, but both record the control. The comparison is made on the long
// long, before the value is narrowed to 32 bits.
bool CLarkGridDlg::ReadInteger(const std::string& text, int control, PVInt32 minimum, PVInt32 maximum, PVInt32& out) {
  const std::optional<long long> value = LarkParsePropInteger(text);
  if (!value) {
    warn(resourceText(CLarkPropEditDlg::kMsgEnterInteger), 0);
  } else if (*value < minimum || *value > maximum) {
    std::u16string message;
    const std::u16string low = pvFromUtf8(std::to_string(minimum)), high = pvFromUtf8(std::to_string(maximum));
    const PVFormatArg args[] = {PVFormatArg(low), PVFormatArg(high)};
    pvFormatInserts(message, resourceText(CLarkPropEditDlg::kMsgIntegerRange), args);
    warn(message, pvmb::kIconWarning);
  } else {
    out = PVInt32(*value);
    return true;
  }
  m_nFailedControl = control;
  return false;
}

std::optional<CLarkGridDlg::Values> CLarkGridDlg::Validate(const LarkGridFields& fields) {
  m_nFailedControl = 0;
  Values values;
  // The || chain stops at the first refusal, so the user sees one message and m_nFailedControl
  // names that box.
  if (!ReadInteger(fields.horizontal, 27659, kMinSpacing, kMaxSpacing, values.horizontal) ||
      !ReadInteger(fields.vertical, 27660, kMinSpacing, kMaxSpacing, values.vertical))
    return std::nullopt;
  // Without a margin rectangle the margin texts are not looked at, so bad text there cannot block
  // the dialog.
  if (m_pMargins && (!ReadInteger(fields.left, 27662, 0, kMaxMargin, values.left) ||
                     !ReadInteger(fields.right, 27664, 0, kMaxMargin, values.right) ||
                     !ReadInteger(fields.top, 27663, 0, kMaxMargin, values.top) ||
                     !ReadInteger(fields.bottom, 27665, 0, kMaxMargin, values.bottom)))
    return std::nullopt;
  if (values.vertical % 2 != 0 || values.horizontal % 2 != 0) {
    warn(resourceText(kMsgOddSpacing), pvmb::kIconWarning);
    // With both spacings odd the vertical box is named. For 10 by 7, 7 % 2 is 1 and the result is
    // 27660; for 7 by 10 it is 27659.
    m_nFailedControl = values.vertical % 2 != 0 ? 27660 : 27659;
    return std::nullopt;
  }
  return values;
}

std::optional<bool> CLarkGridDlg::OnSnapClicked(const LarkGridFields& fields) {
  if (!Validate(fields)) return std::nullopt;
  return IsLockEnabled(fields);
}

bool CLarkGridDlg::OnOK(const LarkGridFields& fields) {
  // Nothing is written before this check, so a refused OK leaves the caller's three values as they
  // were.
  const std::optional<Values> values = Validate(fields);
  if (!values) return false;
  m_options = (fields.shown ? kShownBit : 0) | (fields.snap ? kSnapBit : 0) | (fields.locked ? kLockedBit : 0);
  m_size = (PVUInt32(values->vertical) << 16) | (PVUInt32(values->horizontal) & 0xFFFF);
  if (m_pMargins) *m_pMargins = {values->left, values->top, values->right, values->bottom};
  return true;
}
