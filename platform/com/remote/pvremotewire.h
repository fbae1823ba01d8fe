#pragma once

#include <cstddef>
#include <cstdint>

// The automation protocol between an editor and the programs that drive it,
// over one Unix-domain socket: frames "QNAU" (platform/instance/pvframing.h),
// each payload opening with its kind. Requests and replies pair up in order
// on each side; either side may call the other's objects, so a side that
// waits for a reply serves the other's requests meanwhile.
namespace pvremote {

inline constexpr char kMagic[] = "QNAU";
// Frames above this close the connection.
inline constexpr std::size_t kFrameLimit = 64 * 1024 * 1024;

enum Kind : std::uint8_t {
  kRequest = 1,  // an operation, then its arguments
  kReply = 2,    // the result code, the error info, then the operation's results
  kRelease = 3,  // a handle and a count of references given back; no reply
};

enum Operation : std::uint8_t {
  kCreate = 1,             // name (ProgID or {CLSID}) -> object
  kGetActive = 2,          // name -> object
  kQueryInterface = 3,     // handle, IID
  kGetIDsOfNames = 4,      // handle, names -> ids
  kInvoke = 5,             // handle, DISPID, flags, arguments, named DISPIDs, result wanted -> result, argument error, exception
  kSupportsErrorInfo = 6,  // handle, IID
  kTypeName = 7,           // handle -> the name and GUID of the object's type information 0
};

// An object value: absent, one of the sender's (lent by it) or one of the
// receiver's (a handle the receiver lent earlier).
enum ObjectTag : std::uint8_t {
  kNoObject = 0,
  kSendersObject = 1,
  kReceiversObject = 2,
};

// Arrays within arrays of variants, at most.
inline constexpr int kValueDepthLimit = 16;

}  // namespace pvremote
