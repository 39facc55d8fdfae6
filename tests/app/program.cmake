brevanton_test(program_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramRunTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ProgramStartTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../imports/nfe/ImportWindowFixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../imports/nfe/XmlStoreFixture.cpp
  LIBS brevanton_app)
# The tests start the real program (and, for a failing handler, each side
# program) and run the build's resource script.
add_dependencies(program_tests Brevanton2 Pranchelo Lumarquete Sorvanela Quindaral Zelmonte Miraduto)
target_compile_definitions(program_tests PRIVATE
  BREVANTON_CMAKE_COMMAND="${CMAKE_COMMAND}"
  BREVANTON_COPY_RESOURCES_SCRIPT="${CMAKE_SOURCE_DIR}/cmake/CopyResources.cmake")
# The notes the import tests write.
target_include_directories(program_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../imports/nfe)
