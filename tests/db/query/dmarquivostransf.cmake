brevanton_test(dmarquivos_transf_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosTransferenciaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosParametrosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosZufTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_transf_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
