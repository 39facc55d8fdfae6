brevanton_test(dmarquivosapl_mva_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplMvaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_mva_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
