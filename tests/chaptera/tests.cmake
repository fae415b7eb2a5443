# The characters' rig (a part with the chapter A record on a stage) serves the gold fly's
# and the bee's tests; the play rig (the game's start-up with chapter A's pictures loaded)
# serves the parts' tests.
target_sources(tests_chaptera PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/characters/CharRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/play/PlayRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/MenuRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/RigAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/PlatformRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/LoopbackAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/Storage.cpp)
