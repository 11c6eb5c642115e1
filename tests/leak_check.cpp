// Linked into every test program of a sanitised build.

// Mesa's driver keeps tables for the life of the process. Once it is unloaded nothing points to them any more, and
// they would be counted as leaks, so nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// GCC 12's sanitiser guesses at the bounds of a loaded library's thread-local storage. With glibc 2.36 the guess is
// sometimes wild, and the leak check crashes on it. It finds that storage without the guess, too.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
