#pragma once

#include "formsdata/mapper/pviqftmapper.h"
#include "formsdata/mapper/pvnodelock.h"
#include "formsdata/mapper/server/pvmappertypelib.h"
#include "platform/com/pvdispatchobject.h"

#include <span>

// The QFTMapper object: each transfer moves values between a running form's
// items and the nodes below a context node, serialised across processes by
// the node lock it holds for its life. Answers IQFTMapper by its vtable
// and its dispatch half; every member answers S_OK.
class QFTMapper final : public PVDispatchObject<QFTMapper, pvMapperTypeInfo> {
public:
  static constexpr IID kInterface = IID_IQFTMapper;
  static std::span<const PVMember<QFTMapper>> Members();

  QFTMapper();
  ~QFTMapper() override;

  HRESULT QueryInterface(REFIID riid, void** object) override;

  HRESULT FormData(LONG load, IDispatch* form, IDispatch* node, INT* result);
  HRESULT PutDocumentDataToForm(IDispatch* form, IDispatch* node);
  HRESULT PutFormDataToDocument(IDispatch* form, IDispatch* node);

private:
  // The vtable face of IQFTMapper, whose IUnknown and IDispatch are the object's.
  class Face final : public IQFTMapper {
  public:
    explicit Face(QFTMapper& outer) : outer_(outer) {}
    HRESULT QueryInterface(REFIID riid, void** object) override { return outer_.QueryInterface(riid, object); }
    ULONG AddRef() override { return outer_.AddRef(); }
    ULONG Release() override { return outer_.Release(); }
    HRESULT GetTypeInfoCount(UINT* count) override { return outer_.GetTypeInfoCount(count); }
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
      return outer_.GetTypeInfo(index, locale, info);
    }
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
      return outer_.GetIDsOfNames(riid, names, count, locale, ids);
    }
    HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argumentError) override {
      return outer_.Invoke(id, riid, locale, flags, params, result, exception, argumentError);
    }
    HRESULT FormData(LONG load, IDispatch* form, IDispatch* node, INT* result) override {
      return outer_.FormData(load, form, node, result);
    }
    HRESULT PutDocumentDataToForm(IQFTForm* form, IDispatch* node) override {
      return outer_.PutDocumentDataToForm(form, node);
    }
    HRESULT PutFormDataToDocument(IQFTForm* form, IDispatch* node) override {
      return outer_.PutFormDataToDocument(form, node);
    }

  private:
    QFTMapper& outer_;
  };

  Face face_{*this};
  PVNodeLock lock_;
};

// The objects of the class alive in this process, for unloading.
long pvQFTMappersLive();
