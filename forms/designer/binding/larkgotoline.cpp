/*
 * Supplies the go-to-line dialog's texts and checks the typed line against the range.
 */
#include "forms/designer/binding/larkgotoline.h"

#include "base/core/pvformat.h"
#include "platform/text/pvmessagetexts.h"

#include <charconv>

namespace {

constexpr PVUInt16 kGoToLineTitle = 63374;
constexpr PVUInt16 kGoToLinePrompt = 63375;
constexpr PVUInt16 kLineOutOfRange = 63376;

}  // namespace

std::u16string CLarkGoToLineDlg::Title() const {
  return pvLoadMessage(m_nTitleId == -1 ? kGoToLineTitle : PVUInt16(m_nTitleId));
}

std::u16string CLarkGoToLineDlg::Prompt() const {
  // The prompt's string must directly follow the title's: title id 200 takes its prompt from 201.
  return pvLoadMessage(m_nTitleId == -1 ? kGoToLinePrompt : PVUInt16(m_nTitleId + 1));
}

bool CLarkGoToLineDlg::Accept(std::u16string_view text, std::u16string& message) {
  std::string digits;
  for (char16_t ch : text) {
    if (!IsAllowedChar(ch)) break;
    digits += char(ch);
  }
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // "12a" fails because only two of its three characters were copied, "1-2" because parsing stops
  // at the minus, and a number too big for int through the error code. On refusal m_nValue keeps
  // its old value.
  const bool whole = !digits.empty() && digits.size() == text.size() && error == std::errc() &&
                     end == digits.data() + digits.size();
  if (whole && value >= m_nMinimum && value <= m_nMaximum) {
    m_nValue = value;
    return true;
  }
  message = pvMessageWith(kLineOutOfRange, m_nMinimum, m_nMaximum);
  return false;
}
