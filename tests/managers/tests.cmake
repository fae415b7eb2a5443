# The sound manager's tests play the audio tests' tone fixtures on a loopback output.
pkg_check_modules(LAME REQUIRED IMPORTED_TARGET lame)
target_sources(tests_managers PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/audio/AudioRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/audio/Mp3Fixture.cpp)
target_link_libraries(tests_managers PRIVATE PkgConfig::LAME)
