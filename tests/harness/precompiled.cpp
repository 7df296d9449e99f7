// Compiles the headers every test program shares, once per build; see
// tests/CMakeLists.txt.
