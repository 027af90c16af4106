# What a user of the tools and the demo gets from `cmake --install` (install component
# "runtime"): the programs, their manual pages, the sample project the demo starts with, and
# what the desktop needs to know the Vilk format: its MIME type (by name and by the magic at the
# start of a file), its icon in the hicolor theme, and a menu entry for vilk-demo that opens
# such files. The headers, libraries and package files of cmake/Package.cmake are the
# "development" component.
include(GNUInstallDirs)
set(VQ_DESKTOP_DATA ${VQ_ROOT}/resources/desktop)

# The manual pages are installed compressed, as Debian's policy wants them (man reads either).
set(VQ_MAN_PAGES vilk vilk-select)
if(VQ_BUILD_UI)
  list(APPEND VQ_MAN_PAGES vilk-demo)
endif()
set(VQ_MAN_GZ "")
foreach(page ${VQ_MAN_PAGES})
  set(gz ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n -c '${VQ_ROOT}/docs/man/${page}.1' > '${gz}'"
    DEPENDS ${VQ_ROOT}/docs/man/${page}.1 VERBATIM)
  list(APPEND VQ_MAN_GZ ${gz})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${VQ_MAN_GZ})

install(TARGETS vilk vilk-select RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES ${VQ_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)

install(FILES ${VQ_DESKTOP_DATA}/application-x-vilk.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT runtime)
install(FILES ${VQ_DESKTOP_DATA}/icons/application-x-vilk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes COMPONENT runtime)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${VQ_DESKTOP_DATA}/icons/${size}x${size}/application-x-vilk.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
          COMPONENT runtime)
endforeach()

if(VQ_BUILD_UI)
  # The demo loads the component's shared library from the library folder of its prefix,
  # wherever that was installed.
  file(RELATIVE_PATH demo_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(vilk-demo PROPERTIES INSTALL_RPATH "$ORIGIN/${demo_to_lib}")
  install(TARGETS vilk-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  install(FILES ${VQ_DESKTOP_DATA}/vilk-demo.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT runtime)
  # The demo's sample project and requests; an installed vilk-demo finds them beside its bin/.
  install(DIRECTORY ${VQ_SAMPLE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vqvilkselection/project
          COMPONENT runtime FILES_MATCHING PATTERN "*.vilk")
  install(DIRECTORY ${VQ_ROOT}/samples/requests/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/vqvilkselection/requests COMPONENT runtime)
endif()
