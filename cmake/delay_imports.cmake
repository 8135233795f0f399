# zgl_link_delay_loaded(TARGET NAME...): links the system libraries NAME (lib NAME.a, NAME.dll) to TARGET through
# delay-import libraries made from the toolchain's own import libraries (cmake/delay_import.cmake).
function(zgl_link_delay_loaded target)
  foreach(name IN LISTS ARGN)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${name}.a
                    OUTPUT_VARIABLE import_lib OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(out ${CMAKE_BINARY_DIR}/delay/lib${name}_delay.a)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL} -DIMPORT_LIB=${import_lib}
              -DDLL=${name}.dll -DDEF=${CMAKE_BINARY_DIR}/delay/${name}.def -DOUT=${out}
              -P ${CMAKE_SOURCE_DIR}/cmake/delay_import.cmake
      DEPENDS ${import_lib} ${CMAKE_SOURCE_DIR}/cmake/delay_import.cmake
      COMMENT "Delay-import library of ${name}.dll")
    add_custom_target(zgl_delay_${name} DEPENDS ${out})
    add_dependencies(${target} zgl_delay_${name})
    target_link_libraries(${target} PUBLIC ${out})
  endforeach()
endfunction()
