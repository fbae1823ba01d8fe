#pragma once

#include <string>

// FTP results keep the socket error numbers of the protocol's first client:
// 10004 a cancelled blocking call, 10054 a reset connection, 10061 a refused
// one, and so on. The system's errno values are mapped onto them.

inline constexpr int kFtpErrorCancelled = 10004;
inline constexpr int kFtpErrorInvalid = 10022;
inline constexpr int kFtpErrorNotSocket = 10038;
inline constexpr int kFtpErrorNotConnected = 10057;

// The socket error number of an errno value; 10022 for one without its own.
int pvFtpWinsockCode(int errnoValue);
// The text of a socket error number, ending in CR LF.
std::u16string pvFtpWinsockErrorText(int code);
