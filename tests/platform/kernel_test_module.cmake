# The module loader's test library, built next to the test program so that
# LoadLibrary finds it by its bare name.
set(KT ${CMAKE_CURRENT_SOURCE_DIR}/platform/kernel_test_module)
win16_module(kernel_test_module
  DEF ${KT}/KTMOD.DEF
  RC ${KT}/KTMOD.RC
  HEADER ${KT}/ktmod.h
  ENTRY KTLIBMAIN
  OUTPUT KTMOD.DLL
  SOURCES ${KT}/ktmod.cpp)
if(TARGET test_platform)
  add_dependencies(test_platform kernel_test_module)
endif()
