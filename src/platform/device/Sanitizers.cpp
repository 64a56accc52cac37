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

// The software GL driver loads its compiler with dlopen, and the compiler's thread-local block is then allocated on
// the thread that first draws. This runtime takes any such block that starts 16 bytes into a page for one of an old C
// library, and reads the 16 bytes before it as that library's record of where the block starts and how long it is.
// They are the sanitizer's own allocation header, so the leak check walks from a small number and dies after the tests
// have passed: about once in 256 layouts of the heap. Without this bookkeeping the blocks are still found through the
// thread's table of them, and what they point to is still scanned.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif

#ifdef __SANITIZE_THREAD__

// The software GL driver's threads meet through atomics that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so";
}

#endif
