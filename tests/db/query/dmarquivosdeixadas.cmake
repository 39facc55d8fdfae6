brevanton_test(dmarquivos_deixadas_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosNotasDeixadasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_deixadas_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
