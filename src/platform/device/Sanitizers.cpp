// Keeps the sanitizers quiet about the insides of the system's drivers, which are not ours to mend.

#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps a few blocks for the life of the process. Once it has been unloaded nothing points to them, and
// they would count as leaks: so no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// Opening a window asks for the desktop's message bus, and the reply is lost where there is none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

#endif

#ifdef __SANITIZE_THREAD__

// The software GL driver's threads meet through atomics that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so";
}

#endif
