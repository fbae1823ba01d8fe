#pragma once

#include "forms/framework/larkanchor.h"

#include <optional>
#include <string>
#include <string_view>

// The anchor dialog's logic: it edits a working copy of an object's anchor
// list and gives it back on OK only. Its window (the format-list dialog's
// list with add, delete, up and down buttons and the fields of the selected
// anchor) shows what this says.
class CLarkAnchorDlg {
public:
  static constexpr PVUInt32 kTemplate = 27961;
  // The controls of the selected anchor's fields.
  enum class Field : PVUInt32 {
    Position = 27672,
    Dx = 27670,
    Dy = 27740,
    Absolute = 27741,
    MaxStarts = 27748,
    MaxEnds = 27744,
    Weight = 27746,
    HasColour = 27749,
    Colour = 27673,
    Name = 27751,
  };
  static constexpr std::size_t kMaxNumberLength = 65;
  // "Please enter an integer between %1 and %2."
  static constexpr PVUInt32 kMsgIntegerRange = 63565;
  // "Enter no more than %1!d! characters."
  static constexpr PVUInt32 kMsgTooLong = 63566;

  // A field's text that failed: the message and its two numbers.
  struct Failure {
    PVUInt32 message;
    PVInt32 low;
    PVInt32 high;
    bool operator==(const Failure&) const = default;
  };

  explicit CLarkAnchorDlg(CAnchorFmt& edited);

  const CAnchorFmt& GetWorking() const { return m_working; }
  int GetSelection() const { return m_nSelected; }
  void Select(int index);
  // A new anchor with the working list's next id, selected; its index.
  int AddEntry();
  // Not an anchor that ends are attached to; false then.
  bool DeleteSelected();
  void MoveSelected(int by);

  // The row of the list: the id, and the position's name shown at the right in blue.
  std::string GetRowId(int index) const;
  std::string GetRowPosition(int index) const;
  static std::string PositionName(PVInt32 position);

  // What a field shows: the selected anchor's value, the initial value without a selection.
  std::string GetFieldText(Field field) const;
  bool IsFieldEnabled(Field field) const;
  // Stores the text in the selected anchor's field; the failure when it is out of range.
  std::optional<Failure> SetFieldText(Field field, std::string_view text);

  // The edited list takes the working entries in the list's order and its next id.
  void OnOK();

private:
  CLarkAnchor* Selected();
  const CLarkAnchor* Selected() const;

  CAnchorFmt& m_edited;
  CAnchorFmt m_working;
  int m_nSelected = -1;
};
