brevanton_test(preenche_tests LABEL db-application
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PreencheTabelasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(preenche_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
