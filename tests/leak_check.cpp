// Linked into every test program of a sanitised build.

// Mesa's driver keeps tables for the life of the process. Once it is unloaded nothing points to them any more, and
// they would be counted as leaks, so nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
