# The play rig (the game's start-up with chapter A's pictures loaded, to which the parts'
# tests add chapter F's group) serves the parts' tests.
target_sources(tests_chapterf PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/play/PlayRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/MenuRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/RigAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/PlatformRig.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/LoopbackAudio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/spine/Storage.cpp)
# The part played from the map writes its save's progress with the AMF 3 tool.
add_dependencies(tests_chapterf amf3tool)
