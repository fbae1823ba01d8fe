/*
 * Keeps the two sides' object references in step over a connection. An object sent out is entered
 * in lent_ under a handle and counted each time it is sent; a handle received becomes a proxy in
 * borrowed_, which counts its arrivals. When a proxy is forgotten, its arrivals go back as a
 * release and TakeRelease subtracts them from the lender's count. One mutex guards these tables,
 * and lent objects are let go outside it. The reply head functions carry a call's HRESULT and
 * error text between threads of the two processes.
 */
#include "platform/com/remote/pvremotepeer.h"

#include "platform/com/pvbstr.h"
#include "platform/com/remote/pvremoteproxy.h"
#include "platform/com/remote/pvremotewire.h"

namespace {

// Handles are unique in the process, so a handle lent on one connection
// names nothing on another.
std::atomic<std::uint32_t> gNextHandle{1};

}  // namespace

PVFrameWriter pvRequestMessage(const PVFrameWriter& request) {
  PVFrameWriter message;
  message.PutByte(pvremote::kRequest);
  message.PutBytes(request.Payload().data(), request.Payload().size());
  return message;
}

// Must run on the thread that made the call, because GetErrorInfo takes that thread's error object
// and clears it. The strings follow only when the flag is 1; S_OK is sent as the kind, 0 and flag
// 0.
void pvWriteReplyHead(PVFrameWriter& out, HRESULT hr) {
  out.PutByte(pvremote::kReply);
  out.PutUInt32(static_cast<std::uint32_t>(hr));
  PVComPtr<IErrorInfo> info;
  if (FAILED(hr)) GetErrorInfo(0, info.Put());
  out.PutByte(info ? 1 : 0);
  if (!info) return;
  BSTR description = nullptr, source = nullptr;
  info->GetDescription(&description);
  info->GetSource(&source);
  out.PutString(pvBstrView(description));
  out.PutString(pvBstrView(source));
  SysFreeString(description);
  SysFreeString(source);
}

// Expects the kind byte to be gone already, as Call strips it. A reply without error text clears
// the thread's error object, so an older description is not taken for this call's.
bool pvReadReplyHead(PVFrameReader& in, HRESULT& hr) {
  std::uint32_t code = 0;
  bool hasInfo = false;
  if (!in.ReadUInt32(code) || !in.ReadFlag(hasInfo)) return false;
  hr = static_cast<HRESULT>(code);
  if (!hasInfo) {
    SetErrorInfo(0, nullptr);
    return true;
  }
  std::u16string description, source;
  if (!in.ReadString(description) || !in.ReadString(source)) return false;
  PVComPtr<ICreateErrorInfo> created;
  if (SUCCEEDED(CreateErrorInfo(created.Put()))) {
    created->SetDescription(description.data());
    created->SetSource(source.data());
    PVComPtr<IErrorInfo> info;
    if (SUCCEEDED(created->QueryInterface(IID_IErrorInfo, info.PutVoid()))) SetErrorInfo(0, info.Get());
  }
  return true;
}

PVRemotePeer::~PVRemotePeer() = default;
std::size_t PVRemotePeer::LentCount() const {
  std::lock_guard lock(mutex_);
  return lent_.size();
}

// Returns a counted reference, so the object survives a release that arrives right after the lock
// is dropped.
PVComPtr<IDispatch> PVRemotePeer::LentObject(std::uint32_t handle) const {
  std::lock_guard lock(mutex_);
  const auto it = lent_.find(handle);
  return it == lent_.end() ? PVComPtr<IDispatch>() : it->second.object;
}

void PVRemotePeer::Disconnect() {
  // Marked first, so that a proxy forgotten from now on sends no release. A second Disconnect
  // finds an empty table and does nothing.
  MarkClosed();
  std::map<std::uint32_t, Lent> released;
  {
    std::lock_guard lock(mutex_);
    released.swap(lent_);
    lentByIdentity_.clear();
  }
  // The objects go outside the lock: their destructors may call back.
  released.clear();
}

