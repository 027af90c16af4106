# cmake -DBUILD=<build tree> -DPREFIX=<empty prefix> -DUI=<ON when built with the UI> -P Install.cmake
# Installs the component into PREFIX and checks the layout a host relies on.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file include/VqVilkSelection/selector/VqFileSelectorDlg.h
             include/VqVilkSelection/ui/VilkBrowseCtl.h
             include/VqVilkSelection/project/HulmSelectorDlg.h
             include/VqVilkSelection/core/pexa/pexa.h
             lib/cmake/VqVilkSelection/VqVilkSelectionConfig.cmake
             lib/cmake/VqVilkSelection/VqVilkSelectionConfigVersion.cmake
             lib/pkgconfig/vqvilkselection-validation.pc
             lib/pkgconfig/vqvilkselection-ui.pc
             lib/libvq_selector.a lib/libvq_ui.a)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "missing after install: ${file}")
  endif()
endforeach()
# The include folder holds the public headers and nothing else.
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
include(${source}/cmake/PublicHeaders.cmake)
set(expected ${VQ_PUBLIC_HEADERS_VALIDATION})
if(UI)
  list(APPEND expected ${VQ_PUBLIC_HEADERS_UI})
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX}/include/VqVilkSelection
     ${PREFIX}/include/VqVilkSelection/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  message(FATAL_ERROR "installed headers differ from cmake/PublicHeaders.cmake: extra ${extra}; "
                      "missing ${missing}")
endif()
# Nothing of the build or source tree leaks into the package files.
file(GLOB package_files ${PREFIX}/lib/cmake/VqVilkSelection/*.cmake ${PREFIX}/lib/pkgconfig/*.pc)
foreach(file ${package_files})
  file(READ ${file} text)
  foreach(tree ${BUILD} ${source})
    string(FIND "${text}" "${tree}" at)
    if(at GREATER -1)
      message(FATAL_ERROR "${file} names ${tree}")
    endif()
  endforeach()
endforeach()
