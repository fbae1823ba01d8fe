/*
 * Turns system errno values into the socket error numbers used in FTP results, and those numbers
 * into readable lines. The two lookups are independent, linear searches over constant tables, so a
 * caller can keep the number from the first and ask the second for its text later. Both have a
 * fallback, so no input goes unanswered.
 */
#include "remote/ftp/session/pvftpwinsock.h"

#include "platform/text/pvutf.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<std::pair<int, int>, 24> kErrnoCodes{{
    {EINTR, 10004},        {EBADF, 10009},         {EACCES, 10013},       {EFAULT, 10014},
    {EINVAL, 10022},       {EMFILE, 10024},        {EWOULDBLOCK, 10035},  {EINPROGRESS, 10036},
    {EALREADY, 10037},     {ENOTSOCK, 10038},      {EPROTOTYPE, 10041},   {EPROTONOSUPPORT, 10043},
    {ESOCKTNOSUPPORT, 10044}, {EAFNOSUPPORT, 10047}, {EADDRINUSE, 10048},  {EADDRNOTAVAIL, 10049},
    {ENETDOWN, 10050},     {ECONNABORTED, 10053},  {ECONNRESET, 10054},   {ENOBUFS, 10055},
    {ENOTCONN, 10057},     {ETIMEDOUT, 10060},     {ECONNREFUSED, 10061}, {EHOSTUNREACH, 10065},
}};

// Not every number the mapping can return has a row here: 10009, 10013, 10014, 10037 and 10051
// fall through to the generic text.
constexpr std::array<std::pair<int, std::string_view>, 29> kTexts{{
    {10004, "Blocking call cancelled"},
    {10022, "General Winsock error"},
    {10024, "No file descriptors available"},
    {10035, "Socket marked as non-blocking and SO_LINGER set not 0"},
    {10036, "Blocking operation in progress"},
    {10038, "Descriptor is not a socket"},
    {10041, "Protocol wrong type for this socket"},
    {10043, "Specified protocol not supported"},
    {10044, "Socket type not supported for address family"},
    {10047, "Address family not supported"},
    {10048, "Address already in use"},
    {10049, "Address not available"},
    {10050, "Network subsystem failed"},
    {10053, "Connection aborted"},
    {10054, "Connection reset"},
    {10055, "No buffer space available"},
    {10057, "Not connected"},
    {10058, "Socket has been shutdown"},
    {10060, "Connection timed out"},
    {10061, "Connection refused"},
    {10064, "Host down"},
    {10065, "Host unreachable"},
    {10091, "WinSock not present or not responding"},
    {10092, "version of WinSock not supported"},
    {10093, "WSA Startup not initialized"},
    {11001, "Authoritive: Host not found"},
    {11002, "Non-authoritive: host not found or server failure"},
    {11003, "Non-recoverable: refused or not implemented"},
    {11004, "Valid name, no data record for type"},
}};

}  // namespace

int pvFtpWinsockCode(int errnoValue) {
  // A write to a closed pipe shares 10054 with ECONNRESET, so callers cannot tell the two apart by
  // number.
  if (errnoValue == EPIPE) return 10054;
  if (errnoValue == EHOSTDOWN) return 10064;
  if (errnoValue == ENETUNREACH) return 10051;
  if (errnoValue == ESHUTDOWN) return 10058;
  for (const auto& [number, code] : kErrnoCodes)
    if (number == errnoValue) return code;
  // An errno of 0 also ends here, so call this only after a failure; success would read as 10022.
  return kFtpErrorInvalid;
}

std::u16string pvFtpWinsockErrorText(int code) {
  for (const auto& [number, text] : kTexts)
    if (number == code) return pvFromUtf8(std::string(text) + "\r\n");
  // For example, 10051 gives "Winsock error 10051". The cast prints a negative code as unsigned,
  // so -1 shows as 4294967295.
  return pvFromUtf8("Winsock error " + std::to_string(static_cast<unsigned>(code)) + "\r\n");
}