void PVRemotePeer::TakeRelease(PVFrameReader& message) {
  std::uint32_t handle = 0, count = 0;
  if (!message.ReadUInt32(handle) || !message.ReadUInt32(count)) return;
  // Declared outside the locked block so that the object's last reference is dropped after the
  // unlock.
  Lent gone;
  {
    std::lock_guard lock(mutex_);
    const auto it = lent_.find(handle);
    if (it == lent_.end()) return;
    // An object sent 3 times and released with a count of 2 stays lent with 1: the third copy was
    // still on its way when the release was written.
    if (it->second.references > count) {
      it->second.references -= count;
      return;
    }
    gone = std::move(it->second);
    lentByIdentity_.erase(gone.identity.Get());
    lent_.erase(it);
  }
}

void PVRemotePeer::ForgetProxy(PVRemoteProxy* proxy) {
  std::uint32_t arrivals = 0;
  {
    std::lock_guard lock(mutex_);
    const auto it = borrowed_.find(proxy->Handle());
    // ReadObject may have put a newer proxy under the same handle; that entry must stay.
    if (it != borrowed_.end() && it->second == proxy) borrowed_.erase(it);
    arrivals = proxy->Arrivals();
  }
  if (IsClosed()) return;
  PVFrameWriter message;
  message.PutByte(pvremote::kRelease);
  message.PutUInt32(proxy->Handle());
  message.PutUInt32(arrivals);
  Send(message);
}

bool PVRemotePeer::WriteObject(PVFrameWriter& out, IUnknown* object) {
  if (!object) {
    out.PutByte(pvremote::kNoObject);
    return true;
  }
  PVComPtr<IDispatch> proxyView;
  // A proxy of this connection goes home as its own handle, so the other side gets its original
  // object back. A proxy of another connection is lent like any local object.
  if (SUCCEEDED(object->QueryInterface(IID_PVRemoteProxy, proxyView.PutVoid()))) {
    const auto* proxy = static_cast<PVRemoteProxy*>(proxyView.Get());
    if (proxy->Peer() == this) {
      out.PutByte(pvremote::kReceiversObject);
      out.PutUInt32(proxy->Handle());
      return true;
    }
  }
  PVComPtr<IDispatch> dispatch;
  PVComPtr<IUnknown> identity;
  // Checked before anything is written or counted, so a refused object leaves out unchanged.
  if (FAILED(object->QueryInterface(IID_IDispatch, dispatch.PutVoid())) ||
      FAILED(object->QueryInterface(IID_IUnknown, identity.PutVoid())))
    return false;
  std::uint32_t handle = 0;
  {
    std::lock_guard lock(mutex_);
    // COM gives the same IUnknown pointer for an object whichever interface it is reached by, so
    // it keeps one handle. The entry holds that pointer, so its address cannot be reused while it
    // serves as a key.
    const auto known = lentByIdentity_.find(identity.Get());
    if (known != lentByIdentity_.end()) {
      handle = known->second;
      ++lent_[handle].references;
    } else {
      handle = gNextHandle++;
      lentByIdentity_[identity.Get()] = handle;
      lent_[handle] = Lent{std::move(dispatch), std::move(identity), 1};
    }
  }
  out.PutByte(pvremote::kSendersObject);
  out.PutUInt32(handle);
  return true;
}

HRESULT PVRemotePeer::ReadObject(PVFrameReader& in, IUnknown*& object) {
  object = nullptr;
  std::uint8_t tag = 0;
  std::uint32_t handle = 0;
  if (!in.ReadByte(tag)) return E_UNEXPECTED;
  if (tag == pvremote::kNoObject) return S_OK;
  if (!in.ReadUInt32(handle)) return E_UNEXPECTED;
  if (tag == pvremote::kReceiversObject) {
    PVComPtr<IDispatch> own = LentObject(handle);
    if (!own) return RPC_E_INVALID_OBJECT;
    object = own.Detach();
    return S_OK;
  }
  if (tag != pvremote::kSendersObject) return E_UNEXPECTED;
  std::lock_guard lock(mutex_);
  PVRemoteProxy*& proxy = borrowed_[handle];
  // When TakeArrival refuses, a new proxy takes over the entry; ForgetProxy of the old one then
  // sees a different pointer and leaves it.
  if (!proxy || !proxy->TakeArrival()) proxy = new PVRemoteProxy(shared_from_this(), handle);
  object = static_cast<IDispatch*>(proxy);
  return S_OK;
}
// The default for a peer that creates nothing on request; the server's connection overrides it.
HRESULT PVRemotePeer::MakeObject(std::uint8_t, std::u16string_view, IDispatch**) { return REGDB_E_CLASSNOTREG; }
