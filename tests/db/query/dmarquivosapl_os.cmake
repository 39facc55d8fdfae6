brevanton_test(dmarquivosapl_os_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplVistoriaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplOsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_os_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
