/*
 * Gives a picture its row text and gives text access to its linked file name. The row refuses
 * typed text, while SetString accepts it.
 */
#include "forms/framework/props/larkpropbitmap.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/util/larkpaths.h"

namespace {

constexpr PVUInt32 kStrEmbedded = 26632;

}  // namespace

template <>
std::string CPropMember<CExtDib>::GetValueText() const {
  // A file name wins whatever the kind is.
  if (!m_value.m_strFileName.empty()) return LarkFileNameFromPath(m_value.m_strFileName);
  return LarkString(m_value.m_nKind == CExtDib::kPasted ? kStrEmbedded : kLarkStrNone);
}

// A picture is chosen in its dialog, never typed into the row.
template <>
bool CPropMember<CExtDib>::SetValueText(std::string_view) {
  return false;
}

bool CPropBitmap::GetString(std::string& out) const {
  // For a picture that is not linked, out stays untouched.
  if (m_pMember->m_nKind != CExtDib::kLinked) return false;
  out = m_pMember->m_strFileName;
  return true;
}

bool CPropBitmap::SetString(std::string_view text) {
  // Even empty text makes the picture linked.
  m_pMember->m_nKind = CExtDib::kLinked;
  m_pMember->m_strFileName = text;
  return true;
}
