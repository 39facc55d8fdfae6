brevanton_test(dmarquivosapl_ncm_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplNcmTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_ncm_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
