brevanton_test(dmarquivos_editores_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosLeitoresTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosInventariosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosLiquidacaoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_editores_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
