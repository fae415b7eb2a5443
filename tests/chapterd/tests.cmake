# The play rig (the game's start-up with chapter A's pictures loaded, to which the parts'
# tests add chapter D's group) serves the parts' tests.
target_sources(tests_chapterd PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/play/PlayRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/MenuRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/RigAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/PlatformRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/LoopbackAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/Storage.cpp)
