// Fontconfig keeps its font caches for the life of the process; LeakSanitizer would report them at exit of
// every run that drew text. Read only by sanitizer builds.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
