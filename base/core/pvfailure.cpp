#include "base/core/pvfailure.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pviofailure.h"
#include "base/core/pvkeptfailures.h"
#include "base/core/pvmessages.h"
#include "platform/ui/pvmessageboxes.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <string>
#include <new>
#include <vector>

Failure* gCurrentFailure = nullptr;
Failure gDefaultFailure(Failure::kSilent);
Failure gOutOfMemoryFailure(Failure::kOutOfMemory);

namespace {

struct KindTexts {
  PVUInt16 remedy, description, cause;
};

// Message numbers of each kind's texts; kinds 1 and 4 are handled apart.
KindTexts textsOf(PVInt32 kind) {
  switch (kind) {
    case Failure::kSilent: return {4934, 4935, 4936};
    case Failure::kOutOfMemory: return {4937, 4938, 4939};
    case Failure::kUnused: return {4940, 4941, 4942};
    case Failure::kSystemError: return {4946, 4947, 4948};
    case Failure::kSpecific: return {4943, 4944, 4945};
    default: return {4952, 4953, 0};
  }
}

constexpr PVUInt16 kReportTemplate = 4930;
constexpr PVUInt16 kSystemReportTemplate = 4931;
constexpr PVUInt16 kNoErrorDescription = 4949;

// The size of the C library's table of error texts: one past the highest
// errno that has a text of its own.
int errnoTextCount() {
  static const int count = [] {
    const std::string unknown = std::strerror(100000);
    const std::string prefix = unknown.substr(0, unknown.find_last_of(' '));
    int last = 0;
    for (int n = 1; n < 4096; ++n)
      if (std::string(std::strerror(n)).rfind(prefix, 0) != 0) last = n;
    return last + 1;
  }();
  return count;
}

}  // namespace

Failure::Failure(PVInt32 kind) : kind_(kind), errno_(errno) {}

Failure* Failure::Clone() const { return new Failure(kind_, errno_); }

const PVWChar* Failure::GetRemedy() {
  if (kind_ == kDebugger) return u"finish the debugging session";
  return pvLoadMessage(textsOf(kind_).remedy);
}

const PVWChar* Failure::GetDescription() {
  if (kind_ == kDebugger) return u"a failure was invoked from the debugger";
  if (kind_ != kSystemError) return pvLoadMessage(textsOf(kind_).description);
  if (errno_ < 0 || errno_ >= errnoTextCount()) return pvLoadMessage(textsOf(kind_).description);
  reportTemplate_ = pvLoadMessage(kSystemReportTemplate);
  if (errno_ == 0) return pvLoadMessage(kNoErrorDescription);
  return pvErrnoText(std::strerror(errno_));
}

const PVWChar* Failure::GetCause() {
  if (kind_ == kDebugger) return u"It's you're own darn fault.";
  const PVUInt16 cause = textsOf(kind_).cause;
  return cause ? pvLoadMessage(cause) : u"It really shouldn't have happened.";
}

const PVWChar* Failure::FormatReport() {
  reportTemplate_ = pvLoadMessage(kReportTemplate);
  const PVWChar* remedy = GetRemedy();
  const PVWChar* description = GetDescription();
  const PVWChar* cause = GetCause();
  remedy = remedy ? remedy : u"";
  PVWChar* formatted = pvFormatMessageAlloc(reportTemplate_, remedy, description ? description : u"",
                                            cause ? cause : u"");
  if (!formatted) return remedy;
  const PVWChar* report = pvReflowText(formatted, 80, 17);
  pvFree(formatted);
  return report;
}

void Failure::Report(void*) {
  if (kind_ == kSilent) return;
  Failure* saved = gCurrentFailure;
  pvSetFailure(nullptr);
  pvErrorBox(FormatReport());
  pvSetFailure(saved);
}

namespace {

std::vector<const Failure*>& keptFailures() {
  static std::vector<const Failure*> kept;
  return kept;
}

}  // namespace

void pvKeepFailure(Failure* failure) {
  if (failure && !pvIsKeptFailure(failure)) keptFailures().push_back(failure);
}

void pvReleaseKeptFailure(Failure* failure) { std::erase(keptFailures(), failure); }

bool pvIsKeptFailure(const Failure* failure) {
  const auto& kept = keptFailures();
  return std::find(kept.begin(), kept.end(), failure) != kept.end();
}

void pvDiscardFailure(Failure* failure) {
  pvSetFailure(nullptr);
  if (!failure || failure == &gDefaultFailure || failure == &gOutOfMemoryFailure || failure == &gIOFailure ||
      failure == &gSignatureFailure || pvIsKeptFailure(failure))
    return;
  delete failure;
}

void pvThrowFailure(Failure* failure) {
  pvSetFailure(failure);
  if (failure) throw failure;
}

void pvThrowDefaultFailure() {
  pvSetFailure(&gDefaultFailure);
  throw &gDefaultFailure;
}

void pvRethrowFailure() {
  if (gCurrentFailure) throw gCurrentFailure;
}

Failure* pvSetFailure(Failure* failure) {
  gCurrentFailure = failure;
  return failure;
}

Failure* pvGetFailure() { return gCurrentFailure ? gCurrentFailure : &gDefaultFailure; }

void pvThrowOutOfMemory() {
  Failure* failure = new (std::nothrow) Failure(Failure::kOutOfMemory);
  if (!failure) failure = &gOutOfMemoryFailure;
  pvSetFailure(failure);
  throw failure;
}
