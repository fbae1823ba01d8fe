#pragma once

// Timestamps for the editor benchmark: when the environment variable
// QN_BENCH_TRACE names a file, each call appends one line "<what> <ns>
// <source>" to it: the nanoseconds on the system's monotonic clock (which
// every process on the machine shares) and a number telling apart the
// windows or objects that trace the same thing. Without the variable a call
// costs one test.
void pvBenchTrace(const char* what, long source = 0);
