# cmake -DBUILD=<build tree> -DWORK=<scratch folder> -DSOURCE=<hosts source> -DEXAMPLE=<validate.cpp>
#       -DSAMPLE=<a valid Vilk file> -DGENERATOR=... -DCOMPILER=... -DLIBDIR=<library folder>
#       -P DebPackages.cmake
# Builds the Debian packages of the build tree with cpack, checks them with lintian (no error),
# unpacks them into an empty root and checks what each holds; then builds the example hosts
# against that root alone and runs one.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK}/debs
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${out}")
endif()
file(GLOB debs ${WORK}/debs/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 9)
  message(FATAL_ERROR "cpack wrote ${count} packages, not 9: ${debs}")
endif()

# Debian's own checks: warnings are shown, an error fails.
execute_process(COMMAND lintian --tag-display-limit 0 ${debs} RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "lintian:\n${out}")
if(out MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian reports errors:\n${out}")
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
set(lacks_vqvilkselection usr/include usr/${LIBDIR})
set(holds_vqvilkselection-dev usr/include/VqVilkSelection/selector/VqFileSelectorDlg.h
                              usr/${LIBDIR}/libVqVilkSelection.so usr/${LIBDIR}/libpexa.so
                              usr/${LIBDIR}/cmake/VqVilkSelection/VqVilkSelectionConfig.cmake
                              usr/${LIBDIR}/pkgconfig/vqvilkselection-validation.pc
                              usr/${LIBDIR}/pkgconfig/vqvilkselection-ui.pc
                              usr/share/doc/vqvilkselection-dev/copyright)
set(lacks_vqvilkselection-dev usr/bin usr/share/mime usr/${LIBDIR}/libVqVilkSelection.so.1)
set(depends_vqvilkselection "libvqvilkselection1 \\(>= .*libc6")
set(depends_vqvilkselection-dev "libvqvilkselection1 \\(>= .*libpexa1 \\(>= ")
# Each library's package: its library, named after the SONAME, and nothing for development.
foreach(library "VqVilkSelection;libvqvilkselection1" "VqPlatform;libvqplatform1" "pexa;libpexa1"
                "rimo;librimo1" "VqCart;libvqcart1" "Quarbfl;libquarbfl1"
                "VqLanguage;libvqlanguage1")
  list(GET library 0 name)
  list(GET library 1 package)
  set(holds_${package} usr/${LIBDIR}/lib${name}.so.1 usr/share/doc/${package}/copyright
                       usr/share/doc/${package}/changelog.gz)
  set(lacks_${package} usr/${LIBDIR}/lib${name}.so usr/include usr/bin)
  set(depends_${package} "libc6")
endforeach()
set(depends_libvqvilkselection1 "libvqplatform1 \\(>= .*libpexa1 \\(>= .*libwxgtk3.2")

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
  # Each package's Depends name its own libraries' packages and, from dpkg-shlibdeps, the system's.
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
    # A library's unversioned link points into the library's own package.
    if(NOT EXISTS ${root}/${file} AND NOT IS_SYMLINK ${root}/${file})
      message(FATAL_ERROR "${name} lacks ${file}")
    endif()
  endforeach()
  foreach(file ${lacks_${name}})
    if(EXISTS ${root}/${file} OR IS_SYMLINK ${root}/${file})
      message(FATAL_ERROR "${name} holds ${file}, which belongs to another package")
    endif()
  endforeach()
  message(STATUS "${name}: Depends: ${depends}")
endforeach()
list(SORT names)
if(NOT names STREQUAL "libpexa1;libquarbfl1;librimo1;libvqcart1;libvqlanguage1;libvqplatform1;libvqvilkselection1;vqvilkselection;vqvilkselection-dev")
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
