brevanton_test(dmdbapl_tests LABEL db-application
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmdbaplTest.cpp
  LIBS brevanton_core)
