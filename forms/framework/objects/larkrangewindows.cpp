/*
 * Holds the arithmetic of an up-down: range, position, acceleration, and the text its buddy shows.
 * Position changes end in a clamp to the range, whichever way round its ends are given. ShowPos
 * sends the position out to the buddy as text, and LarkReadUpDownPos takes typed text back in
 * before answering.
 */
#include "forms/framework/objects/larkrangewindows.h"

#include "forms/framework/objects/larkchildwindow.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

LarkUpDownState::LarkUpDownState() : m_accel{{0, 1}, {2, 5}, {5, 20}} {}

void LarkUpDownState::SetRange(PVInt32 minimum, PVInt32 maximum) {
  m_nMinimum = minimum;
  m_nMaximum = maximum;
  // Setting the old position again pulls it into the new range.
  SetPos(m_nPos);
}

void LarkUpDownState::SetPos(PVInt32 position) {
  m_nPos = std::clamp(position, std::min(m_nMinimum, m_nMaximum), std::max(m_nMinimum, m_nMaximum));
}

bool LarkUpDownState::SetBase(int base) {
  if (base != 10 && base != 16) return false;
  m_nBase = base;
  return true;
}

void LarkUpDownState::SetAccel(std::vector<LarkUpDownAccel> accel) {
  if (accel.empty()) return;
  std::stable_sort(accel.begin(), accel.end(), [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
  m_accel = std::move(accel);
}

PVUInt32 LarkUpDownState::IncrementAfter(double heldSeconds) const {
  // The table is never empty. Its rows are sorted, so the last one reached wins: with the default
  // table, 3 seconds gives 5.
  PVUInt32 increment = m_accel.front().increment;
  for (const LarkUpDownAccel& step : m_accel)
    if (heldSeconds >= double(step.seconds)) increment = step.increment;
  return increment;
}

bool LarkUpDownState::Step(int direction, double heldSeconds) {
  const std::int64_t low = std::min(m_nMinimum, m_nMaximum), high = std::max(m_nMinimum, m_nMaximum);
  const int sign = (m_nMinimum <= m_nMaximum ? 1 : -1) * (direction < 0 ? -1 : 1);
  // The sum is made in 64 bits, so a step near the 32-bit limits cannot overflow.
  const std::int64_t target = std::int64_t(m_nPos) + sign * std::int64_t(IncrementAfter(heldSeconds));
  // With wrapping, range 0 to 100 and increment 5, position 98 first stops at 100; the next step
  // goes to 0.
  std::int64_t moved = std::clamp(target, low, high);
  // Wrapping goes round to the far end once the position stood at an end.
  if (m_bWrap && target != moved && m_nPos == moved) moved = target > high ? low : high;
  if (moved == m_nPos) return false;
  m_nPos = PVInt32(moved);
  return true;
}

std::string LarkUpDownState::BuddyText() const {
  char text[24];
  if (m_nBase == 16)
    std::snprintf(text, sizeof text, "0x%X", unsigned(m_nPos));
  else
    std::snprintf(text, sizeof text, "%d", int(m_nPos));
  return text;
}

bool LarkUpDownState::ReadBuddyText(const std::string& text, PVInt32& out) const {
  std::string_view digits(text);
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  if (m_nBase == 16 && (digits.starts_with("0x") || digits.starts_with("0X"))) digits.remove_prefix(2);
  std::int64_t value = 0;
  // Parsing stops at the first character that is no digit, so "12 px" reads as 12.
  const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), value, m_nBase);
  if (failed != std::errc() || end == digits.data()) return false;
  // Undoes the unsigned form BuddyText writes: -1 is shown as 0xFFFFFFFF and reads back as -1.
  if (m_nBase == 16 && value >= 0 && value <= 0xFFFFFFFF) value = std::int64_t(PVInt32(PVUInt32(value)));
  if (value < INT32_MIN || value > INT32_MAX) return false;
  out = PVInt32(value);
  return true;
}

void ILarkUpDownWindow::ShowPos() {
  if (ILarkChildWindow* buddy = GetBuddy()) buddy->SetText(State().BuddyText());
}

bool ILarkUpDownWindow::GetBuddyText(std::string& out) const {
  ILarkChildWindow* buddy = GetBuddy();
  if (!buddy) return false;
  out = buddy->GetText();
  return true;
}

PVInt32 LarkReadUpDownPos(ILarkUpDownWindow& window) {
  LarkUpDownState& state = window.State();
  std::string text;
  PVInt32 typed = 0;
  // Text that cannot be read leaves the position alone.
  if (window.GetBuddyText(text) && state.ReadBuddyText(text, typed)) state.SetPos(typed);
  return state.GetPos();
}
