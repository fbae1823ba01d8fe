#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/pvcomtypes.h"

class CSLModule;

// One object a module creates for its scripts: the name the scripts use and
// the ProgID (or braced CLSID) it is made from.
struct SLModuleObjectRow {
  std::u16string name;
  std::u16string progId;
  bool operator==(const SLModuleObjectRow&) const = default;
};

// The module objects dialog without its window: a working copy of the
// module's created objects, the two edit fields and the selected row. The
// module changes only on Apply. Names are not compared: one name may be
// given twice.
class CSLModuleObjectList {
public:
  static constexpr int kNameHeading = 28311;
  static constexpr int kProgIdHeading = 28312;
  static constexpr int kBothFieldsNeeded = 28313;
  static constexpr int kCannotCreate = 28314;
  // Created objects are visible items that are sources of events.
  static constexpr DWORD kItemFlags = 6;

  // Tries to create the object once; the default goes through the class registry.
  using Checker = std::function<HRESULT(std::u16string_view progId)>;

  explicit CSLModuleObjectList(CSLModule& module, Checker checker = {});

  void SetName(std::u16string_view name) { m_name = name; }
  void SetProgId(std::u16string_view progId) { m_progId = progId; }
  const std::u16string& Name() const { return m_name; }
  const std::u16string& ProgId() const { return m_progId; }
  // Selecting a row copies it into the fields; -1 selects none.
  void Select(int index);
  int Selection() const { return m_selected; }
  const std::vector<SLModuleObjectRow>& Rows() const { return m_rows; }

  bool CanAdd() const { return !m_name.empty() && !m_progId.empty(); }
  bool CanReplace() const { return CanAdd() && m_selected >= 0; }
  bool CanDelete() const { return m_selected >= 0; }

  // 0 when done, else the number of the message that refuses the pair.
  int Add();
  int Replace();
  void Delete();
  // The module's created objects become the rows, in order; a row whose
  // object cannot be created any more is left out.
  void Apply();

private:
  int Check() const;

  CSLModule& m_module;
  Checker m_checker;
  std::vector<SLModuleObjectRow> m_rows;
  std::u16string m_name;
  std::u16string m_progId;
  int m_selected = -1;
};
