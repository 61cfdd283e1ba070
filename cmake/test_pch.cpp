// The source that the test binaries' shared precompiled header is built with (cmake/Kalorin.cmake).
