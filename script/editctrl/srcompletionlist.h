#pragma once

#include "script/textblock/srtextblock.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry of a member list: a name and a value whose low 14 bits are the
// image (1 object, 2 property, 3 method or word) and whose two high bits are
// colour marks.
struct SLMEMBERITEM {
  std::u16string name;
  std::uint32_t value = 0;
};
inline constexpr std::uint32_t kSLMemberMark1 = 0x4000;
inline constexpr std::uint32_t kSLMemberMark2 = 0x8000;
inline constexpr std::uint32_t kSLMemberMarks = kSLMemberMark1 | kSLMemberMark2;
inline constexpr std::uint32_t kSLMemberObject = 1;
inline constexpr std::uint32_t kSLMemberProperty = 2;
inline constexpr std::uint32_t kSLMemberWord = 3;

inline int slMemberImage(std::uint32_t value) { return static_cast<int>(value & ~kSLMemberMarks & 0x3FFF); }
// 0 none, else 1, 2 or 3: which of the three mark colours the marks select.
inline int slMemberMarkColour(std::uint32_t value) { return static_cast<int>((value & kSLMemberMarks) >> 14); }

// The sorted list of the completion pop-up, its selection and where it stands.
class CSRCompletionList {
public:
  static constexpr int kMaxRows = 10;
  static constexpr int kExtraWidth = 32;

  // Items sort by their marks first when sort by kind is on, then by name
  // without regard to case; equal items keep the order they came in.
  void Add(const SLMEMBERITEM& item, bool sortByKind);
  void Clear();
  bool Empty() const { return m_items.empty(); }
  int Count() const { return static_cast<int>(m_items.size()); }
  const std::vector<SLMEMBERITEM>& Items() const { return m_items; }

  int Selection() const { return m_nSelection; }
  void Select(int index) { m_nSelection = index >= 0 && index < Count() ? index : -1; }
  const SLMEMBERITEM* Selected() const;
  // The first item whose name begins with the prefix, case-blind; -1 for an
  // empty prefix or no match.
  int FindPrefix(std::u16string_view prefix) const;

  bool Shown() const { return m_bShown; }
  // Rows shown and whether the list scrolls.
  int Rows() const { return Count() < kMaxRows ? Count() : kMaxRows; }
  bool HasScrollBar() const { return Count() > kMaxRows; }
  // The pop-up's place and size on the screen.
  SRRect ScreenRect() const { return m_rect; }

  void Show(const SRRect& screenRect) {
    m_rect = screenRect;
    m_bShown = true;
  }
  void Hide() { m_bShown = false; }

private:
  std::vector<SLMEMBERITEM> m_items;
  int m_nSelection = -1;
  bool m_bShown = false;
  SRRect m_rect;
};

// The one-line tip with a declaration: its text, anchor and place.
struct SRCompletionTip {
  std::u16string text;
  SRPoint anchor;
  bool above = false;
  bool shown = false;
  SRRect rect;  // screen
};
