brevanton_test(dmarquivos_distancias_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosDistanciasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_distancias_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
