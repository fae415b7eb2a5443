# The audio tests encode their own short MP3 fixtures.
pkg_check_modules(LAME REQUIRED IMPORTED_TARGET lame)
target_link_libraries(tests_audio PRIVATE PkgConfig::LAME)
