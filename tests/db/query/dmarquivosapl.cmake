brevanton_test(dmarquivosapl_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplTest.cpp
  LIBS brevanton_core)
