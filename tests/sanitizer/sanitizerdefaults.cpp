// Linked into every program of a sanitizer build (KESTRAVA_SANITIZE=ON): the
// sanitizers' default options and the leak suppressions, so that the tests,
// the program and kestrava-export behave the same however they are started.
// ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS given in the environment are
// read after these and override them flag by flag.
//
// Every target of the build compiles this file, the libraries included, so
// the definitions are weak: the linker keeps one, and the program's copy
// still takes the place of the sanitizer runtime's empty one.

extern "C" {

const char *__asan_default_options();
const char *__ubsan_default_options();
const char *__lsan_default_suppressions();

__attribute__((weak)) const char *__asan_default_options()
{
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1:"
           "detect_stack_use_after_return=1:print_suppressions=0";
}

__attribute__((weak)) const char *__ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks that are not the program's (memory that Qt or a system library keeps
// for the life of the process) would be suppressed here, one "leak:<library
// or routine>" line each, with the reason beside it; a line must never match
// the program's own code. The whole test suite runs without a report on
// Debian 12 (Qt 6.4, GCC 12), so the list is empty.
__attribute__((weak)) const char *__lsan_default_suppressions()
{
    return "";
}

} // extern "C"
