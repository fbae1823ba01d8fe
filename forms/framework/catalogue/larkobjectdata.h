#pragma once

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvunknown.h"

#include <string>

// One registered control of the Insert Control dialog: its display name,
// class, ProgID, picture and in-process server, and the class factory and
// instance it holds only while CreateInstance tests it.
class CObjectData {
public:
  // Image codes while the catalogue is read: also the default pictures' indexes.
  static constexpr int kNotAControl = 5;
  static constexpr int kControlWithoutServer = 6;
  static constexpr int kControlWithServer = 7;
  static constexpr std::size_t kMaxName = 127;
  static constexpr std::size_t kMaxProgId = 39;
  static constexpr std::size_t kMaxServerPath = 259;

  CObjectData() = default;
  CObjectData(const CObjectData& other);
  CObjectData& operator=(const CObjectData& other);
  ~CObjectData() { ReleaseInstance(); }

  // Makes one instance of the class through its class factory for the
  // context; the failing step's HRESULT, else the last one's. Only what
  // platform/com's class registry allows runs (absolute paths of a private
  // registry file).
  HRESULT CreateInstance(DWORD context);
  // Lets the factory and the instance go; true.
  bool ReleaseInstance();
  bool HoldsInstance() const { return bool(m_instance); }

  std::u16string m_strName;
  CLSID m_clsid = GUID_NULL;
  std::u16string m_strProgId;
  int m_nImage = kNotAControl;
  std::u16string m_strServerPath;

private:
  PVComPtr<IClassFactory> m_factory;
  PVComPtr<IUnknown> m_instance;
};
