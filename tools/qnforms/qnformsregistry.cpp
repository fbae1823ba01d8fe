/*
 * Publishes the registry and its profile through process-wide setters while the object lives; both
 * are withdrawn before the registry is saved.
 */
#include "tools/qnforms/qnformsregistry.h"

#include "forms/framework/util/larkflexsize.h"
#include "platform/com/pvclassobjects.h"

QnFormsRegistry::QnFormsRegistry() : m_registry(pvDefaultRegistryPath()), m_profile(m_registry, u"Quenta Forms") {
  m_registry.Read();
  pvSetClassRegistry(&m_registry);
  LarkSetFormsProfile(&m_profile);
}

QnFormsRegistry::~QnFormsRegistry() {
  LarkSetFormsProfile(nullptr);
  pvSetClassRegistry(nullptr);
  m_registry.Save();
}
