# The name check reads atlas descriptors with the asset tests' reader.
target_sources(tests_assetnames PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/assets/AssetTree.cpp)
