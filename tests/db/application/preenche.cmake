brevanton_test(preenche_tests LABEL db-application
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PreencheTabelasTest.cpp
  LIBS brevanton_core)
