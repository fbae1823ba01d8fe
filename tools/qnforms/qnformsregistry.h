#pragma once

#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"

// The user's registry while qnforms runs, as the program keeps it: the
// class registry of the controls the palette offers, and the forms
// toolkit's profile (the palette's entries, the bars' places, the
// designer's "Settings") under the product's forms key, written back at the end.
class QnFormsRegistry {
public:
  QnFormsRegistry();
  ~QnFormsRegistry();
  QnFormsRegistry(const QnFormsRegistry&) = delete;
  QnFormsRegistry& operator=(const QnFormsRegistry&) = delete;

private:
  PVRegistry m_registry;
  PVAppProfile m_profile;
};
