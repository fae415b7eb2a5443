# The save tests write progress with the AMF 3 tool.
add_dependencies(tests_e2e amf3tool)
