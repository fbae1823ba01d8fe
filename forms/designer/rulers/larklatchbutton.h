#pragma once

#include <string>

// A bitmap button that stays pressed or released: each toggle flips it,
// and it shows its down bitmap while latched, its up bitmap otherwise. Its
// text t names its four bitmaps t + "U", "D", "F" (focused) and "X" (disabled).
class CLatchBitmapButton {
public:
  enum class Face { Up, Down, Focused, Disabled };

  static std::string BitmapName(const std::string& text, Face face);
  void Toggle() { m_bLatched = !m_bLatched; }
  bool IsLatched() const { return m_bLatched; }
  // The bitmap drawn now.
  Face Shown() const { return m_bLatched ? Face::Down : Face::Up; }

private:
  bool m_bLatched = false;
};
