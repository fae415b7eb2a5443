# The arcade runs on the game's own start-up over the spine's headless platform.
target_sources(tests_arcade PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/MenuRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/RigAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/PlatformRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/LoopbackAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/Storage.cpp)
