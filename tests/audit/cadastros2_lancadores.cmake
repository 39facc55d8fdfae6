# The launchers of the second application register window.
brevanton_test(second_register_launchers_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SecondRegisterLaunchersTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(second_register_launchers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
