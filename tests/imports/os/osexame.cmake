brevanton_test(osexame_tests LABEL imports-os
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OsExameTest.cpp
  LIBS brevanton_app)
