# A panel gauge module: a shared library that exports only ImportTable and Linkage.
function(zel_add_module name)
  add_library(${name} MODULE)
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${ZEL_MODULE_DIR}
                                           RUNTIME_OUTPUT_DIRECTORY ${ZEL_MODULE_DIR})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE zel_platform)
  if(WIN32)
    target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++)
  else()
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# Files shipped beside a module (bitmaps, data) are copied into the module folder.
function(zel_module_files name)
  foreach(f ${ARGN})
    configure_file(${f} ${ZEL_MODULE_DIR}/ COPYONLY)
  endforeach()
endfunction()
