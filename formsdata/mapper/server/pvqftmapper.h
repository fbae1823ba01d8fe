#pragma once

#include "formsdata/mapper/pviqftmapper.h"
#include "formsdata/mapper/pvnodelock.h"
#include "formsdata/mapper/server/pvmappertypelib.h"
#include "platform/com/pvdualobject.h"

#include <span>

// The QFTMapper object: each transfer moves values between a running form's
// items and the nodes below a context node, serialised across processes by
// the node lock it holds for its life. Answers IQFTMapper by its vtable
// and its dispatch half; every member answers S_OK.
class QFTMapper final : public PVDualObject<QFTMapper, IQFTMapper, pvMapperTypeInfo> {
public:
  static constexpr IID kInterface = IID_IQFTMapper;
  static std::span<const PVMember<QFTMapper>> Members();

  QFTMapper();
  ~QFTMapper() override;

  HRESULT FormData(LONG load, IDispatch* form, IDispatch* node, INT* result) override;
  HRESULT PutDocumentDataToForm(IQFTForm* form, IDispatch* node) override;
  HRESULT PutFormDataToDocument(IQFTForm* form, IDispatch* node) override;

private:
  PVNodeLock lock_;
};

// The objects of the class alive in this process, for unloading.
long pvQFTMappersLive();
