# The kill test's storages run side by side on threads.
find_package(Threads REQUIRED)
target_link_libraries(tests_crashsave PRIVATE Threads::Threads)
