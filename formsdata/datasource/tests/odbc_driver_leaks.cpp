// The SQLite ODBC driver keeps what it reads of the data source's settings
// at each connection; its stack is only found by the slow unwinder, since
// the driver and the libraries it loads keep no frame pointers.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libsqlite3odbc.so\n"; }
