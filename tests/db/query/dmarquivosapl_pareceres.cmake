brevanton_test(dmarquivosapl_pareceres_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplPareceresTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_pareceres_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
