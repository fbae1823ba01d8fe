#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"
#include "base/core/pvtypes.h"

#include <string>

struct PVResolutionRequest;

// The ResolveEntityInfo object: what an entity-resolution event macro sees
// of the entity being resolved and may change. It lives for one resolution;
// a script that keeps it holds a copy whose changes reach nothing.
class PVResolveEntityInfoObj final : public PVAutomationObject<PVResolveEntityInfoObj> {
public:
  static constexpr IID kInterface = IID_ResolveEntityInfo;
  static std::span<const PVMember<PVResolveEntityInfoObj>> Members();

  // The request's names, its file name and base path; kind 3 is the
  // document type's entity.
  void FillFrom(const PVResolutionRequest& request, PVInt32 kind);
  // The fields back into the request (an empty field gives none).
  void CopyBack(PVResolutionRequest& request) const;
  bool IsDocType() const { return kind_ == 3; }

  std::u16string name, publicId, systemId, basePath, fileName;

private:
  PVInt32 kind_ = 0;
};

// The entity-resolution event: the request's ResolveEntityInfo object is the
// Application's ResolveEntityInfo while the scope lives (the event macro
// runs inside it). Resolving then follows what the macro left: a file name
// it set answers the request, changed identifiers go on to the catalogs.
class PVResolveEntityScope {
public:
  explicit PVResolveEntityScope(PVResolutionRequest& request);
  ~PVResolveEntityScope();
  PVResolveEntityScope(const PVResolveEntityScope&) = delete;
  PVResolveEntityScope& operator=(const PVResolveEntityScope&) = delete;

  // The macro ran: its changes go back into the request.
  void TakeChanges();

private:
  PVResolutionRequest& request_;
  PVResolveEntityInfoObj* info_ = nullptr;  // one reference
  PVResolveEntityInfoObj* previous_;
};

// The object of the resolution under way, asked for IDispatch; E_INVALIDARG
// with null outside the event.
HRESULT pvGiveResolveEntityInfo(IDispatch** out);
