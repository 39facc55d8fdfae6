brevanton_test(dmarquivos_res_antec_total_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosResAntecTotalTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_res_antec_total_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
