brevanton_test(dmarquivos_manutencao_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosManutencaoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_manutencao_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
