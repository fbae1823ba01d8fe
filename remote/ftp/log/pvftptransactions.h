#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

// The journal of completed FTP operations, one for the program, shared by
// every FTP log window. The sessions' worker threads append to it.

// Appends a line: the local date and time, " - ", the text, CR LF; then,
// outside the journal's lock, calls the refresher on the calling thread.
void pvFtpAppendTransaction(std::u16string_view text);
// A copy of the journal, taken under its lock.
std::u16string pvFtpTransactions();
// What tells the log windows that the journal grew; called on the appending
// thread, so it must hand the work to the windows' thread. Empty: none.
void pvSetFtpTransactionsRefresh(std::function<void()> refresh);
// The time stamp of a journal line: the locale's date and time ("%x %X").
std::u16string pvFtpTimeStampText(std::time_t when);
