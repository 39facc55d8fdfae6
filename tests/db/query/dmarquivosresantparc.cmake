brevanton_test(dmarquivos_res_ant_parc_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosResAntecParcialTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TListaResAntParcTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_res_ant_parc_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
