# The live window's tests: built where the window module and an X client
# library are; the tests that need Xvfb and xdotool skip where they are missing.
if(TARGET quindle_window)
  pkg_check_modules(X11 QUIET IMPORTED_TARGET x11)
  if(X11_FOUND)
    quindle_test_program(test_window window NEEDS_MODULE SERIAL
                         LIBS quindle_runner_core PkgConfig::X11 PNG::PNG)
    add_dependencies(test_window quindle_window)
  endif()
endif()
