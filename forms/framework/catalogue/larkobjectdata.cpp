/*
 * Carries one catalogue entry and, for a creation test, the COM class factory and instance.
 * Copying takes over the descriptive fields only, so a copy starts without a held instance.
 * CreateInstance and assignment both begin with ReleaseInstance, so nothing from an earlier test
 * lingers.
 */
#include "forms/framework/catalogue/larkobjectdata.h"

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"

CObjectData::CObjectData(const CObjectData& other)
    : m_strName(other.m_strName),
      m_clsid(other.m_clsid),
      m_strProgId(other.m_strProgId),
      m_nImage(other.m_nImage),
      m_strServerPath(other.m_strServerPath) {}

CObjectData& CObjectData::operator=(const CObjectData& other) {
  if (this == &other) return *this;
  ReleaseInstance();
  m_strName = other.m_strName;
  m_clsid = other.m_clsid;
  m_strProgId = other.m_strProgId;
  m_nImage = other.m_nImage;
  m_strServerPath = other.m_strServerPath;
  return *this;
}

HRESULT CObjectData::CreateInstance(DWORD context) {
  ReleaseInstance();
  PVComPtr<IUnknown> classObject;
  HRESULT hr = CoGetClassObject(m_clsid, context, nullptr, IID_IUnknown, classObject.PutVoid());
  if (FAILED(hr)) return hr;
  hr = classObject->QueryInterface(IID_IClassFactory, m_factory.PutVoid());
  classObject.Reset();
  if (FAILED(hr)) return hr;
  hr = m_factory->CreateInstance(nullptr, IID_IUnknown, m_instance.PutVoid());
  m_factory.Reset();
  if (FAILED(hr)) m_instance.Reset();
  return hr;
}

bool CObjectData::ReleaseInstance() {
  m_factory.Reset();
  m_instance.Reset();
  // Comes after both resets, because a server's library can be unloaded only once its objects are
  // gone.
  CoFreeUnusedLibraries();
  return true;
}
