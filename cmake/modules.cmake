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
    set(exports ${PROJECT_SOURCE_DIR}/cmake/module_exports.map)
    target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--version-script=${exports})
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
  endif()
endfunction()

# Files shipped beside a module (bitmaps, data) are copied into the module folder.
function(zel_module_files name)
  foreach(f ${ARGN})
    configure_file(${f} ${ZEL_MODULE_DIR}/ COPYONLY)
  endforeach()
endfunction()

# A module's one bitmap resource, written by scripts/make_surface_bitmap.py with the remaining
# arguments: a Win32 resource of the DLL, and beside the module file (<module>_<id>.bmp) for the
# host.
function(zel_module_bitmap name id)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(bitmap ${ZEL_MODULE_DIR}/${name}_${id}.bmp)
  add_custom_command(OUTPUT ${bitmap}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZEL_MODULE_DIR}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/make_surface_bitmap.py ${bitmap}
            ${ARGN}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make_surface_bitmap.py)
  add_custom_target(${name}_bitmap DEPENDS ${bitmap})
  add_dependencies(${name} ${name}_bitmap)
  if(WIN32)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    file(CONFIGURE OUTPUT ${rc} CONTENT "${id} BITMAP \"${bitmap}\"\n")
    target_sources(${name} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${bitmap})
  endif()
endfunction()
