brevanton_test(dmarquivosapl_zuf_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplZufTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplCadastrosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_zuf_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
