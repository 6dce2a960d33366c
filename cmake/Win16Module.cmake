# win16_module(target DEF file RC file HEADER file ENTRY name OUTPUT file SOURCES ...)
# Builds a library module the Windows stand-in's loader can load: the export
# table comes from the module definition file (NAME, DESCRIPTION, EXPORTS with
# ordinals), the resource table from the resource script, compiled by rc16.
function(win16_module target)
  cmake_parse_arguments(M "" "DEF;RC;HEADER;ENTRY;OUTPUT" "SOURCES" ${ARGN})
  file(STRINGS ${M_DEF} def_lines)
  set(module_name "")
  set(description "")
  set(exports "")
  set(in_exports OFF)
  foreach(line IN LISTS def_lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^;" OR line STREQUAL "")
      continue()
    endif()
    if(line MATCHES "^LIBRARY[ \t]+([A-Za-z0-9_]+)")
      set(module_name ${CMAKE_MATCH_1})
      set(in_exports OFF)
    elseif(line MATCHES "^DESCRIPTION[ \t]+'([^']*)'")
      set(description "${CMAKE_MATCH_1}")
      set(in_exports OFF)
    elseif(line MATCHES "^EXPORTS")
      set(in_exports ON)
    elseif(in_exports AND line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)[ \t]+@([0-9]+)")
      list(APPEND exports "${CMAKE_MATCH_2}:${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[A-Z]+")
      set(in_exports OFF)
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${M_DEF})

  set(table "")
  foreach(e IN LISTS exports)
    string(REPLACE ":" ";" pair "${e}")
    list(GET pair 0 ordinal)
    list(GET pair 1 name)
    string(APPEND table "    {${ordinal}, \"${name}\", reinterpret_cast<FARPROC>(&${name})},\n")
  endforeach()
  list(LENGTH exports export_count)

  set(glue ${CMAKE_CURRENT_BINARY_DIR}/${target}_module.cpp)
  file(WRITE ${glue}.in
"// Made by the build from ${M_DEF}; do not edit.
#include \"module_descriptor.h\"
#include \"${M_HEADER}\"

extern \"C\" const Win16Resource ${target}_resources[];
extern \"C\" const size_t ${target}_resource_count;

namespace {
const Win16Export exports[] = {
${table}};
}

extern \"C\" __attribute__((visibility(\"default\"))) const Win16ModuleDescriptor win16_module = {
    \"${module_name}\", \"${description}\",
    reinterpret_cast<Win16LibEntry>(&${M_ENTRY}),
    exports, ${export_count},
    ${target}_resources, ${target}_resource_count};
")
  configure_file(${glue}.in ${glue} COPYONLY)

  set(res ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  if(TARGET rc16 AND EXISTS ${M_RC})
    # File names in the script are relative to the script's folder; the
    # depfile names every file the script read.
    get_filename_component(rc_dir ${M_RC} DIRECTORY)
    add_custom_command(OUTPUT ${res}
      COMMAND rc16 ${M_RC} ${res} ${target}_resources ${target}_resource_count
              --depfile ${res}.d
      DEPENDS rc16 ${M_RC}
      DEPFILE ${res}.d
      WORKING_DIRECTORY ${rc_dir}
      COMMENT "Compiling resources of ${M_OUTPUT}")
  else()
    file(WRITE ${res}
"#include \"module_descriptor.h\"
extern \"C\" const Win16Resource ${target}_resources[] = {{0, nullptr, 0, nullptr, nullptr, 0}};
extern \"C\" const size_t ${target}_resource_count = 0;
")
  endif()

  add_library(${target} MODULE ${M_SOURCES} ${glue} ${res})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${M_OUTPUT} PREFIX "" SUFFIX ""
                        CXX_VISIBILITY_PRESET hidden)
  target_link_libraries(${target} PRIVATE win16)
  # The loader binds every import before the module runs, so calls go through
  # the import table directly rather than through lazy-binding stubs.
  target_compile_options(${target} PRIVATE -fno-plt)

  # The module's help sources ship beside the module file, where the help
  # engine looks for them.
  get_filename_component(rc_dir ${M_RC} DIRECTORY)
  file(GLOB help_files CONFIGURE_DEPENDS ${rc_dir}/help/*)
  if(help_files)
    add_custom_target(${target}_help ALL
      COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${help_files} $<TARGET_FILE_DIR:${target}>
      COMMENT "Copying the help files of ${M_OUTPUT}")
    add_dependencies(${target} ${target}_help)
  endif()
endfunction()

# win16_test_module(target DIR folder NAME stem ENTRY name OUTPUT file [FOR program] [LIBS ...])
# A module a test program loads, made from the folder's <stem>.DEF and
# <stem>.RC and its lower-case <stem>.h and <stem>.cpp; built whenever the
# test program is.
function(win16_test_module target)
  cmake_parse_arguments(T "" "DIR;NAME;ENTRY;OUTPUT;FOR" "LIBS" ${ARGN})
  string(TOLOWER ${T_NAME} stem)
  win16_module(${target}
    DEF ${T_DIR}/${T_NAME}.DEF
    RC ${T_DIR}/${T_NAME}.RC
    HEADER ${T_DIR}/${stem}.h
    ENTRY ${T_ENTRY}
    OUTPUT ${T_OUTPUT}
    SOURCES ${T_DIR}/${stem}.cpp)
  target_include_directories(${target} PRIVATE ${T_DIR})
  if(T_LIBS)
    target_link_libraries(${target} PRIVATE ${T_LIBS})
  endif()
  if(T_FOR AND TARGET ${T_FOR})
    add_dependencies(${T_FOR} ${target})
  endif()
endfunction()
