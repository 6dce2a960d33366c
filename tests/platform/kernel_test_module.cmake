# The module loader's test library, built next to the test program so that
# LoadLibrary finds it by its bare name.
win16_test_module(kernel_test_module DIR ${CMAKE_CURRENT_LIST_DIR}/kernel_test_module NAME KTMOD
                  ENTRY KTLIBMAIN OUTPUT KTMOD.DLL FOR test_platform)
