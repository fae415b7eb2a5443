# The characters' rig (a layer with the chapter A record on a stage) serves the machines;
# the play rig (the game's start-up, a part built by the one loop with its HUD) serves
# the catches, the costs and the score.
target_sources(tests_storychars2 PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/characters/CharRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/play/PlayRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/MenuRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/RigAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/PlatformRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/LoopbackAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/Storage.cpp)
