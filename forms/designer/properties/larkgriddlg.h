#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkgeometry.h"

#include <optional>
#include <string>

// The texts of the grid dialog's edit boxes and check boxes as its window shows them.
struct LarkGridFields {
  bool shown = true;   // 27661, option bit 1: the grid shown
  bool snap = true;    // 27658, option bit 2: objects snap to it
  bool locked = false;  // 27666, option bit 3: the grid locked
  std::string horizontal = "10", vertical = "10";                 // 27659, 27660
  std::string left = "20", right = "20", top = "20", bottom = "20";  // 27662, 27664, 27663, 27665
};

// The grid and margin settings of a design view (template 27907): the
// caller's option word, grid size word and margin rectangle, edited in
// place on a successful OK.
class CLarkGridDlg {
public:
  static constexpr PVUInt32 kTemplate = 27907;
  static constexpr PVUInt32 kMsgOddSpacing = 27009;
  static constexpr int kLockOption = 27666;

  CLarkGridDlg(PVUInt32& options, PVUInt32& size, LarkRect* margins) : m_options(options), m_size(size), m_pMargins(margins) {}

  // The fields the dialog opens with.
  LarkGridFields Open() const;
  bool HasMargins() const { return m_pMargins != nullptr; }
  // 27666 is enabled while 27658 is ticked.
  static bool IsLockEnabled(const LarkGridFields& fields) { return fields.snap; }
  // The click of 27658: the fields validated; the new enabled state of 27666, none when refused.
  std::optional<bool> OnSnapClicked(const LarkGridFields& fields);
  // Validates the fields and writes the caller's values; false keeps the dialog open.
  bool OnOK(const LarkGridFields& fields);
  // The control that refused the last exchange; 0 none.
  int GetFailedControl() const { return m_nFailedControl; }

private:
  struct Values {
    PVInt32 horizontal = 0, vertical = 0, left = 0, right = 0, top = 0, bottom = 0;
  };
  std::optional<Values> Validate(const LarkGridFields& fields);
  bool ReadInteger(const std::string& text, int control, PVInt32 minimum, PVInt32 maximum, PVInt32& out);

  PVUInt32& m_options;
  PVUInt32& m_size;
  LarkRect* m_pMargins;
  int m_nFailedControl = 0;
};
