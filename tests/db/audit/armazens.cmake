brevanton_test(armazens_tests LABEL db-audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArmazensAposMorteTest.cpp
  LIBS brevanton_app)
