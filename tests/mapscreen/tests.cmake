# The map runs on the game's own start-up over a headless platform, as the spine's tests do.
target_sources(tests_mapscreen PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/PlatformRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/LoopbackAudio.cpp)
