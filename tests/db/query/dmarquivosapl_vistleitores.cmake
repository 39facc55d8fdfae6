brevanton_test(dmarquivosapl_vistleitores_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplVistLeitoresTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_vistleitores_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
