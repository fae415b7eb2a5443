# The characters' rig (a part with the chapter A record on a stage) serves the gold fly's
# and the bee's tests too.
target_sources(tests_chaptera PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/characters/CharRig.cpp)
