# The map runs on the game's own start-up over a headless platform, with the spine's
# stand-ins for the other screens and the story parts.
target_sources(tests_mapscreen PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/PlatformRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/LoopbackAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/Storage.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/StandIns.cpp)
