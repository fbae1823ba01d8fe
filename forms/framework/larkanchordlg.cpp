#include "forms/framework/larkanchordlg.h"

#include "forms/framework/larkstrings.h"

#include <charconv>
#include <utility>

namespace {

struct Range {
  PVInt32 low;
  PVInt32 high;
};

std::optional<Range> rangeOf(CLarkAnchorDlg::Field field) {
  using F = CLarkAnchorDlg::Field;
  switch (field) {
    case F::Dx:
    case F::Dy: return Range{-100, 100};
    case F::MaxStarts:
    case F::MaxEnds: return Range{-1, 1000};
    case F::Weight: return Range{0, 100};
    case F::Position: return Range{0, 8};
    default: return std::nullopt;
  }
}

PVInt32* memberOf(CLarkAnchor& anchor, CLarkAnchorDlg::Field field) {
  using F = CLarkAnchorDlg::Field;
  switch (field) {
    case F::Position: return &anchor.position;
    case F::Dx: return &anchor.dx;
    case F::Dy: return &anchor.dy;
    case F::MaxStarts: return &anchor.maxStarts;
    case F::MaxEnds: return &anchor.maxEnds;
    case F::Weight: return &anchor.weight;
    case F::Colour: return &anchor.colour;
    default: return nullptr;
  }
}

}  // namespace

CLarkAnchorDlg::CLarkAnchorDlg(CAnchorFmt& edited) : m_edited(edited), m_working(edited) {}

CLarkAnchor* CLarkAnchorDlg::Selected() {
  return m_nSelected >= 0 && std::size_t(m_nSelected) < m_working.m_entries.size() ? &m_working.m_entries[m_nSelected]
                                                                                    : nullptr;
}

const CLarkAnchor* CLarkAnchorDlg::Selected() const { return const_cast<CLarkAnchorDlg*>(this)->Selected(); }

void CLarkAnchorDlg::Select(int index) {
  m_nSelected = index >= 0 && std::size_t(index) < m_working.m_entries.size() ? index : -1;
}

int CLarkAnchorDlg::AddEntry() {
  CLarkAnchor anchor = m_working.NewEntry();
  anchor.id = m_working.m_nNextID++;
  m_working.m_entries.push_back(anchor);
  m_nSelected = int(m_working.m_entries.size()) - 1;
  return m_nSelected;
}

bool CLarkAnchorDlg::DeleteSelected() {
  const CLarkAnchor* anchor = Selected();
  if (!anchor || anchor->starts || anchor->ends) return false;
  m_working.m_entries.erase(m_working.m_entries.begin() + m_nSelected);
  Select(std::min<int>(m_nSelected, int(m_working.m_entries.size()) - 1));
  return true;
}

void CLarkAnchorDlg::MoveSelected(int by) {
  const int to = m_nSelected + by;
  if (!Selected() || to < 0 || std::size_t(to) >= m_working.m_entries.size()) return;
  std::swap(m_working.m_entries[m_nSelected], m_working.m_entries[to]);
  m_nSelected = to;
}

std::string CLarkAnchorDlg::PositionName(PVInt32 position) {
  return position >= 0 && position <= 8 ? LarkString(27442 + PVUInt32(position)) : std::string();
}

std::string CLarkAnchorDlg::GetRowId(int index) const { return std::to_string(m_working.m_entries.at(index).id); }

std::string CLarkAnchorDlg::GetRowPosition(int index) const {
  return PositionName(m_working.m_entries.at(index).position);
}

std::string CLarkAnchorDlg::GetFieldText(Field field) const {
  static const CLarkAnchor kInitial;
  const CLarkAnchor& anchor = Selected() ? *Selected() : kInitial;
  switch (field) {
    case Field::Absolute: return anchor.absolute ? "1" : "0";
    case Field::HasColour: return anchor.hasColour ? "1" : "0";
    case Field::Name: return anchor.name;
    case Field::Position: return PositionName(anchor.position);
    default: return std::to_string(*memberOf(const_cast<CLarkAnchor&>(anchor), field));
  }
}

bool CLarkAnchorDlg::IsFieldEnabled(Field field) const {
  const CLarkAnchor* anchor = Selected();
  if (!anchor) return false;
  if (field == Field::Weight || field == Field::Colour) return anchor->hasColour;
  return true;
}

std::optional<CLarkAnchorDlg::Failure> CLarkAnchorDlg::SetFieldText(Field field, std::string_view text) {
  CLarkAnchor* anchor = Selected();
  if (!anchor || !IsFieldEnabled(field)) return std::nullopt;
  switch (field) {
    case Field::Name: anchor->name = text; return std::nullopt;
    case Field::Absolute: anchor->absolute = text == "1"; return std::nullopt;
    case Field::HasColour:
      anchor->hasColour = text == "1";
      if (!anchor->hasColour) anchor->weight = 0, anchor->colour = -1;
      return std::nullopt;
    case Field::Position:
      for (PVInt32 position = 0; position <= 8; ++position)
        if (PositionName(position) == text) return anchor->position = position, std::nullopt;
      break;
    default: break;
  }
  const std::optional<Range> range = rangeOf(field);
  if (text.size() > kMaxNumberLength) return Failure{kMsgTooLong, PVInt32(kMaxNumberLength), 0};
  PVInt32 value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool number = error == std::errc{} && end == text.data() + text.size();
  if (range && (!number || value < range->low || value > range->high)) return Failure{kMsgIntegerRange, range->low, range->high};
  if (!number) return Failure{kMsgIntegerRange, -1, 0x7FFFFFFF};
  *memberOf(*anchor, field) = value;
  return std::nullopt;
}

void CLarkAnchorDlg::OnOK() {
  m_edited.m_entries = m_working.m_entries;
  m_edited.m_nNextID = m_working.m_nNextID;
}
