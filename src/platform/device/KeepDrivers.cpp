// The GL driver keeps a few blocks for the life of the process. Once it has been unloaded, nothing points to them and
// the leak checker reports them, so under the sanitizer no library is ever unloaded.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
