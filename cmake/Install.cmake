# The installed game finds its library and its resources from its own place, wherever that is.
install(TARGETS tarnwick RUNTIME DESTINATION bin)
install(TARGETS app_utils LIBRARY DESTINATION lib/tarnwick)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/tarnwick DESTINATION share)
install(FILES packaging/tarnwick.svg DESTINATION share/icons/hicolor/scalable/apps)

# Written while installing, since only then is the prefix known.
install(CODE "configure_file(\"${PROJECT_SOURCE_DIR}/packaging/tarnwick.desktop.in\"
    \"${CMAKE_BINARY_DIR}/tarnwick.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/tarnwick.desktop DESTINATION share/applications)
