brevanton_test(dmdbemp_tests LABEL db-audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmdbempTest.cpp
  LIBS brevanton_app)
