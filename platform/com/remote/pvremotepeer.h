#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/instance/pvframing.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

class PVRemoteProxy;

// One side of an automation connection: the objects it lends the other side,
// each by a handle with the count of references the other side holds, and the
// proxies of the objects it borrows. A handle is looked up only among the
// objects lent on this connection, so one client cannot reach another's.
class PVRemotePeer : public std::enable_shared_from_this<PVRemotePeer> {
public:
  PVRemotePeer() = default;
  PVRemotePeer(const PVRemotePeer&) = delete;
  PVRemotePeer& operator=(const PVRemotePeer&) = delete;
  virtual ~PVRemotePeer();

  // Sends a request (its payload after the kind) and gives the reply's
  // payload after the kind; false when the connection is gone.
  virtual bool Call(const PVFrameWriter& request, std::vector<std::uint8_t>& reply) = 0;
  // Sends a message (kind included) that has no reply.
  virtual void Send(const PVFrameWriter& message) = 0;

  // The reply (kind included) to a request's payload after its kind, run on
  // the calling thread; nothing for a malformed request, which ends the
  // connection.
  std::optional<PVFrameWriter> Serve(PVFrameReader& request);
  // The other side gives references back.
  void TakeRelease(PVFrameReader& message);
  // The connection is gone: every object lent on it is released, and the
  // proxies of borrowed objects answer RPC_E_DISCONNECTED from now on.
  void Disconnect();
  bool IsClosed() const { return closed_; }
  std::size_t LentCount() const;

  // Writes a value; an object is lent, or named by its handle when it is a
  // proxy of one of the other side's. False for a type that cannot travel.
  bool WriteValue(PVFrameWriter& out, const VARIANT& value, int depth = 0);
  // Reads a value into an empty variant: S_OK; RPC_E_INVALID_OBJECT for a
  // handle not lent to the other side; E_UNEXPECTED when malformed.
  HRESULT ReadValue(PVFrameReader& in, VARIANT& value, int depth = 0);
  // Arguments by reference travel as their values, with their indexes and
  // referenced types after the named arguments; the values they hold after
  // the call come back after the result. ReferenceTo gives the called
  // object a reference to `held` of the referenced type; StoreThrough puts
  // a value that came back where a reference points, freeing what was
  // there, and consumes it.
  static VARIANT ReferenceTo(VARIANT& held, VARTYPE referenced);
  static HRESULT StoreThrough(const VARIANT& reference, VARIANT& value);
  // The object lent as `handle` (a new reference), or null.
  PVComPtr<IDispatch> LentObject(std::uint32_t handle) const;

  // A proxy's last reference went.
  void ForgetProxy(PVRemoteProxy* proxy);

protected:
  // Answers the other side's creation requests; only a server makes objects
  // for others.
  virtual HRESULT MakeObject(std::uint8_t operation, std::u16string_view name, IDispatch** object);
  void MarkClosed() { closed_ = true; }

private:
  struct Lent {
    PVComPtr<IDispatch> object;
    PVComPtr<IUnknown> identity;
    std::uint32_t references = 0;
  };

  bool WriteObject(PVFrameWriter& out, IUnknown* object);
  HRESULT ReadObject(PVFrameReader& in, IUnknown*& object);
  PVFrameWriter ServeCreate(std::uint8_t operation, PVFrameReader& request, bool& ok);
  PVFrameWriter ServeInvoke(IDispatch* object, PVFrameReader& request, bool& ok);

  mutable std::mutex mutex_;
  std::map<std::uint32_t, Lent> lent_;
  std::map<IUnknown*, std::uint32_t> lentByIdentity_;
  std::map<std::uint32_t, PVRemoteProxy*> borrowed_;
  std::atomic<bool> closed_{false};
};

// The message that carries a request: its kind, then the request.
PVFrameWriter pvRequestMessage(const PVFrameWriter& request);

// The result code and error info that open every reply: the error info (a
// description and a source) goes with a failure whose object left one.
void pvWriteReplyHead(PVFrameWriter& out, HRESULT hr);
// Reads them and installs the error info as the calling thread's; false
// when malformed.
bool pvReadReplyHead(PVFrameReader& in, HRESULT& hr);
