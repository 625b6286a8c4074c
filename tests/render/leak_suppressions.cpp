// Fontconfig keeps its font caches for the life of the process; LeakSanitizer would report them at exit of
// every run that drew text. Speech-dispatcher's client keeps the text of a failed connection's error, which
// the fast unwinder traces only as far as vasprintf (its library has no frame pointers). Read only by
// sanitizer builds.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libspeechd.so\nleak:__vasprintf_internal\n";
}
