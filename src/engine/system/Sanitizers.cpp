// The GL driver keeps some memory for the life of the process. The leak checker can only tell that memory from ours
// while the driver is still loaded.
#ifdef LUMO_SANITIZED

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libgallium\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)

extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
