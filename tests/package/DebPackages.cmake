# cmake -DBUILD=<build tree> -DWORK=<scratch folder> -DSOURCE=<hosts source> -DEXAMPLE=<validate.cpp>
#       -DSAMPLE=<a valid Vilk file> -DGENERATOR=... -DCOMPILER=... -P DebPackages.cmake
# Builds the Debian packages of the build tree with cpack, unpacks both into an empty root and
# checks what each holds; then builds the example hosts against that root alone and runs one.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK}/debs
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${out}")
endif()
file(GLOB debs ${WORK}/debs/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "cpack wrote ${count} packages, not 2: ${debs}")
endif()

# package name -> a file it must hold, and one it must not (the other component's).
set(holds_vqvilkselection usr/bin/vilk usr/bin/vilk-select usr/bin/vilk-demo
                          usr/share/man/man1/vilk.1.gz usr/share/man/man1/vilk-select.1.gz
                          usr/share/man/man1/vilk-demo.1.gz
                          usr/share/mime/packages/application-x-vilk.xml
                          usr/share/icons/hicolor/48x48/mimetypes/application-x-vilk.png
                          usr/share/icons/hicolor/scalable/mimetypes/application-x-vilk.svg
                          usr/share/applications/vilk-demo.desktop
                          usr/share/vqvilkselection/project/tavlor_ready.vilk)
set(lacks_vqvilkselection usr/include usr/lib)
set(holds_vqvilkselection-dev usr/include/VqVilkSelection/selector/VqFileSelectorDlg.h
                              usr/lib/libvq_selector.a usr/lib/libvq_ui.a
                              usr/lib/cmake/VqVilkSelection/VqVilkSelectionConfig.cmake
                              usr/lib/pkgconfig/vqvilkselection-validation.pc
                              usr/lib/pkgconfig/vqvilkselection-ui.pc)
set(lacks_vqvilkselection-dev usr/bin usr/share/mime)
set(depends_vqvilkselection "libc6")
set(depends_vqvilkselection-dev "vqvilkselection \\(= ")

set(names "")
foreach(deb ${debs})
  execute_process(COMMAND dpkg-deb -f ${deb} Package OUTPUT_VARIABLE name
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND names ${name})
  if(NOT DEFINED holds_${name})
    message(FATAL_ERROR "unexpected package ${name} (${deb})")
  endif()
  # The runtime package's Depends come from dpkg-shlibdeps (the C library at least).
  if(NOT depends MATCHES "${depends_${name}}")
    message(FATAL_ERROR "${name}: Depends \"${depends}\" lacks ${depends_${name}}")
  endif()
  set(root ${WORK}/only-${name})
  execute_process(COMMAND dpkg-deb -x ${deb} ${root} RESULT_VARIABLE result)
  execute_process(COMMAND dpkg-deb -x ${deb} ${WORK}/root RESULT_VARIABLE result2)
  if(NOT result EQUAL 0 OR NOT result2 EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x ${deb} failed")
  endif()
  foreach(file ${holds_${name}})
    if(NOT EXISTS ${root}/${file})
      message(FATAL_ERROR "${name} lacks ${file}")
    endif()
  endforeach()
  foreach(file ${lacks_${name}})
    if(EXISTS ${root}/${file})
      message(FATAL_ERROR "${name} holds ${file}, which belongs to the other package")
    endif()
  endforeach()
  message(STATUS "${name}: Depends: ${depends}")
endforeach()
list(SORT names)
if(NOT names STREQUAL "vqvilkselection;vqvilkselection-dev")
  message(FATAL_ERROR "packages: ${names}")
endif()

# The packaged tool reads the packaged sample.
execute_process(COMMAND ${WORK}/root/usr/bin/vilk info
                        ${WORK}/root/usr/share/vqvilkselection/project/tavlor_ready.vilk
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the packaged vilk cannot describe the packaged sample: ${result}")
endif()

# The hosts, with nothing but the unpacked root to find the component.
execute_process(COMMAND ${CMAKE_COMMAND} -DPREFIX=${WORK}/root/usr -DHOSTS=${WORK}/hosts
                        -DSOURCE=${SOURCE} -DEXAMPLE=${EXAMPLE} -DGENERATOR=${GENERATOR}
                        -DCOMPILER=${COMPILER} -P ${CMAKE_CURRENT_LIST_DIR}/BuildHosts.cmake
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the hosts against the packages failed")
endif()
execute_process(COMMAND ${WORK}/hosts/validate_host ${SAMPLE} RESULT_VARIABLE result
                OUTPUT_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out MATCHES "tavlor_ready.vilk: valid\n")
  message(FATAL_ERROR "the host built against the packages says: ${out} (${result})")
endif()
