brevanton_test(dependencias_tests LABEL db-audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DependenciasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ArmazemXmlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dependencias_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
