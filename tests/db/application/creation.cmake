brevanton_test(creation_race_tests LABEL db-application
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CriacaoConcorrenteTest.cpp
  LIBS brevanton_app)
