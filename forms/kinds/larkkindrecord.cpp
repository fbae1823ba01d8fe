/*
 * Reads the version tag in front of a kind's fields and stops the load when the version is above
 * the known one. Older versions and -1 are returned, for the caller to decide which fields to
 * read.
 */
#include "forms/kinds/larkkindrecord.h"

#include "base/core/pvformat.h"
#include "platform/text/pvutf.h"
#include "forms/framework/larksectiontag.h"

namespace {
constexpr PVUInt16 kMsgNewerRecord = 63070;
}

LarkKindRecordFailure::LarkKindRecordFailure(std::string_view className, int found, int known)
    : Failure(kSpecific), m_strClass(className), m_nFound(found), m_nKnown(known) {}

// The pointer leads into m_description, which each call fills again.
const PVWChar* LarkKindRecordFailure::GetDescription() {
  pvFormatMessageString(m_description, kMsgNewerRecord, pvFromUtf8(m_strClass), m_nFound, m_nKnown);
  return m_description.c_str();
}

int LarkReadKindTag(CSLArchiveReader& archive, std::string_view className, int known) {
  CLarkSectionTag tag(archive, className, known);
  tag.ReadTag();
  const int version = tag.GetVersion();
  if (version > known) {
    pvThrowFailure(new LarkKindRecordFailure(className, version, known));
    throw pvGetFailure();
  }
  return version;
}
